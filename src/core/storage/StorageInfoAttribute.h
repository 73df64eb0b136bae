/// Names the save file of a record class and the key under which the record is kept in it; every record class
/// carries one: `type.With(StorageInfoAttribute("GameData", "DefaultKey"))`.
#pragma once

#include <string>

#include "core/Core.h"
#include "engine/base/TypeInfo.h"

namespace Core {

struct StorageInfoAttribute final : Engine::Attribute {
    StorageInfoAttribute(std::string storageFileName, std::string key)
        : StorageFileName(std::move(storageFileName)), Key(std::move(key)) {}

    /// Relative to the save folder, and may hold a folder ("Gallery/CharacterGalleryData"); empty for the save
    /// files' default file.
    std::string StorageFileName;
    std::string Key;
};

}  // namespace Core
