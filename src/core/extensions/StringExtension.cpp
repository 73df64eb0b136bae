/*
 * Reads numbers, dates and times out of UTF-8 text, writes counts with unit letters, and tests,
 * reverses and cuts text. The functions in Detail receive what the header's templates have turned
 * into an optional view, and the parsers answer with the caller's default when it is absent. Each
 * parser trims, moves a position through the text, and accepts the result only if that position
 * reaches the end, so trailing text means the default. Tests and reversal step from character to
 * character by the size that CharacterAt reports, which is at least 1, so their loops end. Nothing
 * is kept between calls.
 */
#include "core/extensions/StringExtension.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "core/Message.h"

namespace Core::StringExtension {

namespace {

/// One character of a UTF-8 text: its code point and its bytes. A malformed byte stands alone as U+FFFD.
struct Character {
    char32_t code;
    std::size_t size;
};

// The caller keeps `at` below the size of the text, because the first byte is read without a
// check. The high bits of that byte tell how many bytes follow, and each following byte adds six
// bits.
Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A stray continuation byte (binary 10xxxxxx) and bytes from 0xF8 up match no pattern and get
    // 0, which the next check treats as malformed, like a character cut off by the end of the
    // text.
    const std::size_t size = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
    if (size == 0 || at + size > text.size()) return {U'\uFFFD', 1};
    // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. The bytes E4 B8 AD give 0x4, then 0x138, then 0x4E2D.
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // The size is 1 here, not the announced length, so the next step starts right after the
        // bad first byte and a valid character there is not swallowed.
        if ((next >> 6) != 0x2) return {U'\uFFFD', 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, size};
}

/// White space as Unicode has it: what trimming removes.
bool IsWhiteSpace(char32_t code) {
    return (code >= 0x9 && code <= 0xD) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
           code == 0x3000;
}

/// The white space that numbers may have around them: tabs, line breaks and spaces.
bool IsNumberSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's text, so it lasts only as long as that text does.
std::string_view TrimNumberSpace(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads `count` digits (or from `min` to `max` of them) at `at` as a number; -1 when they are not there.
int ReadNumber(std::string_view text, std::size_t& at, std::size_t min, std::size_t max) {
    int value = 0;
    std::size_t count = 0;
    // Stopping at `max` digits also keeps the value in range: the callers ask for at most 7, so it
    // stays at or below 9,999,999. Digits beyond that are left for the caller to trip over.
    while (at < text.size() && count < max && IsDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    // -1 cannot be mistaken for a value, since no sign is read. The position stays moved after a
    // failure, so callers give up rather than try again from it.
    return count >= min ? value : -1;
}

// The position moves only on a match, which lets ReadTime use this to probe for the optional
// seconds and decimals.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// The length of the first number picks the form: four digits mean year first ("2024-3-9"), one or
// two mean month first ("3/9/2024").
std::optional<std::chrono::year_month_day> ReadDate(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    int year = 0;
    int month = 0;
    int day = 0;
    const int first = ReadNumber(text, at, 1, 4);
    if (first < 0) return std::nullopt;
    if (at - start == 4) {
        if (at >= text.size() || (text[at] != '-' && text[at] != '/')) return std::nullopt;
        // The first separator is remembered and must come again, so "2024-03/09" is refused.
        const char separator = text[at++];
        year = first;
        month = ReadNumber(text, at, 1, 2);
        if (month < 0 || !Expect(text, at, separator)) return std::nullopt;
        day = ReadNumber(text, at, 1, 2);
    } else {
        month = first;
        if (at - start > 2 || !Expect(text, at, '/')) return std::nullopt;
        day = ReadNumber(text, at, 1, 2);
        if (day < 0 || !Expect(text, at, '/')) return std::nullopt;
        year = ReadNumber(text, at, 4, 4);
    }
    // Catches a day that is not there, a month-first year with fewer than four digits (-1), and
    // the year 0. The casts below need the -1 values gone.
    if (year < 1 || day < 0) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // The ranges are left to the calendar check: month 13, day 0 and 30 February fail here, and 29
    // February passes only in a leap year.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<DateTimeTicks> ReadTime(std::string_view text, std::size_t& at) {
    using namespace std::chrono;
    const int hour = ReadNumber(text, at, 1, 2);
    if (hour < 0 || hour > 23 || !Expect(text, at, ':')) return std::nullopt;
    const int minute = ReadNumber(text, at, 2, 2);
    if (minute < 0 || minute > 59) return std::nullopt;
    int second = 0;
    std::int64_t fraction = 0;
    // Seconds are optional and decimals are possible only after them, so "7:05" ends here with
    // both at zero.
    if (Expect(text, at, ':')) {
        second = ReadNumber(text, at, 2, 2);
        if (second < 0 || second > 59) return std::nullopt;
        if (Expect(text, at, '.')) {
            const std::size_t start = at;
            fraction = ReadNumber(text, at, 1, 7);
            if (fraction < 0) return std::nullopt;
            // Scales the decimals to ticks as if seven had been written: ".125" reads as 125 from
            // three digits, and four multiplications make it 1,250,000 ticks, or 0.125 seconds.
            for (std::size_t digits = at - start; digits < 7; ++digits) fraction *= 10;
        }
    }
    return duration_cast<DateTimeTicks>(hours{hour} + minutes{minute} + seconds{second}) + DateTimeTicks{fraction};
}

/// A number of single precision in plain decimal: the shortest digits that read back to it, with no exponent.
std::string PlainNumber(float value) {
    // 64 characters hold any finite float in this form: the largest has 39 digits before the
    // point, and the smallest ones need fewer than 50 characters.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

namespace Detail {

// An empty text gives true. A malformed byte counts as U+FFFD, which is not white space, and so
// gives false.
bool IsTrimEmpty(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (!IsWhiteSpace(character.code)) return false;
        at += character.size;
    }
    return true;
}

int ToInt(std::optional<std::string_view> text, int defaultValue) {
    if (!text) return defaultValue;
    std::string_view digits = TrimNumberSpace(*text);
    // std::from_chars takes a minus sign but no plus, so the plus is dropped first. Without the
    // check that follows, "+-5" would then read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') return defaultValue;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The error covers a text without digits and a number too large for int; the end check refuses
    // leftovers, as in "12a".
    if (error != std::errc() || end != digits.data() + digits.size()) return defaultValue;
    return value;
}

float ToFloat(std::optional<std::string_view> text, float defaultValue) {
    if (!text) return defaultValue;
    const std::string_view number = TrimNumberSpace(*text);
    // Checked here, and handed to from_chars without the separators and the plus sign.
    std::string plain;
    std::size_t at = 0;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) {
        if (number[at] == '-') plain += '-';
        ++at;
    }
    bool hasDigits = false;
    // A comma counts only after a digit, so ",5" fails. The size of the groups is not checked:
    // "1,234" and "12,34" both give 1234.
    while (at < number.size() && (IsDigit(number[at]) || (hasDigits && number[at] == ','))) {
        if (number[at] != ',') plain += number[at];
        hasDigits = true;
        ++at;
    }
    if (at < number.size() && number[at] == '.') {
        plain += number[at++];
        while (at < number.size() && IsDigit(number[at])) {
            plain += number[at++];
            hasDigits = true;
        }
    }
    // Refuses a lone sign or point, while ".5" and "5." pass because one side has a digit.
    if (!hasDigits) return defaultValue;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        plain += number[at++];
        if (at < number.size() && (number[at] == '+' || number[at] == '-')) plain += number[at++];
        bool hasExponent = false;
        while (at < number.size() && IsDigit(number[at])) {
            plain += number[at++];
            hasExponent = true;
        }
        if (!hasExponent) return defaultValue;
    }
    if (at != number.size()) return defaultValue;

    float value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return defaultValue;
    return value;
}

DateTime ToDateTime(std::optional<std::string_view> text, DateTime defaultValue) {
    if (!text) return defaultValue;
    const std::string_view trimmed = TrimNumberSpace(*text);
    std::size_t at = 0;
    const auto date = ReadDate(trimmed, at);
    if (!date) return defaultValue;
    DateTime result{std::chrono::local_days{*date}};
    // Once the separator is there, a time must follow: "2024-03-09T" gives the default, not
    // midnight.
    if (at < trimmed.size() && (trimmed[at] == ' ' || trimmed[at] == 'T')) {
        ++at;
        const auto time = ReadTime(trimmed, at);
        if (!time) return defaultValue;
        result += *time;
    }
    return at == trimmed.size() ? result : defaultValue;
}

void RemoveAll(std::string& text, std::optional<std::string_view> target) {
    if (!target) throw std::invalid_argument("A text to remove is absent");
    // An empty target would be found at `from` again and again without moving it, and the loop
    // below would not end.
    if (target->empty()) throw std::invalid_argument("A text to remove is empty");
    std::string rest;
    std::size_t from = 0;
    // The search runs on the unchanged text, so a match formed by a removal stays: taking "ab" out
    // of "aabb" leaves "ab".
    for (std::size_t found = text.find(*target); found != std::string::npos; found = text.find(*target, from)) {
        rest.append(text, from, found - from);
        from = found + target->size();
    }
    rest.append(text, from);
    text = std::move(rest);
}

}  // namespace Detail

// Shifts the wanted decimals in front of the point, rounds by floor, and shifts back: 12.345 with
// one digit becomes 123.45, then 123, then 12.3.
float Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    const float whole = std::floor(value * scale + 0.5f);
    // The whole number passes through 32 bits; beyond them it stays as it is rather than wrap.
    constexpr float limit = 2147483648.0f;
    // Written as a negation so that NaN, for which both comparisons are false, also leaves here.
    // Converting it or an oversized value to int would be undefined.
    if (!(whole >= -limit && whole < limit)) return whole / scale;
    return static_cast<float>(static_cast<int>(whole)) / scale;
}

