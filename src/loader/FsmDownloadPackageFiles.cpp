/*
 * Runs the downloader that an earlier state left on the blackboard and turns its callbacks into
 * patch events. Success moves the flow on; a failure leaves the node active, with an event sent so
 * that the player can act. The member holds the running downloader for the exit, which detaches
 * the callbacks and cancels what is unfinished.
 */
#include "loader/FsmDownloadPackageFiles.h"

#include "engine/package/ResourceDownloader.h"
#include "loader/FsmDownloadPackageOver.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

void FsmDownloadPackageFiles::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("开始下载补丁文件！");
    auto downloader = Machine().GetBlackboardValue<std::shared_ptr<ResourceDownloader>>(PatchKeys::Downloader);
    Start(Download(std::move(downloader)));
}

void FsmDownloadPackageFiles::OnExit() {
    PatchStateNode::OnExit();
    if (const std::shared_ptr<ResourceDownloader> running = std::exchange(_downloader, nullptr)) {
        // The callbacks go first, so that nothing the cancelling reports reaches the player as a
        // failed download.
        running->OnDownloadError = nullptr;
        running->OnDownloadProgress = nullptr;
        if (!running->IsDone()) running->CancelDownload();
    }
}

Task<> FsmDownloadPackageFiles::Download(std::shared_ptr<ResourceDownloader> downloader) {
    // Without a downloader there is nothing to wait for; the failure event is sent with an empty
    // file name.
    if (!downloader) {
        PatchEventDefine::WebFileDownloadFailed::SendEventMessage("", "the patch flow has no downloader");
        co_return;
    }
    _downloader = downloader;
    // Whether the box that lets the player retry has been asked for in this download.
    auto reported = std::make_shared<bool>(false);
    // The flag is shared by value because the callback is stored in the downloader, which can
    // outlive this coroutine's frame.
    downloader->OnDownloadError = [reported](const std::string& fileName, const std::string& error) {
        *reported = true;
        PatchEventDefine::WebFileDownloadFailed::SendEventMessage(fileName, error);
    };
    downloader->OnDownloadProgress = [](int totalCount, int currentCount, std::int64_t totalBytes,
                                        std::int64_t currentBytes) {
        PatchEventDefine::DownloadProgressUpdate::SendEventMessage(totalCount, currentCount, totalBytes, currentBytes);
    };
    // Begun only after both callbacks are in place, so that no early error or progress is missed.
    downloader->BeginDownload();
    co_await downloader->Wait();
    if (downloader->IsSucceeded()) {
        Machine().ChangeState<FsmDownloadPackageOver>();
        co_return;
    }
    // A download that ended without naming a file would leave the player with no way on: ask all the same.
    if (!*reported) PatchEventDefine::WebFileDownloadFailed::SendEventMessage("", downloader->Error());
}

}  // namespace Loader
