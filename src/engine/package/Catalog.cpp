/*
 * Finds the files that lie at an address and reads their bytes, either from a folder of loose
 * files or out of the bundles that a manifest lists. `OfFolder` and `OfManifest` fill the lookup
 * tables once; after that the methods here change just the cache of opened bundles, under a mutex,
 * so that several threads can call `Read`. `Read` goes from the file name to the bundle's index
 * and its place, opens the bundle on first use and leaves finding the entry to it. `MemoryStore`
 * keeps whole contents by file name under a lock of its own.
 */
#include <algorithm>
#include <fstream>

#include "engine/base/Error.h"
#include "engine/package/PackageState.h"

namespace Engine::Detail {

namespace {

/// Files that wrap others come first, so that an address gives its sprite rather than the picture beside it.
int Rank(std::string_view fileName) {
    static constexpr std::string_view wrappers[] = {".sprite",   ".sheet",      ".template", ".font",
                                                    ".material", ".controller", ".anim"};
    const std::string_view extension = PackageFiles::ExtensionOf(fileName);
    const auto it = std::find(std::begin(wrappers), std::end(wrappers), extension);
    // The position in the list is the rank, and an extension that is not listed gets the end's:
    // "Hero.sprite" ranks 0, "Hero.font" 3 and "Hero.png" 7.
    return static_cast<int>(it - std::begin(wrappers));
}

// Equal ranks fall back to the name, so the order is the same however the files were gathered.
// `LoadRawFile` relies on it too, by taking the last file.
void SortByRank(std::vector<std::string>& files) {
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        const int rankA = Rank(a);
        const int rankB = Rank(b);
        return rankA != rankB ? rankA < rankB : a < b;
    });
}

}  // namespace

void MemoryStore::Put(const std::string& fileName, std::shared_ptr<const Bytes> content) {
    const std::scoped_lock lock(_mutex);
    // This replaces an earlier content of that name; whoever got the earlier one from `Find` keeps
    // it, as contents are shared and not changed.
    _files[fileName] = std::move(content);
}

std::shared_ptr<const Bytes> MemoryStore::Find(const std::string& fileName) const {
    const std::scoped_lock lock(_mutex);
    const auto it = _files.find(fileName);
    return it == _files.end() ? nullptr : it->second;
}

void MemoryStore::KeepOnly(const std::vector<std::string>& fileNames) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_files, [&](const auto& entry) {
        return std::find(fileNames.begin(), fileNames.end(), entry.first) == fileNames.end();
    });
}

std::shared_ptr<const Catalog> Catalog::OfFolder(const Path& folder) {
    std::shared_ptr<Catalog> catalog(new Catalog());
    catalog->_folder = folder;
    catalog->_manifest.Version = "Simulate";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.starts_with('.')) continue;
        catalog->_addresses[std::string(PackageFiles::AddressOf(name))].push_back(name);
    }
    // A directory lists its files in no fixed order, so the candidates of an address are settled
    // only here.
    for (auto& [address, files] : catalog->_addresses) SortByRank(files);
    return catalog;
}

std::shared_ptr<const Catalog> Catalog::OfManifest(PackageManifest manifest,
                                                   const std::function<Place(const ManifestBundle&)>& locate,
                                                   std::shared_ptr<const DecryptionServices> decryption) {
    std::shared_ptr<Catalog> catalog(new Catalog());
    catalog->_manifest = std::move(manifest);
    catalog->_decryption = std::move(decryption);
    // This refers to the catalog's own manifest, not to the parameter, because the places keep
    // pointers into it. `_places` gets one entry per bundle in the same order, so one index serves
    // both lists.
    const auto& bundles = catalog->_manifest.Bundles;
    for (std::size_t index = 0; index < bundles.size(); ++index) {
        Place place = locate(bundles[index]);
        place.Bundle = &bundles[index];
        catalog->_places.push_back(std::move(place));
        for (const std::string& file : bundles[index].Files) {
            catalog->_bundleOfFile.emplace(file, index);
            catalog->_addresses[std::string(PackageFiles::AddressOf(file))].push_back(file);
        }
    }
    for (auto& [address, files] : catalog->_addresses) SortByRank(files);
    return catalog;
}

