/*
 * Reads keyframes from JSON and computes a curve's value at a given time. Each key passes through
 * ReadKey, then the constructor sorts them all, and Evaluate depends on that order for its binary
 * search. The key that starts a segment decides the segment's shape, so the last key's mode has no
 * effect.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

namespace {

Interpolation ReadMode(const Json& mode) {
    const std::string& name = mode.get_ref<const std::string&>();
    if (name == "constant") return Interpolation::Constant;
    if (name == "linear") return Interpolation::Linear;
    if (name == "hermite") return Interpolation::Hermite;
    throw Error("unknown interpolation \"{}\": expected constant, linear or hermite", name);
}

Keyframe ReadKey(const Json& json, Interpolation mode) {
    Keyframe key{.Mode = mode};
    if (json.is_array()) {
        if (json.size() != 2 && json.size() != 4) throw Error("a key is [time, value] or [time, value, in, out]");
        key.Time = json[0].get<float>();
        key.Value = json[1].get<float>();
        if (json.size() == 4) {
            key.InTangent = json[2].get<float>();
            key.OutTangent = json[3].get<float>();
            key.Mode = Interpolation::Hermite;
        }
        return key;
    }
    if (!json.is_object()) throw Error("a key is a list or an object, not {}", json.dump());
    key.Time = json.at("time").get<float>();
    key.Value = json.at("value").get<float>();
    if (json.contains("in") || json.contains("out")) key.Mode = Interpolation::Hermite;
    key.InTangent = json.value("in", 0.0f);
    key.OutTangent = json.value("out", 0.0f);
    // Read last, so that a written mode wins over the one implied by tangents: a key with "in" and
    // "mode": "linear" stays linear.
    if (const auto mode = json.find("mode"); mode != json.end()) key.Mode = ReadMode(*mode);
    return key;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys at one time keep their written order. Between other keys such a pair makes a
    // jump: the curve runs towards the first and goes on from the last.
    std::ranges::stable_sort(_keys, {}, &Keyframe::Time);
}

AnimationCurve AnimationCurve::FromJson(const Json& keys, Interpolation mode) {
    if (!keys.is_array()) throw Error("the keys of a curve are a list");
    std::vector<Keyframe> read;
    read.reserve(keys.size());
    for (const Json& key : keys) read.push_back(ReadKey(key, mode));
    return AnimationCurve(std::move(read));
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    // The first key after `time`; the segment starts at the one before it.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    // Never 0, since `from` is at or before `time` and `to` is strictly after it.
    const float span = to.Time - from.Time;
    const float s = (time - from.Time) / span;
    switch (from.Mode) {
        case Interpolation::Constant:
            return from.Value;
        case Interpolation::Linear:
            return from.Value + (to.Value - from.Value) * s;
        case Interpolation::Hermite:
            break;
    }
    // Tangents are per second while s runs from 0 to 1, hence the factor span. With both values 0,
    // a span of 2, an out tangent of 1 and an in tangent of 0, s = 0.5 gives 0.125 * 2 * 1 = 0.25.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.Value + (s3 - 2 * s2 + s) * span * from.OutTangent +
           (-2 * s3 + 3 * s2) * to.Value + (s3 - s2) * span * to.InTangent;
}

}  // namespace Engine
