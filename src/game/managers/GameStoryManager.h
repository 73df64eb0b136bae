/// The gate through which every story starts: it owns the story record and plays a story only while that story is
/// pending, telling the caller whether it did. Each story plays at most once per installation.
#pragma once

#include <functional>
#include <memory>

#include "core/single/SingleTon.h"
#include "engine/async/Task.h"
#include "game/Code.h"
#include "game/data/GameStoryData.h"

namespace Code {

class GameStoryManager final : public SingleTon<GameStoryManager> {
public:
    /// Starts the story when it is pending and completes with true once it has started; `callback` runs when it
    /// ends. Otherwise (unknown or shown already) completes with false at once and never runs `callback`. A failure
    /// to show the story panel fails the task.
    Task<bool> StoryAble(int storyID, std::function<void()> callback);

    /// Throws before the set-up.
    Code::GameStoryData& GameStoryData() const;

    /// What shows a story: by default it pushes the story panel and starts the story in it, completing once it has
    /// started; the panel marks the story shown and runs the callback at its end.
    using StoryPanel = std::function<Task<>(int storyID, std::function<void()> callback)>;
    /// Shows stories another way, for code that runs without the panels (tests of the data); empty puts the story
    /// panel back.
    void SetStoryPanel(StoryPanel panel) { _storyPanel = std::move(panel); }

protected:
    /// Makes the story record, after the data hub.
    void InitialLogic() override;

private:
    friend class SingleTon<GameStoryManager>;

    GameStoryManager() = default;

    static Task<> PushStoryPanel(int storyID, std::function<void()> callback);

    std::unique_ptr<Code::GameStoryData> _gameStoryData;
    StoryPanel _storyPanel;
};

}  // namespace Code