std::string FormatCurrency(int num, int digit) {
    auto x = static_cast<float>(num);
    std::size_t divisions = 0;
    // Smaller and negative counts skip the division. 12345 is divided once, to 12.345, and takes
    // the letter at index 1: "12.3K".
    if (num >= unit) {
        do {
            x /= unit;
            ++divisions;
        } while (x >= unit);
    }
    // The check keeps the index inside unitList. 2147483647 takes three divisions and comes out as
    // "2.1B".
    if (divisions < unitList.size()) return PlainNumber(Round(x, digit)) + std::string(unitList[divisions]);
    MESSAGE_ERROR("超出单位表中的最大单位");
    return std::to_string(num);
}

// Fills the result from its end: each character is placed just before the previous one with its
// bytes in their own order. The sizes add up to the input's, so `end` reaches exactly 0. Malformed
// bytes are copied as they are, but a combining mark is a character of its own and parts from its
// base letter.
std::string Reverse(std::string_view input) {
    std::string reversed(input.size(), '\0');
    std::size_t end = input.size();
    for (std::size_t at = 0; at < input.size();) {
        const Character character = CharacterAt(input, at);
        end -= character.size;
        input.copy(reversed.data() + end, character.size, at);
        at += character.size;
    }
    return reversed;
}

bool HasChinese(std::string_view input) {
    for (std::size_t at = 0; at < input.size();) {
        const Character character = CharacterAt(input, at);
        // U+FFFD lies outside this range, so malformed bytes do not count as a match.
        if (character.code >= 0x4E00 && character.code <= 0x9FA5) return true;
        at += character.size;
    }
    return false;
}

}  // namespace Core::StringExtension
