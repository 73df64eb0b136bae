/// What the extension functions take as their receivers, and how they reach its object and transform.
///
/// Receivers taken by reference must be alive: a destroyed one throws the engine's missing-object error, and nothing
/// changes. The guarded functions also take a pointer or a `Ref`, and treat null and destroyed alike.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "core/Core.h"
#include "engine/base/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Core {

/// A scene object, or any component (a transform included), which stands for its scene object.
template <class T>
concept SceneNode = std::same_as<std::remove_cv_t<T>, SceneObject> || std::derived_from<T, Component>;

namespace Detail {

template <class T>
    requires std::derived_from<T, Object>
T& Live(T& object) {
    if (!object.IsAlive()) ThrowBadRef(typeid(T*), true);
    return object;
}

/// The scene object that the receiver stands for.
template <class T>
    requires SceneNode<std::remove_const_t<T>>
decltype(auto) ObjectOf(T& self) {
    if constexpr (std::same_as<std::remove_const_t<T>, SceneObject>) {
        return Live(self);
    } else {
        return Live(self).GetObject();
    }
}

/// The same without asking whether it is alive, for callers that have asked already.
template <class T>
    requires SceneNode<std::remove_const_t<T>>
decltype(auto) ObjectOfUnchecked(T& self) {
    if constexpr (std::same_as<std::remove_const_t<T>, SceneObject>) {
        return (self);
    } else {
        return self.GetObject();
    }
}

/// The component of `copy`, a clone of `original`, that stands where `component` stands on `original`: clones
/// keep their components in order. Throws when `component` is not on `original`.
template <class T>
    requires std::derived_from<T, Component>
T& CloneComponent(const SceneObject& original, const SceneObject& copy, const T& component) {
    const auto& components = original.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) return static_cast<T&>(*copy.Components().at(i));
    }
    throw Error("the component to clone is not on {}", original.FullPath());
}

template <class T>
    requires SceneNode<T>
Transform& TransformOf(const T& self) {
    return Live(self).GetTransform();
}

/// The object that a reference, pointer or `Ref` names while it is alive; null otherwise.
template <class T>
    requires std::derived_from<T, Object>
T* Resolve(T& object) {
    return object.IsAlive() ? &object : nullptr;
}
template <class T>
    requires std::derived_from<T, Object>
T* Resolve(T* object) {
    return object && object->IsAlive() ? object : nullptr;
}
template <class T>
T* Resolve(const Ref<T>& ref) {
    return ref.Get();
}

template <class R>
concept Handle = requires(R&& receiver) { Detail::Resolve(receiver); };

}  // namespace Detail
}  // namespace Core
