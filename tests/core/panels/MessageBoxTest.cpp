/*
 * Asks questions through the UI manager's message box and answers them with taps at fixed screen
 * positions. Each question is awaited in a task of its own while the test steps the game, so the
 * answer arrives in a shared value some frames later. The tests cover both answers, the box with
 * one button, the information form that does not wait for a tap, and a second question while one
 * is open. The box has to be showing before its captions are read or its buttons tapped.
 */
#include "core/panels/UIManagerFixture.h"
#include "core/panels/UIMsg.h"

namespace Testing {
namespace {

using Engine::Json;

/// A rectangle placed from its parent's bottom-left corner, in canvas units.
Json At(float x, float y, float width, float height) {
    return {{"type", "RectTransform"},
            {"fields",
             {{"anchorMin", {0, 0}},
              {"anchorMax", {0, 0}},
              {"pivot", {0, 0}},
              {"anchoredPosition", {x, y}},
              {"sizeDelta", {width, height}}}}};
}

Json Text(const std::string& name, Json rect) {
    return {{"name", name}, {"transform", std::move(rect)}, {"components", {{{"type", "Label"}}}}};
}

/// The parts that the message box binds, where the shipped template has them, in screen pixels.
class MessageBoxTest : public UIManagerTest {
protected:
    // Centres of the two buttons. The template places each rectangle around its centre: Yes spans
    // 130 to 330 across and 450 to 550 up, No spans 390 to 590 at the same height, so a tap can
    // hit only one of them.
    static constexpr Engine::Vec2 Yes{230, 500};
    static constexpr Engine::Vec2 No{490, 500};

    MessageBoxTest() {
        // In spite of its name this is a plain image. The dark board uses it alone, and the two
        // buttons pair it with a Button component.
        const Json button = {{"type", "Image"}};
        // WhiteBoard and Btn_ start at the corner and fill the canvas, so the positions of the
        // buttons inside them are screen positions as well.
        AddTemplate("UIMsg", {{"name", "UIMsg"},
                              {"transform",
                               {{"type", "RectTransform"},
                                {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}}},
                              {"components", {{{"type", "Core.UIMsg"}}}},
                              {"children",
                               {{{"name", "BlackBoard"}, {"transform", At(0, 0, 720, 1280)}, {"components", {button}}},
                                {{"name", "WhiteBoard"},
                                 {"transform", At(0, 0, 720, 1280)},
                                 {"children",
                                  {{{"name", "Img_TitleBG"},
                                    {"transform", At(160, 800, 400, 100)},
                                    {"children", {Text("Txt_Title", At(0, 0, 400, 100))}}},
                                   Text("Txt_Message", At(80, 600, 560, 160)),
                                   {{"name", "Btn_"},
                                    {"transform", At(0, 0, 720, 1280)},
                                    {"children",
                                     {{{"name", "Yes"},
                                       {"transform", At(Yes.x - 100, Yes.y - 50, 200, 100)},
                                       {"components", {button, {{"type", "Button"}}}},
                                       {"children", {Text("Txt_Yes", At(0, 0, 200, 100))}}},
                                      {{"name", "No"},
                                       {"transform", At(No.x - 100, No.y - 50, 200, 100)},
                                       {"components", {button, {{"type", "Button"}}}},
                                       {"children", {Text("Txt_No", At(0, 0, 200, 100))}}}}}}}}}}}});
        Start(R"(, {"AssemblyName": "Core.UIMsg", "Path": "UIMsg", "UILayer": "Top"})");
    }

    /// Asks a question and leaves it open once the box shows it.
    std::shared_ptr<std::optional<bool>> Ask(std::string cancel, std::string question = "Use the new brush?") {
        // Shared with the task, which writes to it after this function has returned. It stays
        // empty until the box is answered, which is different from holding false.
        auto answer = std::make_shared<std::optional<bool>>();
        Run([answer, cancel, question]() -> Engine::Task<> {
            *answer = co_await Manager().ShowMsg(question, "Yes", cancel, "Brushes");
        });
        // The box is looked for first, because Caption needs one. The message is compared as well,
        // since a box that is used again could still show the question before.
        EXPECT_TRUE(StepUntil([&] { return Box() && Caption("WhiteBoard/Txt_Message") == question; }, 1));
        return answer;
    }

    // Gives an empty handle when no message box is active, which the tests use to see that it has
    // gone.
    static Engine::Ref<Core::UIMsg> Box() {
        Engine::Ref<Core::UIMsg> box;
        Manager().TryGetActivatePanel(box);
        return box;
    }

    // Needs an active box and a path that leads to a label; neither is checked here.
    static std::string Caption(const char* path) {
        Engine::Ref<Core::UIMsg> box;
        Manager().TryGetActivatePanel(box);
        return box->GetObject().Find(path)->GetComponent<Engine::Label>()->Text();
    }

