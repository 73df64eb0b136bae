/// The package stage of the bake: groups the loose baked files into bundles and writes the versioned package that
/// the offline and hosted play modes read, with its manifest.
///
/// Output, in `packageDir`/<PackageName>/ (files that no longer belong there are removed):
///
///     <PackageName>.version             the package version, as text
///     <PackageName>_<version>.hash      the SHA-256 of the manifest, in hex
///     <PackageName>_<version>.json      the manifest: every bundle with its size, SHA-256 and CRC-32, and the
///                                       loose files (hence the addresses) that each holds
///     <bundle>_<hash>.bundle            the bundles, named after their content
///
/// The same loose files give the same bytes: inputs are sorted, nothing depends on the clock, and a file whose
/// content has not changed is not written again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/package/PackageServices.h"

namespace Bake {

/// The field of the configuration asset "ResConfigSO" that holds the byte with which audio bundles are
/// scrambled. The game reads the same field to read them back.
inline constexpr std::string_view ScrambleKeyField = "bundleKey";

/// What scrambled bundles have in their names.
inline constexpr std::string_view ScrambledBundleMark = "_gameres_audio";

struct PackageOptions {
    std::string PackageName = "DefaultPackage";
    /// Empty: a version made from the content, so that any change of content gives a new one.
    std::string Version;
    /// The bundle that a loose file goes into, by its address and extension (with the dot). Empty:
    /// `DefaultBundleOf`.
    std::function<std::string(std::string_view address, std::string_view extension)> BundleOf;
    /// Decides which bundles are stored scrambled. None: all are stored as they are.
    std::shared_ptr<const Engine::EncryptionServices> Encryption;
};

/// Groups by kind: "<package>_gameres_audio" for sounds, "_gameres_art" for pictures and sprites, "_gameres_scenes"
/// for templates, "_gameres_fonts", and "_gameres_data" for the rest; names in lower case.
std::string DefaultBundleOf(std::string_view packageName, std::string_view address, std::string_view extension);

/// Scrambles every bundle whose name contains `ScrambledBundleMark` (case-sensitive), each byte combined with
/// `key` by exclusive-or; the others are stored as they are.
std::shared_ptr<const Engine::EncryptionServices> ScrambleAudioBundles(std::uint8_t key);

/// The key in the fields of "ResConfigSO". Throws when the field is missing or not a byte from 1 to 255.
std::uint8_t ReadScrambleKey(const Engine::Json& resConfig);

struct BuiltBundle {
    std::string Name;
    std::string FileName;
    std::uint64_t Size = 0;
    std::string Sha256;
    std::uint32_t Crc32 = 0;
    bool IsScrambled = false;
};

struct BuiltPackage {
    std::string PackageName;
    std::string Version;
    /// Sorted by name.
    std::vector<BuiltBundle> Bundles;
    /// `packageDir`/<PackageName>.
    Engine::Path Folder;
};

/// Reads every file of `looseDir` (named <address><extension>; folders and names beginning with '.' are passed
/// over) and writes the package. Throws an `Error` naming
/// the file for a loose file that cannot be read or a name that the package cannot carry.
BuiltPackage BuildPackage(const Engine::Path& looseDir, const Engine::Path& packageDir,
                          const PackageOptions& options = {});

/// The built-in file list, the configuration asset "BuildinFileManifest":
/// {"BuildinFiles": [{"PackageName": ..., "FileName": ..., "FileCRC32": "<decimal>"}, ...]}.
Engine::Json BuildinFileManifest(std::span<const BuiltPackage> packages);

/// Writes it as `resourcesDir`/BuildinFileManifest.json, unless it holds that already.
void WriteBuildinFileManifest(std::span<const BuiltPackage> packages, const Engine::Path& resourcesDir);

}  // namespace Bake
