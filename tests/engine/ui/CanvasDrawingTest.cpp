/*
 * Checks how canvases turn into draw lists and then into pixels. The batch tests step the scene,
 * let Graphics collect a view into a DrawList and inspect its batches, scissors and vertices
 * without drawing them. The pixel tests open a hidden window of half the reference size, step the
 * scene and read the captured screen, so positions given in canvas units are found at half their
 * value. Both rely on a step after each change to the scene before looking at the result.
 */
#include "UiTest.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/events/EventSystem.h"

namespace {

using Engine::Color32;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
// What the screen shows where nothing has been drawn.
constexpr Color32 Black{0, 0, 0, 255};

/// 32 texels square: a red border 8 texels wide with a blue bottom-left corner, and a green middle.
std::shared_ptr<Engine::Sprite> FramedSprite() {
    std::vector<Color32> texels(32 * 32, Red);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (x >= 8 && x < 24 && y >= 8 && y < 24) texels[static_cast<std::size_t>(x + y * 32)] = Green;
            if (x < 8 && y < 8) texels[static_cast<std::size_t>(x + y * 32)] = Blue;
        }
    }
    auto texture = std::make_shared<Engine::PixelTexture>(Vec2i(32, 32), std::move(texels));
    // Without blending between neighbouring texels, each probed pixel has exactly one of the
    // sprite's colours.
    texture->SetFilter(Engine::FilterMode::Point);
    // The last argument gives the sprite a border of 8 texels on all sides, matching the red frame
    // painted above.
    return std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 32, 32}, Vec2(0.5f), 100, Engine::Vec4(8));
}

class CanvasBatchTest : public Testing::UiTest {};

TEST_F(CanvasBatchTest, NeighboursThatShareATextureDrawTogetherInHierarchyOrder) {
    const auto sprite = FramedSprite();
    const auto image = [&](const std::string& name, Rect area, Engine::SceneObject& parent) -> Engine::Image& {
        auto& added = AddGraphic<Engine::Image>(name, area, parent);
        added.SetSprite(sprite);
        return added;
    };
    image("A", {0, 0, 100, 100}, Root());
    image("B", {100, 0, 100, 100}, Root());
    // Has no texture, so it cannot join the images before it and ends their batch.
    AddGraphic("Plain", {0, 0, 50, 50});
    auto& masked = AddRect("Masked", {0, 200, 100, 100});
    masked.AddComponent<Engine::RectMask2D>();
    image("C", {0, 0, 200, 50}, masked).SetColor({1, 1, 1, 0.5f});
    // Multiplies with the alpha of the image itself: 0.5 x 0.5 gives the 0.25 expected of its
    // vertices.
    masked.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Step();

    Engine::DrawList list;
    Engine::RenderView screenPass;
    Engine::Service<Engine::Graphics>().Collect(screenPass, list);
    const auto batches = list.Batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].Texture, sprite->GetTexture().get());
    // Two images of two triangles each: 2 x 6 indices.
    EXPECT_EQ(batches[0].IndexCount, 12u);
    EXPECT_EQ(batches[1].Texture, nullptr);
    EXPECT_EQ(batches[2].Texture, sprite->GetTexture().get());
    // Means no clipping; other values are an index into the list's scissors, where the mask's
    // rectangle is the first.
    EXPECT_EQ(batches[0].Scissor, -1);
    ASSERT_EQ(batches[2].Scissor, 0);
    EXPECT_EQ(list.Scissors()[0], (Rect{0, 200, 100, 100}));

    // Vertices are in screen pixels, coloured by graphic, group and all, premultiplied.
    const auto vertices = list.Vertices();
    // Vertices 0 to 3 belong to A, so this is the first corner of B.
    EXPECT_EQ(vertices[4].Position, Engine::Vec3(100, 0, 0));
    EXPECT_EQ(vertices.back().Color, Engine::Premultiply({1, 1, 1, 0.25f}));
}

