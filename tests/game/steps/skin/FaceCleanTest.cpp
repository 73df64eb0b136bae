// The cleansing as the player plays it: the sprayer wets the pad, only rubbing over the face counts, the pad dries
// and darkens stage by stage, and the face is clean after the rubbing time.
#include <gtest/gtest.h>

#include "game/managers/GameSceneController.h"
#include "game/steps/skin/SkinVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using Code::ClipType;
using Code::FaceCleanProp;

// Shortcuts to the step under test, its face data and its pad, fetched anew at each call.
class FaceCleanTest : public SkinVisit {
protected:
    void SetUp() override {
        SkinVisit::SetUp();
        StartSkin({"Code.Fsm_FaceClean"});
    }
    // A cast to a reference throws std::bad_cast if another step is under test, instead of
    // yielding null.
    Code::Fsm_FaceClean& Cleaner() const { return dynamic_cast<Code::Fsm_FaceClean&>(Tested()); }
    Code::FaceCleanData& Data() { return SkinPlay::Clean(*this); }
    Code::FaceCleanProp& Prop() { return SkinPlay::Pad(*this); }
};

// With four stages each covers a quarter and owns its upper bound: 0.25 is still stage 0, 0.26 is
// stage 1, 0.5 is still stage 1. Shares past 1 stay in the last stage, 3.
TEST(FaceCleanFades, EachShareOfTheCleaningFallsInItsStageAndNoneInTheFirst) {
    struct Case {
        float Rate;
        int Stage;
    };
    for (const Case c : {Case{0, 0}, Case{0.1f, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{0.5f, 1}, Case{0.99f, 3},
                         Case{1, 3}, Case{1.5f, 3}}) {
        EXPECT_EQ(FaceCleanProp::FadeIndex(c.Rate, 4), c.Stage) << c.Rate;
    }
    EXPECT_EQ(FaceCleanProp::FadeIndex(0.5f, 0), 0) << "no stages";
}

// Times count from the frame in which bottle and pad are both active: silent at 1.4 s, spraying at
// 1.7 s, ready to rub at 2.7 s, and the bottle gone by 3.8 s.
TEST_F(FaceCleanTest, TheSprayerWetsThePadAndLeavesBeforeTheRubbingMayStart) {
    const auto& bottle = Prop().Water;
    ASSERT_TRUE(StepUntil([&] { return bottle->IsActiveSelf() && Prop().Holder->IsActiveSelf(); }, 2));
    StepSeconds(1.4f);
    EXPECT_FALSE(Plays(ClipType::CleanWater));
    StepSeconds(0.3f);
    EXPECT_TRUE(Plays(ClipType::CleanWater)) << "the spray sounds at 1.5 s";
    EXPECT_NEAR(glm::distance(Prop().Holder->GetTransform().LocalPosition(), Prop().HolderTargetPos), 0, 1e-3f);
    EXPECT_FALSE(SkinPlay::CanClean(*this));
    StepSeconds(1);
    EXPECT_TRUE(SkinPlay::CanClean(*this)) << "movable, with the hint, at 2.5 s";
    EXPECT_FLOAT_EQ(Prop().HolderWater->GetColor().a, 1) << "the pad is wet";
    StepSeconds(1.1f);
    EXPECT_FALSE(bottle->IsActiveSelf()) << "the sprayer has gone";
}

TEST_F(FaceCleanTest, OnlyRubbingOverTheFaceCountsAndThePadTakesOnTheDirtStageByStage) {
    SkinPlay::FinishClean(*this);  // once, so that going back shows a fresh start
    Screen().Back();
    // Back leads to the filler, whose work has to run out again before Next can be pressed.
    FinishFiller();
    Screen().Next();
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanClean(*this); }, 5));
    EXPECT_EQ(SkinPlay::CleanLook(*this), "dirt 1.00") << "entered again, the face is dirty again";
    EXPECT_FLOAT_EQ(Cleaner().CleanTime(), 0);

    // Off the face, or still on it: no time.
    Finger finger = SkinPlay::FingerOn(*this);
    // Circles well below the face: the finger moves as in real rubbing, so the place alone is what
    // makes it not count.
    SkinPlay::Circle(*this, finger, {0, -7.5f, 0}, 1);
    EXPECT_FLOAT_EQ(Cleaner().CleanTime(), 0);
    // Arriving on the face and then resting for 12 frames adds nothing either.
    finger.MoveTo({2.0f, -1.9f, 0});
    Step(12);
    EXPECT_FLOAT_EQ(Cleaner().CleanTime(), 0);

    // Rubbing time is counted in seconds, so 1.5 s of circling should give about 1.5 on the clock,
    // within 0.05.
    SkinPlay::Circle(*this, finger, {2.0f, -1.9f, 0}, 1.5f);
    EXPECT_NEAR(Cleaner().CleanTime(), 1.5f, 0.05f);
    const float rate = Cleaner().CleanTime() / Prop().CleanDuration;
    // Dirt and water both fade by the share done: at a share of 0.4 each would have an alpha of
    // 0.6.
    EXPECT_NEAR(Data().FaceDirt.front()->GetColor().a, 1 - rate, 1e-4f);
    EXPECT_NEAR(Prop().HolderWater->GetColor().a, 1 - rate, 1e-4f);
    const Engine::Color stain = Prop().HolderColor->GetColor();
    const Engine::Color stage = Prop().CleanFades[1];
    EXPECT_NEAR(stain.r, stage.r * (1 - rate), 1e-3f) << "the second stage, darkened by the share";
    EXPECT_NEAR(stain.a, 0.8f, 1e-4f);
    EXPECT_TRUE(Plays(ClipType::FaceSwell_Device));

    // Held still inside the face: the rubbing pauses 0.1 s later.
    Step(3);
    // Three frames of rest are too short for the pause; after six more the sound must have
    // stopped.
    EXPECT_TRUE(Plays(ClipType::FaceSwell_Device));
    Step(6);
    EXPECT_FALSE(Plays(ClipType::FaceSwell_Device));

    // Goes on from the 1.5 s already counted, for some 3.1 s in all, which is enough to finish the
    // step.
    SkinPlay::Circle(*this, finger, {2.0f, -1.9f, 0}, 1.6f);
    finger.Up();
    Step();
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_FALSE(Prop().Holder->IsActiveSelf());
    EXPECT_FALSE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]);
    EXPECT_FALSE(Plays(ClipType::FaceSwell_Device));
}

