/*
 * Gives the flow's nodes one call per kind of message: each function builds the message, fills in
 * its fields if it has any, and passes it to the event manager through one helper. PatchWindow
 * listens for these kinds and tells them apart by their type.
 */
#include "loader/PatchEventDefine.h"

#include "core/events/EventManager.h"

namespace Loader::PatchEventDefine {

namespace {

// A template, so that SendMessage is given the concrete message type and not the shared base.
template <class T>
void Send(const T& message) {
    Core::EventManager::Instance().SendMessage(message);
}

}  // namespace

void InitializeFailed::SendEventMessage() {
    Send(InitializeFailed());
}

void PatchStatesChange::SendEventMessage(std::string tips) {
    PatchStatesChange message;
    message.Tips = std::move(tips);
    Send(message);
}

void FoundUpdateFiles::SendEventMessage(std::int32_t totalCount, std::int64_t totalSizeBytes) {
    FoundUpdateFiles message;
    message.TotalCount = totalCount;
    message.TotalSizeBytes = totalSizeBytes;
    Send(message);
}

// In each pair the total comes before the current value. Both have the same type, so swapped
// arguments would still compile, and 3 of 10 files would read "10/3" in the window.
void DownloadProgressUpdate::SendEventMessage(std::int32_t totalDownloadCount, std::int32_t currentDownloadCount,
                                              std::int64_t totalDownloadSizeBytes,
                                              std::int64_t currentDownloadSizeBytes) {
    DownloadProgressUpdate message;
    message.TotalDownloadCount = totalDownloadCount;
    message.CurrentDownloadCount = currentDownloadCount;
    message.TotalDownloadSizeBytes = totalDownloadSizeBytes;
    message.CurrentDownloadSizeBytes = currentDownloadSizeBytes;
    Send(message);
}

void PackageVersionUpdateFailed::SendEventMessage() {
    Send(PackageVersionUpdateFailed());
}

void PatchManifestUpdateFailed::SendEventMessage() {
    Send(PatchManifestUpdateFailed());
}

void WebFileDownloadFailed::SendEventMessage(std::string fileName, std::string error) {
    WebFileDownloadFailed message;
    message.FileName = std::move(fileName);
    message.Error = std::move(error);
    Send(message);
}

}  // namespace Loader::PatchEventDefine
