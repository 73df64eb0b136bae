/*
 * Checks 3D contacts frame by frame and tests `Shape3D` overlap on its own. `Add` gives each
 * object a collider and a `ContactLog3D` that writes to the fixture's `lines`, and `Frame` runs
 * one step and returns what was logged in it. The shape test needs no scene and calls `Overlaps`
 * and `Contains` directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactListener3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has no handler for a lasting collision, so two solid colliders that stay in touch add no lines.
class ContactLog3D final : public Component, public IContactListener3D {
public:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Write("hit", collision.Other); }
    void OnCollisionExit(const Collision& collision) override { Write("part", collision.Other); }

    std::vector<std::string>* Lines = nullptr;

private:
    void Write(const char* call, const Collider& other) {
        Lines->push_back(GetObject().Name() + " " + call + " " + other.GetObject().Name());
    }
};

class Physics3DTest : public Testing::EngineTest {
protected:
    template <class C>
    C& Add(const std::string& name, Vec3 position, bool isTrigger) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        C& collider = object.AddComponent<C>();
        collider.SetIsTrigger(isTrigger);
        object.AddComponent<ContactLog3D>().Lines = &lines;
        return collider;
    }

    std::vector<std::string> Frame() {
        lines.clear();
        Step();
        return std::exchange(lines, {});
    }

    std::vector<std::string> lines;
};

TEST_F(Physics3DTest, TriggerHearsASphereEnterStayAndLeave) {
    BoxCollider& box = Add<BoxCollider>("Box", {0, 0, 0}, true);
    box.SetSize({2, 2, 2});
    SphereCollider& ball = Add<SphereCollider>("Ball", {0, 0, 3}, false);

    EXPECT_THAT(Frame(), IsEmpty());
    ball.GetTransform().SetPosition({0, 0, 1.4f});
    EXPECT_THAT(Frame(), ElementsAre("Box enter Ball", "Ball enter Box"));
    EXPECT_THAT(Frame(), ElementsAre("Box stay Ball", "Ball stay Box"));
    ball.GetObject().SetActive(false);
    // Hiding ends the contact without an exit for either side, so showing the ball again below
    // starts with "enter".
    EXPECT_THAT(Frame(), IsEmpty());
    ball.GetObject().SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("Box enter Ball", "Ball enter Box"));
    // The ball is now 0.4 from the corner (1, 1, 1) on each axis, about 0.69 in a straight line,
    // so a ball that touched the face from 0.4 away must miss here.
    ball.GetTransform().SetPosition({1.4f, 1.4f, 1.4f});
    EXPECT_THAT(Frame(), ElementsAre("Box exit Ball", "Ball exit Box"));
}

TEST_F(Physics3DTest, TurnedBoxesCollideOnlyWhereTheyReach) {
    BoxCollider& a = Add<BoxCollider>("A", {0, 0, 0}, false);
    a.GetTransform().SetEulerAngles({0, 0, 45});
    BoxCollider& b = Add<BoxCollider>("B", {1.3f, 0, 0}, false);
    // A's corner reaches 0.71 along x, and B begins at 0.8.
    EXPECT_THAT(Frame(), IsEmpty());
    // B now begins at 0.7, just inside the 0.707 that the corner reaches.
    b.GetTransform().SetPosition({1.2f, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("A hit B", "B hit A"));
    // Turned back, A ends at 0.5 and no longer reaches B at 0.7.
    a.GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("A part B", "B part A"));
}

TEST(Shape3DTest, SpheresAndBoxesMeetWhenTheyTouch) {
    // The vectors are half edges, so this cube spans -1 to 1 on each axis.
    const Shape3D cube = Shape3D::Box({0, 0, 0}, {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)});
    EXPECT_TRUE(cube.Overlaps(Shape3D::Sphere({1.5f, 0, 0}, 0.5f)));
    EXPECT_FALSE(cube.Overlaps(Shape3D::Sphere({1.4f, 1.4f, 1.4f}, 0.6f))) << "beside the corner";
    // Here the corner is 0.3 × √3, about 0.52, away and within the radius of 0.6; from 1.4 it is
    // about 0.69.
    EXPECT_TRUE(cube.Overlaps(Shape3D::Sphere({1.3f, 1.3f, 1.3f}, 0.6f)));
    EXPECT_TRUE(cube.Contains({1, 1, 1}));
    EXPECT_FALSE(cube.Contains({1.01f, 0, 0}));
    const Shape3D slab = Shape3D::Box({0, 0, 3}, {Vec3(5, 0, 0), Vec3(0, 5, 0), Vec3(0, 0, 0.5f)});
    EXPECT_FALSE(cube.Overlaps(slab));
    // The slab reaches 0.5 to either side along z, so from 1.5 it begins at 1, right on the cube's
    // face.
    EXPECT_TRUE(cube.Overlaps(Shape3D::Box({0, 0, 1.5f}, slab.HalfEdges))) << "face to face";
}

}  // namespace
}  // namespace Engine
