/// The handle of a scene loaded from a package: the scene's template is loaded, then made a scene of the world
/// (`World::LoadScene`), at once or, for a suspended load, once `UnSuspend` is called. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/package/AssetHandle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

class SceneHandle final : public PackageOperation {
public:
    /// Becomes a scene when `content`, the load of its template, ends.
    static std::shared_ptr<SceneHandle> Start(std::string sceneName, LoadSceneMode mode, bool suspendLoad,
                                              std::shared_ptr<AssetHandle> content);

    const std::string& SceneName() const { return _sceneName; }
    LoadSceneMode Mode() const { return _mode; }
    /// The scene once it is loaded, until it is unloaded.
    Ref<Scene> SceneObject() const { return _scene; }
    /// Its template is in and it waits for `UnSuspend`.
    bool IsSuspended() const;
    /// Lets a suspended load become a scene as soon as its template is in. For any other load it does nothing.
    void UnSuspend();
    /// Unloads the scene. The operation fails when there is no loaded scene to unload.
    std::shared_ptr<PackageOperation> UnloadAsync();

    float Progress() const override;

private:
    SceneHandle(std::string sceneName, LoadSceneMode mode, bool suspendLoad, std::shared_ptr<AssetHandle> content);
    void TryActivate();

    std::string _sceneName;
    LoadSceneMode _mode;
    bool _isSuspended;
    std::shared_ptr<AssetHandle> _content;
    Ref<Scene> _scene;
};

}  // namespace Engine
