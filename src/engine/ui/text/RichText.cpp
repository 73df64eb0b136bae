/*
 * Turns marked-up UTF-8 into parallel lists of characters and styles in one pass. At each '<',
 * Parse looks for a nearby '>' and hands what lies between to ReadTag, which checks the name and
 * value and returns a Tag or nothing. Accepted tags change the OpenTags stack, whose current style
 * is copied to every character that follows. Anything refused falls through and is emitted as
 * ordinary text, so bad markup costs no characters.
 */
#include "engine/ui/text/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

// Longer than any tag that means something: a '<' in running text never swallows much.
constexpr std::size_t MaxTagLength = 48;

struct NamedColorEntry {
    std::string_view Name;
    Color Value;
};

constexpr Color FromBytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// Searched from the front by NamedColor, ignoring case. Both spellings of grey are listed because
// the names are compared whole.
constexpr std::array namedColors = {
    NamedColorEntry{"black", FromBytes(0, 0, 0)},      NamedColorEntry{"white", FromBytes(255, 255, 255)},
    NamedColorEntry{"red", FromBytes(255, 0, 0)},      NamedColorEntry{"green", FromBytes(0, 128, 0)},
    NamedColorEntry{"lime", FromBytes(0, 255, 0)},     NamedColorEntry{"blue", FromBytes(0, 0, 255)},
    NamedColorEntry{"yellow", FromBytes(255, 255, 0)}, NamedColorEntry{"orange", FromBytes(255, 165, 0)},
    NamedColorEntry{"purple", FromBytes(128, 0, 128)}, NamedColorEntry{"pink", FromBytes(255, 192, 203)},
    NamedColorEntry{"cyan", FromBytes(0, 255, 255)},   NamedColorEntry{"magenta", FromBytes(255, 0, 255)},
    NamedColorEntry{"brown", FromBytes(165, 42, 42)},  NamedColorEntry{"grey", FromBytes(128, 128, 128)},
    NamedColorEntry{"gray", FromBytes(128, 128, 128)}, NamedColorEntry{"silver", FromBytes(192, 192, 192)},
    NamedColorEntry{"navy", FromBytes(0, 0, 128)},     NamedColorEntry{"teal", FromBytes(0, 128, 128)},
    NamedColorEntry{"maroon", FromBytes(128, 0, 0)},   NamedColorEntry{"olive", FromBytes(128, 128, 0)},
    NamedColorEntry{"clear", Color::Clear()},
};

// The lengths are compared first because std::equal reads as many characters from `b` as `a` has.
// The casts matter too: std::tolower is undefined for negative values, which bytes of non-ASCII
// text can be where char is signed.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#')) return Color::FromHex(value);
    return RichText::NamedColor(value);
}

// NoParse is no style: Parse handles it itself and never puts it on the stack of open tags.
enum class TagKind { Color, Bold, Italic, Size, NoParse };

/// How a size tag changes the size around it.
enum class SizeChange { Absolute, Percent, Relative };

// Of a closing tag only `Kind` and `Closing` mean anything. `Tint` belongs to colour tags,
// `Change` and `Number` to size tags.
struct Tag {
    TagKind Kind = TagKind::Bold;
    bool Closing = false;
    Color Tint;
    SizeChange Change = SizeChange::Absolute;
    float Number = 0;

    void ApplyTo(TextStyle& style) const {
        switch (Kind) {
            case TagKind::Color:
                style.Tint = Tint;
                break;
            case TagKind::Bold:
                style.Bold = true;
                break;
            case TagKind::Italic:
                style.Italic = true;
                break;
            case TagKind::Size:
                // A scale of 0 drops the label's size, leaving just the number. Percent scales
                // both parts, so it acts on whatever encloses it: with a label of 32, "+8" and
                // then "150%" inside it give 1.5 * 32 + 12 = 60, while the other nesting gives 1.5
                // * 32 + 8 = 56.
                if (Change == SizeChange::Absolute) style.SizeScale = 0, style.SizeOffset = Number;
                if (Change == SizeChange::Percent) style.SizeScale *= Number / 100, style.SizeOffset *= Number / 100;
                if (Change == SizeChange::Relative) style.SizeOffset += Number;
                break;
            case TagKind::NoParse:
                break;
        }
    }
};

/// "40", "150%", "+8" or "-8".
bool ReadSize(std::string_view value, Tag& tag) {
    // The percent sign is tested first, so "+50%" means 50 percent and not a relative change.
    tag.Change = value.ends_with('%')                               ? SizeChange::Percent
                 : value.starts_with('+') || value.starts_with('-') ? SizeChange::Relative
                                                                    : SizeChange::Absolute;
    if (tag.Change == SizeChange::Percent) value.remove_suffix(1);
    // std::from_chars takes a leading minus but no plus, so only the plus is removed.
    if (value.starts_with('+')) value.remove_prefix(1);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tag.Number);
    // The number must use up the whole value, which refuses "40px". std::from_chars also reads
    // "inf" and "nan", hence the test for a finite number.
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() || !std::isfinite(tag.Number)) {
        return false;
    }
    // Only a relative change may be zero or negative; "0" and "0%" leave the tag as text.
    return tag.Change == SizeChange::Relative || tag.Number > 0;
}

