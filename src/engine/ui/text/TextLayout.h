/// Places the characters of a rich text in a rectangle: sizes and fallback fonts, kerning, line breaks at word
/// boundaries (and between any two CJK characters), alignment, overflow and best fit.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

using TextAlignment = Alignment;

/// What becomes of lines below the rectangle.
enum class VerticalOverflow { Overflow, Truncate };

struct TextSettings {
    /// In the units of the rectangle, as are all lengths here.
    float Size = 32;
    TextAlignment Alignment = TextAlignment::UpperLeft;
    /// Breaks lines that are wider than the rectangle; otherwise they run past its sides.
    bool Wrap = true;
    VerticalOverflow Overflow = VerticalOverflow::Overflow;
    /// Picks the largest whole size from `MinSize` to `MaxSize` at which all the text fits the rectangle, and
    /// scales sizes set by tags alike. When none fits, the text is laid out at `MinSize`.
    bool BestFit = false;
    float MinSize = 10;
    float MaxSize = 40;
    /// Times the font's distance between baselines.
    float LineSpacing = 1;
};

/// A character with ink, positioned.
struct PlacedGlyph {
    /// Its index among the rich text's characters.
    std::size_t Character = 0;
    Font::Glyph Glyph;
    float Size = 0;
    /// The pen on the baseline.
    Vec2 Pen;
    bool Italic = false;
};

struct TextLine {
    /// Characters [First, End) of the rich text, the line break itself excluded.
    std::size_t First = 0, End = 0;
    /// From the left end of the line to the right end of its last character that is not a space.
    float Left = 0, Width = 0;
    float Baseline = 0;
    /// Above and below the baseline, both positive.
    float Ascent = 0, Descent = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    /// Those kept: truncation drops the lines below the rectangle.
    std::vector<TextLine> Lines;
    /// That of the text without tags: the settings' size, or the one that best fit chose.
    float Size = 0;
    /// The width of the widest line and the height from the first line's top to the last one's bottom.
    Vec2 Extent;
    /// False when some text runs past the rectangle or was dropped.
    bool Fits = true;

    static TextLayout Build(const RichText& text, const Font& font, const TextSettings& settings, const Rect& rect);
    /// The width of the widest line when only explicit breaks end lines, and the height of the text when it is
    /// wrapped at `width` (unless wrapping is off). Best fit is ignored: this is what the text asks for at its size.
    static Vec2 PreferredSize(const RichText& text, const Font& font, const TextSettings& settings, float width);
};

}  // namespace Engine
