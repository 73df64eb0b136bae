// The make-up steps' playbooks on the game's salon: looking at the scene as the player does and touching it through
// the hand alone, each finishes its step. The item pick, which the player's own rule makes from the list, is made
// here by the stand-in screen.
#include <gtest/gtest.h>

#include "autoplay/playbooks/EyeLinerPlaybook.h"
#include "autoplay/playbooks/HighlighterPlaybook.h"
#include "game/steps/makeup/MakeupVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

using MakeupPlaybooksTest = MakeupVisit;

TEST_F(MakeupPlaybooksTest, TheHighlighterAndTheEyelinerArePlayedByTouchAlone) {
    StartMakeup();
    ASSERT_TRUE(PlayUntilDone<Autoplay::HighlighterPlaybook>(*this, 20)) << "the highlighter was not finished";
    EXPECT_EQ(MakeupPlay::HighLightLook(*this), "1.00");
    Screen().Next();

    bool picked = false;
    ASSERT_TRUE(PlayUntilDone<Autoplay::EyeLinerPlaybook>(*this, 30, [&] {
        // The player's rule: a cell of the list, once it shows.
        if (!picked && Screen().Strategy) {
            Screen().Tap(5);
            picked = true;
        }
    })) << "the eyeliner was not finished";
    EXPECT_TRUE(picked);
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L Image_g1_EyeLineL_5, R Image_g1_EyeLineR_5");
}

}  // namespace
}  // namespace Testing
