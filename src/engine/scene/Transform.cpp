/*
 * Keeps a local offset, rotation and scale, and derives the world matrix from them on demand. The
 * local setters store a value and mark this matrix and those below it stale; the next LocalToWorld
 * rebuilds what it needs and caches it. The world-space setters convert their argument into the
 * parent's space, then go through the local ones.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Transform::Reflect(TypeBuilder<Transform>& type) {
    // The position is stored as measured from `Origin`, so that a clone keeps it whatever its anchors are.
    type.Base<Component>()
        .Property("position", &Transform::Offset, &Transform::SetOffset)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform* Transform::Parent() const {
    SceneObject* object = _object;
    return object && object->Parent() ? &object->Parent()->GetTransform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
    return Origin() + _offset;
}

void Transform::SetLocalPosition(Vec3 position) {
    SetOffset(position - Origin());
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // Takes the parent's turn off first: under a parent turned 90 degrees about z, a world turn of
    // 120 is stored as 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * _localScale : _localScale;
}

const Mat4& Transform::LocalToWorld() const {
    if (_isStale) {
        // A point is scaled, then rotated, then moved: (1, 0, 0) with scale 2, 90 degrees about z
        // and position (5, 0, 0) becomes (5, 2, 0).
        const Mat4 local =
            glm::scale(glm::translate(Mat4(1), LocalPosition()) * glm::mat4_cast(_localRotation), _localScale);
        const Transform* parent = Parent();
        // Asking the parent brings the matrices above up to date first, which the early return in
        // Invalidate relies on.
        _localToWorld = parent ? parent->LocalToWorld() * local : local;
        _isStale = false;
    }
    return _localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Mat4& toWorld = LocalToWorld();
    // A matrix this flat has no usable inverse. A uniform world scale of 0.00005 gives a
    // determinant of about 1.25e-13 and so ends here.
    if (std::abs(glm::determinant(toWorld)) < 1e-12f) return Vec3(0);
    return Vec3(glm::inverse(toWorld) * Vec4(world, 1));
}

void Transform::SetOffset(Vec3 offset) {
    _offset = offset;
    Invalidate();
}

void Transform::Invalidate() {
    // A transform is only worked out after its parent, so everything below a stale one is stale already.
    if (_isStale) return;
    _isStale = true;
    if (!_object) return;
    for (const auto& child : _object->Children()) child->GetTransform().Invalidate();
}

}  // namespace Engine
