// The make-up steps played by touch on phones of two shapes, drawn off screen: what the player must touch lies on
// screen, clear of the bottom where the item list sits and of the top where the step bar does; and pictures of
// each step before, during and after go to shots/steps/ beside the content, to be looked at.
#include <gtest/gtest.h>

#include "game/steps/makeup/MakeupVisit.h"
#include "game/visit/PhoneShots.h"

namespace Testing {
namespace {

using Code::TwoSidedDrawing;

using MakeupShotsTest = PhoneShots<MakeupVisit>;

TEST_P(MakeupShotsTest, TheHighlighterAndTheEyelinerPlayedByTouch) {
    StartMakeup();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrush(*this); }, 3));
    Shoot("HighLighter-1-Before");
    ExpectClear(BoundsOf(*MakeupPlay::HighLight(*this).Tips->GetComponent<Engine::SpriteRenderer>()),
                "the rings over the cheekbones");
    MakeupPlay::Brush(*this, 2.5f);
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down({2.3f, -1.4f, 0});
    finger.MoveTo({2.4f, -1.45f, 0});
    Shoot("HighLighter-2-During");
    finger.Up();
    MakeupPlay::FinishHighLight(*this);
    StepSeconds(0.6f);
    Shoot("HighLighter-3-After");
    Screen().Next();

    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    Screen().Tap(1);
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanDraw(*this, TwoSidedDrawing::R); }, 3));
    Shoot("EyeLiner-1-Before");
    Code::EyeLineData& data = MakeupPlay::EyeLine(*this);
    ExpectClear(BoundsOf(*data.EyeLine_R), "the right liner");
    ExpectClear({data.HolderPos_R.x - 0.1f, data.HolderPos_R.y - 0.1f, 0.2f, 0.2f}, "the pen's tip, right");
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R, 1);
    Shoot("EyeLiner-2-During");
    if (MakeupPlay::CanDraw(*this, TwoSidedDrawing::R)) MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanDraw(*this, TwoSidedDrawing::L); }, 3));
    ExpectClear(BoundsOf(*data.EyeLine_L), "the left liner");
    ExpectClear({data.HolderPos_L.x - 0.1f, data.HolderPos_L.y - 0.1f, 0.2f, 0.2f}, "the pen's tip, left");
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::L, 1);
    Shoot("EyeLiner-3-During");
    if (MakeupPlay::CanDraw(*this, TwoSidedDrawing::L)) MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    Shoot("EyeLiner-4-After");
}

INSTANTIATE_TEST_SUITE_P(Phones, MakeupShotsTest, Phones(), PhoneName);

}  // namespace
}  // namespace Testing
