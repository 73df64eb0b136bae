// The foundation as the player applies it: three drops in any order, each spot once, contacts during a squeeze left
// for later, then the sponge blends the marks away; and going back brings the untreated skin back whole.
#include <gtest/gtest.h>

#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

class FaceBaseTest : public MakeupVisit {
protected:
    void StartFoundation() { StartSteps({"Code.Fsm_FaceBase", "Code.Fsm_FaceHighLight"}); }

    Code::Fsm_FaceBase& Node() const { return NodeAs<Code::Fsm_FaceBase>(0, 1); }
    std::string Look() { return MakeupPlay::FoundationLook(*this); }
    Engine::Vec3 SpotAt(int spot) {
        return MakeupPlay::Foundation(*this).Triggers.at(static_cast<std::size_t>(spot))->GetTransform().Position();
    }
};

TEST_F(FaceBaseTest, TheDropsComeInAnyOrderAndTheSpongeBlendsTheMarksAway) {
    StartFoundation();
    EXPECT_EQ(Look(), "freckles 1.00, circles 1.00, skin 0.00");
    for (const int spot : {2, 0, 1}) MakeupPlay::Squeeze(*this, spot);
    EXPECT_EQ(Node().SqueezesLeft(), 0);
    EXPECT_EQ(MakeupPlay::Foundation(*this).Step, Code::FaceBaseStep::Smear);

    StepSeconds(Code::Fsm_FaceBase::SqueezeWait + 0.1f);
    MakeupPlay::Brush(*this, 2.5f, {0, -1.6f});
    EXPECT_NEAR(Node().Progress(), 0.5f, 0.02f);
    EXPECT_EQ(Look(),
              fmt::format("freckles {0:.2f}, circles {0:.2f}, skin {1:.2f}", 1 - Node().Progress(), Node().Progress()));
    MakeupPlay::Brush(*this, 2.7f, {0, -1.6f});
    EXPECT_EQ(Screen().Offered, "Next+Back");
    Screen().Next();
    EXPECT_EQ(Look(), "freckles off, circles off, skin 1.00");
}

TEST_F(FaceBaseTest, AContactDuringASqueezeIsLeftForLaterAndEachSpotSqueezesOnce) {
    StartFoundation();
    MakeupPlay::Squeeze(*this, 0);
    // The bottle squeezes at the right spot and, while the drop comes out, comes over the left one: the left waits.
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::SpotWaits(*this, 2); }, 2));
    Finger finger = MakeupPlay::FingerOn(*this);
    finger.Down(SpotAt(2));
    ASSERT_TRUE(StepUntil([&] { return !MakeupPlay::SpotWaits(*this, 2); }, 2));
    finger.Up();
    Code::FaceBaseProp& prop = *Controller().Props().Get<Code::FaceBaseProp>();
    prop.LiquidFoundationBottle->GetTransform().SetPosition(SpotAt(1));
    Step(3);
    EXPECT_TRUE(MakeupPlay::SpotWaits(*this, 1)) << "no second squeeze during the first";
    EXPECT_EQ(Node().SqueezesLeft(), 2);

    // Once the bottle is free again, the spot that it stands on squeezes; each drop comes once.
    ASSERT_TRUE(StepUntil([&] { return !MakeupPlay::SpotWaits(*this, 1); }, 2)) << "the left spot was lost";
    ASSERT_TRUE(StepUntil([&] { return Node().SqueezesLeft() == 0; }, 2));
    EXPECT_TRUE(prop.LiquidFoundationBall[1]->GetObject().IsActiveSelf());
    EXPECT_TRUE(prop.LiquidFoundationBall[2]->GetObject().IsActiveSelf());
    Code::BeautyPropEventDefine::Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete::SendEventMessage(1);
    EXPECT_EQ(Node().SqueezesLeft(), 0) << "a repeated message puts no drop down";
    EXPECT_EQ(MakeupPlay::Foundation(*this).Step, Code::FaceBaseStep::Smear);
}

TEST_F(FaceBaseTest, GoingBackMidwayBringsTheMarksAndTheDropsBackWhole) {
    StartFoundation();
    for (const int spot : {0, 1, 2}) MakeupPlay::Squeeze(*this, spot);
    StepSeconds(Code::Fsm_FaceBase::SqueezeWait + 0.1f);
    MakeupPlay::Brush(*this, 4, {0, -1.6f});
    Screen().Back();
    EXPECT_EQ(Look(), "freckles 1.00, circles 1.00, skin 0.00");

    FinishFiller();
    Screen().Next();
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::SpotWaits(*this, 0); }, 4));
    EXPECT_EQ(Look(), "freckles 1.00, circles 1.00, skin 0.00");
    EXPECT_EQ(Node().SqueezesLeft(), 3);
    MakeupPlay::Squeeze(*this, 0);
    const auto& drop = Controller().Props().Get<Code::FaceBaseProp>()->LiquidFoundationBall[0];
    EXPECT_FLOAT_EQ(drop->GetColor().a, 1) << "the drop whole again";
    MakeupPlay::Squeeze(*this, 1);
    MakeupPlay::Squeeze(*this, 2);
    StepSeconds(Code::Fsm_FaceBase::SqueezeWait + 0.1f);
    MakeupPlay::Brush(*this, 5.2f, {0, -1.6f});
    EXPECT_EQ(Screen().Offered, "Next+Back");
}

}  // namespace
}  // namespace Testing
