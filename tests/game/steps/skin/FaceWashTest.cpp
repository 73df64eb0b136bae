// The face wash as the player plays it: a drop lands on each spot the nozzle touches, the rubbing adds up over
// several holds, the foam is wiped off and the step ends once the finger lifts; left unfinished it starts over.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/managers/GameSceneController.h"
#include "game/steps/skin/SkinVisit.h"
#include "game/visit/EyeController.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using Code::ClipType;

// Plays the wash alone: SetUp starts the visit with just this step, and the accessors reach its
// node, the guest's part and the salon's props.
class FaceWashTest : public SkinVisit {
protected:
    void SetUp() override {
        SkinVisit::SetUp();
        StartSkin({"Code.Fsm_FaceWash"});
    }
    // The cast is to a reference, so a tested node of another type throws here instead of giving a
    // null.
    Code::Fsm_FaceWash& Washer() const { return dynamic_cast<Code::Fsm_FaceWash&>(Tested()); }
    Code::FaceWashData& Data() { return SkinPlay::Wash(*this); }
    Code::FaceWashProp& Prop() { return SkinPlay::Bottles(*this); }
};

TEST_F(FaceWashTest, TheNozzleSqueezesADropOfTheChosenCleanserOnEachSpotItTouches) {
    WaitForList();
    // The index tapped in the list also picks the colour: item 2 must give Colors[2] on the foam
    // here and on the drop further down.
    Screen().Tap(2);
    ASSERT_TRUE(SkinPlay::CanSqueeze(*this));
    EXPECT_EQ(SkinPlay::OpenSpots(*this).size(), Data().Tips.size());
    EXPECT_EQ(Data().FoamPaper->GetColor(), Prop().Colors[2]) << "the foam takes the cleanser's colour";

    // Another of the salon's colliders passing over a spot squeezes nothing: only the chosen nozzle does.
    Engine::SceneObject& stray = Engine::SceneObject::Create("Stray");
    // It stands right on spot 0 and gets three steps for a touch to be noticed. It is destroyed
    // afterwards so that it cannot disturb the real squeeze.
    stray.AddComponent<Engine::CircleCollider2D>().SetRadius(0.2f);
    stray.GetTransform().SetPosition(Data().Tips[0]->GetTransform().Position());
    Step(3);
    EXPECT_EQ(SkinPlay::OpenSpots(*this).size(), Data().Tips.size());
    stray.Destroy();

    // The bottle lands, squeezes (the sound at 0.4 s, the drop at 0.45 s) and moves again 0.5 s after the drop.
    const Engine::SceneObject& spot = Data().Tips[1]->GetObject();
    const Engine::Vec3 where = spot.GetTransform().Position();
    Finger finger = SkinPlay::FingerOn(*this);
    // The finger carries the holder, but the nozzle has to reach the spot, so the offset between
    // them is taken off. With an offset of (1, 2) and a spot at (3, 5), the holder goes to (2, 3).
    const Engine::Vec3 path[] = {Prop().Holder->GetTransform().Position(), where - Prop().BottleOffset()};
    finger.Stroke(path, 0.08f);
    finger.Up();
    EXPECT_FALSE(spot.IsActiveSelf()) << "a squeezed spot goes";
    EXPECT_FALSE(Guest().EyeController->IsLook()) << "the eyes hold still while it squeezes";
    // Drops and spots share their index: the drop for Tips[1] is Points[1].
    const auto& drop = Prop().Points[1];
    // The two waits bracket the drop: at 0.3 s it is still hidden, at 0.5 s it has just come.
    StepSeconds(0.3f);
    EXPECT_FALSE(drop->GetObject().IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(drop->GetObject().IsActiveSelf());
    EXPECT_EQ(drop->GetColor(), Prop().Colors[2]);
    EXPECT_NEAR(glm::distance(drop->GetTransform().Position(), where), 0, 1e-3f) << "on the spot";
    const Engine::Vec3 landed = Prop().Holder->GetTransform().Position();
    // The finger goes down half a unit beside the bottle, so a bottle that followed it would
    // visibly leave `landed`.
    finger.Down(landed + Engine::Vec3(0.5f, 0, 0));
    Step();
    EXPECT_EQ(Prop().Holder->GetTransform().Position(), landed) << "not movable until 0.5 s after the drop";
    finger.Up();
    StepSeconds(0.5f);
    EXPECT_TRUE(Guest().EyeController->IsLook()) << "the eyes follow the bottle again";

    // The rest of the spots: then the eyes close and the hands come.
    SkinPlay::SqueezeTheRest(*this);
    // No wait is needed, as each squeeze in the helper ends with a full second, longer than the
    // 0.95 s the bottle is busy.
    EXPECT_TRUE(SkinPlay::CanRub(*this));
    EXPECT_FALSE(Prop().Holder->IsActiveSelf());
    EXPECT_FALSE(Guest().EyeController->IsOpen());
    EXPECT_TRUE(Data().FoamPaper->GetObject().IsActiveSelf());
    // The foam is switched on but still transparent; the rubbing is what brings it up.
    EXPECT_FLOAT_EQ(Data().FoamPaper->GetColor().a, 0);
}

TEST_F(FaceWashTest, RubbingAddsUpOverHoldsAndTheFoamGrowsAsTheDropsAndTheAcneFade) {
    SkinPlay::SqueezeAll(*this, 0);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanRub(*this); }, 2));
    EXPECT_TRUE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]) << "the hint asks for a hold";

    SkinPlay::Rub(*this, 2.5f);
    // The share comes from the time really counted, so the fades below can be compared exactly,
    // whatever the frames rounded off. At 0.5 the foam is at 0.5, the drops at 0.5 and the acne at
    // 1 - 0.25 = 0.75.
    const float share = Washer().PressTime() / Prop().PressDuration;
    EXPECT_NEAR(share, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Data().FoamPaper->GetColor().a, share);
    EXPECT_FLOAT_EQ(Prop().Points[0]->GetColor().a, 1 - share);
    // The acne loses only half its alpha over the whole rubbing, so it ends at 0.5 and not at 0.
    EXPECT_FLOAT_EQ(Data().AcneMark->GetColor().a, 1 - 0.5f * share);
    EXPECT_TRUE(Plays(ClipType::FacialCleanser));
    StepSeconds(0.3f);
    EXPECT_FALSE(Plays(ClipType::FacialCleanser)) << "the rubbing rests when the finger lifts";
    EXPECT_FALSE(Data().FoamEffect->GetObject().IsActiveSelf()) << "and its bubbles go";
    EXPECT_FLOAT_EQ(Washer().PressTime(), share * Prop().PressDuration) << "no time counts without a finger";

    // The first hold left about half of PressDuration, some 2.5 s, so 2.6 s more just passes the
    // end. This works only if the first hold was kept.
    SkinPlay::Rub(*this, 2.6f);
    EXPECT_TRUE(Washer().IsPressed());
    EXPECT_FALSE(SkinPlay::CanRub(*this)) << "the hands go";
    EXPECT_FLOAT_EQ(Data().AcneMark->GetColor().a, 0.5f);
    EXPECT_FALSE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]);
    // The rubbing was complete only about 0.1 s ago, so the sponge must still be out.
    EXPECT_FALSE(SkinPlay::CanWipe(*this));
    StepSeconds(1.1f);
    EXPECT_TRUE(SkinPlay::CanWipe(*this)) << "the sponge comes a second later";
}

