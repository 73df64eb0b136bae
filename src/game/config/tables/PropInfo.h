/// One treatment step of a visit: the node class that runs it, its icon, and its items with their unlocks and
/// prices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/base/TypeInfo.h"
#include "game/Code.h"

namespace Code {

class ByteBuf;

/// The bits of `PropInfo::Item`. Not read by the game.
enum class ItemFlag : int { SELECTABLE = 1, READABLE = 2, PERSONAL = 4, CENTERED = 8 };

struct PropInfo {
    /// The table's key.
    int Id = 0;
    /// Part of the item icon addresses and of the step's data lookup.
    std::string Name;
    /// Not read by the game.
    std::string Desc;
    /// Sprite address (without "Image_") of the step's icon in the step bar.
    std::string Icon;
    /// The class of the step node that runs this step; null when the table names no registered class.
    const Engine::TypeInfo* Type = nullptr;
    /// The back button is offered on this step.
    bool Back = false;
    /// Item index → unlocked from the start, in table order; its size is the number of items.
    tsl::ordered_map<int, bool> Unlock;
    /// Item index → gold price.
    tsl::ordered_map<int, int> Price;
    /// The step's locked items can be bought.
    bool Shop = false;
    /// Icon group → a list whose first number is the number of items shown to guests of that group, in table
    /// order (the collection takes the first entry).
    tsl::ordered_map<std::string, std::vector<int>> UCount;
    /// Model group → whether the item sprites depend on the guest's index within the group.
    tsl::ordered_map<std::string, bool> GIndex;
    /// The item list is shown shuffled.
    bool Random = false;
    /// A set of `ItemFlag` bits. Not read by the game.
    int Item = 0;
    /// Not read by the game.
    std::vector<std::string> Path;

    static PropInfo Deserialize(ByteBuf& buf);
};

using PropInfoPtr = std::shared_ptr<const PropInfo>;

}  // namespace Code
