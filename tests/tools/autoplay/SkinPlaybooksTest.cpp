// The skin-care steps' playbooks on the game's salon: looking at the scene as the player does and touching it
// through the hand alone, each finishes its step.
#include <gtest/gtest.h>

#include "autoplay/playbooks/EyeBagPlaybook.h"
#include "autoplay/playbooks/FaceMaskPlaybook.h"
#include "autoplay/playbooks/NoseStripPlaybook.h"
#include "game/steps/skin/SkinVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

using SkinPlaybooksTest = SkinVisit;

TEST_F(SkinPlaybooksTest, TheFaceMaskIsSmearedOnAndPeeledByTouchAlone) {
    StartSkin({"Code.Fsm_FaceMask"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::FaceMaskPlaybook>(*this, 40)) << "the face mask was not finished";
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
    EXPECT_EQ(SkinPlay::EyeBagLook(*this), "smooth R, smooth L");
}

}  // namespace
}  // namespace Testing
