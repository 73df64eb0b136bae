// The scars as the player rolls them away: the right of the screen first, then the left, whose share is of what the
// right pass left; the roller sparkles and hums only while it erases; the camera goes back only once the finger is
// lifted; and leaving the step brings the untreated scars back.
#include <gtest/gtest.h>

#include "game/steps/skin/BlemishVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using Code::ClipType;
using Code::FaceScarStep;

class FaceScarTest : public BlemishVisit {};

TEST_F(FaceScarTest, TheRightPassThenTheLeftOfWhatIsLeftAndTheCameraWaitsForTheFinger) {
    EnterScars();
    Code::FaceScarData& scar = BlemishPlay::Scar(*this);
    ASSERT_TRUE(StepUntil([&] { return scar.Step == FaceScarStep::DrawRight; }, 4));
    EXPECT_EQ(Camera().LocalPosition(), scar.CameraPos_R);
    EXPECT_EQ(BlemishPlay::Roller(*this).Holder->GetTransform().LocalPosition(), scar.PropPos_R);
    EXPECT_TRUE(scar.RectEffect_R->IsActiveSelf());
    const int all = scar.ScarPixels()->GetCounts().All;

    // Sparkles and sound while it erases, both at rest 0.2 s after the last erased texel.
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::StrokeSeam(*this, finger, FaceScarStep::DrawRight);
    EXPECT_TRUE(Plays(ClipType::FaceScar));
    EXPECT_TRUE(BlemishPlay::Roller(*this).Effect->IsPlaying());
    Step(6);
    EXPECT_TRUE(Plays(ClipType::FaceScar)) << "a short rest keeps it going";
    Step(12);
    EXPECT_FALSE(Plays(ClipType::FaceScar));
    EXPECT_FALSE(BlemishPlay::Roller(*this).Effect->IsPlaying());

    BlemishPlay::RollSide(*this, finger, FaceScarStep::DrawRight);
    const int erased = scar.ScarPixels()->GetCounts().Cur;
    EXPECT_GE(erased, static_cast<int>(all * scar.EraserFinish_R));
    EXPECT_FALSE(scar.RectEffect_R->IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return scar.Step == FaceScarStep::DrawLeft; }, 3));
    EXPECT_EQ(Camera().LocalPosition(), scar.CameraPos_L);
    EXPECT_TRUE(scar.RectEffect_L->IsActiveSelf());
    EXPECT_EQ(scar.ScarPixels()->GetCounts().All, all - erased) << "the left share is of what is left";

    // Done with the finger still down: the scars go, the camera stays until it is lifted.
    BlemishPlay::RollSide(*this, finger, FaceScarStep::DrawLeft);
    EXPECT_EQ(BlemishPlay::ScarLook(*this), "off");
    StepSeconds(2);
    EXPECT_EQ(Camera().LocalPosition(), scar.CameraPos_L);
    EXPECT_TRUE(Screen().Offered.empty());
    finger.Up();
    StepSeconds(1.2f);
    EXPECT_EQ(Camera().LocalPosition(), scar.InitCameraPos);
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(scar.Step, FaceScarStep::Complete);
    EXPECT_TRUE(Guest().EyeController->IsOpen());
}

TEST_F(FaceScarTest, EnteredAgainItShowsTheUntreatedScarsAndStartsOnTheRight) {
    EnterScars();
    Code::FaceScarData& scar = BlemishPlay::Scar(*this);
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::RollSide(*this, finger, FaceScarStep::DrawRight);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return scar.Step == FaceScarStep::DrawLeft; }, 3));

    Screen().Back();
    EXPECT_EQ(ScarStep().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(BlemishPlay::ScarLook(*this), "untreated");
    EXPECT_FALSE(scar.RectEffect_L->IsActiveSelf());
    EXPECT_FALSE(BlemishPlay::Roller(*this).GetObject().IsActiveSelf());

    BlemishPlay::FinishNevus(*this);
    Screen().Next();
    ASSERT_TRUE(ScarStep().IsEntered());
    ASSERT_TRUE(StepUntil([&] { return scar.Step == FaceScarStep::DrawRight; }, 4)) << "starts on the right";
    BlemishPlay::FinishScar(*this);
    EXPECT_EQ(Screen().Offered, "Next+Back");
}

}  // namespace
}  // namespace Testing
