/// The messages that the patch window's buttons send: the player's answer to a box, which sends the patch flow back
/// to the node that failed or on to the download.
#pragma once

#include "core/events/IEventMessage.h"

namespace Loader::UserEventDefine {

/// Set the package up again.
class UserTryInitialize final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// The player agreed to download the files that were found.
class UserBeginDownloadWebFiles final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// Ask for the latest version again.
class UserTryUpdatePackageVersion final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// Fetch the manifest again.
class UserTryUpdatePatchManifest final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

/// Look for the missing files again, with a new downloader.
class UserTryDownloadWebFiles final : public Core::IEventMessage {
public:
    static void SendEventMessage();
};

}  // namespace Loader::UserEventDefine
