/*
 * Checks a path component whose local points, joined straight or by a curve, are measured and read
 * in world space by fraction, by distance or as even samples. The fixture builds one moved and
 * scaled path; the tests read it, change its points, shape, closing or transform, and read it
 * again, so measurements must follow such changes. The last test hands the path to a tween and
 * steps time, moving and then destroying the path under it.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/Ease.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/TypeInfo.h"
#include "engine/graphics/SplinePath.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

class SplinePathTest : public Testing::EngineTest {
protected:
    /// A path on an object at (10, 0, 0), scaled twice over, through an L of local points.
    SplinePath& MakePath(PathShape shape, bool closed = false) {
        SceneObject& object = SceneObject::Create("Path");
        object.GetTransform().SetPosition({10, 0, 0});
        object.GetTransform().SetLocalScale(Vec3(2));
        auto& path = object.AddComponent<SplinePath>();
        // Two local legs of 1 make 4 world units at scale 2, and the far end (1, 1, 0) lands on
        // (12, 2, 0). The expected numbers below rest on this.
        path.SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
        path.SetShape(shape);
        path.SetClosed(closed);
        return path;
    }
};

TEST_F(SplinePathTest, StraightPathsAreMeasuredInWorldSpaceAndFollowTheirObject) {
    SplinePath& path = MakePath(PathShape::Linear);
    EXPECT_FLOAT_EQ(path.Length(), 4);
    ExpectNear(path.PointAt(0), {10, 0, 0});
    // Fractions go by length: a quarter of 4 is 1 unit along the first leg, so x is 11.
    ExpectNear(path.PointAt(0.25f), {11, 0, 0});
    ExpectNear(path.PointAt(0.5f), {12, 0, 0});
    ExpectNear(path.PointAt(1), {12, 2, 0});
    // An open path holds its ends: fractions past 1 and negative distances give the last and first
    // point.
    ExpectNear(path.PointAt(2), {12, 2, 0});
    ExpectNear(path.PointAtDistance(-1), {10, 0, 0});
    // Three quarters is 3 units along, halfway up the second leg, so the direction is +y.
    ExpectNear(path.TangentAt(0.75f), {0, 1, 0});
    ExpectNear(path.TangentAt(1), {0, 1, 0});

    // The scale stays 2, so the corner at local (1, 0, 0) must now be found at (2, 5, 0) with no
    // call to refresh the path.
    path.GetTransform().SetPosition({0, 5, 0});
    ExpectNear(path.PointAt(0.5f), {2, 5, 0});
    path.SetPoints({{0, 0, 0}, {0, 3, 0}});
    EXPECT_FLOAT_EQ(path.Length(), 6);

    path.SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    path.SetClosed(true);
    // Closing adds the side from (1, 1, 0) back to the start, √2 locally and twice that in the
    // world.
    EXPECT_FLOAT_EQ(path.Length(), 4 + 2 * std::sqrt(2.0f));
    ExpectNear(path.PointAt(1), {0, 5, 0});
    // A closed path wraps where an open one holds: 1.125 and -0.875 both come to 0.125.
    ExpectNear(path.PointAt(1.125f), path.PointAt(0.125f));
    ExpectNear(path.PointAt(-0.875f), path.PointAt(0.125f));
}

TEST_F(SplinePathTest, SamplesAreEvenlySpacedAlongEitherShape) {
    for (const bool closed : {false, true}) {
        for (const PathShape shape : {PathShape::Linear, PathShape::CatmullRom}) {
            SplinePath& path = MakePath(shape, closed);
            const std::vector<Vec3> samples = path.SampleEvenly(33);
            ASSERT_EQ(samples.size(), 33u);
            ExpectNear(samples.front(), {10, 0, 0});
            ExpectNear(samples.back(), closed ? Vec3(10, 0, 0) : Vec3(12, 2, 0));
            // Both ends are among the 33 samples, which leaves 32 gaps.
            const float step = path.Length() / 32;
            for (std::size_t i = 1; i < samples.size(); ++i) {
                // A chord is no longer than the way along the path (as measured), and only a little shorter where that
                // bends. The closed straight path's corners fall between samples, where a chord cuts them short.
                const float chord = glm::distance(samples[i - 1], samples[i]);
                EXPECT_LE(chord, step * 1.01f) << i;
                if (!closed || shape == PathShape::CatmullRom) EXPECT_GE(chord, step * 0.9f) << i;
            }
            // Every point of the path is met, whatever its shape.
            for (const Vec3 corner : path.WorldPoints()) {
                float nearest = 1e9f;
                // The longest straight path here is about 6.8 units, so steps of 1e-4 lie about
                // 0.0007 apart, fine enough for the 2e-3 allowed below.
                for (float f = 0; f <= 1; f += 1e-4f)
                    nearest = std::min(nearest, glm::distance(path.PointAt(f), corner));
                EXPECT_LT(nearest, 2e-3f);
            }
        }
    }
    SplinePath& curve = MakePath(PathShape::CatmullRom);
    EXPECT_GT(curve.Length(), 4) << "a curve bulges past the corner";

    curve.SetPoints({{1, 1, 0}});
    // One point has no length, so five samples asked for come back as that single point, in world
    // space.
    EXPECT_EQ(curve.Length(), 0);
    EXPECT_THAT(curve.SampleEvenly(5), testing::ElementsAre(Vec3(12, 2, 0)));
    curve.SetPoints({});
    EXPECT_TRUE(curve.SampleEvenly(5).empty());
    // With no points at all the path answers with its object's own position, while sampling gives
    // an empty list.
    EXPECT_EQ(curve.PointAt(0.5f), Vec3(10, 0, 0));
}

TEST_F(SplinePathTest, ContentSetsItsFieldsAndClonesKeepThem) {
    SplinePath& path = MakePath(PathShape::CatmullRom);
    const Json fields = {{"points", Json{Json{0, 0, 0}, Json{0, 2, 0}}}, {"closed", true}, {"shape", "Linear"}};
    // The path starts open, curved and with three points, so every field read here differs from
    // what it replaces.
    Types::Of(path).ReadFields(WholeObject(path), fields, *std::make_unique<ReadContext>());
    EXPECT_EQ(path.Points(), (std::vector<Vec3>{{0, 0, 0}, {0, 2, 0}}));
    EXPECT_TRUE(path.IsClosed());
    EXPECT_EQ(path.Shape(), PathShape::Linear);
    // Two local units are 4 in the world, and the closing side doubles back over them.
    EXPECT_FLOAT_EQ(path.Length(), 8) << "there and back";

    const Ref<SplinePath> copy = path.GetObject().Clone().GetComponent<SplinePath>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Points(), path.Points());
    // The length is 8 in the copy just if its transform kept the scale as well as the path its
    // fields.
    EXPECT_FLOAT_EQ(copy->Length(), 8);
}

TEST_F(SplinePathTest, ATweenCarriesATransformAlongThePathAsItStands) {
    SplinePath& path = MakePath(PathShape::Linear);
    Transform& tool = SceneObject::Create("Tool").GetTransform();
    Scope scope;
    // One second with linear easing makes elapsed time equal the fraction: 0.25 s is 1 unit along,
    // 0.75 s is 3 units along and so halfway up the second leg.
    Tweens::Path(scope, tool, path, 1, true).SetEase(Ease::Linear);
    StepSeconds(0.25f);
    ExpectNear(tool.Position(), {11, 0, 0}, 0.01f);
    EXPECT_NEAR(tool.EulerAngles().z, 0, 1e-3f);
    StepSeconds(0.5f);
    ExpectNear(tool.Position(), {12, 1, 0}, 0.01f);
    EXPECT_NEAR(tool.EulerAngles().z, 90, 1e-3f) << "turned along the path";

    // The path moves while the tween runs. The next step takes the time past one second, so the
    // tool must stop at the end point as it now stands, (2, 2, 0).
    path.GetTransform().SetPosition({0, 0, 0});
    StepSeconds(0.5f);
    ExpectNear(tool.Position(), {2, 2, 0});

    Tweens::Path(scope, tool, path, 1);
    // One step lets the new tween place the tool before the path is destroyed, so that the later
    // frames show whether the tween copes with a path that is gone.
    Step();
    const Vec3 before = tool.Position();
    path.GetObject().DestroyNow();
    Step(5);
    EXPECT_EQ(tool.Position(), before) << "it stays where it was once the path is gone";
}

}  // namespace
}  // namespace Engine
