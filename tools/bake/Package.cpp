/*
 * Turns a flat folder of loose files into hashed bundles, a manifest and a version, and lists
 * bundles for the built-in file manifest. BuildPackage groups the files by bundle name, packs each
 * group, scrambles it if the options say so, and only then measures and names it, so sizes,
 * checksums and names describe the stored bytes. The results gather in one map of file name to
 * content, which decides both what is deleted from the package folder and what is written. The
 * BuiltPackage it returns is what BuildinFileManifest takes.
 */
#include "bake/Package.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/package/Bundle.h"
#include "engine/package/PackageManifest.h"
#include "engine/services/FileSystem.h"

namespace Bake {

using Engine::Bytes;
using Engine::BytesView;
using Engine::Error;
using Engine::Path;

namespace {

/// Characters of a bundle file's name taken from the hash: enough that two contents never meet.
constexpr std::size_t hashInName = 32;

// Picks bundles by name alone. Exclusive-or with the same key undoes itself: with key 0x5A, the
// byte 0x4F is stored as 0x15, and 0x15 gives 0x4F again. The length stays the same.
class AudioScrambler final : public Engine::EncryptionServices {
public:
    explicit AudioScrambler(std::uint8_t key) : _key(key) {}

    std::optional<Bytes> Encrypt(const Engine::EncryptFileInfo& file) const override {
        // No value means "store as it is"; BuildPackage then leaves IsScrambled unset for the
        // bundle.
        if (file.BundleName.find(ScrambledBundleMark) == std::string::npos) return std::nullopt;
        Bytes scrambled(file.Content);
        for (char& byte : scrambled) byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ _key);
        return scrambled;
    }

private:
    std::uint8_t _key;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

/// Writes the file unless it holds that content already, so that an unchanged package keeps its dates.
void WriteIfChanged(const Path& file, BytesView content) {
    std::error_code failure;
    // For a missing file, file_size sets `failure` instead of throwing, and the file is then
    // written. Equal sizes are required before the content is read.
    if (std::filesystem::file_size(file, failure) == content.size() && !failure &&
        Engine::Files::Read(file) == content) {
        return;
    }
    Engine::FileSystem::Disk()->Replace(file, content);
}

}  // namespace

// The address plays no part. "DefaultPackage" with ".OGG" gives "defaultpackage_gameres_audio",
// which contains ScrambledBundleMark; an extension that is not in the table goes to
// "_gameres_data".
std::string DefaultBundleOf(std::string_view packageName, std::string_view, std::string_view extension) {
    static const std::map<std::string, std::string, std::less<>> kinds = {
        {".ogg", "audio"}, {".wav", "audio"},  {".mp3", "audio"}, {".png", "art"},
        {".jpg", "art"},   {".sprite", "art"}, {".sheet", "art"}, {".template", "templates"},
        {".ttf", "fonts"}, {".otf", "fonts"},  {".ttc", "fonts"}, {".font", "fonts"},
    };
    const auto it = kinds.find(Lower(extension));
    return Lower(packageName) + "_gameres_" + (it == kinds.end() ? "data" : it->second);
}

std::shared_ptr<const Engine::EncryptionServices> ScrambleAudioBundles(std::uint8_t key) {
    return std::make_shared<AudioScrambler>(key);
}

std::uint8_t ReadScrambleKey(const Engine::Json& resConfig) {
    const auto it = resConfig.find(ScrambleKeyField);
    // The order matters: the iterator is tested before it is read, and the type before the
    // conversion. A text such as "12" or a fraction is refused, and so is 0, since exclusive-or
    // with 0 would change nothing.
    if (it == resConfig.end() || !it->is_number_integer() || it->get<int>() < 1 || it->get<int>() > 255) {
        throw Error("ResConfigSO must give \"{}\": the byte, from 1 to 255, that audio bundles are scrambled with",
                    ScrambleKeyField);
    }
    return static_cast<std::uint8_t>(it->get<int>());
}

BuiltPackage BuildPackage(const Path& looseDir, const Path& packageDir, const PackageOptions& options) {
    // Checked first, because the name becomes a folder and part of several file names below.
    Engine::CheckSafeFileName(options.PackageName, "the package");
    if (!std::filesystem::is_directory(looseDir)) throw Error("there is no folder {}", looseDir.string());

    // Sorted by bundle, then by file, whatever order the folder gives them in.
    std::map<std::string, std::vector<std::pair<std::string, Bytes>>> groups;
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(looseDir)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    }
    // Directory order is not specified, and the order of files in a group decides the bytes of its
    // bundle, hence its hash and the package version.
    std::sort(files.begin(), files.end());
    for (const Path& file : files) {
        const std::string name = file.filename().string();
        const std::string_view address = Engine::PackageFiles::AddressOf(name);
        const std::string_view extension = Engine::PackageFiles::ExtensionOf(name);
        std::string bundle = options.BundleOf ? options.BundleOf(address, extension)
                                              : DefaultBundleOf(options.PackageName, address, extension);
        Engine::CheckSafeFileName(bundle, "the bundle of " + file.string());
        groups[std::move(bundle)].emplace_back(name, Engine::Files::Read(file));
    }

