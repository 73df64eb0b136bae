/// Keeps at most one of its toggles on: turning one on turns the others off. Unless switching off is allowed, the
/// group also keeps one on once any is: the first toggle is turned on when the group starts with none.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    static void Reflect(TypeBuilder<ToggleGroup>& type);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    /// The toggles that are on: one at most unless some were set without the group.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    /// Switching off is allowed for this.
    void SetAllTogglesOff(bool notify = true);
    /// In the order in which they joined.
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }

protected:
    void Start() override;

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    /// Turns the others off.
    void NotifyToggleOn(const Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Engine
