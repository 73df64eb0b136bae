// The moles as the player wipes them: each goes with its ring once most of it is erased, the wand hums only while
// it takes something off, and the step ends when none is left, also when it is entered again with nothing left of
// a mole.
#include <gtest/gtest.h>

#include "game/steps/skin/BlemishVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using Code::ClipType;

class FaceNevusTest : public BlemishVisit {
protected:
    bool TipShows(int mole) const {
        return BlemishPlay::Nevus(*this).CircleTips[static_cast<std::size_t>(mole)]->IsActiveInHierarchy();
    }
};

TEST_F(FaceNevusTest, EachMoleGoesWithItsRingAndTheWandHumsOnlyWhileItErases) {
    StartBlemishes();
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanRemoveMoles(*this); }, 4));
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "MMMM");
    for (int mole = 0; mole < 4; ++mole) EXPECT_TRUE(TipShows(mole)) << mole;

    // The last mole first: order does not matter, and only its ring goes with it.
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::NibbleMole(*this, finger, 3);
    EXPECT_TRUE(Plays(ClipType::FaceScar)) << "hums while it erases";
    Step(3);
    EXPECT_TRUE(Plays(ClipType::FaceScar)) << "a short rest keeps it going";
    Step(6);
    EXPECT_FALSE(Plays(ClipType::FaceScar)) << "quiet 0.1 s after the last erased texel";
    if (BlemishPlay::MoleShows(*this, 3)) BlemishPlay::EraseMole(*this, finger, 3);
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "MMM-");
    EXPECT_FALSE(TipShows(3));
    EXPECT_TRUE(TipShows(0));
    EXPECT_TRUE(Screen().Offered.empty());

    for (int mole = 0; mole < 3; ++mole) {
        for (int pass = 0; pass < 3 && BlemishPlay::MoleShows(*this, mole); ++pass) {
            BlemishPlay::EraseMole(*this, finger, mole);
        }
    }
    finger.Up();
    Step(2);
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "----");
    EXPECT_FALSE(Plays(ClipType::FaceScar)) << "stopped at once";
    EXPECT_FALSE(BlemishPlay::Wand(*this).Holder->IsActiveSelf()) << "the wand goes";
}

TEST_F(FaceNevusTest, LeftUnfinishedTheMolesComeBackUntreated) {
    StartBlemishes();
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanRemoveMoles(*this); }, 4));
    const auto untreated =
        BlemishPlay::Nevus(*this).NevusDrops[0]->GetObject().GetComponent<Code::Pixels2Draw>()->Paint();
    ASSERT_TRUE(untreated);
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::NibbleMole(*this, finger, 0);
    finger.Up();
    ASSERT_TRUE(BlemishPlay::MoleShows(*this, 0)) << "erased in part only";

    Screen().Back();
    EXPECT_EQ(MoleStep().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "MMMM");
    EXPECT_EQ(BlemishPlay::Nevus(*this).NevusDrops[0]->GetSprite(), untreated);
    for (int mole = 0; mole < 4; ++mole) EXPECT_FALSE(TipShows(mole)) << mole;
    EXPECT_FALSE(BlemishPlay::Wand(*this).GetObject().IsActiveSelf());
}

TEST_F(FaceNevusTest, EnteredAgainWithTheMolesWhollyErasedItStillFinishes) {
    StartBlemishes();
    // Every texel of a mole must go, so that nothing of it is left for the next entry.
    BlemishPlay::Wand(*this).BrushPercent = 1;
    BlemishPlay::FinishNevus(*this);
    Screen().Next();
    ASSERT_TRUE(ScarStep().IsEntered());

    Screen().Back();
    ASSERT_TRUE(MoleStep().IsEntered());
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4)) << "nothing left to erase, yet not done";
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_EQ(BlemishPlay::NevusLook(*this), "----");
}

}  // namespace
}  // namespace Testing
