/// Fluent getters and setters of an object's placement: world and local position, rotation and Euler angles (in
/// degrees), scale, parenting, sibling order, and hiding, destroying and copying positions between objects.
///
/// Every function takes a scene object, a transform or any other component, acts on its transform and gives the
/// receiver back with its own type. The setters that take fewer values than the quantity has keep the rest as they
/// read just before: `LocalPosition(self, x, y)` keeps z. A destroyed receiver throws, as elsewhere.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "core/Core.h"
#include "core/extensions/Receivers.h"
#include "core/extensions/SceneObjectExtension.h"
#include "engine/base/Math.h"

namespace Core {

struct TransformExtension {
    // World position.

    template <SceneNode T>
    static T& Position(T& self, Vec3 position) {
        Of(self).SetPosition(position);
        return self;
    }
    template <SceneNode T>
    static T& Position(T& self, float x, float y, float z) {
        return Position(self, Vec3(x, y, z));
    }
    template <SceneNode T>
    static T& Position(T& self, float x, float y) {
        return Position(self, Vec3(x, y, Of(self).Position().z));
    }
    template <SceneNode T>
    static Vec3 Position(const T& self) {
        return Of(self).Position();
    }

    template <SceneNode T>
    static T& PositionX(T& self, float x) {
        return SetAxis<0>(self, &Transform::Position, &Transform::SetPosition, x);
    }
    template <SceneNode T>
    static T& PositionY(T& self, float y) {
        return SetAxis<1>(self, &Transform::Position, &Transform::SetPosition, y);
    }
    template <SceneNode T>
    static T& PositionZ(T& self, float z) {
        return SetAxis<2>(self, &Transform::Position, &Transform::SetPosition, z);
    }
    /// Sets the axis to what the function makes of its current value; it is called once.
    template <SceneNode T, class Setter>
        requires std::is_invocable_r_v<float, Setter&, float>
    static T& PositionX(T& self, Setter xSetter) {
        return ChangeAxis<0>(self, xSetter);
    }
    template <SceneNode T, class Setter>
        requires std::is_invocable_r_v<float, Setter&, float>
    static T& PositionY(T& self, Setter ySetter) {
        return ChangeAxis<1>(self, ySetter);
    }
    template <SceneNode T, class Setter>
        requires std::is_invocable_r_v<float, Setter&, float>
    static T& PositionZ(T& self, Setter zSetter) {
        return ChangeAxis<2>(self, zSetter);
    }
    template <SceneNode T>
    static float PositionX(const T& self) {
        return Of(self).Position().x;
    }
    template <SceneNode T>
    static float PositionY(const T& self) {
        return Of(self).Position().y;
    }
    template <SceneNode T>
    static float PositionZ(const T& self) {
        return Of(self).Position().z;
    }

    /// x and y of the world position; z stays.
    template <SceneNode T>
    static T& Position2D(T& self, Vec2 position) {
        return Position(self, position.x, position.y);
    }
    template <SceneNode T>
    static T& Position2D(T& self, float x, float y) {
        return Position(self, x, y);
    }
    template <SceneNode T>
    static Vec2 Position2D(const T& self) {
        return Vec2(Of(self).Position());
    }

    template <SceneNode T>
    static T& PositionIdentity(T& self) {
        return Position(self, Vec3(0));
    }

    // Local position.

    template <SceneNode T>
    static T& LocalPosition(T& self, Vec3 position) {
        Of(self).SetLocalPosition(position);
        return self;
    }
    template <SceneNode T>
    static T& LocalPosition(T& self, float x, float y, float z) {
        return LocalPosition(self, Vec3(x, y, z));
    }
    template <SceneNode T>
    static T& LocalPosition(T& self, float x, float y) {
        return LocalPosition(self, Vec3(x, y, Of(self).LocalPosition().z));
    }
    template <SceneNode T>
    static Vec3 LocalPosition(const T& self) {
        return Of(self).LocalPosition();
    }