/// The tag between '<' and '>', or none when it means nothing.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    if (body.starts_with('/')) {
        tag.Closing = true;
        body.remove_prefix(1);
    }
    const std::size_t equals = body.find('=');
    // Without '=' the whole body is the name. Spaces are not trimmed, so "< b>" is text.
    const std::string_view name = body.substr(0, equals);
    std::string_view value;
    if (equals != std::string_view::npos) {
        value = body.substr(equals + 1);
        // The length test keeps a single quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        // Refuses "/color=red", "color=" and, since the quotes are already gone, a quoted empty
        // value.
        if (tag.Closing || value.empty()) return std::nullopt;
    }
    static constexpr std::array<std::pair<std::string_view, TagKind>, 5> names = {{
        {"color", TagKind::Color},
        {"b", TagKind::Bold},
        {"i", TagKind::Italic},
        {"size", TagKind::Size},
        {"noparse", TagKind::NoParse},
    }};
    const auto known =
        std::ranges::find_if(names, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, name); });
    if (known == names.end()) return std::nullopt;
    tag.Kind = known->second;
    if (tag.Closing) return tag;
    switch (tag.Kind) {
        case TagKind::Color: {
            const auto color = ParseColor(value);
            if (!color) return std::nullopt;
            tag.Tint = *color;
            return tag;
        }
        case TagKind::Size:
            return ReadSize(value, tag) ? std::optional(tag) : std::nullopt;
        default:
            // The remaining kinds take no value, so "b=1" is text.
            return value.empty() ? std::optional(tag) : std::nullopt;
    }
}

/// The open tags, outermost first.
class OpenTags {
public:
    const TextStyle& Current() const { return _current; }

    void Open(const Tag& tag) {
        _open.push_back(tag);
        tag.ApplyTo(_current);
    }

    /// Ends the innermost open tag of that kind; false when there is none.
    bool Close(TagKind kind) {
        const auto innermost =
            std::find_if(_open.rbegin(), _open.rend(), [&](const Tag& open) { return open.Kind == kind; });
        if (innermost == _open.rend()) return false;
        // A reverse iterator's base() is one element further on, so it is advanced first to make
        // erase hit the tag that was found.
        _open.erase(std::next(innermost).base());
        // The style is rebuilt from the tags still open because a change cannot be undone in
        // place: an absolute size has overwritten the scale around it. Tags opened after the
        // closed one stay in force, so "<color=red><b></color>" leaves bold on.
        _current = TextStyle{};
        for (const Tag& open : _open) open.ApplyTo(_current);
        return true;
    }

private:
    std::vector<Tag> _open;
    TextStyle _current;
};

}  // namespace

std::optional<Color> RichText::NamedColor(std::string_view name) {
    for (const auto& entry : namedColors) {
        if (EqualsIgnoringCase(entry.Name, name)) return entry.Value;
    }
    return std::nullopt;
}

RichText RichText::Parse(std::string_view text, bool tags) {
    RichText result;
    // Every character uses at least one byte, so the byte count is an upper bound for both lists.
    result.Characters.reserve(text.size());
    result.Styles.reserve(text.size());
    OpenTags open;
    bool literal = false;  // inside <noparse>

    std::size_t i = 0;
    while (i < text.size()) {
        if (tags && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // A second '<' before the '>' makes this one plain text and gives the later one its
            // turn, as in "a < b <b>". When there is no later '<', `nextOpen` is npos, the largest
            // value, and the comparison still holds.
            if (close != std::string_view::npos && close < nextOpen && close - i <= MaxTagLength) {
                const std::string_view body = text.substr(i + 1, close - i - 1);
                const std::optional<Tag> tag = ReadTag(body);
                bool consumed = false;
                if (tag && tag->Kind == TagKind::NoParse) {
                    // Opening counts only outside literal text and closing only inside it;
                    // otherwise the tag is shown as written. Styles already open continue through
                    // the literal part.
                    consumed = literal == tag->Closing;
                    if (consumed) literal = !tag->Closing;
                } else if (tag && !literal) {
                    // Close runs only for closing tags, and its false result leaves an unmatched
                    // one as text.
                    consumed = !tag->Closing || open.Close(tag->Kind);
                    if (!tag->Closing) open.Open(*tag);
                }
                if (consumed) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag this emits just the '<', and the rest of its body is read again as
        // text. Next moves `i` by at least one byte, so the loop ends.
        result.Characters += Utf8::Next(text, i);
        result.Styles.push_back(open.Current());
    }
    return result;
}

}  // namespace Engine
