/*
 * Loads the boot scene and steps the engine through the start, looking at it at two moments: after
 * one step, while the patch window is up, and once the home scene is active. Which managers report
 * themselves initialized at each moment shows the order of the start: events and resources first,
 * scenes and UI only after the patch flow.
 */
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventManager.h"
#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "core/scenes/GameSceneManager.h"
#include "desktop/AllTypes.h"
#include "engine/base/Service.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "loader/BuiltInResources.h"
#include "loader/Init.h"
#include "loader/PatchWindow.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

/// The program's start on the bake's content as it ships: the boot scene of the resources, the built-in package.
class BootTest : public EngineTest {
protected:
    BootTest() {
        // A local static is initialised once per process, so the types are registered a single
        // time however many tests construct this fixture; the comma expression just turns the call
        // into a value.
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
    }

    void LoadBootScene() {
        const auto boot = Loader::BuiltInResources::LoadTemplate("Boot");
        Engine::Service<Engine::World>().LoadScene("Boot", *boot, Engine::LoadSceneMode::Single);
    }

    static bool HasWindow() {
        return static_cast<bool>(Engine::Service<Engine::World>().FindComponent<Loader::PatchWindow>());
    }
};

TEST_F(BootTest, BringsThePackageUpBeforeTheManagersAndEntersTheHomeScene) {
    LoadBootScene();
    Step();
    EXPECT_TRUE(Core::EventManager::Instance().Initialized());
    EXPECT_TRUE(Core::ResManager::Instance().Initialized());
    EXPECT_TRUE(HasWindow());
    EXPECT_FALSE(Core::GameSceneManager::Instance().Initialized()) << "not while the patch flow runs";
    EXPECT_FALSE(Core::UIManager::Instance().Initialized());

    // An assertion rather than an expectation, since the checks below describe the state after the
    // switch and mean nothing before it.
    ASSERT_TRUE(StepUntil([] { return Engine::Service<Engine::World>().ActiveScene().Name() == "Home"; }, 10));
    EXPECT_FALSE(HasWindow());
    EXPECT_TRUE(Core::GameSceneManager::Instance().Initialized());
    EXPECT_TRUE(Core::UIManager::Instance().Initialized());
    EXPECT_FALSE(Engine::Service<Engine::World>().FindScene("Boot")) << "the home scene replaced the boot scene";
    ASSERT_TRUE(Core::Game::Instance().Behaviour()) << "the boot object stays for the whole run";
    EXPECT_EQ(Core::Game::Instance().Behaviour()->GetObject().Name(), "Init");
}

}  // namespace
}  // namespace Testing
