// The hairstyles and outfits on the first guest in the salon, played by picks on phones of two shapes and drawn
// off screen: every hairstyle covers the crown and leaves the face clear, every outfit covers the chest from the
// shoulders and leaves the face and neck as they were, and what the player looks at lies between the step bar and
// the item list. Pictures of each step before, during and after, and of every item, go to shots/steps/ beside the
// content, to be looked at.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/PixelTexture.h"
#include "game/steps/StepShots.h"
#include "game/steps/styling/StylingVisit.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::PixelTexture;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
using StylingPlay::HairItem;
using StylingPlay::WearItem;

constexpr int Items = 8;

/// Landmarks of the rig (world units) that no hairstyle or outfit may change: the eyes, the tip of the nose, the
/// mouth and the chin.
constexpr Vec2 Face[] = {{1.5f, -0.5f}, {-1.5f, -0.5f}, {0, -2.0f}, {0, -3.05f}, {0, -4.3f}};
/// What every hairstyle covers: above the skull, the crown above the hairline, and the head's sides over the
/// temples.
constexpr Vec2 Crown[] = {{0, 3.6f}, {0, 3.1f}, {3.05f, 1.5f}, {-3.05f, 1.5f}};
/// What every outfit covers: the chest on either side, and the middle of the chest below the necklines.
constexpr Vec2 Chest[] = {{1.5f, -9.5f}, {-1.5f, -9.5f}, {0, -10.2f}};
/// Between the face and the shoulders, which no outfit but the turtleneck covers.
constexpr Vec2 Neck{0, -5.2f};

class StylingShotsTest : public StepShots<StylingVisit> {
protected:
    /// Screen pixels of the 720-wide canvas that the item tray (bottom) and the step bar with its tab (top) take.
    static constexpr float ListHeight = 214;
    static constexpr float BarHeight = 165;