    template <SceneNode T>
    static T& LocalPositionX(T& self, float x) {
        return SetAxis<0>(self, &Transform::LocalPosition, &Transform::SetLocalPosition, x);
    }
    template <SceneNode T>
    static T& LocalPositionY(T& self, float y) {
        return SetAxis<1>(self, &Transform::LocalPosition, &Transform::SetLocalPosition, y);
    }
    template <SceneNode T>
    static T& LocalPositionZ(T& self, float z) {
        return SetAxis<2>(self, &Transform::LocalPosition, &Transform::SetLocalPosition, z);
    }
    template <SceneNode T>
    static float LocalPositionX(const T& self) {
        return Of(self).LocalPosition().x;
    }
    template <SceneNode T>
    static float LocalPositionY(const T& self) {
        return Of(self).LocalPosition().y;
    }
    template <SceneNode T>
    static float LocalPositionZ(const T& self) {
        return Of(self).LocalPosition().z;
    }

    template <SceneNode T>
    static T& LocalPosition2D(T& self, Vec2 position) {
        return LocalPosition(self, position.x, position.y);
    }
    template <SceneNode T>
    static T& LocalPosition2D(T& self, float x, float y) {
        return LocalPosition(self, x, y);
    }
    template <SceneNode T>
    static Vec2 LocalPosition2D(const T& self) {
        return Vec2(Of(self).LocalPosition());
    }

    template <SceneNode T>
    static T& LocalPositionIdentity(T& self) {
        return LocalPosition(self, Vec3(0));
    }

    // Rotation.

    template <SceneNode T>
    static T& Rotation(T& self, Quat rotation) {
        Of(self).SetRotation(rotation);
        return self;
    }
    template <SceneNode T>
    static Quat Rotation(const T& self) {
        return Of(self).Rotation();
    }
    template <SceneNode T>
    static T& RotationIdentity(T& self) {
        return Rotation(self, NoRotation);
    }

    template <SceneNode T>
    static T& LocalRotation(T& self, Quat rotation) {
        Of(self).SetLocalRotation(rotation);
        return self;
    }
    template <SceneNode T>
    static Quat LocalRotation(const T& self) {
        return Of(self).LocalRotation();
    }
    template <SceneNode T>
    static T& LocalRotationIdentity(T& self) {
        return LocalRotation(self, NoRotation);
    }

    // Euler angles, in degrees, as the engine reads them out of the rotation.

    template <SceneNode T>
    static T& EulerAngles(T& self, Vec3 degrees) {
        Of(self).SetEulerAngles(degrees);
        return self;
    }
    template <SceneNode T>
    static T& EulerAngles(T& self, float x, float y, float z) {
        return EulerAngles(self, Vec3(x, y, z));
    }
    template <SceneNode T>
    static Vec3 EulerAngles(const T& self) {
        return Of(self).EulerAngles();
    }
    template <SceneNode T>
    static T& EulerAnglesX(T& self, float x) {
        return SetAxis<0>(self, &Transform::EulerAngles, &Transform::SetEulerAngles, x);
    }
    template <SceneNode T>
    static T& EulerAnglesY(T& self, float y) {
        return SetAxis<1>(self, &Transform::EulerAngles, &Transform::SetEulerAngles, y);
    }
    template <SceneNode T>
    static T& EulerAnglesZ(T& self, float z) {
        return SetAxis<2>(self, &Transform::EulerAngles, &Transform::SetEulerAngles, z);
    }

