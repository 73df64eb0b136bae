/*
 * Saves the registered records on pause and on quit; the list holds plain pointers and owns no
 * record.
 */
#include "core/storage/StorageManager.h"

namespace Core {

void StorageManager::RegisterStorage(IStorage& storage) {
    if (!_hasQuit) _storageList.Add(&storage);
}

void StorageManager::UnregisterStorage(IStorage& storage) {
    _storageList.Remove(&storage);
}

void StorageManager::StorageAll() {
    if (_hasQuit) return;
    _storageList.WalkNewestFirst([](IStorage* storage) { storage->TrySave(); });
}

void StorageManager::InitLogic() {
    SingleTonComponent::InitLogic();
    GetObject().KeepAcrossScenes();
}

void StorageManager::OnApplicationPause(bool paused) {
    if (paused) StorageAll();
}

void StorageManager::OnApplicationQuit() {
    // The save must come before the flag is set, since `StorageAll` does nothing once `_hasQuit`
    // is true.
    StorageAll();
    _storageList.Clear();
    _hasQuit = true;
}

}  // namespace Core
