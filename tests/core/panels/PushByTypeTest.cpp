#include <optional>

#include <gtest/gtest.h>

#include "core/panels/UIManagerFixture.h"
#include "engine/base/TypeInfo.h"

namespace Testing {
namespace {

// A module that cannot name a panel class pushes it by its registered type: the same panel, the same stack.
TEST_F(UIManagerTest, APanelPushedByItsRegisteredTypeIsTheOneThatItsClassFinds) {
    Start();
    std::optional<Engine::Ref<Core::BaseUIPanel>> pushed;
    Run([&]() -> Engine::Task<> { pushed = co_await Manager().AsyncPush(*Engine::Types::Find("Default.PanelB")); });
    ASSERT_TRUE(StepUntil([&] { return pushed.has_value(); }, 5));
    Engine::Ref<Default::PanelB> panel;
    ASSERT_TRUE(Manager().TryPeek(panel));
    EXPECT_EQ(Engine::Ref<Core::BaseUIPanel>(panel), *pushed);
    EXPECT_EQ(Push<Default::PanelB>(), nullptr);  // shown already
    EXPECT_EQ(Logs.Take("无法重复显示"), 1);
}

}  // namespace
}  // namespace Testing
