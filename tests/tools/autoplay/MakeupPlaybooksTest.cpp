// The make-up steps' playbooks on the game's salon: looking at the scene as the player does and touching it through
// the hand alone, each finishes its step. The item pick, which the player's own rule makes from the list, is made
// here by the stand-in screen.
#include <gtest/gtest.h>

#include "autoplay/playbooks/BlushPlaybook.h"
#include "autoplay/playbooks/BrowPencilPlaybook.h"
#include "autoplay/playbooks/ContourPlaybook.h"
#include "autoplay/playbooks/EyeLinerPlaybook.h"
#include "autoplay/playbooks/FoundationPlaybook.h"
#include "autoplay/playbooks/HighlighterPlaybook.h"
#include "autoplay/playbooks/TweezersPlaybook.h"
#include "game/steps/makeup/MakeupVisit.h"
#include "tools/autoplay/PlaybookRun.h"

namespace Testing {
namespace {

// Binds the shared play loop to this fixture, so that a test names just the playbook and the time
// it may take.
class MakeupPlaybooksTest : public MakeupVisit {
protected:
    template <class P>
    bool PlayUntilDone(float seconds, const std::function<void()>& otherwise = nullptr) {
        // The namespace is needed: inside the class the bare name finds this member, which does
        // not take the visit as an argument.
        return Testing::PlayUntilDone<P>(*this, seconds, otherwise);
    }
};

TEST_F(MakeupPlaybooksTest, TheHighlighterAndTheEyelinerArePlayedByTouchAlone) {
    StartMakeup();
    ASSERT_TRUE(PlayUntilDone<Autoplay::HighlighterPlaybook>(20)) << "the highlighter was not finished";
    EXPECT_EQ(MakeupPlay::HighLightLook(*this), "1.00");
    // The play loop returns true at once while the screen still offers something, so the finished
    // step has to be left before the next playbook is played.
    Screen().Next();

    // The callback runs on every frame in which the hand is idle and the playbook has no gesture.
    // The flag limits it to one tap, even if the list stays up.
    bool picked = false;
    ASSERT_TRUE(PlayUntilDone<Autoplay::EyeLinerPlaybook>(30, [&] {
        // The player's rule: a cell of the list, once it shows.
        if (!picked && Screen().Strategy) {
            // The tapped number comes back at the end of both picture names below, EyeLineL_5 and
            // EyeLineR_5.
            Screen().Tap(5);
            picked = true;
        }
    })) << "the eyeliner was not finished";
    // Makes sure the step was finished by way of the list and not without a pick.
    EXPECT_TRUE(picked);
    EXPECT_EQ(MakeupPlay::EyeLineLook(*this), "L Image_g1_EyeLineL_5, R Image_g1_EyeLineR_5");
}

TEST_F(MakeupPlaybooksTest, TheTweezersArePlayedByTouchAlone) {
    StartSteps({"Code.Fsm_EyeBrowShaping"});
    // No callback is given, so frames without a gesture just pass; 30 seconds allow 1800 frames
    // before the play counts as failed.
    ASSERT_TRUE(PlayUntilDone<Autoplay::TweezersPlaybook>(30)) << "the brows were not trimmed";
    EXPECT_EQ(MakeupPlay::TrimLook(*this), "L off, R off");
}

TEST_F(MakeupPlaybooksTest, TheBrowPencilIsPlayedByTouchAlone) {
    StartSteps({"Code.Fsm_EyeBrowDrawing"});
    bool picked = false;
    ASSERT_TRUE(PlayUntilDone<Autoplay::BrowPencilPlaybook>(30, [&] {
        if (!picked && Screen().Strategy) {
            // One pick serves both brows: the left and the right picture each end in _4.
            Screen().Tap(4);
            picked = true;
        }
    })) << "the brows were not drawn";
    EXPECT_EQ(MakeupPlay::BrowLook(*this), "L Image_g1_EyebrowDrawingL_4, R Image_g1_EyebrowDrawingR_4");
}

TEST_F(MakeupPlaybooksTest, TheBlushIsPlayedByTouchAlone) {
    StartSteps({"Code.Fsm_FaceBlush"});
    bool picked = false;
    ASSERT_TRUE(PlayUntilDone<Autoplay::BlushPlaybook>(20, [&] {
        if (!picked && Screen().Strategy) {
            Screen().Tap(4);
            picked = true;
        }
    })) << "the blush was not finished";
    // Both parts matter: the picture shows that cell 4 was used, and 1.00 that the blush was put
    // on in full.
    EXPECT_EQ(MakeupPlay::BlushLook(*this), "Image_g1_FaceBlush_4 1.00");
}

TEST_F(MakeupPlaybooksTest, TheFoundationIsPlayedByTouchAlone) {
    StartSteps({"Code.Fsm_FaceBase"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::FoundationPlaybook>(30)) << "the foundation was not finished";
    // One look covers three results, so a foundation that leaves the freckles or the circles fails
    // even with the skin at 1.00.
    EXPECT_EQ(MakeupPlay::FoundationLook(*this), "freckles off, circles off, skin 1.00");
}

TEST_F(MakeupPlaybooksTest, TheContourIsPlayedByTouchAlone) {
    StartSteps({"Code.Fsm_FaceShadow"});
    ASSERT_TRUE(PlayUntilDone<Autoplay::ContourPlaybook>(20)) << "the contour was not finished";
    EXPECT_EQ(MakeupPlay::ContourLook(*this), "1.00");
}

}  // namespace
}  // namespace Testing
