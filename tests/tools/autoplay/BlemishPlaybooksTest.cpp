// The blemish steps' playbooks on the game's salon: looking at the scene as the player does and touching it through
// the hand alone, each finishes its step.
#include <gtest/gtest.h>

#include "autoplay/playbooks/MolePlaybook.h"
#include "autoplay/playbooks/ScarPlaybook.h"
#include "autoplay/playbooks/WoundPlaybook.h"
#include "game/steps/skin/BlemishVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

class BlemishPlaybooksTest : public BlemishVisit {};

TEST_F(BlemishPlaybooksTest, TheMolesTheScarsAndTheWoundArePlayedByTouchAlone) {
    StartBlemishes();
    ASSERT_TRUE(PlayUntilDone<Autoplay::MolePlaybook>(*this, 30)) << "the moles were not all removed";
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "----");
    Screen().Next();

    ASSERT_TRUE(PlayUntilDone<Autoplay::ScarPlaybook>(*this, 40)) << "the scars were not rolled away";
    EXPECT_EQ(BlemishPlay::ScarLook(*this), "off");
    Screen().Next();

    ASSERT_TRUE(PlayUntilDone<Autoplay::WoundPlaybook>(*this, 40)) << "the wound was not treated";
    EXPECT_EQ(BlemishPlay::WoundLook(*this), "clean");
}

}  // namespace
}  // namespace Testing
