/*
 * Lays text out in two stages. Shape picks a glyph, advance and kerning for each character once,
 * at the label's own size; Arrange then scales those numbers to any size, breaks lines, stacks
 * them downwards from zero and finally moves them into the rectangle. Build runs Arrange once, or
 * repeatedly to search for the best size, and PreferredSize runs it for its extent alone.
 * Characters, styles and shaped entries share one index throughout, so the three lists must stay
 * equally long.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace Engine {
namespace {

/// Slack in comparisons of lengths, so that text laid out in exactly its preferred size still fits.
constexpr float Slack = 0.01f;
// Passed as the wrapping width, this turns wrapping off in BreakLines.
constexpr float Unbounded = std::numeric_limits<float>::max();
/// A tab is as wide as this many spaces.
constexpr float TabSpaces = 4;
/// For a font without a space glyph.
constexpr float SpaceEms = 0.25f;

enum class Kind : std::uint8_t {
    // The only kind that is drawn, counts towards a line's width and can push text onto the next
    // line.
    Ink,
    /// A space: lines may break after it, and it hangs past the end of a line.
    Space,
    // Ends a line and belongs to none.
    LineBreak,
    /// Takes no room; a zero-width space also allows a break.
    Invisible,
};

/// A character as the font sets it at the label's own size.
struct Shaped {
    // Set for ink and spaces only; other kinds keep the default and an advance of zero.
    Font::Glyph Glyph;
    float Size = 0;
    float Advance = 0;
    /// Added to the advance when the next character follows on the same line.
    float Kerning = 0;
    Kind Type = Kind::Ink;
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// Closing punctuation and small kana, which must not begin a line.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view closers =
        U"!%),.:;?]}\u00A2\u00B0\u00B7'\"\u2019\u201D\u2026\u2014\u2030\u2032\u2033\u2103\u3001\u3002\u3005\u3009"
        U"\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301E\u301F\u309D\u309E\u30FB\u30FC\u30FD\u30FE"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3"
        U"\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFE50\uFE52\uFE54\uFE55\uFE56\uFE57\uFE5A\uFE5C\uFE5E\uFF01"
        U"\uFF02\uFF05\uFF07\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E\uFF60\uFF63\uFF64";
    return closers.find(c) != std::u32string_view::npos;
}

/// Opening punctuation and currency signs, which must not end a line.
bool NoBreakAfter(char32_t c) {
    // Straight quotes are in both lists, since they may open or close: no line breaks on either
    // side of one unless a space or zero-width space comes before the break.
    static constexpr std::u32string_view openers =
        U"([{\u00A3\u00A5'\"\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFE59"
        U"\uFE5B\uFE5D\uFF04\uFF08\uFF3B\uFF5B\uFF5F\uFFE1\uFFE5";
    return openers.find(c) != std::u32string_view::npos;
}

// The control range includes tab and line feed, so Shape must deal with those two before asking.
bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF || c == 0x2060;
}

std::vector<Shaped> Shape(const RichText& text, const Font& font, float size) {
    std::vector<Shaped> shaped(text.Characters.size());
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const char32_t c = text.Characters[i];
        const TextStyle& style = text.Styles[i];
        Shaped& out = shaped[i];
        // Set before the kinds are told apart, since invisible characters also count towards the
        // height of their line.
        out.Size = style.Size(size);
        if (c == '\n') {
            out.Type = Kind::LineBreak;
            continue;
        }
        const bool isSpace = c == ' ' || c == '\t' || c == 0x3000;
        if (!isSpace && IsInvisible(c)) {
            out.Type = Kind::Invisible;
            continue;
        }
        out.Type = isSpace ? Kind::Space : Kind::Ink;
        out.Glyph = font.Resolve(c == '\t' ? U' ' : c, style.Bold);
        // Glyph 0 stands for a character the font lacks. A missing space gets a fixed width
        // instead of that glyph's advance, while missing ink keeps the advance because the glyph
        // is drawn.
        out.Advance = out.Glyph.Index == 0 && isSpace
                          ? SpaceEms * out.Size
                          : out.Glyph.Source->Advance(out.Glyph.Index, out.Glyph.Embolden) * out.Size;
        // A tab is a fixed width and does not align to stops. Without a space glyph, at size 32, a
        // space is 8 wide and a tab 32.
        if (c == '\t') out.Advance *= TabSpaces;

        if (i > 0) {
            Shaped& previous = shaped[i - 1];
            // Glyph indices mean something only within one font, and the adjustment scales with
            // one size, so a change of either ends kerning. An invisible character or line break
            // in between ends it too.
            if ((previous.Type == Kind::Ink || previous.Type == Kind::Space) &&
                previous.Glyph.Source == out.Glyph.Source && previous.Size == out.Size) {
                previous.Kerning = out.Glyph.Source->Kerning(previous.Glyph.Index, out.Glyph.Index) * out.Size;
            }
        }
    }
    return shaped;
}

// The order of the tests decides. Spaces never start a wrapped line; a break after a space or
// zero-width space is allowed whatever the punctuation; only then do the punctuation rules
// overrule the CJK and hyphen rules. "well-known" may break after its hyphen, but "-5" and "--x"
// may not.
bool CanBreakBefore(const RichText& text, const std::vector<Shaped>& shaped, std::size_t i, std::size_t lineStart) {
    if (i <= lineStart || shaped[i].Type == Kind::Space) return false;
    const char32_t previous = text.Characters[i - 1];
    const char32_t next = text.Characters[i];
    if (shaped[i - 1].Type == Kind::Space || previous == 0x200B) return true;
    if (NoBreakBefore(next) || NoBreakAfter(previous)) return false;
    // One CJK neighbour is enough, so a line may also break between an ideograph and a Latin word.
    if (IsCjk(previous) || IsCjk(next)) return true;
    // After the hyphen of a hyphenated word.
    return previous == '-' && i >= 2 && shaped[i - 2].Type == Kind::Ink && text.Characters[i - 2] != '-' &&
           shaped[i].Type == Kind::Ink;
}

// Characters [First, End). The spans of a text follow one another, with gaps only at its line
// breaks.
struct Span {
    std::size_t First = 0, End = 0;
};

/// Greedy: each line takes as much as fits, ending at the last chance to break; a word wider than the whole line
/// is broken between characters.
std::vector<Span> BreakLines(const RichText& text, const std::vector<Shaped>& shaped, float scale, float width) {
    std::vector<Span> lines;
    std::size_t start = 0;
    std::size_t lastBreak = 0;  // none while not past `start`
    float pen = 0;
    for (std::size_t i = 0; i < shaped.size(); ++i) {
        const Shaped& glyph = shaped[i];
        if (glyph.Type == Kind::LineBreak) {
            // The break itself is left out and the next line starts after it, so text ending in a
            // line feed gets an empty last line.
            lines.push_back({start, i});
            start = lastBreak = i + 1;
            pen = 0;
            continue;
        }
        if (width < Unbounded && CanBreakBefore(text, shaped, i, start)) lastBreak = i;
        // Only ink can overflow, which lets spaces hang, and its kerning is left out because
        // nothing may follow it on the line. Requiring `i > start` puts at least one character on
        // every line, so even a width of 0 ends. With 10-wide characters and a width of 45, "ab
        // cdefg" becomes "ab ", "cdef" and "g": `d` sends the line back to the break before `c`,
        // and `g` finds no break and splits the word.
        while (glyph.Type == Kind::Ink && i > start && pen + glyph.Advance * scale > width + Slack) {
            const std::size_t at = lastBreak > start ? lastBreak : i;
            lines.push_back({start, at});
            start = lastBreak = at;
            pen = 0;
            // The characters between the break and `i` have moved to the new line, so they are
            // measured again. That line may still be too wide for `i`, hence the loop.
            for (std::size_t j = start; j < i; ++j) pen += (shaped[j].Advance + shaped[j].Kerning) * scale;
        }
        pen += (glyph.Advance + glyph.Kerning) * scale;
    }
    // Runs even for empty text, so there is always at least one line.
    lines.push_back({start, shaped.size()});
    return lines;
}

TextLayout Arrange(const RichText& text, const std::vector<Shaped>& shaped, const Font& font,
                   const TextSettings& settings, float size, const Rect& rect, float wrapWidth) {
    // Sizes set by tags shrink and grow along: a label of 32 laid out at 16 turns "<size=40>" into
    // 20. Sanitised keeps the divisor at 1 or more.
    const float scale = size / settings.Size;
    const FontMetrics& metrics = font.Metrics();
    TextLayout layout;
    layout.Size = size;

    const std::vector<Span> spans = BreakLines(text, shaped, scale, wrapWidth);
    float baseline = 0;
    float widest = 0;
    float height = 0;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        const auto [first, end] = spans[l];
        TextLine line{.First = first, .End = end};
        float largest = 0;
        float pen = 0;
        for (std::size_t i = first; i < end; ++i) {
            largest = std::max(largest, shaped[i].Size * scale);
            // Updated at ink only, so trailing spaces and the kerning after the last glyph stay
            // out of the width.
            if (shaped[i].Type == Kind::Ink) line.Width = pen + shaped[i].Advance * scale;
            pen += (shaped[i].Advance + shaped[i].Kerning) * scale;
        }
        // Only an empty line gets here, as every character has a size above zero.
        if (largest == 0) largest = size;
        line.Ascent = metrics.Ascender * largest;
        line.Descent = -metrics.Descender * largest;
        // The y axis points up and the top of the text is 0 for now, so baselines are negative.
        // The distance to the line above depends on the largest size in the lower line.
        baseline = l == 0 ? -line.Ascent : baseline - metrics.LineHeight * largest * settings.LineSpacing;
        line.Baseline = baseline;

        const float bottom = line.Descent - baseline;
        // Drops this line and all after it. Clearing `Fits` also makes the best-fit search try
        // smaller sizes.
        if (settings.Overflow == VerticalOverflow::Truncate && bottom > rect.height + Slack) {
            layout.Fits = false;
            break;
        }
        // Catches lines that were not wrapped and single characters wider than the rectangle.
        if (line.Width > rect.width + Slack) layout.Fits = false;
        widest = std::max(widest, line.Width);
        height = bottom;
        layout.Lines.push_back(line);
    }
    if (height > rect.height + Slack) layout.Fits = false;
    layout.Extent = {widest, height};

    // Relies on the alignments being numbered row by row from the upper left: 5 is column 2,
    // right, and row 1, middle.
    const int column = static_cast<int>(settings.Alignment) % 3;
    const int row = static_cast<int>(settings.Alignment) / 3;
    // The rectangle's `y` is its lower edge. In the middle row, text 40 high in a rectangle 100
    // high has its top at 70 and its bottom at 30.
    const float top = row == 0   ? rect.y + rect.height
                      : row == 1 ? rect.y + (rect.height + height) / 2
                                 : rect.y + height;
    for (TextLine& line : layout.Lines) {
        line.Baseline += top;
        // A line wider than the rectangle gives a negative offset: centred text sticks out equally
        // on both sides, right-aligned text on the left.
        line.Left = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - line.Width) / 2 : rect.width - line.Width);
        float pen = line.Left;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const Shaped& glyph = shaped[i];
            if (glyph.Type == Kind::Ink) {
                layout.Glyphs.push_back({.Character = i,
                                         .Glyph = glyph.Glyph,
                                         .Size = glyph.Size * scale,
                                         .Pen = {pen, line.Baseline},
                                         .Italic = text.Styles[i].Italic});
            }
            // Must add up exactly as the measuring loop above does, or glyphs would drift from the
            // width used to align them.
            pen += (glyph.Advance + glyph.Kerning) * scale;
        }
    }
    return layout;
}

// Rounds the limits inwards to whole sizes, so 10.5 to 40.7 becomes 11 to 40. A maximum below the
// minimum is raised to it, which leaves the search at least one size.
TextSettings Sanitised(TextSettings settings) {
    settings.Size = std::max(settings.Size, 1.0f);
    settings.MinSize = std::max(std::ceil(settings.MinSize), 1.0f);
    settings.MaxSize = std::max(std::floor(settings.MaxSize), settings.MinSize);
    return settings;
}

}  // namespace

TextLayout TextLayout::Build(const RichText& text, const Font& font, const TextSettings& requested, const Rect& rect) {
    const TextSettings settings = Sanitised(requested);
    const std::vector<Shaped> shaped = Shape(text, font, settings.Size);
    const float wrapWidth = settings.Wrap ? rect.width : Unbounded;
    if (!settings.BestFit) return Arrange(text, shaped, font, settings, settings.Size, rect, wrapWidth);

    int low = static_cast<int>(settings.MinSize);
    int high = static_cast<int>(settings.MaxSize);
    int best = low;
    // A binary search, relying on text that fits at one size also fitting at smaller ones. From 10
    // to 40 it takes at most five trials, and `best` stays at the minimum when none fits.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (Arrange(text, shaped, font, settings, static_cast<float>(middle), rect, wrapWidth).Fits) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return Arrange(text, shaped, font, settings, static_cast<float>(best), rect, wrapWidth);
}

Vec2 TextLayout::PreferredSize(const RichText& text, const Font& font, const TextSettings& requested, float width) {
    TextSettings settings = Sanitised(requested);
    // The rectangle below has no height, so truncation would drop every line.
    settings.Overflow = VerticalOverflow::Overflow;
    const std::vector<Shaped> shaped = Shape(text, font, settings.Size);
    const Rect open{0, 0, Unbounded, 0};
    const float widest = Arrange(text, shaped, font, settings, settings.Size, open, Unbounded).Extent.x;
    // The width returned comes from the unwrapped layout and may exceed `width`; only the height
    // uses the wrapped one.
    const float wrapWidth = settings.Wrap ? std::max(width, 0.0f) : Unbounded;
    const float height = Arrange(text, shaped, font, settings, settings.Size, open, wrapWidth).Extent.y;
    return {widest, height};
}

}  // namespace Engine
