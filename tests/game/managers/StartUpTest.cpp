/*
 * Checks the order of the start-up, first with made-up managers and then with the real ones. The
 * first test hands Init2Home managers from Fake, which write into Journal, so set-up, readiness
 * and the home step can be read off as one list. The second loads the Boot scene and steps until
 * each manager in Code::Init::Managers reports itself set up, then checks the scene, the game
 * state and the stored feature.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "desktop/AllTypes.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "game/Init.h"
#include "game/managers/GameManager.h"
#include "loader/BuiltInResources.h"
#include "loader/Init.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class StartUpTest : public EngineTest {
protected:
    StartUpTest() {
        // The fixture is built anew for each test, but a static is set only once, so the types are
        // registered once per process.
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
    }

    /// A manager that writes down its set-up and reports itself set up once `isReady` holds.
    Code::Init::Manager Fake(std::string name, const bool* isReady = nullptr) {
        // The name is copied into both functions because they outlive this call. The flag is held
        // by pointer, so a test can flip it while the start-up is already waiting.
        return {[this, name] { Journal.push_back("init " + name); },
                [this, name, isReady] {
                    const bool ready = !isReady || *isReady;
                    // Written at each call that answers yes, so a manager asked again after that
                    // would show up twice in the journal.
                    if (ready) Journal.push_back("ready " + name);
                    return ready;
                }};
    }

    static bool AllInitialized() {
        for (const Code::Init::Manager& manager : Code::Init::Managers()) {
            if (!manager.Initialized()) return false;
        }
        return true;
    }

    std::vector<std::string> Journal;
};

TEST_F(StartUpTest, EveryManagerIsSetUpInOneGoThenEachIsAwaitedInTurn) {
    Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
    bool secondIsReady = false;
    Core::Game::Instance().Behaviour()->Run(Code::Init::Init2Home([this] { Journal.push_back("home"); },
                                                                  {Fake("a"), Fake("b", &secondIsReady), Fake("c")}));
    EXPECT_THAT(Journal, ElementsAre("init a", "init b", "init c", "ready a"));

    // A manager that reports late holds the home step, however long it takes.
    Step(30);
    // "c" would be ready at once, but it is not even asked while "b" holds the queue.
    EXPECT_THAT(Journal, ElementsAre("init a", "init b", "init c", "ready a"));

    secondIsReady = true;
    Step(3);
    EXPECT_THAT(Journal, ElementsAre("init a", "init b", "init c", "ready a", "ready b", "ready c", "home"));
}

TEST_F(StartUpTest, TheShippedGameBootsIntoTheHomeSceneWithEveryManagerSetUp) {
    const auto boot = Loader::BuiltInResources::LoadTemplate("Boot");
    Engine::Service<Engine::World>().LoadScene("Boot", *boot, Engine::LoadSceneMode::Single);
    // Find comes first, so the managers are not asked before a GameManager exists.
    ASSERT_TRUE(StepUntil([] { return Code::GameManager::Find() && AllInitialized(); }, 20));
    EXPECT_EQ(Engine::Service<Engine::World>().ActiveScene().Name(), "Home");
    EXPECT_EQ(Code::GameManager::Instance().GameState, Code::E_GameState::Home);
    // The home scene picked the feature set before the managers came up.
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString("Feature"), "5");
}

}  // namespace
}  // namespace Testing
