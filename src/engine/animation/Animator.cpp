/*
 * Plays the states of a controller on a scene object: a driver advances the animators each frame,
 * and each one takes transitions, fires the events it passes and writes its curves' values to
 * their targets. Bind must run before any of this, as it resolves curves to targets and fills the
 * parameter values that transitions test. Event methods and property setters can run code that
 * reaches back into the animator, even to destroy it. Each such call is therefore followed by a
 * check of a life flag and of `_epoch`, which Play, Reset and SetController raise; when either has
 * changed, the running step gives up at once.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Advances every animator once a frame, in the order in which they woke.
class Detail::AnimatorDriver {
public:
    // The hook captures this driver, and one hook serves all animators.
    AnimatorDriver() {
        Runtime::Current().AddHook(Phase::Animation, [this] { Step(); });
    }

    void Add(Animator& animator) { _animators.push_back(&animator); }

    void Remove(const Animator& animator) {
        const auto found = std::ranges::find(_animators, &animator);
        if (found == _animators.end()) return;
        // During a step the slot is only emptied, so that the indices Step counts with stay valid;
        // it erases the empty slots at its end.
        if (_isStepping) {
            *found = nullptr;
        } else {
            _animators.erase(found);
        }
    }

private:
    void Step() {
        _isStepping = true;
        // Those that wake meanwhile start in the next frame.
        const std::size_t count = _animators.size();
        // Goes by index, since an animator that wakes during the step is appended and may make the
        // vector reallocate.
        for (std::size_t i = 0; i < count; ++i) {
            Animator* animator = _animators[i];
            if (!animator) continue;
            if (animator->IsActiveAndEnabled()) {
                const float seconds = animator->UsesUnscaledTime() ? Time::UnscaledDelta() : Time::Delta();
                Guarded([&] { animator->Advance(seconds); });
            } else {
                // An animator that is already disabled may get no further notice when its object
                // is hidden, so the driver asks in every frame.
                Guarded([&] { animator->ResetIfHidden(); });
            }
        }
        _isStepping = false;
        std::erase(_animators, nullptr);
    }

    std::vector<Animator*> _animators;
    bool _isStepping = false;
};

namespace {

/// A state that lasts no time would make every normalised time infinite.
constexpr float MinimumLength = 1e-4f;
/// How many states one frame may pass through when transitions wait for no time.
constexpr int MaximumTransitionsPerFrame = 16;
/// How many passes of a looping clip one frame fires the events of, at most.
constexpr float MaximumPassesPerFrame = 1000;

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Gives the value of the last key at or before `time`, whatever the keys' modes: with keys (0, 0)
// and (1, 1), time 0.5 gives 0 and time 1 gives 1. Before the first key it gives that key's value.
// The curve must have a key; Write skips empty ones.
float StepEvaluate(const AnimationCurve& curve, float time) {
    const auto& keys = curve.Keys();
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    return after == keys.begin() ? keys.front().Value : (after - 1)->Value;
}

/// The object that a curve drives: the first component of the type that it names, which may derive from the
/// type that declared the property ("SpriteRenderer" for Component's "enabled").
Object* FindTarget(SceneObject& holder, std::string_view typeName, const AnimatableProperty& property) {
    const TypeInfo* named = Types::Find(typeName);
    // The property's own lookup is enough when the curve names the declaring type itself, a type
    // that is not registered, or a property of the scene object. Only a derived type needs the
    // search below.
    if (!named || named->Id == property.Owner || property.Owner == &typeid(SceneObject)) return property.Find(holder);
    for (const auto& component : holder.Components()) {
        const Component& candidate = *component;
        const TypeInfo* type = Types::Find(typeid(candidate));
        if (type && type->DerivesFrom(*named)) return component.get();
    }
    return nullptr;
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Base<Component>()
        .Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Field("unscaledTime", &Animator::_usesUnscaledTime);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    // A pending play holds a state index of the old controller, which means nothing in the new
    // one.
    _pendingPlay.reset();
    // Stops an Advance or Write that is running now, since Bind replaces the bindings and state
    // curves they work on.
    ++_epoch;
    if (_hasWoken) Bind();
}

void Animator::Awake() {
    _hasWoken = true;
    Bind();
    // Must follow Bind, which enters the default state and would otherwise override the play asked
    // for before waking.
    if (const auto play = std::exchange(_pendingPlay, std::nullopt); play && _controller) {
        Enter(play->first, play->second);
    }
    Service<Detail::AnimatorDriver>().Add(*this);
}

void Animator::OnEnable() {
    // The object was not found hidden while the animator was off, so it goes on from where it
    // stopped.
    _isResetDue = false;
}

void Animator::OnDisable() {
    // Disabling the animator itself keeps its place; losing the object from view does not.
    if (IsEnabled()) {
        Reset();
    } else {
        _isResetDue = true;
    }
}

void Animator::OnDestroy() {
    // Uses FindService rather than Service, as there may be no driver left to leave.
    if (auto* driver = FindService<Detail::AnimatorDriver>()) driver->Remove(*this);
}

void Animator::ResetIfHidden() {
    if (_isResetDue && !GetObject().IsActiveInHierarchy()) Reset();
}

// Resolves every curve of every state to a target once, so that playing needs no lookup by name.
// `_stateCurves` gets one list per state, and each list one entry per curve of the clip, holding
// an index into `_bindings` or -1. Defaults are the values that the targets have at this moment.
void Animator::Bind() {
    _bindings.clear();
    _stateCurves.clear();
    _values.clear();
    _state = -1;
    if (!_controller) return;

    for (const auto& parameter : _controller->Parameters()) _values.push_back(parameter.Default);
    SceneObject& object = GetObject();
    for (const State& state : _controller->States()) {
        std::vector<int>& curves = _stateCurves.emplace_back();
        // The empty list stays, so that `_stateCurves` still lines up with the controller's
        // states.
        if (!state.Clip) continue;
        for (const AnimationClip::Curve& curve : state.Clip->Curves()) {
            // Starts at -1, so a curve that is given up below still holds its place and Write can
            // pair entry i with the clip's curve i.
            int& index = curves.emplace_back(-1);
            const AnimatableProperty* property = AnimatableProperties::Find(curve.Type, curve.Property);
            if (!property) {
                Log::Warning("the clip \"{}\" animates {}.{}, which cannot be animated", state.Clip->Name(), curve.Type,
                             curve.Property);
                continue;
            }
            const Ref<SceneObject> holder = curve.Path.empty() ? Ref<SceneObject>(object) : object.Find(curve.Path);
            Object* target = holder ? FindTarget(*holder, curve.Type, *property) : nullptr;
            if (!target) {
                Log::Warning("the clip \"{}\" animates {} on \"{}\", which {} has not", state.Clip->Name(), curve.Type,
                             curve.Path, object.FullPath());
                continue;
            }
            // States that animate the same property of the same target share one binding. That is
            // how Write can tell which properties the current state leaves alone.
            const auto same = [&](const Binding& binding) {
                return binding.Property == property && binding.Target.Get() == target;
            };
            if (const auto known = std::ranges::find_if(_bindings, same); known != _bindings.end()) {
                index = static_cast<int>(known - _bindings.begin());
                continue;
            }
            index = static_cast<int>(_bindings.size());
            const bool isObject = property->Owner == &typeid(SceneObject);
            _bindings.push_back({.Property = property,
                                 .Target = target,
                                 .Default = property->Get(*target),
                                 .IsOwnSwitch = (isObject && object.IsWithin(*holder)) || target == this});
        }
    }
    Enter(_controller->DefaultState(), 0);
}

// Puts parameters, state and bound properties back to their defaults. The state is settled before
// any property is set, so callbacks that the setters run find the animator already reset.
void Animator::Reset() {
    // Raised before it is copied below, so a nested Reset or Play is noticed and its outcome is
    // not overwritten by the rest of the loop.
    ++_epoch;
    _isResetDue = false;
    if (!_controller) return;
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = _controller->Parameters()[i].Default;
    Enter(_controller->DefaultState(), 0);
    const int epoch = _epoch;
    const auto alive = LifeFlag();
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        const Binding& binding = _bindings[i];
        Object* target = binding.Target.Get();
        if (!target || binding.IsOwnSwitch) continue;
        binding.Property->Set(*target, binding.Default);
        // Showing or hiding a child runs its callbacks, which may reach back here.
        if (!*alive || epoch != _epoch) return;
    }
}

// Nothing is written or fired here; that waits for Advance. `_isEntering` lets events that lie
// exactly at the starting time fire, which the window in FireEvents would otherwise leave out.
void Animator::Enter(int state, float time) {
    _state = state;
    _time = time;
    _isEntering = true;
}

// Gives the parameter's index, which `_values` shares with the controller's parameters, or -1
// after a warning. The accessors then do nothing or return 0 or false, so a wrong parameter does
// not throw.
int Animator::FindValue(ParameterId parameter, ParameterType type, const char* action) const {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    if (index < 0) {
        Log::Warning("{} cannot {} the parameter {}: its controller has none such", GetObject().FullPath(), action,
                     parameter.Hash);
        return -1;
    }
    const auto& declared = _controller->Parameters()[index];
    // A trigger also passes as a bool, so SetBool and GetBool work on it, but SetTrigger refuses a
    // plain bool.
    const bool fits = declared.Type == type || (type == ParameterType::Bool && declared.Type == ParameterType::Trigger);
    if (!fits) {
        Log::Warning("{} cannot {} the parameter \"{}\", which is a {}", GetObject().FullPath(), action, declared.Name,
                     TypeName(declared.Type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(ParameterId parameter) {
    if (const int index = FindValue(parameter, ParameterType::Trigger, "set the trigger"); index >= 0) {
        // Stays set until a transition that tests it is taken, or until ResetTrigger, Reset or
        // Bind clears it.
        _values[index] = 1;
    }
}

void Animator::ResetTrigger(ParameterId parameter) {
    if (const int index = FindValue(parameter, ParameterType::Trigger, "reset the trigger"); index >= 0) {
        _values[index] = 0;
    }
}

void Animator::SetBool(ParameterId parameter, bool value) {
    if (const int index = FindValue(parameter, ParameterType::Bool, "set the flag"); index >= 0) {
        _values[index] = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(ParameterId parameter) const {
    const int index = FindValue(parameter, ParameterType::Bool, "read the flag");
    return index >= 0 && _values[index] != 0;
}

void Animator::SetInteger(ParameterId parameter, int value) {
    if (const int index = FindValue(parameter, ParameterType::Int, "set the integer"); index >= 0) {
        // Integers share the float storage, which is exact for them up to 16,777,216.
        _values[index] = static_cast<float>(value);
    }
}

int Animator::GetInteger(ParameterId parameter) const {
    const int index = FindValue(parameter, ParameterType::Int, "read the integer");
    return index >= 0 ? static_cast<int>(_values[index]) : 0;
}

void Animator::SetFloat(ParameterId parameter, float value) {
    if (const int index = FindValue(parameter, ParameterType::Float, "set the number"); index >= 0) {
        _values[index] = value;
    }
}

float Animator::GetFloat(ParameterId parameter) const {
    const int index = FindValue(parameter, ParameterType::Float, "read the number");
    return index >= 0 ? _values[index] : 0;
}

// Jumps to a state without regard to transitions, even when it is the current one. Unlike the
// parameter setters it throws for an unknown name.
void Animator::Play(std::string_view state, float normalizedTime) {
    if (!_controller) throw Error("{} has no controller to play \"{}\" with", GetObject().FullPath(), state);
    const int index = _controller->FindState(state);
    if (index < 0) throw Error("{} has no animator state \"{}\"", GetObject().FullPath(), state);
    ++_epoch;
    const float length = std::max(_controller->States()[index].Length(), MinimumLength);
    // For a state of 2 s, a normalised time of 0.5 starts at 1 s; a negative one starts at 0.
    Enter(index, std::max(normalizedTime, 0.0f) * length);
    // Binding at waking starts from the default state, and must not undo this.
    if (!_hasWoken) _pendingPlay = std::pair(index, _time);
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    if (!_controller || _state < 0) return none;
    return _controller->States()[_state].Name;
}

bool Animator::IsInState(std::string_view state) const {
    return _controller && _state >= 0 && _controller->States()[_state].Name == state;
}

float Animator::NormalizedTime() const {
    if (!_controller || _state < 0) return 0;
    // Passes 1 for a looping state, whose time is not wrapped: 3 s into a state of 2 s gives 1.5.
    return _time / std::max(_controller->States()[_state].Length(), MinimumLength);
}

// All conditions must hold, so a transition without any always does. Comparisons are strict and
// equality is exact.
bool Animator::Holds(const Transition& transition) const {
    for (const auto& condition : transition.Conditions) {
        const float value = _values[condition.ParameterIndex];
        bool holds = false;
        switch (condition.Mode) {
            case ConditionMode::If:
                holds = value != 0;
                break;
            case ConditionMode::IfNot:
                holds = value == 0;
                break;
            case ConditionMode::Greater:
                holds = value > condition.Threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.Threshold;
                break;
            case ConditionMode::Equals:
                holds = value == condition.Threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.Threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears every trigger that the transition tests, so that one SetTrigger does not drive a second
// transition. Called only for a transition that is taken; a failed test leaves its triggers set.
void Animator::ConsumeTriggers(const Transition& transition) {
    for (const auto& condition : transition.Conditions) {
        if (_controller->Parameters()[condition.ParameterIndex].Type == ParameterType::Trigger) {
            _values[condition.ParameterIndex] = 0;
        }
    }
}

// Finds the first transition that waits for no exit time. Those from any state go before the
// state's own, and within each list the earlier one wins.
const Animator::Transition* Animator::FindImmediateTransition() const {
    for (const Transition& transition : _controller->AnyStateTransitions()) {
        if (transition.HasExitTime || !Holds(transition)) continue;
        if (transition.ToIndex == _state && !transition.CanTransitionToSelf) continue;
        return &transition;
    }
    for (const Transition& transition : _controller->States()[_state].Transitions) {
        if (!transition.HasExitTime && Holds(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::IsUndisturbed(const std::shared_ptr<const bool>& alive, int epoch) const {
    // `alive` must be tested first: the other two read the animator, which may be gone.
    return *alive && epoch == _epoch && IsActiveAndEnabled();
}

// Moves the animator on by one frame. It takes at most one immediate transition, then spends the
// time state by state: up to the next exit-time transition, over it, and on with what is left. A
// disturbance returns without writing, and whatever caused it takes effect from the next call on.
void Animator::Advance(float seconds) {
    if (!_controller || _state < 0) return;
    // Held for the frame: an event may give the animator another controller.
    const std::shared_ptr<AnimatorController> controller = _controller;
    const auto alive = LifeFlag();
    const int epoch = _epoch;

    // Taken before time moves, so the new state gets the whole frame.
    if (const Transition* transition = FindImmediateTransition()) {
        ConsumeTriggers(*transition);
        Enter(transition->ToIndex, 0);
    }

    // A negative speed counts as 0, so nothing plays backwards, yet the pose is still written. The
    // state's own speed is not in `left`; each pass applies it as `rate`.
    float left = std::max(seconds * _speed, 0.0f);
    for (int pass = 0; pass < MaximumTransitionsPerFrame; ++pass) {
        const State& state = _controller->States()[_state];
        const float length = std::max(state.Length(), MinimumLength);
        const float rate = std::max(state.Speed, 0.0f);
        const float step = left * rate;

        // The exit-time transition that is due first within this step.
        const Transition* exit = nullptr;
        float exitAfter = std::numeric_limits<float>::infinity();
        const auto consider = [&](const Transition& transition, bool fromAnyState) {
            if (!transition.HasExitTime || !Holds(transition)) return;
            if (fromAnyState && transition.ToIndex == _state && !transition.CanTransitionToSelf) return;
            // Exit times are fractions of the state's length: 0.9 of 2 s is due at 1.8 s, thus 0.3
            // s after 1.5 s. One already passed is due at once, with 0.
            const float after = std::max(transition.ExitTime * length - _time, 0.0f);
            // The strict comparison leaves a tie to the transition considered first, and those
            // from any state come first.
            if (after <= step && after < exitAfter) {
                exit = &transition;
                exitAfter = after;
            }
        };
        for (const Transition& transition : _controller->AnyStateTransitions()) consider(transition, true);
        for (const Transition& transition : state.Transitions) consider(transition, false);

        const float end = _time + (exit ? exitAfter : step);
        if (!FireEvents(_time, end) || !IsUndisturbed(alive, epoch)) return;
        // FireEvents moves `_time` to each event it calls, so the window's end is set afterwards.
        _time = end;
        _isEntering = false;
        if (!exit) break;
        // The state ends on its pose at the exit, not on the last frame's.
        if (!Write()) return;
        // Turns state time back into animator time. With `left` at 0.25 and a rate of 2, an exit
        // after 0.3 costs 0.15 and leaves 0.1 for the next state.
        if (rate > 0) left = std::max(left - exitAfter / rate, 0.0f);
        ConsumeTriggers(*exit);
        Enter(exit->ToIndex, 0);
    }
    // Also reached when the passes run out; the state entered last is then written at its start
    // and the remaining time is dropped.
    Write();
}

bool Animator::FireEvents(float from, float to) {
    const State& state = _controller->States()[_state];
    if (!state.Clip || state.Clip->Events().empty()) return true;
    // Copied: an event may give the state another controller and with it drop the clip.
    const std::shared_ptr<AnimationClip> clip = state.Clip;
    // A window leaves out its start and includes its end, so an event on the border of two windows
    // fires once. Entering a state is the exception, as no earlier window covered its start.
    const auto due = [&](float time) { return time > from || (time == from && _isEntering); };

    // A clip without length goes this way too, as the passes below divide by the length.
    if (!state.IsLooping() || clip->Length() <= 0) {
        for (const auto& event : clip->Events()) {
            if (!due(event.Time) || event.Time > to) continue;
            // Lets a called method that asks for NormalizedTime see the event's own moment rather
            // than the frame's end.
            _time = event.Time;
            if (!CallEvent(event)) return false;
        }
        return true;
    }
    // A pass is reckoned from the window's ends alone, so that rounding cannot fire an event in two windows or in
    // neither; one more pass on either side covers the times that fall on a pass's edge.
    const float length = clip->Length();
    // With a length of 0.5, a window from 0.9 to 1.1 tries passes 0 to 3, and an event at 0 fires
    // in pass 2, at 1.0. The second bound keeps the latest passes of a huge window: from 0 to 5000
    // with a length of 1 it starts at pass 4000.
    const float first = std::max(std::floor(from / length) - 1, std::floor(to / length) - MaximumPassesPerFrame);
    const float last = std::floor(to / length) + 1;
    for (float pass = std::max(first, 0.0f); pass <= last; ++pass) {
        for (const auto& event : clip->Events()) {
            const float time = pass * length + event.Time;
            if (!due(time) || time > to) continue;
            _time = time;
            if (!CallEvent(event)) return false;
        }
    }
    return true;
}

// Calls the event's method on each component that has it as a non-static method. A missing method
// is only logged and playing goes on; false means that a call ended the animator's run.
bool Animator::CallEvent(const AnimationClip::Event& event) {
    const auto alive = LifeFlag();
    const int epoch = _epoch;
    SceneObject& object = GetObject();

    struct Receiver {
        Ref<Component> Target;
        const TypeInfo* Type;
        const MethodInfo* Method;
    };
    // Gathered before the first call, since a called method may add or remove components. The Ref
    // then tells whether a receiver still exists when its turn comes.
    std::vector<Receiver> receivers;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const TypeInfo* type = Types::Find(typeid(component));
        const MethodInfo* method = type ? type->FindMethod(event.Method) : nullptr;
        if (method && !method->IsStatic) receivers.push_back({&component, type, method});
    }
    if (receivers.empty()) {
        Log::Error("no component of {} has the method \"{}\" that an event of the clip \"{}\" calls", object.FullPath(),
                   event.Method, _controller->States()[_state].Clip->Name());
    }
    for (const Receiver& receiver : receivers) {
        Component* component = receiver.Target.Get();
        if (!component) continue;
        // A method with parameters gets exactly one argument, a JSON null when the event has none;
        // a method without them gets an empty span.
        const std::span<const Json> arguments(&event.Argument, receiver.Method->ParameterCount > 0 ? 1 : 0);
        Guarded([&] { receiver.Type->Invoke(WholeObject(*component), event.Method, arguments); });
        if (!IsUndisturbed(alive, epoch)) return false;
    }
    return true;
}

// Applies the current state's pose at `_time`. It returns false as soon as a setter disturbs the
// animator, because `curves` and the bindings may then have been replaced.
bool Animator::Write() {
    const State& state = _controller->States()[_state];
    const std::vector<int>& curves = _stateCurves[_state];
    const auto alive = LifeFlag();
    const int epoch = _epoch;
    const auto set = [&](const Binding& binding, float value) {
        if (Object* target = binding.Target.Get()) binding.Property->Set(*target, value);
        // A flag that hides this object, or a setter with consequences, may end the animator's run.
        return IsUndisturbed(alive, epoch);
    };

    if (state.WriteDefaults) {
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            // Skips what the current state drives, so those targets do not flash to their default
            // before the clip sets them. The -1 entries match no binding.
            if (std::ranges::find(curves, static_cast<int>(i)) != curves.end()) continue;
            if (!set(_bindings[i], _bindings[i].Default)) return false;
        }
    }
    if (!state.Clip) return true;
    const std::shared_ptr<AnimationClip> clip = state.Clip;
    const float length = clip->Length();
    // A looping clip of 2 s shows 0.5 at 2.5 s and its start again at exactly 2 s, while one that
    // does not loop stays on its end.
    const float time = length <= 0 ? 0 : state.IsLooping() ? std::fmod(_time, length) : std::min(_time, length);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i] < 0) continue;
        const Binding& binding = _bindings[curves[i]];
        const AnimationCurve& curve = clip->Curves()[i].Keys;
        if (curve.IsEmpty()) continue;
        // A flag has no values between off and on, so it switches at its keys instead of blending.
        const float value = binding.Property->IsFlag ? StepEvaluate(curve, time) : curve.Evaluate(time);
        if (!set(binding, value)) return false;
    }
    return true;
}

}  // namespace Engine
