/// What the scene manager asks of the loading screen, which the UI layer builds: it installs its screen with
/// `Engine::InstallService<Core::LoadingScreen>(...)`. Until one is installed, a load that asks for the screen fails
/// with an error line and the queue goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/scenes/SceneLoaderInfo.h"
#include "engine/async/Task.h"
#include "engine/package/SceneHandle.h"

namespace Core {

class LoadingScreen {
public:
    virtual ~LoadingScreen() = default;

    /// Puts the screen up; completes once it is shown, or fails when it cannot be.
    virtual Task<> Show() = 0;

    /// Hands the screen the load to follow, which was started suspended. The screen lets the scene activate when
    /// it is time, reports its progress (0 to 1) every frame until the load is done, and calls `complete` once,
    /// when it hides. `info` and `tips` outlive the load.
    virtual void BeginLoading(std::shared_ptr<SceneHandle> handle, const SceneLoaderInfo& info,
                              const std::vector<std::string>& tips, std::function<void(float)> progress,
                              std::function<void()> complete) = 0;

    /// Takes the screen down at once without calling the completion: the load that it showed has failed.
    virtual void Close() = 0;
};

}  // namespace Core
