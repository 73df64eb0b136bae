/*
 * Turns a JSON description into a tree of objects that is in no scene, either to keep as a
 * template or to check and throw away. The tree is made first, each node before its children,
 * while a list notes which component has which fields to read. A second pass reads them, looking
 * up paths in the finished tree and asking the given resolver for assets. The entries point into
 * both the JSON and the tree, so both must last while the entries are used.
 */
#include "engine/scene/Template.h"

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Engine {

namespace {

/// Follows the references of one component's fields.
class TemplateContext final : public ReadContext {
public:
    /// `up` is the number of levels above `from` that "/" stands for; when negative it stands for the root.
    TemplateContext(const SceneObject& root, const SceneObject& from, int up, const Template::AssetResolver& resolve)
        : _root(root), _from(from), _up(up), _resolve(resolve) {}

    Object* FindObject(const std::string& path, const std::type_info& type, Matcher matches) override {
        const SceneObject* start = &_from;
        std::string_view rest = path;
        // The slash picks the start: for a component on "Root/A/B", "/C" means "Root/C" when `_up`
        // is negative, "Root/A/C" when it is 1 and "Root/A/B/C" when it is 0. Without a slash the
        // path begins at the component's own object.
        if (rest.starts_with('/')) {
            rest.remove_prefix(1);
            if (_up < 0) {
                start = &_root;
            } else {
                for (int level = 0; level < _up; ++level) {
                    if (!start->Parent()) throw Error("'{}' is not {} levels deep", _from.FullPath(), _up);
                    start = start->Parent();
                }
            }
        }
        const Ref<SceneObject> found = start->Find(rest);
        if (!found) throw Error("there is no object at '{}' from '{}'", path, start->FullPath());
        // The object itself is tried before its components, and those in list order, so the first
        // of several matches wins.
        if (matches(*found)) return found.Get();
        for (const auto& component : found->Components()) {
            if (matches(*component)) return component.get();
        }
        throw Error("'{}' has no {}", found->FullPath(), ShortTypeName(type));
    }

    std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::type_info& type) override {
        if (!_resolve) throw Error("no asset can be loaded here, so not '{}'", address);
        return _resolve(address, type);
    }

private:
    const SceneObject& _root;
    const SceneObject& _from;
    int _up;
    const Template::AssetResolver& _resolve;
};

/// Makes the tree in two passes: first every object and component, then their fields, so that a reference may
/// point anywhere in the tree.
class TreeBuilder {
public:
    struct Entry {
        Component* Target;
        /// Where the content check and errors point: the source's file and line, or the object's path.
        std::string Origin;
        const Json* Fields;
        int Up;
    };

    explicit TreeBuilder(const Template::AssetResolver& resolve) : _resolve(resolve) {}

    std::unique_ptr<SceneObject> Build(const Json& root) {
        MakeNode(root, nullptr);
        for (const Entry& entry : _entries) {
            // Without fields a component keeps the values it was made with.
            if (!entry.Fields) continue;
            AtOrigin(entry.Origin, [&] {
                TemplateContext context(*_root, entry.Target->GetObject(), entry.Up, _resolve);
                // The cast to void gives the start of the whole component, whatever base its
                // pointer has, to go with the type information of its concrete type.
                Types::Of(*entry.Target).ReadFields(dynamic_cast<void*>(entry.Target), *entry.Fields, context);
            });
        }
        // The tree moves out but the entries stay, so Check can still walk them; a builder serves
        // for one Build.
        return std::move(_root);
    }

    const std::vector<Entry>& Entries() const { return _entries; }

    template <class Work>
    static void AtOrigin(const std::string& origin, Work&& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            throw Error("{}: {}", origin, failure.what());
        }
    }

private:
    void MakeNode(const Json& node, SceneObject* parent) {
        const std::string where = parent ? "a child of '" + parent->FullPath() + "'" : "the root";
        if (!node.is_object()) throw Error("{}: a node must be an object", where);
        const std::string origin = Text(node, "origin", "");
        const auto name = node.find("name");
        if (name == node.end() || !name->is_string()) {
            throw Error("{}: a node needs a name", origin.empty() ? where : origin);
        }
        const std::string path = (parent ? parent->FullPath() + "/" : "") + name->get<std::string>();
        const std::string label = origin.empty() ? "'" + path + "'" : origin;

        SceneObject* object = nullptr;
        AtOrigin(label, [&] {
            const Json* transform = Member(node, "transform");
            auto made = transform ? Create<Transform>(Text(*transform, "type", "Engine.Transform"))
                                  : std::make_unique<Transform>();
            Transform& placed = *made;
            auto owned = std::make_unique<SceneObject>(name->get<std::string>(), std::move(made));
            _entries.push_back({&placed, label, transform ? Member(*transform, "fields") : nullptr, -1});
            // In the tree at once, so that errors below give whole paths. It is in no scene: nothing wakes.
            if (parent) {
                object = &SceneObject::Adopt(std::move(owned), parent);
            } else {
                _root = std::move(owned);
                object = _root.get();
            }

            if (const Json* active = Member(node, "active")) {
                if (!active->is_boolean()) throw Error("\"active\" must be true or false");
                // The tree is in no scene, so this sets the flag without any callback.
                object->SetActive(active->get<bool>());
            }
            object->SetTag(Text(node, "tag", ""));
            // The parent's layer is final by now, as children are made last; a node without
            // "layer" takes it over.
            if (parent) object->SetLayer(parent->GetLayer());
            if (const Json* layer = Member(node, "layer")) {
                std::optional<Layer> found;
                if (layer->is_string()) found = EnumFromName<Layer>(layer->get<std::string>());
                if (layer->is_number_integer()) found = static_cast<Layer>(layer->get<int>());
                if (!found) throw Error("there is no layer {}", layer->dump());
                object->SetLayer(*found);
            }
        });

        if (const Json* components = Member(node, "components")) {
            AtOrigin(label, [&] {
                if (!components->is_array()) throw Error("\"components\" must be a list");
            });
            for (const Json& component : *components) {
                const std::string at = component.is_object() ? Text(component, "origin", label) : label;
                AtOrigin(at, [&] {
                    if (!component.is_object()) throw Error("a component must be an object");
                    const Json* up = Member(component, "up");
                    // Below, -1 stands for a missing "up", so a negative number must be refused
                    // here.
                    if (up && !up->is_number_unsigned()) throw Error("\"up\" must be a count of levels");
                    const auto type = component.find("type");
                    if (type == component.end() || !type->is_string()) throw Error("a component needs a type");
                    // A transform type passes Create, being a component too, but Attach refuses
                    // it.
                    Component& added = object->Attach(Create<Component>(type->get<std::string>()));
                    _entries.push_back({&added, at, Member(component, "fields"), up ? up->get<int>() : -1});
                });
            }
        }

        if (const Json* children = Member(node, "children")) {
            AtOrigin(label, [&] {
                if (!children->is_array()) throw Error("\"children\" must be a list");
            });
            // The recursion is outside AtOrigin, so an error deep in the tree carries its own
            // origin and not those of its ancestors as well.
            for (const Json& child : *children) MakeNode(child, object);
        }
    }

    template <class T>
    static std::unique_ptr<T> Create(const std::string& typeName) {
        const TypeInfo* type = Types::Find(typeName);
        if (!type) throw Error("there is no type '{}'", typeName);
        const TypeInfo* base = Types::Find(typeid(T));
        // The type is tested before anything is made, so a name that exists but does not fit, such
        // as a plain component given as a transform, fails with a message that names both.
        if (!base || !type->DerivesFrom(*base)) throw Error("'{}' is not a {}", typeName, ShortTypeName(typeid(T)));
        return type->Create<T>();
    }

    // The pointer leads into the node, so it lasts no longer than the JSON does. A member whose
    // value is null counts as present.
    static const Json* Member(const Json& node, const char* key) {
        const auto found = node.find(key);
        return found == node.end() ? nullptr : &*found;
    }

    static std::string Text(const Json& node, const char* key, const std::string& otherwise) {
        const Json* value = Member(node, key);
        if (!value) return otherwise;
        if (!value->is_string()) throw Error("\"{}\" must be text", key);
        return value->get<std::string>();
    }

    const Template::AssetResolver& _resolve;
    std::unique_ptr<SceneObject> _root;
    std::vector<Entry> _entries;
};

}  // namespace

Template::Template(const Json& root, const AssetResolver& resolveAsset) {
    _root = TreeBuilder(resolveAsset).Build(root);
}

void Template::Check(const Json& root, const AssetResolver& resolveAsset) {
    TreeBuilder builder(resolveAsset);
    const std::unique_ptr<SceneObject> tree = builder.Build(root);
    for (const TreeBuilder::Entry& entry : builder.Entries()) {
        // Validation waits until the fields of the whole tree are read, so a component can look at
        // others it refers to. `tree` must live through the loop, as the entries point into it.
        TreeBuilder::AtOrigin(entry.Origin, [&] { entry.Target->Validate(); });
    }
}

AssetFormats::Finisher Template::Decode(BytesView content) {
    // Parsing happens at once, so malformed text fails here; building waits for the finisher,
    // which is given the loader. The finisher shares ownership of the JSON because it outlives
    // this call.
    auto root = std::make_shared<const Json>(Json::parse(content));
    return [root](const AssetLoader& load) -> std::shared_ptr<Asset> {
        // `load` is captured by reference, which holds because the constructor is done with the
        // resolver when it returns.
        return std::make_shared<Template>(
            *root, [&load](const std::string& address, const std::type_info&) { return load(address); });
    };
}

}  // namespace Engine
