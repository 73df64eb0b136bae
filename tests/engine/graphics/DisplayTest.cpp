#include <cstdlib>

#include "GraphicsFixture.h"
#include "engine/base/Error.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"

namespace Testing {
namespace {

using Engine::Rect;
using Engine::Vec2i;

class DisplayTest : public GraphicsTest {};

TEST_F(DisplayTest, ThePictureKeepsItsShapeInAnyWindow) {
    Engine::Display& display = Engine::Service<Engine::Display>();
    const struct {
        Vec2i Window;
        Rect Viewport;
    } cases[] = {
        {{90, 160}, {0, 0, 90, 160}},
        {{200, 160}, {55, 0, 90, 160}},
        {{90, 300}, {0, 70, 90, 160}},
        {{100, 100}, {22, 0, 56, 100}},
    };
    for (const auto& c : cases) {
        display.SetWindowSize(c.Window);
        EXPECT_EQ(display.WindowSize(), c.Window);
        EXPECT_EQ(display.Viewport(), c.Viewport) << c.Window.x << "×" << c.Window.y;
        EXPECT_EQ(Engine::ScreenSize(), Vec2i(c.Viewport.Size()));
    }
    // Window points have their origin at the top-left; screen pixels at the picture's bottom-left.
    display.SetWindowSize({200, 160});
    EXPECT_EQ(display.WindowToScreen({55, 160}), Engine::Vec2(0, 0));
    EXPECT_EQ(display.WindowToScreen({100, 40}), Engine::Vec2(45, 120));
    EXPECT_EQ(Engine::Service<Engine::Input>().WindowToScreen({100, 120}), Engine::Vec2(45, 120));
}

TEST_F(DisplayTest, TheScreenShowsCamerasByDepthThenScreenSpaceRenderers) {
    Engine::Camera& back = AddCamera(Engine::Projection::Orthographic, {0, 0, 1, 1});
    back.SetDepth(-1);
    Engine::Camera& front = AddCamera(Engine::Projection::Orthographic);
    front.SetClearFlags(Engine::ClearFlags::Depth);
    front.SetViewportRect({0.5f, 0, 0.5f, 1});
    AddSprite({0, 0, 0}, {1, 0, 0, 1}, 2);
    Engine::SpriteRenderer& overlay = AddSprite({10, 150, 0}, {0, 1, 0, 1}, 10);
    overlay.SetScreenSpace(true);

    const auto screen = Engine::Service<Engine::Graphics>().CaptureScreen();
    EXPECT_EQ(screen->Size(), ScreenPixels);
    EXPECT_THAT(screen->GetPixel(45, 80), NearColor(Red, 0));
    EXPECT_THAT(screen->GetPixel(10, 80), NearColor(Blue, 0));
    // The front camera draws into the right half only, the sprite at its centre; it clears nothing but depth, so
    // the back camera's picture shows around it.
    EXPECT_THAT(screen->GetPixel(67, 80), NearColor(Red, 0));
    EXPECT_THAT(screen->GetPixel(88, 80), NearColor(Blue, 0));
    EXPECT_THAT(screen->GetPixel(50, 80), NearColor(Red, 0));
    EXPECT_THAT(screen->GetPixel(10, 150), NearColor(Green, 0));
    EXPECT_EQ(Engine::Service<Engine::Graphics>().LastStats().Views, 3);

    // Drawing the frame for real and skipping it both work.
    Step();
    Engine::Service<Engine::Graphics>().SetDrawing(false);
    Step();
}

TEST(DisplayFailureTest, SaysSoWhenOpenGlEsCannotBeHad) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    struct Launch : EngineTest {
        void TestBody() override {}
    } launch;
    try {
        Engine::Display::Open({.Hidden = true});
        ADD_FAILURE() << "opened";
    } catch (const Engine::Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("OpenGL ES 3 is not available"));
    }
    ::unsetenv("SDL_VIDEODRIVER");
}

TEST(DisplayFailureTest, ADisplayThatIsNamedButCannotBeReachedIsAnError) {
    ::unsetenv("SDL_VIDEODRIVER");
    struct Launch : EngineTest {
        void TestBody() override {}
    } launch;
    // X alone, and both, where the video system falls back on a driver that shows nothing.
    for (const char* wayland : {static_cast<const char*>(nullptr), "no-such-wayland-987"}) {
        ::setenv("DISPLAY", ":987", 1);
        if (wayland) {
            ::setenv("WAYLAND_DISPLAY", wayland, 1);
        } else {
            ::unsetenv("WAYLAND_DISPLAY");
        }
        try {
            Engine::Display::Open({.Hidden = false});
            ADD_FAILURE() << "opened";
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("no display could be opened at"));
            EXPECT_THAT(error.what(), testing::HasSubstr("DISPLAY=:987"));
        }
    }
    // Hidden, it needs no display at all.
    EXPECT_NO_THROW(Engine::Display::Open({.Hidden = true}));
}

}  // namespace
}  // namespace Testing
