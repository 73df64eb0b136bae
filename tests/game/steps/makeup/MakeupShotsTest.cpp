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

// This is the one test here that plays two steps in a single visit: StartMakeup puts the
// highlighter and the eyeliner in the same stage, so Next leads from one to the other. The tests
// below enter their single step through StartSteps.
TEST_P(MakeupShotsTest, TheHighlighterAndTheEyelinerPlayedByTouch) {
    StartMakeup();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrush(*this); }, 3));
    Shoot("HighLighter-1-Before");
    ExpectClear(BoundsOf(*MakeupPlay::HighLight(*this).Tips->GetComponent<Engine::SpriteRenderer>()),
                "the rings over the cheekbones");
    // Brush turns 2.5 seconds into 150 frames at 60 a second and lifts its own finger at the end.
    // It must stop short of finishing the highlight, because FinishHighLight below first waits for
    // the rings to show.
    MakeupPlay::Brush(*this, 2.5f);
    // Shoot needs a finger that is still down to catch the brush at work, and Brush returns with
    // its own lifted. The same Finger later draws both eyes.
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
    // This wait stands in the test body although DrawSide repeats it: a failed ASSERT inside a
    // helper returns from that helper only, while here it ends the test before the pictures and
    // checks.
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanDraw(*this, TwoSidedDrawing::R); }, 3));
    Shoot("EyeLiner-1-Before");
    Code::EyeLineData& data = MakeupPlay::EyeLine(*this);
    ExpectClear(BoundsOf(*data.EyeLine_R), "the right liner");
    // A point has no size to check, so a square of 0.2 units is laid round it: for a point at (1,
    // 2) it runs from (0.9, 1.9) to (1.1, 2.1).
    ExpectClear({data.HolderPos_R.x - 0.1f, data.HolderPos_R.y - 0.1f, 0.2f, 0.2f}, "the pen's tip, right");
    // Trace halves its segment index to count rows, so a limit of 1 allows segments 0 and 1, and
    // fewer if the guide goes out first.
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R, 1);
    Shoot("EyeLiner-2-During");
    // If the short pass already finished the side, its guide is gone, and DrawSide would wait 3
    // seconds for it and fail. Otherwise the second call starts its sweep again from the first
    // corner.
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

TEST_P(MakeupShotsTest, TheTweezersPlayedByTouch) {
    StartSteps({"Code.Fsm_EyeBrowShaping"});
    // Taken on entering the step, before the wait for the ring. This step has no list, so nothing
    // is tapped.
    Shoot("EyeBrowTrim-0-Untidy");
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanTrim(*this, TwoSidedDrawing::R); }, 3));
    Shoot("EyeBrowTrim-1-Before");
    Code::EyeBrowShapingData& data = MakeupPlay::Trim(*this);
    ExpectClear(BoundsOf(*data.EyeBrowInit_R), "the right strays");
    ExpectClear({data.HolderPos_R.x - 0.1f, data.HolderPos_R.y - 0.1f, 0.2f, 0.2f}, "the tweezers' tips, right");
    Finger finger = MakeupPlay::FingerOn(*this);
    // Three rows are at most six segments of the sweep. They must leave the side unfinished, since
    // the next TrimSide call has no check before it and asserts that the ring shows.
    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::R, 3);
    Shoot("EyeBrowTrim-2-During");
    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::R);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanTrim(*this, TwoSidedDrawing::L); }, 3));
    ExpectClear(BoundsOf(*data.EyeBrowInit_L), "the left strays");
    ExpectClear({data.HolderPos_L.x - 0.1f, data.HolderPos_L.y - 0.1f, 0.2f, 0.2f}, "the tweezers' tips, left");
    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::L, 3);
    Shoot("EyeBrowTrim-3-During");
    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    Shoot("EyeBrowTrim-4-After");
}

TEST_P(MakeupShotsTest, TheBrowPencilPlayedByTouch) {
    StartSteps({"Code.Fsm_EyeBrowDrawing"});
    WaitForList();
    Shoot("EyeBrows-0-Dots");
    Screen().Tap(0);
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanDrawBrow(*this, TwoSidedDrawing::R); }, 3));
    Shoot("EyeBrows-1-Before");
    Code::EyeBrowDrawingData& data = MakeupPlay::Brows(*this);
    ExpectClear(BoundsOf(*data.EyeBrowR), "the right brow");
    ExpectClear({data.HolderPos_R.x - 0.1f, data.HolderPos_R.y - 0.1f, 0.2f, 0.2f}, "the pencil's lead, right");
    Finger finger = MakeupPlay::FingerOn(*this);
    // Two rows, at most four segments, must not complete the brow, or the DrawBrow call after the
    // picture would wait for a trail that is gone.
    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::R, 2);
    Shoot("EyeBrows-2-During");
    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::R);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanDrawBrow(*this, TwoSidedDrawing::L); }, 3));
    ExpectClear(BoundsOf(*data.EyeBrowL), "the left brow");
    ExpectClear({data.HolderPos_L.x - 0.1f, data.HolderPos_L.y - 0.1f, 0.2f, 0.2f}, "the pencil's lead, left");
    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::L, 2);
    Shoot("EyeBrows-3-During");
    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    Shoot("EyeBrows-4-After");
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
    // The finger circles between x 1.5 and 2.5 and y -2.4 and -1.8, a little over eight rounds in
    // 150 frames.
    MakeupPlay::Brush(*this, 2.5f, {2, -2.1f});
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down({2, -2.1f, 0});
    finger.MoveTo({2.1f, -2.15f, 0});
    Shoot("Blush-2-During");
    finger.Up();
    // With the 2.5 seconds above this makes 5.5 of brushing. The next line checks at once, without
    // waiting, so the two must cover the prop's BrushDuration; if that grows, these written-out
    // times must grow too.
    MakeupPlay::Brush(*this, 3, {2, -2.1f});
    ASSERT_FALSE(Screen().Offered.empty());
    StepSeconds(0.6f);
    Shoot("Blush-3-After");
    // Every look, finished, for the eye.
    for (int item = 1; item < 6; ++item) {
        // Item 0 has its pictures above. Tapping another item after the step has reported done
        // must bring the brush back, which the next line waits for.
        Screen().Tap(item);
        ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushBlush(*this); }, 3));
        MakeupPlay::Brush(*this, 5.2f, {2, -2.1f});
        StepSeconds(0.6f);
        Shoot(fmt::format("Blush-4-Look{}", item));
    }
}

