/// A tree of objects and components, kept inert, of which scenes get copies. A scene is a template too.
///
/// The baked form (<address>.template) is JSON, one node an object; all but "name" is optional:
///
///     {"name": "Brush", "active": false, "layer": "UI", "tag": "Tool", "origin": "file.yaml:3",
///      "transform": {"type": "Transform", "fields": {"position": [0, 1], "rotation": 30, "scale": 2}},
///      "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Image_Brush"}, "origin": "file.yaml:5"}],
///      "children": [...]}
///
/// A node without a "layer" is on its parent's. A reference that starts with "/" is followed from the template's
/// root or, inside an included file, from the node that is "up" levels above: each component may give that count.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Asset.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Template final : public Asset {
public:
    using AssetResolver = std::function<std::shared_ptr<Asset>(const std::string& address, const std::type_info& type)>;

    /// Throws an error that names the origin of an unknown type, field, path or address.
    Template(const Json& root, const AssetResolver& resolveAsset);

    /// Builds the tree as the constructor does and runs every component's `Validate`.
    static void Check(const Json& root, const AssetResolver& resolveAsset);

    /// The asset format of baked templates.
    static AssetFormats::Finisher Decode(BytesView content);

    const SceneObject& Root() const { return *_root; }

    /// A live copy under `parent`, or in the active scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return _root->Clone(parent); }

private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace Engine
