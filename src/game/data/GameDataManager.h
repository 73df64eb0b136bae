/// The one place where the game finds its data: the configuration tables, the guest and prop views over them, and
/// the save records. It also answers the questions that join tables and progress, starts a visit to the guest
/// unlocked last, and pays the ad icon's reward in gold. The story record is not here: the story gate owns it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/single/SingleTon.h"
#include "game/Code.h"
#include "game/config/tables/Tables.h"
#include "game/data/BeautyPropConfig.h"
#include "game/data/CharacterConfig.h"
#include "game/data/GameAudioData.h"
#include "game/data/GameData.h"
#include "game/data/GameGalleryData.h"
#include "game/data/GameGlobalData.h"
#include "game/data/GameGoldData.h"
#include "game/data/GameSystemData.h"

namespace Code {

class GameDataManager final : public SingleTon<GameDataManager> {
public:
    /// Builds the views and the records over these tables, subscribes to the ad reward and reports the hub set up.
    /// The start-up's `Init` does this over the tables of the content package. Does nothing once the hub is set up.
    void SetUp(Code::Tables tables);

    // Each of these throws until the hub is set up.
    const Code::Tables& Tables() const { return Require(_tables); }
    const Code::CharacterConfig& CharacterConfig() const { return Require(_characterConfig); }
    const Code::BeautyPropConfig& BeautyPropConfig() const { return Require(_beautyPropConfig); }
    GameAudioData& AudioData() const { return Require(_audioData); }
    Code::GameData& GameData() const { return Require(_gameData); }
    GameGoldData& GoldData() const { return Require(_goldData); }
    GameGalleryData& GalleryData() const { return Require(_galleryData); }
    GameGlobalData& GlobalData() const { return Require(_globalData); }
    Code::GameSystemData& GameSystemData() const { return Require(_gameSystemData); }

    /// The names of the guest's steps, stage by stage, duplicates kept. Throws a `KeyNotFoundException` for a
    /// guest not in play or a step not in the prop table.
    std::vector<std::string> GetCharacterStepNames(int characterID) const;
    /// The row of the current title level.
    const ActorInfoPtr& GetActorInfo() const;
    /// Starts a visit to the guest unlocked last: straight into the salon when the visit has begun before or opens
    /// with a salon talk, else through the guest's phone chat, which starts the visit when it ends.
    void PlayMax();
    /// Closes every panel and goes to the salon for the guest's visit (by way of the home scene from the salon).
    void StartVisit(int guestId);
    /// Whether the gold covers the cheapest piece of furniture not owned yet; false when everything is owned.
    bool RoomsUpgrade() const;

protected:
    /// Loads the six tables through the resource manager, then `SetUp`.
    void InitialLogic() override;

private:
    friend class SingleTon<GameDataManager>;

    GameDataManager() = default;

    template <class T>
    static T& Require(const std::unique_ptr<T>& part) {
        if (!part) ThrowNotSetUp();
        return *part;
    }
    [[noreturn]] static void ThrowNotSetUp();

    /// Opens the phone chat with the guest unlocked last; its start button starts the visit.
    void OpenPhoneChat();
    void OnVrexRewarded(int gold);

    std::unique_ptr<Code::Tables> _tables;
    std::unique_ptr<Code::CharacterConfig> _characterConfig;
    std::unique_ptr<Code::BeautyPropConfig> _beautyPropConfig;
    std::unique_ptr<GameAudioData> _audioData;
    std::unique_ptr<Code::GameData> _gameData;
    std::unique_ptr<GameGoldData> _goldData;
    std::unique_ptr<GameGalleryData> _galleryData;
    std::unique_ptr<GameGlobalData> _globalData;
    std::unique_ptr<Code::GameSystemData> _gameSystemData;
    /// The reward handler does nothing once the hub has ended, whichever of it and the SDK ends first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Code
