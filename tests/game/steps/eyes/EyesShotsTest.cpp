// The eye steps played by touch on phones of two shapes, with pictures of each before, during and after.
#include <string>

#include <gtest/gtest.h>

#include "game/steps/StepShots.h"
#include "game/steps/eyes/EyesVisit.h"

namespace Testing {
namespace {

// StepShots sets up the visit and opens the hidden display but enters no step, so a test here
// begins with StartEyes().
class EyesShotsTest : public StepShots<EyesVisit> {};

TEST_P(EyesShotsTest, TheEyelashesPlayedByTouch) {
    StartEyes();
    WaitForList();
    Shoot("EyeLash-0-List");
    Screen().Tap(1);
    Code::EyeLashData& data = EyesPlay::EyeLash(*this);
    const char* names[] = {"UR", "LR", "UL", "LL"};
    for (int k = 0; k < Code::EyeLashData::Placements; ++k) {
        SCOPED_TRACE(names[k]);
        ASSERT_TRUE(StepUntil([&] { return EyesPlay::GuideShown(*this) == k; }, 3));
        // Shoot adds the phone's size, so the first placement on the shorter phone gives
        // EyeLash-1UR-Before-720x1280.png. It also steps the game by a frame.
        Shoot(std::string("EyeLash-") + std::to_string(k + 1) + names[k] + "-Before");
        const Engine::Vec3 tool = data.HolderPos[static_cast<std::size_t>(k)];
        const Engine::Vec3 spot = data.Tips[static_cast<std::size_t>(k)]->Position();
        // Both points are centres while a rectangle starts at its lower left corner, hence the
        // half sizes taken off: a grip at x = 1 is checked from 0.75 to 1.25.
        ExpectClear({tool.x - 0.25f, tool.y - 0.25f, 0.5f, 0.5f}, "the tool's grip");
        ExpectClear({spot.x - 0.3f, spot.y - 0.2f, 0.6f, 0.4f}, "the middle of the lash line");
        ExpectClear(BoundsOf(*data.Tips[static_cast<std::size_t>(k)]
                                  ->GetObject()
                                  .Find("Guide")
                                  ->template GetComponent<Engine::SpriteRenderer>()),
                    "the guide");
        EyesPlay::DragLash(*this, k);
        // The finger has already lifted when DragLash returns, so this picture shows the placement
        // going on without it.
        StepSeconds(0.5f);
        Shoot(std::string("EyeLash-") + std::to_string(k + 1) + names[k] + "-During");
    }
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 5));
    Shoot("EyeLash-5-After");
}

INSTANTIATE_TEST_SUITE_P(Phones, EyesShotsTest, PhoneSizes(), PhoneName);

}  // namespace
}  // namespace Testing
