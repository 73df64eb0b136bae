// The brow drawing as the player plays it: the guest shuts her eyes while a brow is drawn, each brow is done at a
// share of its shape and then shows it whole, and the camera goes home as soon as the second is done. A new pick
// starts from nothing, also once the step has reported done; leaving early puts the untreated look back.
#include <gtest/gtest.h>

#include "engine/async/Tween.h"
#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

using Code::TwoSidedDrawing;
using Engine::Vec3;

class EyeBrowDrawingTest : public MakeupVisit {
protected:
    // Ends with the item list on screen, because every test begins with a tap on an item.
    void SetUp() override {
        MakeupVisit::SetUp();
        StartSteps({"Code.Fsm_EyeBrowDrawing"});
        WaitForList();
    }

    Code::Fsm_BaseBeautyPropNode& Brows() const { return NodeAt(0, 1); }
    Code::EyeBrowDrawingData& Data() { return MakeupPlay::Brows(*this); }
    Code::EyeBrowDrawingProp& Pencil() const { return *Controller().Props().Get<Code::EyeBrowDrawingProp>(); }
    Vec3 CameraAt() { return Camera().LocalPosition(); }
    bool CanDraw(int side) { return MakeupPlay::CanDrawBrow(*this, side); }
    bool EyesOpen() { return Guest().EyeController->IsOpen(); }
};

// One finger draws both brows without lifting in between, so neither the change of side nor the
// way home can depend on a release.
TEST_F(EyeBrowDrawingTest, EyesShutWhileEachBrowIsDrawnToItsShareAndTheCameraComesHomeWithTheFingerStillDown) {
    EXPECT_EQ(MakeupPlay::BrowLook(*this), "L off, R off, dots");
    Screen().Tap(1);
    ASSERT_TRUE(StepUntil([&] { return CanDraw(TwoSidedDrawing::R); }, 2));
    EXPECT_EQ(CameraAt(), Data().CameraPos_R);
    EXPECT_EQ(Pencil().Holder->GetTransform().LocalPosition(), Data().HolderPos_R);
    EXPECT_FALSE(EyesOpen()) << "shut once the pencil is at the brow";
    StepSeconds(0.5f);
    const Code::Pixels2Draw& right = *Data().Pixels_R();
    EXPECT_EQ(right.GetCounts().Cur, 0) << "the brow starts bare, and the pencil waits clear of it";

    Finger finger = MakeupPlay::FingerOn(*this);
    // Along the middle of the brow, towards its peak.
    const Vec3 along[] = {{0.8f, 0.55f, 0}, {1.6f, 0.68f, 0}};
    finger.Stroke(along, 0.03f);
    EXPECT_TRUE(Plays(Code::ClipType::DrawEyebrow)) << "the pencil's sound while the brow shows";
    // The finger stays down and still here, so it is the lack of movement that silences the
    // pencil, not a lift.
    Step(20);
    EXPECT_FALSE(Plays(Code::ClipType::DrawEyebrow)) << "paused once the pencil rests";
    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::R);
    const Code::Pixels2Draw::Counts drawn = right.GetCounts();
    // The share is cut to a whole number, as the cast does: 1001 pixels in all would need 850, not
    // 850.85.
    EXPECT_EQ(drawn.Max, static_cast<int>(static_cast<float>(drawn.All) * 0.85f));
    EXPECT_GE(drawn.Cur, drawn.Max);
    EXPECT_EQ(Data().EyeBrowR->GetSprite()->Name(), "Image_g1_EyebrowDrawingR_1") << "the whole brow goes on";
    // The right brow is done but the left is still to come, so the eyes must not open between the
    // two.
    EXPECT_FALSE(EyesOpen());

    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::L);
    EXPECT_EQ(MakeupPlay::BrowLook(*this), "L Image_g1_EyebrowDrawingL_1, R Image_g1_EyebrowDrawingR_1")
        << "the dots go with the second brow";
    EXPECT_TRUE(EyesOpen());
    EXPECT_FALSE(Pencil().Holder->IsActiveSelf());
    // The finger is still down, and the camera goes home at once.
    ASSERT_TRUE(finger.IsDown());
    // The positions are compared exactly, so the move has to be over, not just nearly over, within
    // these 1.1 seconds.
    StepSeconds(1.1f);
    EXPECT_EQ(CameraAt(), Data().InitCameraPos);
    EXPECT_EQ(Screen().Offered, "StepComplete+Back");
    finger.Up();
    Screen().StepComplete();
    EXPECT_EQ(Progress().aloneRecord.at(Brows().ID()), 1);
}

