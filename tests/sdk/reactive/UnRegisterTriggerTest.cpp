/*
 * Ties property subscriptions to the life of something else, a scene object or the current scene,
 * and checks when they end. Each test subscribes through `Listen`, sets the property to a new
 * value before and after the event in question, and reads from `heard` which values still arrived.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "sdk/reactive/BindableProperty.h"
#include "sdk/reactive/UnRegisterExtension.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using SDK::BindableProperty;
using ::testing::ElementsAre;

class UnRegisterTriggerTest : public EngineTest {
protected:
    BindableProperty<int> property;
    std::vector<int> heard;

    // Registering does not report the present value, so `heard` holds only what is set afterwards.
    SDK::UnRegisterHandle Listen() {
        return property.Register([this](int value) { heard.push_back(value); });
    }
};

TEST_F(UnRegisterTriggerTest, ADisableEndsTheHandlesHeldSoFarAndOnlyThose) {
    auto& panel = Engine::SceneObject::Create("Panel");
    auto& child = Engine::SceneObject::Create("Child", &panel);
    SDK::UnRegisterWhenDisabled(Listen(), child);
    property.SetValue(1);

    // Disabling the parent is enough: the child becomes inactive with it and its trigger fires.
    panel.SetActive(false);
    panel.SetActive(true);
    property.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1)) << "showing the object again does not renew the subscription";

    // Registered anew after the show, on the same trigger, which ends it at the next disable.
    const auto again = SDK::UnRegisterWhenDisabled(Listen(), *child.GetComponent<SDK::UnRegisterOnDisableTrigger>());
    property.SetValue(3);
    // Ended by hand before the disable, so the trigger then meets a handle that is already done.
    again->UnRegister();
    child.SetActive(false);
    property.SetValue(4);
    EXPECT_THAT(heard, ElementsAre(1, 3));
    // Both registrations share the one trigger component on the child.
    EXPECT_EQ(child.GetComponentsInChildren<SDK::UnRegisterOnDisableTrigger>(Engine::Search::IncludeInactive).size(),
              1u);
}

TEST_F(UnRegisterTriggerTest, DestroyingTheObjectEndsItsHandles) {
    auto& cell = Engine::SceneObject::Create("Cell");
    SDK::UnRegisterWhenSceneObjectDestroyed(Listen(), cell);
    // Disabling does not end a handle bound to destruction, so the 1 below is still heard.
    cell.SetActive(false);
    property.SetValue(1);
    cell.Destroy();
    Step();
    property.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(UnRegisterTriggerTest, OneSharedTriggerEndsItsHandlesAtEverySceneUnload) {
    SDK::UnRegisterWhenCurrentSceneUnloaded(Listen());
    SDK::UnRegisterWhenCurrentSceneUnloaded(Listen());
    auto& trigger = SDK::UnRegisterCurrentSceneUnloadedTrigger::Get();
    EXPECT_EQ(trigger.Count(), 2u);
    property.SetValue(1);

    const Engine::Template empty({{"name", "Scene"}, {"children", Engine::Json::array()}}, nullptr);
    auto& world = Engine::Service<Engine::World>();
    world.LoadScene("Home", empty, Engine::LoadSceneMode::Single);
    world.LoadScene("Main", empty, Engine::LoadSceneMode::Single);
    property.SetValue(2);

    // The two subscriptions each heard the 1, and neither heard the 2.
    EXPECT_THAT(heard, ElementsAre(1, 1));
    EXPECT_EQ(&SDK::UnRegisterCurrentSceneUnloadedTrigger::Get(), &trigger) << "the trigger outlives the scenes";
    EXPECT_EQ(trigger.Count(), 0u);
}

}  // namespace
}  // namespace Testing
