/*
 * Puts guards and operation objects in front of the package's shared state, which does the
 * reading, downloading and loading. A call that returns an operation creates it first, fails it at
 * once if it may not run, and otherwise finishes it on the spot or starts a task in the state's
 * `Work` that is handed the operation to report to. Loads create an empty handle, pass it to the
 * state to be filled and return it. `Files` marks the package as initialised: it has to be set by
 * a successful `InitializeAsync` before the version, manifest and clearing calls can do anything
 * but fail.
 */
#include "engine/package/AssetPackage.h"

#include "engine/base/Error.h"
#include "engine/package/PackageState.h"
#include "engine/scene/Template.h"

namespace Engine {

AssetPackage::AssetPackage(std::shared_ptr<Detail::PackageState> state) : _state(std::move(state)) {}

AssetPackage::~AssetPackage() = default;

const std::string& AssetPackage::PackageName() const {
    return _state->Name;
}

std::shared_ptr<PackageOperation> AssetPackage::InitializeAsync(PackageParameters parameters) {
    auto operation = std::make_shared<PackageStep>();
    // A set-up that failed may be tried again; one that worked or is under way may not.
    if (_state->Initialization && _state->Initialization->Status() != OperationStatus::Failed) {
        // The refusal goes to the new operation alone. The stored one stays, so `InitializeStatus`
        // still tells how the accepted call went.
        operation->Fail(fmt::format("the package {} is initialised already", _state->Name));
        return operation;
    }
    // Stored before the work starts, so that another call made meanwhile finds an operation that
    // has not failed and is refused.
    _state->Initialization = operation;
    _state->Parameters = std::move(parameters);
    try {
        // Runs to its end here, so the operation is already decided when the caller receives it.
        _state->Initialize();
        operation->Succeed();
    } catch (const std::exception& failure) {
        // Drops whatever a set-up that broke off half-way left behind; otherwise `IsReady` would
        // take the package for initialised.
        _state->Files = nullptr;
        operation->Fail(failure.what());
    }
    return operation;
}

OperationStatus AssetPackage::InitializeStatus() const {
    // A package that was never initialised reads as `Failed`, the same as one whose set-up went
    // wrong.
    return _state->Initialization ? _state->Initialization->Status() : OperationStatus::Failed;
}

const std::string& AssetPackage::GetPackageVersion() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const std::string none;
    return _state->Files ? _state->Files->Version() : none;
}

namespace {

/// What is still on its way when the package ends fails then, so that nobody waits for it for ever.
template <class Operation>
void FailAtEnd(Scope& work, const std::shared_ptr<Operation>& operation) {
    // The callback holds the operation weakly, so that one nobody wants any more is not kept alive
    // until the package ends.
    work.OnEnd([weak = std::weak_ptr(operation)] {
        if (const auto kept = weak.lock()) kept->Fail("the package was destroyed");
    });
}

/// An operation that fails at once unless the package is initialised.
template <class Operation>
bool IsReady(const Detail::PackageState& state, Operation& operation) {
    if (state.Files) return true;
    operation.Fail(fmt::format("the package {} is not initialised", state.Name));
    return false;
}

}  // namespace

std::shared_ptr<PackageVersionOperation> AssetPackage::RequestPackageVersionAsync(bool appendTimeTicks, float timeout) {
    auto operation = std::make_shared<PackageVersionOperation>();
    if (!IsReady(*_state, *operation)) return operation;
    if (!_state->IsHosted()) {
        // Without a content server the version in use is the newest there is; the two parameters
        // play no part.
        operation->Succeed(_state->Files->Version());
        return operation;
    }
    _state->Work.Run(_state->RequestVersion(operation, appendTimeTicks, timeout));
    // The task may have finished within `Run`, and then there is nothing left to fail at the end.
    if (!operation->IsDone()) FailAtEnd(_state->Work, operation);
    return operation;
}

