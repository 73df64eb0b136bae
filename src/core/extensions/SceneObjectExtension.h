/// Showing, hiding, layering and destroying scene objects and getting or adding their components, in the fluent
/// form of the extension library. Each function takes a scene object or any component, which stands for its scene
/// object, and gives the receiver back with its own type.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/Core.h"
#include "core/extensions/EngineObjectExtension.h"
#include "core/extensions/LayerMaskUtility.h"
#include "core/extensions/Receivers.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/scene/Layer.h"

namespace Core {

struct SceneObjectExtension {
    /// Sets the object's own active flag; it shows only if its parents do too.
    template <SceneNode T>
    static T& Show(T& self) {
        Detail::ObjectOf(self).SetActive(true);
        return self;
    }

    template <SceneNode T>
    static T& Hide(T& self) {
        Detail::ObjectOf(self).SetActive(false);
        return self;
    }

    /// Whether it and all its parents are active.
    template <SceneNode T>
    static bool ActiveInHierarchy(const T& self) {
        return Detail::ObjectOf(self).IsActiveInHierarchy();
    }

    /// The same as `Show` or `Hide`.
    template <SceneNode T>
    static T& ActiveInHierarchy(T& self, bool active) {
        Detail::ObjectOf(self).SetActive(active);
        return self;
    }

    template <SceneNode T>
    static bool ActiveSelf(const T& self) {
        return Detail::ObjectOf(self).IsActiveSelf();
    }

    /// Layers run from 0 to 31; another number throws.
    template <SceneNode T>
    static T& Layer(T& self, int layer) {
        if (layer < 0 || layer > 31) throw Error("there is no layer {}: layers run from 0 to 31", layer);
        Detail::ObjectOf(self).SetLayer(static_cast<Engine::Layer>(layer));
        return self;
    }

    /// By the name that the engine gives the layer ("UI"); an unknown name throws.
    template <SceneNode T>
    static T& Layer(T& self, std::string_view layerName) {
        const std::optional<Engine::Layer> layer = EnumFromName<Engine::Layer>(layerName);
        if (!layer) throw Error("there is no layer named \"{}\"", layerName);
        Detail::ObjectOf(self).SetLayer(*layer);
        return self;
    }

    template <SceneNode T>
    static bool IsInLayerMask(const T& self, LayerMask layerMask) {
        return LayerMaskUtility::IsInLayerMask(Detail::ObjectOf(self), layerMask);
    }

    /// The object's first living `C`, or a new one.
    template <std::derived_from<Component> C, SceneNode T>
    static C& GetOrAddComponent(T& self) {
        SceneObject& object = Detail::ObjectOf(self);
        if (C* found = object.TryGet<C>(); found && found->IsAlive()) return *found;
        return object.AddComponent<C>();
    }

    /// Destroys the whole scene object at the end of the frame, a component's too.
    template <SceneNode T>
    static T& DestroyGameObj(T& self) {
        Detail::ObjectOf(self).Destroy();
        return self;
    }

    /// As `DestroyGameObj`, doing nothing unless the receiver (for a component, also its object) is alive.
    template <Detail::Handle R>
    static R DestroyGameObjGracefully(R&& self) {
        if (auto* target = Detail::Resolve(self); target && Detail::Resolve(Detail::ObjectOfUnchecked(*target))) {
            DestroyGameObj(*target);
        }
        return std::forward<R>(self);
    }

    /// Destroys the scene object after that many seconds of game time, unless it is gone by then.
    template <SceneNode T>
    static T& DestroyGameObjAfterDelay(T& self, float delay) {
        EngineObjectExtension::DestroySelfAfterDelay(Detail::ObjectOf(self), delay);
        return self;
    }

    template <Detail::Handle R>
    static R DestroyGameObjAfterDelayGracefully(R&& self, float delay) {
        if (auto* target = Detail::Resolve(self); target && Detail::Resolve(Detail::ObjectOfUnchecked(*target))) {
            DestroyGameObjAfterDelay(*target, delay);
        }
        return std::forward<R>(self);
    }
};

}  // namespace Core
