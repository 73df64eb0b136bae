/// Cloning, naming, destroying and keeping the engine's objects, in the fluent form of the extension library: each
/// function takes its receiver first and, where it changes something, gives it back with its own type.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "core/Core.h"
#include "core/extensions/Receivers.h"
#include "engine/base/Asset.h"
#include "engine/base/Error.h"
#include "engine/scene/Runtime.h"

namespace Core {

struct EngineObjectExtension {
    /// A clone at the world position and rotation, at the root of the active scene or under `parent`. A
    /// component's clone is the same component of its object's clone.
    template <SceneNode T>
    static T& Instantiate(const T& self, Vec3 position, Quat rotation, Transform* parent = nullptr) {
        T& clone = Clone(self, parent ? &Detail::Live(parent->GetObject()) : nullptr);
        Transform& placed = Detail::TransformOf(clone);
        placed.SetPosition(position);
        placed.SetRotation(rotation);
        return clone;
    }

    /// A clone under `parent` (a transform, any component or a scene object), with the receiver's local placement,
    /// or its world placement when `worldPositionStays`. Only a transform parent may be null: the clone is then a
    /// root.
    template <SceneNode T, SceneNode P>
    static T& InstantiateWithParent(const T& self, P* parent, bool worldPositionStays = false) {
        SceneObject* under = nullptr;
        if (parent) {
            under = &Detail::ObjectOf(*parent);
        } else if constexpr (!std::derived_from<P, Transform>) {
            ThrowBadRef(typeid(P*), false);
        }
        T& clone = Clone(self, under);
        if (worldPositionStays) {
            const Transform& from = Detail::TransformOf(self);
            Transform& to = Detail::TransformOf(clone);
            to.SetPosition(from.Position());
            to.SetRotation(from.Rotation());
            const Vec3 parentScale = under ? under->GetTransform().WorldScale() : Vec3(1);
            Vec3 scale = from.WorldScale();
            for (int axis = 0; axis < 3; ++axis) {
                if (parentScale[axis] != 0) scale[axis] /= parentScale[axis];
            }
            to.SetLocalScale(scale);
        }
        return clone;
    }

    /// A component names its scene object.
    template <class T>
        requires SceneNode<T> || std::derived_from<T, Asset>
    static T& SetName(T& self, std::string name) {
        if constexpr (std::derived_from<T, Asset>) {
            self.SetName(std::move(name));
        } else {
            Detail::ObjectOf(self).SetName(std::move(name));
        }
        return self;
    }

    /// A scene object goes with its tree, a component alone, at the end of the frame.
    template <SceneNode T>
    static T& DestroySelf(T& self) {
        if constexpr (std::same_as<T, SceneObject>) {
            Detail::Live(self).Destroy();
        } else {
            Detail::ObjectOf(self).DestroyComponent(self);
        }
        return self;
    }

    /// As `DestroySelf`, doing nothing for a null or destroyed receiver.
    template <Detail::Handle R>
    static R DestroySelfGracefully(R&& self) {
        if (auto* target = Detail::Resolve(self)) DestroySelf(*target);
        return std::forward<R>(self);
    }

    /// Destroys it after that many seconds of game time, unless it is gone by then.
    template <SceneNode T>
    static T& DestroySelfAfterDelay(T& self, float afterDelay) {
        Detail::Live(self);
        Later(afterDelay, [doomed = Ref<T>(self)] {
            if (doomed) DestroySelf(*doomed);
        });
        return self;
    }

    template <Detail::Handle R>
    static R DestroySelfAfterDelayGracefully(R&& self, float delay) {
        if (auto* target = Detail::Resolve(self)) DestroySelfAfterDelay(*target, delay);
        return std::forward<R>(self);
    }

    /// Keeps the receiver's scene object, made a root if need be, across scene loads.
    template <SceneNode T>
    static T& DontDestroyOnLoad(T& self) {
        Detail::ObjectOf(self).KeepAcrossScenes();
        return self;
    }

private:
    template <SceneNode T>
    static T& Clone(const T& self, SceneObject* parent) {
        const SceneObject& original = Detail::ObjectOf(self);
        SceneObject& copy = original.Clone(parent);
        if constexpr (std::same_as<T, SceneObject>) {
            return copy;
        } else {
            return Detail::CloneComponent(original, copy, self);
        }
    }

    static void Later(float seconds, std::function<void()> action) {
        Runtime::Current().Work().After(seconds, std::move(action));
    }
};

}  // namespace Core
