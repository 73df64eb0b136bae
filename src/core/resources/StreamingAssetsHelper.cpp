/*
 * Files the manifest's elements by package name, then by file name, in the shared `State` service,
 * so that a lookup takes two map searches. `FileExists` runs `Init` itself, so its callers need no
 * set-up call.
 */
#include "core/resources/StreamingAssetsHelper.h"

#include "core/resources/GameQueryServices.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

void StreamingAssetsHelper::Init() {
    State& state = Service<State>();
    if (state.IsInit) return;
    // Set before the list is read: after a throw, later calls return at once and answer from what
    // was filed until then.
    state.IsInit = true;
    const auto manifest = LoadOptionalConfig<BuildinFileManifest>("BuildinFileManifest");
    for (const BuildinFileManifest::Element& element : manifest.BuildinFiles) {
        PackageQuery& query = state.Packages[element.PackageName];
        // `emplace` leaves an existing entry alone and returns false. The same file name under two
        // packages is no duplicate.
        if (!query.Elements.emplace(element.FileName, element).second) {
            throw Error("BuildinFileManifest lists {} of the package {} twice", element.FileName, element.PackageName);
        }
    }
}

bool StreamingAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                       const std::string& fileCrc) {
    Init();
    const State& state = Service<State>();
    const auto package = state.Packages.find(packageName);
    if (package == state.Packages.end()) return false;
    const auto element = package->second.Elements.find(fileName);
    if (element == package->second.Elements.end()) return false;
    if constexpr (GameQueryServices::CompareFileCRC) return element->second.FileCRC32 == fileCrc;
    return true;
}

}  // namespace Core
