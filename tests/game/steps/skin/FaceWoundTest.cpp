// The wound as the player treats it: the tweezers come up out of the jar, the cotton reddens as the blood goes and
// the cleanser's sound follows the wiping; the plaster, dragged onto the graze, leaves clean skin. Entered again
// with nothing left of the blood, the step goes straight on to the plaster; left midway, it leaves nothing about.
#include <gtest/gtest.h>

#include "game/steps/skin/BlemishVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using Code::ClipType;

class FaceWoundTest : public BlemishVisit {};

TEST_F(FaceWoundTest, TheCottonReddensAsTheBloodGoesAndThePlasterLeavesCleanSkin) {
    EnterWound();
    Code::FaceWoundData& wound = BlemishPlay::Wound(*this);
    Code::FaceWoundProp& kit = BlemishPlay::Kit(*this);
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanWipe(*this); }, 5));
    EXPECT_FLOAT_EQ(kit.BloodTrigger->GetColor().a, 0);

    // Half the blood: the cotton shows as much of it.
    Finger finger = BlemishPlay::FingerOn(*this);
    const Engine::Rect blood = BlemishPlay::BoundsOf(*wound.Blood);
    BlemishPlay::Scrub(finger, blood, 0.1f, [&] { return wound.Blood2Clean->Fill() >= 0.5f; });
    EXPECT_TRUE(Plays(ClipType::WoundClean));
    Step();
    EXPECT_NEAR(kit.BloodTrigger->GetColor().a, wound.Blood2Clean->Fill(), 0.05f);
    EXPECT_GE(kit.BloodTrigger->GetColor().a, 0.5f);
    Step(4);
    EXPECT_TRUE(Plays(ClipType::WoundClean)) << "a short rest keeps it going";
    Step(6);
    EXPECT_FALSE(Plays(ClipType::WoundClean)) << "quiet 0.1 s after the last wiped texel";

    BlemishPlay::WipeBlood(*this, finger);
    EXPECT_FLOAT_EQ(kit.BloodTrigger->GetColor().a, 1);
    EXPECT_EQ(BlemishPlay::WoundLook(*this), "graze");
    EXPECT_FALSE(wound.BloodTips->IsActiveInHierarchy());
    BlemishPlay::DragPlaster(*this, finger);
    EXPECT_FALSE(wound.WoundTips->GetObject().IsActiveSelf()) << "the outline goes at the touch";
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::WoundLook(*this) == "clean"; }, 1.5f));
    EXPECT_GT(kit.PasteSkin->GetColor().a, 0.9f) << "the patch covers where the graze was";
    EXPECT_TRUE(Screen().Offered.empty());
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 1.2f));
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_LT(kit.PasteSkin->GetColor().a, 0.01f);
}

TEST_F(FaceWoundTest, EnteredAgainWithTheBloodWhollyWipedItGoesStraightToThePlaster) {
    EnterWound();
    // Every texel of the blood must go, so that nothing of it is left for the next entry.
    BlemishPlay::Kit(*this).BloodPercent = 1;
    BlemishPlay::FinishWound(*this);
    Screen().Next();
    FinishFiller();
    ASSERT_EQ(Screen().Offered, "StepComplete+Back");

    Screen().Back();
    ASSERT_TRUE(WoundStep().IsEntered());
    Finger finger = BlemishPlay::FingerOn(*this);
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanPlaster(*this); }, 6)) << "nothing to wipe, yet no plaster";
    EXPECT_EQ(BlemishPlay::WoundLook(*this), "graze");
    BlemishPlay::DragPlaster(*this, finger);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    EXPECT_EQ(BlemishPlay::WoundLook(*this), "clean");
}

TEST_F(FaceWoundTest, LeftWhileThePlasterIsInHandItComesBackUntreatedWithNothingAbout) {
    EnterWound();
    Code::FaceWoundData& wound = BlemishPlay::Wound(*this);
    Code::FaceWoundProp& kit = BlemishPlay::Kit(*this);
    const auto untreated = wound.Blood->GetSprite();
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::WipeBlood(*this, finger);
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanPlaster(*this); }, 3));
    finger.Up();

    Screen().Back();
    EXPECT_EQ(WoundStep().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(BlemishPlay::WoundLook(*this), "graze and blood");
    EXPECT_EQ(wound.Blood->GetSprite(), untreated);
    EXPECT_FLOAT_EQ(wound.Blood->GetColor().a, 1);
    EXPECT_FALSE(kit.GetObject().IsActiveSelf());

    BlemishPlay::FinishScar(*this);
    Screen().Next();
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanWipe(*this); }, 5));
    EXPECT_FALSE(kit.PasteBase->GetObject().IsActiveInHierarchy()) << "the plaster waits for its turn";
    EXPECT_NEAR(kit.CleanHolder->GetTransform().LocalEulerAngles().z, kit.CleanHolderTargetAngleZ, 0.01f);
    BlemishPlay::FinishWound(*this);
}

}  // namespace
}  // namespace Testing
