/*
 * Flips a stored flag on a click and enables the graphic to match. While enabled, the toggle is
 * registered with its group, which turns the other members off when this one comes on.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/base/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Engine {

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("graphic", &Toggle::_graphic)
        .Field("group", &Toggle::_group);
}

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    _graphic = std::move(graphic);
    ShowGraphic();
}

// A toggle that is not active only stores the group; enabling it registers it later. Joining while
// on turns the others off and tells their listeners.
void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group == group) return;
    if (_group) _group->Unregister(*this);
    _group = std::move(group);
    if (_group && IsActiveAndEnabled()) {
        _group->Register(*this);
        if (_isOn) _group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Awake() {
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (_group) {
        _group->Register(*this);
        if (_isOn) _group->NotifyToggleOn(*this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (_group) _group->Unregister(*this);
    Selectable::OnDisable();
}

// The flag is set before the group is told, so listeners of the toggles being turned off already
// find this one on; its own signal comes last. With the group inactive, the toggle acts alone.
void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    const bool grouped = _group && _group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group that keeps one on stays on.
    if (grouped && !on && !_group->AllowSwitchOff()) return;
    _isOn = on;
    if (grouped && on) _group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) OnValueChanged.Emit(_isOn);
}

void Toggle::ShowGraphic() const {
    if (_graphic) _graphic->SetEnabled(_isOn);
}

}  // namespace Engine
