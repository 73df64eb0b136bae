/// The packages of assets by name, from their start to their end, and the thread that loads for them all.
/// A service; main thread only.
///
///     PackageManager& packages = Service<PackageManager>();
///     packages.Initialize();
///     AssetPackage& package = packages.CreatePackage("DefaultPackage");
///     co_await package.InitializeAsync({.Mode = PlayMode::Offline})->Wait();
///     auto handle = package.LoadAssetAsync<Sprite>("Image_Button");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/package/AssetPackage.h"

namespace Engine {

class LoadQueue;

class PackageManager {
public:
    PackageManager();
    ~PackageManager();
    PackageManager(const PackageManager&) = delete;
    PackageManager& operator=(const PackageManager&) = delete;

    /// Again, it does nothing.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    /// Destroys every package: their work stops, their handles count no more, and loads not yet ended fail. The
    /// manager must then be initialised again.
    void Destroy();

    /// Throws an `Error` when the manager is not initialised or the name is taken.
    AssetPackage& CreatePackage(const std::string& packageName);
    /// Throws an `Error` when there is none of that name.
    AssetPackage& GetPackage(std::string_view packageName) const;
    AssetPackage* TryGetPackage(std::string_view packageName) const;

    /// Where the editor simulation of a package reads from: the loose baked files, which bake wrote already.
    static Path SimulateBuild(std::string_view buildPipeline, std::string_view packageName);

private:
    std::shared_ptr<LoadQueue> _loads;
    std::map<std::string, std::unique_ptr<AssetPackage>, std::less<>> _packages;
    bool _isInitialized = false;
};

}  // namespace Engine
