/// The player's small settings and counters: whole numbers, numbers and texts by key, in one JSON file of the data
/// folder. Changes stay in memory until `Save`; the service form also saves when the application is paused and
/// when it quits. The file is changed as `DurableFile` changes it, so a save cut off anywhere leaves the old
/// preferences or the new ones, and a damaged file is set aside for its last good copy. A service.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Scope.h"
#include "engine/base/Json.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileSystem.h"

namespace Engine {

class Preferences {
public:
    /// "preferences.json" in the data folder, saved on pause and quit.
    Preferences();
    /// Saved only by `Save`.
    Preferences(Path file, std::shared_ptr<FileSystem> files);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A getter gives the fallback when the key is missing or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Writes the file if anything changed. Throws an `Error` when it cannot; the changes then wait for the next.
    void Save();

private:
    const Json* Find(std::string_view key) const;
    void Set(std::string_view key, Json value);
    void SaveOrLog();

    std::shared_ptr<FileSystem> _files;
    DurableFile _file;
    Json _values = Json::object();
    bool _isChanged = false;
    /// Ends first, so that no notice reaches a store that is going.
    Scope _notices;
};

}  // namespace Engine
