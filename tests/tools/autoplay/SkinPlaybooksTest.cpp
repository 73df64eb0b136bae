// The skin-care steps' playbooks on the game's salon: looking at the scene as the player does and touching it
// through the hand alone, each finishes its step.
#include <gtest/gtest.h>

#include "autoplay/playbooks/FaceMaskPlaybook.h"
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

}  // namespace
}  // namespace Testing