    Color32 At(const PixelTexture& picture, Vec2 world) const {
        const Vec3 screen = Controller().Camera().WorldToScreenPoint({world.x, world.y, 0});
        return picture.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    /// The world rectangle (on z = 0) lies on screen between the step bar and the item list.
    void ExpectClear(Vec2 low, Vec2 high, const std::string& what) const {
        const Engine::Camera& camera = Controller().Camera();
        const Vec2 a(camera.WorldToScreenPoint({low.x, low.y, 0}));
        const Vec2 b(camera.WorldToScreenPoint({high.x, high.y, 0}));
        const Vec2 screen(GetParam());
        EXPECT_GE(a.x, 0) << what;
        EXPECT_LE(b.x, screen.x) << what;
        EXPECT_GE(a.y, ListHeight) << what << ": above the item list";
        EXPECT_LE(b.y, screen.y - BarHeight) << what << ": below the step bar";
    }

    static bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

TEST_P(StylingShotsTest, EveryHairstyleSitsOnTheHeadAndEveryOutfitOnTheShoulders) {
    StartStyling();
    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    const auto own = Shoot("Hair-1-Before");
    // From the top of a bun to the chin, and the face's width with the hair beside it.
    ExpectClear({-4.7f, -4.5f}, {4.7f, 6.1f}, "the head with its hair");

    Code::HairData& hair = StylingPlay::Hair(*this);
    const auto ownFront = hair.Hair_F->GetSprite();
    const auto ownBack = hair.Hair_B->GetSprite();
    hair.Hair_F->SetSprite(nullptr);
    hair.Hair_B->SetSprite(nullptr);
    const auto bald = Shoot("Hair-Bald");
    hair.Hair_F->SetSprite(ownFront);
    hair.Hair_B->SetSprite(ownBack);

    for (int item = 0; item < Items; ++item) {
        SCOPED_TRACE("hairstyle " + std::to_string(item));
        StylingPlay::PickHair(*this, item);
        const auto worn = Shoot(fmt::format("Hair-Item{}", item));
        for (const Vec2 point : Face) {
            EXPECT_TRUE(Same(At(*worn, point), At(*own, point)))
                << "the face stays clear at " << point.x << ", " << point.y;
        }
        for (const Vec2 point : Crown) {
            EXPECT_FALSE(Same(At(*worn, point), At(*bald, point)))
                << "covers the head at " << point.x << ", " << point.y;
        }
        if (item == 2) Shoot("Hair-2-During");
    }
    StylingPlay::PickHair(*this, 0);
    Screen().Next();
    StepSeconds(1.2f);
    Shoot("Hair-3-After");

    // The clothes.
    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    const auto dressed = Shoot("Wear-1-Before");
    ExpectClear({-4.9f, -9.6f}, {4.9f, -0.5f}, "the outfit from the shoulders down, and the face");
    Code::WearData& wear = StylingPlay::Wear(*this);
    const auto ownTop = wear.UpperWear->GetSprite();
    wear.UpperWear->SetSprite(nullptr);
    const auto bare = Shoot("Wear-Bare");
    wear.UpperWear->SetSprite(ownTop);

    for (int item = 0; item < Items; ++item) {
        SCOPED_TRACE("outfit " + std::to_string(item));
        StylingPlay::PickWear(*this, item);
        const auto worn = Shoot(fmt::format("Wear-Item{}", item));
        for (const Vec2 point : Face) {
            EXPECT_TRUE(Same(At(*worn, point), At(*dressed, point))) << "the face as it was at " << point.y;
        }
        for (const Vec2 point : Chest) {
            EXPECT_FALSE(Same(At(*worn, point), At(*bare, point)))
                << "covers the chest at " << point.x << ", " << point.y;
        }
        // Only the turtleneck (3 and 7) rises up the neck.
        EXPECT_EQ(Same(At(*worn, Neck), At(*bare, Neck)), item != 3 && item != 7) << "the neck";
        // The outfit spans the torso, and rises from the chest to the shoulders or the neck.
        const Engine::Rect upper = wear.UpperWear->GetSprite()->LocalBounds();
        const Engine::Rect outer = wear.OuterWear->GetSprite()->LocalBounds();
        const float left = std::min(upper.x, outer.x), right = std::max(upper.x + upper.width, outer.x + outer.width);
        const float top = std::max(upper.y + upper.height, outer.y + outer.height);
        EXPECT_LT(left, -3.25f);
        EXPECT_GT(right, 3.25f);
        EXPECT_LT(top, -3.9f) << "below the chin";
        EXPECT_GT(top, -7.8f) << "up to the shoulders, or the upper arms off the shoulder";
        if (item == 2) Shoot("Wear-2-During");
    }
    ASSERT_EQ(Screen().Offered, "StepComplete+Back");
    Screen().StepComplete();
    StepSeconds(1.2f);
    Shoot("Wear-3-After");
}

TEST_P(StylingShotsTest, TheAccessoriesSitWhereTheyAreWorn) {
    SetGuest({{{Engine::Types::Find("Code.Fsm_FacePart"), false, {}, StylingPlay::AccessoryGroups}}, {{Work<2>()}}});
    StartAndFly();
    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    Shoot("Accessories-1-Before");
    // Earrings, a face drawing and glasses, then the rest: every group's item lies where the player sees it.
    for (const std::initializer_list<int>& picks :
         {std::initializer_list<int>{0, 4, 7, 11, 14}, std::initializer_list<int>{1, 5, 8, 12, 15},
          std::initializer_list<int>{2, 6, 9, 13, 16}, std::initializer_list<int>{3, 10}}) {
        for (const int item : picks) Screen().Tap(item);
        StepSeconds(0.3f);
        const int first = *picks.begin();
        Shoot(fmt::format("Accessories-2-Set{}", first));
        for (int group = 0; group < 5; ++group) {
            const std::shared_ptr<Engine::Sprite> sprite = StylingPlay::Accessories(*this).GroupSprite(group);
            if (!sprite) continue;
            const Engine::Rect bounds = sprite->LocalBounds();
            ExpectClear({bounds.x, bounds.y}, {bounds.x + bounds.width, bounds.y + bounds.height}, sprite->Name());
        }
    }
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4));
    Shoot("Accessories-3-After");
}

INSTANTIATE_TEST_SUITE_P(Phones, StylingShotsTest, PhoneSizes(), PhoneName);

}  // namespace
}  // namespace Testing
