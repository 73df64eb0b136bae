#include "loader/FsmUpdatePackageVersion.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/package/AssetPackage.h"
#include "engine/package/PackageManifest.h"
#include "loader/FsmUpdatePackageManifest.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

void FsmUpdatePackageVersion::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("获取最新的资源版本 !");
    Start(Work());
}

Task<> FsmUpdatePackageVersion::Work() {
    co_await Delay(StepPause, TimeBase::Real);
    const std::shared_ptr<PackageVersionOperation> operation =
        Package().RequestPackageVersionAsync(/*appendTimeTicks=*/true, ServerTimeout());
    co_await operation->Wait();
    std::string failure = operation->Error();
    if (operation->IsSucceeded()) {
        const std::string& version = operation->PackageVersion();
        // The version names files and folders of the cache; a server's answer that would reach outside is refused
        // here, where the player is asked to try the version again.
        if (IsSafeFileName(version)) {
            Machine().SetBlackboardValue(PatchKeys::PackageVersion, version);
            Machine().ChangeState<FsmUpdatePackageManifest>();
            co_return;
        }
        failure = fmt::format("the content server's version \"{}\" is not a name that a file may have", version);
    }
    Log::Warning("{}", failure);
    PatchEventDefine::PackageVersionUpdateFailed::SendEventMessage();
}

}  // namespace Loader
