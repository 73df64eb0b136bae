/// Base of the components that animate their own object with no code: the animation starts when the component is
/// enabled and stops, where it stands, when it is disabled.
#pragma once

#include "core/Core.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Core {

class BaseTween : public Component {
public:
    static void Reflect(TypeBuilder<BaseTween>& type);

    /// Seconds of one pass.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    virtual void Stop() = 0;
    virtual void Open() = 0;

protected:
    /// Once, when the component wakes: finds what it animates.
    virtual void Init() = 0;
    /// Puts what it animates back to its resting state.
    virtual void ResetComponent() = 0;

    void Awake() override;
    void OnEnable() override { Open(); }
    void OnDisable() override { Stop(); }

    float _duration = 1;
    bool _isInit = false;
};

}  // namespace Core
