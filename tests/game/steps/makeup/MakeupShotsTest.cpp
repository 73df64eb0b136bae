// The make-up steps played by touch on phones of two shapes, drawn off screen: what the player must touch lies on
// screen, clear of the bottom where the item list sits and of the top where the step bar does; and pictures of
// each step before, during and after go to shots/steps/ beside the content, to be looked at.
#include <gtest/gtest.h>

#include "game/steps/StepShots.h"
#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

using Code::TwoSidedDrawing;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;

using MakeupShotsTest = StepShots<MakeupVisit>;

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

TEST_P(MakeupShotsTest, TheBlushPlayedByTouch) {
    StartSteps({"Code.Fsm_FaceBlush"});
    WaitForList();
    Shoot("Blush-0-List");
    Screen().Tap(0);
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushBlush(*this); }, 3));
    Shoot("Blush-1-Before");
    ExpectClear(BoundsOf(*MakeupPlay::Blush(*this).Tips->GetComponent<Engine::SpriteRenderer>()),
                "the rings over the cheeks");
    ExpectClear(BoundsOf(*MakeupPlay::Blush(*this).FaceBlush), "the blush");
    MakeupPlay::Brush(*this, 2.5f, {2, -2.1f});
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down({2, -2.1f, 0});
    finger.MoveTo({2.1f, -2.15f, 0});
    Shoot("Blush-2-During");
    finger.Up();
    MakeupPlay::Brush(*this, 3, {2, -2.1f});
    ASSERT_FALSE(Screen().Offered.empty());
    StepSeconds(0.6f);
    Shoot("Blush-3-After");
    // Every look, finished, for the eye.
    for (int item = 1; item < 6; ++item) {
        Screen().Tap(item);
        ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushBlush(*this); }, 3));
        MakeupPlay::Brush(*this, 5.2f, {2, -2.1f});
        StepSeconds(0.6f);
        Shoot(fmt::format("Blush-4-Look{}", item));
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MakeupShotsTest, PhoneSizes(), PhoneName);

}  // namespace
}  // namespace Testing
