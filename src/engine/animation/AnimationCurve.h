/// A value that changes over time, given by keys and the shape of the segment that leaves each key.
#pragma once

#include <vector>

#include "engine/base/Json.h"

namespace Engine {

/// How a segment runs from its key to the next one.
enum class Interpolation {
    /// Holds the key's value until the next key.
    Constant,
    Linear,
    /// Cubic Hermite through both keys, with this key's out tangent and the next key's in tangent.
    Hermite,
};

/// Tangents are slopes: value units per second.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
    Interpolation Mode = Interpolation::Linear;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Reads a list of keys: each `[time, value]`, `[time, value, in, out]` (Hermite) or
    /// `{"time", "value", "in", "out", "mode"}`, where `mode` is "constant", "linear" or "hermite". Keys that give
    /// tangents are Hermite unless they say otherwise; the others take `mode`. Throws for a malformed key.
    static AnimationCurve FromJson(const Json& keys, Interpolation mode = Interpolation::Linear);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key; 0 when there is none.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }

    /// Before the first key and after the last, the curve holds their values. An empty curve is 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
