/// A length of game time in seconds, written as a number or as a `std::chrono` duration (`0.5f`, `500ms`, `1s`).
#pragma once

#include <chrono>

namespace Engine {

struct Seconds {
    constexpr Seconds(float seconds) : Value(seconds) {}
    template <class Rep, class Period>
    constexpr Seconds(std::chrono::duration<Rep, Period> duration)
        : Value(std::chrono::duration<float>(duration).count()) {}

    float Value;
};

}  // namespace Engine