    BuiltPackage built;
    built.PackageName = options.PackageName;
    built.Folder = packageDir / options.PackageName;
    Engine::PackageManifest manifest;
    manifest.PackageName = options.PackageName;
    std::map<std::string, Bytes> outputs;
    Engine::Sha256 versionHash;
    versionHash.Add(options.PackageName + "\n");
    for (auto& [name, content] : groups) {
        Engine::ManifestBundle entry;
        entry.Name = name;
        // The names must be taken before the next statement moves the group's content into the
        // bundle.
        for (const auto& file : content) entry.Files.push_back(file.first);
        Bytes stored = Engine::Bundle::Write(std::move(content));
        if (options.Encryption) {
            if (std::optional<Bytes> scrambled = options.Encryption->Encrypt({.BundleName = name, .Content = stored})) {
                stored = std::move(*scrambled);
                entry.IsScrambled = true;
            }
        }
        entry.Size = stored.size();
        entry.Sha256 = Engine::Sha256::Hex(stored);
        entry.Crc32 = Engine::Crc32(stored);
        // The name follows the stored bytes, so a new scramble key renames a scrambled bundle just
        // as new content does.
        entry.FileName = name + "_" + entry.Sha256.substr(0, hashInName) + ".bundle";
        // The version covers the package name and each bundle's name, file name and scrambled
        // mark. Through the hash in the file name it also follows the content.
        versionHash.Add(entry.Name + " " + entry.FileName + (entry.IsScrambled ? " scrambled\n" : "\n"));
        // This copies from `entry`, so it must come before the move into the manifest below.
        built.Bundles.push_back({.Name = entry.Name,
                                 .FileName = entry.FileName,
                                 .Size = entry.Size,
                                 .Sha256 = entry.Sha256,
                                 .Crc32 = entry.Crc32,
                                 .IsScrambled = entry.IsScrambled});
        outputs.emplace(entry.FileName, std::move(stored));
        manifest.Bundles.push_back(std::move(entry));
    }
    // A version given in the options is used as it is; otherwise it is the first 16 hex digits of
    // the hash.
    manifest.Version = options.Version.empty() ? versionHash.FinishHex().substr(0, 16) : options.Version;
    built.Version = manifest.Version;

    // Reading it back checks every name and that no file is held twice.
    const Bytes manifestText = manifest.Serialise();
    Engine::PackageManifest::Parse(manifestText);
    const std::string& packageName = options.PackageName;
    outputs.emplace(Engine::PackageFiles::ManifestFile(packageName, manifest.Version), manifestText);
    outputs.emplace(Engine::PackageFiles::HashFile(packageName, manifest.Version), Engine::Sha256::Hex(manifestText));
    outputs.emplace(Engine::PackageFiles::VersionFile(packageName), manifest.Version);

    // Until here everything was made in memory, so an error thrown earlier leaves the package
    // folder untouched.
    std::filesystem::create_directories(built.Folder);
    for (const auto& entry : std::filesystem::directory_iterator(built.Folder)) {
        // `outputs` must be complete by now: anything else in the folder goes, subfolders
        // included.
        if (!outputs.contains(entry.path().filename().string())) std::filesystem::remove_all(entry.path());
    }
    for (const auto& [name, content] : outputs) {
        const Path file = built.Folder / name;
        // A bundle's name holds its hash, so a bundle of that name and size is this one.
        std::error_code failure;
        // The manifest, hash and version files do go through the comparison of content: under a
        // version fixed in the options, their names can stay the same while their content changes.
        if (name.ends_with(".bundle") && std::filesystem::file_size(file, failure) == content.size() && !failure) {
            continue;
        }
        WriteIfChanged(file, content);
    }
    return built;
}

Engine::Json BuildinFileManifest(std::span<const BuiltPackage> packages) {
    Engine::Json files = Engine::Json::array();
    for (const BuiltPackage& package : packages) {
        for (const BuiltBundle& bundle : package.Bundles) {
            // The CRC-32 is written as decimal text, not as a number or in hex: 0xFF becomes
            // "255".
            files.push_back({{"PackageName", package.PackageName},
                             {"FileName", bundle.FileName},
                             {"FileCRC32", std::to_string(bundle.Crc32)}});
        }
    }
    return {{"BuildinFiles", std::move(files)}};
}

void WriteBuildinFileManifest(std::span<const BuiltPackage> packages, const Path& resourcesDir) {
    WriteIfChanged(resourcesDir / "BuildinFileManifest.json", BuildinFileManifest(packages).dump(1) + "\n");
}

}  // namespace Bake
