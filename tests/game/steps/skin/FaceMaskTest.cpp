/*
 * Plays the face mask: smear it on, lift the finger, then drag to peel it off. Lines and spots go
 * with the smearing, so they are gone before the peel starts, and the buttons come after the drag.
 * Going back in must lay the mask flat again, and leaving early must not disturb the sound source
 * that was given back.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Sprite.h"
#include "game/managers/GameAudioManager.h"
#include "game/painting/CustomSprites.h"
#include "game/steps/makeup/MakeupVisit.h"
#include "game/steps/skin/FaceMask.h"
#include "game/steps/skin/SkinVisit.h"

namespace Testing {
namespace {

// Each test starts in the mask step; the look is a short text of what shows on the face, such as
// "smooth, clear, mask on".
class FaceMaskTest : public SkinVisit {
protected:
    void SetUp() override { StartSkin({"Code.Fsm_FaceMask"}); }

    Code::Fsm_FaceMask& Node() const { return NodeAs<Code::Fsm_FaceMask>(0, 1); }
    Code::FaceMaskProp& Mask() const { return SkinPlay::Mask(*this); }
    std::string Look() { return SkinPlay::FaceMaskLook(*this); }
};

TEST_F(FaceMaskTest, WithoutAListTheFirstMaskIsSmearedOnAndTheMarksGoBeforeThePeel) {
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanSmear(*this); }, 6));
    ASSERT_TRUE(Mask().MaskSprite->GetSprite());
    EXPECT_EQ(Mask().MaskPixels->Paint()->Name(), "Image_g1_FaceMask_0");
    EXPECT_EQ(Look(), "lines, spots, mask on");
    EXPECT_FALSE(Guest().EyeController->IsOpen()) << "the eyes shut while the mask goes on";

    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Smear(*this, finger);
    // Checked before the finger lifts: the smearing counts as done while it is still down.
    EXPECT_TRUE(Node().IsSmeared());
    finger.Up();
    Step();
    EXPECT_EQ(Look(), "smooth, clear, mask on");
    // Once smeared, the sprite shows the very paint it was being revealed from, so no unpainted
    // gaps are left.
    EXPECT_EQ(Mask().MaskSprite->GetSprite(), Mask().MaskPixels->Paint()) << "the whole mask shows";
    EXPECT_TRUE(Screen().Offered.empty());
}

TEST_F(FaceMaskTest, ThePeelNeedsADragOfAThirdOfTheScreenCountedFromItsFirstTouch) {
    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Smear(*this, finger);
    finger.Up();
    // The peel becomes ready after the smearing finger has lifted, and one more frame is run
    // before the drag hint is checked.
    ASSERT_TRUE(StepUntil([&] { return Node().IsPeelReady(); }, 1));
    Step();
    ASSERT_TRUE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Move)]);

    // A short drag does nothing; the second half of the way, after a lift, peels.
    SkinPlay::DragToPeel(*this, 2);
    // Once the drag is long enough the step stops waiting for it, the peel animation plays and the
    // hint goes.
    EXPECT_FALSE(Node().IsPeelReady());
    EXPECT_TRUE(Mask().MaskOffset->IsPlaying());
    EXPECT_GT(Node().Drag().Dragged(), Code::PeelDrag::Distance());
    EXPECT_FALSE(Screen().Fingers[static_cast<int>(Code::EFingerPath::Move)]);
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 2));
    EXPECT_TRUE(Guest().EyeController->IsOpen());
    StepSeconds(1);
    EXPECT_EQ(Look(), "smooth, clear");
}

TEST_F(FaceMaskTest, GoingBackInLaysThePeeledMaskBackFlatOnTheFace) {
    SkinPlay::FinishFaceMask(*this);
    StepSeconds(1);
    Code::CustomSprites& peel = *Mask().MaskOffset;
    // An offset near 1 is the mask fully peeled. Without this check the 0 expected later could
    // pass on a mask that never moved.
    ASSERT_GT(peel.OffsetX(), 0.99f);
    Screen().Next();
    Screen().Back();
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanSmear(*this); }, 6));
    EXPECT_FLOAT_EQ(peel.OffsetX(), 0);
    // The transform is checked as well as the offset, since either could leave the mask out of
    // place.
    EXPECT_FLOAT_EQ(Mask().MaskSprite->GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(Look(), "lines, spots, mask on");
    // A second full round shows that the restored mask can be smeared and peeled again.
    SkinPlay::FinishFaceMask(*this);
}

TEST_F(FaceMaskTest, APauseDueWhenTheStepIsLeftNeverTouchesTheSourceItGaveBack) {
    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Smear(*this, finger, 2);
    ASSERT_TRUE(MakeupVisit::Plays(Code::ClipType::Smear)) << "the applicator smears with its sound";
    finger.Up();
    Step();
    Screen().Skip();  // while the sound's pause is due

    // Whoever borrows the source next keeps it playing.
    Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
    const Engine::Ref<Engine::AudioSource> next = audio.RequestSoundSource();
    ASSERT_TRUE(next);
    next->Clip = audio.GetClip(Code::ClipType::Brush);
    // Looping keeps the clip from ending by itself, so silence after the half second could come
    // only from a stray pause or stop.
    next->Loop = true;
    next->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(next->IsPlaying());
    audio.RecycleSource(next);
}

}  // namespace
}  // namespace Testing
