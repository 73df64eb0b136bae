// The swelling as the player plays it: the ice bag presses itself on and cools half of it, a second touch during
// the press changes nothing, the device counts only while it moves over the swelling, and the camera goes back out
// once the finger lifts. Its sound goes back to the salon that lent it, stopped.
#include <gtest/gtest.h>

#include "game/managers/GameSceneController.h"
#include "game/steps/skin/SkinVisit.h"

namespace Testing {
namespace {

using Code::ClipType;
using Code::FaceSwellStep;

class FaceSwellTest : public SkinVisit {
protected:
    void SetUp() override {
        SkinVisit::SetUp();
        StartSkin({"Code.Fsm_FaceSwell"});
    }
    Code::Fsm_FaceSwell& Swelling() const { return dynamic_cast<Code::Fsm_FaceSwell&>(Tested()); }
    Code::FaceSwellData& Data() { return SkinPlay::Swell(*this); }
    Code::FaceSwellProp& Prop() { return SkinPlay::SwellTools(*this); }
};

TEST_F(FaceSwellTest, TheIceBagPressesOnOnceAndCoolsTheShadingToSixTenths) {
    SkinPlay::LayIceBag(*this);
    EXPECT_EQ(Data().Step, FaceSwellStep::OnIceBag);
    EXPECT_TRUE(Prop().BaseAnimator()->IsEnabled()) << "the bag presses itself on";
    EXPECT_TRUE(Plays(ClipType::FaceSwell_IceBag));
    const Engine::Vec3 pressed = Prop().IceBag->GetTransform().LocalPosition();
    EXPECT_EQ(pressed, Data().IceBagPressPos);

    // A finger during the press moves nothing and starts nothing again.
    Finger finger = SkinPlay::FingerOn(*this);
    finger.Down(pressed + Engine::Vec3(1, 0, 0));
    Step(10);
    finger.Up();
    EXPECT_EQ(Prop().IceBag->GetTransform().LocalPosition(), pressed);

    StepSeconds(1.6f);
    EXPECT_NEAR(Data().SwellMask->GetColor().a, 0.6f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return Data().Step == FaceSwellStep::OnDevice; }, 1));
    EXPECT_FALSE(Prop().IceBag->IsActiveSelf());
    EXPECT_TRUE(Prop().Device->IsActiveSelf());
    EXPECT_FALSE(Plays(ClipType::FaceSwell_IceBag));
    EXPECT_NEAR(Data().SwellMask->GetColor().a, 0.6f, 1e-3f) << "and stays so until the device is done";
}

TEST_F(FaceSwellTest, TheDeviceCountsOnlyWhileItMovesOverTheSwellingAndTheCameraWaitsForTheFinger) {
    SkinPlay::LayIceBag(*this);
    ASSERT_TRUE(StepUntil([&] { return Data().Step == FaceSwellStep::OnDevice; }, 4));
    const Engine::Vec3 swelling = Data().SwellRect->GetTransform().Position();
    Finger finger = SkinPlay::FingerOn(*this);

    SkinPlay::Circle(*this, finger, swelling + Engine::Vec3(-3.5f, 0, 0), 1);  // off the swelling
    EXPECT_FLOAT_EQ(Swelling().DeviceTime(), 0);
    SkinPlay::Circle(*this, finger, swelling, 1.5f);
    EXPECT_NEAR(Swelling().DeviceTime(), 1.5f, 0.05f);
    EXPECT_TRUE(Plays(ClipType::FaceSwell_Device));
    EXPECT_TRUE(Data().DeviceEffect->IsPlaying());

    // Held still: the glow and the hum stop 0.2 s later, and no time counts.
    Step(6);
    EXPECT_TRUE(Data().DeviceEffect->IsPlaying());
    Step(9);
    EXPECT_FALSE(Data().DeviceEffect->IsPlaying());
    EXPECT_FALSE(Plays(ClipType::FaceSwell_Device));
    const float held = Swelling().DeviceTime();

    SkinPlay::Circle(*this, finger, swelling, Prop().DeviceCounter - held + 0.1f);
    EXPECT_EQ(SkinPlay::SwellLook(*this), "gone");
    const Engine::Vec3 close = Camera().LocalPosition();
    StepSeconds(1.5f);
    EXPECT_EQ(Camera().LocalPosition(), close) << "the camera stays close while the finger is down";
    EXPECT_TRUE(Screen().Offered.empty());
    finger.Up();
    StepSeconds(0.5f);
    EXPECT_TRUE(Screen().Offered.empty());
    StepSeconds(0.7f);
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(Camera().LocalPosition(), Data().InitCameraPos);
    EXPECT_EQ(Data().Step, FaceSwellStep::OnCompleted);
}

TEST_F(FaceSwellTest, ItsSoundGoesBackToTheSalonStoppedAndNoPendingPauseTouchesItAfter) {
    SkinPlay::LayIceBag(*this);
    ASSERT_TRUE(StepUntil([&] { return Data().Step == FaceSwellStep::OnDevice; }, 4));
    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Circle(*this, finger, Data().SwellRect->GetTransform().Position(), 1);
    Step();  // held still: a pause and a stop are pending
    Screen().Back();
    finger.Up();
    EXPECT_EQ(LentSources(), 0) << "given back to the salon that lent it";
    EXPECT_FALSE(Plays(ClipType::FaceSwell_Device)) << "and not left looping";

    const Engine::Ref<Engine::AudioSource> other = Code::GameSceneController::Instance().RequestSource();
    ASSERT_TRUE(other);
    other->Clip = Code::GameAudioManager::Instance().GetClip(ClipType::Brush);
    other->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(other->IsPlaying());
    Code::GameSceneController::Instance().RecycleSource(other);
    EXPECT_EQ(SkinPlay::SwellLook(*this), "swollen 1.00") << "left unfinished, the swelling is back";
}

}  // namespace
}  // namespace Testing
