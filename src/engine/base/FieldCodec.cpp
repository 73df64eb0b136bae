/*
 * Checks JSON values against the kind of field they are meant for, converts them, and turns fields
 * back into JSON. Whole numbers go through ReadInteger, float and double through ReadNumber.
 * ReadAxes handles lists of numbers by calling ReadValue for each axis, and WriteAxes does the
 * reverse with WriteValue. A value of the wrong kind ends in ThrowUnfitValue, which raises an
 * Error quoting the JSON. No state is kept between calls.
 */
#include "engine/base/FieldCodec.h"

#include <charconv>
#include <limits>

namespace Engine {

namespace {

// Stores a number only when it is whole and fits Integer; otherwise it throws and leaves `value`
// untouched.
template <class Integer>
void ReadInteger(const Json& json, Integer& value, std::string_view expected) {
    // A whole number written with a fraction ("3.0") is still accepted, since some writers only have doubles.
    if (json.is_number_integer() || json.is_number_unsigned()) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
                value = static_cast<Integer>(number);
                return;
            }
        } else {
            const auto number = json.get<std::int64_t>();
            // A negative number is settled by the minimum alone, because cast to unsigned it would
            // look huge: -1 becomes 18446744073709551615. For an unsigned Integer the minimum is
            // 0, so -1 is refused here.
            if (number >= static_cast<std::int64_t>(std::numeric_limits<Integer>::min()) &&
                (number < 0 || static_cast<std::uint64_t>(number) <=
                                   static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()))) {
                value = static_cast<Integer>(number);
                return;
            }
        }
    } else if (json.is_number_float()) {
        const double number = json.get<double>();
        // The upper bound is strict and one above the maximum because the largest int64 has no
        // exact double: it rounds to 2^63, which must not reach the cast. For int the bound is
        // 2147483648.0, so 2147483647.0 still passes. 2.5 fails the floor test, and NaN fails as
        // it equals nothing.
        if (std::floor(number) == number && number >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
            number < static_cast<double>(std::numeric_limits<Integer>::max()) + 1.0) {
            value = static_cast<Integer>(number);
            return;
        }
    }
    ThrowUnfitValue(json, expected);
}

template <class Number>
void ReadNumber(const Json& json, Number& value) {
    if (!json.is_number()) ThrowUnfitValue(json, "a number");
    value = json.get<Number>();
}

/// Reads [a, b, ...] with between `least` and N numbers into the first axes of `value`, or one number into all.
template <class Vector>
void ReadAxes(const Json& json, Vector& value, std::size_t least, std::string_view expected) {
    constexpr auto size = static_cast<std::size_t>(Vector::length());
    using Axis = typename Vector::value_type;
    // The number goes through ReadValue for the axis type, so a Vec2i still refuses 1.5.
    if (json.is_number()) {
        Axis axis{};
        ReadValue(json, axis);
        value = Vector(axis);
        return;
    }
    if (!json.is_array() || json.size() < least || json.size() > size) ThrowUnfitValue(json, expected);
    // Axes beyond the end of the list are not touched: [5, 6] read into a Vec3 holding (1, 2, 3)
    // gives (5, 6, 3).
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Tested here so that the message quotes the whole list; ReadValue would quote only the
        // one element.
        if (!json[i].is_number()) ThrowUnfitValue(json, expected);
        ReadValue(json[i], value[static_cast<typename Vector::length_type>(i)]);
    }
}

template <class Vector>
Json WriteAxes(const Vector& value) {
    Json json = Json::array();
    for (typename Vector::length_type i = 0; i < Vector::length(); ++i) json.push_back(WriteValue(value[i]));
    return json;
}

}  // namespace

void ThrowUnfitValue(const Json& json, std::string_view expected) {
    std::string text = json.dump();
    constexpr std::size_t longest = 80;
    // Counted in bytes, with the dots added after the cut, so at most 83 bytes of JSON reach the
    // message.
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    throw Error("expected {}, not {}", expected, text);
}

void ReadValue(const Json& json, bool& value) {
    if (!json.is_boolean()) ThrowUnfitValue(json, "true or false");
    value = json.get<bool>();
}

void ReadValue(const Json& json, int& value) {
    ReadInteger(json, value, "a whole number");
}

void ReadValue(const Json& json, unsigned& value) {
    ReadInteger(json, value, "a whole number of at least 0");
}

void ReadValue(const Json& json, std::int64_t& value) {
    ReadInteger(json, value, "a whole number");
}

