/*
 * Draws lines in front of an orthographic camera and probes single pixels of the captured picture
 * at world positions. The probes sit just inside and just outside the expected edges, so they pin
 * down width, gradient and caps without comparing whole images.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/LineRenderer.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec3;

class LineRendererTest : public GraphicsTest {};

TEST_F(LineRendererTest, DrawsAStripOfItsWidthAndGradient) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic);
    Engine::SceneObject& object = Engine::SceneObject::Create("Line");
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.SetPoints({{-2, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line.Width = 0.5f;
    line.ColorGradient = Engine::Gradient({1, 0, 0, 1}, {0, 0, 1, 1});
    // 2 units to the right and then 3 up.
    EXPECT_FLOAT_EQ(line.Length(), 5);

    const auto picture = camera.Capture(ScreenPixels);
    const auto seen = [&](float x, float y) { return At(*picture, Vec2(camera.WorldToScreenPoint({x, y, 0}))); };
    // 0.1 of 5 units along is 2 % of the gradient, about 5 steps of 255 away from pure red, which
    // the tolerance covers.
    EXPECT_THAT(seen(-1.9f, 0.1f), NearColor(Red, 12));
    EXPECT_THAT(seen(0.1f, 2.9f), NearColor(Blue, 12));
    // The strip reaches half its width, 0.25, to either side of the line.
    EXPECT_THAT(seen(-1, 0.4f), NearColor(Black, 0)) << "outside its width";
    // Two fifths of the way along, it is two fifths blue.
    EXPECT_THAT(seen(0, 0), NearColor((Engine::Color32{153, 0, 102, 255}), 12));
}

TEST_F(LineRendererTest, RoundCapsReachPastTheEnds) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic);
    Engine::SceneObject& object = Engine::SceneObject::Create("Line");
    object.GetTransform().SetPosition({0, 1, 0});
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.UseWorldSpace = false;
    // The points are relative to the object at y = 1, so the strip covers x from -1 to 1 and y
    // from 0.5 to 1.5.
    line.SetPoints({{-1, 0, 0}, {1, 0, 0}});
    line.Width = 1;
    // Captures anew on each call, so that the change of CapVertices below shows in the later
    // probes.
    const auto seen = [&](float x, float y) {
        return At(*camera.Capture(ScreenPixels), Vec2(camera.WorldToScreenPoint({x, y, 0})));
    };
    EXPECT_THAT(seen(0, 1.4f), NearColor((Engine::Color32{255, 255, 255, 255}), 0));
    EXPECT_THAT(seen(1.3f, 1), NearColor(Black, 0));
    line.CapVertices = 8;
    EXPECT_THAT(seen(1.3f, 1), NearColor((Engine::Color32{255, 255, 255, 255}), 0));
    // The cap has a radius of 0.5 around (1, 1). This point is about 0.57 away from there, though
    // a square cap would cover it.
    EXPECT_THAT(seen(1.4f, 1.4f), NearColor(Black, 0)) << "round, not square";
}

}  // namespace
}  // namespace Testing
