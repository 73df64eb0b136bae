/*
 * Records the story id, then runs the callback if there is one, with no wait between.
 */
#include "game/managers/StoryScreen.h"

#include "game/managers/GameStoryManager.h"

namespace Code {

Task<> StoryScreen::Play(int storyID, std::function<void()> callback) {
    GameStoryManager::Instance().GameStoryData().RecordStoryID(storyID);
    if (callback) callback();
    co_return;
}

}  // namespace Code
