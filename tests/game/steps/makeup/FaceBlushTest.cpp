// The blush as the player picks and brushes it: a pick puts its blush on transparent and lends the brush a second
// later, every new pick starts the brushing over from nothing, and leaving unfinished takes the blush off.
#include <gtest/gtest.h>

#include "game/steps/makeup/MakeupVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;

class FaceBlushTest : public MakeupVisit {
protected:
    void StartBlush() { StartSteps({"Code.Fsm_FaceBlush", "Code.Fsm_FaceHighLight"}); }

    Code::Fsm_FaceBlush& Blusher() const { return NodeAs<Code::Fsm_FaceBlush>(0, 1); }
    Code::FaceBlushProp& BlushBrush() const { return *Controller().Props().Get<Code::FaceBlushProp>(); }
    std::string Look() { return MakeupPlay::BlushLook(*this); }
};

TEST_F(FaceBlushTest, APickShowsItsBlushTransparentAndTheBrushComesASecondLater) {
    StartBlush();
    WaitForList();
    EXPECT_EQ(Look(), "none");
    Screen().Tap(2);
    StepSeconds(0.5f);
    EXPECT_EQ(Look(), "Image_g1_FaceBlush_2 0.00");
    EXPECT_FALSE(MakeupPlay::CanBrushBlush(*this));
    EXPECT_FALSE(BlushBrush().Holder->IsActiveSelf());
    StepSeconds(0.6f);
    ASSERT_TRUE(MakeupPlay::CanBrushBlush(*this));
    EXPECT_TRUE(BlushBrush().Holder->IsActiveSelf());

    MakeupPlay::Brush(*this, 2.5f, {2, -2.1f});
    EXPECT_NEAR(Blusher().Progress(), 0.5f, 0.02f);
    EXPECT_EQ(Look(), fmt::format("Image_g1_FaceBlush_2 {:.2f}", Blusher().Progress()));
    MakeupPlay::Brush(*this, 2.7f, {2, -2.1f});
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(Look(), "Image_g1_FaceBlush_2 1.00");
    EXPECT_FALSE(MakeupPlay::CanBrushBlush(*this));
    EXPECT_FALSE(BlushBrush().GetObject().IsActiveSelf()) << "the brush goes";
}

/// When, after the first pick, the player picks another blush.
enum class PickAgain { DuringTheLoadAndWait, WhileBrushing, AfterTheEnd };

TEST_F(FaceBlushTest, APickAgainAtAnyMomentStartsFromNothingWithTheNewBlush) {
    for (const PickAgain moment : {PickAgain::DuringTheLoadAndWait, PickAgain::WhileBrushing, PickAgain::AfterTheEnd}) {
        SCOPED_TRACE(static_cast<int>(moment));
        StartBlush();
        WaitForList();
        Screen().Tap(0);
        if (moment == PickAgain::DuringTheLoadAndWait) {
            StepSeconds(0.7f);
        } else {
            ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushBlush(*this); }, 3));
            MakeupPlay::Brush(*this, moment == PickAgain::WhileBrushing ? 4 : 5.2f, {2, -2.1f});
        }
        Screen().Tap(3);
        Screen().Offered.clear();  // the screen takes its buttons away at a pick
        EXPECT_FALSE(MakeupPlay::CanBrushBlush(*this));

        // The earlier pick's wait never lends the brush, and what was brushed before counts for nothing.
        StepSeconds(0.5f);
        EXPECT_EQ(Look(), "Image_g1_FaceBlush_3 0.00");
        EXPECT_FALSE(MakeupPlay::CanBrushBlush(*this)) << "the brush only a second after this pick";
        ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushBlush(*this); }, 1));
        MakeupPlay::Brush(*this, 4, {2, -2.1f});
        EXPECT_TRUE(Screen().Offered.empty()) << "done with less than the whole brushing";
        MakeupPlay::Brush(*this, 1.2f, {2, -2.1f});
        EXPECT_EQ(Screen().Offered, "Next+Back");
        EXPECT_EQ(Look(), "Image_g1_FaceBlush_3 1.00");
        StartAfresh();
    }
}

TEST_F(FaceBlushTest, LeftUnfinishedTheCheeksAreBareAndFinishedTheBlushStaysForTheNextStep) {
    StartBlush();
    WaitForList();
    Screen().Tap(1);
    ASSERT_TRUE(StepUntil([&] { return MakeupPlay::CanBrushBlush(*this); }, 3));
    MakeupPlay::Brush(*this, 2, {2, -2.1f});
    Screen().Back();
    EXPECT_EQ(Blusher().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(Look(), "none");
    EXPECT_FALSE(MakeupPlay::CanBrushBlush(*this));
    EXPECT_FALSE(BlushBrush().GetObject().IsActiveSelf());
    EXPECT_FALSE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)]);

    FinishFiller();
    Screen().Next();
    MakeupPlay::FinishBlush(*this, 5);
    Screen().Next();
    EXPECT_TRUE(NodeAt(0, 2).IsEntered());
    EXPECT_EQ(Look(), "Image_g1_FaceBlush_5 1.00");
    EXPECT_FALSE(MakeupPlay::Blush(*this).GetObject().IsActiveSelf()) << "its data object is put away";
}

}  // namespace
}  // namespace Testing
