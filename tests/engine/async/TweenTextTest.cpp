#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/TextTween.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(TweenTextTest, StopsCountCodePointsAndKeepTagsWhole) {
    struct Case {
        const char* Text;
        bool RichText;
        std::vector<std::size_t> Stops;
    };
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

class TypeTextTest : public Testing::EngineTest {
protected:
    Scope scope;
    std::vector<std::string> shown;
};

TEST_F(TypeTextTest, TypesACharacterAtATimeAndNeverHalfATag) {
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

TEST_F(TypeTextTest, LoopsTypeTheTextAgain) {
    Tweens::TypeText(
        scope, [&](std::string_view partial) { shown.emplace_back(partial); }, "ab", 0.2f, false)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    StepSeconds(1);
    EXPECT_THAT(shown, ElementsAre("", "a", "ab", "a", ""));
}

}  // namespace
