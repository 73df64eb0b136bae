/*
 * Takes most loads along one path: look up the package, get a handle from it, wait for it if the
 * load is a task, turn a failure into an `Error`, and record the handle under an instance id.
 * `LoadNow` and `LoadLater` do this for whole assets, and single sprites and scene objects build
 * on `LoadLater`. Raw files are read and not recorded, while scenes are recorded by name. The
 * unload methods find their handles in these tables, and `Update` drops unused assets from time to
 * time.
 */
#include "core/resources/ResManager.h"

#include "core/Game.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/package/PackageManager.h"

namespace Core {

namespace {

/// Addresses of sprites.
std::string SpriteAddress(const std::string& path) {
    return "Image_" + path;
}

}  // namespace

void ResManager::InitialLogic() {
    SingleTon::InitialLogic();
    // Read before joining the updates, so that the first `Update` already looks for the configured
    // package.
    GetConfig();
    Game::Instance().RegisterUpdate(*this);
    Game::Instance().DisposeAtEnd<ResManager>();
}

void ResManager::GetConfig() {
    _config = ResConfigSO::Load();
}

AssetPackage& ResManager::CheckPackageIsNull() const {
    return Service<PackageManager>().GetPackage(_config.PackageName());
}

std::shared_ptr<Asset> ResManager::LoadNow(const std::string& path, AssetKind kind) {
    // No priority is given and nothing is awaited: the handle's result is read straight away.
    std::shared_ptr<AssetHandle> handle = CheckPackageIsNull().LoadAsset(path, kind, std::nullopt);
    if (!handle->IsSucceeded()) throw Error("{}", handle->Error());
    std::shared_ptr<Asset> asset = handle->AssetObject();
    if (!asset) throw Error("nothing was loaded from \"{}\"", path);
    Record(_loadAssetsHandleDict, asset->InstanceId(), std::move(handle));
    return asset;
}

Task<std::shared_ptr<AssetHandle>> ResManager::LoadLater(std::string path, AssetKind kind, std::uint32_t priority,
                                                         bool isRequired) {
    std::shared_ptr<AssetHandle> handle = CheckPackageIsNull().LoadAsset(path, kind, priority);
    co_await handle->Wait();
    if (!handle->IsSucceeded()) {
        // Nothing at the address: that alone may count as no asset; anything else is the content's fault.
        if (!isRequired && !CheckPackageIsNull().CheckLocationValid(path)) co_return handle;
        throw Error("{}", handle->Error());
    }
    if (!handle->AssetObject()) {
        if (isRequired) throw Error("nothing was loaded from \"{}\"", path);
        // An optional load that found nothing returns its handle unrecorded, as there is no object
        // whose id could be the key.
        co_return handle;
    }
    Record(_loadAssetsHandleDict, handle->AssetObject()->InstanceId(), handle);
    co_return handle;
}

Task<std::shared_ptr<Sprite>> ResManager::AsyncLoadSprite(std::string path, std::uint32_t priority) {
    const std::shared_ptr<AssetHandle> handle =
        co_await LoadLater(SpriteAddress(path), AssetKind::Of<Sprite>(), priority, false);
    // Null for a handle that loaded nothing, which `LoadLater` lets through because the sprite is
    // not required.
    co_return handle->Get<Sprite>();
}

Task<std::shared_ptr<Sprite>> ResManager::AsyncLoadSprite(std::string path, std::string subName,
                                                          std::uint32_t priority) {
    if (subName.empty()) throw Error("a sprite of the sheet \"{}\" was asked for without a name", path);
    const std::string address = SpriteAddress(path);
    std::shared_ptr<SubAssetsHandle> handle =
        CheckPackageIsNull().LoadSubAssets(address, AssetKind::Of<Sprite>(), priority);
    co_await handle->Wait();
    if (!handle->IsSucceeded()) throw Error("{}", handle->Error());
    std::shared_ptr<Sprite> sprite = handle->GetSubAssetObject<Sprite>(subName);
    if (!sprite) throw Error("the sheet \"{}\" has no sprite \"{}\"", address, subName);
    // The key is the sprite's id and not the sheet's, so two sprites of one sheet have an entry
    // each and are unloaded separately.
    Record(_subAssetsHandleDict, sprite->InstanceId(), std::move(handle));
    co_return sprite;
}

Task<Ref<SceneObject>> ResManager::AsyncLoadSceneObject(std::string path, Placement where, std::uint32_t priority) {
    const std::shared_ptr<AssetHandle> handle = co_await LoadLater(path, AssetKind::Of<Template>(), priority, true);
    // A parent that was never set means a root; one that was set and is now empty was destroyed.
    // The test must follow the await, during which that can happen.
    if (where.Parent.WasSet() && !where.Parent) {
        throw Error("the parent of \"{}\" was destroyed while it loaded", path);
    }
    // A given position selects world placement, where a missing rotation counts as none and
    // `WorldPositionStays` plays no part.
    SceneObject& instance =
        where.Position
            ? handle->InstantiateSync(*where.Position, where.Rotation.value_or(NoRotation), where.Parent.Get())
            : handle->InstantiateSync(where.Parent.Get(),
                                      where.WorldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement);
    // Each instance has an id of its own, so two instances of one template make two entries,
    // beside the one that `LoadLater` keeps under the template's id.
    Record(_loadAssetsHandleDict, instance.InstanceId(), handle);
    co_return Ref<SceneObject>(instance);
}

Task<std::string> ResManager::AsycnLoadRawFileToString(std::string path) {
    const std::shared_ptr<RawFileHandle> handle = CheckPackageIsNull().LoadRawFileAsync(path, 0);
    co_await handle->Wait();
    if (!handle->IsSucceeded()) throw Error("{}", handle->Error());
    // The handle is a local of the coroutine, so it is still alive while its text is taken.
    co_return handle->GetRawFileText();
}

Task<Bytes> ResManager::AsycnLoadRawFileToBytes(std::string path) {
    const std::shared_ptr<RawFileHandle> handle = CheckPackageIsNull().LoadRawFileAsync(path, 0);
    co_await handle->Wait();
    if (!handle->IsSucceeded()) throw Error("{}", handle->Error());
    co_return handle->GetRawFileData();
}

std::shared_ptr<SceneHandle> ResManager::AsyncLoadScene(const std::string& sceneName, LoadSceneMode loadSceneMode,
                                                        bool suspendLoad, std::uint32_t priority) {
    std::shared_ptr<SceneHandle> handle =
        CheckPackageIsNull().LoadSceneAsync(sceneName, loadSceneMode, suspendLoad, priority);
    // The callback holds the handle weakly, since a handle that stored a strong pointer to itself
    // would never be freed.
    handle->OnCompleted([this, weak = std::weak_ptr(handle), suspendLoad] {
        if (const auto loaded = weak.lock(); loaded && !suspendLoad) loaded->UnSuspend();
        Release();
    });
    // The key is the name that the handle reports, which may differ from the argument;
    // `UnloadSceneAsync` has to be given this name.
    _allLoadScenes.try_emplace(handle->SceneName(), handle);
    return handle;
}

std::shared_ptr<PackageOperation> ResManager::UnloadSceneAsync(const std::string& sceneName) {
    const auto it = _allLoadScenes.find(sceneName);
    if (it == _allLoadScenes.end()) return nullptr;
    // Moved out first, so that the handle outlives its entry. With the entry gone before the
    // unload starts, a second call for the name returns null.
    const std::shared_ptr<SceneHandle> handle = std::move(it->second);
    _allLoadScenes.erase(it);
    return handle->UnloadAsync();
}

void ResManager::UnloadAsset(int instanceId) {
    if (const auto it = _loadAssetsHandleDict.find(instanceId); it != _loadAssetsHandleDict.end()) {
        it->second->Release();
        // `Record` skips an id that is taken, so the entry must go for a later load of the same
        // object to be recorded.
        _loadAssetsHandleDict.erase(it);
    } else if (const auto sub = _subAssetsHandleDict.find(instanceId); sub != _subAssetsHandleDict.end()) {
        sub->second->Release();
        _subAssetsHandleDict.erase(sub);
    }
}

void ResManager::Release() {
    // The lookup throws when there is no package, which is why `Update` checks for one before it
    // calls `Release`.
    CheckPackageIsNull().UnloadUnusedAssets();
}

void ResManager::Update() {
    _timer += Time::Delta();
    // Exactly 120 s is not enough: with steps of 0.5 s, the 240th update reaches 120 and the 241st
    // goes on.
    if (_timer <= _disposeTime) return;
    // Reset before the package is looked for, so a missing package costs a whole new interval and
    // not a check at every update.
    _timer = 0;
    // While the patch flow has not made the package yet, there is nothing to release.
    if (const PackageManager* packages = FindService<PackageManager>();
        packages && packages->IsInitialized() && packages->TryGetPackage(_config.PackageName())) {
        Release();
    }
}

void ResManager::Dispose() {
    // Looked up without throwing, so that teardown also works when there is no package manager.
    if (PackageManager* packages = FindService<PackageManager>()) packages->Destroy();
}

}  // namespace Core