TEST_P(MakeupShotsTest, TheFoundationPlayedByTouch) {
    StartSteps({"Code.Fsm_FaceBase"});
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::SpotWaits(*this, 0); }, 4));
    // SpotWaits looks at the mark alone, so this second gives the bottle time before its picture
    // is taken and its position is read below.
    StepSeconds(1);
    Shoot("Foundation-1-Before");
    Code::FaceBaseData& data = MakeupPlay::Foundation(*this);
    for (const auto& spot : data.Triggers) {
        ExpectClear(BoundsOf(*spot->GetObject().Find("Mark")->template GetComponent<Engine::SpriteRenderer>()),
                    "a squeeze spot");
    }
    const Code::FaceBaseProp& prop = *Controller().Props().Get<Code::FaceBaseProp>();
    const Vec3 bottle = prop.LiquidFoundationBottle->GetTransform().Position();
    ExpectClear({bottle.x - 0.1f, bottle.y - 0.1f, 0.2f, 0.2f}, "the bottle's nozzle");
    MakeupPlay::Squeeze(*this, 0);
    MakeupPlay::Squeeze(*this, 1);
    Finger finger = MakeupPlay::FingerOn(*this);
    // The third drop is played by hand, because Squeeze returns only once the drop is out and the
    // finger lifted, too late for a picture of the squeeze.
    finger.Down(data.Triggers[2]->GetTransform().Position());
    StepSeconds(Code::Fsm_FaceBase::SqueezeWait + 0.25f);  // the bottle comes once free, and squeezes
    Shoot("Foundation-2-Squeeze");
    ASSERT_TRUE(StepUntil([&] { return prop.LiquidFoundationBall[2]->GetObject().IsActiveSelf(); }, 2));
    finger.Up();
    StepSeconds(0.6f);
    Shoot("Foundation-3-Drops");
    MakeupPlay::Brush(*this, 2.5f, {0, -1.6f});
    finger.Down({-1.2f, -1.8f, 0});
    finger.MoveTo({-1.1f, -1.85f, 0});
    Shoot("Foundation-4-Blending");
    finger.Up();
    // Blending comes to 2.5 and 2.8 seconds, 5.3 in all, and the step must have reported done by
    // the last frame, as nothing waits before the check.
    MakeupPlay::Brush(*this, 2.8f, {0, -1.6f});
    ASSERT_FALSE(Screen().Offered.empty());
    StepSeconds(0.6f);
    Shoot("Foundation-5-After");
}

TEST_P(MakeupShotsTest, TheContourPlayedByTouch) {
    StartSteps({"Code.Fsm_FaceShadow"});
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushContour(*this); }, 4));
    Shoot("Contour-1-Before");
    Code::FaceShadowData& data = MakeupPlay::Contour(*this);
    ExpectClear(BoundsOf(*data.MakeupBrush_Hint->GetComponent<Engine::SpriteRenderer>()), "the marks");
    const Code::FaceShadowProp& prop = *Controller().Props().Get<Code::FaceShadowProp>();
    ExpectClear(BoundsOf(*prop.ShadowDisk->GetComponent<Engine::SpriteRenderer>()), "the compact");
    MakeupPlay::Brush(*this, 1.5f, {2.4f, -2.1f});
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down({2.3f, -2.0f, 0});
    finger.MoveTo({2.4f, -2.1f, 0});
    // The finger rests on the cheek for 18 frames before the picture, still pressed.
    StepSeconds(0.3f);
    Shoot("Contour-2-During");
    finger.Up();
    // The 1.5 seconds above and these 1.8 must complete the contour without a further wait, so
    // they depend on the prop's PressDuration.
    MakeupPlay::Brush(*this, 1.8f, {2.4f, -2.1f});
    ASSERT_FALSE(Screen().Offered.empty());
    StepSeconds(0.6f);
    Shoot("Contour-3-After");
}

// Runs each test above once for every entry of PhoneSizes, with PhoneName supplying the suffix of
// its name.
INSTANTIATE_TEST_SUITE_P(Phones, MakeupShotsTest, PhoneSizes(), PhoneName);

}  // namespace
}  // namespace Testing
