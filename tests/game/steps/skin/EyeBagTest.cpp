/*
 * Plays the eye patches from placing to peeling and checks the step's state and its look, a short
 * text naming what shows on the face. The right patch is placed first, its end arms the left area,
 * and both together lead to OnPatched, from which one stroke peels them. Leaving by a skip and
 * coming back in are covered too.
 */
#include <gtest/gtest.h>

#include "game/painting/CustomSprites.h"
#include "game/steps/skin/EyeBag.h"
#include "game/steps/skin/SkinVisit.h"

namespace Testing {
namespace {

using Code::EyeBagStep;

class EyeBagTest : public SkinVisit {
protected:
    // Every test begins with this step already started, so none has to enter it.
    void SetUp() override { StartSkin({"Code.Fsm_EyeBag"}); }

    Code::EyeBagData& Data() const { return SkinPlay::BagData(*this); }
    Code::EyeBagProp& Patches() const { return SkinPlay::Patches(*this); }
    std::string Look() { return SkinPlay::EyeBagLook(*this); }
};

TEST_F(EyeBagTest, EachPatchGlidesUnderItsEyeAndTurnsOpaqueAsTheBagFades) {
    SkinPlay::PlacePatch(*this, true, true);
    EXPECT_FALSE(SkinPlay::CanPlacePatch(*this, true)) << "its area is disarmed once touched";
    // The left area is armed only some time after the right touch, so this wait also lets the
    // right patch finish its glide before its place and opacity are compared.
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlacePatch(*this, false); }, 4));
    EXPECT_EQ(Patches().Patch_R->GetTransform().LocalPosition(), Data().PatchTarget_R);
    EXPECT_FLOAT_EQ(Patches().Patch_R->GetColor().a, 1);
    EXPECT_EQ(Look(), "smooth R, bag L, patch R, patch L");

    SkinPlay::PlacePatch(*this, false, false);
    ASSERT_TRUE(StepUntil([&] { return Data().Step == EyeBagStep::OnPatched; }, 4));
    EXPECT_EQ(Look(), "smooth R, smooth L, patch R, patch L");
}

TEST_F(EyeBagTest, AFingerHeldAfterThePeelKeepsTheStepUntilItLifts) {
    SkinPlay::PlacePatch(*this, true, true);
    SkinPlay::PlacePatch(*this, false, false);
    ASSERT_TRUE(StepUntil([&] { return Data().Step == EyeBagStep::OnPatched; }, 4));
    Finger finger = SkinPlay::FingerOn(*this);
    const Engine::Vec3 across[] = {{-2.5f, -2.5f, 0}, {2.5f, -2.5f, 0}};
    // Five units from left to right under the eyes, and the finger stays down afterwards, which
    // the rest of the test depends on.
    finger.Stroke(across, 0.1f);
    ASSERT_EQ(Data().Step, EyeBagStep::OnCompleting);
    StepSeconds(3);
    EXPECT_EQ(Look(), "smooth R, smooth L") << "peeled off";
    // Three seconds are enough for the peel to end, so the held finger is what keeps the buttons
    // away.
    EXPECT_TRUE(Screen().Offered.empty());
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 2));
}

// Both areas are checked, the waiting right one and the left one whose turn had not come.
TEST_F(EyeBagTest, ASkipWhileAPatchWaitsLeavesNoAreaArmed) {
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlacePatch(*this, true); }, 4));
    Screen().Skip();
    EXPECT_FALSE(Data().EyeBagRect_R->GetObject().IsActiveSelf());
    EXPECT_FALSE(Data().EyeBagRect_L->GetObject().IsActiveSelf());
}

TEST_F(EyeBagTest, GoingBackInLaysThePatchesBackFlat) {
    SkinPlay::FinishEyeBag(*this);
    StepSeconds(1);
    Screen().Next();
    Screen().Back();
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlacePatch(*this, true); }, 4));
    // An offset of 0 is a patch lying flat; the peel of the first round must be undone.
    for (const auto& peel : Patches().Patches) EXPECT_FLOAT_EQ(peel->OffsetX(), 0);
    EXPECT_EQ(Look(), "bag R, bag L, patch R");
    // Playing it through again shows that the second round can still be finished.
    SkinPlay::FinishEyeBag(*this);
}

}  // namespace
}  // namespace Testing
