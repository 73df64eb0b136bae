/// For tests that run without the panels: a story ends as soon as it starts, counting as shown.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/managers/GameStoryManager.h"

namespace Testing {

inline void EndStoriesAtOnce() {
    Code::GameStoryManager::Instance().SetStoryPanel([](int id, std::function<void()> callback) -> Engine::Task<> {
        Code::GameStoryManager::Instance().GameStoryData().RecordStoryID(id);
        if (callback) callback();
        co_return;
    });
}

}  // namespace Testing
