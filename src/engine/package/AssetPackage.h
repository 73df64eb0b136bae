/// A package of assets by address, and everything that keeps it current: where it is read from (the play mode),
/// which version it is at, the content server's newer versions, the files to download and those to clear away,
/// and the loads. Made by the `PackageManager`. Main thread only.
///
/// Play modes:
/// - editor simulation reads the loose baked files (ContentDir/loose) by address, with no versions;
/// - offline reads the built-in package, ContentDir/package/<name>;
/// - hosted starts from the version last installed in CacheDir/<name>, or the built-in one, and brings it up to
///   date from the content server; downloaded files are kept in the cache folder;
/// - web is hosted without a folder of its own: what it downloads is kept in memory for the launch.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Asset.h"
#include "engine/package/AssetHandle.h"
#include "engine/package/PackageOperation.h"
#include "engine/package/PackageServices.h"
#include "engine/package/ResourceDownloader.h"
#include "engine/package/SceneHandle.h"
#include "engine/scene/World.h"

namespace Engine {

/// This platform's folder on the content server, whose files lie under <host>/CDN/<folder>/<content version>/.
inline constexpr std::string_view ContentServerPlatform = "PC";

enum class PlayMode { EditorSimulate = 0, Offline = 1, Hosted = 2, Web = 3 };

struct PackageParameters {
    PlayMode Mode = PlayMode::EditorSimulate;
    /// The loose files of the editor simulation; empty: ContentDir/loose.
    Path SimulateFolder;
    /// Opens the bundles that the manifest marks as scrambled; without it they cannot be loaded.
    std::shared_ptr<const DecryptionServices> Decryption;
    /// Tells which files ship with the program. Without it, every file of the built-in folder counts.
    std::shared_ptr<const BuildinQueryServices> BuildinQuery;
    /// The content server; hosted and web modes need it.
    std::shared_ptr<const RemoteServices> Remote;
};

/// Which kind of asset a typed load wants: of the files at an address, the first that decodes to one.
struct AssetKind {
    const std::type_info* Type;
    bool (*Matches)(const Asset& asset);

    template <std::derived_from<Asset> T>
    static AssetKind Of() {
        return {&typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
    }
};

namespace Detail {
class PackageState;
}

class AssetPackage {
public:
    explicit AssetPackage(std::shared_ptr<Detail::PackageState> state);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::string& PackageName() const;

    /// Reads the package in the mode given: which version is installed, and where its files are. A package is
    /// initialised once; a second call fails, unless the first one failed: then it tries again, with the new
    /// parameters.
    std::shared_ptr<PackageOperation> InitializeAsync(PackageParameters parameters);
    OperationStatus InitializeStatus() const;
    /// The version whose manifest is in use; empty before initialisation.
    const std::string& GetPackageVersion() const;

    /// The newest version on the content server (in the other modes, the one in use). `appendTimeTicks` asks past
    /// any cache on the way by adding the time to the address. `timeout` in seconds.
    std::shared_ptr<PackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks = true,
                                                                        float timeout = 60);
    /// Takes up the manifest of that version: from the cache, the built-in package or the content server, checked
    /// against its hash. `autoSaveVersion` makes it the one that the next launch starts from, once its files are
    /// all there. `timeout` in seconds.
    std::shared_ptr<PackageOperation> UpdatePackageManifestAsync(std::string packageVersion,
                                                                 bool autoSaveVersion = true, float timeout = 60);
    /// A downloader of every file of the manifest in use that is neither built in nor downloaded yet.
    /// `timeout` is the seconds that a download may go without a byte.
    std::shared_ptr<ResourceDownloader> CreateResourceDownloader(int downloadingMaxNumber, int failedTryAgain,
                                                                 float timeout = 60);
    /// Deletes downloaded files that neither the manifest in use nor the last complete version needs.
    std::shared_ptr<PackageOperation> ClearUnusedCacheFilesAsync();

    /// Forgets the assets that no unreleased handle holds; whoever still holds one keeps it.
    void UnloadUnusedAssets();
    /// Whether an asset has that address.
    bool CheckLocationValid(std::string_view address) const;

    template <std::derived_from<Asset> T = Asset>
    std::shared_ptr<AssetHandle> LoadAssetSync(std::string address) {
        return LoadAsset(std::move(address), AssetKind::Of<T>(), std::nullopt);
    }
    template <std::derived_from<Asset> T = Asset>
    std::shared_ptr<AssetHandle> LoadAssetAsync(std::string address, std::uint32_t priority = 0) {
        return LoadAsset(std::move(address), AssetKind::Of<T>(), priority);
    }
    template <std::derived_from<Asset> T = Asset>
    std::shared_ptr<SubAssetsHandle> LoadSubAssetsSync(std::string address) {
        return LoadSubAssets(std::move(address), AssetKind::Of<T>(), std::nullopt);
    }
    template <std::derived_from<Asset> T = Asset>
    std::shared_ptr<SubAssetsHandle> LoadSubAssetsAsync(std::string address, std::uint32_t priority = 0) {
        return LoadSubAssets(std::move(address), AssetKind::Of<T>(), priority);
    }
    std::shared_ptr<RawFileHandle> LoadRawFileSync(std::string address) {
        return LoadRawFile(std::move(address), std::nullopt);
    }
    std::shared_ptr<RawFileHandle> LoadRawFileAsync(std::string address, std::uint32_t priority = 0) {
        return LoadRawFile(std::move(address), priority);
    }
    /// The template at the scene's name, made a scene of the world.
    std::shared_ptr<SceneHandle> LoadSceneAsync(std::string sceneName, LoadSceneMode mode = LoadSceneMode::Single,
                                                bool suspendLoad = false, std::uint32_t priority = 0);

    /// A load without priority is synchronous: the handle is done when it is returned.
    std::shared_ptr<AssetHandle> LoadAsset(std::string address, AssetKind kind, std::optional<std::uint32_t> priority);
    std::shared_ptr<SubAssetsHandle> LoadSubAssets(std::string address, AssetKind kind,
                                                   std::optional<std::uint32_t> priority);
    std::shared_ptr<RawFileHandle> LoadRawFile(std::string address, std::optional<std::uint32_t> priority);

private:
    std::shared_ptr<Detail::PackageState> _state;
};

}  // namespace Engine
