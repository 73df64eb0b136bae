/// Directions and distances between things placed in a scene, and small edits of two- and three-component vectors.
///
/// A placed thing is a component, a scene object or a transform, or a pointer or `Ref` to one; its transform is the
/// one of its object. Positions are read at the moment of the call, and a missing or destroyed thing throws. All
/// arithmetic is in single precision. Main thread only.
#pragma once

#include <concepts>
#include <type_traits>

#include "core/extensions/Receivers.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Core::VectorExtension {

namespace Detail {

template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Engine::Ref<T>> {
    using Type = T;
};

}  // namespace Detail

template <class P>
concept Placed = Core::SceneNode<std::remove_cvref_t<P>> ||
                 (std::is_pointer_v<P> && Core::SceneNode<std::remove_cv_t<std::remove_pointer_t<P>>>) ||
                 requires { requires Core::SceneNode<typename Detail::RefTarget<P>::Type>; };

namespace Detail {

template <Placed P>
const Engine::Transform& TransformOf(const P& placed) {
    if constexpr (Core::SceneNode<P>) {
        return Core::Detail::TransformOf(placed);
    } else if constexpr (std::is_pointer_v<P>) {
        if (placed == nullptr) Engine::ThrowBadRef(typeid(P), false);
        return Core::Detail::TransformOf(*placed);
    } else {
        return Core::Detail::TransformOf(*placed);
    }
}

template <Placed P>
Engine::Vec3 Position(const P& placed) {
    return TransformOf(placed).Position();
}

template <Placed P>
Engine::Vec3 LocalPosition(const P& placed) {
    return TransformOf(placed).LocalPosition();
}

/// The vector over its length, or zero when it is 0.00001 long or shorter.
Engine::Vec3 Unit(Engine::Vec3 vector);

inline Engine::Vec2 Flat(Engine::Vec3 vector) {
    return {vector.x, vector.y};
}

}  // namespace Detail

template <Placed A, Placed B>
Engine::Vec3 DirectionTo(const A& self, const B& to) {
    return Detail::Position(to) - Detail::Position(self);
}

template <Placed A, Placed B>
Engine::Vec3 DirectionFrom(const A& self, const B& to) {
    return Detail::Position(self) - Detail::Position(to);
}

template <Placed A, Placed B>
Engine::Vec3 NormalizedDirectionTo(const A& self, const B& to) {
    return Detail::Unit(DirectionTo(self, to));
}

template <Placed A, Placed B>
Engine::Vec3 NormalizedDirectionFrom(const A& self, const B& to) {
    return Detail::Unit(DirectionFrom(self, to));
}

template <Placed A, Placed B>
Engine::Vec2 Direction2DTo(const A& self, const B& to) {
    return Detail::Flat(DirectionTo(self, to));
}

template <Placed A, Placed B>
Engine::Vec2 Direction2DFrom(const A& self, const B& to) {
    return Detail::Flat(DirectionFrom(self, to));
}

/// Normalised in three components first, so the result is shorter than 1 when the two differ in z.
template <Placed A, Placed B>
Engine::Vec2 NormalizedDirection2DTo(const A& self, const B& to) {
    return Detail::Flat(NormalizedDirectionTo(self, to));
}

template <Placed A, Placed B>
Engine::Vec2 NormalizedDirection2DFrom(const A& self, const B& to) {
    return Detail::Flat(NormalizedDirectionFrom(self, to));
}

template <Placed A, Placed B>
float Distance(const A& self, const B& other) {
    return glm::length(Detail::Position(self) - Detail::Position(other));
}

template <Placed A, Placed B>
float Distance2D(const A& self, const B& other) {
    return glm::length(Detail::Flat(Detail::Position(self) - Detail::Position(other)));
}

/// Between the positions relative to each one's parent: a true distance only for siblings under a parent that no
/// ancestor scales or turns.
template <Placed A, Placed B>
float LocalDistance(const A& self, const B& other) {
    return glm::length(Detail::LocalPosition(self) - Detail::LocalPosition(other));
}

template <Placed A, Placed B>
float LocalDistance2D(const A& self, const B& other) {
    return glm::length(Detail::Flat(Detail::LocalPosition(self) - Detail::LocalPosition(other)));
}

inline Engine::Vec2 ToVector2(Engine::Vec3 self) {
    return {self.x, self.y};
}

inline Engine::Vec3 ToVector3(Engine::Vec2 self, float z = 0) {
    return {self.x, self.y, z};
}

inline Engine::Vec3 X(Engine::Vec3 self, float x) {
    return {x, self.y, self.z};
}

inline Engine::Vec3 Y(Engine::Vec3 self, float y) {
    return {self.x, y, self.z};
}

inline Engine::Vec3 Z(Engine::Vec3 self, float z) {
    return {self.x, self.y, z};
}

inline Engine::Vec2 X(Engine::Vec2 self, float x) {
    return {x, self.y};
}

inline Engine::Vec2 Y(Engine::Vec2 self, float y) {
    return {self.x, y};
}

}  // namespace Core::VectorExtension
