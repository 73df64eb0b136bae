#include "loader/FsmCreatePackageDownloader.h"

#include "core/Message.h"
#include "engine/async/Wait.h"
#include "engine/package/AssetPackage.h"
#include "loader/FsmUpdaterDone.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

namespace {

/// Files fetched at once.
constexpr int DownloadingMaxNumber = 10;
/// Further tries of a file that failed.
constexpr int FailedTryAgain = 3;

}  // namespace

void FsmCreatePackageDownloader::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("创建补丁下载器！");
    Start(Work());
}

Task<> FsmCreatePackageDownloader::Work() {
    co_await Delay(StepPause, TimeBase::Real);
    const std::shared_ptr<ResourceDownloader> downloader =
        Package().CreateResourceDownloader(DownloadingMaxNumber, FailedTryAgain, ServerTimeout());
    Machine().SetBlackboardValue(PatchKeys::Downloader, downloader);
    if (downloader->TotalDownloadCount() == 0) {
        MESSAGE_LOG("Not found any download files !");
        Machine().ChangeState<FsmUpdaterDone>();
        co_return;
    }
    // The flow stays here until the player agrees to the download.
    PatchEventDefine::FoundUpdateFiles::SendEventMessage(downloader->TotalDownloadCount(),
                                                         downloader->TotalDownloadBytes());
}

}  // namespace Loader