void ReadValue(const Json& json, float& value) {
    ReadNumber(json, value);
}

void ReadValue(const Json& json, double& value) {
    ReadNumber(json, value);
}

void ReadValue(const Json& json, std::string& value) {
    if (!json.is_string()) ThrowUnfitValue(json, "a text");
    value = json.get<std::string>();
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

void ReadValue(const Json& json, Vec2& value) {
    ReadAxes(json, value, 2, "[x, y] or a number");
}

void ReadValue(const Json& json, Vec2i& value) {
    ReadAxes(json, value, 2, "[x, y] of whole numbers, or one");
}

void ReadValue(const Json& json, Vec3& value) {
    ReadAxes(json, value, 2, "[x, y, z], [x, y] or a number");
}

void ReadValue(const Json& json, Vec4& value) {
    ReadAxes(json, value, 4, "[x, y, z, w] or a number");
}

void ReadValue(const Json& json, Quat& value) {
    // Must come before ReadAxes, which would spread one number over x, y and z: 90 has to become
    // (0, 0, 90).
    if (json.is_number()) {
        value = FromEuler({0, 0, json.get<float>()});
        return;
    }
    if (!json.is_array() || json.size() != 3) ThrowUnfitValue(json, "degrees about z, or [x, y, z] in degrees");
    Vec3 degrees{};
    ReadAxes(json, degrees, 3, "degrees about z, or [x, y, z] in degrees");
    value = FromEuler(degrees);
}

void ReadValue(const Json& json, Color& value) {
    constexpr std::string_view expected = "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
    if (json.is_string()) {
        const std::optional<Color> color = Color::FromHex(json.get_ref<const std::string&>());
        if (!color) ThrowUnfitValue(json, expected);
        value = *color;
        return;
    }
    // Alpha stays 1 when only three channels are given: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6,
    // 1).
    Vec4 channels{1};
    // Stops a lone number, which ReadAxes would accept for all channels. A list of more than four
    // is left for ReadAxes to refuse.
    if (!json.is_array() || json.size() < 3) ThrowUnfitValue(json, expected);
    ReadAxes(json, channels, 3, expected);
    value = {channels.r, channels.g, channels.b, channels.a};
}

void ReadValue(const Json& json, Rect& value) {
    // Without this test a lone number would pass ReadAxes and fill both position and size.
    if (!json.is_array() || json.size() != 4) ThrowUnfitValue(json, "[x, y, width, height]");
    Vec4 numbers{};
    ReadAxes(json, numbers, 4, "[x, y, width, height]");
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Json WriteValue(bool value) {
    return value;
}

Json WriteValue(int value) {
    return value;
}

Json WriteValue(unsigned value) {
    return value;
}

Json WriteValue(std::int64_t value) {
    return value;
}

Json WriteValue(float value) {
    // JSON numbers are doubles; 0.1f as a double would be written 0.10000000149011612.
    if (!std::isfinite(value)) throw Error("{} cannot be written as a number", value);
    char text[32];
    // The fewest digits that identify the float are parsed again as a double: 0.1f gives "0.1",
    // then the double 0.1. The text has no terminating zero, so `end` marks where it stops.
    const auto [end, failure] = std::to_chars(std::begin(text), std::end(text), value);
    double shortest = value;
    if (failure == std::errc{}) std::from_chars(std::begin(text), end, shortest);
    // Rounding a decimal to double and then to float can differ from rounding it once, so the
    // result is checked, and the exact widened value is the fallback.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json WriteValue(double value) {
    // The JSON library would write NaN or infinity as null, which ReadNumber refuses when the
    // value is loaded.
    if (!std::isfinite(value)) throw Error("{} cannot be written as a number", value);
    return value;
}

Json WriteValue(const std::string& value) {
    return value;
}

Json WriteValue(const Json& value) {
    return value;
}

Json WriteValue(Vec2 value) {
    return WriteAxes(value);
}

Json WriteValue(Vec2i value) {
    return WriteAxes(value);
}

Json WriteValue(Vec3 value) {
    return WriteAxes(value);
}

Json WriteValue(Vec4 value) {
    return WriteAxes(value);
}

Json WriteValue(const Quat& value) {
    return WriteAxes(ToEuler(value));
}

Json WriteValue(const Color& value) {
    return WriteAxes(Vec4(value.r, value.g, value.b, value.a));
}

Json WriteValue(const Rect& value) {
    return WriteAxes(Vec4(value.x, value.y, value.width, value.height));
}

}  // namespace Engine
