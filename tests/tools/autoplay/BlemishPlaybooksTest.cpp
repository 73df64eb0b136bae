// The blemish steps' playbooks on the game's salon: looking at the scene as the player does and touching it through
// the hand alone, each finishes its step.
#include <gtest/gtest.h>

#include "autoplay/playbooks/ConcealerPlaybook.h"
#include "autoplay/playbooks/MolePlaybook.h"
#include "autoplay/playbooks/ScarPlaybook.h"
#include "autoplay/playbooks/WoundPlaybook.h"
#include "game/steps/skin/BlemishVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

class BlemishPlaybooksTest : public BlemishVisit {};

TEST_F(BlemishPlaybooksTest, TheMolesTheScarsTheWoundAndTheConcealerArePlayedByTouchAlone) {
    StartBlemishes();
    ASSERT_TRUE(PlayUntilDone<Autoplay::MolePlaybook>(*this, 30)) << "the moles were not all removed";
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "----");
    Screen().Next();

    ASSERT_TRUE(PlayUntilDone<Autoplay::ScarPlaybook>(*this, 40)) << "the scars were not rolled away";
    EXPECT_EQ(BlemishPlay::ScarLook(*this), "off");
    Screen().Next();

    ASSERT_TRUE(PlayUntilDone<Autoplay::WoundPlaybook>(*this, 40)) << "the wound was not treated";
    EXPECT_EQ(BlemishPlay::WoundLook(*this), "clean");
    Screen().Next();

    ASSERT_TRUE(PlayUntilDone<Autoplay::ConcealerPlaybook>(*this, 40)) << "the concealer was not blended";
    EXPECT_EQ(BlemishPlay::CoverLook(*this), "clear");
}

}  // namespace
}  // namespace Testing
