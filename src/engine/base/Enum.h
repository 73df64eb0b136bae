/// The names of a scoped enumeration's values, as the compiler knows them. Covers the values 0 to 63.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
template <auto Value>
constexpr std::string_view EnumeratorName() {
    // Ends in "Value = Space::Type::Name]", or in "Value = (Space::Type)7]" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": ") + 1);
    return text.find(')') == std::string_view::npos ? text : std::string_view{};
}

template <class E, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto enumNames = EnumeratorNames<E>(std::make_integer_sequence<int, 64>{});
}  // namespace Detail

/// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Detail::enumNames<E>.size() ? Detail::enumNames<E>[index] : std::string_view{};
}

/// The named values in ascending order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (std::size_t i = 0; i < Detail::enumNames<E>.size(); ++i) {
        if (!Detail::enumNames<E>[i].empty()) values.push_back(static_cast<E>(i));
    }
    return values;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace Engine
