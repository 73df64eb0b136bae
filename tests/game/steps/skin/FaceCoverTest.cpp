// The concealer as the player puts it on: one circle at a time takes a dab, each dab leaves a mark; the brush then
// blends the marks away, the blemish fading by a share for each, and the regions go as their marks do; entered
// again, the step starts over.
#include <gtest/gtest.h>

#include "game/steps/skin/BlemishVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using Code::ClipType;

class FaceCoverTest : public BlemishVisit {
protected:
    bool RegionShows(int region) const {
        return BlemishPlay::Cover(*this).WipeCircles[static_cast<std::size_t>(region)]->GetObject().IsActiveSelf();
    }
};

TEST_F(FaceCoverTest, EachCircleTakesADabThenBlendingFadesTheBlemishMarkByMark) {
    EnterCover();
    Code::FaceCoverData& cover = BlemishPlay::Cover(*this);
    Code::FaceCoverProp& kit = BlemishPlay::CoverKit(*this);
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanDab(*this); }, 4));
    EXPECT_EQ(cover.TriggerCircle, cover.DrawCircles[0]) << "the first circle first";
    EXPECT_FALSE(cover.DrawCircles[1]->GetObject().IsActiveSelf()) << "one circle at a time";
    // The middle circle lies in both regions; the outer ones in one each.
    EXPECT_EQ(cover.D2WCircles, (std::map<int, std::vector<int>>{{0, {0, 1}}, {1, {1, 2}}}));

    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::Dab(*this, finger);
    ASSERT_EQ(kit.PixelPoints.size(), 1u);
    EXPECT_LT(
        glm::distance(kit.PixelPoints[0]->GetTransform().Position(), cover.DrawCircles[0]->GetTransform().Position()),
        1e-3f)
        << "the mark sits on its circle";
    EXPECT_EQ(cover.TriggerCircle, cover.DrawCircles[1]);
    BlemishPlay::Dab(*this, finger);
    BlemishPlay::Dab(*this, finger);
    EXPECT_FALSE(cover.TriggerCircle);
    EXPECT_FALSE(kit.HolderPen->IsActiveSelf()) << "the pen goes with the last dab";
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanBlend(*this); }, 3));
    EXPECT_TRUE(RegionShows(0) && RegionShows(1));
    EXPECT_EQ(BlemishPlay::CoverLook(*this), "blemish 1.00") << "whole until blending starts";

    // The middle mark first: only the lower region lets go of it, and neither region is done.
    BlemishPlay::BlendMark(*this, finger, 1);
    Step();
    EXPECT_TRUE(RegionShows(0) && RegionShows(1));
    EXPECT_EQ(cover.D2WCircles, (std::map<int, std::vector<int>>{{0, {0}}, {1, {1, 2}}}));
    EXPECT_TRUE(Plays(ClipType::Brush));
    EXPECT_TRUE(kit.BrushWipeAnim->IsEnabled()) << "the bristles sway while the finger is down";
    finger.Up();
    Step();
    EXPECT_FALSE(kit.BrushWipeAnim->IsEnabled()) << "still at once when it lifts";
    Step(8);
    EXPECT_FALSE(Plays(ClipType::Brush));

    BlemishPlay::BlendMark(*this, finger, 0);
    Step();
    EXPECT_FALSE(RegionShows(0)) << "its last circle is blended";
    EXPECT_NEAR(cover.Blemish->GetColor().a, 1.0f / 3, 0.05f) << "one mark left of three";
    BlemishPlay::BlendMark(*this, finger, 0);
    finger.Up();
    Step(2);
    EXPECT_EQ(BlemishPlay::CoverLook(*this), "clear");
    EXPECT_TRUE(RegionShows(1) == false);
    EXPECT_EQ(Screen().Offered, "Next+Back");
    EXPECT_FALSE(kit.HolderBrush->IsActiveSelf());
}

TEST_F(FaceCoverTest, EnteredAgainItStartsOverFromTheFirstCircle) {
    EnterCover();
    BlemishPlay::FinishCover(*this);
    Screen().Next();
    FinishFiller();
    Screen().Back();
    ASSERT_TRUE(CoverStep().IsEntered());
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanDab(*this); }, 4));
    EXPECT_EQ(BlemishPlay::CoverLook(*this), "blemish 1.00");
    EXPECT_EQ(BlemishPlay::Cover(*this).TriggerCircle, BlemishPlay::Cover(*this).DrawCircles[0]);
    EXPECT_TRUE(BlemishPlay::CoverKit(*this).PixelPoints.empty()) << "the earlier marks are gone";
    BlemishPlay::FinishCover(*this);

    // Left midway, the blemish is back whole and no mark is left about.
    Screen().Back();
    BlemishPlay::FinishWound(*this);
    Screen().Next();
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::Dab(*this, finger);
    Screen().Back();
    EXPECT_EQ(CoverStep().State(), BaseBeautyPropNodeState::Await);
    EXPECT_EQ(BlemishPlay::CoverLook(*this), "blemish 1.00");
    EXPECT_FALSE(BlemishPlay::CoverKit(*this).GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace Testing
