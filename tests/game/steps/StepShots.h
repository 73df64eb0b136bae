/// The base of the steps' shots tests: a visit fixture `V` drawn off screen on a phone of the test's size, with
/// pictures of the salon written to shots/steps/ beside the content, to be looked at, and checks that what the
/// player must touch lies on screen, clear of the item list at the bottom and the step bar at the top.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace Testing {

template <class V>
class StepShots : public V, public ::testing::WithParamInterface<Engine::Vec2i> {
protected:
    /// Screen pixels of the 720-wide canvas that the item list (bottom) and the step bar (top) take.
    static constexpr float ListHeight = 260;
    static constexpr float BarHeight = 200;

    void SetUp() override {
        V::SetUp();
        try {
            const Engine::Vec2i size = this->GetParam();
            Engine::Display::Open({.Title = "Steps",
                                   .Size = size,
                                   .Aspect = static_cast<float>(size.x) / static_cast<float>(size.y),
                                   .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The salon is drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        // Drawn only for the pictures.
        Engine::Service<Engine::Graphics>().SetDrawing(false);
    }

    /// Draws a frame and writes it as "<name>-<width>x<height>.png"; gives the picture.
    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name) {
        Engine::Graphics& graphics = Engine::Service<Engine::Graphics>();
        graphics.SetDrawing(true);
        this->Step();
        auto picture = graphics.CaptureScreen();
        graphics.SetDrawing(false);
        // Beside the build's content, not the test's own.
        const Engine::Path file = Engine::Environment::Under(this->Dir.Path()).ContentDir.parent_path() / "shots" /
                                  "steps" / fmt::format("{}-{}x{}.png", name, this->GetParam().x, this->GetParam().y);
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    /// The world rectangle (on z = 0) on screen, between the step bar and the item list.
    void ExpectClear(Engine::Rect world, const std::string& what) {
        const Engine::Camera& camera = this->Controller().Camera();
        const Engine::Vec2 low(camera.WorldToScreenPoint({world.x, world.y, 0}));
        const Engine::Vec2 high(camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0}));
        const Engine::Vec2 screen(this->GetParam());
        EXPECT_GE(low.x, 0) << what;
        EXPECT_LE(high.x, screen.x) << what;
        EXPECT_GE(low.y, ListHeight) << what << ": above the item list";
        EXPECT_LE(high.y, screen.y - BarHeight) << what << ": below the step bar";
    }

    static Engine::Rect BoundsOf(const Engine::SpriteRenderer& sprite) {
        const Engine::Rect local = sprite.GetSprite()->LocalBounds();
        const Engine::Vec3 at = sprite.GetTransform().Position();
        return {local.x + at.x, local.y + at.y, local.width, local.height};
    }
};

/// The two phone shapes that every shots test runs on, and their names:
///     INSTANTIATE_TEST_SUITE_P(Phones, SkinShotsTest, PhoneSizes(), PhoneName);
inline auto PhoneSizes() {
    return ::testing::Values(Engine::Vec2i(720, 1280), Engine::Vec2i(720, 1600));
}
inline std::string PhoneName(const ::testing::TestParamInfo<Engine::Vec2i>& info) {
    return fmt::format("{}x{}", info.param.x, info.param.y);
}

}  // namespace Testing
