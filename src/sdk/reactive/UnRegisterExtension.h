/// Ties a handle to the life of a scene object: its first disable, its destruction, or the next scene unload.
#pragma once

#include <concepts>

#include "engine/scene/SceneObject.h"
#include "sdk/reactive/UnRegisterTrigger.h"

namespace SDK {

/// A scene object, or any component, which stands for the object that carries it.
template <class Owner>
concept SceneObjectOwner = std::same_as<Owner, Engine::SceneObject> || std::derived_from<Owner, Engine::Component>;

namespace Detail {
template <SceneObjectOwner Owner>
Engine::SceneObject& ObjectOf(Owner& owner) {
    if constexpr (std::same_as<Owner, Engine::SceneObject>) {
        return owner;
    } else {
        return owner.GetObject();
    }
}
}  // namespace Detail

/// The object's first component of kind `K`, or a new one.
template <std::derived_from<Engine::Component> K>
K& GetOrAddComponent(Engine::SceneObject& object) {
    if (K* found = object.TryGet<K>()) return *found;
    return object.AddComponent<K>();
}

/// Ends the registration the next time the object is disabled; showing it again does not renew it.
template <SceneObjectOwner Owner>
UnRegisterHandle UnRegisterWhenDisabled(UnRegisterHandle handle, Owner& owner) {
    return GetOrAddComponent<UnRegisterOnDisableTrigger>(Detail::ObjectOf(owner)).AddUnRegister(std::move(handle));
}

template <SceneObjectOwner Owner>
UnRegisterHandle UnRegisterWhenSceneObjectDestroyed(UnRegisterHandle handle, Owner& owner) {
    return GetOrAddComponent<UnRegisterOnDestroyTrigger>(Detail::ObjectOf(owner)).AddUnRegister(std::move(handle));
}

inline UnRegisterHandle UnRegisterWhenCurrentSceneUnloaded(UnRegisterHandle handle) {
    return UnRegisterCurrentSceneUnloadedTrigger::Get().AddUnRegister(std::move(handle));
}

}  // namespace SDK
