/// The text form that the SDK layer gives values in its log and elsewhere: booleans as "True" and "False",
/// enumeration values by their names (the number where a value has none), numbers in invariant decimal form.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace SDK {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration with values beyond the engine's range of names gives its own `EnumName` beside it.
        using Engine::EnumName;
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<T>>(value)) : std::string(name);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        static_assert(std::same_as<T, void>, "a value without a text form");
    }
}

}  // namespace SDK
