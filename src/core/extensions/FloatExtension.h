/// Single-precision number functions (clamped interpolation, absolute value and sign, sine and cosine in radians
/// and degrees, angle conversion) and a random pick among values.
///
/// The functions that take a number take a float or a 32-bit integer, which becomes a float first; they give
/// floats. Main thread only, for the picks.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <ranges>
#include <stdexcept>

#include "engine/base/Random.h"

namespace Core::FloatExtension {

template <class N>
concept Number = std::same_as<N, float> || std::same_as<N, int>;

/// pi / 180 and 180 / pi, rounded to single precision.
inline constexpr float Deg2RadFactor = 0.017453292f;
inline constexpr float Rad2DegFactor = 57.29578f;

/// (b - a) * t + a with `self` clamped to [0, 1] as t; a fraction that is not a number stays so.
inline float Lerp(float self, float a, float b) {
    const float t = self > 1 ? 1.0f : self < 0 ? 0.0f : self;
    return (b - a) * t + a;
}

/// The integer form takes the absolute value as a whole number first; that of the smallest int is 2147483648.
template <Number N>
float Abs(N self) {
    if constexpr (std::same_as<N, int>) {
        return static_cast<float>(std::llabs(static_cast<std::int64_t>(self)));
    } else {
        return std::fabs(self);
    }
}

/// 1 for zero and above (-0 included), -1 otherwise and for what is not a number.
template <Number N>
float Sign(N self) {
    return static_cast<float>(self) >= 0 ? 1.0f : -1.0f;
}

template <Number N>
float Cos(N self) {
    return std::cos(static_cast<float>(self));
}

template <Number N>
float Sin(N self) {
    return std::sin(static_cast<float>(self));
}

/// Of an angle in degrees.
template <Number N>
float CosAngle(N self) {
    return std::cos(static_cast<float>(self) * Deg2RadFactor);
}

template <Number N>
float SinAngle(N self) {
    return std::sin(static_cast<float>(self) * Deg2RadFactor);
}

template <Number N>
float Deg2Rad(N self) {
    return static_cast<float>(self) * Deg2RadFactor;
}

template <Number N>
float Rad2Deg(N self) {
    return static_cast<float>(self) * Rad2DegFactor;
}

/// A copy of the value at an index drawn uniformly from [0, count) with the shared generator. Throws
/// std::out_of_range when there is none.
template <std::ranges::random_access_range R>
    requires std::ranges::sized_range<R>
std::ranges::range_value_t<R> Choose(const R& args) {
    const auto count = static_cast<int>(std::ranges::size(args));
    if (count == 0) throw std::out_of_range("There is nothing to choose from");
    return std::ranges::begin(args)[Engine::Random::Range(0, count)];
}

/// The same among the values given: Choose(1, 5, 9).
template <class T, std::same_as<T>... More>
    requires(sizeof...(More) > 0 || !std::ranges::range<T>)
T Choose(const T& first, const More&... more) {
    return Choose(std::initializer_list<T>{first, more...});
}

}  // namespace Core::FloatExtension
