/*
 * Keeps two optional scene objects in step with the toggle on the same object. A change of the
 * toggle switches the objects first and raises the event after, so listeners already find the new
 * state shown.
 */
#include "game/screens/ToggleController.h"

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Code {

void ToggleController::Reflect(TypeBuilder<ToggleController>& type) {
    type.Base<Component>().Field("_on", &ToggleController::_on).Field("_off", &ToggleController::_off);
}

void ToggleController::Awake() {
    _toggle = GetComponent<Toggle>();
    if (!_toggle) throw Error("the toggle controller {} has no toggle", GetObject().Name());
    _toggle->OnValueChanged.Connect(*this, {this, &ToggleController::OnValueChange});
    ShowState(_toggle->IsOn());
}

// Needs Awake to have run, as `_toggle` is null until then.
void ToggleController::Init(bool flag) {
    _toggle->SetIsOnWithoutNotify(flag);
    ShowState(flag);
}

void ToggleController::OnValueChange(bool isOn) {
    ShowState(isOn);
    OnValueChangeEvent.Raise(isOn);
}

void ToggleController::ShowState(bool isOn) const {
    if (_on) _on->SetActive(isOn);
    if (_off) _off->SetActive(!isOn);
}

}  // namespace Code
