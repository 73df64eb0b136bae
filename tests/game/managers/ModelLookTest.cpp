/*
 * Renders one guest with the real model manager and checks the framing of the two pictures by
 * their pixels. SetUp opens a hidden display before any manager starts, fills the data hub with
 * guest 1 and steps frames until both cameras have finished. The test then reads each texture back
 * through Shoot, measures the drawn area with Opaque and probes single pixels with IsSkin. The
 * limits are ranges rather than exact pixels, so small changes in the drawing still pass.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/resources/ResManager.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/PixelTexture.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameModelManager.h"
#include "game/visit/SalonFixture.h"
#include "loader/Init.h"

namespace Testing {
namespace {

using Code::GameModelManager;
using Engine::PixelTexture;

/// The first guest's portrait and head as the build baked her, drawn off screen as the start-up asks for them. Each
/// picture is also written to shots/model/ beside the content, to be looked at.
class ModelLookTest : public SalonFixture {
protected:
    void SetUp() override {
        SalonFixture::SetUp();
        try {
            Engine::Display::Open({.Title = "Models", .Size = {90, 160}, .Hidden = true});
        } catch (const std::exception& failure) {
            // FAIL returns from SetUp, and after a fatal failure there gtest skips the test body,
            // so nothing is read from a display that never opened.
            FAIL() << "The models are drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        Core::ResManager::Instance().Init();
        FixtureTables rows;
        rows.Guests = {Guest(1, 0, "", 1, {})};
        Code::GameDataManager::Instance().SetUp(rows.Build());
        GameModelManager::Instance().Init();
        // A camera is idle when its object is switched off and nothing hangs under it any more.
        const auto isIdle = [](const Engine::Ref<Engine::Camera>& camera) {
            return !camera->GetObject().IsActiveSelf() && camera->GetObject().ChildCount() == 0;
        };
        const GameModelManager& models = GameModelManager::Instance();
        const auto isDone = [&] {
            // Idle cameras look the same before their work as after it, so frames up to 5 never
            // count as done. The heads camera must also have let go of its target texture.
            return Engine::Time::Frame() > 5 && isIdle(models.GuestCamera()) && isIdle(models.HeadsCamera()) &&
                   !models.HeadsCamera()->TargetTexture();
        };
        // The limit is 20 seconds of real time, not of game frames. The assert after the loop asks
        // isDone again, so a drawing that finishes in the last step still passes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isDone() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(isDone()) << "the portrait and the head are drawn";
    }

    static std::shared_ptr<PixelTexture> Shoot(const std::string& name, const Engine::RenderTexture& texture) {
        auto picture = texture.ReadBack();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "model" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    // Opaque, clearly redder than blue, and greener than blue. (230, 180, 150) passes, as 230 >
    // 190 and 180 > 150; a grey of (128, 128, 128) fails, as 128 is not above 168.
    static bool IsSkin(Engine::Color32 c) { return c.a == 255 && c.r > c.b + 40 && c.g > c.b; }

    /// The smallest rectangle around the pixels that are not clear, in texels from the bottom-left, among the lowest
    /// `rows` rows.
    struct Bounds {
        int Left = 1 << 30, Bottom = 1 << 30, Right = -1, Top = -1;
    };
    // Alpha below 128 counts as clear, so faint edges do not widen the rectangle. A picture with
    // nothing in it keeps the starting values, with Right and Top at -1 and Left far to the right,
    // which the checks on centre and top cannot accept.
    static Bounds Opaque(const PixelTexture& picture, int rows = 1 << 30) {
        Bounds bounds;
        for (int y = 0; y < std::min(rows, picture.Height()); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.GetPixel(x, y).a < 128) continue;
                bounds.Left = std::min(bounds.Left, x);
                bounds.Right = std::max(bounds.Right, x);
                bounds.Bottom = std::min(bounds.Bottom, y);
                bounds.Top = std::max(bounds.Top, y);
            }
        }
        return bounds;
    }
};

TEST_F(ModelLookTest, ThePortraitShowsHeadAndShouldersAndTheHeadSitsInTheMiddleOfItsPicture) {
    const auto portrait = Shoot("Portrait", *GameModelManager::Instance().GuestTexture());
    const Bounds inPortrait = Opaque(*portrait);
    EXPECT_NEAR((inPortrait.Left + inPortrait.Right) / 2, 400, 20) << "centred across";
    EXPECT_GT(inPortrait.Top, 700) << "the hair near the top";
    EXPECT_LT(inPortrait.Top, 790) << "and not cut";
    EXPECT_EQ(inPortrait.Bottom, 0) << "the shoulders run out of the picture";
    // Only rows 0 to 7 are measured, so wide hair further up cannot pass for shoulders.
    const Bounds chest = Opaque(*portrait, 8);
    EXPECT_GT(chest.Right - chest.Left, 400) << "as wide as the shoulders";
    EXPECT_TRUE(IsSkin(portrait->GetPixel(400, 400))) << "the face in the middle";

    const auto head = Shoot("Head", *GameModelManager::Instance().GetGuestHead(1));
    const Bounds inHead = Opaque(*head);
    EXPECT_NEAR((inHead.Left + inHead.Right) / 2, 300, 20) << "centred across";
    EXPECT_GT(inHead.Top, 500) << "the hair near the top";
    EXPECT_LT(inHead.Top, 580) << "and not cut";
    EXPECT_TRUE(IsSkin(head->GetPixel(300, 300))) << "the face in the middle";
    EXPECT_TRUE(IsSkin(head->GetPixel(300, 100))) << "the chin above the bottom";
}

}  // namespace
}  // namespace Testing
