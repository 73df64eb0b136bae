#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/sdk/HouseAdCard.h"
#include "desktop/sdk/HouseAdLook.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/scene/World.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkTest.h"

namespace Testing {
namespace {

using Engine::Color32;
namespace Look = Desktop::HouseAdLook;

/// The house ads as the screen shows them, drawn off screen at half the reference size. The pictures are also written
/// to shots/ads/ beside the content, to be looked at.
class HouseAdsDrawingTest : public SdkTest {
protected:
    static void Keep(const Engine::PixelTexture& picture, const std::string& name) {
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "ads" / (name + ".png");
        Engine::Files::Write(file, picture.EncodePng());
    }

    HouseAdsDrawingTest() {
        Folders.Settings = {{"DesktopAds", {{"Banner", {{"Answer", "Fill"}}}}}};
        Restart();
        Engine::Display::Open({.Title = "Tests", .Size = {360, 640}, .Hidden = true});
        Step();
    }

    static Color32 Pixel(const Engine::PixelTexture& screen, int x, int y) { return screen.GetPixel(x, y); }
    static void ExpectNear(Color32 actual, Engine::Color expected) {
        const Color32 wanted = Color32::From(expected);
        EXPECT_NEAR(actual.r, wanted.r, 3);
        EXPECT_NEAR(actual.g, wanted.g, 3);
        EXPECT_NEAR(actual.b, wanted.b, 3);
    }
};

TEST_F(HouseAdsDrawingTest, TheCardAndTheBannerAreDrawnInTheGamesColoursAboveEverything) {
    ASSERT_TRUE(StepUntil([] { return SDK::SDKManager::OnLoadBannerView().Value() > 0; }, 2));
    ASSERT_TRUE(StepUntil([] { return SDK::SDKManager::OnLoadRewardedAd().Value(); }, 1));
    const auto game = Engine::Service<Engine::Graphics>().CaptureScreen();
    Keep(*game, "Banner");
    // The strip is 40 pixels high at this size: 1/16 of the screen.
    ExpectNear(Pixel(*game, 5, 20), Look::Rose);
    EXPECT_NE(Pixel(*game, 5, 45), Color32::From(Look::Rose));

    SDK::SDKManager::ShowRewardedAd("AddGold", [] {});
    ASSERT_TRUE(
        StepUntil([] { return bool(Engine::Service<Engine::World>().FindComponent<Desktop::HouseAdCard>()); }, 0.1f));
    Step();
    const auto screen = Engine::Service<Engine::Graphics>().CaptureScreen();
    Keep(*screen, "RewardedCard");

    // The card is cream under a rose header, and its shade dims everything else, the banner included.
    ExpectNear(Pixel(*screen, 180, 260), Look::Cream);
    ExpectNear(Pixel(*screen, 180, 500), Look::Rose);
    EXPECT_LT(Pixel(*screen, 5, 320).r, 140);
    EXPECT_LT(Pixel(*screen, 5, 20).r, Pixel(*game, 5, 20).r);
}

}  // namespace
}  // namespace Testing
