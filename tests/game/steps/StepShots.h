/// The treatments played by touch on phones of two shapes, drawn off screen: what the player must touch lies on
/// screen, clear of the bottom where the item list sits and of the top where the step bar does; and pictures of each
/// step before, during and after go to shots/steps/ beside the content, to be looked at. `Visit` is the fixture of the
/// visit that holds the steps.
#pragma once

#include <exception>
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

template <class Visit>
class StepShots : public Visit, public ::testing::WithParamInterface<Engine::Vec2i> {
public:
    /// The test's name for a phone: "720x1280".
    static std::string PhoneName(const ::testing::TestParamInfo<Engine::Vec2i>& info) {
        return fmt::format("{}x{}", info.param.x, info.param.y);
    }

protected:
    /// Screen pixels of the 720-wide canvas that the item list (bottom) and the step bar (top) take.
    static constexpr float ListHeight = 260;
    static constexpr float BarHeight = 200;

    void SetUp() override {
        Visit::SetUp();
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

    void Shoot(const std::string& name) {
        Engine::Graphics& graphics = Engine::Service<Engine::Graphics>();
        graphics.SetDrawing(true);
        this->Step();
        const auto picture = graphics.CaptureScreen();
        graphics.SetDrawing(false);
        // Beside the build's content, not the test's own.
        const Engine::Path file = Engine::Environment::Under(this->Dir.Path()).ContentDir.parent_path() / "shots" /
                                  "steps" / fmt::format("{}-{}x{}.png", name, this->GetParam().x, this->GetParam().y);
        Engine::Files::Write(file, picture->EncodePng());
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

}  // namespace Testing
