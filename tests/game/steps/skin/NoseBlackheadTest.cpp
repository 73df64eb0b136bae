/*
 * Plays the nose strip through its stages: laid on, pressed dry, peeled off. One test splits the
 * press over three holds and reads the fades that the added time drives; the other finishes the
 * step, leaves and returns, and expects the peel, the press time and the blackheads to be reset.
 * The strip has to be placed before it is pressed, because the pressing helper waits for a point
 * that shows once it lies.
 */
#include <gtest/gtest.h>

#include "game/painting/CustomSprites.h"
#include "game/steps/skin/NoseBlackhead.h"
#include "game/steps/skin/SkinVisit.h"

namespace Testing {
namespace {

class NoseBlackheadTest : public SkinVisit {
protected:
    void SetUp() override { StartSkin({"Code.Fsm_NoseBlackhead"}); }

    Code::Fsm_NoseBlackhead& Node() const { return NodeAs<Code::Fsm_NoseBlackhead>(0, 1); }
    Code::NoseBlackheadProp& Strip() const { return SkinPlay::Strip(*this); }
    std::string Look() { return SkinPlay::NoseStripLook(*this); }
};

TEST_F(NoseBlackheadTest, ThePressCountsWhileAFingerIsDownAndKeepsItsTimeAcrossLifts) {
    SkinPlay::PlaceStrip(*this);
    EXPECT_EQ(Strip().NoseStrip->GetSprite()->Name(), "Image_g1_NoseStrip_0") << "without a list, the first strip";
    SkinPlay::PressStrip(*this, 1);
    SkinPlay::PressStrip(*this, 0.5f);
    EXPECT_NEAR(Node().PressTime(), 1.5f, 0.05f);
    // The point fades as the press goes on: 1.5 s is half the time needed, so half its alpha is
    // left.
    EXPECT_NEAR(Strip().Point->GetColor().a, 0.5f, 0.02f);
    // Half dry: halfway from wet to opaque.
    EXPECT_NEAR(Strip().NoseStrip->GetColor().a, Strip().WetAlpha + (1 - Strip().WetAlpha) / 2, 0.02f);
    EXPECT_TRUE(Look().starts_with("blackheads, strip"));
    EXPECT_FALSE(Strip().HandSprite->IsEnabled()) << "the hand rests while no finger is down";

    // 1.5 s and 1.6 s make 3.1 s, just over the full press.
    SkinPlay::PressStrip(*this, 1.6f);
    EXPECT_TRUE(Node().IsPressed());
    EXPECT_EQ(Look(), "clear, strip 1.00");
    EXPECT_FALSE(Strip().Point->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(Screen().Offered.empty());
}

TEST_F(NoseBlackheadTest, GoingBackInStartsAfreshWithTheStripFlatAndTheBlackheadsBack) {
    SkinPlay::FinishNoseStrip(*this);
    Code::CustomSprites& peel = *Strip().StripSprites;
    // The peel must really have moved, or the zero expected after coming back would prove nothing.
    ASSERT_GT(peel.OffsetX(), 0.99f);
    Screen().Next();
    Screen().Back();
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlaceStrip(*this); }, 4));
    EXPECT_FLOAT_EQ(peel.OffsetX(), 0);
    EXPECT_FLOAT_EQ(Strip().NoseStrip->GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(Node().PressTime(), 0);
    EXPECT_EQ(Look(), "blackheads");
    SkinPlay::FinishNoseStrip(*this);
    EXPECT_EQ(Look(), "clear");
}

}  // namespace
}  // namespace Testing
