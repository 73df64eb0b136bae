/*
 * Checks the arithmetic of nested transforms against positions, angles and scales worked out by
 * hand. The fixture holds one parent and one child; the tests place them in local terms, then read
 * or set world values and compare within a small tolerance. Changes higher up, reparenting and a
 * scale of zero are covered too.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Keep;
using Engine::Quat;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void Place(Transform& transform, Vec3 position, float degrees, Vec3 scale) {
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(Vec3(0, 0, degrees));
    transform.SetLocalScale(scale);
}

class TransformTest : public EngineTest {
protected:
    // Members are initialised in this order, and the later ones use the earlier: child needs
    // parent, and both references need their objects.
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    Transform& outer = parent.GetTransform();
    Transform& inner = child.GetTransform();
};

TEST_F(TransformTest, PlacementComposesDownTheTree) {
    Place(outer, Vec3(10, 0, 0), 90, Vec3(2));
    Place(inner, Vec3(1, 0, 0), 90, Vec3(1, 3, 1));

    // Scale comes first, then rotation, then position: the parent scales (1, 0, 0) to (2, 0, 0),
    // turns it to (0, 2, 0) and moves it to (10, 2, 0).
    ExpectNear(inner.Position(), Vec3(10, 2, 0));
    ExpectNear(inner.EulerAngles(), Vec3(0, 0, 180));
    ExpectNear(inner.WorldScale(), Vec3(2, 6, 2));
    ExpectNear(inner.TransformPoint(Vec3(1, 0, 0)), Vec3(8, 2, 0));
    ExpectNear(inner.InverseTransformPoint(Vec3(8, 2, 0)), Vec3(1, 0, 0));
    EXPECT_EQ(inner.Parent(), &outer);
    EXPECT_EQ(outer.Parent(), nullptr);
}

TEST_F(TransformTest, AChangeAboveReachesEveryLevelBelow) {
    SceneObject& grandchild = SceneObject::Create("Grandchild", &child);
    grandchild.GetTransform().SetLocalPosition(Vec3(0, 1, 0));
    // This read before the parent changes matters: a world position remembered from here would
    // show up as wrong below.
    ExpectNear(grandchild.GetTransform().Position(), Vec3(0, 1, 0));

    outer.SetLocalPosition(Vec3(5, 0, 0));
    ExpectNear(grandchild.GetTransform().Position(), Vec3(5, 1, 0), "moved");
    outer.SetLocalScale(Vec3(2));
    ExpectNear(grandchild.GetTransform().Position(), Vec3(5, 2, 0), "scaled");
    outer.SetLocalEulerAngles(Vec3(0, 0, 90));
    // (0, 1, 0) is doubled to (0, 2, 0), turned to (-2, 0, 0) and moved by 5 to (3, 0, 0).
    ExpectNear(grandchild.GetTransform().Position(), Vec3(3, 0, 0), "turned");
    ExpectNear(inner.Position(), Vec3(5, 0, 0), "the level between");
}

TEST_F(TransformTest, WorldValuesCanBeSetUnderAnyParent) {
    Place(outer, Vec3(4, -2, 1), 30, Vec3(2, 0.5f, 1));
    inner.SetPosition(Vec3(1, 2, 3));
    ExpectNear(inner.Position(), Vec3(1, 2, 3));
    const Quat turn = Engine::FromEuler(Vec3(0, 0, 75));
    inner.SetRotation(turn);
    ExpectNear(inner.EulerAngles(), Vec3(0, 0, 75));
    ExpectNear(inner.Position(), Vec3(1, 2, 3), "turning it in place does not move it");
}

TEST_F(TransformTest, ReparentingKeepsLocalOrWorldPlacement) {
    SceneObject& other = SceneObject::Create("Other");
    Place(other.GetTransform(), Vec3(1, 0, 0), 90, Vec3(2));
    Place(outer, Vec3(0, 3, 0), 0, Vec3(1));

    const struct {
        Keep Kept;
        Vec3 Position, Euler, Scale;
    } cases[] = {
        {Keep::WorldPlacement, Vec3(5, 5, 0), Vec3(0, 0, 30), Vec3(1)},
        {Keep::LocalPlacement, Vec3(-3, 10, 0), Vec3(0, 0, 120), Vec3(2)},
    };
    for (const auto& c : cases) {
        // Puts the child back first, since the round before left it under the other parent.
        child.SetParent(&parent);
        inner.SetPosition(Vec3(5, 5, 0));
        inner.SetEulerAngles(Vec3(0, 0, 30));
        inner.SetLocalScale(Vec3(1));
        // With the local placement kept, (5, 5, 0) under a parent at (0, 3, 0) is (5, 2, 0)
        // locally; the new parent doubles it to (10, 4, 0), turns it to (-4, 10, 0) and moves it
        // to (-3, 10, 0).
        child.SetParent(&other, c.Kept);
        const std::string what = c.Kept == Keep::WorldPlacement ? "world" : "local";
        EXPECT_EQ(child.Parent(), &other);
        ExpectNear(inner.Position(), c.Position, what);
        ExpectNear(inner.EulerAngles(), c.Euler, what);
        ExpectNear(inner.WorldScale(), c.Scale, what);
    }
}

TEST_F(TransformTest, NothingMapsBackThroughAScaleOfNothing) {
    outer.SetLocalScale(Vec3(1, 0, 1));
    // One zero axis means the scale cannot be undone, and the whole point becomes zero, x and z
    // included.
    ExpectNear(inner.InverseTransformPoint(Vec3(3, 4, 5)), Vec3(0));
}

}  // namespace
}  // namespace Testing
