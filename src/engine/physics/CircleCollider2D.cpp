#include "engine/physics/CircleCollider2D.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::_radius);
}

Shape2D CircleCollider2D::WorldShape() const {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The lengths of the object's x and y axes in the world: its scale, whatever the rotations above it.
    const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
    return Shape2D::Circle(ToWorld(Vec2(0)), std::abs(_radius) * scale);
}

}  // namespace Engine