    template <SceneNode T>
    static T& LocalEulerAngles(T& self, Vec3 degrees) {
        Of(self).SetLocalEulerAngles(degrees);
        return self;
    }
    template <SceneNode T>
    static T& LocalEulerAngles(T& self, float x, float y, float z) {
        return LocalEulerAngles(self, Vec3(x, y, z));
    }
    template <SceneNode T>
    static Vec3 LocalEulerAngles(const T& self) {
        return Of(self).LocalEulerAngles();
    }
    template <SceneNode T>
    static T& LocalEulerAnglesX(T& self, float x) {
        return SetAxis<0>(self, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, x);
    }
    template <SceneNode T>
    static T& LocalEulerAnglesY(T& self, float y) {
        return SetAxis<1>(self, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, y);
    }
    template <SceneNode T>
    static T& LocalEulerAnglesZ(T& self, float z) {
        return SetAxis<2>(self, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, z);
    }

    // Scale.

    template <SceneNode T>
    static T& LocalScale(T& self, Vec3 scale) {
        Of(self).SetLocalScale(scale);
        return self;
    }
    template <SceneNode T>
    static T& LocalScale(T& self, float xyz) {
        return LocalScale(self, Vec3(xyz));
    }
    template <SceneNode T>
    static T& LocalScale(T& self, float x, float y, float z) {
        return LocalScale(self, Vec3(x, y, z));
    }
    template <SceneNode T>
    static T& LocalScale(T& self, float x, float y) {
        return LocalScale(self, Vec3(x, y, Of(self).LocalScale().z));
    }
    template <SceneNode T>
    static Vec3 LocalScale(const T& self) {
        return Of(self).LocalScale();
    }
    template <SceneNode T>
    static T& LocalScaleX(T& self, float x) {
        return SetAxis<0>(self, &Transform::LocalScale, &Transform::SetLocalScale, x);
    }
    template <SceneNode T>
    static T& LocalScaleY(T& self, float y) {
        return SetAxis<1>(self, &Transform::LocalScale, &Transform::SetLocalScale, y);
    }
    template <SceneNode T>
    static T& LocalScaleZ(T& self, float z) {
        return SetAxis<2>(self, &Transform::LocalScale, &Transform::SetLocalScale, z);
    }
    template <SceneNode T>
    static float LocalScaleX(const T& self) {
        return Of(self).LocalScale().x;
    }
    template <SceneNode T>
    static float LocalScaleY(const T& self) {
        return Of(self).LocalScale().y;
    }
    template <SceneNode T>
    static float LocalScaleZ(const T& self) {
        return Of(self).LocalScale().z;
    }
    template <SceneNode T>
    static T& LocalScaleIdentity(T& self) {
        return LocalScale(self, Vec3(1));
    }
    /// The scale that the object has in the world, its parents' included. Read only.
    template <SceneNode T>
    static Vec3 Scale(const T& self) {
        return Of(self).WorldScale();
    }

    /// World position 0 and no world rotation, then a local scale of 1.
    template <SceneNode T>
    static T& Identity(T& self) {
        Transform& transform = Of(self);
        transform.SetPosition(Vec3(0));
        transform.SetRotation(NoRotation);
        transform.SetLocalScale(Vec3(1));
        return self;
    }
    template <SceneNode T>
    static T& LocalIdentity(T& self) {
        Transform& transform = Of(self);
        transform.SetLocalPosition(Vec3(0));
        transform.SetLocalRotation(NoRotation);
        transform.SetLocalScale(Vec3(1));
        return self;
    }

    // The hierarchy.

    /// Moves the receiver under the parent (a scene object or any component, by reference, pointer or `Ref`),
    /// keeping its world placement. A null or destroyed parent makes it a root of its scene.
    template <SceneNode T, Detail::Handle P>
    static T& Parent(T& self, P&& parent) {
        auto* under = Detail::Resolve(parent);
        Detail::ObjectOf(self).SetParent(under ? &Detail::ObjectOf(*under) : nullptr, Keep::WorldPlacement);
        return self;
    }
    template <SceneNode T>
    static T& Parent(T& self, std::nullptr_t) {
        return AsRootSceneObject(self);
    }