TEST_F(CanvasBatchTest, ACameraCanvasIsDrawnByItsCameraOnAPlaneInFrontOfIt) {
    AddGraphic("Box", {0, 0, 100, 100});
    auto& eye = Engine::SceneObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetProjection(Engine::Projection::Orthographic);
    camera.SetOrthographicSize(5);
    Root().SetLayer(Engine::Layer::UI);
    GetCanvas().SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    GetCanvas().SetWorldCamera(&camera);
    GetCanvas().SetPlaneDistance(2);
    Step();

    Engine::DrawList list;
    Engine::Service<Engine::Graphics>().Collect(Engine::RenderView{}, list);
    // The view of the screen itself must skip a canvas that belongs to a camera. The list stays
    // empty, so the four vertices counted next all come from the camera's view.
    EXPECT_EQ(list.VertexCount(), 0u);
    Engine::Service<Engine::Graphics>().Collect(camera.View(), list);
    ASSERT_EQ(list.VertexCount(), 4u);
    const Engine::Vec3 corner = list.Vertices()[0].Position;
    // The orthographic size is half the height of the view, 5 units. Half the width follows from
    // the 720 x 1280 screen as 5 x 720 / 1280 = 2.8125, and the plane lies 2 in front of the
    // camera at -10, so at -8.
    EXPECT_NEAR(corner.x, -5 * 720.0f / 1280, 1e-4f);
    EXPECT_NEAR(corner.y, -5, 1e-4f);
    EXPECT_NEAR(corner.z, -8, 1e-4f);
    // Pointer events still find it in screen pixels.
    EXPECT_TRUE(Engine::EventSystem::Raycast({50, 50}).has_value());
}

class CanvasPixelTest : public Testing::UiTest {
protected:
    void SetUp() override {
        try {
            Engine::Display::Open({.Title = "Tests", .Size = {360, 640}, .Hidden = true});
        } catch (const std::exception& failure) {
            // A fatal failure during setup keeps the test body from running, so without a usable
            // display each test reports this message instead of failing on its pixels.
            FAIL() << "The tests draw with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        // Lets the canvas take up the size of the window just opened before a test looks at it.
        Step();
    }

    static std::shared_ptr<Engine::PixelTexture> Screen() {
        return Engine::Service<Engine::Graphics>().CaptureScreen();
    }
};

TEST_F(CanvasPixelTest, ASlicedImageKeepsItsBorderAtTheScaledRectangle) {
    // Half the reference resolution: a canvas unit is half a pixel.
    EXPECT_EQ(GetCanvas().ScaleFactor(), 0.5f);
    EXPECT_EQ(GetCanvas().Rect().Size(), Vec2(720, 1280));
    EXPECT_EQ(GetCanvas().Rect().WorldRect(), (Rect{0, 0, 360, 640}));

    auto& image = AddGraphic<Engine::Image>("Frame", {100, 200, 400, 200});
    image.SetSprite(FramedSprite());
    image.SetType(Engine::Image::Type::Sliced);
    Step();
    const auto screen = Screen();

    // The frame covers pixels 50 to 250 across and 100 to 200 up; its 8-unit border is 4 pixels wide.
    struct Probe {
        Vec2i pixel;
        Color32 color;
    };
    // The probes lie just inside and just outside each edge. The one at 55 tells slicing from
    // plain stretching: a stretched border would be 8/32 of 200 pixels, so 50 wide, and still red
    // there.
    const Probe probes[] = {
        {{51, 101}, Blue},  {{51, 150}, Red},    {{51, 198}, Red},    {{150, 101}, Red},
        {{150, 198}, Red},  {{248, 150}, Red},   {{150, 150}, Green}, {{55, 150}, Green},
        {{49, 150}, Black}, {{251, 150}, Black}, {{150, 99}, Black},  {{150, 201}, Black},
    };
    for (const Probe& probe : probes) {
        EXPECT_EQ(screen->GetPixel(probe.pixel.x, probe.pixel.y), probe.color)
            << probe.pixel.x << ", " << probe.pixel.y;
    }

    // Pressed into half the size without the border: the middle goes, and the corners still meet.
    image.SetFillCenter(false);
    // 12 units are 6 pixels, but the two borders together want 8. They shrink to 3 pixels each, so
    // the image covers pixels 50 to 55 and the two probes hit its opposite corners.
    image.Rect().SetSizeDelta({12, 12});
    Step();
    const auto small = Screen();
    EXPECT_EQ(small->GetPixel(50, 100), Blue);
    EXPECT_EQ(small->GetPixel(55, 105), Red);
}

TEST_F(CanvasPixelTest, MasksClipAndGroupsFade) {
    auto& viewport = AddRect("Viewport", {0, 0, 200, 200});
    viewport.AddComponent<Engine::RectMask2D>();
    // Would reach pixel 300, but the viewport ends at pixel 100: the probe at 50 sees it and the
    // one at 150 does not.
    AddGraphic("Wide", {0, 0, 600, 100}, viewport).SetColor({0, 1, 0, 1});
    AddGraphic("Faded", {400, 400, 100, 100}).GetObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Step();
    const auto screen = Screen();
    EXPECT_EQ(screen->GetPixel(50, 25), Green);
    EXPECT_EQ(screen->GetPixel(150, 25), Black);
    const Color32 faded = screen->GetPixel(225, 225);
    // White at half alpha over black is 127.5, so rounding may go either way.
    EXPECT_NEAR(faded.r, 128, 1);
    EXPECT_NEAR(faded.g, 128, 1);
}

}  // namespace
