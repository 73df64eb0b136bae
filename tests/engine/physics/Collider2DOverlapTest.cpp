/*
 * Checks when 2D collider outlines meet, hold a point and fit their bounds. Each table row
 * describes its shapes as `Placed` values, built by small helpers that can be nested, and `Make`
 * turns such a value into a parent object, a child and a collider. The overlap and point tests
 * then ask for an answer in world space and compare it with the row's `Expected`. The bounds test
 * builds `Shape2D` values directly and needs no scene objects.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// A collider on an object of its own, placed in the world.
struct Placed {
    // Decides which fields count: a polygon takes `Points`, the other two take `Size`.
    enum class Kind { Circle, Box, Polygon } Type;
    /// The circle's radius, or the box's size.
    Vec2 Size{1};
    std::vector<Vec2> Points;
    Vec2 Position{0};
    float Degrees = 0;
    Vec2 Scale{1};
    Vec2 Offset{0};
    /// Put under a parent with these.
    float ParentDegrees = 0;
    Vec2 ParentScale{1};
};

Placed Circle(float radius, Vec2 position, Vec2 scale = Vec2(1)) {
    return {.Type = Placed::Kind::Circle, .Size = Vec2(radius), .Position = position, .Scale = scale};
}

Placed Box(Vec2 size, Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    return {.Type = Placed::Kind::Box, .Size = size, .Position = position, .Degrees = degrees, .Scale = scale};
}

Placed Polygon(std::vector<Vec2> points, Vec2 position = Vec2(0)) {
    return {.Type = Placed::Kind::Polygon, .Points = std::move(points), .Position = position};
}

// Takes the value by copy and returns it changed, so it can wrap another helper, as in
// `Offset(Box(...), {3, 0})`.
Placed Offset(Placed placed, Vec2 offset) {
    placed.Offset = offset;
    return placed;
}

Placed UnderParent(Placed placed, float degrees, Vec2 scale = Vec2(1)) {
    placed.ParentDegrees = degrees;
    placed.ParentScale = scale;
    return placed;
}

/// A U open at the top: its notch is the square from (1, 1) to (2, 3).
const std::vector<Vec2> U = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Position, angle and scale are set as local values below the parent, so the parent's turn and
// scale act on them: a box at (2, 0) under a parent turned by 90 degrees ends up at (0, 2).
Collider2D& Make(const Placed& placed) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalEulerAngles({0, 0, placed.ParentDegrees});
    parent.GetTransform().SetLocalScale(Vec3(placed.ParentScale, 1));
    SceneObject& object = SceneObject::Create("Shape", &parent);
    object.GetTransform().SetLocalPosition(Vec3(placed.Position, 0));
    object.GetTransform().SetLocalEulerAngles({0, 0, placed.Degrees});
    object.GetTransform().SetLocalScale(Vec3(placed.Scale, 1));
    // A new kind needs its own case below, because the pointer is dereferenced after the switch.
    Collider2D* collider = nullptr;
    switch (placed.Type) {
        case Placed::Kind::Circle:
            collider = &object.AddComponent<CircleCollider2D>();
            // Circles read `Size.x` alone; the `Circle` helper puts the radius in both parts.
            static_cast<CircleCollider2D*>(collider)->SetRadius(placed.Size.x);
            break;
        case Placed::Kind::Box:
            collider = &object.AddComponent<BoxCollider2D>();
            static_cast<BoxCollider2D*>(collider)->SetSize(placed.Size);
            break;
        case Placed::Kind::Polygon:
            collider = &object.AddComponent<PolygonCollider2D>();
            static_cast<PolygonCollider2D*>(collider)->SetPoints(placed.Points);
            break;
    }
    // The offset belongs to the collider, not to the transform, so it turns with the object: (3,
    // 0) on an object turned by 90 degrees lands at (0, 3).
    collider->SetOffset(placed.Offset);
    return *collider;
}

struct Overlap {
    // Becomes part of the generated test's name, so it must be unique in the table and hold no
    // spaces.
    const char* Name;
    Placed A, B;
    bool Expected;
};

class Collider2DOverlapTest : public Testing::EngineTest, public ::testing::WithParamInterface<Overlap> {};

TEST_P(Collider2DOverlapTest, OverlapsExactlyWhenTheOutlinesMeet) {
    const Collider2D& a = Make(GetParam().A);
    const Collider2D& b = Make(GetParam().B);
    EXPECT_EQ(a.WorldShape().Overlaps(b.WorldShape()), GetParam().Expected);
    // Asked both ways round, as the answer must not depend on which shape comes first.
    EXPECT_EQ(b.WorldShape().Overlaps(a.WorldShape()), GetParam().Expected);
}

// Touching counts as overlapping. A 2 by 2 box turned by 45 degrees reaches √2, about 1.41, along
// x, so it meets a circle that begins at 1.45 - 0.1 = 1.35, which an upright box ending at 1
// misses. A box 1 wide and scaled by 3 ends at 1.5: a circle of radius 0.1 meets it from 1.55 but
// not from 1.65. The circle off the corner is about 0.57 from (1, 1), more than its radius of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Collider2DOverlapTest,
    ::testing::Values(
        Overlap{"CirclesApart", Circle(0.5f, {0, 0}), Circle(0.5f, {1.01f, 0}), false},
        Overlap{"CirclesTouching", Circle(0.5f, {0, 0}), Circle(0.5f, {0, 1}), true},
        Overlap{"ScaledCircleReachesFurther", Circle(0.5f, {0, 0}, {2, 0.5f}), Circle(0.5f, {1.4f, 0}), true},
        Overlap{"BoxesSharingAnEdge", Box({2, 2}, {0, 0}), Box({2, 2}, {2, 0.5f}), true},
        Overlap{"BoxesApart", Box({2, 2}, {0, 0}), Box({2, 2}, {2.01f, 0}), false},
        Overlap{"CircleOffBoxCorner", Box({2, 2}, {0, 0}), Circle(0.5f, {1.4f, 1.4f}), false},
        Overlap{"CircleOnBoxEdge", Box({2, 2}, {0, 0}), Circle(0.5f, {1.45f, 0}), true},
        Overlap{"CircleInsideBox", Box({4, 4}, {0, 0}), Circle(0.1f, {0.5f, 0.5f}), true},
        Overlap{"UprightBoxMissesCircle", Box({2, 2}, {0, 0}), Circle(0.1f, {1.45f, 0}), false},
        Overlap{"RotatedBoxCornerReachesCircle", Box({2, 2}, {0, 0}, 45), Circle(0.1f, {1.45f, 0}), true},
        Overlap{"RotatedBoxCornerInUprightBox", Box({2, 2}, {0, 0}, 45), Box({2, 2}, {2.3f, 0}), true},
        Overlap{"RotatedBoxCornerShortOfUprightBox", Box({2, 2}, {0, 0}, 45), Box({2, 2}, {2.5f, 0}), false},
        Overlap{"RotatedBoxesEdgeToEdge", Box({2, 2}, {0, 0}, 45), Box({2, 2}, {2, 2}, 45), false},
        Overlap{"StretchedBoxReaches", Box({1, 1}, {0, 0}, 0, {3, 1}), Circle(0.1f, {1.55f, 0}), true},
        Overlap{"StretchedBoxEndsShort", Box({1, 1}, {0, 0}, 0, {3, 1}), Circle(0.1f, {1.65f, 0}), false},
        Overlap{"StretchedThenRotatedBox", Box({1, 1}, {0, 0}, 90, {3, 1}), Circle(0.1f, {0, 1.55f}), true},
        Overlap{"BoxUnderRotatedParent", UnderParent(Box({1, 1}, {2, 0}), 90), Circle(0.1f, {0, 2}), true},
        Overlap{"BoxUnderRotatedParentLeftItsPlace", UnderParent(Box({1, 1}, {2, 0}), 90), Circle(0.1f, {2, 0}), false},
        Overlap{"BoxUnderScaledParent", UnderParent(Box({1, 1}, {1, 0}), 0, {2, 2}), Circle(0.1f, {2.95f, 0}), true},
        Overlap{"OffsetMovesTheBox", Offset(Box({1, 1}, {0, 0}), {3, 0}), Circle(0.1f, {3, 0}), true},
        Overlap{"OffsetTurnsWithTheObject", Offset(Box({1, 1}, {0, 0}, 90), {3, 0}), Circle(0.1f, {0, 3}), true},
        Overlap{"CircleInTheNotchOfAConcavePolygon", Polygon(U), Circle(0.4f, {1.5f, 2}), false},
        Overlap{"CircleOnAnArmOfAConcavePolygon", Polygon(U), Circle(0.4f, {0.5f, 2}), true},
        Overlap{"BoxBridgingTheNotch", Polygon(U), Box({2, 0.5f}, {1.5f, 2.5f}), true},
        Overlap{"BoxWhollyInsideAPolygon", Polygon({{-5, -5}, {5, -5}, {0, 5}}), Box({1, 1}, {0, 0}, 30), true},
        Overlap{"PolygonWhollyInsideABox", Box({20, 20}, {0, 0}), Polygon({{0, 0}, {1, 0}, {0, 1}}), true},
        Overlap{"PolygonWithTooFewCornersCoversNothing", Polygon({{0, 0}, {3, 3}}), Box({4, 4}, {0, 0}), false}),
    [](const auto& info) { return info.param.Name; });

struct PointTest {
    const char* Name;
    Placed Shape;
    Vec2 Point;
    bool Expected;
};

class Collider2DPointTest : public Testing::EngineTest, public ::testing::WithParamInterface<PointTest> {};

TEST_P(Collider2DPointTest, ContainsThePointsOfItsOutline) {
    const Collider2D& collider = Make(GetParam().Shape);
    EXPECT_EQ(collider.OverlapPoint(GetParam().Point), GetParam().Expected);
}

// (0.9, 0.9) would lie in the upright box, but the turned one ends where x + y is about 1.41. (-1,
// 3) is level with the tops of both arms, a height where counting edge crossings can easily go
// wrong. A point on the outline counts as inside.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Collider2DPointTest,
    ::testing::Values(PointTest{"InTheNotch", Polygon(U), {1.5f, 2}, false},
                      PointTest{"OnAnArm", Polygon(U), {2.5f, 2.9f}, true},
                      PointTest{"OnTheEdge", Polygon(U), {1, 2}, true},
                      PointTest{"LevelWithACorner", Polygon(U), {-1, 3}, false},
                      PointTest{"InsideTheRotatedBox", Box({2, 2}, {0, 0}, 45), {1.3f, 0}, true},
                      PointTest{"OutsideTheRotatedBox", Box({2, 2}, {0, 0}, 45), {0.9f, 0.9f}, false},
                      PointTest{"InsideTheScaledCircle", Circle(1, {0, 0}, {1, 3}), {0, 2.9f}, true}),
    [](const auto& info) { return info.param.Name; });

TEST(Collider2DBoundsTest, BoundsHoldTheTurnedOutline) {
    const Shape2D diamond = Shape2D::Polygon({{0, -2}, {1, 0}, {0, 2}, {-1, 0}});
    // `Rect` takes the lowest corner and then the size: the diamond spans -1 to 1 by -2 to 2,
    // which gives 2 by 4.
    EXPECT_EQ(diamond.Bounds(), (Rect{-1, -2, 2, 4}));
    EXPECT_EQ(Shape2D::Circle({1, 1}, 0.5f).Bounds(), (Rect{0.5f, 0.5f, 1, 1}));
}

}  // namespace
}  // namespace Engine
