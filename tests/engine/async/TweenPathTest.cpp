/*
 * Checks routes through points, first as plain geometry and then as tweens that drive a transform.
 * The geometry tests ask a route for its length, points and directions by distance and compare the
 * answers with figures worked out by hand. The tween tests share a fixture that puts a child under
 * a parent, start tweens in its scope, step the frames and read the transform back. Moving or
 * turning the parent is what tells world space from local space in the results.
 */
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/TransformTweens.h"
#include "engine/async/TweenPath.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::FloatNear;

// Bounds the straight-line distance rather than each axis, so `tolerance` is the radius of a
// sphere around `expected`.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(TweenPathTest, ARouteMeetsEachOfItsPointsExactly) {
    // The repeated {3, 4, 0} makes a segment of no length, which must neither upset the lookup of
    // points nor add to the length.
    const std::vector<Vec3> points{{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {6, 0, 0}, {6, -5, 2}};
    for (const PathShape shape : {PathShape::CatmullRom, PathShape::Linear}) {
        const TweenPath route(points, shape);
        for (const Vec3& point : points) {
            float nearest = std::numeric_limits<float>::max();
            // Samples lie Length / 4000 apart, so even if rounding makes the loop miss the very
            // end, some sample is within that distance of it. The bound of Length / 2000 leaves a
            // factor of two.
            for (float d = 0; d <= route.Length(); d += route.Length() / 4000) {
                nearest = std::min(nearest, glm::distance(route.PointAt(d), point));
            }
            EXPECT_LT(nearest, route.Length() / 2000);
        }
        EXPECT_EQ(route.PointAt(0), points.front());
        // A distance past the end is clamped to the last point.
        EXPECT_EQ(route.PointAt(route.Length() + 1), points.back());
    }
    const TweenPath straight(points, PathShape::Linear);
    // The segments measure 5, 0, 5 and sqrt(0 + 25 + 4).
    EXPECT_THAT(straight.Length(), FloatNear(10 + std::sqrt(29.0f), 1e-4f));
    EXPECT_EQ(straight.PointAt(5), Vec3(3, 4, 0)) << "exact at a corner";
    // Distance 7 is 2 past the corner at 5, on the segment from (3, 4, 0) to (6, 0, 0), whose
    // direction is (3, -4, 0) / 5.
    ExpectNear(straight.DirectionAt(7), {0.6f, -0.8f, 0}, 1e-5f);
    EXPECT_GT(TweenPath(points, PathShape::CatmullRom).Length(), straight.Length()) << "a curve bulges";
}

TEST(TweenPathTest, AnEvenPaceAlongACurve) {
    // The points are 1, 5 and 9 apart, so a pace that gave each span the same share of the route
    // would show up as uneven steps.
    const TweenPath route({{0, 0, 0}, {1, 0, 0}, {1, 5, 0}, {10, 5, 0}}, PathShape::CatmullRom);
    // Equal steps of distance cover equal lengths of curve, measured in many short chords.
    const float step = route.Length() / 100;
    for (float d = step; d < route.Length(); d += step) {
        float covered = 0;
        for (int i = 1; i <= 20; ++i) {
            // The chords run back from d to d - step. Their sum can only fall short of the curve
            // they cut across, and 20 of them keep that shortfall inside the 1% allowed.
            covered += glm::distance(route.PointAt(d - step * (i - 1) / 20), route.PointAt(d - step * i / 20));
        }
        EXPECT_THAT(covered, FloatNear(step, step * 0.01f)) << "at " << d;
    }
}

// Keep the order of the members: they are initialised as declared, `child` needs `parent`, and
// `transform` refers into `child`.
class TransformTweensTest : public Testing::EngineTest {
protected:
    Scope scope;
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    Transform& transform = child.GetTransform();
};

TEST_F(TransformTweensTest, APathPassesThroughEveryPointAndEndsOnTheLast) {
    transform.SetPosition({1, 1, 0});
    const std::vector<Vec3> points{{4, 5, 0}, {8, 1, 0}, {8, -3, 0}};
    // The route begins where the transform stands, so (1, 1, 0) acts as a point ahead of the three
    // given.
    const Tween tween = Tweens::Path(scope, transform, points, 1).SetEase(Ease::Linear);
    std::vector<Vec3> seen;
    tween.OnUpdate([&] { seen.push_back(transform.Position()); });
    Step(600, 1.0f / 600);
    // The first update comes after 1/600 of the route has been covered, hence near the start and
    // not on it.
    ExpectNear(seen.front(), {1, 1, 0}, 0.05f);
    EXPECT_EQ(transform.Position(), points.back());
    for (const Vec3& point : points) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3& p : seen) nearest = std::min(nearest, glm::distance(p, point));
        EXPECT_LT(nearest, 0.02f) << point.x << ", " << point.y;
    }
}