    /// Makes it a root of its scene, keeping its world placement.
    template <SceneNode T>
    static T& AsRootTransform(T& self) {
        Detail::ObjectOf(self).SetParent(nullptr, Keep::WorldPlacement);
        return self;
    }
    template <SceneNode T>
    static T& AsRootSceneObject(T& self) {
        return AsRootTransform(self);
    }

    template <SceneNode T>
    static T& AsFirstSibling(T& self) {
        Detail::ObjectOf(self).SetAsFirstSibling();
        return self;
    }
    /// Last among its siblings, which in the UI is drawn on top.
    template <SceneNode T>
    static T& AsLastSibling(T& self) {
        Detail::ObjectOf(self).SetAsLastSibling();
        return self;
    }
    template <SceneNode T>
    static T& SiblingIndex(T& self, int index) {
        Detail::ObjectOf(self).SetSiblingIndex(index);
        return self;
    }

    /// Hides every direct child, the last first.
    template <SceneNode T>
    static T& HideChildren(T& self) {
        ForEachChildFromLast(Detail::ObjectOf(self), [](SceneObject& child) { SceneObjectExtension::Hide(child); });
        return self;
    }

    /// Destroys every direct child that is still alive, the last first, at the end of the frame.
    template <SceneNode T>
    static T& DestroyChildren(T& self) {
        ForEachChildFromLast(Detail::ObjectOf(self),
                             [](SceneObject& child) { SceneObjectExtension::DestroyGameObjGracefully(child); });
        return self;
    }

    /// The same walk, asking `condition` about every child and destroying those for which it holds. What the
    /// condition throws stops the walk there.
    template <SceneNode T, class Condition>
        requires std::is_invocable_r_v<bool, Condition&, Transform&>
    static T& DestroyChildrenWithCondition(T& self, Condition condition) {
        ForEachChildFromLast(Detail::ObjectOf(self), [&](SceneObject& child) {
            if (condition(child.GetTransform())) SceneObjectExtension::DestroyGameObjGracefully(child);
        });
        return self;
    }

    // Copying positions.

    template <SceneNode T, SceneNode F>
    static T& SyncPositionFrom(T& self, const F& from) {
        return Position(self, Position(from));
    }
    /// World x and y from `from`; the receiver keeps its z.
    template <SceneNode T, SceneNode F>
    static T& SyncPosition2DFrom(T& self, const F& from) {
        return Position2D(self, Position2D(from));
    }
    /// Gives `to` the receiver's world position; returns the receiver.
    template <SceneNode T, SceneNode To>
    static T& SyncPositionTo(T& self, To& to) {
        Position(to, Position(self));
        return self;
    }
    /// Gives `to` the receiver's world x and y; `to` keeps its z.
    template <SceneNode T, SceneNode To>
    static T& SyncPosition2DTo(T& self, To& to) {
        Position2D(to, Position2D(self));
        return self;
    }

private:
    template <SceneNode T>
    static Transform& Of(const T& self) {
        return Detail::TransformOf(self);
    }

    /// Reads the whole value, replaces one axis and writes it back in one call.
    template <int Axis, SceneNode T>
    static T& SetAxis(T& self, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), float value) {
        Transform& transform = Of(self);
        Vec3 whole = (transform.*get)();
        whole[Axis] = value;
        (transform.*set)(whole);
        return self;
    }

    template <int Axis, SceneNode T, class Setter>
    static T& ChangeAxis(T& self, Setter& setter) {
        Transform& transform = Of(self);
        Vec3 whole = transform.Position();
        whole[Axis] = static_cast<float>(setter(whole[Axis]));
        transform.SetPosition(whole);
        return self;
    }

    /// Reads the count once and each child afresh, so that the walk survives what the visit does to the list.
    template <class Visit>
    static void ForEachChildFromLast(SceneObject& parent, Visit visit) {
        for (int index = parent.ChildCount() - 1; index >= 0; --index) {
            if (index >= parent.ChildCount()) continue;
            visit(parent.Child(index));
        }
    }
};

}  // namespace Core
