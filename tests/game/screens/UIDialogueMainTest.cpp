/*
 * Runs the salon talk over small tables written by each test and checks its timing, its choice of
 * words, its typing sound and the place of its bubble. Start has to come before the panel is
 * pushed, since the talk reads its rows from the data hub. The end of a talk is seen from outside
 * as one Fsm_OnMove event, counted in Moves, so zero means still talking or cut short. Expected
 * times are built from the panel's own StartDelay and BubbleStay, with a small margin on each
 * side.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/screens/TalkFixture.h"
#include "game/screens/UIDialogueMain.h"

namespace Testing {
namespace {

using Code::UIDialogueMain;

class UIDialogueMainTest : public TalkFixture {
protected:
    void SetUp() override {
        TalkFixture::SetUp();
        _moves.AddListener<Code::BeautyPropEventDefine::Fsm_OnMove>([this](const Core::IEventMessage&) { ++Moves; });
    }
    void TearDown() override {
        // The listener captures this fixture, so it goes before the base class takes the rest
        // down.
        _moves.RemoveAllListener();
        TalkFixture::TearDown();
    }

    static Engine::Ref<UIDialogueMain> Talk() {
        Engine::Ref<UIDialogueMain> talk;
        Panels().TryGetActivatePanel(talk);
        return talk;
    }
    /// The words of the bubble on screen; empty between bubbles.
    static std::string Bubble(const UIDialogueMain& talk) {
        return talk.ActiveChats().empty() ? "" : talk.ActiveChats().back()->Text()->Text();
    }
    void TapTheScreen(const UIDialogueMain& talk) { TapOn(*talk.GetObject().Find("BG")); }

    int Moves = 0;

private:
    Core::EventGroup _moves;
};

TEST_F(UIDialogueMainTest, WithoutRowsTheTalkEndsWhereItsFirstRowWouldShow) {
    Start({});
    ASSERT_TRUE(Push<UIDialogueMain>());
    // Steps to 0.1 s before the start delay ends and then to 0.1 s after it, which pins the end of
    // the talk to that moment.
    StepSeconds(UIDialogueMain::StartDelay - 0.1f);
    EXPECT_EQ(Moves, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Moves, 1) << "the flight goes on";
    StepSeconds(0.3f);
    EXPECT_FALSE(Talk());
}

TEST_F(UIDialogueMainTest, TheChosenAnswerPicksTheGuestsWordsWhileHerRowHasThem) {
    FixtureTables rows;
    // With plate 1 ("B") chosen, the next row gives its text 1, "After B". "Just this" has no text
    // 1, so its first is used, and from there the choice is forgotten: the last row says "Back to
    // the first" although it does have a text 1.
    rows.Dialogues = {Line(1, false, {"Hello"}),      Line(1, true, {"Only one answer"}),
                      Line(1, true, {"A", "B", "C"}), Line(1, false, {"After A", "After B"}),
                      Line(1, false, {"Just this"}),  Line(1, false, {"Back to the first", "Not this"})};
    Start(rows);
    const Engine::Ref<UIDialogueMain> talk = Push<UIDialogueMain>();
    // "Hello" has five characters at 0.1 s each, so it is fully typed 0.5 s after the delay.
    StepSeconds(UIDialogueMain::StartDelay + 0.6f);
    EXPECT_EQ(Bubble(*talk), "Hello");
    EXPECT_TRUE(talk->ActivePlans().empty());
    StepSeconds(UIDialogueMain::BubbleStay + 0.1f);
    ASSERT_EQ(talk->ActivePlans().size(), 3u) << "the player's row with one answer is passed over at once";
    for (int i = 0; i < 3; ++i) {
        const auto& plan = *talk->ActivePlans()[static_cast<std::size_t>(i)];
        // Plates alternate between the two backgrounds: 0 and 2 take SpriteL, 1 takes SpriteR.
        EXPECT_EQ(plan.Background()->GetSprite(), i % 2 == 0 ? plan.SpriteL() : plan.SpriteR()) << "plate " << i;
    }
    EXPECT_EQ(talk->ActivePlans()[1]->Text()->Text(), "B");

    TapOn(talk->ActivePlans()[1]->GetObject());
    EXPECT_EQ(talk->PlanIndex(), 1);
    EXPECT_TRUE(talk->ActivePlans().empty());
    std::vector<std::string> said;
    // Each round waits for a bubble, taps to complete it, notes its words and waits until it is
    // gone. Reading before the tap could catch half a text. The limit of five rounds ends the loop
    // even if the talk never does.
    while (Moves == 0 && said.size() < 5) {
        ASSERT_TRUE(StepUntil([&] { return !Bubble(*talk).empty(); }, 2));
        TapTheScreen(*talk);
        said.push_back(Bubble(*talk));
        ASSERT_TRUE(StepUntil([&] { return Bubble(*talk).empty() || Moves > 0; }, 2));
    }
    EXPECT_EQ(said, (std::vector<std::string>{"After B", "Just this", "Back to the first"}));
    EXPECT_EQ(Moves, 1);
}

TEST_F(UIDialogueMainTest, ABubbleOfTwentyCharactersTypesInTwoSecondsAndATapShowsItWholeAtOnce) {
    const std::string twenty = "Twenty characters!!!";
    ASSERT_EQ(twenty.size(), 20u);
    FixtureTables rows;
    rows.Dialogues = {Line(1, false, {twenty}), Line(1, false, {twenty + " And on."})};
    Start(rows);
    const Engine::Ref<UIDialogueMain> talk = Push<UIDialogueMain>();
    ASSERT_TRUE(StepUntil([&] { return !talk->ActiveChats().empty(); }, 1));
    int frames = 0;
    // Counts the frames until the whole text stands there; 20 characters at 0.1 s make 2 s. The
    // cap of 300 turns a stuck bubble into a failed check instead of an endless loop.
    while (Bubble(*talk) != twenty && frames < 300) {
        EXPECT_TRUE(IsTypingHeard());
        Step();
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * FrameTime, 2, 0.05f) << "0.1 s a character";
    Step();
    EXPECT_FALSE(IsTypingHeard());
    StepSeconds(0.5f);
    TapTheScreen(*talk);
    EXPECT_EQ(Bubble(*talk), twenty) << "a typed bubble stays a second, which a tap does not hurry";
    frames = 0;
    while (Bubble(*talk) == twenty && frames < 120) {
        Step();
        ++frames;
    }
    // The stay is added up from the 0.5 s before the tap, the frames counted here and three more
    // spent outside the loop, such as the single Step after the typing.
    EXPECT_NEAR(0.5f + static_cast<float>(frames + 3) * FrameTime, UIDialogueMain::BubbleStay, 0.05f);

    ASSERT_TRUE(StepUntil([&] { return !Bubble(*talk).empty(); }, 0.5f));
    // This text has 28 characters and needs 2.8 s, so after 0.3 s it is still being typed when the
    // tap comes.
    StepSeconds(0.3f);
    TapTheScreen(*talk);
    EXPECT_EQ(Bubble(*talk), twenty + " And on.") << "a tap while it types shows it whole";
    EXPECT_FALSE(IsTypingHeard());
    EXPECT_EQ(TypingSourcesOut(), 0);
    // The stay is counted from the tap: nothing may happen 0.15 s before it is over, and the talk
    // must have ended 0.05 s after.
    StepSeconds(UIDialogueMain::BubbleStay - 0.15f);
    EXPECT_EQ(Moves, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Moves, 1) << "the next row follows a second later: here, the end";
}

TEST_F(UIDialogueMainTest, ATalkClosedWhileItTypesGivesItsSoundBackAndSaysNothing) {
    FixtureTables rows;
    rows.Dialogues = {Line(1, false, {"A long first bubble of the talk"}), Line(1, false, {"Next"})};
    Start(rows);
    ASSERT_TRUE(Push<UIDialogueMain>());
    // One second into a bubble of 31 characters, which takes 3.1 s to type, so its sound source is
    // certainly still borrowed.
    StepSeconds(UIDialogueMain::StartDelay + 1);
    ASSERT_EQ(TypingSourcesOut(), 1);
    Panels().PopAll();
    StepSeconds(0.4f);
    EXPECT_EQ(TypingSourcesOut(), 0);
    EXPECT_FALSE(IsTypingHeard());
    // Long enough for the rest of both rows to be typed and shown, so a talk that lived on after
    // closing would have sent its event by now.
    StepSeconds(5);
    EXPECT_EQ(Moves, 0);
}

TEST_F(UIDialogueMainTest, TheBubbleStandsWhereTheCameraSeesTheGuestsAnchorAndStaysOnTheScreen) {
    FixtureTables rows;
    rows.Dialogues = {Line(1, false, {"A bubble wide enough to reach past the right edge of the screen"})};
    Start(rows);
    Engine::SceneObject& eye = Engine::SceneObject::Create("Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetProjection(Engine::Projection::Perspective);
    camera.SetFieldOfView(60);
    eye.GetTransform().SetPosition(Engine::Vec3(0, -1.2f, -21));
    Engine::SceneObject& anchor = Engine::SceneObject::Create("Chat");
    // Where the rig holds it: beside the head, right of the middle of the screen.
    anchor.GetTransform().SetPosition(Engine::Vec3(2.6f, 4.2f, 0));

    const Engine::Ref<UIDialogueMain> talk = Push<UIDialogueMain>();
    talk->SetChat(anchor.GetTransform());
    const Engine::Vec3 expected = camera.WorldToScreenPoint(anchor.GetTransform().Position());
    // Read without a frame in between: SetChat itself has to place the bubbles' parent.
    const Engine::Vec3 chats = talk->GetObject().Find("Chats")->GetTransform().Position();
    EXPECT_NEAR(chats.x, expected.x, 0.5f);
    EXPECT_NEAR(chats.y, expected.y, 0.5f);

    StepSeconds(UIDialogueMain::StartDelay + 0.1f);
    ASSERT_FALSE(talk->ActiveChats().empty());
    Step();
    // The anchor stands right of the middle and the text is wide, so the bubble has to be kept
    // inside the screen instead of simply starting at the anchor.
    const auto corners = talk->ActiveChats().back()->Body()->WorldCorners();
    EXPECT_GE(corners[0].x, 0);
    EXPECT_LE(corners[2].x, static_cast<float>(ScreenSize.x));
}

}  // namespace
}  // namespace Testing
