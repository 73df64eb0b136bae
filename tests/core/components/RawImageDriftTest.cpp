/*
 * Checks two components that shift the UV rectangle of a `RawImage`. `ImageClamp` scrolls by speed
 * times scaled time in a chosen direction, while `RawImageOffset` adds a fixed offset in each
 * frame, however long it is. Both leave the rectangle's size alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/components/ImageClamp.h"
#include "core/components/RawImageOffset.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::Rect;

class RawImageDriftTest : public EngineTest {
protected:
    RawImageDriftTest() { Core::RegisterTypes(); }

    Engine::RawImage& AddImage() {
        auto& object = Engine::SceneObject::Create<Engine::RectTransform>("Stripes");
        auto& image = object.AddComponent<Engine::RawImage>();
        // The odd start position shows that the components add to the current rectangle instead of
        // setting it from zero.
        image.SetUvRect({0.25f, 0.5f, 2, 3});
        return image;
    }
};

TEST_F(RawImageDriftTest, ImageClampScrollsAtItsSpeedInGameTime) {
    struct Case {
        Direction Way;
        float X, Y;
    };
    // At speed 0.5 for 2 s the rectangle moves by 1. From (0.25, 0.5), `Left` gives x = 1.25 and
    // `Right` -0.75, `Up` gives y = -0.5 and `Down` 1.5.
    const Case cases[] = {{Direction::Left, 1.25f, 0.5f},
                          {Direction::Right, -0.75f, 0.5f},
                          {Direction::Up, 0.25f, -0.5f},
                          {Direction::Down, 0.25f, 1.5f}};
    for (const Case& c : cases) {
        Engine::RawImage& image = AddImage();
        auto& clamp = image.GetObject().AddComponent<ImageClamp>();
        clamp.SetDirection(c.Way);
        clamp.Speed = 0.5f;
        StepSeconds(2);
        const Rect uv = image.UvRect();
        // The movement is summed up over many frames, so rounding calls for a tolerance.
        EXPECT_NEAR(uv.x, c.X, 1e-3f) << static_cast<int>(c.Way);
        EXPECT_NEAR(uv.y, c.Y, 1e-3f) << static_cast<int>(c.Way);
        EXPECT_EQ(uv.Size(), Engine::Vec2(2, 3));
        image.GetObject().Destroy();
    }

    Engine::RawImage& paused = AddImage();
    paused.GetObject().AddComponent<ImageClamp>();
    // Set after the scrolling cases, which need game time to pass.
    Engine::Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(paused.UvRect(), (Rect{0.25f, 0.5f, 2, 3}));
}

TEST_F(RawImageDriftTest, RawImageOffsetMovesByItsOffsetEveryFrameWhateverItsLength) {
    Engine::RawImage& image = AddImage();
    auto& offset = image.GetObject().AddComponent<RawImageOffset>();
    EXPECT_EQ(offset.OffsetScale, Engine::Vec2(0, 1));
    Step(1, 0.1f);
    Step(1, 0.3f);
    // Two frames of different length each add 1 to y: 0.5 + 1 + 1 = 2.5.
    EXPECT_EQ(image.UvRect(), (Rect{0.25f, 2.5f, 2, 3}));
    // A changed offset applies from the next frame: x goes from 0.25 to 0.75 and y keeps its 2.5.
    offset.OffsetScale = {0.5f, 0};
    Step();
    EXPECT_EQ(image.UvRect(), (Rect{0.75f, 2.5f, 2, 3}));
}

}  // namespace
}  // namespace Testing
