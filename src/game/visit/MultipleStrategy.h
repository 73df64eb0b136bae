/// The item list of a step in which one item of each group may be chosen, or none of it: the accessories, grouped by
/// where they go. The groups' items follow one another in one flat list.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/base/Enum.h"
#include "game/Code.h"
#include "game/visit/BasePropShowStrategy.h"

namespace Code {

struct GuestInfo;
struct PropInfo;

class MultipleStrategy final : public BasePropShowStrategy {
public:
    /// One group per name, in order, each with as many items as the prop's `UCount` gives for the guest's icon group
    /// at that place; icons "<UGroup>_<group name>_<item>". Names or counts beyond the shorter list are left out.
    MultipleStrategy(const GuestInfo& guest, const PropInfo& prop, const std::vector<std::string>& groupNames,
                     Callback sendEvent);
    /// The groups are the named values of the enumeration, in ascending order.
    template <class E>
        requires std::is_enum_v<E>
    MultipleStrategy(const GuestInfo& guest, const PropInfo& prop, std::type_identity<E> /*groups*/, Callback sendEvent)
        : MultipleStrategy(guest, prop, GroupNames<E>(), std::move(sendEvent)) {}

    Code::SelectMode SelectMode() const override { return Code::SelectMode::Multiple; }
    /// The icons of each group in turn, so that they stand in flat item order.
    Task<> LoadIcon() override;
    bool Multiple_CheckPropEnumIsSelect(int index, int& group) const override;

    /// The group of a flat item index, and its place within the group. Throw for an index beyond the list.
    int PathIndex(int index) const;
    int ItemIndex(int index) const;

protected:
    int ItemCount() const override { return _count; }
    std::string IconPrefix() const override { return {}; }

private:
    template <class E>
    static std::vector<std::string> GroupNames() {
        std::vector<std::string> names;
        for (const E value : Engine::EnumValues<E>()) names.emplace_back(Engine::EnumName(value));
        return names;
    }

    int _count = 0;
    /// Icon prefix of a group → its number of items, in group order.
    tsl::ordered_map<std::string, int> _paths;
    /// Flat item index → (group, index within the group).
    std::vector<std::pair<int, int>> _index;
};

}  // namespace Code
