/*
 * Checks the vector helpers on placed objects and the plain number helpers. The fixture puts two
 * siblings below one parent; the first stays at the origin, so the position of the second is also
 * the direction to it. Tests without objects use no fixture, and the random choice is checked by
 * seeding the shared generator again and replaying its draw.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "core/extensions/FloatExtension.h"
#include "core/extensions/VectorExtension.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core::VectorExtension;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class VectorExtensionTest : public EngineTest {
protected:
    // Members are initialised in the order they are declared, so the parent has to come before its
    // children, and the children before the transforms taken from them.
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& a = SceneObject::Create("A", &parent);
    SceneObject& b = SceneObject::Create("B", &parent);
    Transform& at = a.GetTransform();
    Transform& bt = b.GetTransform();
};

TEST_F(VectorExtensionTest, DirectionsAndDistancesTakeAnyPlacedThing) {
    // The numbers give whole lengths: 9 + 16 + 144 is 169, so the distance is 13, and without z it
    // is the root of 25, which is 5.
    bt.SetLocalPosition(Vec3(3, 4, 12));
    ExpectNear(DirectionTo(a, bt), Vec3(3, 4, 12));
    // Pointers, handles, references and transforms may be mixed freely in one call.
    ExpectNear(DirectionFrom(&a, Ref<Transform>(bt)), Vec3(-3, -4, -12));
    ExpectNear(NormalizedDirectionTo(at, b), Vec3(3, 4, 12) / 13.0f);
    ExpectNear(NormalizedDirectionFrom(a, b), Vec3(-3, -4, -12) / 13.0f);
    ExpectNear(Direction2DTo(a, b), Vec2(3, 4));
    ExpectNear(Direction2DFrom(a, b), Vec2(-3, -4));
    ExpectNear(NormalizedDirection2DTo(a, b), Vec2(3, 4) / 13.0f);  // normalised before z is dropped
    ExpectNear(NormalizedDirection2DFrom(a, b), Vec2(-3, -4) / 13.0f);
    EXPECT_FLOAT_EQ(Distance(a, b), 13);
    EXPECT_FLOAT_EQ(Distance2D(a, b), 5);
}

TEST_F(VectorExtensionTest, NearbyThingsHaveNoDirectionAndLocalDistancesIgnoreTheParent) {
    EXPECT_EQ(NormalizedDirectionTo(a, b), Vec3(0));
    EXPECT_EQ(Distance(a, b), 0);
    bt.SetLocalPosition(Vec3(0.000005f, 0, 0));
    EXPECT_EQ(NormalizedDirectionTo(a, b), Vec3(0)) << "shorter than 0.00001";

    bt.SetLocalPosition(Vec3(3, 4, 0));
    // The doubled parent scale stretches the world distance from 5 to 10, while the local
    // positions still lie 5 apart.
    parent.GetTransform().SetLocalScale(Vec3(2));
    EXPECT_FLOAT_EQ(LocalDistance(a, b), 5);
    EXPECT_FLOAT_EQ(LocalDistance2D(a, b), 5);
    EXPECT_FLOAT_EQ(Distance(a, b), 10);
}

TEST_F(VectorExtensionTest, AMissingOrDestroyedThingIsAnError) {
    const SceneObject* none = nullptr;
    EXPECT_THROW(Distance(a, none), Engine::Error);
    // The handle is taken while the object lives, so it is the destruction that makes the call
    // throw and not an empty handle.
    const Ref<SceneObject> handle = b;
    b.DestroyNow();
    EXPECT_THROW(Distance(a, handle), Engine::Error);
    EXPECT_THROW(Distance(a, b), Engine::Error);
}

TEST(VectorExtension, EditsGiveNewVectors) {
    EXPECT_EQ(ToVector2(Vec3(1, 2, 3)), Vec2(1, 2));
    EXPECT_EQ(ToVector3(Vec2(1, 2)), Vec3(1, 2, 0));
    EXPECT_EQ(ToVector3(Vec2(1, 2), 5), Vec3(1, 2, 5));
    const Vec3 v(1, 2, 3);
    EXPECT_EQ(X(v, 9), Vec3(9, 2, 3));
    EXPECT_EQ(Y(v, 9), Vec3(1, 9, 3));
    EXPECT_EQ(Z(v, 9), Vec3(1, 2, 9));
    EXPECT_EQ(X(Vec2(1, 2), 9), Vec2(9, 2));
    EXPECT_EQ(Y(Vec2(1, 2), 9), Vec2(1, 9));
}

TEST(FloatExtension, NumberFunctions) {
    using namespace Core::FloatExtension;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The share is held between 0 and 1, so 1.5 gives the end value and -0.5 the start. Inside the
    // range, 0.25 gives 2 + 0.25 * 2 = 2.5. NaN is passed on and not clamped to either end.
    EXPECT_EQ(Lerp(1.5f, 2, 4), 4);
    EXPECT_EQ(Lerp(-0.5f, 2, 4), 2);
    EXPECT_EQ(Lerp(0.25f, 2, 4), 2.5f);
    EXPECT_TRUE(std::isnan(Lerp(nan, 2, 4)));

    EXPECT_EQ(Abs(-2.5f), 2.5f);
    EXPECT_EQ(Abs(-3), 3.0f);
    // The smallest int has no positive counterpart in int. The result is a float, which holds
    // 2147483648 exactly.
    EXPECT_EQ(Abs(std::numeric_limits<int>::min()), 2147483648.0f);

    struct SignCase {
        float value;
        float expected;
    };
    // Zero counts as positive, negative zero too. NaN falls on the negative side, as a comparison
    // with it is false.
    for (const SignCase& test : std::vector<SignCase>{{0, 1}, {-0.0f, 1}, {2, 1}, {-0.1f, -1}, {nan, -1}}) {
        EXPECT_EQ(Sign(test.value), test.expected) << test.value;
    }
    EXPECT_EQ(Sign(-4), -1);

    EXPECT_FLOAT_EQ(Cos(0), 1);
    EXPECT_FLOAT_EQ(Sin(1.5707964f), 1);
    // The Angle forms take degrees, while Cos and Sin above take radians.
    EXPECT_FLOAT_EQ(CosAngle(60), 0.5f);
    EXPECT_FLOAT_EQ(SinAngle(30.0f), 0.5f);
    EXPECT_EQ(Deg2Rad(180), 180 * 0.017453292f);
    EXPECT_EQ(Rad2Deg(1.0f), 57.29578f);
}

TEST(FloatExtension, ChooseDrawsWithTheSharedGenerator) {
    using Core::FloatExtension::Choose;
    // The same seed gives the same draw, so Choose has to ask for one index in the same range. A
    // drawn index of 1, for example, means 20, in the argument form as in the vector form.
    Engine::Random::Seed(11);
    const int index = Engine::Random::Range(0, 3);
    Engine::Random::Seed(11);
    EXPECT_EQ(Choose(10, 20, 30), 10 * (index + 1));
    Engine::Random::Seed(11);
    EXPECT_EQ(Choose(std::vector{10, 20, 30}), 10 * (index + 1));
    EXPECT_EQ(Choose(7), 7);
    // An empty vector offers no valid index and ends in an exception, not in a default value.
    EXPECT_THROW(Choose(std::vector<int>{}), std::out_of_range);
}

}  // namespace
}  // namespace Testing
