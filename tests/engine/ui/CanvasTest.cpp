/*
 * Checks the scale a canvas takes from the screen size, the area it covers, the safe area and the
 * order of the active root canvases. The scaler is tested alone, by passing it screen sizes; the
 * other tests use the canvas of the fixture, on a screen of 720 x 1280 where one unit is one
 * pixel.
 */
#include "UiTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using Engine::CanvasScaler;
using Engine::Vec2;

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // At 1440 x 1280 the width ratio is 2 and the height ratio 1. Halfway between their logarithms
    // lies the square root of 2, about 1.414, where a plain average would give 1.5.
    const Case cases[] = {
        {{720, 1280}, 0, 1},
        {{720, 1280}, 1, 1},
        {{1080, 1920}, 0, 1.5f},
        {{1080, 1920}, 0.5f, 1.5f},
        {{1440, 1280}, 0, 2},
        {{1440, 1280}, 1, 1},
        {{1440, 1280}, 0.5f, std::sqrt(2.0f)},
        {{360, 1280}, 0.5f, std::sqrt(0.5f)},
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.SetMatch(c.match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    scaler.SetMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetConstantScale(3);
    // In this mode the screen size has no influence.
    EXPECT_EQ(scaler.ScaleFactorFor({720, 1280}), 3);
}

class CanvasTest : public Testing::UiTest {};

TEST_F(CanvasTest, CoversTheScreenInReferenceUnits) {
    const auto& rect = GetCanvas().Rect();
    EXPECT_EQ(GetCanvas().ScaleFactor(), 1);
    EXPECT_EQ(rect.Size(), Vec2(720, 1280));
    EXPECT_EQ(rect.WorldRect(), (Engine::Rect{0, 0, 720, 1280}));

    auto& full = RectOf(AddRect("Full", {0, 0, 0, 0}));
    // Anchored to opposite corners with no size of its own, the rectangle takes the whole area of
    // its parent.
    full.SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(full.WorldRect(), (Engine::Rect{0, 0, 720, 1280}));
}

TEST_F(CanvasTest, SafeAreaIsTheWholeScreenUntilSet) {
    EXPECT_EQ(Engine::Canvas::SafeArea(), (Engine::Rect{0, 0, 720, 1280}));
    Engine::Canvas::SetSafeArea(Engine::Rect{0, 60, 720, 1160});
    EXPECT_EQ(Engine::Canvas::SafeArea(), (Engine::Rect{0, 60, 720, 1160}));
    Engine::Canvas::SetSafeArea(std::nullopt);
    EXPECT_EQ(Engine::Canvas::SafeArea(), (Engine::Rect{0, 0, 720, 1280}));
}

TEST_F(CanvasTest, ListsRootCanvasesFromBottomToTop) {
    // Created before "Low", so the order of creation cannot produce the expected list.
    auto& high = Engine::SceneObject::Create<Engine::RectTransform>("High");
    high.AddComponent<Engine::Canvas>().SetSortingOrder(10);
    auto& low = Engine::SceneObject::Create<Engine::RectTransform>("Low");
    low.AddComponent<Engine::Canvas>().SetSortingOrder(-5);
    // Below another canvas, a canvas is part of it.
    AddRect("Nested", {0, 0, 10, 10}).AddComponent<Engine::Canvas>();

    std::vector<std::string> names;
    for (const Engine::Canvas* canvas : Engine::Canvas::ActiveCanvases()) names.push_back(canvas->Name());
    EXPECT_THAT(names, testing::ElementsAre("Low", "Canvas", "High"));

    high.SetActive(false);
    EXPECT_EQ(Engine::Canvas::ActiveCanvases().size(), 2u);
}

}  // namespace
