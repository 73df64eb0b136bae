/*
 * Builds a controller from JSON or from direct calls and checks it as it grows, so that a
 * controller that has loaded holds no dangling names. The adding methods look names up among what
 * is there already: parameters must come before the transitions that test them, and states before
 * the transitions that lead to them. `Resolve` then stores plain indexes in each transition. Those
 * indexes stay good because parameters and states are only ever appended.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

namespace {

ParameterType ReadParameterType(const std::string& name) {
    if (name == "float") return ParameterType::Float;
    if (name == "int") return ParameterType::Int;
    if (name == "bool") return ParameterType::Bool;
    if (name == "trigger") return ParameterType::Trigger;
    throw Error("unknown parameter type \"{}\": expected float, int, bool or trigger", name);
}

ConditionMode ReadConditionMode(const std::string& name) {
    if (name == "if") return ConditionMode::If;
    if (name == "ifNot") return ConditionMode::IfNot;
    if (name == "greater") return ConditionMode::Greater;
    if (name == "less") return ConditionMode::Less;
    if (name == "equals") return ConditionMode::Equals;
    if (name == "notEqual") return ConditionMode::NotEqual;
    throw Error("unknown condition \"{}\": expected if, ifNot, greater, less, equals or notEqual", name);
}

float ReadDefault(const Json& json) {
    // The const `operator[]` does not check for a missing key, so absence has to be handled before
    // the lookup.
    if (!json.contains("default")) return 0;
    const Json& value = json["default"];
    // Flags may be written as true or false and are held as 1 or 0, since each parameter is stored
    // as a float.
    return value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
}

// Reads names only; `ToIndex` and each `ParameterIndex` stay -1 until `Resolve` fills them in.
AnimatorController::Transition ReadTransition(const Json& json) {
    AnimatorController::Transition transition{.To = json.at("to").get<std::string>(),
                                              .HasExitTime = json.value("hasExitTime", false),
                                              .ExitTime = json.value("exitTime", 1.0f),
                                              .CanTransitionToSelf = json.value("canTransitionToSelf", true)};
    for (const Json& condition : json.value("conditions", Json::array())) {
        // The mode falls back to "if", which suits flags and triggers alone. A condition on a
        // number must name its mode, or `Resolve` refuses it.
        transition.Conditions.push_back({.Parameter = condition.at("parameter").get<std::string>(),
                                         .Mode = ReadConditionMode(condition.value("mode", "if")),
                                         .Threshold = condition.value("threshold", 0.0f)});
    }
    return transition;
}

}  // namespace

int ParameterId::HashOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, flip the
        // upper 24 bits too and give another hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hashes from 2^31 up come out negative, 3000000000 as -1294967296 for instance, so a negative
    // id is as valid as any other.
    return static_cast<int>(hash);
}

// The state's speed is not applied: a clip of 3 seconds counts as 3 here even at speed 2.
float AnimatorController::State::Length() const {
    return Clip ? Clip->Length() : 1.0f;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const AssetLoader& loadAsset) {
    // Checked first because `value` below throws the library's own type error on anything but an
    // object.
    if (!json.is_object()) throw Error("an animator controller is an object");
    auto controller = std::make_shared<AnimatorController>();
    try {
        // Parameters go in before any transition, whose conditions are looked up among them.
        for (const Json& parameter : json.value("parameters", Json::array())) {
            controller->AddParameter({.Name = parameter.at("name").get<std::string>(),
                                      .Type = ReadParameterType(parameter.at("type").get<std::string>()),
                                      .Default = ReadDefault(parameter)});
        }
        const Json states = json.value("states", Json::array());
        // Every state first, so that transitions may lead to those further down.
        for (const Json& state : states) {
            // The transitions are left out here, so `AddState` has nothing to resolve yet; the
            // second pass adds them.
            State read{.Name = state.at("name").get<std::string>(),
                       .Speed = state.value("speed", 1.0f),
                       .WriteDefaults = state.value("writeDefaults", false)};
            // Left empty when the key is absent, which lets `IsLooping` fall back on the clip's
            // own setting.
            if (const auto loop = state.find("loop"); loop != state.end()) read.Loop = loop->get<bool>();
            if (const auto address = state.find("clip"); address != state.end() && !address->is_null()) {
                const std::string& name = address->get_ref<const std::string&>();
                // The cast gives null both for an asset of another kind and for a null asset, so
                // one check covers both.
                read.Clip = std::dynamic_pointer_cast<AnimationClip>(loadAsset(name));
                if (!read.Clip) throw Error("\"{}\" is not an animation clip", name);
            }
            controller->AddState(std::move(read));
        }
        for (const Json& state : states) {
            for (const Json& transition : state.value("transitions", Json::array())) {
                // The name finds exactly one state, since `AddState` has refused duplicates by
                // now.
                controller->AddTransition(state.at("name").get_ref<const std::string&>(), ReadTransition(transition));
            }
        }
        for (const Json& transition : json.value("anyState", Json::array())) {
            controller->AddAnyStateTransition(ReadTransition(transition));
        }
        // Without the key the default index stays 0, the first state.
        if (const auto name = json.find("defaultState"); name != json.end()) {
            controller->SetDefaultState(name->get_ref<const std::string&>());
        }
    } catch (const Json::exception& failure) {
        // Missing keys and values of the wrong type arrive here as library exceptions and leave as
        // the engine's `Error`.
        throw Error("a malformed animator controller: {}", failure.what());
    }
    return controller;
}

// Parsing happens at once, while building waits for the finisher, which has the loader that clips
// need. The lambda shares ownership of the parsed document, so it outlives this call.
AssetFormats::Finisher AnimatorController::Decode(BytesView content) {
    auto json = std::make_shared<Json>(Json::parse(content));
    return [json](const AssetLoader& loadAsset) -> std::shared_ptr<Asset> { return FromJson(*json, loadAsset); };
}

void AnimatorController::AddParameter(Parameter parameter) {
    // Taken before the name is moved away. Uniqueness goes by hash, so two different names with
    // the same hash are refused as well; a lookup could not tell them apart.
    const int hash = ParameterId::HashOf(parameter.Name);
    if (FindParameter(hash) >= 0) throw Error("the animator parameter \"{}\" is there already", parameter.Name);
    _parameters.push_back(std::move(parameter));
    // Kept in step with `_parameters`: a position found in one list is used as an index into the
    // other.
    _parameterHashes.push_back(hash);
}

void AnimatorController::AddState(State state) {
    if (FindState(state.Name) >= 0) throw Error("the animator state \"{}\" is there already", state.Name);
    _states.push_back(std::move(state));
    // Resolved after the state is in the list, so that a transition may lead back to its own
    // state. Any other target must have been added earlier.
    for (Transition& transition : _states.back().Transitions) Resolve(transition);
}

void AnimatorController::AddTransition(std::string_view from, Transition transition) {
    const int index = FindState(from);
    if (index < 0) throw Error("a transition from the unknown animator state \"{}\"", from);
    // Resolved before it is stored, so a refused transition leaves the state's list as it was.
    Resolve(transition);
    _states[index].Transitions.push_back(std::move(transition));
}

void AnimatorController::AddAnyStateTransition(Transition transition) {
    Resolve(transition);
    _anyState.push_back(std::move(transition));
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    // An unknown name throws before the assignment, so the earlier default stays.
    if (index < 0) throw Error("the default animator state \"{}\" is unknown", name);
    _defaultState = index;
}

int AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::Name);
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

int AnimatorController::FindParameter(ParameterId id) const {
    const auto found = std::ranges::find(_parameterHashes, id.Hash);
    return found == _parameterHashes.end() ? -1 : static_cast<int>(found - _parameterHashes.begin());
}

// Changes only the transition passed in, and must run before that transition's indexes are used.
void AnimatorController::Resolve(Transition& transition) const {
    transition.ToIndex = FindState(transition.To);
    if (transition.ToIndex < 0) throw Error("a transition to the unknown animator state \"{}\"", transition.To);
    if (!transition.HasExitTime && transition.Conditions.empty()) {
        throw Error("the transition to \"{}\" has neither an exit time nor a condition", transition.To);
    }
    for (Condition& condition : transition.Conditions) {
        // The name converts to a `ParameterId` here, so the search compares hashes, not text.
        condition.ParameterIndex = FindParameter(condition.Parameter);
        if (condition.ParameterIndex < 0) {
            throw Error("the transition to \"{}\" tests the unknown parameter \"{}\"", transition.To,
                        condition.Parameter);
        }
        const ParameterType type = _parameters[condition.ParameterIndex].Type;
        const bool isFlag = type == ParameterType::Bool || type == ParameterType::Trigger;
        const bool testsFlag = condition.Mode == ConditionMode::If || condition.Mode == ConditionMode::IfNot;
        // Both must agree. "greater" on a bool gives true against false and throws, as does "if"
        // on a float; "equals" on an int gives false twice and passes.
        if (isFlag != testsFlag) {
            throw Error("the transition to \"{}\" cannot test the parameter \"{}\" that way", transition.To,
                        condition.Parameter);
        }
    }
}

}  // namespace Engine