TEST_F(FaceCleanTest, AFirstContactInAFrameOfNoLengthTakesTheFirstStage) {
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanClean(*this); }, 5));
    Finger finger = SkinPlay::FingerOn(*this);
    // The contacts of a frame come before its updates, so the move that they see is the previous frame's.
    finger.Down({2.0f, -1.9f, 0});
    // This frame lets the step see the finger down before it moves; the next one records the move
    // that the later contact goes by.
    Step();
    finger.MoveTo({2.3f, -1.8f, 0});
    Step();
    ASSERT_FLOAT_EQ(Cleaner().CleanTime(), 0);
    finger.MoveTo({2.5f, -1.7f, 0});
    // One frame of zero length: the contact is handled but adds no time, so the share stays 0 and
    // the first stage is chosen undarkened.
    Step(1, 0);
    EXPECT_FLOAT_EQ(Cleaner().CleanTime(), 0);
    const Engine::Color stain = Prop().HolderColor->GetColor();
    // The stain's own alpha is 0.8, so it is replaced by 1 here to compare the colour, and checked
    // separately below.
    EXPECT_EQ(Engine::Color(stain.r, stain.g, stain.b, 1), Prop().CleanFades[0]);
    EXPECT_FLOAT_EQ(stain.a, 0.8f);
}

TEST_F(FaceCleanTest, APauseStillPendingWhenTheStepIsLeftNeverTouchesTheSourceItGaveBack) {
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanClean(*this); }, 5));
    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Circle(*this, finger, {2.0f, -1.9f, 0}, 0.5f);
    Step();  // held still: the pause is pending
    // Leaves with the finger still down and the pause not yet carried out.
    Screen().Back();
    finger.Up();
    EXPECT_EQ(LentSources(), 0);
    const Engine::Ref<Engine::AudioSource> other = Code::GameSceneController::Instance().RequestSource();
    ASSERT_TRUE(other);
    other->Clip = Code::GameAudioManager::Instance().GetClip(ClipType::Brush);
    other->Play();
    // Longer than the 0.1 s delay of the pause, so a leftover one would have struck by now.
    StepSeconds(0.5f);
    EXPECT_TRUE(other->IsPlaying());
    Code::GameSceneController::Instance().RecycleSource(other);
    EXPECT_EQ(SkinPlay::CleanLook(*this), "dirt 1.00") << "left unfinished, the dirt is back";
}

}  // namespace
}  // namespace Testing
