#include "engine/async/TextTween.h"

#include <algorithm>
#include <iterator>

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

/// The tags that style a run until they are closed, as rich text knows them. Others are shown as text, so they are
/// never added to close or open a run.
bool IsRunTag(std::string_view name) {
    return name == "b" || name == "i" || name == "color" || name == "size";
}

/// A tag's name: "color" for both "<color=#ff0000>" and "</color>".
std::string_view TagName(std::string_view tag) {
    const std::size_t from = tag[1] == '/' ? 2 : 1;
    std::size_t to = from;
    while (to < tag.size() && IsLetter(tag[to])) ++to;
    return tag.substr(from, to - from);
}

/// The place just after the first `count` characters of `text`, short of any tags that follow them, and the tags
/// of runs open there, outermost first.
struct Cut {
    std::size_t At = 0;
    std::vector<std::string_view> Open;

    /// Takes in the tag at `At`. False when there is none.
    bool TakeTag(std::string_view text, bool closingOnly) {
        if (At >= text.size() || text[At] != '<') return false;
        const std::size_t end = TagEnd(text, At);
        if (end == None) return false;
        const std::string_view tag = text.substr(At, end - At);
        const bool closing = tag[1] == '/';
        if (closingOnly && !closing) return false;
        if (IsRunTag(TagName(tag))) {
            if (!closing) {
                Open.push_back(tag);
            } else {
                // A closing tag ends the innermost run of its kind.
                const auto open = std::find_if(Open.rbegin(), Open.rend(),
                                               [&](std::string_view o) { return TagName(o) == TagName(tag); });
                if (open != Open.rend()) Open.erase(std::next(open).base());
            }
        }
        At = end;
        return true;
    }
};

Cut CutAfter(std::string_view text, std::size_t count, bool richText) {
    Cut cut;
    std::size_t characters = 0;
    while (cut.At < text.size() && characters < count) {
        if (richText && cut.TakeTag(text, false)) continue;
        cut.At += CodePointLength(text, cut.At);
        ++characters;
    }
    return cut;
}

}  // namespace

std::string TypedOver(std::string_view start, std::string_view end, std::size_t count, bool richText) {
    const Cut rest = CutAfter(start, count, richText);
    if (rest.At >= start.size()) {
        const std::vector<std::size_t> stops = TypingStops(end, richText);
        return std::string(end.substr(0, stops[std::min(count, stops.size() - 1)]));
    }
    Cut typed = CutAfter(end, count, richText);
    // Runs that close right after the last character typed close with it.
    while (richText && typed.TakeTag(end, true)) {
    }
    std::string shown(end.substr(0, typed.At));
    for (auto open = typed.Open.rbegin(); open != typed.Open.rend(); ++open) {
        shown += "</";
        shown += TagName(*open);
        shown += '>';
    }
    for (const std::string_view open : rest.Open) shown += open;
    shown += start.substr(rest.At);
    return shown;
}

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
