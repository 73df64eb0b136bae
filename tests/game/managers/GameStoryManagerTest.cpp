/*
 * Checks the gate in front of the game's stories: StoryAble grants a pending story once and
 * refuses it from then on. The fixture fills the data hub from small tables and then sets up the
 * story manager. Each test goes through Ask, which runs the gate as a task for one step, and then
 * looks at the log, the Ended count and, for a known story, WaitTriggers.
 */
#include <optional>

#include <gtest/gtest.h>

#include "core/resources/ContentFixture.h"
#include "engine/async/Scope.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/data/StoryStandIn.h"
#include "game/managers/GameStoryManager.h"

namespace Testing {
namespace {

using Code::GameStoryManager;

class GameStoryManagerTest : public ContentFixture {
protected:
    GameStoryManagerTest() {
        // The data hub shows its hints with this.
        AddLoose("RedDot.template", R"({"name": "RedDot", "layer": "UI",
            "transform": {"type": "RectTransform", "fields": {"sizeDelta": [24, 24]}}})");
        StartContent();
        FixtureTables tables{.Titles = Titles({0}), .Guests = {Guest(1, 0)}};
        // 1002 stands in two rows, yet playing it once must settle it.
        for (const int id : {1002, 1002, 2001}) tables.Stories.push_back({.Id = id});
        Code::GameDataManager::Instance().SetUp(tables.Build());
        GameStoryManager::Instance().Init();
        EndStoriesAtOnce();
    }

    /// The gate's answer, once it has given one.
    std::optional<bool> Ask(int storyID) {
        std::optional<bool> answer;
        // The lambda captures nothing and takes parameters instead: a coroutine keeps its
        // parameters in its own frame, while captures would live in the closure, a temporary of
        // this statement.
        _scope.Run([](int id, std::optional<bool>& result, int& ended) -> Engine::Task<> {
            result = co_await GameStoryManager::Instance().StoryAble(id, [&ended] { ++ended; });
        }(storyID, answer, Ended));
        Step();
        return answer;
    }

    int Ended = 0;

private:
    Engine::Scope _scope;
};

TEST_F(GameStoryManagerTest, APendingStoryPlaysOnceAndThenCountsAsShown) {
    EXPECT_EQ(Ask(1002), true);
    EXPECT_EQ(Logs.Take("进入剧情模式:1002"), 1);
    EXPECT_EQ(Ended, 1);
    EXPECT_FALSE(GameStoryManager::Instance().GameStoryData().WaitTriggers.at(1002));

    EXPECT_EQ(Ask(1002), false);
    EXPECT_EQ(Logs.Take("重复剧情模式:1002"), 1);
    EXPECT_EQ(Ended, 1) << "a refused story's callback never runs";
    EXPECT_TRUE(GameStoryManager::Instance().GameStoryData().WaitTriggers.at(2001));
}

TEST_F(GameStoryManagerTest, AStoryThatTheTableLacksIsRefused) {
    EXPECT_EQ(Ask(77), false);
    // An unknown id is logged just like a repeated one.
    EXPECT_EQ(Logs.Take("重复剧情模式:77"), 1);
    EXPECT_EQ(Ended, 0);
}

}  // namespace
}  // namespace Testing
