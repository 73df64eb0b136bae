/*
 * Checks the transform helpers for position, rotation, scale, parenting, children and sibling
 * order. Every test starts from one fresh root object made by the fixture. As it has no parent,
 * its local and world values agree until a test gives it one. Setters are checked for both their
 * effect and the receiver they return, and the walks over children are observed through a
 * component that records each destruction.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/extensions/TransformExtension.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;
using ::testing::ElementsAre;

/// Writes its object's name into the test's lines when destroyed.
class Farewell final : public Engine::Component {
public:
    // Not owned, and may stay null when a test needs just any component. The vector must outlive
    // the component, so the test that sets it destroys the children before it ends.
    std::vector<std::string>* Lines = nullptr;

protected:
    void OnDestroy() override {
        if (Lines) Lines->push_back(GetObject().Name());
    }
};

class TransformExtensionTest : public EngineTest {
protected:
    // Must stay declared before transform, whose initialiser reads it, since members are
    // initialised in the order of declaration.
    SceneObject& object = SceneObject::Create("Object");
    Transform& transform = object.GetTransform();
};

TEST_F(TransformExtensionTest, PartialSettersKeepWhatTheyAreNotGiven) {
    using T = TransformExtension;
    struct Case {
        const char* Name;
        std::function<void(SceneObject&)> Set;
        std::function<Vec3(const Transform&)> Read;
        Vec3 Expected;
    };
    // Each row changes some axes and expects the others to keep the values set in the loop: from
    // (1, 2, 3), LocalPosition(o, 5, 6) must give (5, 6, 3). Set takes the object, Read is a
    // member function called on its transform.
    const std::vector<Case> cases{
        {"LocalPosition(x, y)", [](auto& o) { T::LocalPosition(o, 5, 6); }, &Transform::LocalPosition, {5, 6, 3}},
        {"LocalPositionY",
         [](auto& o) { T::LocalPositionY(o.GetTransform(), 9); },
         &Transform::LocalPosition,
         {1, 9, 3}},
        {"LocalPosition2D", [](auto& o) { T::LocalPosition2D(o, Vec2(7, 8)); }, &Transform::LocalPosition, {7, 8, 3}},
        {"Position(x, y)", [](auto& o) { T::Position(o, 5, 6); }, &Transform::Position, {5, 6, 3}},
        {"PositionZ", [](auto& o) { T::PositionZ(o, -1); }, &Transform::Position, {1, 2, -1}},
        {"Position2D", [](auto& o) { T::Position2D(o, 4, 4); }, &Transform::Position, {4, 4, 3}},
        {"PositionIdentity", [](auto& o) { T::PositionIdentity(o); }, &Transform::Position, {0, 0, 0}},
        {"LocalScale(xyz)", [](auto& o) { T::LocalScale(o, 2); }, &Transform::LocalScale, {2, 2, 2}},
        {"LocalScale(x, y)", [](auto& o) { T::LocalScale(o, 2, 3); }, &Transform::LocalScale, {2, 3, 1}},
        {"LocalScaleZ", [](auto& o) { T::LocalScaleZ(o, 4); }, &Transform::LocalScale, {1, 1, 4}},
        {"LocalEulerAnglesZ", [](auto& o) { T::LocalEulerAnglesZ(o, 30); }, &Transform::LocalEulerAngles, {0, 0, 30}},
        {"EulerAngles", [](auto& o) { T::EulerAngles(o, 0, 45, 0); }, &Transform::EulerAngles, {0, 45, 0}},
    };
    for (const Case& c : cases) {
        // All three parts are reset before each row, so that no row depends on the one before it.
        transform.SetLocalPosition({1, 2, 3});
        transform.SetLocalScale(Vec3(1));
        transform.SetLocalRotation(Engine::NoRotation);
        c.Set(object);
        // The distance covers all three axes at once; the tolerance is for angles, which do not
        // survive the way through a rotation exactly.
        EXPECT_NEAR(glm::distance(c.Read(transform), c.Expected), 0, 1e-4f) << c.Name;
    }
}

TEST_F(TransformExtensionTest, GettersReadAndSettersGiveTheReceiverBack) {
    auto& marker = object.AddComponent<Farewell>();
    EXPECT_EQ(&TransformExtension::LocalPosition(marker, Vec3(1, 2, 3)), &marker);
    EXPECT_EQ(TransformExtension::LocalPosition2D(marker), Vec2(1, 2));
    EXPECT_EQ(TransformExtension::PositionX(object), 1);
    EXPECT_EQ(&TransformExtension::LocalScaleX(transform, 5), &transform);
    EXPECT_EQ(TransformExtension::LocalScaleX(marker), 5);

    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalScale(Vec3(2));
    // SetParent keeps the local scale (5, 1, 1), so the parent's 2 makes the world scale (10, 2,
    // 2). TransformExtension::Parent, tested below, keeps the world placement instead.
    object.SetParent(&parent);
    EXPECT_EQ(TransformExtension::Scale(object), Vec3(10, 2, 2)) << "the world scale";
    TransformExtension::LocalIdentity(object);
    // The world position can be compared with zero because the parent stands at the origin; the
    // scale has to be read locally, as the parent still doubles it in the world.
    EXPECT_EQ(transform.Position(), Vec3(0));
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
}

TEST_F(TransformExtensionTest, AnAxisFunctionIsCalledOnceWithTheCurrentValue) {
    transform.SetPosition({3, 4, 5});
    int calls = 0;
    // The function gets the current x and its result is written back: 3 becomes 6 while y and z
    // stay. The count guards against a setter that calls it once per axis or twice per change,
    // which would matter for functions with side effects.
    TransformExtension::PositionX(object, [&](float x) {
        ++calls;
        return x * 2;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transform.Position(), Vec3(6, 4, 5));
}

TEST_F(TransformExtensionTest, ParentingKeepsTheWorldPlacementAndAMissingParentMeansTheRoot) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    transform.SetPosition({1, 2, 3});
    // To stay at world x 1 under a parent at x 10, the local x has to become -9.
    TransformExtension::Parent(object, parent.GetTransform());
    EXPECT_EQ(object.Parent(), &parent);
    EXPECT_EQ(transform.Position(), Vec3(1, 2, 3));

    TransformExtension::Parent(object, nullptr);
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_EQ(transform.Position(), Vec3(1, 2, 3));

    // Gives the object a parent again; without this the check after the next call would hold even
    // if that call did nothing.
    TransformExtension::Parent(transform, &parent);
    SceneObject& gone = SceneObject::Create("Gone");
    gone.DestroyNow();
    TransformExtension::Parent(object, &gone);
    EXPECT_EQ(object.Parent(), nullptr) << "a destroyed parent counts as none";
    EXPECT_EQ(transform.Position(), Vec3(1, 2, 3));
}

TEST_F(TransformExtensionTest, ChildWalksGoFromTheLastChild) {
    std::vector<std::string> lines;
    for (const char* name : {"A", "B", "C"}) SceneObject::Create(name, &object).AddComponent<Farewell>().Lines = &lines;

    TransformExtension::HideChildren(object);
    for (const auto& child : object.Children()) EXPECT_FALSE(child->IsActiveSelf());

    std::vector<std::string> asked;
    // The walk goes from the last child to the first, so removing one does not shift those still
    // to come. The condition sees C, B and A, and just B is destroyed.
    TransformExtension::DestroyChildrenWithCondition(object, [&](Transform& child) {
        asked.push_back(child.GetObject().Name());
        return child.GetObject().Name() == "B";
    });
    // The lines are read after a Step, so that destruction has finished by then.
    Step();
    EXPECT_THAT(asked, ElementsAre("C", "B", "A")) << "kept children are asked too";
    EXPECT_THAT(lines, ElementsAre("B"));

    TransformExtension::DestroyChildren(object);
    Step();
    // B is left from the first round; C comes before A because this walk starts at the last child
    // too.
    EXPECT_THAT(lines, ElementsAre("B", "C", "A"));
    EXPECT_EQ(object.ChildCount(), 0);
    // An object without children is a valid receiver, and the call has nothing to do.
    TransformExtension::DestroyChildren(object);
}

TEST_F(TransformExtensionTest, SiblingsAndSyncedPositions) {
    SceneObject& a = SceneObject::Create("A", &object);
    EXPECT_EQ(&TransformExtension::AsLastSibling(a), &a);
    EXPECT_EQ(a.SiblingIndex(), 0) << "the only child";
    SceneObject& b = SceneObject::Create("B", &object);
    TransformExtension::AsFirstSibling(b);
    EXPECT_EQ(b.SiblingIndex(), 0);
    // The order was B, A; moving B to index 1 pushes A back to 0, so checking A shows that the
    // siblings close up.
    TransformExtension::SiblingIndex(b, 1);
    EXPECT_EQ(a.SiblingIndex(), 0);

    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({0, 0, 9});
    transform.SetPosition({1, 2, 3});
    // The To forms write the target and the From forms write the receiver. A 2D form keeps the z
    // of the side it writes: here the target takes (1, 2) and keeps 9.
    EXPECT_EQ(&TransformExtension::SyncPosition2DTo(object, target.GetTransform()), &object);
    EXPECT_EQ(target.GetTransform().Position(), Vec3(1, 2, 9));
    TransformExtension::SyncPositionTo(transform, target);
    EXPECT_EQ(target.GetTransform().Position(), Vec3(1, 2, 3));
    // New values make the two sides differ again, so that the From calls have something to copy.
    // The 2D call takes 7 and 8 and leaves the receiver's z at 3; the full call then brings 9.
    target.GetTransform().SetPosition({7, 8, 9});
    TransformExtension::SyncPosition2DFrom(object, target);
    EXPECT_EQ(transform.Position(), Vec3(7, 8, 3));
    TransformExtension::SyncPositionFrom(object, target.GetTransform());
    EXPECT_EQ(transform.Position(), Vec3(7, 8, 9));
}

}  // namespace
}  // namespace Testing
