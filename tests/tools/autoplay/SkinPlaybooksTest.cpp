// The skin-care steps' playbooks on the game's salon: looking at the scene as the player does and touching it
// through the hand alone, each finishes its step.
#include <functional>

#include <gtest/gtest.h>

#include "autoplay/playbooks/EyeBagPlaybook.h"
#include "autoplay/playbooks/FaceCleanPlaybook.h"
#include "autoplay/playbooks/FaceMaskPlaybook.h"
#include "autoplay/playbooks/FaceSwellPlaybook.h"
#include "autoplay/playbooks/FaceWashPlaybook.h"
#include "autoplay/playbooks/NoseStripPlaybook.h"
#include "game/steps/skin/SkinVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

using SkinPlaybooksTest = SkinVisit;

/// The player's rule for the list: the item, once the list shows.
std::function<void()> Pick(SkinVisit& t, int item) {
    // The flag lives inside the returned function, so each call of Pick starts unpicked; `mutable`
    // lets the function change it. The visit is held by reference and must outlive the function,
    // which it does when a test passes its own fixture.
    return [&t, item, picked = false]() mutable {
        // The list may show some time after the step starts, so this is asked again on each idle
        // turn until it does.
        if (!picked && t.Screen().Strategy) {
            t.Screen().Tap(item);
            picked = true;
        }
    };
}

TEST_F(SkinPlaybooksTest, TheFaceMaskIsSmearedOnAndPeeledByTouchAlone) {
    StartSkin({"Code.Fsm_FaceMask"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::FaceMaskPlaybook>(*this, 40)) << "the face mask was not finished";
    // The play stops on the frame in which the step reports its work done; the look is read only
    // after another second of frames.
    StepSeconds(1);
    EXPECT_EQ(SkinPlay::FaceMaskLook(*this), "smooth, clear");
}

TEST_F(SkinPlaybooksTest, TheNoseStripIsLaidOnPressedAndPeeledByTouchAlone) {
    StartSkin({"Code.Fsm_NoseBlackhead"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::NoseStripPlaybook>(*this, 40)) << "the nose strip was not finished";
    StepSeconds(1);
    EXPECT_EQ(SkinPlay::NoseStripLook(*this), "clear");
}

TEST_F(SkinPlaybooksTest, TheEyeBagPatchesArePutOnAndPeeledByTouchAlone) {
    StartSkin({"Code.Fsm_EyeBag"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::EyeBagPlaybook>(*this, 40)) << "the eye bags were not finished";
    // Read straight after the play, with no further frames, and for both eyes.
    EXPECT_EQ(SkinPlay::EyeBagLook(*this), "smooth R, smooth L");
}

TEST_F(SkinPlaybooksTest, TheFaceWashIsPlayedByTouchAlone) {
    StartSkin({"Code.Fsm_FaceWash"});
    // The function made by Pick is a temporary that lives to the end of this whole expression, and
    // the loop takes it by reference, so its flag holds throughout the play.
    ASSERT_TRUE(PlayUntilDone<Autoplay::FaceWashPlaybook>(*this, 60, Pick(*this, 2)))
        << "the face wash was not finished";
    // The finished wash leaves the acne at half, not at zero.
    EXPECT_EQ(SkinPlay::WashLook(*this), "acne 0.50");
}

TEST_F(SkinPlaybooksTest, TheCleansingIsPlayedByTouchAlone) {
    StartSkin({"Code.Fsm_FaceClean"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::FaceCleanPlaybook>(*this, 30)) << "the cleansing was not finished";
    EXPECT_EQ(SkinPlay::CleanLook(*this), "clean");
}

TEST_F(SkinPlaybooksTest, TheSwellingIsPlayedByTouchAlone) {
    StartSkin({"Code.Fsm_FaceSwell"});
    // This step needs no pick, so the playbook alone has to finish it within 30 seconds, or 1800
    // frames.
    ASSERT_TRUE(PlayUntilDone<Autoplay::FaceSwellPlaybook>(*this, 30)) << "the swelling was not finished";
    EXPECT_EQ(SkinPlay::SwellLook(*this), "gone");
}

}  // namespace
}  // namespace Testing
