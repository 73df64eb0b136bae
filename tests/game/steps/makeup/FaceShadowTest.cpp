// The contour as the player brushes it: the box opens by itself, the brush waits a second, only the time the finger
// moves counts, and going back starts it again from a closed box and no contour.
#include <gtest/gtest.h>

#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

class FaceShadowTest : public MakeupVisit {
protected:
    void StartContour() { StartSteps({"Code.Fsm_FaceShadow", "Code.Fsm_FaceHighLight"}); }

    Code::Fsm_FaceShadow& Node() const { return NodeAs<Code::Fsm_FaceShadow>(0, 1); }
    Code::FaceShadowProp& Kit() const { return *Controller().Props().Get<Code::FaceShadowProp>(); }
    std::string Look() { return MakeupPlay::ContourLook(*this); }
};

TEST_F(FaceShadowTest, TheBrushComesASecondAfterTheLidAndOnlyMovementCounts) {
    StartContour();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::Contour(*this).Step == Code::Fsm_MakeupBrushStep::Smear; }, 3));
    EXPECT_FALSE(Kit().BaseAnimator()->IsEnabled()) << "the box stays open";

    // Before the second is over the hint already shows, but the brush neither follows nor counts.
    const Engine::Vec3 resting = Kit().MakeupBrush->GetTransform().Position();
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down({-1, 1, 0});
    for (int frame = 0; frame < 20; ++frame) {
        finger.MoveTo({-1 + 0.02f * static_cast<float>(frame), 1, 0});
        Step();
    }
    EXPECT_TRUE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]);
    EXPECT_EQ(Kit().MakeupBrush->GetTransform().Position(), resting);
    EXPECT_FLOAT_EQ(Node().PressDuration(), 0);
    finger.Up();

    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushContour(*this); }, 1));
    MakeupPlay::Brush(*this, 1.5f, {2.4f, -2.1f});
    EXPECT_NEAR(Node().PressDuration(), 1.5f, 0.05f);
    EXPECT_EQ(Look(), fmt::format("{:.2f}", Node().PressDuration() / 3));

    // A finger held still: the bristles sway and the dust flies, but no time counts.
    finger.Down({2.4f, -2.1f, 0});
    Step(10);
    EXPECT_TRUE(Kit().MakeupBrush->IsEnabled());
    EXPECT_TRUE(Kit().FenChenEffect->IsEmitting());
    EXPECT_NEAR(Node().PressDuration(), 1.5f, 0.05f);
    finger.Up();
    Step();
    EXPECT_FALSE(Kit().MakeupBrush->IsEnabled());
    EXPECT_FALSE(Kit().FenChenEffect->IsEmitting());

    MakeupPlay::Brush(*this, 1.6f, {2.4f, -2.1f});
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(Look(), "1.00");
    EXPECT_FALSE(MakeupPlay::CanBrushContour(*this));
    EXPECT_FALSE(Kit().GetObject().IsActiveSelf());
}

TEST_F(FaceShadowTest, GoingBackStartsItAgainFromAClosedBoxAndNoContour) {
    StartContour();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushContour(*this); }, 4));
    MakeupPlay::Brush(*this, 2, {2.4f, -2.1f});
    Screen().Back();
    EXPECT_EQ(Look(), "0.00");
    EXPECT_FALSE(MakeupPlay::CanBrushContour(*this));

    FinishFiller();
    Screen().Next();
    StepSeconds(1.1f);
    EXPECT_EQ(MakeupPlay::Contour(*this).Step, Code::Fsm_MakeupBrushStep::TakeOffLid) << "the lid opens again";
    EXPECT_FLOAT_EQ(Node().PressDuration(), 0);
    MakeupPlay::FinishContour(*this);
    Screen().Next();
    EXPECT_EQ(Look(), "1.00");
    EXPECT_FALSE(MakeupPlay::Contour(*this).GetObject().IsActiveSelf()) << "its data object is put away";
}

}  // namespace
}  // namespace Testing
