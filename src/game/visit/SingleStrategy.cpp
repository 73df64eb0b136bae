/*
 * Settles an item count and an icon prefix, which the base reads through two overrides. The
 * constructors that take a prop delegate to the plain one and differ in where they get the two
 * values.
 */
#include "game/visit/SingleStrategy.h"

#include "game/config/AssetPath.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"

namespace Code {

SingleStrategy::SingleStrategy(Callback sendEvent, int count, std::string prefix)
    : BasePropShowStrategy(std::move(sendEvent)), _count(count), _prefix(std::move(prefix)) {}

SingleStrategy::SingleStrategy(const PropInfo& prop, Callback sendEvent)
    : SingleStrategy(std::move(sendEvent), static_cast<int>(prop.Unlock.size()),
                     (prop.UCount.empty() ? std::string() : prop.UCount.begin()->first) + "_" + prop.Name + "_") {}

namespace {

// Takes the first count alone, since the items form one group: {4, 2} gives 4. A group that is
// absent and one with an empty list both fall back to `Unlock`.
int GuestItemCount(const GuestInfo& guest, const PropInfo& prop) {
    const auto group = prop.UCount.find(guest.UGroup);
    if (group != prop.UCount.end() && !group->second.empty()) return group->second.front();
    return static_cast<int>(prop.Unlock.size());
}

}  // namespace

SingleStrategy::SingleStrategy(const GuestInfo& guest, const PropInfo& prop, Callback sendEvent)
    : SingleStrategy(std::move(sendEvent), GuestItemCount(guest, prop),
                     AssetPath::GetPropIconPath(guest.Id, prop.Name)) {}

}  // namespace Code
