/*
 * Builds the world sphere from the transform.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

Shape3D SphereCollider::WorldShape() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The first three matrix columns are the transformed axes, so their lengths are the scales:
    // lengths 1, 2 and 3 with radius 0.5 give 1.5.
    const float scale =
        std::max({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
    return Shape3D::Sphere(GetTransform().TransformPoint(Center()), std::abs(_radius) * scale);
}

}  // namespace Engine