TEST_F(TransformTweensTest, APathAtASpeedTakesAsLongAsItsLengthAndCanFaceAlongIt) {
    parent.GetTransform().SetPosition({0, 10, 0});
    transform.SetLocalPosition({0, 0, 0});
    // From the local origin the route is 3 up and 4 across, so 7 units at speed 2 take 3.5
    // seconds. The parent's offset of 10 would show in the results if the points were read as
    // world positions.
    const Tween tween = Tweens::PathAtSpeed(scope, transform, {{0, 3, 0}, {4, 3, 0}}, 2,
                                            {.Shape = PathShape::Linear, .IsLocal = true, .OrientToPath = true})
                            .SetEase(Ease::Linear);
    EXPECT_THAT(tween.Duration(), FloatNear(3.5f, 1e-5f));
    StepSeconds(1);
    ExpectNear(transform.LocalPosition(), {0, 2, 0}, 1e-4f);
    EXPECT_THAT(transform.LocalEulerAngles().z, FloatNear(90, 1e-3f)) << "+x points up the route";
    // Two seconds cover 4 units, 1 past the corner, where the route runs along +x and the turn is
    // back to 0.
    StepSeconds(1);
    EXPECT_THAT(transform.LocalEulerAngles().z, FloatNear(0, 1e-3f));
    StepSeconds(1.5f);
    EXPECT_EQ(transform.LocalPosition(), Vec3(4, 3, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TransformTweensTest, MovesScalesAndTurnsWorkInTheirSpace) {
    parent.GetTransform().SetPosition({10, 0, 0});
    Tweens::Move(scope, transform, {12, 2, 0}, 1);
    StepSeconds(1);
    EXPECT_EQ(transform.LocalPosition(), Vec3(2, 2, 0));
    Tweens::LocalMoveY(scope, transform, 5, 1);
    // World x 0 under a parent at x 10 is local x -10.
    Tweens::MoveX(scope, transform, 0, 1);
    Tweens::Scale(scope, transform, Vec3(0), 1);
    // Both scale tweens write y, so the expected 3 depends on the one created later having the
    // last word.
    Tweens::ScaleY(scope, transform, 3, 1);
    StepSeconds(1);
    EXPECT_EQ(transform.LocalPosition(), Vec3(-10, 5, 0)) << "each axis tween leaves the others alone";
    EXPECT_EQ(transform.LocalScale(), Vec3(0, 3, 0));
    EXPECT_EQ(Tweens::Kill(transform), 0) << "all done";
}

TEST_F(TransformTweensTest, TurnsTakeTheShortestWay) {
    transform.SetLocalEulerAngles({0, 0, 350});
    float largest = 0;
    Tweens::LocalRotateZ(scope, transform, 20, 1).OnUpdate([&] {
        const float z = transform.LocalEulerAngles().z;
        // Maps 350 to -10, so the turn reads as a steady climb from -10 to 20 and `largest`
        // reveals an overshoot. The long way round would pass through angles such as 180, which
        // the next check rejects.
        largest = std::max(largest, z < 180 ? z : z - 360);
        EXPECT_TRUE(z >= 349.9f || z <= 20.1f) << z;
    });
    StepSeconds(1);
    EXPECT_THAT(transform.LocalEulerAngles().z, FloatNear(20, 1e-3f));
    EXPECT_THAT(largest, FloatNear(20, 1e-3f));

    parent.GetTransform().SetEulerAngles({0, 0, 90});
    // The target is a world angle: 45 under a parent turned by 90 is -45 locally, which reads back
    // as 315.
    Tweens::Rotate(scope, transform, {0, 0, 45}, 1);
    StepSeconds(1);
    EXPECT_THAT(transform.EulerAngles().z, FloatNear(45, 1e-3f));
    EXPECT_THAT(transform.LocalEulerAngles().z, FloatNear(315, 1e-3f));
}

}  // namespace
