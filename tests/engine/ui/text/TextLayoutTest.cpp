/*
 * Checks the layout of styled text with real fonts: line breaking, glyph positions, alignment,
 * line spacing, overflow, best fit and preferred size. Most expectations are measured from the
 * fonts or from a simpler layout instead of being written as numbers, so they hold for whatever
 * metrics the fonts have. Lay parses and builds in one step, Width measures an unwrapped line, and
 * LineTexts turns the character ranges of the lines back into text. The y axis points up, so the
 * first line lies nearest to the top of the rectangle and later baselines are smaller.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/TestFonts.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

constexpr float Size = 20;

// GoogleTest constructs the fixture anew for every test, so each test loads its own pair of fonts
// through the base class.
class TextLayoutTest : public ::testing::Test, protected Testing::TestFonts {
protected:
    TextLayout Lay(std::string_view text, TextSettings settings, Rect rect) const {
        return TextLayout::Build(RichText::Parse(text), *Quicksand, settings, rect);
    }

    /// The width of the text on one line.
    float Width(std::string_view text) const {
        // Without wrapping, the width of the rectangle doesn't limit the line, and Extent.x is the
        // natural width.
        return Lay(text, {.Size = Size, .Wrap = false}, {0, 0, 1000, 1000}).Extent.x;
    }

    static std::vector<std::string> LineTexts(const RichText& text, const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLine& line : layout.Lines) {
            std::string utf8;
            // First and End form a half-open range of characters. A line break belongs to no line,
            // while the spaces at which a line wraps stay in the range of the line they end.
            for (std::size_t i = line.First; i < line.End; ++i) Utf8::Append(utf8, text.Characters[i]);
            lines.push_back(utf8);
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsAtWordsAndBetweenCjkCharacters) {
    const struct {
        const char* Text;
        /// The rectangle is as wide as this text.
        const char* Fits;
        std::vector<std::string> Lines;
    } cases[] = {
        {"hello world again", "hello world", {"hello world ", "again"}},
        {"hello   hello", "hello", {"hello   ", "hello"}},
        {"aaaaaaaaaa", "aaaa", {"aaaa", "aaaa", "aa"}},
        {"a aaaaaaaa", "aaaa", {"a ", "aaaa", "aaaa"}},
        {"well-known words", "well-kno", {"well-", "known ", "words"}},
        {"你好世界", "你好", {"你好", "世界"}},
        {"Hello你好", "Hello你", {"Hello你", "好"}},
        // Closing punctuation never begins a line.
        {"你好，世界", "你好", {"你", "好，", "世界"}},
        {"ab\ncd", "abcdef", {"ab", "cd"}},
        {"a\n\nb", "abcdef", {"a", "", "b"}},
        {"", "a", {""}},
    };
    for (const auto& c : cases) {
        const RichText text = RichText::Parse(c.Text);
        // The rectangle is exactly as wide as Fits and very tall, so only the width decides the
        // breaks. "hello world " fits the width of "hello world" because the trailing space
        // doesn't count against it. "你好，" is too wide for "你好", and as the comma may not begin a
        // line, 好 moves down with it.
        const TextLayout layout = TextLayout::Build(text, *Quicksand, {.Size = Size}, {0, 0, Width(c.Fits), 1000});
        EXPECT_EQ(LineTexts(text, layout), c.Lines) << c.Text;
    }

    const RichText text = RichText::Parse("hello world\nagain");
    // The rectangle is far too small in both directions, which shows that neither its width nor
    // its height breaks or drops a line here.
    EXPECT_EQ(LineTexts(text, TextLayout::Build(text, *Quicksand, {.Size = Size, .Wrap = false}, {0, 0, 10, 10})),
              (std::vector<std::string>{"hello world", "again"}))
        << "without wrapping only explicit breaks end lines";
}

TEST_F(TextLayoutTest, KernsAndPlacesEachGlyphAfterTheLast) {
    // Advances are given for a font of size 1 and have to be multiplied by the size.
    const float a = Quicksand->Advance(Quicksand->GlyphIndex('A')) * Size;
    const float v = Quicksand->Advance(Quicksand->GlyphIndex('V')) * Size;
    const TextLayout layout = Lay("AV", {.Size = Size}, {0, 0, 1000, 1000});
    ASSERT_EQ(layout.Glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.Glyphs[0].Pen.x, 0);
    // The margin of one unit makes sure that the pair is really kerned and the difference is not
    // just rounding.
    EXPECT_LT(layout.Glyphs[1].Pen.x, a - 1) << "kerned closer";
    // The line starts at 0, so its width is the pen of the last glyph plus the advance of that
    // glyph.
    EXPECT_FLOAT_EQ(layout.Lines[0].Width, layout.Glyphs[1].Pen.x + v);

    // Spaces take room but get no glyph; fallback glyphs come from their own font.
    const TextLayout mixed = Lay("A 你", {.Size = Size}, {0, 0, 1000, 1000});
    ASSERT_EQ(mixed.Glyphs.size(), 2u);
    // Glyphs and characters are numbered apart: the second glyph belongs to character 2, since the
    // space at 1 has none.
    EXPECT_EQ(mixed.Glyphs[1].Character, 2u);
    EXPECT_EQ(mixed.Glyphs[1].Glyph.Source, Hei.get());
    EXPECT_GT(mixed.Glyphs[1].Pen.x, a);
}

TEST_F(TextLayoutTest, AlignsLinesInTheRectangle) {
    // Spans x from 10 to 210 and y from 20 to 120. The offset from the origin reveals a layout
    // that forgets the position of the rectangle.
    const Rect rect{10, 20, 200, 100};
    const TextLayout reference = Lay("ab", {.Size = Size}, rect);
    const float width = reference.Lines[0].Width;
    const float height = reference.Extent.y;
    const float ascent = reference.Lines[0].Ascent;
    const float lefts[] = {10, 10 + (200 - width) / 2, 210 - width};
    // Top edge of the text for upper, middle and lower alignment. The middle of the rectangle is
    // at 70, and text at the bottom ends at 20, so its top is its height above that.
    const float tops[] = {120, 70 + height / 2, 20 + height};
    for (int alignment = 0; alignment < 9; ++alignment) {
        // The nine alignments are numbered row by row: the remainder by 3 picks the column, the
        // quotient the row. Number 5 is the right column (5 % 3 = 2) of the middle row (5 / 3 =
        // 1).
        const TextLayout layout = Lay("ab", {.Size = Size, .Alignment = static_cast<TextAlignment>(alignment)}, rect);
        EXPECT_NEAR(layout.Lines[0].Left, lefts[alignment % 3], 1e-3) << alignment;
        EXPECT_NEAR(layout.Lines[0].Baseline + ascent, tops[alignment / 3], 1e-3) << alignment;
        EXPECT_FLOAT_EQ(layout.Glyphs[0].Pen.x, layout.Lines[0].Left);
    }

    // Each line is aligned by its own width, its trailing spaces left out.
    const TextLayout right = Lay("a   \nbbb", {.Size = Size, .Alignment = TextAlignment::UpperRight}, rect);
    // Width leaves the trailing spaces out as well, so the visible "a" ends at the right edge, 10
    // + 200.
    EXPECT_NEAR(right.Lines[0].Left + right.Lines[0].Width, 210, 1e-3);
    EXPECT_NEAR(right.Lines[1].Left + right.Lines[1].Width, 210, 1e-3);
}

TEST_F(TextLayoutTest, SpacesLinesByTheFontsLineHeight) {
    const float lineHeight = Quicksand->Metrics().LineHeight * Size;
    for (const float spacing : {1.0f, 1.5f, 0.8f}) {
        const TextLayout layout = Lay("a\nb\nc", {.Size = Size, .LineSpacing = spacing}, {0, 0, 100, 100});
        ASSERT_EQ(layout.Lines.size(), 3u);
        EXPECT_NEAR(layout.Lines[0].Baseline - layout.Lines[1].Baseline, lineHeight * spacing, 1e-3);
        // The extent reaches from the top of the rectangle at 100 down to the descent below the
        // last baseline. Descent is a positive distance.
        EXPECT_NEAR(layout.Extent.y, 100 - layout.Lines[2].Baseline + layout.Lines[2].Descent, 1e-3);
    }
    // A larger size on a line makes room for it.
    const TextLayout sized = Lay("a\n<size=40>b</size>", {.Size = Size}, {0, 0, 100, 100});
    // The distance between two baselines follows the lower line, whose size is 40, twice the base
    // of 20.
    EXPECT_NEAR(sized.Lines[0].Baseline - sized.Lines[1].Baseline, lineHeight * 2, 1e-3);
    EXPECT_FLOAT_EQ(sized.Glyphs[1].Size, 40);
}

TEST_F(TextLayoutTest, TruncatesLinesBelowTheRectangle) {
    const float twoLines = Lay("a\nb", {.Size = Size}, {0, 0, 100, 1000}).Extent.y;
    // One unit more than two lines need: enough to absorb rounding, too little for a third line.
    const Rect rect{0, 0, 100, twoLines + 1};
    const TextLayout truncated = Lay("a\nb\nc", {.Size = Size, .Overflow = VerticalOverflow::Truncate}, rect);
    EXPECT_EQ(truncated.Lines.size(), 2u);
    EXPECT_EQ(truncated.Glyphs.size(), 2u);
    // Dropping the third line doesn't make the text fit: Fits tells whether all of it had room.
    EXPECT_FALSE(truncated.Fits);

    // By default the lines below the rectangle are kept, and only Fits reports them.
    const TextLayout overflowing = Lay("a\nb\nc", {.Size = Size}, rect);
    EXPECT_EQ(overflowing.Lines.size(), 3u);
    EXPECT_FALSE(overflowing.Fits);
    EXPECT_TRUE(Lay("a\nb", {.Size = Size}, rect).Fits);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string story = "The salon opens early today, and the first guest is already waiting <b>outside</b>.";
    const Rect rect{0, 0, 300, 120};
    TextSettings settings{.Size = 30, .BestFit = true, .MinSize = 8, .MaxSize = 60};
    const TextLayout fitted = Lay(story, settings, rect);
    EXPECT_TRUE(fitted.Fits);
    EXPECT_GT(fitted.Size, 8);
    EXPECT_LT(fitted.Size, 60);
    // Built without BestFit, so the larger size is used as it is. Together with the check of
    // fitted.Fits this pins the result to within one unit of the limit.
    EXPECT_FALSE(Lay(story, {.Size = fitted.Size + 1}, rect).Fits) << "one size larger overflows";
    EXPECT_FLOAT_EQ(fitted.Glyphs[0].Size, fitted.Size);

    // Sizes set by tags scale along.
    const TextLayout tagged = Lay("<size=60>A</size>a", settings, {0, 0, 1000, 1000});
    EXPECT_FLOAT_EQ(tagged.Size, 60);
    // The tag asks for 60 where the base is 30. Best fit raises the base to 60, twice as much, so
    // the tagged glyph doubles to 120.
    EXPECT_FLOAT_EQ(tagged.Glyphs[0].Size, 120);

    EXPECT_FLOAT_EQ(Lay("Hi", settings, rect).Size, 60) << "short text grows to the largest size";
    // When even the smallest size overflows, that size is used and Fits stays false.
    const TextLayout hopeless = Lay(story + story + story, settings, {0, 0, 50, 20});
    EXPECT_FLOAT_EQ(hopeless.Size, 8);
    EXPECT_FALSE(hopeless.Fits);
}

TEST_F(TextLayoutTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    const RichText text = RichText::Parse("hello world");
    const TextSettings settings{.Size = Size};
    // The last argument is the width at which the text wraps. It affects the height only.
    const Vec2 wide = TextLayout::PreferredSize(text, *Quicksand, settings, 1000);
    EXPECT_FLOAT_EQ(wide.x, Width("hello world"));

    const float oneLine = wide.y;
    // One unit too narrow for the line, so the text wraps into two. The preferred width remains
    // that of the unwrapped text.
    const Vec2 narrow = TextLayout::PreferredSize(text, *Quicksand, settings, wide.x - 1);
    EXPECT_FLOAT_EQ(narrow.x, wide.x);
    EXPECT_NEAR(narrow.y, oneLine + Quicksand->Metrics().LineHeight * Size, 1e-3);

    // Laid out in exactly its preferred size, the text fits on one line.
    const TextLayout layout = TextLayout::Build(text, *Quicksand, settings, {0, 0, wide.x, wide.y});
    EXPECT_EQ(layout.Lines.size(), 1u);
    EXPECT_TRUE(layout.Fits);
}

}  // namespace
}  // namespace Engine
