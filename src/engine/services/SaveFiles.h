/// The save files: JSON objects of values by key, one file a name, in the data folder's "saves". A value is an
/// object's declared fields (see TypeBuilder.h), saved and loaded whole. A service.
///
/// Files are changed as `DurableFile` changes them: a save replaces its file in one step and keeps the content
/// before as the last good copy, and a file that cannot be read is set aside, with a log line, and its last good
/// copy read in its place. So a save cut off at any point leaves the old value or the new one, and a damaged file
/// costs no more than the saves since its last good copy.
/// An encrypted file is sealed by `SaveCipher`; a wrong password reads as a damaged file, never as other values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/TypeBuilder.h"
#include "engine/services/DurableFile.h"
#include "engine/services/FileSystem.h"
#include "engine/services/SaveCipher.h"

namespace Engine {

class PixelTexture;

enum class SaveEncryption { None, Aes };

struct SaveSettings {
    Path Folder;
    /// The file of an empty file name.
    std::string DefaultFile = "SaveFile";
    SaveEncryption Encryption = SaveEncryption::None;
    std::string Password;
};

class SaveFiles {
public:
    /// In the data folder, on the disk.
    SaveFiles();
    SaveFiles(Path folder, std::shared_ptr<FileSystem> files);

    /// A copy of the defaults, to change for one kind of record.
    SaveSettings MakeSettings() const { return _defaults; }
    const std::string& DefaultFile() const { return _defaults.DefaultFile; }

    /// Where a file name leads: names are relative and may hold folders ("Gallery/Album"). A plain file ends in
    /// ".json", an encrypted one in ".sav". Throws for an absolute name or one that climbs out with "..".
    Path PathOf(std::string_view file, const SaveSettings& settings) const;

    bool FileExists(std::string_view file, const SaveSettings& settings);
    bool KeyExists(std::string_view key, std::string_view file, const SaveSettings& settings);

    /// Reads the value under the key into the object's fields, and says whether there was one. Fields that the
    /// type no longer declares are dropped with a warning. A value that does not fit leaves the object as it was,
    /// and its file is set aside like a damaged one.
    template <class T>
    bool LoadInto(std::string_view key, std::string_view file, T& object, const SaveSettings& settings) {
        return LoadFields(key, file, Types::Add<T>(), &object, settings);
    }

    /// Writes all of the object's fields under the key, in place of what was there.
    template <class T>
    void Save(std::string_view key, const T& object, std::string_view file, const SaveSettings& settings) {
        SaveValue(key, Types::Add<T>().WriteFields(&object), file, settings);
    }

    std::optional<Json> LoadValue(std::string_view key, std::string_view file, const SaveSettings& settings);
    void SaveValue(std::string_view key, Json value, std::string_view file, const SaveSettings& settings);
    void DeleteKey(std::string_view key, std::string_view file, const SaveSettings& settings);
    /// Removes the file and its last good copy.
    void DeleteFile(std::string_view file, const SaveSettings& settings);

    /// A PNG under the default folder, by its name as given ("Gallery/12.png"), replaced in one step.
    void SaveImage(const PixelTexture& image, std::string_view file);
    /// Whether there is a file by that name, whether or not it decodes.
    bool ImageExists(std::string_view file);
    /// Null when there is no such file. Throws an `Error` for one that does not decode.
    std::shared_ptr<PixelTexture> LoadImage(std::string_view file, bool readable = true);

private:
    bool LoadFields(std::string_view key, std::string_view file, const TypeInfo& type, void* object,
                    const SaveSettings& settings);
    DurableFile Open(std::string_view file, const SaveSettings& settings);
    Json Decode(BytesView content, const SaveSettings& settings);
    Bytes Encode(const Json& document, const SaveSettings& settings);
    Path ImagePath(std::string_view file) const;

    std::shared_ptr<FileSystem> _files;
    SaveSettings _defaults;
    SaveCipher _cipher;
};

}  // namespace Engine
