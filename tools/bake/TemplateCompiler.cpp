/*
 * Expands YAML templates that include one another into one JSON tree each. Compile asks Expand for
 * the finished node tree and hands it to ToJson. Expand parses a file and lets a FileReader build
 * its nodes; when the reader meets an include it calls back into Expand, copies the tree it gets
 * and lays the including file's changes over the copy. Finished expansions are cached by address,
 * so a template used in several places is read once.
 */
#include "bake/TemplateCompiler.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "bake/Yaml.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Bake {

namespace {

using Engine::Json;

// One component of a node, with the fields gathered so far from the file that added it and the
// files that changed it.
struct Part {
    /// The full name.
    std::string Type;
    Json Fields = Json::object();
    // Where the component was written or, once an including file has changed it, where the last
    // change stands.
    std::string Origin;
    /// How many levels above its object the root of the file that wrote it lies.
    int Up = 0;
};

// A node with its includes already laid in. Fields that no file has set stay unset, so that ToJson
// can leave them out.
struct Node {
    std::string Name;
    std::string Origin;
    // Unset is not the same as false: an unset value is left out of the JSON, an explicit false is
    // written.
    std::optional<bool> Active;
    Json Layer;
    std::optional<std::string> Tag;
    /// Empty for the plain transform with no fields set.
    std::string TransformType;
    Json TransformFields = Json::object();
    std::vector<Part> Components;
    std::vector<Node> Children;
};

// Fails as soon as a FileReader is made if a base type is missing, so the reader can hold plain
// references to the two types.
const Engine::TypeInfo& Registered(const std::type_info& type) {
    const Engine::TypeInfo* info = Engine::Types::Find(type);
    if (!info) throw Engine::Error("the type registry is empty: register the types before baking");
    return *info;
}

/// Null when the name is no registered type deriving from `base`.
const Engine::TypeInfo* FindTypeDeriving(const std::string& name, const Engine::TypeInfo& base) {
    const Engine::TypeInfo* type = Engine::Types::Find(name);
    return type && type->DerivesFrom(base) ? type : nullptr;
}

// Here depth counts from the root of the whole tree, while a part's Up counts from the root of the
// file that wrote it. A component at the root of a template included two levels down has Up 0 at
// depth 2 and gets "up": 0; one that the outermost file adds to that same node has Up 2 and gets
// no count.
Json ToJson(const Node& node, int depth) {
    Json json = Json::object();
    json["name"] = node.Name;
    json["origin"] = node.Origin;
    if (node.Active) json["active"] = *node.Active;
    if (!node.Layer.is_null()) json["layer"] = node.Layer;
    if (node.Tag) json["tag"] = *node.Tag;
    // No fields are lost when the type is empty, because ReadTransform sets the type before it
    // stores a field.
    if (!node.TransformType.empty()) {
        Json transform = {{"type", node.TransformType}};
        if (!node.TransformFields.empty()) transform["fields"] = node.TransformFields;
        json["transform"] = std::move(transform);
    }
    if (!node.Components.empty()) {
        Json& components = json["components"] = Json::array();
        for (const Part& part : node.Components) {
            Json component = {{"type", part.Type}};
            if (!part.Fields.empty()) component["fields"] = part.Fields;
            // Up to the whole tree's root means the same as no count at all.
            if (part.Up != depth) component["up"] = static_cast<unsigned>(part.Up);
            component["origin"] = part.Origin;
            components.push_back(std::move(component));
        }
    }
    if (!node.Children.empty()) {
        Json& children = json["children"] = Json::array();
        for (const Node& child : node.Children) children.push_back(ToJson(child, depth + 1));
    }
    return json;
}

/// The address that an include names: "Button", "Button.yaml" or "ui/Button.yaml" all name "Button".
std::string IncludedAddress(std::string text) {
    // The folder is dropped without being compared with anything: only the file name picks the
    // template.
    if (const auto slash = text.find_last_of('/'); slash != std::string::npos) text.erase(0, slash + 1);
    if (text.ends_with(".yaml")) text.resize(text.size() - 5);
    return text;
}

}  // namespace

// What the cache holds for one address: the expanded tree, and the files it was made from, its own
// first.
struct TemplateCompiler::Expansion {
    Node Root;
    std::vector<std::string> Files;
};

namespace {

/// Reads one file's nodes. Depths count from the root of that file.
class FileReader {
public:
    using Expander = std::function<const Node&(const std::string& address, const YAML::Node& at)>;

    FileReader(const std::string& file, Expander expand)
        : _file(file),
          _expand(std::move(expand)),
          _component(Registered(typeid(Engine::Component))),
          _transform(Registered(typeid(Engine::Transform))) {}

