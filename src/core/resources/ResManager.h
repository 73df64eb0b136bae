/// The one way in which the framework and the game load content from the package: assets by address, now or as
/// tasks, sprites, sub-sprites of a sheet, templates that it instantiates at once, raw files and scenes.
///
/// It keeps the package's handle of every load under the instance id of the object that it hands out (for a
/// template, the new instance's), so that the caller gives back the object itself (`UnloadAsset`). Only the first
/// handle under an id is kept: a second load of the same asset records nothing. That costs nothing, since an asset
/// lives for as long as anyone holds it: releasing a handle lets the package forget the asset, never destroys it
/// under another holder. Every 120 s of game time, and after each scene load that it started, it asks the package to
/// drop what no handle holds.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Core.h"
#include "core/IUpdate.h"
#include "core/resources/ResConfigSO.h"
#include "core/single/SingleTon.h"
#include "engine/async/Task.h"
#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/package/AssetPackage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Core {

/// Where `AsyncLoadSceneObject` puts the new instance: `{}` (a root of the active scene), `parent`,
/// `{parent, true}` (keeping the template's placement in the world), `{position, rotation}` or
/// `{position, rotation, &parent}` (world placement).
struct Placement {
    Placement() = default;
    Placement(SceneObject& parent, bool worldPositionStays = false)
        : Parent(parent), WorldPositionStays(worldPositionStays) {}
    Placement(Transform& parent, bool worldPositionStays = false) : Placement(parent.GetObject(), worldPositionStays) {}
    Placement(Vec3 position, Quat rotation, SceneObject* parent = nullptr)
        : Parent(parent), Position(position), Rotation(rotation) {}

    /// The load fails when the parent is gone by the time the template is in.
    Ref<SceneObject> Parent;
    bool WorldPositionStays = false;
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
};

/// What `UnloadAsset` takes: a plain or shared pointer to an object, or a `Ref`.
template <class P>
concept ObjectPointer = std::convertible_to<P, const Object*> || requires(const P& pointer) {
    { pointer.get() } -> std::convertible_to<const Object*>;
} || requires(const P& pointer) {
    { pointer.Get() } -> std::convertible_to<const Object*>;
};

class ResManager final : public SingleTon<ResManager>, public IUpdate {
public:
    /// Seconds of game time between two releases of what no handle holds.
    static constexpr float DisposeTime = 120;

    /// Reads "ResConfigSO" again.
    void GetConfig();
    const ResConfigSO& Config() const { return _config; }

