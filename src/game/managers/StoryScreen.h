/// The story panel as the story gate opens it: a short story played to its end, which then counts as shown.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/Code.h"

namespace Code {

class StoryScreen {
public:
    /// Shows the story panel and starts the story in it; completes once it has started. When the story ends, the
    /// panel marks it shown in the story record and runs `callback` (may be empty). Until the game has its story
    /// panel, a story has nothing to show and so ends at once.
    static Task<> Play(int storyID, std::function<void()> callback);
};

}  // namespace Code