    // False as well when a parent of the object is hidden. Needs an active box, like Caption.
    static bool IsShown(const char* path) { return Box()->GetObject().Find(path)->IsActiveInHierarchy(); }
};

TEST_F(MessageBoxTest, TheFirstButtonAnswersTrueAndTheSecondFalse) {
    struct Case {
        Engine::Vec2 Press;
        bool Answer;
    };
    for (const Case& c : {Case{Yes, true}, Case{No, false}}) {
        const auto answer = Ask("No");
        StepSeconds(0.3f);
        EXPECT_EQ(Caption("WhiteBoard/Btn_/Yes/Txt_Yes"), "Yes");
        EXPECT_EQ(Caption("WhiteBoard/Btn_/No/Txt_No"), "No");
        EXPECT_EQ(Caption("WhiteBoard/Img_TitleBG/Txt_Title"), "Brushes");
        EXPECT_TRUE(IsShown("WhiteBoard/Btn_/No"));
        // Held on to because Box() comes back empty once the box has closed, while its state is
        // still to be read.
        const Engine::Ref<Core::UIMsg> box = Box();

        Tap(c.Press);
        // Answered while the box is still closing, and only once however often the player taps.
        ASSERT_TRUE(answer->has_value());
        EXPECT_EQ(**answer, c.Answer);
        // OnHide lies between shown and Hide, so the answer did not wait for the closing to end.
        EXPECT_EQ(box->State(), Core::UIPanelState::OnHide);
        Tap(c.Press);
        StepSeconds(0.3f);
        EXPECT_FALSE(Box());
        EXPECT_EQ(box->State(), Core::UIPanelState::Hide);
    }
}

// An empty second caption hides the No button altogether. The remaining one sits in the usual
// place and answers true.
TEST_F(MessageBoxTest, WithoutASecondCaptionTheBoxHasOneButtonThatAnswersTrue) {
    const auto answer = Ask("");
    EXPECT_FALSE(IsShown("WhiteBoard/Btn_/No"));
    const Engine::Ref<Core::UIMsg> box = Box();
    StepSeconds(0.3f);
    Tap(Yes);
    ASSERT_TRUE(answer->has_value());
    EXPECT_TRUE(**answer);

    // The same box comes back for the next question, with both buttons again.
    StepSeconds(0.3f);
    // The box that just closed is shown again, so the No button hidden for the last question has
    // to be switched on again.
    Ask("No", "And the new comb?");
    EXPECT_EQ(Box(), box);
    EXPECT_TRUE(IsShown("WhiteBoard/Btn_/No"));
}

TEST_F(MessageBoxTest, TheInformationBoxHasOneOkButtonAndATitleBarOnlyWithATitle) {
    bool shown = false;
    // This form gives no answer, and its await ends once the box is up. The flag is therefore set
    // while the box is still open, before any tap.
    Run([&]() -> Engine::Task<> {
        co_await Manager().ShowMsg("Your album is full.", "");
        shown = true;
    });
    ASSERT_TRUE(StepUntil([&] { return shown; }, 1));
    EXPECT_FALSE(IsShown("WhiteBoard/Img_TitleBG"));
    EXPECT_FALSE(IsShown("WhiteBoard/Btn_/No"));
    EXPECT_EQ(Caption("WhiteBoard/Btn_/Yes/Txt_Yes"), "OK");
    EXPECT_EQ(Caption("WhiteBoard/Txt_Message"), "Your album is full.");
    StepSeconds(0.3f);
    Tap(Yes);
    StepSeconds(0.3f);
    EXPECT_FALSE(Box());

    // Leaving the title out is not the same as passing an empty one: the bar comes back with a
    // default caption.
    Run([&]() -> Engine::Task<> { co_await Manager().ShowMsg("Saved."); });
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Box()); }, 1));
    EXPECT_TRUE(IsShown("WhiteBoard/Img_TitleBG"));
    EXPECT_EQ(Caption("WhiteBoard/Img_TitleBG/Txt_Title"), "提示");
}

// The second call throws out of its await, so it has to be caught inside the task. The failure
// text names the refused question, one line is logged, and the first box keeps its message and can
// still be answered.
TEST_F(MessageBoxTest, ASecondBoxWhileOneIsShownFailsAndShowsNothing) {
    const auto first = Ask("No");
    std::string failure;
    Run([&]() -> Engine::Task<> {
        try {
            co_await Manager().ShowMsg("And this?", "Yes", "No");
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    // One frame is enough, as the refusal does not wait for the open box.
    Step();
    EXPECT_THAT(failure, testing::HasSubstr("And this?"));
    EXPECT_EQ(Logs.Take("已经显示类型为UIMsg的UI,无法重复显示"), 1);
    EXPECT_EQ(Caption("WhiteBoard/Txt_Message"), "Use the new brush?");

    // Closed by someone else, the open question is answered no rather than left waiting.
    Manager().PopAll();
    StepSeconds(0.3f);
    // The value must be there before it is read: closing the box has to give an answer, and that
    // answer is false.
    ASSERT_TRUE(first->has_value());
    EXPECT_FALSE(**first);
}

}  // namespace
}  // namespace Testing
