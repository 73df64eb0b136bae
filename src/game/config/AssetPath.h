/// The address rules of the guests' models and of the step items' icons and sprites, from the guest and prop views.
///
/// The rules over rows serve whoever holds the rows without the views: the bake checks the tables by them.
#pragma once

#include <string>

#include "game/Code.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"

namespace Code {

class AssetPath {
public:
    /// "Guest", the guest's model group when it has one and its index in the group, joined by "_": Guest_g8_2, or
    /// Guest_2 without a group. Just "Guest" for a guest not in play.
    static std::string GetGuestPrefabPath(int guestID);

    /// The prefix of the icons of a step's items for the guest: its icon group and `propName`, each when not empty,
    /// joined by "_", with one more "_" for the item index that the caller appends. "_" for a guest not in play.
    static std::string GetPropIconPath(int guestID, const std::string& propName);
    static std::string GetPropIconPath(const GuestInfo& guest, const std::string& propName);

    /// The sprite of an item on the guest, the parts joined by "_": the guest's model group when it has one; its
    /// index in the group when the step's sprites depend on it for that group; and, with a `prefix`, the prefix
    /// followed by the item index (below 0 counts as 0). g2_3_EyeLineL_4, for example. A guest not in play gives
    /// no part, a step not in the table no index.
    static std::string GetPropItemPath(int guestID, int propID, const std::string& prefix, int propIndex);
    /// The same over rows: a null guest or step counts as one not in play or not in the table.
    static std::string GetPropItemPath(const GuestInfo* guest, const PropInfo* prop, const std::string& prefix,
                                       int propIndex);
};

}  // namespace Code
