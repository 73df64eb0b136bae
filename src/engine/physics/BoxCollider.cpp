/*
 * Builds the world box from the object's matrix.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

Shape3D BoxCollider::WorldShape() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec3 half = glm::abs(_size) / 2.0f;
    // The matrix columns carry the scale: size 2 under an x scale of 3 gives a half edge of 3.
    return Shape3D::Box(GetTransform().TransformPoint(Center()),
                        {Vec3(toWorld[0]) * half.x, Vec3(toWorld[1]) * half.y, Vec3(toWorld[2]) * half.z});
}

}  // namespace Engine
