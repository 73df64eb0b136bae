/*
 * Turns an address into a loaded asset and counts the handles that keep it. `LoadAsset` first
 * looks for a live asset in `_records`; failing that, `Schedule` has the files read and decoded,
 * on the loading thread if there is a priority, and then `Finish` and `FinishFile` build the
 * asset, loading what it refers to by the same path. `_records` is touched only outside the
 * scheduled work, which passes its results on in a `Decoded`. `Hold` and `Release` move a record's
 * count, and `UnloadUnusedAssets` lets go of records without handles.
 */
#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/package/PackageState.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace Detail {

namespace {

/// How deep assets may refer to assets that refer to others before it is taken for a circle.
constexpr int maxDepth = 16;

std::vector<std::shared_ptr<Asset>> PartsOf(const std::shared_ptr<Asset>& asset) {
    if (const auto sheet = std::dynamic_pointer_cast<SpriteSheet>(asset)) {
        return {sheet->Sprites().begin(), sheet->Sprites().end()};
    }
    return {asset};
}

}  // namespace

/// What the loading thread made of the files of one load, for the main thread to finish.
struct PackageState::Decoded {
    // Both maps go by file name. A finisher is taken out when it is used, while a failure stays
    // and is thrown again for each attempt of the same load.
    std::map<std::string, AssetFormats::Finisher> Finishers;
    std::map<std::string, std::string> Failures;
};

void PackageState::Schedule(std::optional<std::uint32_t> priority, std::function<void()> work,
                            std::function<void()> finish) {
    // Without a priority the load is synchronous: both halves run here, and the handle is done
    // before the caller goes on.
    if (!priority) {
        work();
        finish();
        return;
    }
    Loads->Submit(*priority, std::move(work), std::move(finish));
}

std::shared_ptr<Asset> PackageState::FinishFile(const Catalog& files, const std::string& fileName, Decoded& decoded,
                                                int depth) {
    const std::string key = files.KeyOf(fileName);
    // `Weak` finds an asset whose `Strong` was dropped by `UnloadUnusedAssets` while something
    // else still held it. Taking it up again avoids a second copy of the same file's asset.
    if (const auto it = _records.find(key); it != _records.end()) {
        if (auto alive = it->second.Weak.lock()) {
            it->second.Strong = alive;
            return alive;
        }
    }
    AssetFormats::Finisher finisher;
    if (const auto it = decoded.Finishers.find(fileName); it != decoded.Finishers.end()) {
        finisher = std::move(it->second);
        decoded.Finishers.erase(it);
    } else if (const auto failed = decoded.Failures.find(fileName); failed != decoded.Failures.end()) {
        throw Error("{}", failed->second);
    } else {
        // This reads on the calling thread. It serves files that the scheduled work did not
        // prepare: those at the addresses of dependencies, and those whose asset was alive when
        // the load began but is gone by now.
        finisher = AssetFormats::Decode(PackageFiles::ExtensionOf(fileName), files.Read(fileName));
    }
    const std::string address(PackageFiles::AddressOf(fileName));
    // When "Hero.sprite" asks for "Hero", its own file is skipped and the next candidate, such as
    // "Hero.png", is tried. Without the skip the sprite would find itself until the depth ran out.
    const AssetLoader loader = [&](const std::string& dependency) {
        // A sprite's texture lies at the sprite's own address, beside it.
        const std::string skip = dependency == address ? fileName : std::string();
        return Finish(files, dependency, AssetKind::Of<Asset>(), decoded, skip, depth + 1).first;
    };
    std::shared_ptr<Asset> asset = finisher(loader);
    if (!asset) throw Error("{} gives no asset", fileName);
    if (asset->Name().empty()) asset->SetName(address);
    // The record is made only after the finisher has returned, so a circle of references is not
    // found in `_records`; the depth in `Finish` ends it. A record that exists already keeps its
    // count of handles.
    Record& record = _records[key];
    record.Strong = asset;
    record.Weak = asset;
    return asset;
}

