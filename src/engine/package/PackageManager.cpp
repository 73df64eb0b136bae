/*
 * Keeps the packages by name and gives them all one `LoadQueue`, whose finished jobs it hands over
 * in each update phase. `CreatePackage` needs `Initialize` first, and `Destroy` undoes both;
 * lookups make no such check and simply find nothing.
 */
#include "engine/package/PackageManager.h"

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/package/PackageState.h"
#include "engine/scene/Runtime.h"

namespace Engine {

PackageManager::PackageManager() : _loads(std::make_shared<LoadQueue>()) {
    // Before the wait phase, so that a load finished on the loading thread resumes its awaiter in the same frame.
    Runtime::Current().AddHook(Phase::Update, [this] { _loads->HandOver(Service<Environment>().IsStepped); });
}

PackageManager::~PackageManager() {
    Destroy();
}

void PackageManager::Initialize() {
    _isInitialized = true;
}

void PackageManager::Destroy() {
    // The queue is kept, so packages created after another `Initialize` load through the same
    // thread.
    _packages.clear();
    _isInitialized = false;
}

AssetPackage& PackageManager::CreatePackage(const std::string& packageName) {
    if (!_isInitialized) throw Error("the package manager is not initialised");
    if (_packages.contains(packageName)) throw Error("there is a package {} already", packageName);
    auto package = std::make_unique<AssetPackage>(std::make_shared<Detail::PackageState>(packageName, _loads));
    // The map holds pointers, so the reference stays good while other packages are added, until
    // `Destroy`.
    return *_packages.emplace(packageName, std::move(package)).first->second;
}

AssetPackage& PackageManager::GetPackage(std::string_view packageName) const {
    if (AssetPackage* package = TryGetPackage(packageName)) return *package;
    throw Error("there is no package {}", packageName);
}

AssetPackage* PackageManager::TryGetPackage(std::string_view packageName) const {
    const auto it = _packages.find(packageName);
    return it == _packages.end() ? nullptr : it->second.get();
}

// Both arguments are ignored: each package and pipeline gets the same folder.
Path PackageManager::SimulateBuild(std::string_view, std::string_view) {
    return Service<Environment>().ContentDir / "loose";
}

}  // namespace Engine