    // Reads a plain node or an include, and the nodes below it. The default name is the template's
    // address for a file's root and empty for children, so a plain child must have a name; an
    // include without one keeps the name of the included root.
    Node ReadNode(const YAML::Node& yaml, int depth, const std::string& defaultName) {
        if (!yaml.IsMap()) Fail(_file, yaml, "a node must be a map");
        if (yaml["include"]) {
            CheckKeys(yaml, _file,
                      {"include", "name", "active", "layer", "tag", "transform", "components", "add", "children",
                       "overrides"},
                      "an include");
            const std::string address = IncludedAddress(ScalarText(yaml["include"], _file, "an include"));
            // This must be a copy: the callback returns the cached tree, which other includes of
            // the same template share.
            Node node = _expand(address, yaml["include"]);
            node.Origin = Origin(_file, yaml);
            // The include's own changes go first, so the paths under "overrides" can also reach
            // children that it adds itself.
            Override(node, yaml, depth);
            if (const YAML::Node overrides = yaml["overrides"]) {
                if (!overrides.IsMap()) Fail(_file, overrides, "\"overrides\" must map child paths to changes");
                for (const auto& entry : overrides) {
                    const std::string path = ScalarText(entry.first, _file, "a child path");
                    int levels = 0;
                    // The reference holds through the Override below, which grows only the
                    // target's own lists. Each path is looked up afresh, so it sees the names and
                    // children left by the overrides applied before it.
                    Node& target = FindPath(node, path, entry.first, levels);
                    CheckKeys(entry.second, _file,
                              {"name", "active", "layer", "tag", "transform", "components", "add", "children"},
                              "an override");
                    // The depth is that of the target, not of the include: for an include at depth
                    // 1, the path "Panel/Icon" gives levels 2, so components added there get Up 3.
                    Override(target, entry.second, depth + levels);
                }
            }
            return node;
        }

        // "add" and "overrides" are refused here, since a plain node has nothing inherited to
        // change.
        CheckKeys(yaml, _file, {"name", "active", "layer", "tag", "transform", "components", "children"}, "a node");
        Node node;
        node.Origin = Origin(_file, yaml);
        if (yaml["name"]) {
            node.Name = Name(yaml["name"]);
        } else if (defaultName.empty()) {
            Fail(_file, yaml, "a node needs a name");
        } else {
            node.Name = defaultName;
        }
        SetCommon(node, yaml);
        if (const YAML::Node components = yaml["components"]) {
            for (const YAML::Node& item : List(components, "\"components\"")) {
                node.Components.push_back(ReadComponent(item, depth));
            }
        }
        AddChildren(node, yaml["children"], depth);
        return node;
    }

private:
    /// Lays the keys of `yaml` over `node`, which lies `depth` levels below this file's root.
    void Override(Node& node, const YAML::Node& yaml, int depth) {
        if (yaml["name"]) node.Name = Name(yaml["name"]);
        SetCommon(node, yaml);
        // Changes are made before "add" is read, so they reach only components that the node had
        // already. If it has several of one type, the first is changed.
        if (const YAML::Node components = yaml["components"]) {
            for (const YAML::Node& item : List(components, "\"components\"")) {
                const auto [type, fields] = OneComponent(item);
                const auto found =
                    std::ranges::find_if(node.Components, [&](const Part& part) { return part.Type == type->Name; });
                if (found == node.Components.end()) {
                    Fail(_file, item, "'{}' has no {} to change; list new components under \"add\"", node.Name,
                         type->ShortName());
                }
                const Json changes = ReadFields(*type, fields);
                // A field's value is replaced whole, so a list or map in it is not merged with the
                // old one. Fields not named here keep their values, and the part keeps its Up.
                for (const auto& [key, value] : changes.items()) found->Fields[key] = value;
                found->Origin = Origin(_file, item);
            }
        }
        if (const YAML::Node added = yaml["add"]) {
            for (const YAML::Node& item : List(added, "\"add\"")) node.Components.push_back(ReadComponent(item, depth));
        }
        AddChildren(node, yaml["children"], depth);
    }

    // Touches only what the map names, which is why it serves both for filling a new node and for
    // laying changes over an included one.
    void SetCommon(Node& node, const YAML::Node& yaml) {
        if (const YAML::Node active = yaml["active"]) {
            const Json value = YamlToJson(active, _file);
            if (!value.is_boolean()) Fail(_file, active, "\"active\" must be true or false");
            node.Active = value.get<bool>();
        }
        if (const YAML::Node layer = yaml["layer"]) node.Layer = YamlToJson(layer, _file);
        if (const YAML::Node tag = yaml["tag"]) node.Tag = ScalarText(tag, _file, "a tag");
        if (const YAML::Node transform = yaml["transform"]) ReadTransform(node, transform);
    }