std::pair<std::shared_ptr<Asset>, std::string> PackageState::Finish(const Catalog& files, const std::string& address,
                                                                    AssetKind kind, Decoded& decoded,
                                                                    const std::string& skipFile, int depth) {
    // The asset asked for has depth 0, and each reference adds one, so depth 16 still loads and 17
    // throws.
    if (depth > maxDepth) throw Error("the assets at \"{}\" refer to each other in a circle", address);
    const std::vector<std::string>* list = files.FilesOf(address);
    if (!list) throw Error("the package {} has no asset at \"{}\"", Name, address);
    std::string failure;
    for (const std::string& file : *list) {
        if (file == skipFile) continue;
        std::shared_ptr<Asset> asset;
        try {
            asset = FinishFile(files, file, decoded, depth);
        } catch (const std::exception& damage) {
            // A damaged file does not end the search, as a later candidate may fit. The first
            // failure is kept, and if nothing fits it is reported in preference to the wrong kind.
            if (failure.empty()) failure = damage.what();
            continue;
        }
        if (kind.Matches(*asset)) return {std::move(asset), files.KeyOf(file)};
    }
    if (!failure.empty()) throw Error("\"{}\" of the package {} cannot be loaded: {}", address, Name, failure);
    throw Error("the asset at \"{}\" of the package {} is not of the kind asked for, {}", address, Name,
                FullTypeName(*kind.Type));
}

void PackageState::LoadAsset(std::shared_ptr<AssetHandle> handle, std::string address, AssetKind kind,
                             std::optional<std::uint32_t> priority) {
    if (!Files) return handle->Fail(fmt::format("the package {} is not initialised", Name));
    // The load keeps its own pointer to the catalog, so it ends with the one it began with even if
    // `Files` is replaced meanwhile.
    std::shared_ptr<const Catalog> files = Files;
    const std::vector<std::string>* list = files->FilesOf(address);
    if (!list) return handle->Fail(fmt::format("the package {} has no asset at \"{}\"", Name, address));
    auto decoded = std::make_shared<Decoded>();
    std::vector<std::string> missing;
    for (const std::string& file : *list) {
        const auto it = _records.find(files->KeyOf(file));
        const std::shared_ptr<Asset> alive = it == _records.end() ? nullptr : it->second.Weak.lock();
        if (!alive) {
            // Live assets of another kind are not decoded again; `FinishFile` finds them by their
            // records.
            missing.push_back(file);
        } else if (kind.Matches(*alive)) {
            it->second.Strong = alive;
            handle->_asset = alive;
            handle->Hold(weak_from_this(), it->first);
            return handle->Succeed();
        }
    }
    Schedule(
        priority,
        [files, missing, decoded] {
            for (const std::string& file : missing) {
                try {
                    // Exceptions are kept as text because work on the queue must not throw.
                    // `decoded` needs no lock, since the finishing half starts only after this one
                    // has ended.
                    decoded->Finishers.emplace(
                        file, AssetFormats::Decode(PackageFiles::ExtensionOf(file), files->Read(file)));
                } catch (const std::exception& damage) {
                    decoded->Failures.emplace(file, damage.what());
                }
            }
        },
        [weak = weak_from_this(), handle, files, address, kind, decoded] {
            const auto self = weak.lock();
            if (!self) return handle->Fail("the package was destroyed before the load ended");
            try {
                auto [asset, key] = self->Finish(*files, address, kind, *decoded, {}, 0);
                handle->_asset = std::move(asset);
                handle->Hold(weak, key);
            } catch (const std::exception& failure) {
                return handle->Fail(failure.what());
            }
            handle->Succeed();
        });
}

void PackageState::LoadSubAssets(std::shared_ptr<SubAssetsHandle> handle, std::string address, AssetKind kind,
                                 std::optional<std::uint32_t> priority) {
    auto whole = std::make_shared<AssetHandle>();
    // The whole is loaded as any kind of asset, since `kind` describes the parts. A sheet of three
    // sprites gives three parts, another asset itself as its one part; if none matches, the handle
    // succeeds with an empty list.
    LoadAsset(whole, address, AssetKind::Of<Asset>(), priority);
    whole->OnCompleted([weak = weak_from_this(), handle, whole, address, kind] {
        const auto self = weak.lock();
        if (!whole->IsSucceeded() || !self) return handle->Fail(self ? whole->Error() : "the package was destroyed");
        handle->_asset = whole->AssetObject();
        for (const auto& part : PartsOf(handle->_asset)) {
            if (kind.Matches(*part)) handle->_parts.push_back(part);
        }
        // The whole asset's count passes to the new handle.
        handle->Hold(weak, whole->_key);
        whole->Release();
        handle->Succeed();
    });
}

