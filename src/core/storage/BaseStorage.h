/// The base of a persistent record: an object saved and loaded whole, as the fields that its class declares, under
/// the file and key that its `StorageInfoAttribute` names.
///
///     class GameGoldData final : public BaseStorage<GameGoldData> {
///     public:
///         static void Reflect(TypeBuilder<GameGoldData>& type) {
///             type.With(StorageInfoAttribute("GoldData", "DefaultKey")).Field("_gold", &GameGoldData::_gold);
///         }
///     protected:
///         void OnLoad() override;  // completes or migrates what was loaded
///     private:
///         int _gold = 0;
///     };
///
///     std::unique_ptr<GameGoldData> gold = GameGoldData::Create();
///
/// `Create` makes the record with its defaults, registers it with the storage manager, and loads what its file
/// holds under its key over them; then the record's own `OnLoad` runs. A base is built before its derived class's
/// members, so the load cannot be part of the constructor: it is this separate step, and a record made otherwise
/// refuses to save rather than overwrite its file with defaults. A record whose file cannot be reached at all is
/// logged, keeps its defaults, and refuses to save for the same reason. A record unregisters when it ends.
#pragma once

#include <memory>
#include <string>

#include "core/Core.h"
#include "core/storage/IStorage.h"
#include "core/storage/StorageEncryptAttribute.h"
#include "core/storage/StorageInfoAttribute.h"
#include "core/storage/StorageManager.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/services/SaveFiles.h"

namespace Core {

namespace Detail {
/// The exception for a record class without `StorageInfoAttribute`.
[[noreturn]] void ThrowUnboundStorage(const std::type_info& type);
/// Logs a record that could not be loaded.
void ReportUnloadedStorage(const std::type_info& type, const std::exception& failure);
[[noreturn]] void ThrowUnloadedStorage(const std::type_info& type);
}  // namespace Detail

template <class T>
class BaseStorage : public IStorage {
public:
    ~BaseStorage() override {
        if (_registry) _registry->UnregisterStorage(*this);
    }
    BaseStorage(const BaseStorage&) = delete;
    BaseStorage& operator=(const BaseStorage&) = delete;

    /// A `T` made from the arguments, loaded as described above. `T`'s constructor may be private if `T` befriends
    /// `BaseStorage<T>`.
    template <class... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        std::unique_ptr<T> record(new T(std::forward<Args>(args)...));
        BaseStorage& base = *record;
        base.Prepare();
        base.OnLoad();  // through the base, where it is reachable even when `T` keeps it protected
        return record;
    }

    /// Writes the whole record under its key into its file, in place of what was there.
    void Save() override {
        if (!_isLoaded) Detail::ThrowUnloadedStorage(typeid(T));
        Engine::Service<SaveFiles>().Save(_key, static_cast<const T&>(*this), _storageFileName, _setting);
    }

    const std::string& StorageFileName() const { return _storageFileName; }
    const std::string& Key() const { return _key; }
    const SaveSettings& Setting() const { return _setting; }

protected:
    BaseStorage() = default;

    /// The record's own steps once the saved values are in place.
    virtual void OnLoad() {}

private:
    void Prepare() {
        if (const Ref<StorageManager> manager = StorageManager::Instance()) {
            manager->RegisterStorage(*this);
            _registry = manager;
        }
        const TypeInfo& type = Engine::Types::Add<T>();
        const auto* info = type.template FindAttribute<StorageInfoAttribute>();
        if (!info) Detail::ThrowUnboundStorage(typeid(T));
        SaveFiles& files = Engine::Service<SaveFiles>();
        _storageFileName = info->StorageFileName.empty() ? files.DefaultFile() : info->StorageFileName;
        _key = info->Key;
        _setting = files.MakeSettings();
        if (const auto* encrypt = type.template FindAttribute<StorageEncryptAttribute>()) {
            _setting.Encryption = SaveEncryption::Aes;
            _setting.Password = encrypt->Password;
        }
        try {
            T& self = static_cast<T&>(*this);
            if (files.FileExists(_storageFileName, _setting) && files.KeyExists(_key, _storageFileName, _setting)) {
                files.LoadInto(_key, _storageFileName, self, _setting);
            }
            _isLoaded = true;
        } catch (const std::exception& failure) {
            Detail::ReportUnloadedStorage(typeid(T), failure);
        }
    }

    std::string _storageFileName;
    std::string _key;
    SaveSettings _setting;
    Ref<StorageManager> _registry;
    bool _isLoaded = false;
};

}  // namespace Core
