#include "game/managers/GameStoryManager.h"

#include <string>

#include "core/Message.h"
#include "engine/base/Error.h"
#include "game/managers/StoryScreen.h"

namespace Code {

void GameStoryManager::InitialLogic() {
    _gameStoryData = Code::GameStoryData::Create();
    SingleTon::InitialLogic();
}

Code::GameStoryData& GameStoryManager::GameStoryData() const {
    if (!_gameStoryData) throw Error("the story gate is not set up yet");
    return *_gameStoryData;
}

Task<bool> GameStoryManager::StoryAble(int storyID, std::function<void()> callback) {
    const auto& pending = GameStoryData().WaitTriggers;
    if (const auto found = pending.find(storyID); found == pending.end() || !found->second) {
        MESSAGE_LOG("重复剧情模式:" + std::to_string(storyID));
        co_return false;
    }
    co_await StoryScreen::Play(storyID, std::move(callback));
    MESSAGE_LOG("进入剧情模式:" + std::to_string(storyID));
    co_return true;
}

}  // namespace Code
