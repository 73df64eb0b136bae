// The eye steps' playbooks on the game's salon: looking at the scene as the player does and touching it through the
// hand alone, each finishes its step. The item pick, which the player's own rule makes from the list, is made here by
// the stand-in screen.
#include <gtest/gtest.h>

#include "autoplay/playbooks/EyeLashPlaybook.h"
#include "game/steps/eyes/EyesVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

class EyesPlaybooksTest : public EyesVisit {};

TEST_F(EyesPlaybooksTest, TheEyelashesArePlayedByTouchAlone) {
    StartEyes();
    bool picked = false;
    ASSERT_TRUE(PlayUntilDone<Autoplay::EyeLashPlaybook>(*this, 40, [&] {
        // The player's rule: a cell of the list, once it shows.
        if (!picked && Screen().Strategy) {
            Screen().Tap(3);
            picked = true;
        }
    })) << "the eyelashes were not finished";
    EXPECT_EQ(EyesPlay::EyeLashLook(*this),
              "Image_g1_EyeLashUR_3, Image_g1_EyeLashLR_3, Image_g1_EyeLashUL_3, Image_g1_EyeLashLL_3");
}

}  // namespace
}  // namespace Testing
