// The eyeliner as the player draws it: each eye is done at a share of its liner and then shows it whole, the camera
// waits for the finger before it goes home, a ghost of the liner pulses only after a long rest, and a new pick or
// leaving the step undoes what the earlier pick had under way.
#include <gtest/gtest.h>

#include "engine/async/Tween.h"
#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

using Code::TwoSidedDrawing;
using Engine::Vec3;

class EyeLineTest : public MakeupVisit {
protected:
    void SetUp() override {
        MakeupVisit::SetUp();
        EnterEyeLine();
        ASSERT_TRUE(EyeLiner().IsEntered());
        WaitForList();
    }

    // A fatal failure here ends only this helper, but as SetUp calls it, GoogleTest then skips the
    // test's body.
    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }

    Code::EyeLineData& Data() { return MakeupPlay::EyeLine(*this); }
    Vec3 CameraAt() { return Camera().LocalPosition(); }
    bool CanDraw(int side) { return MakeupPlay::CanDraw(*this, side); }
};

// Follows one liner from the pick to the report. The finger is lifted between the eyes but kept
// down after the second, to show that the way home waits for it.
TEST_F(EyeLineTest, EachEyeIsDoneAtThreeQuartersAndThenShowsItsWholeLinerAndTheCameraWaitsForTheFinger) {
    Screen().Tap(0);
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L off, R off") << "nothing shows until it is drawn";
    ASSERT_TRUE(StepUntil([&] { return CanDraw(TwoSidedDrawing::R); }, 2));
    EXPECT_EQ(CameraAt(), Data().CameraPos_R);
    EXPECT_EQ(Pen().Holder->GetTransform().LocalPosition(), Data().HolderPos_R);
    EXPECT_TRUE(Pen().Holder->IsActiveSelf());
    const Code::Pixels2Draw& right = *Data().Pixels_R();
    // The pen has arrived; were its resting place over the liner, it would have painted some of it
    // in this half second.
    StepSeconds(0.5f);
    EXPECT_EQ(right.GetCounts().Cur, 0) << "the right liner starts bare, and the pen waits clear of it";

    Finger finger = MakeupPlay::FingerOn(*this);
    // Along the upper lash line.
    finger.Down({1.2f, -0.1f, 0});
    finger.MoveTo({1.7f, -0.07f, 0});
    Step(2);
    EXPECT_TRUE(Plays(Code::ClipType::EyeLiner)) << "the pen's sound while the liner shows";
    Step(20);
    EXPECT_FALSE(Plays(Code::ClipType::EyeLiner)) << "paused once the pen rests";

    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R);
    const Code::Pixels2Draw::Counts drawn = right.GetCounts();
    // Cut to a whole number: 1001 pixels in all would need 750, not 750.75.
    EXPECT_EQ(drawn.Max, static_cast<int>(static_cast<float>(drawn.All) * 0.75f));
    EXPECT_GE(drawn.Cur, drawn.Max);
    EXPECT_LT(drawn.Cur, drawn.All) << "the rest of the liner never needs drawing";
    // Compares the sprite itself and not just its name, since the renderer shows a painted copy
    // while the side is being drawn.
    EXPECT_EQ(Data().EyeLine_R->GetSprite(), right.Paint()) << "the whole liner in place of the painted copy";
    EXPECT_EQ(Data().EyeLine_R->GetSprite()->Name(), "Image_g1_EyeLineR_0");

    // On to the left eye: camera and pen move there together.
    EXPECT_FALSE(CanDraw(TwoSidedDrawing::L));
    finger.Up();
    StepSeconds(1.1f);
    EXPECT_EQ(CameraAt(), Data().CameraPos_L);
    EXPECT_EQ(Pen().Holder->GetTransform().LocalPosition(), Data().HolderPos_L);
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::L);
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L Image_g1_EyeLineL_0, R Image_g1_EyeLineR_0");
    EXPECT_FALSE(Pen().Holder->IsActiveSelf());

    // Done with the finger still down: the camera stays until it lifts, then takes a second to come home.
    StepSeconds(2);
    // Two seconds would have been enough for the whole way home, so a camera still at the left eye
    // is waiting and not merely slow.
    EXPECT_EQ(CameraAt(), Data().CameraPos_L);
    EXPECT_TRUE(Screen().Offered.empty());
    finger.Up();
    StepSeconds(0.5f);
    EXPECT_TRUE(Screen().Offered.empty());
    // 1.1 seconds after the lift in all: at 0.5 the camera was still on its way and nothing was
    // offered, now it has arrived and the step reports.
    StepSeconds(0.6f);
    EXPECT_EQ(CameraAt(), Data().InitCameraPos);
    EXPECT_EQ(Screen().Offered, "StepComplete+Back");
}

