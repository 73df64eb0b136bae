/*
 * Parses YAML into nodes with ParseYaml, from which callers convert whole subtrees with YamlToJson
 * or check a map's shape with CheckKeys and read single texts with ScalarText. YamlToJson descends
 * recursively and hands each scalar to ScalarToJson, which tries the narrow readings first and
 * falls back to text. Nothing is kept between calls, so the file name is passed along just to let
 * failures say where they happened. Failures found in a node go through Fail and Origin, while
 * syntax errors take their line from the parser's exception.
 */
#include "bake/Yaml.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace Bake {

namespace {

bool IsOneOf(const std::string& text, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
        if (text == word) return true;
    }
    return false;
}

/// A whole number in decimal, or in hex or octal with "0x" or "0o".
std::optional<std::int64_t> ReadWhole(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with("0o")) {
        base = 8;
        text.remove_prefix(2);
    }
    // Nothing is left of "", "-" or "0x", so none of them is a number.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Parsing "12px" stops at the "p", short of the end, so it is refused.
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Keeps the cast and the negation below within range. The lowest 64-bit value,
    // -9223372036854775808, is refused too, as its magnitude is one above the maximum; ReadDecimal
    // then reads it as a double.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    const auto whole = static_cast<std::int64_t>(value);
    return negative ? -whole : whole;
}

std::optional<double> ReadDecimal(const std::string& text) {
    if (IsOneOf(text, {".inf", ".Inf", ".INF", "+.inf", "+.Inf", "+.INF"})) {
        return std::numeric_limits<double>::infinity();
    }
    if (IsOneOf(text, {"-.inf", "-.Inf", "-.INF"})) return -std::numeric_limits<double>::infinity();
    if (IsOneOf(text, {".nan", ".NaN", ".NAN"})) return std::numeric_limits<double>::quiet_NaN();
    // The core schema: [-+]? ( \. [0-9]+ | [0-9]+ ( \. [0-9]* )? ) ( [eE] [-+]? [0-9]+ )?
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." pass while "." and "-" do not.
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        std::size_t exponent = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponent;
        if (exponent == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // std::from_chars takes a leading minus but not a plus. Reading text[0] is fine here because
    // at least one digit was found.
    const std::string_view digitsOnly = text[0] == '+' ? std::string_view(text).substr(1) : std::string_view(text);
    double value = 0;
    const auto [end, failure] = std::from_chars(digitsOnly.data(), digitsOnly.data() + digitsOnly.size(), value);
    // A number out of a double's range, such as "1e999", fails here and ends up as text.
    if (failure != std::errc{} || end != digitsOnly.data() + digitsOnly.size()) return std::nullopt;
    return value;
}

Engine::Json ScalarToJson(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    const std::string& tag = node.Tag();
    // yaml-cpp tags quoted scalars "!". This test has to come first, or a quoted "true", "12" or
    // "" would lose its text type below.
    if (tag == "!" || tag == "tag:yaml.org,2002:str") return text;
    if (IsOneOf(text, {"null", "Null", "NULL", "~", ""})) return nullptr;
    if (IsOneOf(text, {"true", "True", "TRUE"})) return true;
    if (IsOneOf(text, {"false", "False", "FALSE"})) return false;
    // Whole numbers go before decimals because ReadDecimal accepts "12" as well and would make it
    // a double.
    if (const auto whole = ReadWhole(text)) return *whole;
    if (const auto decimal = ReadDecimal(text)) return *decimal;
    return text;
}

}  // namespace

std::string Origin(const std::string& file, const YAML::Node& node) {
    const YAML::Mark mark = node.Mark();
    if (mark.is_null()) return file;
    // yaml-cpp counts lines from zero, messages from one.
    return fmt::format("{}:{}", file, mark.line + 1);
}

YAML::Node ParseYaml(const std::string& text, const std::string& file) {
    try {
        return YAML::Load(text);
    } catch (const YAML::Exception& failure) {
        if (failure.mark.is_null()) throw Engine::Error("{}: {}", file, failure.msg);
        throw Engine::Error("{}:{}: {}", file, failure.mark.line + 1, failure.msg);
    }
}

Engine::Json YamlToJson(const YAML::Node& node, const std::string& file) {
    switch (node.Type()) {
        case YAML::NodeType::Undefined:
        case YAML::NodeType::Null:
            return nullptr;
        case YAML::NodeType::Scalar:
            return ScalarToJson(node);
        case YAML::NodeType::Sequence: {
            // Created as an array explicitly so that an empty sequence gives [] and not null; the
            // map below does the same for {}.
            Engine::Json list = Engine::Json::array();
            for (const YAML::Node& item : node) list.push_back(YamlToJson(item, file));
            return list;
        }
        case YAML::NodeType::Map: {
            Engine::Json map = Engine::Json::object();
            for (const auto& entry : node) {
                // Keys are compared as raw text, so 1 and "1" in one map count as the same key.
                const std::string key = ScalarText(entry.first, file, "a key");
                if (map.contains(key)) Fail(file, entry.first, "the key '{}' is given twice", key);
                map[key] = YamlToJson(entry.second, file);
            }
            return map;
        }
    }
    return nullptr;
}

std::string ScalarText(const YAML::Node& node, const std::string& file, std::string_view what) {
    // A key with no value after it holds a null node, not a scalar, so it fails here too.
    if (!node.IsScalar()) Fail(file, node, "{} must be text", what);
    return node.Scalar();
}

void CheckKeys(const YAML::Node& map, const std::string& file, std::initializer_list<std::string_view> known,
               std::string_view what) {
    if (!map.IsMap()) Fail(file, map, "{} must be a map", what);
    // Iterating a yaml-cpp map yields repeated keys as separate entries, so they are tracked here.
    // Only keys are checked; an empty map passes, but a null node fails the test above.
    std::set<std::string> seen;
    for (const auto& entry : map) {
        const std::string key = ScalarText(entry.first, file, "a key");
        if (!seen.insert(key).second) Fail(file, entry.first, "the key '{}' is given twice", key);
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || key == name;
        if (!isKnown) Fail(file, entry.first, "{} has no key '{}'", what, key);
    }
}

}  // namespace Bake
