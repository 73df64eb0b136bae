/// The manifest of one version of a package: its bundles, how to check each, and the baked files in each.
///
/// As JSON: {"format": 1, "package": "DefaultPackage", "version": "...", "bundles": [{"name": "...", "file":
/// "..._<hash>.bundle", "size": 123, "sha256": "<hex>", "crc32": 456, "scrambled": false, "files":
/// ["Image_Button.png", ...]}, ...]}. Files are named <address><extension>, unique across the bundles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Engine {

/// Whether a name that came from a manifest, a server or a caller may become a file name in a package's folder:
/// 1 to 128 letters, digits, '.', '_' and '-', not beginning with '.', with no "..". Nothing else, so that no name
/// can climb out of its folder, name a device or differ only in a way that a file system ignores.
bool IsSafeFileName(std::string_view name);

/// Throws an `Error` saying what the name is for unless it is safe.
void CheckSafeFileName(std::string_view name, std::string_view what);

struct ManifestBundle {
    std::string Name;
    std::string FileName;
    std::uint64_t Size = 0;
    std::string Sha256;
    std::uint32_t Crc32 = 0;
    bool IsScrambled = false;
    /// Sorted.
    std::vector<std::string> Files;
};

struct PackageManifest {
    std::string PackageName;
    std::string Version;
    /// Sorted by name.
    std::vector<ManifestBundle> Bundles;

    /// The same manifest gives the same bytes.
    Bytes Serialise() const;
    /// Throws an `Error` for anything that is not a whole, sound manifest: a missing or mistyped field, a name
    /// that is not safe, a hash that is not one, a file held twice.
    static PackageManifest Parse(BytesView text);

    const ManifestBundle* FindBundle(std::string_view fileName) const;
};

/// The files of a package's folder, on disk and on the content server.
namespace PackageFiles {

/// Holds the latest version.
std::string VersionFile(std::string_view packageName);
/// Holds the SHA-256 of that version's manifest.
std::string HashFile(std::string_view packageName, std::string_view version);
std::string ManifestFile(std::string_view packageName, std::string_view version);

/// "Image_Button.png" → "Image_Button"; "Image_Button" has no extension.
std::string_view AddressOf(std::string_view fileName);
std::string_view ExtensionOf(std::string_view fileName);

}  // namespace PackageFiles

}  // namespace Engine
