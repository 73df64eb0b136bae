/// The values that animation clips may drive, each a number reached through a getter and a setter that are
/// resolved once, when an animator binds its clips. Any module adds its own in its list of types:
///
///     AnimatableProperties::Add<SpriteRenderer>("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
///
/// A vector or colour value becomes one property a component ("color.r" ... "color.a", "localPosition.x" ...).
/// Built in: Transform's "localPosition", "localScale" and "localEulerAngles", SceneObject's "active", and every
/// component's "enabled".
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct AnimatableProperty {
    /// "color.a".
    std::string Name;
    /// The type that registered it: SceneObject, or a component.
    const std::type_info* Owner = nullptr;
    /// A flag is written as a step: true from 0.5 up. Its curves hold each key's value.
    bool IsFlag = false;
    /// The object of `Owner`'s type on the animated object, or null.
    Object* (*Find)(SceneObject& object) = nullptr;
    std::function<float(const Object&)> Get;
    std::function<void(Object&, float)> Set;
};

namespace AnimatableProperties {

namespace Detail {
void Add(AnimatableProperty property);

template <class T>
Object* FindTarget(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>) {
        return &object;
    } else {
        return object.TryGet<T>();
    }
}

template <class T, class V>
void AddOne(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
    AnimatableProperty property{.Name = std::move(name), .Owner = &typeid(T), .Find = &FindTarget<T>};
    property.IsFlag = std::same_as<V, bool>;
    property.Get = [get](const Object& object) { return static_cast<float>(get(static_cast<const T&>(object))); };
    if constexpr (std::same_as<V, bool>) {
        property.Set = [set](Object& object, float value) { set(static_cast<T&>(object), value >= 0.5f); };
    } else {
        property.Set = [set](Object& object, float value) { set(static_cast<T&>(object), static_cast<V>(value)); };
    }
    Add(std::move(property));
}

/// Registers each of a compound value's parts under "name.part", one letter of `parts` a part; `part` gives a
/// reference to part `i` of a value.
template <class T, class V, class Part>
void AddParts(const std::string& name, std::string_view parts, const std::function<V(const T&)>& get,
              const std::function<void(T&, V)>& set, Part part) {
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        AddOne<T, float>(
            name + "." + parts[i], [get, part, i](const T& owner) { return part(get(owner), i); },
            [get, set, part, i](T& owner, float value) {
                V whole = get(owner);
                part(whole, i) = value;
                set(owner, whole);
            });
    }
}
}  // namespace Detail

/// `T` is SceneObject or a component. The getter takes a `const T&` and gives a number, flag, Vec2, Vec3, Vec4 or
/// Color; the setter takes a `T&` and a value of that type. Adding a name again replaces it.
template <class T, class Getter, class Setter>
    requires std::derived_from<T, Object>
void Add(std::string name, Getter getter, Setter setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    const std::function<V(const T&)> get = [getter](const T& owner) { return std::invoke(getter, owner); };
    const std::function<void(T&, V)> set = [setter](T& owner, V value) { std::invoke(setter, owner, value); };
    if constexpr (std::is_arithmetic_v<V>) {
        Detail::AddOne<T, V>(std::move(name), get, set);
    } else if constexpr (std::same_as<V, Color>) {
        Detail::AddParts<T, V>(name, "rgba", get, set, [](auto&& color, int i) -> decltype(auto) {
            return i == 0 ? color.r : i == 1 ? color.g : i == 2 ? color.b : color.a;
        });
    } else {
        static_assert(std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>,
                      "an animatable value is a number, a flag, a vector or a colour");
        Detail::AddParts<T, V>(name, std::string_view("xyzw", V::length()), get, set,
                               [](auto&& vector, int i) -> decltype(auto) { return vector[i]; });
    }
}

/// `type` is a full or short type name. A property of a base type serves its derived types too. Null when unknown.
const AnimatableProperty* Find(std::string_view type, std::string_view name);

}  // namespace AnimatableProperties
}  // namespace Engine
