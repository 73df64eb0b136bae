/*
 * Keeps a map from address to kind, source and parsed content, and tests template trees against
 * it. CheckTemplate first runs the engine's own check with a resolver that hands each address to
 * CheckReference, then walks the same tree with EventCheck, which goes from animator to controller
 * to clip to event through the Content kept in the entries. The first problem found is thrown as
 * an error and ends the check. The catalog has to be filled beforehand, since an address not yet
 * added counts as missing.
 */
#include "bake/Catalog.h"

#include "bake/Hash.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Font.h"

namespace Bake {

namespace {

// The names carry their article because they are set straight into messages such as "'x' is a
// sprite". The switch has no default, which lets a compiler point out a new kind that is not named
// here; the last return serves values outside the enumeration.
std::string_view KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return "a sprite";
        case AssetKind::Template:
            return "a template";
        case AssetKind::Font:
            return "a font";
        case AssetKind::Clip:
            return "an animation clip";
        case AssetKind::Controller:
            return "an animator controller";
        case AssetKind::Text:
            return "a text asset";
        case AssetKind::Configuration:
            return "a configuration asset, which is not in the package";
        case AssetKind::Sound:
            return "a sound";
    }
    return "an asset";
}

/// Null for a type that any kind may stand for.
std::optional<AssetKind> KindFor(const std::type_info& wanted) {
    // The types are compared exactly, so a class derived from one of these falls through to the
    // end. Sprite and Texture share a kind: the address of a drawing suits a field of either type.
    if (wanted == typeid(Engine::Sprite) || wanted == typeid(Engine::Texture)) return AssetKind::Sprite;
    if (wanted == typeid(Engine::Template)) return AssetKind::Template;
    if (wanted == typeid(Engine::Font)) return AssetKind::Font;
    if (wanted == typeid(Engine::AnimationClip)) return AssetKind::Clip;
    if (wanted == typeid(Engine::AnimatorController)) return AssetKind::Controller;
    if (wanted == typeid(Engine::TextAsset)) return AssetKind::Text;
    if (wanted == typeid(Engine::AudioClip)) return AssetKind::Sound;
    return std::nullopt;
}

}  // namespace

void Catalog::Add(const std::string& address, AssetKind kind, const std::string& file, Engine::Json content) {
    // On a duplicate, try_emplace leaves the first entry in place and `at` points to it, which is
    // how the message can name both sources.
    const auto [at, isNew] = _entries.try_emplace(address, Entry{kind, file, std::move(content)});
    if (!isNew) {
        throw Engine::Error("{}: the address '{}' is taken already, by {}", file, address, at->second.File);
    }
}

// The pointer leads into the map itself. It stays valid while more addresses are added, as the
// nodes of a std::map do not move.
const Catalog::Entry* Catalog::Find(const std::string& address) const {
    const auto found = _entries.find(address);
    return found == _entries.end() ? nullptr : &found->second;
}

std::string Catalog::Digest() const {
    Hash hash;
    // The map is sorted by address, so the order of the Add calls does not affect the digest. File
    // is left out, so a source that moves but keeps its address changes nothing here. Kind goes in
    // as its number, so reordering AssetKind changes the digest.
    for (const auto& [address, entry] : _entries) {
        hash.Add(address).Add(std::to_string(static_cast<int>(entry.Kind))).Add(entry.Content.dump());
    }
    return hash.Hex();
}

void Catalog::CheckReference(const std::string& address, const std::type_info& wanted) const {
    const Entry* entry = Find(address);
    // A configuration asset is refused whatever type is wanted, even one for which KindFor has no
    // answer; it only gets a message of its own.
    if (!entry || entry->Kind == AssetKind::Configuration) {
        if (entry) throw Engine::Error("'{}' is {}", address, KindName(entry->Kind));
        throw Engine::Error("there is no asset at the address '{}'", address);
    }
    const std::optional<AssetKind> kind = KindFor(wanted);
    // For example, a Font field that names a drawing has the kind Font against the entry's Sprite,
    // and throws. Without a kind, it is enough that the address exists.
    if (kind && entry->Kind != *kind) {
        throw Engine::Error("'{}' is {} ({}), not {}", address, KindName(entry->Kind), entry->File,
                            Engine::ShortTypeName(wanted));
    }
}

