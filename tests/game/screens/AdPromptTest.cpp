/*
 * Runs the same tests over two prompts that ask a yes-or-no question and hand the answer to a
 * waiting coroutine. `Ask` pushes the prompt and starts that coroutine; the tests then tap a
 * button, ask again or close the panel, and step frames until the answer arrives.
 */
#include <optional>

#include "game/screens/ScreensFixture.h"
#include "game/screens/UIMsgAds.h"
#include "game/screens/UIMsgAds2Gold.h"

namespace Testing {
namespace {

template <class Prompt>
class AdPromptTest : public ScreensFixture {
protected:
    /// Pushes the prompt and asks it, as a caller does.
    Engine::Ref<Prompt> Ask(std::optional<bool>& answer) {
        // An empty reference comes back when the push fails, so callers assert on it before use.
        // `answer` is written from the running task and must outlive it.
        const Engine::Ref<Prompt> prompt = Push<Prompt>();
        if (!prompt) return prompt;
        Run([prompt, &answer]() -> Engine::Task<> { answer = co_await prompt->SetMessage(); });
        // The card grows in.
        StepSeconds(0.3f);
        return prompt;
    }

    static const Engine::SceneObject& Part(const Prompt& prompt, const char* path) {
        // The path has to exist, as the result of `Find` is dereferenced unchecked.
        return *prompt.GetObject().Find(path);
    }
};

using Prompts = ::testing::Types<Core::UIMsgAds, Core::UIMsgAds2Gold>;
TYPED_TEST_SUITE(AdPromptTest, Prompts);

TYPED_TEST(AdPromptTest, EachAnswerClosesThePromptBeforeTheCallerHearsIt) {
    for (const auto& [button, expected] : {std::pair{"WhiteBoard/Btn_Yes", true}, {"WhiteBoard/Btn_No", false}}) {
        std::optional<bool> answer;
        // `this->` is required throughout, because the base class depends on the type parameter.
        const auto prompt = this->Ask(answer);
        ASSERT_TRUE(prompt);
        // Starts as true, so the test also fails if the watcher below never gets to run.
        bool shownWhenAnswered = true;
        this->Run([&]() -> Engine::Task<> {
            co_await Engine::Until([&] { return answer.has_value(); });
            Engine::Ref<TypeParam> top;
            shownWhenAnswered = this->Panels().TryGetActivatePanel(top);
        });
        this->TapOn(this->Part(*prompt, button));
        ASSERT_TRUE(this->StepUntil([&] { return answer.has_value(); }, 1)) << button;
        EXPECT_EQ(*answer, expected) << button;
        // One more frame, for the watcher may be resumed only after the answer was seen here.
        this->Step();
        EXPECT_FALSE(shownWhenAnswered) << button;
        this->StepSeconds(0.3f);
        EXPECT_EQ(prompt->State(), Core::UIPanelState::Hide) << button;
    }
}

TYPED_TEST(AdPromptTest, TheHiddenPromptIsKeptAndAnswersAgain) {
    std::optional<bool> first;
    const auto prompt = this->Ask(first);
    ASSERT_TRUE(prompt);
    this->TapOn(this->Part(*prompt, "WhiteBoard/Btn_No"));
    // A long idle time, to show that the hidden prompt is not released meanwhile.
    this->StepSeconds(200);

    std::optional<bool> second;
    const auto again = this->Ask(second);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Get(), prompt.Get()) << "the same instance, not a new copy of the template";
    this->TapOn(this->Part(*again, "WhiteBoard/Btn_Yes"));
    ASSERT_TRUE(this->StepUntil([&] { return second.has_value(); }, 1));
    EXPECT_TRUE(*second);
}

TYPED_TEST(AdPromptTest, OnlyTheLatestQuestionHearsTheTap) {
    std::optional<bool> first;
    const auto prompt = this->Ask(first);
    ASSERT_TRUE(prompt);
    std::optional<bool> second;
    // Asks again on the open prompt without pushing it, so two callers wait on one panel.
    this->Run([&]() -> Engine::Task<> { second = co_await prompt->SetMessage(); });
    // The older caller is told no at once, so that it does not wait for ever.
    ASSERT_TRUE(this->StepUntil([&] { return first.has_value(); }, 0.1f));
    EXPECT_FALSE(*first);
    this->TapOn(this->Part(*prompt, "WhiteBoard/Btn_Yes"));
    ASSERT_TRUE(this->StepUntil([&] { return second.has_value(); }, 1));
    EXPECT_TRUE(*second);
}

TYPED_TEST(AdPromptTest, AQuestionClosedByOthersIsAnsweredNo) {
    std::optional<bool> answer;
    ASSERT_TRUE(this->Ask(answer));
    // No button is tapped, so closing alone has to release the caller.
    this->Panels().PopAll();
    ASSERT_TRUE(this->StepUntil([&] { return answer.has_value(); }, 1));
    EXPECT_FALSE(*answer);
}

}  // namespace
}  // namespace Testing
