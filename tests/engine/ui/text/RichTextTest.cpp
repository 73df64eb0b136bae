/*
 * Checks how markup turns into styled characters, and how UTF-8 is read and written. The parser
 * tests flatten a parsed text with Runs into one string that shows where the style changes, so a
 * whole parse is compared with a single literal. Characters and Styles run in parallel, one style
 * for each code point, and Runs relies on that. The Utf8 test covers the decoder, including
 * malformed bytes, and the counting, appending and cutting of code points.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

std::string Hex(const Color& color) {
    const Color32 c = Color32::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

/// Runs of equal style, as "[attributes:text]", with sizes worked out for a label of size 20.
std::string Runs(const RichText& text) {
    // Finished runs collect in out, while run holds the one still open, beginning with its
    // attributes.
    std::string out;
    std::string run;
    const auto describe = [](const TextStyle& style) {
        std::string attributes;
        if (style.Bold) attributes += " b";
        if (style.Italic) attributes += " i";
        if (style.Tint) attributes += " " + Hex(*style.Tint);
        // Relative sizes are resolved against 20, so 50% shows as s10 and +8 as s28. A size that
        // comes to 20 is left out, as if no tag had set it.
        if (style.Size(20) != 20) attributes += fmt::format(" s{:g}", style.Size(20));
        // Each attribute is added with a leading space, and substr drops the first one. Unstyled
        // text gets no colon, so it reads "[plain]".
        return attributes.empty() ? attributes : attributes.substr(1) + ":";
    };
    for (std::size_t i = 0; i < text.Characters.size(); ++i) {
        // A change of style closes the open run. The last run has no change after it and is closed
        // behind the loop.
        if (i == 0 || text.Styles[i] != text.Styles[i - 1]) {
            if (i > 0) out += "[" + run + "]";
            run = describe(text.Styles[i]);
        }
        Utf8::Append(run, text.Characters[i]);
    }
    if (!text.Characters.empty()) out += "[" + run + "]";
    return out;
}

struct Case {
    const char* Input;
    const char* Expected;
};

TEST(RichText, TagsNestCloseAndFallBackToText) {
    // A nested percentage applies to the size around it: 50% inside 60 gives 30, not 10.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"", ""},
        {"a<b>b</b>c", "[a][b:b][c]"},
        {"<b>x<i>y</i>z</b>", "[b:x][b i:y][b:z]"},
        // A closing tag ends the innermost tag of its own kind, even across others.
        {"<b>x<i>y</b>z</i>", "[b:x][b i:y][i:z]"},
        {"<b>left open", "[b:left open]"},
        {"<B>x</b>", "[b:x]"},
        {"<color=#ee5586>p</color>", "[#ee5586ff:p]"},
        {"<color=#f008>p</color>", "[#ff000088:p]"},
        {"<color=red>r</color><color=\"orange\">o</color><COLOR=Blue>b</color>",
         "[#ff0000ff:r][#ffa500ff:o][#0000ffff:b]"},
        {"<color=red>a<color=blue>b</color>c</color>d", "[#ff0000ff:a][#0000ffff:b][#ff0000ff:c][d]"},
        {"<size=40>a</size>", "[s40:a]"},
        {"<size=50%>a</size><size=+8>b</size><size=-5>c</size>", "[s10:a][s28:b][s15:c]"},
        {"<size=60><size=50%>a</size>b</size>", "[s30:a][s60:b]"},
        {"<b><size=30><color=white>x</color></size></b>", "[b #ffffffff s30:x]"},
        // Whatever is not a tag that means something is shown as written.
        {"<foo>x</foo>", "[<foo>x</foo>]"},
        {"</b>x", "[</b>x]"},
        {"<b>x</b></b>", "[b:x][</b>]"},
        {"<color=nocolor>x</color>", "[<color=nocolor>x</color>]"},
        {"<color=#12345>x", "[<color=#12345>x]"},
        {"<color=>x", "[<color=>x]"},
        {"<size=abc>x<size=0>y<size=4x>z", "[<size=abc>x<size=0>y<size=4x>z]"},
        {"<b=1>x</b=1>", "[<b=1>x</b=1>]"},
        {"<b", "[<b]"},
        {"a < b and c > d", "[a < b and c > d]"},
        {"x<<b>y", "[x<][b:y]"},
        {"<noparse><b></noparse>x", "[<b>x]"},
        {"<noparse>a</b>", "[a</b>]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Runs(RichText::Parse(c.Input)), c.Expected) << c.Input;
    }
}

TEST(RichText, TagsOffShowsEverything) {
    EXPECT_EQ(Runs(RichText::Parse("<b>x</b><color=red>y", false)), "[<b>x</b><color=red>y]");
}

TEST(RichText, CountsCodePointsNotBytes) {
    const RichText text = RichText::Parse("你好<b>世界</b>é!");
    EXPECT_EQ(text.Characters, U"你好世界é!");
    // Six code points, although the text takes far more bytes. Indices 2 and 3 are the bold pair,
    // and 4 is the first character after the closing tag.
    EXPECT_EQ(text.Styles.size(), 6u);
    EXPECT_TRUE(text.Styles[2].Bold);
    EXPECT_FALSE(text.Styles[4].Bold);
}

TEST(Utf8, ReadsEverySequenceAndReplacesMalformedBytes) {
    const struct {
        std::string_view Input;
        std::u32string Expected;
    } cases[] = {
        {"aé你😀", U"aé你😀"},
        {"\xff", U"\uFFFD"},
        {"a\xe4\xbd", U"a\uFFFD\uFFFD"},          // cut off
        {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xe4x", U"\uFFFDx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.Input), c.Expected) << c.Input;
        // Length has to agree with Decode on malformed input too, so each replacement character
        // counts as one.
        EXPECT_EQ(Utf8::Length(c.Input), c.Expected.size());
    }

    std::string encoded;
    // The u32string leaves out the literal's terminating zero, which a loop over the bare array
    // would append as well.
    for (const char32_t code : std::u32string(U"aé你😀")) Utf8::Append(encoded, code);
    EXPECT_EQ(encoded, "aé你😀");
    // The limit counts code points: three of them are 1 + 2 + 3 = 6 bytes here.
    EXPECT_EQ(Utf8::Prefix("aé你😀", 3), "aé你");
    EXPECT_EQ(Utf8::Prefix("ab", 5), "ab");
}

}  // namespace
}  // namespace Engine
