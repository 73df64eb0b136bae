/// The guests in play, by ascending id, and their phone chats. Everything that lists or walks guests goes through
/// it rather than the raw table, so that one filter holds everywhere: without the feature `GuestOlder` the guests of
/// the group "g8" are left out, with it the guests without a group.
#pragma once

#include <map>
#include <vector>

#include "game/Code.h"
#include "game/config/tables/Tables.h"

namespace Code {

class CharacterConfig {
public:
    /// The model group that is left out without `GuestOlder`.
    static constexpr const char* NewerGroup = "g8";

    /// `guestOlder`: whether the installation has the feature `GuestOlder`. Keeps the table's rows themselves;
    /// `tables` must outlive the view.
    CharacterConfig(const Tables& tables, bool guestOlder);

    /// Whether the view keeps the guest, with or without `GuestOlder`.
    static bool IsInPlay(const GuestInfo& guest, bool guestOlder);

    const std::map<int, GuestInfoPtr>& GuestInfoMap() const { return _guestInfoMap; }
    /// Null for a guest that is not in play.
    GuestInfoPtr Find(int guestId) const;
    /// Throws a `KeyNotFoundException` for a guest that is not in play.
    const GuestInfoPtr& Get(int guestId) const;

    /// The chat lines of the guest, in table order.
    std::vector<DialogueConfigPtr> GetDialogueList(int guestId) const;

private:
    const Tables* _tables;
    std::map<int, GuestInfoPtr> _guestInfoMap;
};

}  // namespace Code
