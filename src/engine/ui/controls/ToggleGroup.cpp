/*
 * Holds the registered toggles and keeps at most one on by turning the rest off when one reports
 * that it came on. Loops that can emit signals run over a copy of the list, because a listener may
 * enable, disable or regroup toggles and so change it.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/base/TypeBuilder.h"
#include "engine/ui/controls/Toggle.h"

namespace Engine {

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& type) {
    type.Base<Component>().Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

// Switching off is allowed for the length of the loop; otherwise each toggle would refuse to go
// off in a group that keeps one on.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
        if (toggle) toggle->Set(false, notify);
    }
    _allowSwitchOff = allowed;
}

// When one must be on and none is, the first registered is turned on, and its listeners are told.
void ToggleGroup::Start() {
    std::erase_if(_toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) _toggles.front()->SetIsOn(true);
}

// Joining and enabling can both register the same toggle, so a repeat is ignored.
void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::find(_toggles, Ref<Toggle>(toggle)) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    for (const Ref<Toggle>& other : std::vector(_toggles)) {
        // The flag is read at each turn, so a toggle that a listener has already turned off is not
        // announced twice.
        if (!other || other.Get() == &toggle || !other->IsOn()) continue;
        // The group turns them off, whatever its own rule for the player.
        other->_isOn = false;
        other->ShowGraphic();
        if (notify) other->OnValueChanged.Emit(false);
    }
}

}  // namespace Engine