// Times are kept just short of and just past the five seconds: nothing at 4.9, the ghost at 5.2.
TEST_F(EyeLineTest, TheGhostPulsesOnlyAfterMoreThanFiveSecondsWithoutAFingerAndATouchPutsItOut) {
    Screen().Tap(1);
    const Engine::Ref<Engine::SpriteRenderer>& ghost = Data().SpriteTips_R;
    // The rest is counted from the pick on, which starts the right eye's camera move.
    StepSeconds(4.9f);
    EXPECT_FALSE(ghost->GetObject().IsActiveSelf());
    StepSeconds(0.3f);
    ASSERT_TRUE(ghost->GetObject().IsActiveSelf());
    // Paint() is the whole liner, whereas the renderer on the eye holds the copy that is still
    // bare.
    EXPECT_EQ(ghost->GetSprite(), Data().EyeLine_R->GetSprite() ? Data().Pixels_R()->Paint() : nullptr)
        << "a ghost of the liner to draw";
    // The ghost came on somewhere between 4.9 and 5.2 seconds, so the fade is checked with loose
    // bounds: above 0.8 now, and at least 0.5 lower a second later.
    StepSeconds(0.9f);
    const float bright = ghost->GetColor().a;
    EXPECT_GT(bright, 0.8f);
    StepSeconds(1);
    EXPECT_LT(ghost->GetColor().a, bright - 0.5f) << "it fades back: a pulse";

    Finger finger = MakeupPlay::FingerOn(*this);
    // Far above the lash line, where nothing is drawn: a touch anywhere ends the rest, not only
    // one that paints.
    finger.Down({0.5f, 2, 0});
    Step();
    EXPECT_FALSE(ghost->GetObject().IsActiveSelf());
    EXPECT_EQ(ghost->GetColor().a, 0);
    finger.Up();
    // Short of five seconds since the lift. Had the count run on from the pick, the ghost would be
    // back already.
    StepSeconds(4.8f);
    EXPECT_FALSE(ghost->GetObject().IsActiveSelf()) << "the rest starts again after a touch";
}

