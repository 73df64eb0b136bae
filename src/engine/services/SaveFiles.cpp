#include "engine/services/SaveFiles.h"

#include <fmt/ranges.h>

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/PixelTexture.h"

namespace Engine {

namespace {

/// Refuses names that would lead out of the save folder.
Path RelativeName(std::string_view name) {
    const Path path{std::string(name)};
    if (path.empty() || path.is_absolute()) throw Error("\"{}\" is not a file name within the saves", name);
    for (const Path& part : path) {
        if (part == "..") throw Error("\"{}\" is not a file name within the saves", name);
    }
    return path;
}

}  // namespace

SaveFiles::SaveFiles() : SaveFiles(Service<Environment>().DataDir / "saves", FileSystem::Disk()) {}

SaveFiles::SaveFiles(Path folder, std::shared_ptr<FileSystem> files) : _files(std::move(files)) {
    _defaults.Folder = std::move(folder);
}

Path SaveFiles::PathOf(std::string_view file, const SaveSettings& settings) const {
    const std::string_view extension = settings.Encryption == SaveEncryption::None ? ".json" : ".sav";
    std::string name(file.empty() ? std::string_view(settings.DefaultFile) : file);
    if (!name.ends_with(extension)) name += extension;
    return settings.Folder / RelativeName(name);
}

bool SaveFiles::FileExists(std::string_view file, const SaveSettings& settings) {
    return _files->Exists(PathOf(file, settings));
}

bool SaveFiles::KeyExists(std::string_view key, std::string_view file, const SaveSettings& settings) {
    const std::optional<Json> document = Open(file, settings).Read();
    return document && document->contains(key);
}

std::optional<Json> SaveFiles::LoadValue(std::string_view key, std::string_view file, const SaveSettings& settings) {
    const std::optional<Json> document = Open(file, settings).Read();
    if (!document || !document->contains(key)) return std::nullopt;
    return document->at(std::string(key));
}

void SaveFiles::SaveValue(std::string_view key, Json value, std::string_view file, const SaveSettings& settings) {
    DurableFile durable = Open(file, settings);
    Json document = durable.Read().value_or(Json::object());
    const std::string name(key);
    if (document.contains(name) && document[name] == value && _files->Exists(durable.File())) return;
    document[name] = std::move(value);
    durable.Write(Encode(document, settings));
}

void SaveFiles::DeleteKey(std::string_view key, std::string_view file, const SaveSettings& settings) {
    DurableFile durable = Open(file, settings);
    std::optional<Json> document = durable.Read();
    if (!document || !document->contains(key)) return;
    document->erase(std::string(key));
    durable.Write(Encode(*document, settings));
}

void SaveFiles::DeleteFile(std::string_view file, const SaveSettings& settings) {
    Open(file, settings).Remove();
}

bool SaveFiles::LoadFields(std::string_view key, std::string_view file, const TypeInfo& type, void* object,
                           const SaveSettings& settings) {
    DurableFile durable = Open(file, settings);
    const std::string name(key);
    std::optional<Json> document = durable.Read();
    // A second try reads the last good copy; when that does not fit either, the object keeps its defaults.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!document || !document->contains(name)) return false;
        Json value = std::move((*document)[name]);
        if (value.is_object()) {
            std::vector<std::string> dropped;
            for (auto it = value.begin(); it != value.end();) {
                if (type.FindField(it.key())) {
                    ++it;
                } else {
                    dropped.push_back(it.key());
                    it = value.erase(it);
                }
            }
            if (!dropped.empty()) {
                Log::Warning("{} holds fields that {} no longer has, which are dropped: {}", durable.File().string(),
                             type.Name, fmt::join(dropped, ", "));
            }
        }
        const Json before = type.WriteFields(object);
        ReadContext context;
        try {
            type.ReadFields(object, value, context);
            return true;
        } catch (const std::exception& failure) {
            type.ReadFields(object, before, context);
            document = durable.Recover(fmt::format("its value under \"{}\" does not fit: {}", name, failure.what()),
                                       attempt == 0);
        }
    }
    return false;
}

DurableFile SaveFiles::Open(std::string_view file, const SaveSettings& settings) {
    return DurableFile(*_files, PathOf(file, settings),
                       [this, settings](BytesView content) { return Decode(content, settings); });
}

Json SaveFiles::Decode(BytesView content, const SaveSettings& settings) {
    const Bytes plain =
        settings.Encryption == SaveEncryption::Aes ? _cipher.Open(content, settings.Password) : Bytes(content);
    Json document = Json::parse(plain);
    if (!document.is_object()) throw Error("it holds no map of keys");
    return document;
}

Bytes SaveFiles::Encode(const Json& document, const SaveSettings& settings) {
    const Bytes plain = document.dump(2);
    return settings.Encryption == SaveEncryption::Aes ? _cipher.Seal(plain, settings.Password) : plain;
}

Path SaveFiles::ImagePath(std::string_view file) const {
    return _defaults.Folder / RelativeName(file);
}

void SaveFiles::SaveImage(const PixelTexture& image, std::string_view file) {
    _files->Replace(ImagePath(file), image.EncodePng());
}

bool SaveFiles::ImageExists(std::string_view file) {
    return _files->Exists(ImagePath(file));
}

std::shared_ptr<PixelTexture> SaveFiles::LoadImage(std::string_view file, bool readable) {
    const Path path = ImagePath(file);
    if (!_files->Exists(path)) return nullptr;
    try {
        return PixelTexture::Decode(_files->Read(path), readable);
    } catch (const std::exception& failure) {
        throw Error("the picture {} cannot be read: {}", path.string(), failure.what());
    }
}

}  // namespace Engine
