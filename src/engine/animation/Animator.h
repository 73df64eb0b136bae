/// Plays an AnimatorController on its object: code sets parameters, transitions pick the state, and the state's
/// clip drives properties of the object and its children and calls methods at its events. It runs in the frame's
/// animation phase.
///
/// It writes properties only while it runs (enabled, on an active object). Disabled, it keeps its place and its
/// parameters. When its object is hidden it goes back to its default state, its parameters to their defaults and
/// its properties to the values that they had when it bound them (when it woke, or got another controller); the
/// "active" flag of its own object or one above it, and its own "enabled", are left alone. A trigger stays set
/// until a transition uses it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace Detail {
class AnimatorDriver;
}

class Animator final : public Component {
public:
    static void Reflect(TypeBuilder<Animator>& type);

    /// The id by which a parameter may also be named.
    static int StringToHash(std::string_view name) { return ParameterId::HashOf(name); }

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Starts the new controller from its default state, with its parameters' defaults.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // A parameter that the controller lacks, or of another type, is a warning and changes nothing.
    void SetTrigger(ParameterId parameter);
    void ResetTrigger(ParameterId parameter);
    void SetBool(ParameterId parameter, bool value);
    bool GetBool(ParameterId parameter) const;
    void SetInteger(ParameterId parameter, int value);
    int GetInteger(ParameterId parameter) const;
    void SetFloat(ParameterId parameter, float value);
    float GetFloat(ParameterId parameter) const;

    /// Switches to the state at once, `normalizedTime` into it (0 is its start, 1 the end of its first pass). Its
    /// events from there on fire in the next animation phase. Throws for an unknown state or without a controller.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    /// Passes through the current state: 2.5 is half-way through its third pass. A clip that does not loop holds
    /// its last frame while this goes on growing.
    float NormalizedTime() const;

    /// A factor on every state's speed; 0 pauses, negative speeds count as 0.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Whether it runs on unscaled time, through pauses of the time scale.
    bool UsesUnscaledTime() const { return _usesUnscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { _usesUnscaledTime = unscaled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Detail::AnimatorDriver;

    struct Binding {
        const AnimatableProperty* Property = nullptr;
        Ref<Object> Target;
        float Default = 0;
        /// The "active" flag of the animator's own object or of one above it, or a property of the animator itself:
        /// a reset must not show or enable again what someone else hid or disabled.
        bool IsOwnSwitch = false;
    };

    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    /// Called by the driver with the frame's seconds while the animator runs.
    void Advance(float seconds);
    /// Called by the driver while the animator does not run.
    void ResetIfHidden();

    void Bind();
    void Reset();
    void Enter(int state, float time);
    void ConsumeTriggers(const Transition& transition);
    bool Holds(const Transition& transition) const;
    /// The first transition without exit time, from any state or the current one, that may fire now.
    const Transition* FindImmediateTransition() const;
    /// Fires the events in the time window; false when a callback changed the animator's course.
    bool FireEvents(float from, float to);
    bool CallEvent(const AnimationClip::Event& event);
    /// Puts the current state's pose on; false when a setter changed the animator's course.
    bool Write();
    /// True while nothing has stopped, destroyed, reset or redirected the animator since `epoch` was read.
    bool IsUndisturbed(const std::shared_ptr<const bool>& alive, int epoch) const;

    int FindValue(ParameterId parameter, ParameterType type, const char* action) const;

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    bool _usesUnscaledTime = false;

    std::vector<float> _values;
    std::vector<Binding> _bindings;
    /// For each state, the binding of each of its clip's curves (-1 for a curve that animates nothing).
    std::vector<std::vector<int>> _stateCurves;
    int _state = -1;
    /// Seconds of the state's own time since it was entered.
    float _time = 0;
    /// Whether events at `_time` itself are still due.
    bool _isEntering = true;
    /// Counts the outside changes of course: a reset, a `Play`, another controller.
    int _epoch = 0;
    bool _hasWoken = false;
    /// A `Play` before waking: the state and its time.
    std::optional<std::pair<int, float>> _pendingPlay;
    /// Set while disabled on an active object: the place is kept until the object is hidden.
    bool _isResetDue = false;
};

}  // namespace Engine
