#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/TestFonts.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Which pixels of a box have ink, row by row from the bottom.
struct Mask {
    int Width = 0, Height = 0;
    std::vector<bool> Ink;

    int Count() const { return static_cast<int>(std::ranges::count(Ink, true)); }
    bool At(int x, int y) const { return x < Width && y < Height && Ink[static_cast<std::size_t>(y) * Width + x]; }
};

/// The share of the larger box where the two differ.
float Difference(const Mask& a, const Mask& b) {
    const int width = std::max(a.Width, b.Width), height = std::max(a.Height, b.Height);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) differing += a.At(x, y) != b.At(x, y);
    }
    return static_cast<float>(differing) / static_cast<float>(std::max(1, width * height));
}

class LabelDrawingTest : public Testing::EngineTest, protected Testing::TestFonts {
protected:
    LabelDrawingTest() {
        Display::Open({.Title = "Label", .Size = {360, 640}, .Hidden = true});
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        _camera = &eye.AddComponent<Camera>();
        _camera->SetBackgroundColor(Color::Clear());

        SceneObject& root = SceneObject::Create<RectTransform>("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas.SetWorldCamera(_camera);

        SceneObject& object = SceneObject::Create<RectTransform>("Label", &root);
        Text = &object.AddComponent<Label>();
        Text->Rect().SetAnchors({0, 0}, {1, 1});
        Text->Rect().SetSizeDelta({0, 0});
        Text->SetFontSize(56);
        Text->SetAlignment(TextAlignment::MiddleCenter);
    }

    /// Draws a frame and returns the ink in the screen box of each glyph, and the ink outside all of them.
    std::pair<std::vector<Mask>, int> Draw() {
        Step(2);
        const Vec2i screen = ScreenSize();
        const std::shared_ptr<PixelTexture> picture = _camera->Capture(screen, true);
        std::vector<bool> claimed(static_cast<std::size_t>(screen.x) * screen.y, false);
        std::vector<Mask> masks;
        const auto& vertices = Text->Mesh().Vertices();
        const Mat4& toScreen = Text->Rect().LocalToWorld();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const Vec2 min = Vec2(toScreen * Vec4(vertices[i].Position, 0, 1));
            const Vec2 max = Vec2(toScreen * Vec4(vertices[i + 2].Position, 0, 1));
            const Vec2i from = glm::clamp(Vec2i(glm::floor(min)), Vec2i(0), screen - 1);
            const Vec2i to = glm::clamp(Vec2i(glm::ceil(max)), Vec2i(0), screen - 1);
            Mask mask{to.x - from.x, to.y - from.y};
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) mask.Ink.push_back(picture->GetPixel(x, y).a > 128);
            }
            // Filtering may spill a pixel past the box.
            for (int y = std::max(0, from.y - 2); y < std::min(screen.y, to.y + 2); ++y) {
                for (int x = std::max(0, from.x - 2); x < std::min(screen.x, to.x + 2); ++x) {
                    claimed[static_cast<std::size_t>(y) * screen.x + x] = true;
                }
            }
            masks.push_back(std::move(mask));
        }
        int stray = 0;
        for (int y = 0; y < screen.y; ++y) {
            for (int x = 0; x < screen.x; ++x) {
                stray += !claimed[static_cast<std::size_t>(y) * screen.x + x] && picture->GetPixel(x, y).a > 25;
            }
        }
        return {masks, stray};
    }

    Label* Text = nullptr;

private:
    Camera* _camera = nullptr;
};

TEST_F(LabelDrawingTest, DrawsLatinAndChineseGlyphsWhereTheyAreLaidOut) {
    Text->SetFont(Quicksand);
    Text->SetText("Hello 你好");
    const auto [masks, stray] = Draw();
    ASSERT_EQ(masks.size(), 7u);
    EXPECT_EQ(stray, 0) << "no ink outside the glyphs";
    for (std::size_t i = 0; i < masks.size(); ++i) {
        EXPECT_GT(masks[i].Count(), masks[i].Width * masks[i].Height / 10) << "glyph " << i;
    }
    const Mask& ni = masks[5];
    const Mask& hao = masks[6];
    EXPECT_GT(Difference(ni, hao), 0.15f) << "two different characters, not two boxes";
    EXPECT_LT(Difference(masks[2], masks[3]), 0.05f) << "the two l's look alike";

    // Without its fallback the font draws its missing-glyph box for both, and they look nothing like the real ones.
    Text->SetFont(Font::Load(Testing::QuicksandBoldFile));
    const auto [boxes, boxStray] = Draw();
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_LT(Difference(boxes[5], boxes[6]), 0.02f);
    EXPECT_GT(Difference(boxes[5], ni), 0.15f);
}

}  // namespace
}  // namespace Engine
