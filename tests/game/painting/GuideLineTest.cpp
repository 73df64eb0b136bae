// The guide lines' settings holders: a spline line lays itself along its path and repeats its texture the same
// number of times whatever the path's length.
#include <gtest/gtest.h>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SplinePath.h"
#include "engine/scene/SceneObject.h"
#include "game/painting/SplineRender.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::LineRenderer;
using Engine::SceneObject;
using Engine::SplinePath;
using Engine::Vec3;

class GuideLineTest : public EngineTest {
protected:
    /// A straight path of that length along x, from an object placed at `at`, with its line and then the guide.
    Code::SplineRender& Guide(float length, Vec3 at = Vec3(0)) {
        SceneObject& object = SceneObject::Create("Guide");
        object.GetTransform().SetPosition(at);
        auto& path = object.AddComponent<SplinePath>();
        path.SetShape(Engine::PathShape::Linear);
        path.SetPoints({{0, 0, 0}, {length / 2, 0, 0}, {length, 0, 0}});
        object.AddComponent<LineRenderer>();
        return object.AddComponent<Code::SplineRender>();
    }
};

TEST_F(GuideLineTest, TheTextureRepeatsAsOftenOnAPathTwiceAsLong) {
    Code::SplineRender& shortLine = Guide(2);
    Code::SplineRender& longLine = Guide(4);
    const Engine::Vec2 shortScale = shortLine.Line()->MaterialInstance().GetTextureScale("_MainTex");
    const Engine::Vec2 longScale = longLine.Line()->MaterialInstance().GetTextureScale("_MainTex");
    EXPECT_FLOAT_EQ(shortScale.x, 10.0f / 2);
    EXPECT_FLOAT_EQ(longScale.x, shortScale.x / 2);
    EXPECT_FLOAT_EQ(longScale.y, 1);
    EXPECT_EQ(longLine.Line()->TextureMode, Engine::LineTextureMode::Tile);
}

TEST_F(GuideLineTest, TheLineLiesAlongThePathAndGoesWithItsObject) {
    Code::SplineRender& guide = Guide(3, {1, 2, 0});
    const LineRenderer& line = *guide.Line();
    ASSERT_EQ(line.Points().size(), 128u);
    EXPECT_FALSE(line.UseWorldSpace);
    EXPECT_NEAR(line.Points().front().x, 0, 1e-4f);
    EXPECT_NEAR(line.Points().back().x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(line.Width, 0.1f);
    EXPECT_EQ(line.SortingLayer(), "Tips");

    guide.GetTransform().SetPosition({5, 0, 0});
    EXPECT_NEAR(line.Length(), 3, 1e-3f);
}

TEST_F(GuideLineTest, WithoutAPathNothingIsLaid) {
    SceneObject& object = SceneObject::Create("Bare");
    auto& line = object.AddComponent<LineRenderer>();
    const auto& guide = object.AddComponent<Code::SplineRender>();
    EXPECT_FALSE(guide.Spline());
    EXPECT_TRUE(line.Points().empty());
}

}  // namespace
}  // namespace Testing
