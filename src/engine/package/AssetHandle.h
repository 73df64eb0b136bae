/// Handles of loads from a package: one asset, the parts of one asset, or one raw file. A handle holds what it
/// loaded, and the package keeps an asset ready for as long as any handle of it is unreleased; the asset itself
/// lives on while anyone holds its pointer. Dropping the last pointer to a handle releases it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/package/PackageOperation.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace Detail {
class PackageState;
}

/// What a handle shares with its package's count of handles.
class PackageHandle : public PackageOperation {
public:
    ~PackageHandle() override { Release(); }

    /// Tells the package that this handle no longer needs what it loaded. Again, it does nothing.
    void Release();
    /// Loaded, not yet released, and its package still there.
    bool IsValid() const;

protected:
    friend class Detail::PackageState;

    void Hold(std::weak_ptr<Detail::PackageState> package, std::string key);
    /// Lets go of what was loaded.
    virtual void OnRelease() {}

private:
    std::weak_ptr<Detail::PackageState> _package;
    std::string _key;
    bool _isHeld = false;
    bool _isReleased = false;
};

class AssetHandle final : public PackageHandle {
public:
    /// Null until it has succeeded, and after `Release`.
    const std::shared_ptr<Asset>& AssetObject() const { return _asset; }
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(_asset);
    }

    /// A copy of the loaded template under `parent`, or in the active scene. With `Keep::WorldPlacement` it keeps
    /// the placement that the template gives it in the world. Throws unless a template was loaded.
    SceneObject& InstantiateSync(SceneObject* parent = nullptr, Keep keep = Keep::LocalPlacement) const;
    /// The same, placed at a world position and rotation.
    SceneObject& InstantiateSync(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    friend class Detail::PackageState;

    void OnRelease() override { _asset.reset(); }

    std::shared_ptr<Asset> _asset;
};

/// The parts of an asset: the sprites of a sprite sheet, or the asset itself for one that has no parts.
class SubAssetsHandle final : public PackageHandle {
public:
    const std::vector<std::shared_ptr<Asset>>& SubAssetObjects() const { return _parts; }
    /// The part of that name that is a `T`, or null.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> GetSubAssetObject(std::string_view name) const {
        for (const auto& part : _parts) {
            if (auto typed = std::dynamic_pointer_cast<T>(part); typed && part->Name() == name) return typed;
        }
        return nullptr;
    }
    template <std::derived_from<Asset> T>
    std::vector<std::shared_ptr<T>> GetSubAssetObjects() const {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& part : _parts) {
            if (auto one = std::dynamic_pointer_cast<T>(part)) typed.push_back(std::move(one));
        }
        return typed;
    }

private:
    friend class Detail::PackageState;

    void OnRelease() override {
        _asset.reset();
        _parts.clear();
    }

    std::shared_ptr<Asset> _asset;
    std::vector<std::shared_ptr<Asset>> _parts;
};

/// A file of the package as it is stored, without decoding.
class RawFileHandle final : public PackageHandle {
public:
    const Bytes& GetRawFileData() const { return _content; }
    std::string GetRawFileText() const { return _content; }

private:
    friend class Detail::PackageState;

    void OnRelease() override { _content.clear(); }

    Bytes _content;
};

}  // namespace Engine
