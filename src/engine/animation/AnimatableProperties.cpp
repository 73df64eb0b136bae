/*
 * Keeps a two-level table from type and property name to accessors. Detail::Add fills it and Find
 * reads it; both put the built-in entries in first, so neither relies on the other having run.
 */
#include "engine/animation/AnimatableProperties.h"

#include <map>

#include "engine/base/TypeInfo.h"

namespace Engine::AnimatableProperties {

namespace {

/// By full type name, then by property name. Types do not change between launches, so neither does this: like the
/// type registry, it belongs to the process.
using Registry = std::map<std::string, std::map<std::string, AnimatableProperty, std::less<>>, std::less<>>;

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void AddBuiltIns() {
    static bool added = false;
    if (added) return;
    // Set before the calls below, because each of them comes back here through Detail::Add and
    // would otherwise recurse without end.
    added = true;
    Add<Transform>("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    Add<Transform>("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    Add<Transform>("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    Add<SceneObject>("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    Add<Component>("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

const AnimatableProperty* FindOwn(std::string_view fullType, std::string_view name) {
    const Registry& registry = TheRegistry();
    const auto owner = registry.find(fullType);
    if (owner == registry.end()) return nullptr;
    const auto found = owner->second.find(name);
    return found == owner->second.end() ? nullptr : &found->second;
}

// "Engine.Image" gives "Image"; a name without a dot is returned whole.
std::string_view ShortName(std::string_view fullName) {
    const auto dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

void Detail::Add(AnimatableProperty property) {
    AddBuiltIns();
    // Map nodes do not move, so pointers given out by Find stay valid as more properties are
    // added.
    TheRegistry()[FullTypeName(*property.Owner)].insert_or_assign(property.Name, std::move(property));
}

const AnimatableProperty* Find(std::string_view type, std::string_view name) {
    AddBuiltIns();
    if (const AnimatableProperty* own = FindOwn(type, name)) return own;
    for (const auto& [fullType, properties] : TheRegistry()) {
        // When several types share a short name, the first in the order of full names that has the
        // property wins.
        if (ShortName(fullType) != type) continue;
        if (const auto found = properties.find(name); found != properties.end()) return &found->second;
    }
    // A type that inherits the property.
    const TypeInfo* info = Types::Find(type);
    // Starts at the base, as the type itself was tried above, and climbs, so the nearest ancestor
    // wins.
    for (info = info ? info->Base : nullptr; info; info = info->Base) {
        if (const AnimatableProperty* found = FindOwn(FullTypeName(*info->Id), name)) return found;
    }
    return nullptr;
}

}  // namespace Engine::AnimatableProperties