std::shared_ptr<PackageOperation> AssetPackage::UpdatePackageManifestAsync(std::string packageVersion,
                                                                           bool autoSaveVersion, float timeout) {
    auto operation = std::make_shared<PackageStep>();
    if (!IsReady(*_state, *operation)) return operation;
    if (!_state->IsHosted()) {
        // A package without a server has just one manifest. Asking for the version in use succeeds
        // with no work, and any other version fails with both named in the message.
        if (packageVersion == _state->Files->Version()) {
            operation->Succeed();
        } else {
            operation->Fail(fmt::format("the package {} holds only version {}, not {}", _state->Name,
                                        _state->Files->Version(), packageVersion));
        }
        return operation;
    }
    _state->Work.Run(_state->UpdateManifest(operation, std::move(packageVersion), autoSaveVersion, timeout));
    if (!operation->IsDone()) FailAtEnd(_state->Work, operation);
    return operation;
}

std::shared_ptr<ResourceDownloader> AssetPackage::CreateResourceDownloader(int downloadingMaxNumber, int failedTryAgain,
                                                                           float timeout) {
    std::vector<ManifestBundle> missing;
    // A package that is not initialised or not hosted is no error here: its downloader simply gets
    // an empty list.
    if (_state->Files && _state->IsHosted()) {
        for (const ManifestBundle& bundle : _state->Files->Manifest().Bundles) {
            const Detail::Catalog::Place place = _state->Locate(bundle);
            // A bundle counts as present if it has either a file or a copy in memory, the latter
            // being how the web mode keeps its downloads.
            if (place.File.empty() && !place.Memory) missing.push_back(bundle);
        }
    }
    return std::make_shared<ResourceDownloader>(_state, std::move(missing), downloadingMaxNumber, failedTryAgain,
                                                timeout);
}

std::shared_ptr<PackageOperation> AssetPackage::ClearUnusedCacheFilesAsync() {
    auto operation = std::make_shared<PackageStep>();
    if (!IsReady(*_state, *operation)) return operation;
    // Done before returning; an exception from the clearing becomes the operation's failure and
    // does not reach the caller.
    try {
        _state->ClearUnusedCacheFiles();
        operation->Succeed();
    } catch (const std::exception& failure) {
        operation->Fail(failure.what());
    }
    return operation;
}

void AssetPackage::UnloadUnusedAssets() {
    _state->UnloadUnusedAssets();
}

bool AssetPackage::CheckLocationValid(std::string_view address) const {
    // `Files` is tested first, so before initialisation no address is valid.
    return _state->Files && _state->Files->FilesOf(address);
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAsset(std::string address, AssetKind kind,
                                                     std::optional<std::uint32_t> priority) {
    auto handle = std::make_shared<AssetHandle>();
    _state->LoadAsset(handle, std::move(address), kind, priority);
    return handle;
}

std::shared_ptr<SubAssetsHandle> AssetPackage::LoadSubAssets(std::string address, AssetKind kind,
                                                             std::optional<std::uint32_t> priority) {
    auto handle = std::make_shared<SubAssetsHandle>();
    _state->LoadSubAssets(handle, std::move(address), kind, priority);
    return handle;
}

std::shared_ptr<RawFileHandle> AssetPackage::LoadRawFile(std::string address, std::optional<std::uint32_t> priority) {
    auto handle = std::make_shared<RawFileHandle>();
    _state->LoadRawFile(handle, std::move(address), priority);
    return handle;
}

std::shared_ptr<SceneHandle> AssetPackage::LoadSceneAsync(std::string sceneName, LoadSceneMode mode, bool suspendLoad,
                                                          std::uint32_t priority) {
    // The name is copied here because the next line moves it into the scene handle. A priority is
    // always passed on, so this load is never the synchronous kind.
    auto content = LoadAsset(sceneName, AssetKind::Of<Template>(), priority);
    return SceneHandle::Start(std::move(sceneName), mode, suspendLoad, std::move(content));
}

}  // namespace Engine
