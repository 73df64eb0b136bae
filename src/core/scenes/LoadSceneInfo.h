/// One task of the scene manager's queue: a scene to load or unload, and whom to tell.
#pragma once

#include <functional>
#include <string>

#include "core/Core.h"
#include "engine/scene/World.h"

namespace Core {

struct LoadSceneInfo {
    LoadSceneMode Mode = LoadSceneMode::Single;
    /// The scene's address in the package, which is also its name in the engine.
    std::string SceneName;
    /// Called when the task has done its work.
    std::function<void()> CompleteDelegate;
    /// Called with the reason when a load is refused or fails; the completion is then never called.
    std::function<void(const std::string&)> FailDelegate;
    /// The loading screen's progress, 0 to 1.
    std::function<void(float)> ProgressDelegate;
    /// False: an unload.
    bool IsLoad = true;
    /// Carried for the callers' sake.
    bool IsActionScene = false;
    /// The load runs behind the loading screen.
    bool IsUserUILoading = false;
};

}  // namespace Core
