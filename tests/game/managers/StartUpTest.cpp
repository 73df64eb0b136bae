#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/resources/ContentFixture.h"
#include "core/scenes/GameSceneManager.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"
#include "game/Init.h"
#include "game/managers/GameManager.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class StartUpTest : public ContentFixture {
protected:
    StartUpTest() {
        AddLoose("Home.template", Engine::Json{{"name", "Home"}, {"children", {{{"name", "Wall"}}}}}.dump());
        StartContent();
    }

    /// A manager that writes down its set-up and reports itself set up once `isReady` holds.
    Code::Init::Manager Fake(std::string name, const bool* isReady = nullptr) {
        return {[this, name] { Journal.push_back("init " + name); },
                [this, name, isReady] {
                    const bool ready = !isReady || *isReady;
                    if (ready) Journal.push_back("ready " + name);
                    return ready;
                }};
    }

    std::vector<std::string> Journal;
};

TEST_F(StartUpTest, EveryManagerIsSetUpInOneGoThenEachIsAwaitedInTurn) {
    bool secondIsReady = false;
    Core::Game::Instance().Behaviour()->Run(Code::Init::Init2Home([this] { Journal.push_back("home"); },
                                                                  {Fake("a"), Fake("b", &secondIsReady), Fake("c")}));
    EXPECT_THAT(Journal, ElementsAre("init a", "init b", "init c", "ready a"));

    // A manager that reports late holds the home step, however long it takes.
    Step(30);
    EXPECT_THAT(Journal, ElementsAre("init a", "init b", "init c", "ready a"));

    secondIsReady = true;
    Step(3);
    EXPECT_THAT(Journal, ElementsAre("init a", "init b", "init c", "ready a", "ready b", "ready c", "home"));
}

TEST_F(StartUpTest, EnteringTheGameLoadsTheHomeSceneThenSetsTheManagersUp) {
    Core::GameSceneManager::Instance().Init();

    Code::Init::EnterGame();
    EXPECT_EQ(Code::GameManager::Find(), nullptr);
    ASSERT_TRUE(StepUntilReal([] { return Code::GameManager::Find() && Code::GameManager::Find()->Initialized(); }));
    EXPECT_TRUE(Engine::Service<Engine::World>().FindScene("Home"));
    EXPECT_EQ(Code::GameManager::Instance().GameState, Code::E_GameState::Home);

    // A second set-up changes nothing.
    Code::GameManager::Instance().GameState = Code::E_GameState::Playing;
    Code::GameManager::Instance().Init();
    EXPECT_EQ(Code::GameManager::Instance().GameState, Code::E_GameState::Playing);
}

}  // namespace
}  // namespace Testing
