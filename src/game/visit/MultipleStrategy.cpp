/*
 * Flattens the guest's item counts per place into one list and maps each flat index back to its
 * group and its place there. The constructor fills an insertion-ordered map of icon prefixes and
 * builds the index table from it. Icon loading walks that same map in the same nested order, so
 * that icon n and table entry n stand for the same item.
 */
#include "game/visit/MultipleStrategy.h"

#include <algorithm>

#include "core/resources/ResManager.h"
#include "engine/base/Error.h"
#include "game/config/AssetPath.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"

namespace Code {

MultipleStrategy::MultipleStrategy(const GuestInfo& guest, const PropInfo& prop,
                                   const std::vector<std::string>& groupNames, Callback sendEvent)
    : BasePropShowStrategy(std::move(sendEvent)) {
    const auto counts = prop.UCount.find(guest.UGroup);
    // A guest whose icon group the prop does not list gets an empty list: no icons are loaded and
    // each index lookup throws.
    if (counts == prop.UCount.end()) return;
    for (const int count : counts->second) _count += count;
    const std::size_t groups = std::min(groupNames.size(), counts->second.size());
    for (std::size_t g = 0; g < groups; ++g) {
        _paths.try_emplace(AssetPath::GetPropIconPath(guest.Id, groupNames[g]), counts->second[g]);
    }
    // With counts 3 and 2 the table reads (0,0) (0,1) (0,2) (1,0) (1,1), so flat index 3 is item 0
    // of group 1.
    int group = 0;
    for (const auto& [prefix, count] : _paths) {
        for (int i = 0; i < count; ++i) _index.emplace_back(group, i);
        ++group;
    }
}

Task<> MultipleStrategy::LoadIcon() {
    _iconList.clear();
    for (const auto& [prefix, count] : _paths) {
        for (int i = 0; i < count; ++i) {
            _iconList.push_back(co_await ResManager::Instance().AsyncLoadSprite(prefix + std::to_string(i)));
        }
    }
}

bool MultipleStrategy::Multiple_CheckPropEnumIsSelect(int index, int& group) const {
    // The group is written even when the answer is false, so the caller can use it to make the
    // group's first choice.
    group = PathIndex(index);
    return Multiple_Index().contains(group);
}

int MultipleStrategy::PathIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_index.size())) throw Error("no item {} in the list", index);
    return _index[static_cast<std::size_t>(index)].first;
}

int MultipleStrategy::ItemIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_index.size())) throw Error("no item {} in the list", index);
    return _index[static_cast<std::size_t>(index)].second;
}

}  // namespace Code