// Picks 0, 2 and 3 follow each other; the first is cut off during the camera's move, the second
// during a stroke, and only the third is drawn to the end.
TEST_F(EyeLineTest, AnotherPickStopsWhatTheEarlierHadUnderWayAndStartsOverOnTheRightWithTheNewLiner) {
    Screen().Tap(0);
    Finger finger = MakeupPlay::FingerOn(*this);
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R);
    finger.Up();
    StepSeconds(0.5f);
    const Vec3 halfway = CameraAt();
    // Without this the checks below would prove nothing, as a move that had already ended cannot
    // be stopped.
    ASSERT_NE(halfway, Data().CameraPos_L) << "still on its way to the left eye";

    Screen().Tap(2);
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L off, R off");
    // No step runs between the tap and these checks, so the pick itself must stop the move, and
    // leave the camera where it was instead of jumping.
    EXPECT_FALSE(Engine::Tweens::IsTweening(Camera())) << "the earlier move stopped";
    EXPECT_EQ(CameraAt(), halfway);
    ASSERT_TRUE(StepUntil([&] { return CanDraw(TwoSidedDrawing::R); }, 2));
    EXPECT_EQ(CameraAt(), Data().CameraPos_R);
    EXPECT_EQ(Data().Pixels_R()->GetCounts().Cur, 0) << "the new liner from nothing";
    EXPECT_EQ(Data().Pixels_R()->Paint()->Name(), "Image_g1_EyeLineR_2");

    // A pick while the pen draws, along the upper lash line, stops its sound at once.
    const Vec3 lashes[] = {{1.1f, -0.1f, 0}, {2.0f, -0.06f, 0}};
    finger.Stroke(lashes, 0.03f);
    ASSERT_TRUE(Plays(Code::ClipType::EyeLiner));
    // The finger is still down, so the silence that follows comes from the pick and not from a
    // lift.
    Screen().Tap(3);
    EXPECT_FALSE(Plays(Code::ClipType::EyeLiner));
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return CanDraw(TwoSidedDrawing::R); }, 2));
    EXPECT_EQ(Data().Pixels_R()->Paint()->Name(), "Image_g1_EyeLineR_3");

    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R);
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    // Picks 0 and 2 were dropped before their left eye was drawn, so a second report could only
    // come from something they left running.
    EXPECT_EQ(Screen().Count("StepComplete+Back"), 1) << "only the pick that was drawn reports";
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L Image_g1_EyeLineL_3, R Image_g1_EyeLineR_3");
    Screen().StepComplete();
    EXPECT_EQ(Progress().aloneRecord.at(EyeLiner().ID()), 3);
}

// The right eye is finished before going back, so the whole liner it shows has to be taken off
// again, not just a half-painted one.
TEST_F(EyeLineTest, LeftBackwardsBeforeTheEndTheEyesKeepNoLinerAndNothingIsRecorded) {
    Screen().Tap(2);
    Finger finger = MakeupPlay::FingerOn(*this);
    MakeupPlay::DrawSide(*this, finger, TwoSidedDrawing::R);
    finger.Up();
    Screen().Back();
    EXPECT_TRUE(HighLighter().IsEntered());
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L off, R off");
    for (const auto& hint : {Data().Tips_L, Data().Tips_R}) EXPECT_FALSE(hint->IsActiveInHierarchy());
    for (const auto& ghost : {Data().SpriteTips_L, Data().SpriteTips_R}) {
        EXPECT_FALSE(ghost->GetObject().IsActiveInHierarchy());
    }
    EXPECT_FALSE(Pen().GetObject().IsActiveSelf());
    EXPECT_FALSE(Progress().aloneRecord.contains(EyeLiner().ID()));
    // Long enough for the move to the left eye, under way when the step was left, to have ended
    // and set up that side if it were still alive.
    StepSeconds(2);
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L off, R off") << "nothing of the pick comes later";
}

TEST_F(EyeLineTest, ALinerWithoutPicturesStopsAtThePickUntilAnotherIsPicked) {
    Screen().Tap(9);
    StepSeconds(1.5f);
    // The error about the sprite is required, while the result of the next call, for the missing
    // picture's name, is left unchecked.
    EXPECT_GT(Logs.Take("Invalid sprite or texture is not readable."), 0);
    Logs.Take("Image_g1_EyeLineL_9");
    EXPECT_FALSE(CanDraw(TwoSidedDrawing::R));
    // The camera has not moved at all, so the pick ended before the move to the right eye began.
    EXPECT_EQ(CameraAt(), Data().InitCameraPos) << "no side is set up";

    // The list still takes a pick after the failed one, and the right eye is set up as usual.
    Screen().Tap(4);
    ASSERT_TRUE(StepUntil([&] { return CanDraw(TwoSidedDrawing::R); }, 2));
}

}  // namespace
}  // namespace Testing
