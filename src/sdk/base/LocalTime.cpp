/*
 * Converts the engine's calendar time to local time and formats it from a single reading.
 */
#include "sdk/base/LocalTime.h"

#include <array>
#include <chrono>

#include "engine/base/Time.h"

namespace SDK::LocalTime {

std::tm Now() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(Engine::Time::Calendar());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string Format(std::string_view pattern) {
    const std::tm local = Now();
    std::array<char, 64> text{};
    // `strftime` gives 0 when the text and its terminator do not fit in the 64 characters, and the
    // result is then empty.
    const std::size_t length = std::strftime(text.data(), text.size(), std::string(pattern).c_str(), &local);
    return {text.data(), length};
}

}  // namespace SDK::LocalTime