    void AddChildren(Node& node, const YAML::Node& children, int depth) {
        if (!children) return;
        for (const YAML::Node& child : List(children, "\"children\"")) {
            node.Children.push_back(ReadNode(child, depth + 1, ""));
        }
    }

    /// {RectTransform: {fields}} names the type; any other map holds fields of the node's transform type.
    void ReadTransform(Node& node, const YAML::Node& yaml) {
        if (!yaml.IsMap())
            Fail(_file, yaml, "a transform must be a map: {{position: [0, 1]}} or {{RectTransform: {{...}}}}");
        YAML::Node fields = yaml;
        const Engine::TypeInfo* type = nullptr;
        // A single key may be a type or just a field, as in {position: [0, 1]}. It is taken as a
        // type only if the registry knows the name; otherwise the map is read as fields.
        if (yaml.size() == 1) {
            const YAML::Node key = yaml.begin()->first;
            if (key.IsScalar()) {
                type = Engine::Types::Find(key.Scalar());
                if (type) {
                    if (!type->DerivesFrom(_transform)) Fail(_file, key, "'{}' is not a transform", key.Scalar());
                    fields = yaml.begin()->second;
                }
            }
        }
        if (!type) {
            // With no type named, an included node keeps the transform type it has, and its new
            // fields are checked against that type.
            type = node.TransformType.empty() ? &_transform : Engine::Types::Find(node.TransformType);
        } else if (!node.TransformFields.empty() && type->Name != node.TransformType) {
            // The fields that it keeps must suit the type that it becomes.
            for (const auto& [key, value] : node.TransformFields.items()) {
                if (!type->FindField(key)) {
                    Fail(_file, yaml, "{} has no field '{}', which '{}' sets already", type->ShortName(), key,
                         node.Name);
                }
            }
        }
        node.TransformType = type->Name;
        // A type with nothing after it changes the type alone and keeps the fields set before.
        if (fields.IsNull()) return;
        const Json changes = ReadFields(*type, fields);
        for (const auto& [key, value] : changes.items()) node.TransformFields[key] = value;
    }

    Part ReadComponent(const YAML::Node& item, int depth) {
        const auto [type, fields] = OneComponent(item);
        return Part{
            .Type = type->Name, .Fields = ReadFields(*type, fields), .Origin = Origin(_file, item), .Up = depth};
    }

    /// `- Image: {sprite: Image_Card}`: the type and the map of its fields.
    std::pair<const Engine::TypeInfo*, YAML::Node> OneComponent(const YAML::Node& item) {
        if (!item.IsMap() || item.size() != 1) {
            Fail(_file, item,
                 "a component is its type name with a map of fields, as `- Image: {{sprite: Image_Card}}`");
        }
        const YAML::Node key = item.begin()->first;
        const std::string name = ScalarText(key, _file, "a component type");
        const Engine::TypeInfo* type = FindTypeDeriving(name, _component);
        if (!type) {
            // The lookup above gives null both for an unknown name and for a type of the wrong
            // kind; this second one tells them apart for the message.
            if (!Engine::Types::Find(name)) Fail(_file, key, "there is no type '{}'", name);
            Fail(_file, key, "'{}' is not a component", name);
        }
        // A node keeps its transform apart from its components, and ReadTransform is the way to
        // set it.
        if (type->DerivesFrom(_transform)) Fail(_file, key, "'{}' is a transform: give it under \"transform\"", name);
        if (!type->Factory) Fail(_file, key, "'{}' cannot be made: it is abstract", name);
        return {type, item.begin()->second};
    }

    Json ReadFields(const Engine::TypeInfo& type, const YAML::Node& fields) {
        // A type name with nothing after the colon, as `- Image:`, means a component with no
        // fields set.
        if (fields.IsNull()) return Json::object();
        if (!fields.IsMap()) Fail(_file, fields, "the fields of {} must be a map", type.ShortName());
        Json json = Json::object();
        for (const auto& entry : fields) {
            const std::string key = ScalarText(entry.first, _file, "a field name");
            if (!type.FindField(key)) Fail(_file, entry.first, "{} has no field '{}'", type.ShortName(), key);
            // Without this check the later of two equal keys would silently replace the earlier
            // one.
            if (json.contains(key)) Fail(_file, entry.first, "the field '{}' is given twice", key);
            json[key] = YamlToJson(entry.second, _file);
        }
        return json;
    }

