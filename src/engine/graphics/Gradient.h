/// Values that change over a span from 0 to 1, such as a particle's life or a line's length: colours by a
/// `Gradient`, numbers by a `Ramp`. Both are piecewise linear between their keys and flat beyond the ends.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"

namespace Engine {

class Gradient {
public:
    struct Key {
        float Time = 0;
        Color Value;

        static void Reflect(TypeBuilder<Key>& type);
    };

    static void Reflect(TypeBuilder<Gradient>& type);

    /// White throughout.
    Gradient() = default;
    Gradient(Color constant) : Keys{{0, constant}} {}
    Gradient(Color from, Color to) : Keys{{0, from}, {1, to}} {}

    /// `Keys` must be in ascending time; none reads white.
    Color Evaluate(float time) const;

    std::vector<Key> Keys;
};

class Ramp {
public:
    struct Key {
        float Time = 0;
        float Value = 0;

        static void Reflect(TypeBuilder<Key>& type);
    };

    static void Reflect(TypeBuilder<Ramp>& type);

    /// 1 throughout.
    Ramp() = default;
    Ramp(float constant) : Keys{{0, constant}} {}
    Ramp(float from, float to) : Keys{{0, from}, {1, to}} {}

    /// `Keys` must be in ascending time; none reads 1.
    float Evaluate(float time) const;

    std::vector<Key> Keys;
};

}  // namespace Engine