const std::vector<std::string>* Catalog::FilesOf(std::string_view address) const {
    const auto it = _addresses.find(address);
    return it == _addresses.end() ? nullptr : &it->second;
}

// Names an asset's record in the package. The bundle's file name is part of it, so "Hero.png" in
// bundles "ui_1" and "ui_2" gives two keys, "ui_1/Hero.png" and "ui_2/Hero.png"; a loose file is
// its own key.
std::string Catalog::KeyOf(const std::string& fileName) const {
    const auto it = _bundleOfFile.find(fileName);
    return it == _bundleOfFile.end() ? fileName : _manifest.Bundles[it->second].FileName + "/" + fileName;
}

Bytes Catalog::Read(const std::string& fileName) const {
    const auto it = _bundleOfFile.find(fileName);
    if (it == _bundleOfFile.end()) {
        // A catalog of a folder has no bundles, so its reads all come through here; an empty
        // folder means that a manifest was used and does not list the file.
        if (_folder.empty()) throw Error("the package holds no file {}", fileName);
        return Files::Read(_folder / fileName);
    }
    std::shared_ptr<const Bundle> bundle;
    {
        // The lock covers just the cache and not the opening below, so a slow file holds up nobody
        // else. Two threads may then open the same bundle; the later one stays in the cache, and
        // each reads through its own pointer.
        const std::scoped_lock lock(_mutex);
        bundle = _open[it->second];
    }
    if (!bundle) {
        const Place& place = _places[it->second];
        const ManifestBundle& entry = *place.Bundle;
        if (place.File.empty() && !place.Memory) {
            throw Error("the bundle {} of {} has not been downloaded", entry.FileName, fileName);
        }
        if (entry.IsScrambled && !_decryption) {
            throw Error("the bundle {} is scrambled, and the package was given nothing to read it with",
                        entry.FileName);
        }
        const DecryptFileInfo info{.BundleName = entry.Name, .FileLoadPath = place.File, .FileLoadCrc = entry.Crc32};
        // The bundle keeps its reader after this call returns, so everything is captured by value.
        // For a bundle that is not scrambled the pointer is null and the bytes pass unchanged.
        const auto descrambled = [info, decryption = entry.IsScrambled ? _decryption : nullptr](std::uint64_t position,
                                                                                                Bytes bytes) {
            if (decryption) decryption->Descramble(info, position, std::span(bytes.data(), bytes.size()));
            return bytes;
        };
        Bundle::ReadAt read;
        std::uint64_t size = 0;
        if (place.Memory) {
            size = place.Memory->size();
            read = [memory = place.Memory, descrambled](std::uint64_t position, std::size_t count) {
                // Subtracting avoids a sum that could overflow: with 100 bytes, position 90 and
                // count 20, 20 is more than the 10 left and the read throws, where `substr` would
                // quietly give 10.
                if (position > memory->size() || count > memory->size() - position)
                    throw Error("past the bundle's end");
                return descrambled(position, memory->substr(position, count));
            };
        } else {
            std::error_code failure;
            size = std::filesystem::file_size(place.File, failure);
            if (failure) throw Error("cannot read {}: {}", place.File.string(), failure.message());
            read = [file = place.File, descrambled](std::uint64_t position, std::size_t count) {
                // Each read opens its own stream, so reads on different threads share no file
                // position.
                std::ifstream in(file, std::ios::binary);
                in.seekg(static_cast<std::streamoff>(position));
                Bytes bytes(count, '\0');
                in.read(bytes.data(), static_cast<std::streamsize>(count));
                if (!in || static_cast<std::size_t>(in.gcount()) != count) throw Error("cannot read {}", file.string());
                return descrambled(position, std::move(bytes));
            };
        }
        try {
            bundle = std::make_shared<const Bundle>(Bundle::Open(std::move(read), size));
        } catch (const Error& failure) {
            throw Error("the bundle {} cannot be read: {}", entry.FileName, failure.what());
        }
        const std::scoped_lock lock(_mutex);
        _open[it->second] = bundle;
    }
    return bundle->Read(fileName);
}

// A `Read` in progress keeps its bundle through its own pointer; the next one opens the bundle
// anew.
void Catalog::Forget() const {
    const std::scoped_lock lock(_mutex);
    _open.clear();
}

}  // namespace Engine::Detail
