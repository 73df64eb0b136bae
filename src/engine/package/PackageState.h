/// Inside a package: what its handles, loads and downloader share. Only the package's own files use it.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/package/AssetPackage.h"
#include "engine/package/Bundle.h"
#include "engine/package/LoadQueue.h"
#include "engine/package/PackageManifest.h"

namespace Engine::Detail {

/// What a launch downloads in the web mode, by file name: kept for the launch and no longer.
class MemoryStore {
public:
    void Put(const std::string& fileName, std::shared_ptr<const Bytes> content);
    std::shared_ptr<const Bytes> Find(const std::string& fileName) const;
    void KeepOnly(const std::vector<std::string>& fileNames);

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const Bytes>> _files;
};

/// Where each file of one manifest (or of the loose folder) is found, and how to read it. It never changes once
/// made, so loading threads may read through it while the main thread takes up another.
class Catalog {
public:
    struct Place {
        Path File;
        std::shared_ptr<const Bytes> Memory;
        /// Null for a loose file.
        const ManifestBundle* Bundle = nullptr;
    };

    /// Every file of the folder, named <address><extension>.
    static std::shared_ptr<const Catalog> OfFolder(const Path& folder);
    /// `locate` says where a bundle's file is, or gives an empty place when the device lacks it.
    static std::shared_ptr<const Catalog> OfManifest(PackageManifest manifest,
                                                     const std::function<Place(const ManifestBundle&)>& locate,
                                                     std::shared_ptr<const DecryptionServices> decryption);

    const std::string& Version() const { return _manifest.Version; }
    const PackageManifest& Manifest() const { return _manifest; }
    /// The files at an address, those that wrap others (sprites, templates) first. Null when there are none.
    const std::vector<std::string>* FilesOf(std::string_view address) const;
    /// What names the loaded asset among those of other versions: the bundle's file and the file in it.
    std::string KeyOf(const std::string& fileName) const;
    /// The stored content of a file. Throws an `Error` that says what is wrong. Any thread.
    Bytes Read(const std::string& fileName) const;
    void Forget() const;

private:
    Catalog() = default;

    PackageManifest _manifest;
    Path _folder;
    std::map<std::string, std::vector<std::string>, std::less<>> _addresses;
    /// Of each file in a bundle, its bundle's index in the manifest and its place.
    std::map<std::string, std::size_t, std::less<>> _bundleOfFile;
    std::vector<Place> _places;
    std::shared_ptr<const DecryptionServices> _decryption;
    mutable std::mutex _mutex;
    mutable std::map<std::size_t, std::shared_ptr<const Bundle>> _open;
};

class PackageState : public std::enable_shared_from_this<PackageState> {
public:
    PackageState(std::string name, std::shared_ptr<LoadQueue> loads);
    ~PackageState();

    const std::string Name;
    std::shared_ptr<LoadQueue> Loads;
    PackageParameters Parameters;
    std::shared_ptr<PackageStep> Initialization;
    std::shared_ptr<const Catalog> Files;
    /// The built-in package's manifest, when there is one.
    std::optional<PackageManifest> Builtin;
    /// The last version whose files were all there.
    std::optional<PackageManifest> Installed;
    std::shared_ptr<MemoryStore> Memory = std::make_shared<MemoryStore>();
    /// The package's own work: downloads and requests. It ends with the package.
    Scope Work;

    bool IsHosted() const { return Parameters.Mode == PlayMode::Hosted || Parameters.Mode == PlayMode::Web; }
    Path BuiltinFolder() const;
    /// Hosted mode's folder in the cache; empty in the other modes.
    Path CacheFolder() const;
    Path CachedBundle(const std::string& fileName) const { return CacheFolder() / "bundles" / fileName; }
    Path DownloadingBundle(const std::string& fileName) const { return CacheFolder() / "downloading" / fileName; }

    /// Whether the device has the bundle's file, built in or downloaded, and where.
    Catalog::Place Locate(const ManifestBundle& bundle) const;
    bool HasAllFiles(const PackageManifest& manifest) const;
    /// Makes the manifest the one that loads read from.
    void Use(PackageManifest manifest);
    /// Records a version that is complete, so that the next launch may start from it.
    void MarkInstalled();

    void Initialize();
    Task<> RequestVersion(std::shared_ptr<PackageVersionOperation> operation, bool appendTimeTicks, float timeout);
    Task<> UpdateManifest(std::shared_ptr<PackageStep> operation, std::string version, bool save, float timeout);
    /// Fetches a small file of the package from the content server, trying the fallback address when the main one
    /// fails. Throws an `Error` saying why it could not.
    Task<Bytes> Fetch(std::string fileName, float timeout, bool appendTimeTicks);
    void ClearUnusedCacheFiles();

    // Loads.
    void LoadAsset(std::shared_ptr<AssetHandle> handle, std::string address, AssetKind kind,
                   std::optional<std::uint32_t> priority);
    void LoadSubAssets(std::shared_ptr<SubAssetsHandle> handle, std::string address, AssetKind kind,
                       std::optional<std::uint32_t> priority);
    void LoadRawFile(std::shared_ptr<RawFileHandle> handle, std::string address, std::optional<std::uint32_t> priority);
    void UnloadUnusedAssets();

    /// The handles' count of their asset.
    void AddHandle(const std::string& key);
    void RemoveHandle(const std::string& key);

private:
    struct Record {
        std::shared_ptr<Asset> Strong;
        std::weak_ptr<Asset> Weak;
        int Handles = 0;
    };
    struct Decoded;

    /// Finds the first file at the address that gives a `kind`, finishing what `decoded` holds and loading the
    /// rest. Throws an `Error` when none does.
    std::pair<std::shared_ptr<Asset>, std::string> Finish(const Catalog& files, const std::string& address,
                                                          AssetKind kind, Decoded& decoded, const std::string& skipFile,
                                                          int depth);
    std::shared_ptr<Asset> FinishFile(const Catalog& files, const std::string& fileName, Decoded& decoded, int depth);
    /// Runs `work` and `finish` on the loading thread and the main thread, or both at once for a synchronous load.
    void Schedule(std::optional<std::uint32_t> priority, std::function<void()> work, std::function<void()> finish);

    std::map<std::string, Record> _records;
};

}  // namespace Engine::Detail
