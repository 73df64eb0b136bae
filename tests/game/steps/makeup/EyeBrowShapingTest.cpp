// The brow trimming as the player plays it: the tweezers come without a pick, the guest shuts her eyes while a brow
// is trimmed, clippings fly only while hairs come out, and a side's strays go at a share of them. Entered again, each
// side counts only the hairs still there, and a side with none left is done at once; leaving early puts back the
// strays as they were when the step was entered.
#include <gtest/gtest.h>

#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

using Code::TwoSidedDrawing;
using Engine::Vec3;

class EyeBrowShapingTest : public MakeupVisit {
protected:
    void SetUp() override {
        MakeupVisit::SetUp();
        // The brow drawing after it, to go back from.
        StartSteps({"Code.Fsm_EyeBrowShaping", "Code.Fsm_EyeBrowDrawing"});
    }

    Code::Fsm_BaseBeautyPropNode& Shaping() const { return NodeAt(0, 1); }
    Code::EyeBrowShapingData& Data() { return MakeupPlay::Trim(*this); }
    Code::EyeBrowShapingProp& Tweezers() const { return *Controller().Props().Get<Code::EyeBrowShapingProp>(); }
    bool CanTrim(int side) { return MakeupPlay::CanTrim(*this, side); }
    bool EyesOpen() { return Guest().EyeController->IsOpen(); }
    bool Effect(int side) {
        return (side == TwoSidedDrawing::R ? Data().EyeBrowEffect_R : Data().EyeBrowEffect_L)->IsActiveSelf();
    }
};

TEST_F(EyeBrowShapingTest, EachBrowsStraysGoAtTheirShareWithClippingsWhileHairsComeOutAndTheCameraComesHomeAtOnce) {
    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L strays, R strays");
    ASSERT_TRUE(StepUntil([&] { return CanTrim(TwoSidedDrawing::R); }, 3)) << "the tweezers come without a pick";
    EXPECT_EQ(Screen().Strategy, nullptr);
    EXPECT_EQ(Camera().LocalPosition(), Data().CameraPos_R);
    EXPECT_EQ(Tweezers().Holder->GetTransform().LocalPosition(), Data().HolderPos_R);
    EXPECT_FALSE(EyesOpen());
    StepSeconds(0.5f);
    EXPECT_EQ(Data().Pixels_R()->GetCounts().Cur, 0) << "the tweezers wait clear of the strays";

    Finger finger = MakeupPlay::FingerOn(*this);
    // Along the strays under the brow.
    const Vec3 under[] = {{0.8f, 0.3f, 0}, {2.2f, 0.3f, 0}};
    finger.Stroke(under, 0.03f);
    EXPECT_TRUE(Plays(Code::ClipType::Eyebrow));
    EXPECT_TRUE(Effect(TwoSidedDrawing::R)) << "clippings while hairs come out";
    EXPECT_FALSE(Effect(TwoSidedDrawing::L));
    Step(20);
    EXPECT_FALSE(Plays(Code::ClipType::Eyebrow));
    EXPECT_FALSE(Effect(TwoSidedDrawing::R)) << "and none once the tweezers rest";

    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::R);
    const Code::Pixels2Draw::Counts trimmed = Data().Pixels_R()->GetCounts();
    EXPECT_EQ(trimmed.Max, static_cast<int>(static_cast<float>(trimmed.All) * 0.85f));
    EXPECT_LT(trimmed.Cur, trimmed.All);
    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L strays, R off") << "the rest of the side goes at once";

    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::L);
    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L off, R off");
    EXPECT_TRUE(EyesOpen());
    ASSERT_TRUE(finger.IsDown());
    StepSeconds(1.1f);
    EXPECT_EQ(Camera().LocalPosition(), Data().InitCameraPos) << "home with the finger still down";
    EXPECT_EQ(Screen().Offered, "Next+Back");
    finger.Up();
    Screen().Next();
    EXPECT_FALSE(Data().GetObject().IsActiveInHierarchy()) << "no strays, clippings or rings remain";
    EXPECT_FALSE(Progress().aloneRecord.contains(Shaping().ID()));
}

TEST_F(EyeBrowShapingTest, EnteredAgainWithBothBrowsWhollyTrimmedItStillCompletes) {
    // Tweezers wider than a brow, from where they wait, and a side done only when every stray is gone.
    Tweezers().TriggerSize = 3;
    Data().CompletePercent = 1;
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 5));
    for (const auto& painter : {Data().Pixels_L(), Data().Pixels_R()}) {
        EXPECT_EQ(painter->GetCounts().Cur, painter->GetCounts().All) << "nothing left";
    }
    Data().CompletePercent = 0.85f;
    Screen().Next();
    WaitForList();
    Screen().Back();
    ASSERT_TRUE(Shaping().IsEntered());
    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L strays, R strays") << "as the earlier trimming left them";

    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 5)) << "a side with nothing to trim is done";
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(Data().Pixels_L()->GetCounts().All, 0);
    EXPECT_EQ(Data().Pixels_R()->GetCounts().All, 0);
    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L off, R off");
    EXPECT_TRUE(EyesOpen());
}

TEST_F(EyeBrowShapingTest, LeftBackwardsMidwayTheStraysComeBackAsTheyWereWithoutClippingsOrRings) {
    const std::shared_ptr<Engine::Sprite> untrimmedL = Data().EyeBrowInit_L->GetSprite();
    const std::shared_ptr<Engine::Sprite> untrimmedR = Data().EyeBrowInit_R->GetSprite();
    Finger finger = MakeupPlay::FingerOn(*this);
    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::R);
    MakeupPlay::TrimSide(*this, finger, TwoSidedDrawing::L, 2);
    ASSERT_GT(Data().Pixels_L()->GetCounts().Cur, 0);
    Screen().Back();
    finger.Up();

    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L strays, R strays");
    EXPECT_EQ(Data().EyeBrowInit_L->GetSprite(), untrimmedL);
    EXPECT_EQ(Data().EyeBrowInit_R->GetSprite(), untrimmedR);
    for (const auto& hidden : {Data().Tips_L, Data().Tips_R, Data().EyeBrowEffect_L, Data().EyeBrowEffect_R}) {
        EXPECT_FALSE(hidden->IsActiveInHierarchy());
    }
    EXPECT_TRUE(Data().GetObject().IsActiveSelf());
    EXPECT_TRUE(EyesOpen());
    EXPECT_FALSE(Tweezers().GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace Testing
