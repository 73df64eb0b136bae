/// Keeps every record made so far and saves them all, newest first, when the application is paused, when it quits,
/// and whenever the scene manager asks before a scene load. Quitting is final: the registry is emptied, and from
/// then on nothing is registered or saved.
///
/// Each record is saved on its own: one that fails is logged and the walk goes on with the older ones.
#pragma once

#include "core/Core.h"
#include "core/WalkList.h"
#include "core/single/SingleTonComponent.h"
#include "core/storage/IStorage.h"

namespace Core {

class StorageManager final : public SingleTonComponent<StorageManager> {
public:
    /// Appends the record as the newest entry.
    void RegisterStorage(IStorage& storage);
    /// For a record that ends before the application does, so that no save reaches it.
    void UnregisterStorage(IStorage& storage);

    void StorageAll();

protected:
    /// Keeps the registry's object across scene loads.
    void InitLogic() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    WalkList<IStorage*> _storageList;
    bool _hasQuit = false;
};

}  // namespace Core