namespace {

/// Finds, for every animator in the tree, the events of the clips its controller plays, and their receivers.
class EventCheck {
public:
    // The type registry must already know Engine::Animator, because the result of the lookup is
    // dereferenced at once.
    explicit EventCheck(const Catalog& catalog)
        : _catalog(catalog), _animator(*Engine::Types::Find(typeid(Engine::Animator))) {}

    // The path serves the messages: a child "Arm" of the root "Hero" is reported as "Hero/Arm".
    void Walk(const Engine::Json& node, const std::string& parentPath) {
        const std::string path = (parentPath.empty() ? "" : parentPath + "/") + node.value("name", "");
        const Engine::Json components = node.value("components", Engine::Json::array());
        for (const Engine::Json& component : components) {
            const Engine::TypeInfo* type = Engine::Types::Find(component.value("type", ""));
            if (!type || !type->DerivesFrom(_animator)) continue;
            const Engine::Json fields = component.value("fields", Engine::Json::object());
            const auto controller = fields.find("controller");
            // An animator without a controller address has no events to follow, so it passes.
            if (controller == fields.end() || !controller->is_string()) continue;
            // All components of this one object go along, since receivers are sought among the
            // animator's siblings and not on parents or children. Without an origin of its own,
            // the component is reported by its path.
            CheckController(controller->get<std::string>(), components, path, component.value("origin", path));
        }
        for (const Engine::Json& child : node.value("children", Engine::Json::array())) Walk(child, path);
    }

private:
    void CheckController(const std::string& address, const Engine::Json& components, const std::string& path,
                         const std::string& origin) const {
        const Catalog::Entry* controller = _catalog.Find(address);
        // A wrong address is passed over in silence here and for clips below: judging references
        // is the work of CheckReference.
        if (!controller || controller->Kind != AssetKind::Controller) return;
        for (const Engine::Json& state : controller->Content.value("states", Engine::Json::array())) {
            const auto clipAddress = state.find("clip");
            if (clipAddress == state.end() || !clipAddress->is_string()) continue;
            const Catalog::Entry* clip = _catalog.Find(clipAddress->get<std::string>());
            if (!clip || clip->Kind != AssetKind::Clip) continue;
            for (const Engine::Json& event : clip->Content.value("events", Engine::Json::array())) {
                const std::string method = event.value("method", "");
                if (!HasReceiver(components, method)) {
                    throw Engine::Error(
                        "{}: no component of '{}' has the method \"{}\" that an event of the clip "
                        "\"{}\" ({}) calls",
                        origin, path, method, clipAddress->get<std::string>(), clip->File);
                }
            }
        }
    }

    static bool HasReceiver(const Engine::Json& components, const std::string& method) {
        for (const Engine::Json& component : components) {
            const Engine::TypeInfo* type = Engine::Types::Find(component.value("type", ""));
            const Engine::MethodInfo* found = type ? type->FindMethod(method) : nullptr;
            // One receiver is enough. Static methods do not count, and neither do components whose
            // type is not registered.
            if (found && !found->IsStatic) return true;
        }
        return false;
    }

    const Catalog& _catalog;
    const Engine::TypeInfo& _animator;
};

}  // namespace

void CheckTemplate(const Engine::Json& tree, const Catalog& catalog) {
    // The resolver returns an empty pointer, so no asset is loaded; a bad address has thrown in
    // CheckReference before that.
    Engine::Template::Check(tree, [&](const std::string& address, const std::type_info& wanted) {
        catalog.CheckReference(address, wanted);
        return std::shared_ptr<Engine::Asset>();
    });
    EventCheck(catalog).Walk(tree, "");
}

}  // namespace Bake
