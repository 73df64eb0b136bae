/*
 * Announces the step, waits half a second, then asks the package for the manifest of the version
 * that the version node left on the blackboard. Success leads to the downloader node.
 */
#include "loader/FsmUpdatePackageManifest.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/package/AssetPackage.h"
#include "loader/FsmCreatePackageDownloader.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

void FsmUpdatePackageManifest::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("更新资源清单！");
    Start(Work());
}

Task<> FsmUpdatePackageManifest::Work() {
    co_await Delay(StepPause, TimeBase::Real);
    const std::string version = Machine().GetBlackboardValue<std::string>(PatchKeys::PackageVersion);
    const std::shared_ptr<PackageOperation> operation =
        Package().UpdatePackageManifestAsync(version, /*autoSaveVersion=*/true, ServerTimeout());
    co_await operation->Wait();
    if (operation->IsSucceeded()) {
        Machine().ChangeState<FsmCreatePackageDownloader>();
        co_return;
    }
    // No change of node follows a failure: the flow rests here until the player's retry enters
    // this node again.
    Log::Warning("{}", operation->Error());
    PatchEventDefine::PatchManifestUpdateFailed::SendEventMessage();
}

}  // namespace Loader
