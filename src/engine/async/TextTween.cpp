#include "engine/async/TextTween.h"

namespace Engine {

namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The end of the tag that starts at `at`, or `None` when the '<' there is plain text.
std::size_t TagEnd(std::string_view text, std::size_t at) {
    std::size_t name = at + 1;
    if (name < text.size() && text[name] == '/') ++name;
    if (name >= text.size() || !IsLetter(text[name])) return None;
    const std::size_t close = text.find_first_of("<>\n", name);
    return close != None && text[close] == '>' ? close + 1 : None;
}

/// Bytes of the code point that starts at `at`; a broken sequence counts byte by byte.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t end = at + 1;
    while (end < at + length && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

}  // namespace

std::vector<std::size_t> TypingStops(std::string_view text, bool richText) {
    std::vector<std::size_t> stops;
    std::size_t at = 0;
    const auto skipTags = [&] {
        while (richText && at < text.size() && text[at] == '<') {
            const std::size_t end = TagEnd(text, at);
            if (end == None) return;
            at = end;
        }
    };
    skipTags();
    stops.push_back(at);
    while (at < text.size()) {
        at += CodePointLength(text, at);
        skipTags();
        stops.push_back(at);
    }
    return stops;
}

}  // namespace Engine