    /// The asset at the address that is a `T`. Throws when the address holds none: nothing, or assets of other kinds.
    template <std::derived_from<Asset> T = Template>
    std::shared_ptr<T> SyncLoadAsset(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadNow(path, AssetKind::Of<T>()));
    }

    /// The same as a task, which fails where the synchronous load throws.
    template <std::derived_from<Asset> T>
    Task<std::shared_ptr<T>> AsyncLoadAsset(std::string path, std::uint32_t priority = 0) {
        const std::shared_ptr<AssetHandle> handle =
            co_await LoadLater(std::move(path), AssetKind::Of<T>(), priority, true);
        co_return handle->template Get<T>();
    }

    Task<std::shared_ptr<TextAsset>> AsyncLoadTextAssets(std::string path, std::uint32_t priority = 0) {
        return AsyncLoadAsset<TextAsset>(std::move(path), priority);
    }

    /// The sprite at "Image_" + path; null when the address holds nothing or no sprite.
    Task<std::shared_ptr<Sprite>> AsyncLoadSprite(std::string path, std::uint32_t priority = 0);
    /// The sprite named `subName` of the sheet at "Image_" + path. Fails for an empty name before anything is
    /// loaded, and for a sheet without that sprite.
    Task<std::shared_ptr<Sprite>> AsyncLoadSprite(std::string path, std::string subName, std::uint32_t priority = 0);

    /// Loads the template at the address and instantiates it; the handle is kept under the instance.
    Task<Ref<SceneObject>> AsyncLoadSceneObject(std::string path, Placement where = {}, std::uint32_t priority = 0);

    /// The raw file's content; its handle is not kept.
    Task<std::string> AsycnLoadRawFileToString(std::string path);
    Task<Bytes> AsycnLoadRawFileToBytes(std::string path);

    /// Starts loading the scene, kept under its name unless a handle is kept for that name already. Once it is in,
    /// a load that was not started suspended is let activate, and what no handle holds is dropped. The caller lets
    /// a suspended load activate through the handle.
    std::shared_ptr<SceneHandle> AsyncLoadScene(const std::string& sceneName, LoadSceneMode loadSceneMode,
                                                bool suspendLoad, std::uint32_t priority);
    /// Single, suspended.
    std::shared_ptr<SceneHandle> AsyncLoadScene(const std::string& sceneName, std::uint32_t priority = 0) {
        return AsyncLoadScene(sceneName, LoadSceneMode::Single, true, priority);
    }
    /// Suspended.
    std::shared_ptr<SceneHandle> AsyncLoadScene(const std::string& sceneName, LoadSceneMode loadSceneMode,
                                                std::uint32_t priority = 0) {
        return AsyncLoadScene(sceneName, loadSceneMode, true, priority);
    }
    /// Unloads a scene that `AsyncLoadScene` loaded, through the handle kept first for its name, and forgets the
    /// handle; null for another name.
    std::shared_ptr<PackageOperation> UnloadSceneAsync(const std::string& sceneName);

    /// Releases the handle kept for the object, among whole assets first, then sub-assets. Null, or an object
    /// without a kept handle, is ignored.
    template <ObjectPointer P>
    void UnloadAsset(const P& object) {
        const Object* pointer = nullptr;
        if constexpr (std::convertible_to<P, const Object*>) {
            pointer = object;
        } else if constexpr (requires { object.get(); }) {
            pointer = object.get();
        } else {
            pointer = object.Get();
        }
        if (pointer) UnloadAsset(pointer->InstanceId());
    }
    void UnloadAsset(int instanceId);

    /// Has the package drop the assets that no handle holds.
    void Release();

    /// The timed release.
    void Update() override;

    /// Shuts the package manager down, every package with it.
    void Dispose() override;

    /// For tests: whether a handle is kept for the object.
    bool IsRecorded(int instanceId) const {
        return _loadAssetsHandleDict.contains(instanceId) || _subAssetsHandleDict.contains(instanceId);
    }

protected:
    /// Reads the configuration and joins the loop host's updates and its teardown.
    void InitialLogic() override;

private:
    friend class SingleTon<ResManager>;

    ResManager() = default;

    /// The package of the configured name. Throws when there is none. It is looked up every time, since the boot
    /// may destroy the packages and make them anew.
    AssetPackage& CheckPackageIsNull() const;
    std::shared_ptr<Asset> LoadNow(const std::string& path, AssetKind kind);
    /// The finished handle; throws its failure. A handle that loaded nothing counts as failed when `isRequired`.
    Task<std::shared_ptr<AssetHandle>> LoadLater(std::string path, AssetKind kind, std::uint32_t priority,
                                                 bool isRequired);
    /// Keeps the handle under the key unless one is kept there already.
    template <class Handle>
    static void Record(std::unordered_map<int, std::shared_ptr<Handle>>& table, int key,
                       std::shared_ptr<Handle> handle) {
        table.try_emplace(key, std::move(handle));
    }

    ResConfigSO _config;
    std::unordered_map<int, std::shared_ptr<AssetHandle>> _loadAssetsHandleDict;
    std::unordered_map<int, std::shared_ptr<SubAssetsHandle>> _subAssetsHandleDict;
    std::unordered_map<std::string, std::shared_ptr<SceneHandle>> _allLoadScenes;
    float _disposeTime = DisposeTime;
    /// Scaled seconds since the last timed release.
    float _timer = 0;
};

}  // namespace Core