    // Walks down from the root one name at a time and counts the steps in levels. An empty path or
    // "." is the root itself, at level 0. "Panel/Icon" takes characters 0 to 4, then 6 to 9, and
    // stops with start at 11 and levels at 2.
    Node& FindPath(Node& root, const std::string& path, const YAML::Node& at, int& levels) {
        Node* node = &root;
        levels = 0;
        if (path.empty() || path == ".") return *node;
        std::size_t start = 0;
        // The comparison includes the end, so "Panel/" still looks for an empty last name and
        // fails, as no child has one.
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            // Among children of the same name, only the first can be reached by a path.
            const auto found =
                std::ranges::find_if(node->Children, [&](const Node& child) { return child.Name == name; });
            if (found == node->Children.end()) {
                Fail(_file, at, "there is no child path '{}': '{}' has no child '{}'", path, node->Name, name);
            }
            node = &*found;
            ++levels;
            start = end + 1;
        }
        return *node;
    }

    // A slash would split the name into two steps in FindPath, and the node could not be reached
    // by any path.
    std::string Name(const YAML::Node& yaml) {
        std::string name = ScalarText(yaml, _file, "a name");
        if (name.empty() || name.find('/') != std::string::npos) {
            Fail(_file, yaml, "'{}' cannot be a name: it must be non-empty and without '/'", name);
        }
        return name;
    }

    // Returns its own argument, so a caller that loops over the result must pass a node that
    // outlives the loop, not a temporary.
    const YAML::Node& List(const YAML::Node& yaml, std::string_view what) {
        if (!yaml.IsSequence()) Fail(_file, yaml, "{} must be a list", what);
        return yaml;
    }

    // Refers to the caller's string, which must outlive the reader; Expand passes one that lies in
    // _sources.
    const std::string& _file;
    Expander _expand;
    const Engine::TypeInfo& _component;
    const Engine::TypeInfo& _transform;
};

}  // namespace

TemplateCompiler::TemplateCompiler(std::map<std::string, Source> sources) : _sources(std::move(sources)) {}

// Defined here because destroying the cached expansions needs the full definition of Expansion.
TemplateCompiler::~TemplateCompiler() = default;

// The list holds the addresses now being expanded, outermost first. The result belongs to the
// cache, so callers may keep the reference while further templates are expanded.
const TemplateCompiler::Expansion& TemplateCompiler::Expand(const std::string& address,
                                                            std::vector<std::string>& including) {
    if (const auto done = _expanded.find(address); done != _expanded.end()) return *done->second;
    // An unknown address makes at() throw. Includes are checked before they get here, so this
    // concerns the address given to Compile.
    const Source& source = _sources.at(address);
    including.push_back(address);
    // Enters the cache only when it is complete, so a template that fails halfway is never found
    // there.
    auto expansion = std::make_unique<Expansion>();
    expansion->Files.push_back(source.File);
    const YAML::Node root = ParseYaml(source.Text, source.File);
    FileReader reader(source.File, [&](const std::string& included, const YAML::Node& at) -> const Node& {
        if (!_sources.contains(included)) Fail(source.File, at, "there is no template '{}' to include", included);
        // The cache cannot stop a loop, since it is filled only at the end. If A includes B and B
        // includes A, the list is A, B when A comes up again, and the message shows A → B → A.
        if (std::ranges::find(including, included) != including.end()) {
            std::string chain;
            for (const std::string& step : including) chain += step + " → ";
            Fail(source.File, at, "the templates include each other: {}{}", chain, included);
        }
        const Expansion& inner = Expand(included, including);
        // Each file is listed once, where it is first met: if A includes B and then C, and both
        // include D, the list is A, B, D, C.
        for (const std::string& file : inner.Files) {
            if (std::ranges::find(expansion->Files, file) == expansion->Files.end()) expansion->Files.push_back(file);
        }
        return inner.Root;
    });
    expansion->Root = reader.ReadNode(root, 0, address);
    // Removes the address again, so that a sibling may include the same template without being
    // taken for a loop.
    including.pop_back();
    return *(_expanded[address] = std::move(expansion));
}

TemplateCompiler::Result TemplateCompiler::Compile(const std::string& address) {
    // A new list for each call, so addresses left in it by a failed expansion do not reach the
    // next one.
    std::vector<std::string> including;
    const Expansion& expansion = Expand(address, including);
    Result result{.Tree = ToJson(expansion.Root, 0), .Files = expansion.Files};
    // Taken from the expanded root, so components that came in through an include are listed too,
    // in the order of the tree.
    for (const Part& part : expansion.Root.Components) result.RootComponents.push_back(part.Type);
    return result;
}

}  // namespace Bake
