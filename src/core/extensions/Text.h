/// Texts that may be absent, as the string and file extensions take them: a text, a pointer to one that may be
/// null, or an optional that may be empty.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Core {

template <class S>
concept MaybeText = std::convertible_to<const S&, std::string_view> || requires(const S& text) {
    static_cast<bool>(text);
    { *text } -> std::convertible_to<std::string_view>;
};

/// The text, or none when it is absent.
template <MaybeText S>
std::optional<std::string_view> TextOf(const S& text) {
    if constexpr (std::same_as<S, std::nullptr_t>) {
        return std::nullopt;
    } else if constexpr (std::is_pointer_v<S> && std::convertible_to<const S&, std::string_view>) {
        if (text == nullptr) return std::nullopt;
        return std::string_view(text);
    } else if constexpr (std::convertible_to<const S&, std::string_view>) {
        return std::string_view(text);
    } else {
        if (!text) return std::nullopt;
        return std::string_view(*text);
    }
}

}  // namespace Core
