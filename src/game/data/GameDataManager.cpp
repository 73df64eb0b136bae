/*
 * Builds the game's data hub and answers questions that need tables and progress together.
 * `InitialLogic` reads the tables from assets and passes them to `SetUp`, which creates the views,
 * then the records, and subscribes to the ad reward. From then on `PlayMax` decides between the
 * phone chat and `StartVisit`, which closes the panels and sends the scene change. `RoomsUpgrade`
 * compares the gold with the furniture still to be bought.
 */
#include "game/data/GameDataManager.h"

#include <optional>

#include "core/Game.h"
#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "game/config/ConstantPool.h"
#include "game/config/Feature.h"
#include "game/config/GameTool.h"
#include "game/config/UserEventDefine.h"
#include "game/managers/GameSceneController.h"
#include "game/screens/UIDialogue.h"
#include "sdk/SDKManager.h"

namespace Code {

void GameDataManager::InitialLogic() {
    ResManager& resources = ResManager::Instance();
    // Capturing the manager by reference is enough, as `Tables` uses the loader only during
    // construction.
    SetUp(Code::Tables([&resources](const std::string& fileName) {
        const auto asset = resources.SyncLoadAsset<TextAsset>(fileName);
        ByteBuf bytes(asset->Content);
        resources.UnloadAsset(asset);
        return bytes;
    }));
}

void GameDataManager::SetUp(Code::Tables tables) {
    // A second run would destroy the tables that the existing views and records point to.
    if (Initialized()) return;
    // Moved to the heap before anything else is built: the views and `GameData` keep pointers to
    // this object, so its address must not change.
    _tables = std::make_unique<Code::Tables>(std::move(tables));
    _characterConfig = std::make_unique<Code::CharacterConfig>(*_tables, GameTool::HasFeature(Feature::GuestOlder));
    _beautyPropConfig = std::make_unique<Code::BeautyPropConfig>(*_tables);

    _audioData = GameAudioData::Create();
    _gameData = Code::GameData::Create(*_tables, *_characterConfig);
    _goldData = GameGoldData::Create();
    _galleryData = GameGalleryData::Create();
    _globalData = std::make_unique<GameGlobalData>();
    _gameSystemData = Code::GameSystemData::Create();

    // The handler holds `_alive` weakly. Once the hub is destroyed the lock gives null and `this`
    // is not touched; a strong copy would keep the flag alive.
    SDK::SDKManager::OnVrexRewarded().Register(Listener<int>([this, alive = std::weak_ptr<bool>(_alive)](int gold) {
        if (alive.lock()) OnVrexRewarded(gold);
    }));
    // Comes last, so that the hub counts as set up only when every part exists. The qualified call
    // picks the base version; an unqualified one would run the table loading above again.
    SingleTon::InitialLogic();
}

void GameDataManager::ThrowNotSetUp() {
    throw Error("the game's data is not set up yet: GameDataManager::Init has not run");
}

void GameDataManager::OnVrexRewarded(int gold) {
    GoldData().AddGold(gold, GoldRewardType::ViewADReward);
}

std::vector<std::string> GameDataManager::GetCharacterStepNames(int characterID) const {
    std::vector<std::string> names;
    for (const FullStep& stage : CharacterConfig().Get(characterID)->FullStepList) {
        for (const int propId : stage.HalfStepList) names.push_back(BeautyPropConfig().Get(propId)->Name);
    }
    return names;
}

const ActorInfoPtr& GameDataManager::GetActorInfo() const {
    return Tables().TbActorInfo().Get(GameData().ActorLevel);
}

void GameDataManager::PlayMax() {
    const int guestId = GameData().MaxUnlockedGuestId();
    const GuestInfoPtr& guest = CharacterConfig().Get(guestId);
    // Asks with `contains` because `TryGetGuestState` would create the entry and so make the visit
    // look begun.
    if (!GameData().GuestStateMap.contains(guestId) && !guest->DialogueMain) {
        OpenPhoneChat();
        return;
    }
    StartVisit(guestId);
}

void GameDataManager::StartVisit(int guestId) {
    UIManager::Instance().PopAll();
    const bool isInSalon = GameSceneController::Instance().CurrentSceneName() == ConstantPool::MainScene;
    UserEventDefine::ChangeScene::SendEventMessage(isInSalon ? ConstantPool::Home2MainScene : ConstantPool::MainScene,
                                                   guestId);
}

void GameDataManager::OpenPhoneChat() {
    // The chat finds its guest itself (the guest unlocked last) and starts the visit from its start button.
    Game::Instance().WorkHost().Run([]() -> Task<> { co_await UIManager::Instance().AsyncPush<UIDialogue>(); });
}

bool GameDataManager::RoomsUpgrade() const {
    std::optional<int> cheapest;
    for (const auto& room : Tables().TbRoomsInfo().DataList()) {
        const auto owned = GameData().RoomsItemUnlockDict.find(room->Id);
        for (const RoomsItem& item : room->Item) {
            // The table value counts only while the save has no entry for the item.
            bool isOwned = item.State;
            if (owned != GameData().RoomsItemUnlockDict.end()) {
                if (const auto saved = owned->second.find(item.Id); saved != owned->second.end())
                    isOwned = saved->second;
            }
            // An empty optional means that nothing is left to buy, which a price of 0 could not
            // express. Unowned items at 300 and 120 leave 120.
            if (!isOwned && (!cheapest || item.Price < *cheapest)) cheapest = item.Price;
        }
    }
    return cheapest && GoldData().CheckGoldEnough(*cheapest);
}

}  // namespace Code
