/// The player's progress: the unlocked guests, the owned items of every treatment step, the owned and shown
/// furniture of every room, the title level with its experience, and where each unfinished visit stands.
///
/// When it loads it brings what was saved up to date with the tables: items, rooms and furniture that the tables
/// added since are added with their table values, while everything the player owns stays owned. A saved guest or
/// title level that the tables no longer hold falls back to the nearest one they do, and a saved visit position
/// past the end of its guest's steps starts that visit over; the rest of the save is kept.
///
/// Screens and step nodes read and write the maps directly. None of the operations saves: the storage manager
/// does, on pause, on quit and before every scene load.
#pragma once

#include <map>
#include <vector>

#include "core/storage/BaseStorage.h"
#include "game/Code.h"
#include "game/config/tables/Tables.h"
#include "game/data/CharacterConfig.h"
#include "game/data/GuestState.h"

namespace Code {

class GameData final : public BaseStorage<GameData> {
public:
    static void Reflect(TypeBuilder<GameData>& type);

    /// Ids of the unlocked guests, in unlock order.
    std::vector<int> UnlockCharactersID;
    /// Prop id → (item index → owned).
    std::map<int, std::map<int, bool>> BeautyPropUnlockInfoDict;
    /// Guest id → the position of that guest's unfinished visit.
    std::map<int, GuestStatePtr> GuestStateMap;
    /// Room id → (item id → owned).
    std::map<int, std::map<int, bool>> RoomsItemUnlockDict;
    /// Room id → the id of the item shown in that room, -1 for none.
    std::map<int, int> RoomsItemSelectDict;
    int ActorLevel = 0;
    /// Experience gathered within the current level.
    int ActorExpUp = 0;
    /// Finished visits, counted 0, 1, 0, 1 …
    int PlayCount = 0;

    /// The guest unlocked last, which need not be the largest id.
    int MaxUnlockedGuestId() const { return UnlockCharactersID.back(); }
    /// The number shown as a guest's level: counted from the first unlocked guest, which is level 1.
    int GetGuestLevel(int guestId) const { return guestId - UnlockCharactersID.front() + 1; }

    /// The guest's visit position, made at the start when there is none.
    const GuestStatePtr& TryGetGuestState(int id);
    void TryRemoveGuestState(int id);

    /// Called once when a guest's visit is finished: flips `PlayCount`, drops the guest's visit position, and
    /// unlocks the guest that this one leads to, when that is a guest in play not unlocked yet; says whether it did.
    /// Throws a `KeyNotFoundException` for a guest that is not in play.
    bool TryUnlockNextGuest(int currentCharacterID);

    /// The share of the current level's required experience gathered so far; above 1 at the last level.
    float GetActorExp() const;
    /// Adds the experience (nothing when it is not positive) and raises the title by one level when it is enough.
    /// Announces `RoomsItemUnlock` at once and again after a level-up; the levels 2 and 3 also play their title
    /// story, which announces it once more when it ends. Returns at once.
    void AddActorExp(int exp);

protected:
    void OnLoad() override;

private:
    friend class BaseStorage<GameData>;

    /// Both must outlive the record.
    GameData(const Tables& tables, const CharacterConfig& characters);

    void UpdateItemUnlocks();
    void UpdateGuests();
    void UpdateRooms();
    void UpdateTitle();
    void UpdateGuestStates();
    /// Asks the off-screen model renderer for the portrait of `portraitGuestId` and, with `withHeads`, for the head
    /// of every guest in play, by ascending id. The renderer draws them once it is set up.
    void RequestModelRenders(int portraitGuestId, bool withHeads);
    void PlayTitleStory(int level);

    const Tables* _tables;
    const CharacterConfig* _characters;
};

}  // namespace Code
