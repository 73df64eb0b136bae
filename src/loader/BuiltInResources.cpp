/*
 * Loads an asset from loose files by listing the folder for the address, ranking the matches and
 * decoding the first usable one. Decoding yields a finisher, which calls back into the same load
 * for each asset it refers to, so one request recurses through its references. The state shared by
 * that recursion, a cache by file name and a stack of files being finished, lives for a single
 * outer call.
 */
#include "loader/BuiltInResources.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/TypeInfo.h"
#include "engine/package/PackageManifest.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Font.h"

namespace Loader::BuiltInResources {

namespace {

/// Files that wrap others come first, so that an address gives its sprite rather than the picture beside it.
constexpr std::string_view Wrappers[] = {".sprite",   ".sheet",      ".template", ".font",
                                         ".material", ".controller", ".anim"};

// The position in the wrapper list: ".sprite" gives 0, ".anim" gives 6, and an extension that is
// not listed gives 7, behind all wrappers.
int Rank(std::string_view fileName) {
    const std::string_view extension = PackageFiles::ExtensionOf(fileName);
    return static_cast<int>(std::ranges::find(Wrappers, extension) - std::begin(Wrappers));
}

/// One load and the assets that it pulls in, each file decoded once.
class Loading {
public:
    Loading() : _folder(Service<Environment>().ContentDir / "resources") {}

    std::shared_ptr<Asset> Load(const std::string& address) {
        // References made by other assets come through here as well, so their addresses are
        // checked like the caller's.
        CheckSafeFileName(address, "a built-in resource's address");
        for (const std::string& file : FilesOf(address)) {
            // A wrapper that names its own address (a sprite its picture) gets the next file of that address.
            if (std::ranges::find(_finishing, file) != _finishing.end()) continue;
            // The cache is keyed by file, not address, because a sprite and its picture share one
            // address and must stay separate entries.
            if (const auto done = _loaded.find(file); done != _loaded.end()) return done->second;
            std::shared_ptr<Asset> asset;
            try {
                const AssetFormats::Finisher finish =
                    AssetFormats::Decode(PackageFiles::ExtensionOf(file), Files::Read(_folder / file));
                // Marked before finishing: when "a.sprite" asks for "a", the nested call skips it
                // and returns "a.png".
                _finishing.push_back(file);
                asset = finish([this](const std::string& other) { return Load(other); });
                _finishing.pop_back();
            } catch (const std::exception& failure) {
                // A failure does not fall through to the next file of the address. Nested failures
                // wrap each other, so the message names the files from the outermost inwards.
                throw Error("the built-in resource {} cannot be loaded: {}", file, failure.what());
            }
            asset->SetName(address);
            _loaded[file] = asset;
            return asset;
        }
        // Also reached when every file of the address is still being finished, which ends a
        // circular reference with an error instead of endless recursion.
        throw Error("there is no built-in resource \"{}\" in {}", address, _folder.string());
    }

private:
    std::vector<std::string> FilesOf(const std::string& address) const {
        std::vector<std::string> files;
        std::error_code failure;
        // With the error code overload a missing folder gives an empty list, and the caller then
        // reports that there is no such resource.
        for (const auto& entry : std::filesystem::directory_iterator(_folder, failure)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && PackageFiles::AddressOf(name) == address) files.push_back(name);
        }
        // Directory order is unspecified, so equal ranks are settled by name to make the choice
        // repeatable.
        std::ranges::sort(files, [](const std::string& a, const std::string& b) {
            return Rank(a) != Rank(b) ? Rank(a) < Rank(b) : a < b;
        });
        return files;
    }

    Path _folder;
    std::map<std::string, std::shared_ptr<Asset>> _loaded;
    std::vector<std::string> _finishing;
};

template <class T>
std::shared_ptr<T> LoadAs(const std::string& address) {
    auto asset = std::dynamic_pointer_cast<T>(Load(address));
    if (!asset) throw Error("the built-in resource \"{}\" is no {}", address, ShortTypeName(typeid(T)));
    return asset;
}

}  // namespace

std::shared_ptr<Asset> Load(const std::string& address) {
    // Each call starts with an empty cache, so asking twice for one address decodes it twice and
    // gives two separate assets.
    return Loading().Load(address);
}

std::shared_ptr<Template> LoadTemplate(const std::string& address) {
    return LoadAs<Template>(address);
}

std::shared_ptr<Font> LoadFont(const std::string& address) {
    return LoadAs<Font>(address);
}

}  // namespace Loader::BuiltInResources
