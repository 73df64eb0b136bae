/// Shows one of two objects by the state of the toggle beside it (an "on" and an "off" caption, say) and passes
/// each change on to code.
#pragma once

#include "core/components/CodeEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"
#include "game/Code.h"

namespace Code {

class ToggleController final : public Component {
public:
    static void Reflect(TypeBuilder<ToggleController>& type);

    /// Sets the toggle without telling anyone, and shows the object for that state.
    void Init(bool flag);

    const Ref<Toggle>& GetToggle() const { return _toggle; }

    /// Raised after each change of the toggle, with its new state.
    CodeEvent<ToggleController, bool> OnValueChangeEvent;

protected:
    void Awake() override;

private:
    void OnValueChange(bool isOn);
    void ShowState(bool isOn) const;

    Ref<Toggle> _toggle;
    Ref<SceneObject> _on;
    Ref<SceneObject> _off;
};

}  // namespace Code
