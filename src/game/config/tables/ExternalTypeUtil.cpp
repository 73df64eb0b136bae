/*
 * Converts cell text into colours and registered types while rows are being read. A malformed
 * number throws and so stops the table, whereas an unknown type name merely gives null.
 */
#include "game/config/tables/ExternalTypeUtil.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/ui/text/RichText.h"
#include "game/config/tables/ByteBuf.h"

namespace Code {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// Parses one colour part, with `cell` used only for the error text. `from_chars` accepts neither
// leading blanks nor a plus sign, so both are removed first. It also stops quietly at the first
// foreign character, hence the end check: "0.5x" throws instead of giving 0.5.
float Number(std::string_view part, std::string_view cell) {
    std::string_view text = Trimmed(part);
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) {
        throw SerializationException("the colour \"{}\" has a part that is not a number: \"{}\"", cell, part);
    }
    return value;
}

}  // namespace

Color ExternalTypeUtil::NewColor(std::string_view text) {
    if (text.empty()) return Color::Clear();
    if (const auto color = Color::FromHex(text)) return *color;
    if (const auto color = RichText::NamedColor(text)) return *color;

    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // The text after the last comma is a part too, even when empty: "1,0,0," has four parts,
        // and the empty alpha throws.
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Tested before any number is parsed, so an unknown colour name gives white rather than an
    // exception.
    if (parts.size() < 3) return Color::White();
    Color color{Number(parts[0], text), Number(parts[1], text), Number(parts[2], text), 1};
    if (parts.size() > 3) color.a = Number(parts[3], text);
    return color;
}

const Engine::TypeInfo* ExternalTypeUtil::NewType(std::string_view text) {
    // The registry also finds a type by its short name; a cell must give the full one.
    const Engine::TypeInfo* type = Engine::Types::Find(text);
    return type && type->Name == text ? type : nullptr;
}

}  // namespace Code
