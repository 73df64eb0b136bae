/// The local date and time of the engine's calendar, as the SDK layer writes them into its keys.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace SDK::LocalTime {

/// The engine's calendar in the machine's time zone.
std::tm Now();
/// `strftime` text of `Now()`.
std::string Format(std::string_view pattern);

}  // namespace SDK::LocalTime
