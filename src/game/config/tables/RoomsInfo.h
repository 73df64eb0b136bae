/// One room of the salon, that is, one furniture slot, with the items that can be bought for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Code.h"

namespace Code {

class ByteBuf;

/// One piece of furniture of a room.
struct RoomsItem {
    /// The item number: 0, 1, 2 … in the room's list order, so also its position and its sprite suffix.
    int Id = 0;
    /// Owned from the start.
    bool State = false;
    /// Gold price.
    int Price = 0;

    static RoomsItem Deserialize(ByteBuf& buf);
};

struct RoomsInfo {
    /// The table's key.
    int Id = 0;
    /// The object of the rooms model that shows the room's chosen item.
    std::string Name;
    /// Not read by the game.
    std::string Desc;
    /// Sprite address prefix of the item icons; the item number is appended.
    std::string IconPrefix;
    /// Sprite address prefix of the item pictures in the rooms model; the item number is appended.
    std::string ItemPrefix;
    std::vector<RoomsItem> Item;
    /// Experience the player gains for each item bought here.
    int ResExp = 0;

    static RoomsInfo Deserialize(ByteBuf& buf);
};

using RoomsInfoPtr = std::shared_ptr<const RoomsInfo>;

}  // namespace Code
