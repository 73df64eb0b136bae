/*
 * Pins down how text is typed out a character at a time without cutting through a tag or a UTF-8
 * sequence. TypingStops gives the byte offsets at which a text may be cut, and TypedOver lays the
 * first characters of one text over another. Both are checked as plain functions first.
 * TypeTextTest then runs Tweens::TypeText over stepped time, gathers what the callback gets in
 * `shown`, and compares it with what those two functions give.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/TextTween.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Stops are byte offsets, indexed by the number of characters typed. For the bold Hi, zero
// characters is already offset 3, behind the opening tag, H ends at 4, and i takes the closing tag
// along to 9. With rich text off, the same nine bytes count as nine characters.
TEST(TweenTextTest, StopsCountCodePointsAndKeepTagsWhole) {
    struct Case {
        const char* Text;
        bool RichText;
        std::vector<std::size_t> Stops;
    };
    // A bracket that starts no complete tag counts as a character, and so does a byte that is not
    // valid UTF-8: é takes two bytes and \xff one, hence 0, 2, 3.
    const std::vector<Case> cases{
        {"", true, {0}},
        {"abc", true, {0, 1, 2, 3}},
        {"你好", true, {0, 3, 6}},
        {"<b>Hi</b>", true, {3, 4, 9}},
        {"<b>Hi</b>", false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"<color=#ff0000>红</color>色", true, {15, 26, 29}},
        {"<size=40><i>A</i></size>", true, {12, 24}},
        {"a < b <3", true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"<b", true, {0, 1, 2}},
        {"é\xff", true, {0, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(TypingStops(c.Text, c.RichText), c.Stops) << c.Text;
}

TEST(TweenTextTest, TypingOverATextReplacesItACharacterAtATime) {
    struct Case {
        const char* Start;
        const char* End;
        std::size_t Count;
        const char* Shown;
        bool RichText = true;
    };
    // Count runs over both texts at once. With abcd, xy and 3, the end text has only two
    // characters to give, yet three of the start are gone, which leaves xyd. A count beyond both
    // texts gives the whole end text.
    const std::vector<Case> cases{
        {"hello", "world", 0, "hello"},
        {"hello", "world", 2, "wollo"},
        {"hello", "world", 5, "world"},
        {"hello", "world", 9, "world"},
        {"abcd", "xy", 3, "xyd"},
        {"ab", "wxyz", 3, "wxy"},
        {"你好吗", "abc", 1, "a好吗"},
        {"abc", "你好吗", 2, "你好c"},
        // The part of the end text closes its runs, the rest of the start text opens its own again.
        {"hello", "<b>wo</b>rld", 1, "<b>w</b>ello"},
        {"hello", "<b>wo</b>rld", 2, "<b>wo</b>llo"},
        {"hello", "<i><b>wo</b>rld</i>", 3, "<i><b>wo</b>r</i>lo"},
        {"<color=red>hello</color>", "HELLO", 0, "<color=red>hello</color>"},
        {"<color=red>hello</color>", "HELLO", 2, "HE<color=red>llo</color>"},
        {"<size=40>he</size>llo", "HELLO", 1, "H<size=40>e</size>llo"},
        {"hello", "<b>world</b>", 5, "<b>world</b>"},
        {"hi", "<b>world</b>", 2, "<b>wo"},
        {"<b>x", "abcd", 1, "ab>x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypedOver(c.Start, c.End, c.Count, c.RichText), c.Shown)
            << c.Start << " / " << c.End << " / " << c.Count;
    }
}

class TypeTextTest : public Testing::EngineTest {
protected:
    Scope scope;
    std::vector<std::string> shown;
};

TEST_F(TypeTextTest, TypesACharacterAtATimeAndNeverHalfATag) {
    // Seven characters in seven seconds at linear ease make one a second, so 2.5 seconds in, two
    // are typed and the closing color tag has come with the second.
    const std::string text = "<color=#ff0000>你好</color>, <b>世界</b>!";
    const std::vector<std::size_t> stops = TypingStops(text, true);
    ASSERT_EQ(stops.size(), 8u) << "seven characters";
    Tweens::TypeText(
        scope, [&](std::string_view partial) { shown.emplace_back(partial); }, text, 7)
        .SetEase(Ease::Linear);
    StepSeconds(2.5f);
    EXPECT_EQ(shown.back(), "<color=#ff0000>你好</color>");
    StepSeconds(4.5f);
    std::vector<std::string> expected;
    for (const std::size_t stop : stops) expected.push_back(text.substr(0, stop));
    EXPECT_THAT(shown, ElementsAreArray(expected)) << "each partial text once, in order";
}

TEST_F(TypeTextTest, TypesOverTheTextShownBefore) {
    // Eleven visible characters against three: the longer text sets the number of steps, here one
    // every 0.1 seconds, and counts 0 to 11 make twelve texts.
    const std::string start = "<color=red>Hello</color> there", end = "<b>Bye</b>";
    Tweens::TypeText(
        scope, [&](std::string_view partial) { shown.emplace_back(partial); }, start, end, 1.1f)
        .SetEase(Ease::Linear);
    StepSeconds(2);
    std::vector<std::string> expected;
    for (std::size_t count = 0; count <= 11; ++count) expected.push_back(TypedOver(start, end, count, true));
    EXPECT_THAT(shown, ElementsAreArray(expected)) << "a step for each of the longer text's characters";
    EXPECT_EQ(shown.front(), start);
    EXPECT_EQ(shown.back(), end);
}

TEST_F(TypeTextTest, LoopsTypeTheTextAgain) {
    Tweens::TypeText(
        scope, [&](std::string_view partial) { shown.emplace_back(partial); }, "ab", 0.2f, false)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    StepSeconds(1);
    // The second loop runs backwards, and the full text at the turn is reported once, not twice.
    EXPECT_THAT(shown, ElementsAre("", "a", "ab", "a", ""));
}

}  // namespace
