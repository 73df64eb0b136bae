/*
 * Checks that events pass their arguments to handlers in the order of registration, and that the
 * store of events hands out a single instance for a registered type.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/reactive/EasyEvent.h"
#include "sdk/reactive/EasyEvents.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

TEST(EasyEvent, EventsOfAnyArityCallTheirHandlersInOrder) {
    SDK::EasyEvent<> ping;
    int pings = 0;
    ping.RegisterWithACall([&] { ++pings; });
    ping.Trigger();
    // One call comes from the registration itself and one from `Trigger`.
    EXPECT_EQ(pings, 2);

    SDK::EasyEvent<int, std::string> named;
    std::vector<std::string> heard;
    named.Register([&](int number, std::string name) { heard.push_back(name + std::to_string(number)); });
    // A listener without parameters can join an event that has them; its handle ends it alone, so
    // "b2" is still heard.
    const auto any = named.Register(Engine::Listener<>([&] { heard.emplace_back("any"); }));
    named.Trigger(1, "a");
    any->UnRegister();
    named.Trigger(2, "b");
    EXPECT_THAT(heard, ElementsAre("a1", "any", "b2"));
}

class EasyEventsTest : public EngineTest {};

TEST_F(EasyEventsTest, TheLaunchKeepsOneEventOfEachType) {
    SDK::EasyEvents::Register<SDK::EasyEvent<int>>();
    auto& event = SDK::EasyEvents::Get<SDK::EasyEvent<int>>();
    EXPECT_EQ(&SDK::EasyEvents::Get<SDK::EasyEvent<int>>(), &event);
    // `GetEvent` answers null for a type that was not registered.
    EXPECT_EQ(Engine::Service<SDK::EasyEvents>().GetEvent<SDK::EasyEvent<float>>(), nullptr);
}

}  // namespace
}  // namespace Testing