TEST_F(FaceWashTest, AFingerHeldAfterTheFoamIsGoneHoldsTheEndUntilItLifts) {
    SkinPlay::SqueezeAll(*this, 1);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanRub(*this); }, 2));
    SkinPlay::Rub(*this, Prop().PressDuration + 0.1f);
    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Wipe(*this, finger);
    // The helper also returns when it runs out of rows, so this makes sure the foam went before
    // the held finger is judged.
    ASSERT_FALSE(Data().FoamPaper->GetObject().IsActiveSelf()) << "the foam was wiped off";
    // A whole second with the finger down shows that the end waits for the lift and not for a
    // timer.
    StepSeconds(1);
    EXPECT_TRUE(Screen().Offered.empty());
    finger.Up();
    Step(2);
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_TRUE(Guest().EyeController->IsOpen());
    EXPECT_FALSE(SkinPlay::CanWipe(*this));
    // The exact text also says that the acne still shows and the foam does not, since either would
    // add a suffix.
    EXPECT_EQ(SkinPlay::WashLook(*this), "acne 0.50");
    EXPECT_FALSE(Plays(ClipType::Smear));
}

TEST_F(FaceWashTest, LeftMidwayItPutsTheUntreatedFaceBackAndStartsFromTheChoiceAgain) {
    SkinPlay::SqueezeAll(*this, 0);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanRub(*this); }, 2));
    SkinPlay::Rub(*this, Prop().PressDuration + 0.1f);
    Finger finger = SkinPlay::FingerOn(*this);
    // Three rows leave the lather partly wiped, so the step is left in the middle of its last
    // stage.
    SkinPlay::Wipe(*this, finger, 3);
    finger.Up();
    // Taken before leaving, to compare with the sprite found afterwards.
    const auto wiped = Data().FoamPaper->GetSprite();

    Screen().Back();
    EXPECT_EQ(Tested().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(SkinPlay::WashLook(*this), "acne 1.00");
    EXPECT_NE(Data().FoamPaper->GetSprite(), wiped) << "the untouched lather is back for next time";
    EXPECT_TRUE(SkinPlay::OpenSpots(*this).empty());
    EXPECT_FALSE(Prop().GetObject().IsActiveSelf());
    EXPECT_TRUE(Guest().EyeController->IsOpen());

    // Back led to the filler step, which is finished first so that Next comes here again.
    FinishFiller();
    Screen().Next();
    EXPECT_FLOAT_EQ(Washer().PressTime(), 0);
    EXPECT_FALSE(Washer().IsPointed());
    // A different cleanser this time, played to the end, shows that nothing of the first choice or
    // the half-wiped lather blocks a second go.
    SkinPlay::FinishWash(*this, 3);
    EXPECT_EQ(SkinPlay::WashLook(*this), "acne 0.50");
}

TEST_F(FaceWashTest, APauseStillPendingWhenTheStepIsLeftNeverTouchesTheSourceItGaveBack) {
    SkinPlay::SqueezeAll(*this, 0);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanRub(*this); }, 2));
    SkinPlay::Rub(*this, 1);  // lifted: the sound pauses in 0.2 s
    // Leaving must come at once: the helper steps one frame after the lift, so the pause is still
    // pending here.
    Screen().Back();
    EXPECT_EQ(LentSources(), 0);

    // The source it gave back is lent to someone else, who plays it through the step's old pause.
    const Engine::Ref<Engine::AudioSource> other = Code::GameSceneController::Instance().RequestSource();
    ASSERT_TRUE(other);
    other->Clip = Code::GameAudioManager::Instance().GetClip(ClipType::Brush);
    other->Play();
    // Well past the 0.2 s after which the old pause would have struck.
    StepSeconds(0.5f);
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FALSE(other->IsPaused());
    // Handed back so that the test itself keeps no source on loan.
    Code::GameSceneController::Instance().RecycleSource(other);
}

}  // namespace
}  // namespace Testing
