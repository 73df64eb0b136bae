/// An object's place: its position, rotation and scale relative to its parent. Every scene object has exactly one.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform : public Component {
public:
    static void Reflect(TypeBuilder<Transform>& type);

    /// Null for a root. The hierarchy itself is on `SceneObject`.
    Transform* Parent() const;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales up the hierarchy; exact unless a rotated child sits under an uneven scale.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// The origin when the transform is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    /// The point of the parent's space that the stored position is measured from. Anchored rectangles move it.
    virtual Vec3 Origin() const { return Vec3(0); }
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset);
    /// To be called when `Origin` changes: the world matrices here and below are then worked out anew.
    void Invalidate();

private:
    friend class SceneObject;
    friend class World;

    Vec3 _offset{0};
    Quat _localRotation = NoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _isStale = true;
};

}  // namespace Engine
