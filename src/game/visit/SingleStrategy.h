/// The item list of a step in which one item is chosen: a tool's variants, a hairstyle, an outfit, a colour.
#pragma once

#include <string>

#include "game/Code.h"
#include "game/visit/BasePropShowStrategy.h"

namespace Code {

struct GuestInfo;
struct PropInfo;

class SingleStrategy final : public BasePropShowStrategy {
public:
    SingleStrategy(Callback sendEvent, int count, std::string prefix);
    /// The same items for every guest: one per entry of the prop's `Unlock`, with icons under the first icon group
    /// of its `UCount`: "<group>_<Name>_<item>".
    SingleStrategy(const PropInfo& prop, Callback sendEvent);
    /// The items of the guest's icon group: as many as the prop's `UCount` gives for that group (else one per entry
    /// of `Unlock`), with icons "<UGroup>_<Name>_<item>".
    SingleStrategy(const GuestInfo& guest, const PropInfo& prop, Callback sendEvent);

protected:
    int ItemCount() const override { return _count; }
    std::string IconPrefix() const override { return _prefix; }

private:
    int _count;
    std::string _prefix;
};

}  // namespace Code
