/// Loads and unloads the package's scenes one task at a time: callers queue a task, and each frame the manager
/// starts the next one when none is running. A load may run behind the loading screen, which then lets the scene
/// activate and reports progress. Every storage record is saved before each load.
///
/// A task that fails is logged and ends: the loading screen is taken down and the queue goes on with the next.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/IUpdate.h"
#include "core/scenes/GameSceneManagerSO.h"
#include "core/scenes/IGameSceneManager.h"
#include "core/scenes/LoadSceneInfo.h"
#include "core/single/SingleTon.h"
#include "engine/async/Scope.h"

namespace Core {

class GameSceneManager final : public SingleTon<GameSceneManager>, public IGameSceneManager, public IUpdate {
public:
    /// The load priority of scenes.
    static constexpr std::uint32_t ScenePriority = 666;

    const std::string& CurrentLoadSceneName() const override { return _currentLoadSceneName; }
    SceneLoadingState State() const override { return _state; }

    void LoadSceneAsync(const std::string& sceneName, LoadSceneMode loadSceneMode, bool isUserUILoading = true,
                        bool isAction = false, std::function<void(float)> progressCallBack = nullptr,
                        std::function<void()> loadCompleteCallBack = nullptr) override;
    /// A single load, flagged as an action scene.
    void LoadSceneAsync(const std::string& sceneName, bool isUserUILoading,
                        std::function<void()> loadCompleteCallBack = nullptr);
    /// The same, and `loadFailCallBack` hears the reason when the load is refused (at once) or fails (when it does),
    /// for callers that must not wait for a completion that will not come.
    void LoadSceneAsync(const std::string& sceneName, bool isUserUILoading, std::function<void()> loadCompleteCallBack,
                        std::function<void(const std::string&)> loadFailCallBack);
    void TryUnLoadSceneAsync(const std::string& sceneName, std::function<void(float)> progressCallBack = nullptr,
                             std::function<void()> unloadCompleteCallBack = nullptr) override;
    void TryReLoadSceneAsync(const std::string& sceneName, std::function<void(float)> loadProgressCallBack = nullptr,
                             std::function<void()> loadComponentCallBack = nullptr,
                             std::function<void(float)> unloadProgressCallBack = nullptr,
                             std::function<void()> unloadCompleteCallBack = nullptr, bool isAction = false) override;
    bool IsLoadScene(const std::string& sceneName) const override;

    /// Starts the next task unless one is running.
    void Update() override;

    const GameSceneManagerSO& Config() const { return _config; }

protected:
    /// Reads "GameSceneManagerSO", joins the loop host's updates and follows the engine's scene notices.
    void InitialLogic() override;

private:
    friend class SingleTon<GameSceneManager>;

    GameSceneManager() = default;

    /// Queues a load unless it is refused.
    void QueueLoad(LoadSceneInfo task);
    void LoadSceneComplete(Scene& scene, LoadSceneMode mode);
    void UnloadSceneComplete(Scene& scene);

    Task<> RunLoad(LoadSceneInfo task);
    Task<> RunUnload(LoadSceneInfo task);
    /// Logs a task's failure and lets the queue go on. Gives the reason.
    std::string Fail(const LoadSceneInfo& task, const std::exception_ptr& failure);

    std::vector<std::string> _activateSceneList;
    std::deque<LoadSceneInfo> _curLoadingTask;
    GameSceneManagerSO _config;
    std::string _currentLoadSceneName;
    SceneLoadingState _state = SceneLoadingState::None;
    /// The running task and the watches of loads without the loading screen.
    Scope _work;
};

}  // namespace Core