void PackageState::LoadRawFile(std::shared_ptr<RawFileHandle> handle, std::string address,
                               std::optional<std::uint32_t> priority) {
    if (!Files) return handle->Fail(fmt::format("the package {} is not initialised", Name));
    std::shared_ptr<const Catalog> files = Files;
    const std::vector<std::string>* list = files->FilesOf(address);
    if (!list) return handle->Fail(fmt::format("the package {} has no file at \"{}\"", Name, address));
    // The content rather than what wraps it: a picture rather than its sprite.
    std::string file = list->back();
    // The optional tells a failed read from an empty file, which succeeds with no bytes. Raw
    // contents get no record and no count; the handle owns them.
    auto content = std::make_shared<std::optional<Bytes>>();
    auto failure = std::make_shared<std::string>();
    Schedule(
        priority,
        [files, file, content, failure] {
            try {
                *content = files->Read(file);
            } catch (const std::exception& damage) {
                *failure = damage.what();
            }
        },
        [handle, content, failure] {
            if (!*content) return handle->Fail(*failure);
            handle->_content = std::move(**content);
            handle->Succeed();
        });
}

void PackageState::UnloadUnusedAssets() {
    for (auto it = _records.begin(); it != _records.end();) {
        Record& record = it->second;
        if (record.Handles <= 0) record.Strong.reset();
        // With no handles and `Strong` gone, an expired `Weak` means that nobody holds the asset,
        // and the record goes. If something else still holds it, the record stays so that a later
        // load finds the asset.
        it = record.Handles <= 0 && record.Weak.expired() ? _records.erase(it) : std::next(it);
    }
    // This drops the catalog's opened bundles as well; the next read opens them again.
    if (Files) Files->Forget();
}

void PackageState::AddHandle(const std::string& key) {
    if (!key.empty()) ++_records[key].Handles;
}

void PackageState::RemoveHandle(const std::string& key) {
    if (const auto it = _records.find(key); it != _records.end()) --it->second.Handles;
}

}  // namespace Detail

void PackageHandle::Hold(std::weak_ptr<Detail::PackageState> package, std::string key) {
    // Counts a handle once at most. A handle released before its load ended is not counted at all,
    // which matches `Release`, where no count is taken back unless `_isHeld` is set.
    if (_isHeld || _isReleased) return;
    _package = std::move(package);
    _key = std::move(key);
    _isHeld = true;
    if (const auto state = _package.lock()) state->AddHandle(_key);
}

void PackageHandle::Release() {
    if (_isReleased) return;
    _isReleased = true;
    if (_isHeld) {
        if (const auto state = _package.lock()) state->RemoveHandle(_key);
    }
    OnRelease();
}

bool PackageHandle::IsValid() const {
    // A handle that was never held, such as one for a raw file, does not depend on the package's
    // life.
    return IsSucceeded() && !_isReleased && (!_isHeld || !_package.expired());
}

SceneObject& AssetHandle::InstantiateSync(SceneObject* parent, Keep keep) const {
    const auto content = Get<Template>();
    if (!content)
        throw Engine::Error("there is no template to instantiate: {}", IsDone() ? "it is no template" : "not loaded");
    if (keep == Keep::LocalPlacement || !parent) return content->Instantiate(parent);
    // Instantiating without a parent first gives the placement in the world that `SetParent` is
    // then told to keep.
    SceneObject& instance = content->Instantiate(nullptr);
    instance.SetParent(parent, Keep::WorldPlacement);
    return instance;
}

SceneObject& AssetHandle::InstantiateSync(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& instance = InstantiateSync(parent);
    instance.GetTransform().SetPosition(position);
    instance.GetTransform().SetRotation(rotation);
    return instance;
}

}  // namespace Engine