// Both rounds run in one visit, so the second begins on a step that has already reported pick 3
// and must start over from there too.
TEST_F(EyeBrowDrawingTest, APickOnTheWayHomeOrAfterTheReportStartsFromNothingAndOnlyItsOwnDrawingReports) {
    for (const bool reported : {false, true}) {
        SCOPED_TRACE(reported ? "after the report" : "on the way home");
        Screen().Tap(0);
        Finger finger = MakeupPlay::FingerOn(*this);
        MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::R);
        MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::L);
        finger.Up();
        // The way home is over within 1.1 seconds: 0.4 leaves the camera under way with nothing
        // reported, 1.2 lets the report come first.
        StepSeconds(reported ? 1.2f : 0.4f);
        ASSERT_EQ(Screen().Offered.empty(), !reported);

        Screen().Tap(3);
        // Checked without a step after the tap: the pick itself has to withdraw the offer, or the
        // player could leave with a bare brow.
        EXPECT_TRUE(Screen().Offered.empty()) << "the step is not done with a bare brow";
        EXPECT_FALSE(Brows().IsDone());
        EXPECT_FALSE(Data().EyeBrowL->GetObject().IsActiveSelf());
        EXPECT_TRUE(Data().EyebrowMark->GetObject().IsActiveSelf()) << "the dots are back";
        // Longer than the rest of the earlier way home, so a report left over from it would show
        // up by now. The pencil also has time to reach the right brow.
        StepSeconds(2);
        EXPECT_TRUE(Screen().Offered.empty()) << "the earlier pick's way home reports nothing";
        ASSERT_TRUE(CanDraw(TwoSidedDrawing::R));
        EXPECT_EQ(Data().Pixels_R()->GetCounts().Cur, 0) << "the new brow from nothing";

        // Counted after the new pick, so that in the second round the report of pick 0 is not
        // taken for one of pick 3.
        const int reports = Screen().Count("StepComplete+Back");
        MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::R);
        MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::L);
        finger.Up();
        ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 2));
        EXPECT_EQ(Screen().Count("StepComplete+Back"), reports + 1);
        EXPECT_EQ(MakeupPlay::BrowLook(*this), "L Image_g1_EyebrowDrawingL_3, R Image_g1_EyebrowDrawingR_3");
    }
    Screen().StepComplete();
    // The record holds the item last picked and drawn, 3, and not the 0 that was also completed in
    // the second round.
    EXPECT_EQ(Progress().aloneRecord.at(Brows().ID()), 3);
}

TEST_F(EyeBrowDrawingTest, LeftBackwardsBeforeTheEndTheDotsComeBackAndNothingIsRecorded) {
    Screen().Tap(2);
    Finger finger = MakeupPlay::FingerOn(*this);
    MakeupPlay::DrawBrow(*this, finger, TwoSidedDrawing::R);
    finger.Up();
    // The right brow is already whole and the left untouched, so going back has to undo a finished
    // side as well.
    Screen().Back();
    EXPECT_EQ(MakeupPlay::BrowLook(*this), "L off, R off, dots");
    EXPECT_TRUE(Data().GetObject().IsActiveSelf());
    for (const auto& hint : {Data().Tips_L, Data().Tips_R}) EXPECT_FALSE(hint->IsActiveInHierarchy());
    EXPECT_TRUE(EyesOpen());
    EXPECT_FALSE(Pencil().GetObject().IsActiveSelf());
    EXPECT_FALSE(Progress().aloneRecord.contains(Brows().ID()));
    // Gives any move or delayed call of the abandoned pick the time to act on the brows after the
    // step was left.
    StepSeconds(2);
    EXPECT_EQ(MakeupPlay::BrowLook(*this), "L off, R off, dots") << "nothing of the pick comes later";
}

}  // namespace
}  // namespace Testing
