/*
 * Exercises the cast, self-call and null-test helpers on small local types, standard smart
 * pointers and callables. The casts and callbacks run on plain values; the null tests use the
 * engine fixture because they need a scene object that is destroyed while a pointer and a handle
 * still name it.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/extensions/ObjectExtension.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core::ObjectExtension;
using Engine::Ref;
using Engine::SceneObject;

struct Animal {
    virtual ~Animal() = default;
};
struct Cat : Animal {};
// Shares no base with Animal, so a cast between the two can only give null.
struct Stone {
    virtual ~Stone() = default;
};

TEST(ObjectExtension, AsKeepsTheObjectOfTheKindAndGivesNothingOtherwise) {
    Cat cat;
    Animal* animal = &cat;
    const Animal* constAnimal = &cat;
    Stone stone;
    Animal* none = nullptr;

    EXPECT_EQ(As<Animal>(&cat), &cat) << "to a base";
    EXPECT_EQ(As<Cat>(animal), &cat) << "to the run-time type";
    EXPECT_EQ(As<Cat>(*animal), &cat);
    EXPECT_EQ(As<Cat>(constAnimal), &cat);
    EXPECT_EQ(As<Cat>(&stone), nullptr) << "to an unrelated class";
    EXPECT_EQ(As<Cat>(none), nullptr);

    const std::shared_ptr<Animal> shared = std::make_shared<Cat>();
    EXPECT_EQ(As<Cat>(shared).get(), shared.get());
    // The two owners are shared and the temporary that the cast returns; the temporary of the line
    // before is already gone.
    EXPECT_EQ(As<Cat>(shared).use_count(), 2) << "the cast shares ownership";
    EXPECT_EQ(As<Stone>(shared), nullptr);
    const std::unique_ptr<Animal> owned = std::make_unique<Cat>();
    EXPECT_EQ(As<Cat>(owned), owned.get());
}

TEST(ObjectExtension, SelfCallsWhatIsGivenAndHandsTheReceiverOn) {
    std::string text = "a";
    std::string& back = Self(text, [](std::string& self) { self += "b"; });
    EXPECT_EQ(&back, &text);
    EXPECT_EQ(text, "ab");

    // An empty std::function and a null function pointer both count as no callback here, whereas
    // the form that returns a result has nothing to return and throws.
    std::function<void(std::string&)> absent;
    EXPECT_EQ(&Self(text, absent), &text);
    void (*nothing)(std::string&) = nullptr;
    EXPECT_EQ(&Self(text, nothing), &text);
    EXPECT_EQ(text, "ab") << "no callback, no change";

    EXPECT_EQ(Self(std::string("x"), [](std::string& self) { self += "y"; }), "xy") << "a temporary is moved on";
    EXPECT_EQ(Self(3, [](int self) { return self * 2; }), 6) << "the function form gives the function's result";
    std::function<int(int)> noFunction;
    EXPECT_THROW(Self(3, noFunction), std::bad_function_call);
}

class ObjectExtensionSceneTest : public EngineTest {};

TEST_F(ObjectExtensionSceneTest, NullIsAPlainReferenceTestThatADestroyedObjectPasses) {
    SceneObject& object = SceneObject::Create("Doomed");
    SceneObject* pointer = &object;
    const Ref<SceneObject> handle = object;
    object.DestroyNow();

    // The pointer still holds its old address, and only that address is tested; the object is not
    // read through it.
    EXPECT_FALSE(IsNull(pointer));
    EXPECT_FALSE(handle) << "the handle knows that the object is gone";
    EXPECT_FALSE(IsNull(handle)) << "but it is still a reference";
    EXPECT_TRUE(IsNotNull(handle));
    EXPECT_TRUE(IsNull(Ref<SceneObject>()));
    EXPECT_TRUE(IsNull(static_cast<SceneObject*>(nullptr)));
    EXPECT_TRUE(IsNull(std::shared_ptr<int>()));
    EXPECT_TRUE(IsNull(std::optional<int>()));
    EXPECT_TRUE(IsNull(std::function<void()>()));
    EXPECT_FALSE(IsNull(0)) << "a plain value is never absent";
    EXPECT_FALSE(IsNull(std::string()));
}

}  // namespace
}  // namespace Testing
