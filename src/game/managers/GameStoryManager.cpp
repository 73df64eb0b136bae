/*
 * Starts a story only if the record's WaitTriggers holds a true entry for its id, then hands id
 * and callback to the installed panel function or, without one, to the push of UIStory. The record
 * comes from InitialLogic, and reading it before then throws. Nothing here clears the entry.
 */
#include "game/managers/GameStoryManager.h"

#include <string>

#include "core/Message.h"
#include "core/panels/UIManager.h"
#include "engine/base/Error.h"
#include "game/screens/UIStory.h"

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
    // An id missing from the map and one stored as false are refused alike.
    if (const auto found = pending.find(storyID); found == pending.end() || !found->second) {
        MESSAGE_LOG("重复剧情模式:" + std::to_string(storyID));
        co_return false;
    }
    if (_storyPanel) {
        co_await _storyPanel(storyID, std::move(callback));
    } else {
        co_await PushStoryPanel(storyID, std::move(callback));
    }
    // Reached once the panel task completes; if that task throws, the caller gets the exception
    // instead of true.
    MESSAGE_LOG("进入剧情模式:" + std::to_string(storyID));
    co_return true;
}

Task<> GameStoryManager::PushStoryPanel(int storyID, std::function<void()> callback) {
    const Ref<UIStory> story = co_await UIManager::Instance().AsyncPush<UIStory>();
    // Refused while a story panel is shown or being made: the story stays pending.
    if (!story) throw Error("the story panel did not open for story {}", storyID);
    story->Init(storyID, std::move(callback));
}

}  // namespace Code
