/// What the game asks of the scene manager: queued loads and unloads of the package's scenes.
#pragma once

#include <functional>
#include <string>

#include "core/Core.h"
#include "engine/scene/World.h"

namespace Core {

enum class SceneLoadingState {
    /// The queue is empty.
    None = 0,
    /// A task is running.
    Proceed = 1,
    /// The last task has finished or, for a load without the loading screen, has been started.
    Complete = 2,
};

class IGameSceneManager {
public:
    virtual ~IGameSceneManager() = default;

    virtual const std::string& CurrentLoadSceneName() const = 0;
    virtual SceneLoadingState State() const = 0;

    /// Queues a load. An empty name is ignored; a scene that is loaded already is refused with an error line.
    virtual void LoadSceneAsync(const std::string& sceneName, LoadSceneMode loadSceneMode, bool isUserUILoading = true,
                                bool isAction = false, std::function<void(float)> progressCallBack = nullptr,
                                std::function<void()> loadCompleteCallBack = nullptr) = 0;
    /// Queues an unload of a scene that is loaded and listed.
    virtual void TryUnLoadSceneAsync(const std::string& sceneName,
                                     std::function<void(float)> progressCallBack = nullptr,
                                     std::function<void()> unloadCompleteCallBack = nullptr) = 0;
    /// Queues an unload of the scene when it is listed, then an additive load of it without the loading screen.
    virtual void TryReLoadSceneAsync(const std::string& sceneName,
                                     std::function<void(float)> loadProgressCallBack = nullptr,
                                     std::function<void()> loadComponentCallBack = nullptr,
                                     std::function<void(float)> unloadProgressCallBack = nullptr,
                                     std::function<void()> unloadCompleteCallBack = nullptr, bool isAction = false) = 0;
    /// Whether the engine has reported the scene loaded since the manager was set up.
    virtual bool IsLoadScene(const std::string& sceneName) const = 0;
};

}  // namespace Core
