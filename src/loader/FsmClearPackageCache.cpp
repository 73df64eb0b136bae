#include "loader/FsmClearPackageCache.h"

#include "engine/package/AssetPackage.h"
#include "loader/FsmUpdaterDone.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

void FsmClearPackageCache::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("清理未使用的缓存文件！");
    Start(Work());
}

Task<> FsmClearPackageCache::Work() {
    const std::shared_ptr<PackageOperation> operation = Package().ClearUnusedCacheFilesAsync();
    // What is left behind costs room, not correctness: the flow goes on however the clearing went.
    co_await operation->Wait();
    Machine().ChangeState<FsmUpdaterDone>();
}

}  // namespace Loader
