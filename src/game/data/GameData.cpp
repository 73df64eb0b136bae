/*
 * Repairs a loaded save against the tables, then keeps it current as visits finish and experience
 * comes in. `OnLoad` runs the repairs one after the other and ends by asking for the guest
 * pictures, which needs the guest list already mended. Later, `TryUnlockNextGuest` closes a visit
 * and may append a guest, and `AddActorExp` raises the title and may start a story. The code
 * relies on `UnlockCharactersID` holding at least one id and on `ActorLevel` being a level of the
 * title table.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/Game.h"
#include "game/config/ConstantPool.h"
#include "game/config/RoomsEventDefine.h"
#include "game/managers/GameModelManager.h"
#include "game/managers/GameStoryManager.h"

namespace Code {

namespace {

/// The key of the map nearest to `key`; of two as near, the smaller. The map must not be empty.
template <class Map>
int NearestKey(const Map& map, int key) {
    // The first key not below `key`, so the nearest is either this one or its predecessor. Past
    // the last key only the predecessor is left.
    const auto above = map.lower_bound(key);
    if (above == map.end()) return std::prev(above)->first;
    if (above == map.begin() || above->first == key) return above->first;
    const auto below = std::prev(above);
    // Widened because the difference of two ints can overflow. With the keys 3 and 7, a search for
    // 5 compares 2 <= 2 and gives 3.
    return static_cast<long long>(key) - below->first <= static_cast<long long>(above->first) - key ? below->first
                                                                                                    : above->first;
}

}  // namespace

void GameData::Reflect(TypeBuilder<GameData>& type) {
    type.With(StorageInfoAttribute("GameData", "DefaultKey"))
        .Field("UnlockCharactersID", &GameData::UnlockCharactersID)
        .Field("BeautyPropUnlockInfoDict", &GameData::BeautyPropUnlockInfoDict)
        .Field("GuestStateMap", &GameData::GuestStateMap)
        .Field("RoomsItemUnlockDict", &GameData::RoomsItemUnlockDict)
        .Field("RoomsItemSelectDict", &GameData::RoomsItemSelectDict)
        .Field("ActorLevel", &GameData::ActorLevel)
        .Field("ActorExpUp", &GameData::ActorExpUp)
        .Field("PlayCount", &GameData::PlayCount);
}

GameData::GameData(const Tables& tables, const CharacterConfig& characters)
    : _tables(&tables), _characters(&characters) {}

void GameData::OnLoad() {
    UpdateItemUnlocks();
    UpdateGuests();
    UpdateRooms();
    UpdateTitle();
    UpdateGuestStates();
    // Must follow `UpdateGuests`: `MaxUnlockedGuestId` takes the back of the list, which is
    // undefined for an empty one.
    RequestModelRenders(MaxUnlockedGuestId(), true);
}

void GameData::UpdateItemUnlocks() {
    for (const auto& prop : _tables->TbPropInfo().DataList()) {
        if (prop->Unlock.empty()) continue;
        std::map<int, bool>& owned = BeautyPropUnlockInfoDict[prop->Id];
        // `try_emplace` leaves an existing entry alone, so a bought item stays owned although its
        // table value is false.
        for (const auto& [index, unlocked] : prop->Unlock) owned.try_emplace(index, unlocked);
    }
}

void GameData::UpdateGuests() {
    const auto& guests = _characters->GuestInfoMap();
    if (guests.empty()) {
        // With no guest to map to, a saved list is kept as it is, but an empty one cannot be
        // filled and later calls need its first and last element.
        if (UnlockCharactersID.empty()) throw Error("there is no guest in play to start with");
        return;
    }
    // A 0 anywhere moves the whole list up by one: {0, 1, 2} becomes {1, 2, 3}. This has to come
    // before the lookup below, which would replace the ids one by one.
    if (std::ranges::find(UnlockCharactersID, 0) != UnlockCharactersID.end()) {
        for (int& id : UnlockCharactersID) ++id;
    }
    std::vector<int> unlocked;
    for (const int saved : UnlockCharactersID) {
        const int id = guests.contains(saved) ? saved : NearestKey(guests, saved);
        // Two saved ids can fall back to the same guest; the first keeps its place, so the unlock
        // order survives.
        if (std::ranges::find(unlocked, id) == unlocked.end()) unlocked.push_back(id);
    }
    // Reached empty only when nothing was saved: a new player starts with the smallest id in play.
    if (unlocked.empty()) unlocked.push_back(guests.begin()->first);
    UnlockCharactersID = std::move(unlocked);
}

void GameData::UpdateRooms() {
    for (const auto& room : _tables->TbRoomsInfo().DataList()) {
        std::map<int, bool>& owned = RoomsItemUnlockDict[room->Id];
        for (const RoomsItem& item : room->Item) owned.try_emplace(item.Id, item.State);
        if (RoomsItemSelectDict.contains(room->Id)) continue;
        const auto shown = std::ranges::find_if(room->Item, [](const RoomsItem& item) { return item.State; });
        // The first item that the table gives from the start; a room without one gets -1. A saved
        // choice never reaches this line.
        RoomsItemSelectDict[room->Id] = shown == room->Item.end() ? -1 : shown->Id;
    }
}

void GameData::UpdateTitle() {
    const TbActorInfo& titles = _tables->TbActorInfo();
    if (titles.DataList().empty()) return;
    // 0 is the value of a fresh record, which starts at the table's first row.
    if (ActorLevel <= 0) {
        ActorLevel = titles.DataList().front()->Level;
        ActorExpUp = 0;
    } else if (!titles.DataMap().contains(ActorLevel)) {
        // Only the level moves; the gathered experience is kept.
        ActorLevel = NearestKey(titles.DataMap(), ActorLevel);
    }
}

void GameData::UpdateGuestStates() {
    for (auto it = GuestStateMap.begin(); it != GuestStateMap.end();) {
        if (!it->second) {
            // `erase` returns the next entry, so the loop must not advance again.
            it = GuestStateMap.erase(it);
            continue;
        }
        if (const GuestInfoPtr guest = _characters->Find(it->first)) {
            const GuestState& state = *it->second;
            const auto& stages = guest->FullStepList;
            // Each index is checked before it is used to reach into a list. With stages of 3 and 2
            // steps, position (1, 1) stands, while (1, 2) starts the visit over.
            const bool isInside = state.fullIndex >= 0 && state.fullIndex < static_cast<int>(stages.size()) &&
                                  state.halfIndex >= 0 &&
                                  state.halfIndex < static_cast<int>(stages[state.fullIndex].HalfStepList.size());
            if (!isInside) it->second = std::make_shared<GuestState>();
        }
        ++it;
    }
}

const GuestStatePtr& GameData::TryGetGuestState(int id) {
    // `[]` inserts a null pointer for an unknown guest, so one test covers both a new and a null
    // entry.
    GuestStatePtr& state = GuestStateMap[id];
    if (!state) state = std::make_shared<GuestState>();
    return state;
}

void GameData::TryRemoveGuestState(int id) {
    GuestStateMap.erase(id);
}

bool GameData::TryUnlockNextGuest(int currentCharacterID) {
    // Looked up first so that a guest not in play throws before anything has changed.
    const GuestInfoPtr& guest = _characters->Get(currentCharacterID);
    PlayCount = PlayCount % 2 != 0 ? 0 : PlayCount + 1;
    TryRemoveGuestState(currentCharacterID);
    const auto isUnlocked = [this](int id) {
        return std::ranges::find(UnlockCharactersID, id) != UnlockCharactersID.end();
    };
    if (!isUnlocked(currentCharacterID)) return false;
    const int next = guest->NextUnlockId;
    if (next <= 0 || isUnlocked(next) || !_characters->Find(next)) return false;
    // Appending makes this the guest that `MaxUnlockedGuestId` returns.
    UnlockCharactersID.push_back(next);
    RequestModelRenders(next, false);
    return true;
}

float GameData::GetActorExp() const {
    // Converted before dividing: 30 of 120 gives 0.25, where integers would give 0.
    return static_cast<float>(ActorExpUp) / static_cast<float>(_tables->TbActorInfo().Get(ActorLevel)->ReqExp);
}

void GameData::AddActorExp(int exp) {
    if (exp > 0) {
        // Summed in 64 bits and capped at the largest int, since experience goes on growing at the
        // last level.
        ActorExpUp = static_cast<int>(
            std::min<long long>(static_cast<long long>(ActorExpUp) + exp, std::numeric_limits<int>::max()));
    }
    RoomsEventDefine::RoomsItemUnlock::SendEventMessage();

    const TbActorInfo& titles = _tables->TbActorInfo();
    const int required = titles.Get(ActorLevel)->ReqExp;
    // The next level that exists, so gaps in the table are skipped.
    const auto next = titles.DataMap().upper_bound(ActorLevel);
    if (ActorExpUp < required || next == titles.DataMap().end()) return;
    const int level = ActorLevel;
    // The surplus carries over: 120 gathered with 100 required leaves 20. If the rest covers the
    // following level too, that rise waits for the next call.
    ActorExpUp -= required;
    ActorLevel = next->first;
    RoomsEventDefine::RoomsItemUnlock::SendEventMessage();
    if ((level == 1 && ActorLevel == 2) || (level == 2 && ActorLevel == 3)) PlayTitleStory(ActorLevel);
}

void GameData::PlayTitleStory(int level) {
    // Whether the story plays or was shown already, the bar has been refreshed above; its end refreshes it again.
    Game::Instance().WorkHost().Run(GameStoryManager::Instance().StoryAble(
        ConstantPool::StoryPrefix_Actor + level, [] { RoomsEventDefine::RoomsItemUnlock::SendEventMessage(); }));
}

void GameData::RequestModelRenders(int portraitGuestId, bool withHeads) {
    GameModelManager& models = GameModelManager::Instance();
    models.UpdateGuest(portraitGuestId);
    if (!withHeads) return;
    for (const auto& [id, guest] : _characters->GuestInfoMap()) models.GetGuestHead(id);
}

}  // namespace Code
