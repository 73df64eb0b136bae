/*
 * Writes a package's manifest as JSON and reads it back, refusing a text that breaks its rules.
 * `Parse` checks the format first, then the names, sizes and checksums of each bundle, and that
 * nothing is listed twice, so that a file name leads to one bundle. Every refusal is thrown as an
 * `Error`, those of the JSON library included. The `PackageFiles` functions derive file names from
 * a package and version, and addresses and extensions from file names.
 */
#include "engine/package/PackageManifest.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/Error.h"

namespace Engine {

namespace {

// `Serialise` writes this number and `Parse` accepts no other, so a change to the layout that
// older readers cannot take needs a new one.
constexpr int manifestFormat = 1;

// Only lower-case digits pass: "0a" with size 2 is accepted, "0A" is not.
bool IsHex(std::string_view text, std::size_t size) {
    return text.size() == size && std::all_of(text.begin(), text.end(),
                                              [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// A file inside a bundle: not a path of the disk, but it becomes one in the editor's simulation of the package.
bool IsEntryName(std::string_view name) {
    // The length 3 is given because the set ends in a zero byte, at which a view made from the
    // literal alone would stop. Names may hold spaces or other bytes, but no separator that would
    // lead out of the folder.
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

template <class T>
T Field(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) throw Error("the manifest lacks \"{}\"", name);
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        throw Error("the manifest's \"{}\" is of the wrong kind", name);
    }
}

// `Field` would not do here, as the JSON library converts -1 or 1.5 to an unsigned number without
// complaint. This accepts only a whole number from 0 to `max`.
std::uint64_t Count(const Json& object, const char* name, std::uint64_t max) {
    const auto it = object.find(name);
    if (it == object.end()) throw Error("the manifest lacks \"{}\"", name);
    if (!it->is_number_unsigned() || it->get<std::uint64_t>() > max) {
        throw Error("the manifest's \"{}\" is not a count", name);
    }
    return it->get<std::uint64_t>();
}

}  // namespace

bool IsSafeFileName(std::string_view name) {
    // Stricter than `IsEntryName`, as these names become files on the disk: "ui_1.0" passes, while
    // ".ui", "a..b", "a/b" and "a b" do not.
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

void CheckSafeFileName(std::string_view name, std::string_view what) {
    if (!IsSafeFileName(name)) throw Error("{} \"{}\" is not a name that a package may use", what, name);
}

Bytes PackageManifest::Serialise() const {
    Json bundles = Json::array();
    // `Parse` asks for each of these keys by the same name and kind, and none has a default, so
    // the two must change together.
    for (const ManifestBundle& bundle : Bundles) {
        bundles.push_back({{"name", bundle.Name},
                           {"file", bundle.FileName},
                           {"size", bundle.Size},
                           {"sha256", bundle.Sha256},
                           {"crc32", bundle.Crc32},
                           {"scrambled", bundle.IsScrambled},
                           {"files", bundle.Files}});
    }
    const Json json = {
        {"format", manifestFormat}, {"package", PackageName}, {"version", Version}, {"bundles", std::move(bundles)}};
    return json.dump(1) + "\n";
}

PackageManifest PackageManifest::Parse(BytesView text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& damage) {
        throw Error("the manifest is not JSON: {}", damage.what());
    }
    if (!json.is_object()) throw Error("the manifest is not a JSON object");
    // The format is checked before the other fields, so a manifest of another format is reported
    // as that and not as one lacking a field.
    if (const int format = Field<int>(json, "format"); format != manifestFormat) {
        throw Error("the manifest is of format {}, which this program cannot read", format);
    }
    PackageManifest manifest;
    manifest.PackageName = Field<std::string>(json, "package");
    manifest.Version = Field<std::string>(json, "version");
    CheckSafeFileName(manifest.PackageName, "the package");
    CheckSafeFileName(manifest.Version, "the version");
    const Json bundles = Field<Json>(json, "bundles");
    if (!bundles.is_array()) throw Error("the manifest's \"bundles\" is not a list");
    // These sets span all bundles: a file may not appear in two bundles any more than twice in
    // one, since the catalog's addresses and lookups go by the bare file name.
    std::set<std::string, std::less<>> names, fileNames, files;
    for (const Json& entry : bundles) {
        if (!entry.is_object()) throw Error("a bundle of the manifest is not an object");
        ManifestBundle bundle;
        bundle.Name = Field<std::string>(entry, "name");
        bundle.FileName = Field<std::string>(entry, "file");
        bundle.Size = Count(entry, "size", std::numeric_limits<std::int64_t>::max());
        bundle.Sha256 = Field<std::string>(entry, "sha256");
        // The limit makes the cast lossless: 4294967295 passes and 4294967296 is refused.
        bundle.Crc32 = static_cast<std::uint32_t>(Count(entry, "crc32", 0xFFFFFFFF));
        bundle.IsScrambled = Field<bool>(entry, "scrambled");
        bundle.Files = Field<std::vector<std::string>>(entry, "files");
        CheckSafeFileName(bundle.Name, "the bundle");
        CheckSafeFileName(bundle.FileName, "the bundle file");
        if (!IsHex(bundle.Sha256, 64)) throw Error("the bundle {} has no proper SHA-256", bundle.FileName);
        if (!names.insert(bundle.Name).second || !fileNames.insert(bundle.FileName).second) {
            throw Error("the manifest lists the bundle {} twice", bundle.FileName);
        }
        for (const std::string& file : bundle.Files) {
            if (!IsEntryName(file)) throw Error("the bundle {} holds a file called \"{}\"", bundle.FileName, file);
            if (!files.insert(file).second) throw Error("the manifest lists the file {} twice", file);
        }
        std::sort(bundle.Files.begin(), bundle.Files.end());
        manifest.Bundles.push_back(std::move(bundle));
    }
    // Sorting makes the result independent of the order in the text. It comes before anyone can
    // point into `Bundles`, as `Catalog` later does.
    std::sort(manifest.Bundles.begin(), manifest.Bundles.end(),
              [](const ManifestBundle& a, const ManifestBundle& b) { return a.Name < b.Name; });
    return manifest;
}

// Searches by `FileName`, not by `Name`, and gives null if there is none. The pointer is good as
// long as `Bundles` is not changed.
const ManifestBundle* PackageManifest::FindBundle(std::string_view fileName) const {
    for (const ManifestBundle& bundle : Bundles) {
        if (bundle.FileName == fileName) return &bundle;
    }
    return nullptr;
}

std::string PackageFiles::VersionFile(std::string_view packageName) {
    return std::string(packageName) + ".version";
}

std::string PackageFiles::HashFile(std::string_view packageName, std::string_view version) {
    return std::string(packageName) + "_" + std::string(version) + ".hash";
}

std::string PackageFiles::ManifestFile(std::string_view packageName, std::string_view version) {
    return std::string(packageName) + "_" + std::string(version) + ".json";
}

std::string_view PackageFiles::AddressOf(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    // Only the last dot counts, and a leading one does not: "Hero.sprite" gives "Hero", "a.b.png"
    // gives "a.b", and ".notes" stays whole. The result is a view into the argument, so callers
    // that keep it copy it.
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

std::string_view PackageFiles::ExtensionOf(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    // The dot stays in the result, as in ".sprite", which is the form that `Rank` compares. Where
    // `AddressOf` gives the whole name, this gives an empty view.
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : fileName.substr(dot);
}

}  // namespace Engine
