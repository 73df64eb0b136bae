/// Text tests, parsing with a fallback, counts with unit letters, and small text edits.
///
/// Texts are UTF-8. The tests and the parsers take a text that may be absent (see Text.h); an absent text counts
/// as empty and never parses. Numbers and dates are read and written with "." as the decimal separator and "," as
/// the thousands separator. Main thread only.
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/extensions/Text.h"

namespace Core::StringExtension {

/// The step between two unit letters.
inline constexpr int unit = 1000;
/// The letter for no, one, two and three divisions by `unit`.
inline constexpr std::array<std::string_view, 4> unitList{"", "K", "M", "B"};

/// Ticks of a tenth of a microsecond, the finest step that a date text can give.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and time of day, in no particular time zone.
using DateTime = std::chrono::local_time<DateTimeTicks>;
/// Midnight of 1 January of year 1.
inline constexpr DateTime ZeroDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

namespace Detail {

bool IsTrimEmpty(std::string_view text);
int ToInt(std::optional<std::string_view> text, int defaultValue);
float ToFloat(std::optional<std::string_view> text, float defaultValue);
DateTime ToDateTime(std::optional<std::string_view> text, DateTime defaultValue);
void RemoveAll(std::string& text, std::optional<std::string_view> target);

}  // namespace Detail

template <MaybeText S>
bool IsNullOrEmpty(const S& selfStr) {
    const auto text = TextOf(selfStr);
    return !text || text->empty();
}

template <MaybeText S>
bool IsNotNullAndEmpty(const S& selfStr) {
    return !IsNullOrEmpty(selfStr);
}

/// True when absent, or when nothing but white space (any of Unicode's, tabs and line breaks included) is there.
template <MaybeText S>
bool IsTrimNullOrEmpty(const S& selfStr) {
    const auto text = TextOf(selfStr);
    return !text || Detail::IsTrimEmpty(*text);
}

template <MaybeText S>
bool IsTrimNotNullAndEmpty(const S& selfStr) {
    return !IsTrimNullOrEmpty(selfStr);
}

/// A whole number with optional white space around it and an optional sign; `defaultValue` for anything else,
/// and for a number beyond 32 bits.
template <MaybeText S>
int ToInt(const S& selfStr, int defaultValue = 0) {
    return Detail::ToInt(TextOf(selfStr), defaultValue);
}

/// As `ToInt`, and also a decimal point, thousands separators in the whole part and an exponent: " -1,234.5e2 ".
/// A number beyond the range of a float gives `defaultValue`.
template <MaybeText S>
float ToFloat(const S& selfStr, float defaultValue = 0) {
    return Detail::ToFloat(TextOf(selfStr), defaultValue);
}

/// A date, optionally followed by a time of day after a space or a "T". Dates are "2024-03-09", "2024/03/09" or
/// "03/09/2024" (month first); times are "7:05", "07:05:30" or "07:05:30.125" (up to seven decimals).
template <MaybeText S>
DateTime ToDateTime(const S& selfStr, DateTime defaultValue = ZeroDateTime) {
    return Detail::ToDateTime(TextOf(selfStr), defaultValue);
}

/// Rounded half up to `digits` decimals, in single precision: 2.5 gives 3 and -2.5 gives -2. A negative `digits`
/// rounds to tens, hundreds and so on.
float Round(float value, int digits = 1);

/// The count with a unit letter, rounded after the unit is chosen: 12345 gives "12.3K", 999999 gives "1000K".
/// Counts below 1000, negative ones included, get no letter.
std::string FormatCurrency(int num, int digit = 1);

/// The format with {0}, {1}, ... replaced by the arguments at those positions; "{{" and "}}" stand for braces, and a
/// placeholder may carry a format after a colon ("{0:.2f}"). Throws fmt::format_error for a malformed format or a
/// position beyond the arguments.
template <class... Args>
std::string FillFormat(std::string_view selfStr, const Args&... args) {
    return fmt::vformat(selfStr, fmt::make_format_args(args...));
}

/// A new growable text, starting with this one.
inline std::string Builder(std::string_view selfStr) {
    return std::string(selfStr);
}

inline std::string& AddPrefix(std::string& self, std::string_view prefixString) {
    self.insert(0, prefixString);
    return self;
}

/// The characters in reverse order. A character written with several bytes stays whole.
std::string Reverse(std::string_view input);

/// True when a character from U+4E00 to U+9FA5 is there.
bool HasChinese(std::string_view input);

/// True when the space character U+0020 is there; tabs and other white space do not count.
inline bool HasSpace(std::string_view input) {
    return input.find(' ') != std::string_view::npos;
}

/// Removes every occurrence of each target in turn, from the left and without overlaps; a later target is looked
/// for in what the earlier removals left. An absent or empty target throws std::invalid_argument.
template <MaybeText... Targets>
std::string RemoveString(std::string_view str, const Targets&... targets) {
    std::string text(str);
    (Detail::RemoveAll(text, TextOf(targets)), ...);
    return text;
}

/// The texts in order with the separator between each two; an absent one counts as empty.
template <std::ranges::input_range R>
    requires MaybeText<std::ranges::range_value_t<R>>
std::string StringJoin(const R& self, std::string_view separator) {
    std::string joined;
    bool isFirst = true;
    for (const auto& item : self) {
        if (!isFirst) joined += separator;
        isFirst = false;
        if (const auto text = TextOf(item)) joined += *text;
    }
    return joined;
}

}  // namespace Core::StringExtension
