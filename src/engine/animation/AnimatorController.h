/// The state machine that an animator runs: parameters, states that each play a clip, and the transitions between
/// them. One layer. Transitions switch at once; a duration that content gives them is ignored. Baked as JSON
/// (<address>.controller):
///
///     {"parameters": [{"name": "Cut", "type": "bool"}, {"name": "Dab", "type": "trigger"},
///                     {"name": "Count", "type": "int", "default": 2}],
///      "defaultState": "Idle",
///      "states": [{"name": "Idle"},
///                 {"name": "Dab", "clip": "Anim_Dab", "speed": 1, "loop": false, "writeDefaults": false,
///                  "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
///      "anyState": [{"to": "Dab", "conditions": [{"parameter": "Dab", "mode": "if"}]}]}
///
/// Condition modes: "if" and "ifNot" for flags and triggers, "greater", "less", "equals" and "notEqual" against
/// "threshold" for numbers. The first state is the default unless one is named.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Asset.h"

namespace Engine {

enum class ParameterType { Float, Int, Bool, Trigger };

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// How code names a parameter: by name or by its hash (`Animator::StringToHash`).
struct ParameterId {
    ParameterId(int hash) : Hash(hash) {}
    template <class Text>
        requires std::convertible_to<const Text&, std::string_view>
    ParameterId(const Text& name) : Hash(HashOf(name)) {}

    /// FNV-1a of the name's bytes, as a signed number.
    static int HashOf(std::string_view name);

    int Hash;
};

class AnimatorController final : public Asset {
public:
    struct Parameter {
        std::string Name;
        ParameterType Type = ParameterType::Float;
        /// Flags and triggers are 0 or 1; an integer is held exactly up to 2^24.
        float Default = 0;
    };

    struct Condition {
        std::string Parameter;
        ConditionMode Mode = ConditionMode::If;
        float Threshold = 0;
        /// Set by the controller.
        int ParameterIndex = -1;
    };

    struct Transition {
        std::string To;
        std::vector<Condition> Conditions;
        /// When set, the transition waits until the state's normalised time reaches `ExitTime` (1 is the end of
        /// the first pass, 2 of the second) and its conditions hold. Without it, it needs a condition.
        bool HasExitTime = false;
        float ExitTime = 1;
        /// Only for transitions from any state: whether one may start its own target state again.
        bool CanTransitionToSelf = true;
        /// Set by the controller.
        int ToIndex = -1;
    };

    struct State {
        std::string Name;
        /// Null for a state that animates nothing and lasts a second a pass.
        std::shared_ptr<AnimationClip> Clip;
        float Speed = 1;
        /// Unless set, the clip's own.
        std::optional<bool> Loop;
        /// Whether the properties that its clip does not drive are put back to their defaults while it plays.
        bool WriteDefaults = false;
        std::vector<Transition> Transitions;

        float Length() const;
        bool IsLooping() const { return Loop.value_or(Clip && Clip->IsLooping()); }
    };

    /// Throws for a malformed controller or an unknown state, parameter or clip.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, const AssetLoader& loadAsset);
    /// For AssetFormats (".controller").
    static AssetFormats::Finisher Decode(BytesView content);

    /// These throw for a name that is used already or, in a transition, for an unknown state or parameter and a
    /// transition that could never wait for anything.
    void AddParameter(Parameter parameter);
    void AddState(State state);
    void AddTransition(std::string_view from, Transition transition);
    void AddAnyStateTransition(Transition transition);
    /// Throws for an unknown state.
    void SetDefaultState(std::string_view name);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& AnyStateTransitions() const { return _anyState; }
    /// -1 while there is no state.
    int DefaultState() const { return _states.empty() ? -1 : _defaultState; }
    /// These return -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(ParameterId id) const;

private:
    void Resolve(Transition& transition) const;

    std::vector<Parameter> _parameters;
    std::vector<int> _parameterHashes;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
    int _defaultState = 0;
};

}  // namespace Engine
