// The blemish steps played by touch on phones of two shapes, drawn off screen: what the player must touch lies on
// screen, clear of the bottom where the item list sits and of the top where the step bar does; and pictures of
// each step before, during and after go to shots/steps/ beside the content, to be looked at.
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/steps/StepShots.h"
#include "game/steps/skin/BlemishVisit.h"

namespace Testing {
namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;

// Runs on the blemish visit's own entry calls, so a test walks the real step order: the scars are
// reached by finishing the moles, and the wound by finishing both.
class BlemishShotsTest : public StepShots<BlemishVisit> {
protected:
    // Square of side 2 * half centred on the point, given as minimum corner and size, with z
    // dropped. Around (1, 2) with half 0.2 the corner is (0.8, 1.8) and the size 0.4 by 0.4.
    static Rect Around(Vec3 point, float half) { return {point.x - half, point.y - half, 2 * half, 2 * half}; }
};

// Mole 0 is wiped and mole 1 merely nibbled before the second picture, so that it catches the step
// half played.
TEST_P(BlemishShotsTest, TheMolesPlayedByTouch) {
    StartBlemishes();
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanRemoveMoles(*this); }, 4));
    Shoot("Moles-1-Before");
    const Code::FaceNevusData& moles = BlemishPlay::Nevus(*this);
    for (std::size_t mole = 0; mole < moles.NevusDrops.size(); ++mole) {
        ExpectClear(BlemishPlay::BoundsOf(*moles.NevusDrops[mole]), fmt::format("mole {}", mole));
        ExpectClear(BlemishPlay::BoundsOf(*moles.CircleTips[mole]->GetComponent<Engine::SpriteRenderer>()),
                    fmt::format("ring {}", mole));
    }
    // Checked at the wand's target position, not at its current transform, so the result doesn't
    // depend on where the wand is in this frame.
    ExpectClear(Around(BlemishPlay::Wand(*this).HolderTargetPos, 0.2f), "the wand's lens");

    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::EraseMole(*this, finger, 0);
    BlemishPlay::NibbleMole(*this, finger, 1);
    Shoot("Moles-2-During");
    // FinishNevus is not handed this finger, so it is lifted first.
    finger.Up();
    BlemishPlay::FinishNevus(*this);
    StepSeconds(0.5f);
    Shoot("Moles-3-After");
}

// The right side comes before the left. The step value is read through a live reference, so the
// waits see it change as frames run.
TEST_P(BlemishShotsTest, TheScarsPlayedByTouch) {
    EnterScars();
    const Code::FaceScarData& scar = BlemishPlay::Scar(*this);
    ASSERT_TRUE(StepUntil([&] { return scar.Step == Code::FaceScarStep::DrawRight; }, 4));
    Shoot("Scars-1-Before");
    ExpectClear(BlemishPlay::ScarSide(*this, Code::FaceScarStep::DrawRight), "the right scar");
    ExpectClear(Around(scar.PropPos_R, 0.3f), "the roller, right");
    Finger finger = BlemishPlay::FingerOn(*this);
    BlemishPlay::StrokeSeam(*this, finger, Code::FaceScarStep::DrawRight);
    Shoot("Scars-2-During");
    BlemishPlay::RollSide(*this, finger, Code::FaceScarStep::DrawRight);
    // Rolling the right side is what leads to DrawLeft; the left scar and roller are checked once
    // that side is in play.
    ASSERT_TRUE(StepUntil([&] { return scar.Step == Code::FaceScarStep::DrawLeft; }, 3));
    ExpectClear(BlemishPlay::ScarSide(*this, Code::FaceScarStep::DrawLeft), "the left scar");
    ExpectClear(Around(scar.PropPos_L, 0.3f), "the roller, left");
    BlemishPlay::StrokeSeam(*this, finger, Code::FaceScarStep::DrawLeft);
    Shoot("Scars-3-During");
    BlemishPlay::RollSide(*this, finger, Code::FaceScarStep::DrawLeft);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    Shoot("Scars-4-After");
}

// Blood first, then the plaster, each checked when it can be used.
TEST_P(BlemishShotsTest, TheWoundPlayedByTouch) {
    EnterWound();
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanWipe(*this); }, 5));
    Shoot("Wound-1-Before");
    const Code::FaceWoundData& wound = BlemishPlay::Wound(*this);
    const Code::FaceWoundProp& kit = BlemishPlay::Kit(*this);
    ExpectClear(BlemishPlay::BoundsOf(*wound.Blood), "the blood");
    ExpectClear(BlemishPlay::BoundsOf(*wound.BloodTips->GetComponent<Engine::SpriteRenderer>()), "its ring");
    ExpectClear(Around(kit.CleanHolder->GetTransform().Position(), 0.2f), "the cotton");
    Finger finger = BlemishPlay::FingerOn(*this);
    // Stops at half fill so the picture shows blood partly wiped; WipeBlood then carries on with
    // the same finger.
    BlemishPlay::Scrub(finger, BlemishPlay::BoundsOf(*wound.Blood), 0.1f,
                       [&] { return wound.Blood2Clean->Fill() >= 0.5f; });
    Shoot("Wound-2-During");
    BlemishPlay::WipeBlood(*this, finger);
    ASSERT_TRUE(StepUntil([&] { return BlemishPlay::CanPlaster(*this); }, 3));
    // The wiping touch ends before the plaster is dragged.
    finger.Up();
    Shoot("Wound-3-Plaster");
    ExpectClear(BlemishPlay::BoundsOf(*kit.PasteBase), "the plaster");
    ExpectClear(BlemishPlay::BoundsOf(*wound.WoundTips->GetComponent<Engine::SpriteRenderer>()), "the outline");
    BlemishPlay::DragPlaster(*this, finger);
    finger.Up();
    StepSeconds(0.5f);
    Shoot("Wound-4-Plastered");
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    Shoot("Wound-5-After");
}

// Runs every test above once for each entry of PhoneSizes().
INSTANTIATE_TEST_SUITE_P(Phones, BlemishShotsTest, PhoneSizes(), PhoneName);

}  // namespace
}  // namespace Testing
