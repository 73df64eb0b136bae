#include "core/storage/StorageManager.h"

#include <fmt/format.h>

#include "core/Message.h"

namespace Core {

void StorageManager::RegisterStorage(IStorage& storage) {
    if (!_hasQuit) _storageList.Add(&storage);
}

void StorageManager::UnregisterStorage(IStorage& storage) {
    _storageList.Remove(&storage);
}

void StorageManager::StorageAll() {
    if (_hasQuit) return;
    _storageList.WalkNewestFirst([](IStorage* storage) {
        try {
            storage->Save();
        } catch (const std::exception& failure) {
            MESSAGE_ERROR(fmt::format("{} could not be saved: {}", ShortTypeName(typeid(*storage)), failure.what()));
        }
    });
}

void StorageManager::InitLogic() {
    SingleTonComponent::InitLogic();
    GetObject().KeepAcrossScenes();
}

void StorageManager::OnApplicationPause(bool paused) {
    if (paused) StorageAll();
}

void StorageManager::OnApplicationQuit() {
    StorageAll();
    _storageList.Clear();
    _hasQuit = true;
}

}  // namespace Core
