// The eyelashes as the player sets them on: placement by placement, each only by its own tool and only once, a new
// pick starting over with the guest's own lashes, and a skip before any pick leaving her own lashes on.
#include <gtest/gtest.h>

#include "game/steps/eyes/EyesVisit.h"

namespace Testing {
namespace {

using Phase = Code::Fsm_EyeLash::Phase;

class EyeLashTest : public EyesVisit {
protected:
    void SetUp() override {
        EyesVisit::SetUp();
        StartEyes();
        ASSERT_TRUE(Lashes().IsEntered());
        WaitForList();
    }

    Code::EyeLashData& Data() { return EyesPlay::EyeLash(*this); }
    Code::EyeLashProp& Tools() { return EyesPlay::LashTools(*this); }
    std::string Look() { return EyesPlay::EyeLashLook(*this); }

    /// A fresh contact of the holder's grip with whatever it lies on, as the physics raises it after the grip was
    /// hidden and shown again.
    void TouchAgain(int placement) {
        Engine::SceneObject& grip = *Tools().Holders[static_cast<std::size_t>(placement)]->GetObject().Find("Grip");
        grip.SetActive(false);
        Step();
        grip.SetActive(true);
        Step();
    }
};

TEST_F(EyeLashTest, AContactDuringAPlacementIsIgnoredAndTheNextSpotWaitsForItsOwnTouch) {
    Screen().Tap(1);
    EyesPlay::DragLash(*this, 0);
    ASSERT_EQ(Lashes().CurPhase(), Phase::Animating);
    EXPECT_EQ(Camera().LocalPosition(), Data().CameraPos[0]);

    // While the tweezers set the strip on: the same tool touching again, and the next tool shown on the eye.
    TouchAgain(0);
    Engine::Transform& wand = *Tools().Holders[1];
    wand.SetLocalPosition(Data().Tips[1]->Position());
    wand.GetObject().SetActive(true);
    Step(2);
    wand.GetObject().SetActive(false);
    EXPECT_EQ(Lashes().CurStep(), 0);
    EXPECT_EQ(Lashes().CurPhase(), Phase::Animating);

    // The strip is on once, and the lower lashes wait for the wand to be brought to them.
    ASSERT_TRUE(StepUntil([&] { return EyesPlay::GuideShown(*this) == 1; }, 3));
    EXPECT_EQ(Lashes().CurStep(), 1);
    EXPECT_EQ(Look(), "Image_g1_EyeLashUR_1, own, own, own");
    StepSeconds(2);
    EXPECT_EQ(Lashes().CurPhase(), Phase::Free);
    EXPECT_EQ(Look(), "Image_g1_EyeLashUR_1, own, own, own");

    // Each later placement goes on by its own touch; the camera turns to the left eye for the last two.
    EyesPlay::DragLash(*this, 1);
    TouchAgain(1);
    EyesPlay::DragLash(*this, 2);
    EXPECT_EQ(Camera().LocalPosition(), Data().CameraPos[1]);
    EyesPlay::DragLash(*this, 3);
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 5));
    EXPECT_EQ(Camera().LocalPosition(), Data().InitCameraPos);
    EXPECT_EQ(Look(), "Image_g1_EyeLashUR_1, Image_g1_EyeLashLR_1, Image_g1_EyeLashUL_1, Image_g1_EyeLashLL_1");
    EXPECT_EQ(Screen().Count("Next"), 1);
}

TEST_F(EyeLashTest, OnlyTheLowerPlacementsAreCombedOnToTheirSound) {
    Screen().Tap(0);
    EyesPlay::DragLash(*this, 0);
    EXPECT_FALSE(Plays(Code::ClipType::BrushEyelashes)) << "the tweezers work in silence";
    EyesPlay::DragLash(*this, 1);
    EXPECT_TRUE(Plays(Code::ClipType::BrushEyelashes));
    ASSERT_TRUE(StepUntil([&] { return EyesPlay::GuideShown(*this) == 2; }, 3));
    StepSeconds(0.3f);
    EXPECT_FALSE(Plays(Code::ClipType::BrushEyelashes)) << "paused a moment after the wand is done";
}

TEST_F(EyeLashTest, ANewPickStartsOverAtTheUpperRightWithTheGuestsOwnLashes) {
    Screen().Tap(0);
    EyesPlay::DragLash(*this, 0);
    EyesPlay::DragLash(*this, 1);
    ASSERT_TRUE(StepUntil([&] { return EyesPlay::GuideShown(*this) == 2; }, 3));
    // Picked again while the camera is on its way to the left eye: it stops where it is.
    Screen().Tap(4);
    StepSeconds(0.3f);
    EXPECT_EQ(Look(), "own, own, own, own");
    EXPECT_EQ(Lashes().CurStep(), 0);
    ASSERT_TRUE(StepUntil([&] { return EyesPlay::GuideShown(*this) == 0; }, 3));
    EXPECT_EQ(Camera().LocalPosition(), Data().CameraPos[0]);
    for (int placement = 0; placement < Code::EyeLashData::Placements; ++placement) {
        EyesPlay::DragLash(*this, placement);
    }
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 5));
    EXPECT_EQ(Look(), "Image_g1_EyeLashUR_4, Image_g1_EyeLashLR_4, Image_g1_EyeLashUL_4, Image_g1_EyeLashLL_4");
    Screen().StepComplete();
    EXPECT_EQ(Progress().aloneRecord.at(Lashes().ID()), 4);
}

TEST_F(EyeLashTest, ASkipBeforeAnyPickLeavesTheGuestHerOwnLashes) {
    ASSERT_TRUE(StepUntil([&] { return Screen().SkipButton; }, 2));
    Screen().Skip();
    EXPECT_EQ(Look(), "own, own, own, own");
    QuitAndResume();
    StepSeconds(1);
    EXPECT_EQ(Look(), "own, own, own, own");
}

}  // namespace
}  // namespace Testing
