// The highlighter as the player brushes it: only the time the finger moves counts, the brush works while it moves
// and rests a moment after it stops, and leaving the step unfinished takes the highlight off again.
#include <gtest/gtest.h>

#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;

class FaceHighLightTest : public MakeupVisit {};

TEST_F(FaceHighLightTest, OnlyTheTimeTheFingerMovesCountsAndRestingPausesTheBrush) {
    StartMakeup();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrush(*this); }, 3));
    Step();
    EXPECT_TRUE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]) << "the finger hint while brushing";
    EXPECT_FLOAT_EQ(MakeupPlay::HighLight(*this).FaceHighLight->GetColor().a, 0);

    MakeupPlay::Brush(*this, 2);
    const float brushed = HighLighter().Progress();
    EXPECT_NEAR(brushed, 2.0f / 5, 0.02f);
    EXPECT_FLOAT_EQ(MakeupPlay::HighLight(*this).FaceHighLight->GetColor().a, brushed) << "fades in as it goes";

    // A finger that rests on the face, and then none: no time counts, and the brush rests 0.2 s later.
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down({2.2f, -1.5f, 0});
    Step(6);
    EXPECT_TRUE(Plays(Code::ClipType::Brush));
    EXPECT_TRUE(Brush().Effect->IsActiveSelf());
    Step(12);
    EXPECT_FALSE(Plays(Code::ClipType::Brush));
    EXPECT_FALSE(Brush().Effect->IsActiveSelf()) << "sparkles gone";
    EXPECT_FALSE(Brush().Sprite->IsEnabled()) << "the bristles still";
    finger.Up();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(HighLighter().Progress(), brushed);
    EXPECT_TRUE(Screen().Offered.empty());

    // Movement far from the face counts as well; the rest of the five seconds finishes the step.
    finger.Down({-3.5f, 4, 0});
    for (int frame = 0; frame < 60 * 3 + 12; ++frame) {
        finger.MoveTo({-3.5f + 0.4f * std::sin(frame * 0.3f), 4, 0});
        Step();
        if (frame == 60) EXPECT_TRUE(Plays(Code::ClipType::Brush));
    }
    finger.Up();
    Step();
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_FLOAT_EQ(MakeupPlay::HighLight(*this).FaceHighLight->GetColor().a, 1);
    EXPECT_FALSE(Plays(Code::ClipType::Brush)) << "stopped at once";
    EXPECT_FALSE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]);
    EXPECT_FALSE(Brush().GetObject().IsActiveSelf()) << "the brush goes";
    EXPECT_FALSE(MakeupPlay::CanBrush(*this)) << "the rings go";
}

TEST_F(FaceHighLightTest, LeftUnfinishedItTakesTheGlowOffAndFinishedItKeepsItForTheNextStep) {
    StartMakeup();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrush(*this); }, 3));
    MakeupPlay::Brush(*this, 2);
    Screen().Back();
    EXPECT_EQ(HighLighter().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(MakeupPlay::HighLightLook(*this), "0.00");
    EXPECT_FALSE(MakeupPlay::CanBrush(*this));
    EXPECT_FALSE(Brush().GetObject().IsActiveSelf());
    EXPECT_FALSE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]);

    // Afresh: the whole five seconds again.
    FinishFiller();
    Screen().Next();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrush(*this); }, 3));
    EXPECT_FLOAT_EQ(HighLighter().Progress(), 0);
    MakeupPlay::FinishHighLight(*this);
    Screen().Next();
    EXPECT_TRUE(EyeLiner().IsEntered());
    EXPECT_EQ(MakeupPlay::HighLightLook(*this), "1.00");
    EXPECT_FALSE(MakeupPlay::HighLight(*this).GetObject().IsActiveSelf()) << "its data object is put away";
}

}  // namespace
}  // namespace Testing
