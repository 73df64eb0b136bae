/// A launched engine with a small hidden display, and helpers to put sprites and cameras in front of it and read
/// back what they drew.
#pragma once

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Color32. The casts to int make the channels print as numbers, not as characters.
inline void PrintTo(const Color32& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace Engine

namespace Testing {

// Compares channel by channel, alpha included; a tolerance of 0 demands an exact match. The lambda
// takes ints so that a difference such as 250 - 255 is -5 and does not wrap.
MATCHER_P2(NearColor, expected, tolerance, "") {
    const auto off = [](int a, int b) { return std::abs(a - b); };
    return off(arg.r, expected.r) <= tolerance && off(arg.g, expected.g) <= tolerance &&
           off(arg.b, expected.b) <= tolerance && off(arg.a, expected.a) <= tolerance;
}

// Fixture for tests that render: a display is open before each test body runs, and the helpers
// build scene objects in the launched engine.
class GraphicsTest : public EngineTest {
protected:
    /// Small, but with the game's shape.
    static constexpr Engine::Vec2i ScreenPixels{90, 160};

    static constexpr Engine::Color32 Red{255, 0, 0, 255};
    static constexpr Engine::Color32 Green{0, 255, 0, 255};
    static constexpr Engine::Color32 Blue{0, 0, 255, 255};
    static constexpr Engine::Color32 Black{0, 0, 0, 255};
    static constexpr Engine::Color32 Clear{0, 0, 0, 0};

    // An exception from Open becomes a fatal failure with a hint at its cause. A fatal failure in
    // SetUp also keeps GoogleTest from running the test body, which would otherwise draw without a
    // display.
    void SetUp() override {
        try {
            Engine::Display::Open({.Title = "Tests", .Size = ScreenPixels, .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The tests draw with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
    }

    static std::shared_ptr<Engine::PixelTexture> Solid(Engine::Color32 color, Engine::Vec2i size = {4, 4}) {
        return std::make_shared<Engine::PixelTexture>(
            size, std::vector<Engine::Color32>(static_cast<std::size_t>(size.x * size.y), color));
    }

    /// A white square sprite `size` world units across, tinted.
    static Engine::SpriteRenderer& AddSprite(Engine::Vec3 position, Engine::Color color, float size = 1,
                                             Engine::Layer layer = Engine::Layer::Default) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Sprite");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        // The last argument is in texels per world unit: the texture is 4 texels wide, so a size
        // of 2 gives 4 / 2 = 2 texels per unit and a square 2 units across. A size of 0 would
        // divide by zero.
        renderer.SetSprite(std::make_shared<Engine::Sprite>(Solid({255, 255, 255, 255}), Engine::Rect{0, 0, 4, 4},
                                                            Engine::Vec2(0.5f), 4 / size));
        renderer.SetColor(color);
        return renderer;
    }

    /// At (0, 0, -10), looking at the x-y plane; orthographic ones see 5 units up and down from the centre.
    static Engine::Camera& AddCamera(Engine::Projection projection, Engine::Color background = {0, 0, 0, 1}) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetProjection(projection);
        // With ScreenPixels, 10 units fill 160 pixels, so a unit is 16 pixels and the 90 pixel
        // width shows x from about -2.8 to 2.8. Test points have to stay inside that.
        camera.SetOrthographicSize(5);
        camera.SetBackgroundColor(background);
        return camera;
    }

    // Takes a point in pixels, such as WorldToScreenPoint gives for a picture of the same size,
    // and drops the fraction to find the pixel that contains it.
    static Engine::Color32 At(const Engine::PixelTexture& texture, Engine::Vec2 point) {
        return texture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

}  // namespace Testing
