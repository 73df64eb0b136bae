/// What a step class declares, on the type registry, about the pictures of its items, so that the bake can check
/// a prop table that names the class against every sprite that a visit will load:
///
///     type.Base<Fsm_BaseBeautyPropNode>().With(PropItemSprites({ConstantPool::EyeLinePrefix_L,
///                                                                ConstantPool::EyeLinePrefix_R}));
///
/// For every guest that plays the step and every item that the guest is shown, each prefix gives the sprite
/// "Image_" + the address of `AssetPath::GetPropItemPath` ("<GGroup>_<GIndex>_<prefix><item>", the index only
/// where the prop's `GIndex` says so for the guest's group). A class without the declaration has no item sprites
/// and the icons of `ItemIcons::PerGuest`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/TypeInfo.h"
#include "game/Code.h"

namespace Code {

class PropItemSprites final : public Engine::Attribute {
public:
    /// How the item list of the step finds its icons, "Image_" + prefix + item number.
    enum class ItemIcons {
        /// The guest's `UGroup` and the prop's `Name`, each when not empty, joined by "_", then "_"; as many as
        /// the prop's `UCount` gives for the guest's icon group, else one per entry of `Unlock`.
        PerGuest,
        /// The first key of the prop's `UCount`, "_", the prop's `Name`, "_"; one per entry of `Unlock`.
        PerProp,
        /// The step shows no item list.
        None,
    };

    explicit PropItemSprites(std::vector<std::string> prefixes, ItemIcons icons = ItemIcons::PerGuest)
        : Prefixes(std::move(prefixes)), Icons(icons) {}

    std::vector<std::string> Prefixes;
    ItemIcons Icons;
};

}  // namespace Code
