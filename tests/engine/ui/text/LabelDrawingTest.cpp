#include <array>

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

/// Which pixels of a glyph's box have ink, row by row from the bottom, and how far the picture is from the glyph's
/// coverage in the atlas.
struct Mask {
    int Width = 0, Height = 0;
    std::vector<bool> Ink;
    /// The mean difference of alpha, 0 to 1.
    float Error = 0;

    int Count() const { return static_cast<int>(std::ranges::count(Ink, true)); }
    bool At(int x, int y) const { return Ink[static_cast<std::size_t>(y) * Width + x]; }
};

/// How unlike two glyphs look: the mean difference of their ink over a coarse grid laid across each box, so that
/// the fractions of a pixel on which glyphs fall hardly count. 0 for the same shape, 1 for opposites.
float Difference(const Mask& a, const Mask& b) {
    constexpr int Cells = 6;
    const auto profile = [](const Mask& mask) {
        std::array<float, Cells * Cells> cells{};
        std::array<int, Cells * Cells> counts{};
        for (int y = 0; y < mask.Height; ++y) {
            for (int x = 0; x < mask.Width; ++x) {
                const int cell = (y * Cells / mask.Height) * Cells + x * Cells / mask.Width;
                cells[cell] += mask.At(x, y) ? 1.0f : 0.0f;
                ++counts[cell];
            }
        }
        for (int i = 0; i < Cells * Cells; ++i) cells[i] /= static_cast<float>(std::max(1, counts[i]));
        return cells;
    };
    const auto pa = profile(a), pb = profile(b);
    float sum = 0;
    for (int i = 0; i < Cells * Cells; ++i) sum += std::abs(pa[i] - pb[i]);
    return sum / (Cells * Cells);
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

    /// The atlas's coverage where a texture coordinate falls, filtered as the graphics card filters it.
    static float Coverage(const GlyphAtlas::Page& page, Vec2 uv) {
        const Vec2 texel = uv * static_cast<float>(page.Size) - 0.5f;
        const Vec2i low = Vec2i(glm::floor(texel));
        const Vec2 t = texel - Vec2(low);
        const auto at = [&](int x, int y) {
            x = std::clamp(x, 0, page.Size - 1);
            y = std::clamp(y, 0, page.Size - 1);
            return page.Coverage[static_cast<std::size_t>(page.Size - 1 - y) * page.Size + x] / 255.0f;
        };
        return Lerp(Lerp(at(low.x, low.y), at(low.x + 1, low.y), t.x),
                    Lerp(at(low.x, low.y + 1), at(low.x + 1, low.y + 1), t.x), t.y);
    }

    /// Draws a frame and returns the ink in the screen box of each glyph, and the number of pixels with ink outside
    /// all of them.
    std::pair<std::vector<Mask>, int> Draw() {
        Step(2);
        const Vec2i screen = ScreenSize();
        const std::shared_ptr<PixelTexture> picture = _camera->Capture(screen, true);
        std::vector<bool> claimed(static_cast<std::size_t>(screen.x) * screen.y, false);
        std::vector<Mask> masks;
        const GlyphAtlas::Page& page = Text->GetFont()->Atlas().Pages()[0];
        const auto& vertices = Text->Mesh().Vertices();
        const Mat4& toScreen = Text->Rect().LocalToWorld();
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const Vec2 min = Vec2(toScreen * Vec4(vertices[i].Position, 0, 1));
            const Vec2 max = Vec2(toScreen * Vec4(vertices[i + 2].Position, 0, 1));
            const Vec2 uvMin = vertices[i].Uv, uvMax = vertices[i + 2].Uv;
            const Vec2i from = glm::clamp(Vec2i(glm::floor(min)), Vec2i(0), screen - 1);
            const Vec2i to = glm::clamp(Vec2i(glm::ceil(max)), Vec2i(0), screen - 1);
            Mask mask{to.x - from.x, to.y - from.y};
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) {
                    const float alpha = picture->GetPixel(x, y).a / 255.0f;
                    mask.Ink.push_back(alpha > 0.5f);
                    const Vec2 across = (Vec2(x, y) + 0.5f - min) / (max - min);
                    const bool inside = glm::all(glm::greaterThanEqual(across, Vec2(0))) &&
                                        glm::all(glm::lessThanEqual(across, Vec2(1)));
                    const float expected = inside ? Coverage(page, uvMin + across * (uvMax - uvMin)) : 0.0f;
                    mask.Error += std::abs(alpha - expected);
                }
            }
            mask.Error /= static_cast<float>(std::max(1, mask.Width * mask.Height));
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
        // Drawn upside down or from the wrong place, the error is several times as large.
        EXPECT_LT(masks[i].Error, 0.1f) << "glyph " << i << " shows its own coverage";
    }
    const Mask& ni = masks[5];
    const Mask& hao = masks[6];
    EXPECT_GT(Difference(ni, hao), 0.15f) << "two different characters, not two boxes";

    // Without its fallback the font draws its missing-glyph box for both, and they look nothing like the real ones.
    Text->SetFont(Font::Load(Testing::QuicksandBoldFile));
    const auto [boxes, boxStray] = Draw();
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_LT(Difference(boxes[5], boxes[6]), 0.1f);
    EXPECT_GT(Difference(boxes[5], ni), 0.2f);
    EXPECT_GT(Difference(boxes[6], hao), 0.2f);
}

}  // namespace
}  // namespace Engine
