/// The messages that the patch flow's nodes send to the patch window: what the flow is doing, what it found, how
/// far a download has come, and what failed.
#pragma once

#include <cstdint>
#include <string>

#include "core/events/IEventMessage.h"

namespace Loader::PatchEventDefine {

/// The package could not be set up.
class InitializeFailed final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// A node has started; `Tips` is its status line.
class PatchStatesChange final : public Core::IEventMessage {
public:
    std::string Tips;

    static void SendEventMessage(std::string tips);
};

/// The device lacks files of the new version; the flow waits for the player to agree to download them.
class FoundUpdateFiles final : public Core::IEventMessage {
public:
    std::int32_t TotalCount = 0;
    std::int64_t TotalSizeBytes = 0;

    static void SendEventMessage(std::int32_t totalCount, std::int64_t totalSizeBytes);
};

class DownloadProgressUpdate final : public Core::IEventMessage {
public:
    std::int32_t TotalDownloadCount = 0;
    std::int32_t CurrentDownloadCount = 0;
    std::int64_t TotalDownloadSizeBytes = 0;
    std::int64_t CurrentDownloadSizeBytes = 0;

    static void SendEventMessage(std::int32_t totalDownloadCount, std::int32_t currentDownloadCount,
                                 std::int64_t totalDownloadSizeBytes, std::int64_t currentDownloadSizeBytes);
};

/// The content server did not say which version is the latest.
class PackageVersionUpdateFailed final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// The manifest of the latest version could not be had.
class PatchManifestUpdateFailed final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// The downloader gave up on a file.
class WebFileDownloadFailed final : public Core::IEventMessage {
public:
    std::string FileName;
    std::string Error;

    static void SendEventMessage(std::string fileName, std::string error);
};

}  // namespace Loader::PatchEventDefine
