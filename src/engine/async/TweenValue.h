/// The kinds of value that a tween animates, and how each is blended between its two ends.
#pragma once

#include <cmath>
#include <concepts>

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/base/Math.h"

namespace Engine {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Vec4> || std::same_as<T, Color> || std::same_as<T, Quat>;

namespace Detail {

template <class T>
T Mix(const T& from, const T& to, float t) {
    if constexpr (std::same_as<T, Color>) {
        return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
    } else {
        // Rather than `from + (to - from) * t`, which may miss `to` by a rounding step at t = 1.
        return from * (1 - t) + to * t;
    }
}

template <class T>
T Snapped(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return std::round(value);
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
        return glm::round(value);
    } else {
        return value;
    }
}

/// The value at eased progress `t`, after `loops` whole steps of (end − start) have been added to both ends, as
/// incremental loops do. The ends themselves come out exactly. Ints and snapped values round to whole numbers.
template <Tweenable T>
T Blend(const T& start, const T& end, float t, int loops, bool snap) {
    if constexpr (std::same_as<T, int>) {
        const double shift = static_cast<double>(end - start) * loops;
        return static_cast<int>(std::lround(start + shift + (static_cast<double>(end) - start) * t));
    } else if constexpr (std::same_as<T, Quat>) {
        const Quat value = t == 0 ? start : t == 1 ? end : glm::slerp(start, end, t);
        if (loops == 0) return value;
        return glm::normalize(glm::pow(end * glm::inverse(start), static_cast<float>(loops)) * value);
    } else {
        T value = t == 0 ? start : t == 1 ? end : Mix(start, end, t);
        if (loops != 0) value = value + (end - start) * static_cast<float>(loops);
        return snap ? Snapped(value) : value;
    }
}

/// The end of a relative tween: `by` added to `value`, or for a rotation, turned by it.
template <Tweenable T>
T Offset(const T& value, const T& by) {
    if constexpr (std::same_as<T, Quat>) {
        return value * by;
    } else {
        return value + by;
    }
}

}  // namespace Detail

}  // namespace Engine
