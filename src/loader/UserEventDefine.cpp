/*
 * Builds an empty message of its own type and sends it through the shared event manager. Since the
 * messages hold no data, a listener learns from the type alone which answer the player gave in the
 * patch window.
 */
#include "loader/UserEventDefine.h"

#include "core/events/EventManager.h"

namespace Loader::UserEventDefine {

void UserTryInitialize::SendEventMessage() {
    Core::EventManager::Instance().SendMessage(UserTryInitialize());
}

void UserBeginDownloadWebFiles::SendEventMessage() {
    Core::EventManager::Instance().SendMessage(UserBeginDownloadWebFiles());
}

void UserTryUpdatePackageVersion::SendEventMessage() {
    Core::EventManager::Instance().SendMessage(UserTryUpdatePackageVersion());
}

void UserTryUpdatePatchManifest::SendEventMessage() {
    Core::EventManager::Instance().SendMessage(UserTryUpdatePatchManifest());
}

void UserTryDownloadWebFiles::SendEventMessage() {
    Core::EventManager::Instance().SendMessage(UserTryDownloadWebFiles());
}

}  // namespace Loader::UserEventDefine
