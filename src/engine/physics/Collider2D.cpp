/*
 * Keeps the collider listed with the 2D physics while it is enabled, and places outline points in
 * the world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Collider2D::Reflect(TypeBuilder<Collider2D>& type) {
    type.Base<Component>().Field("isTrigger", &Collider2D::_isTrigger).Field("offset", &Collider2D::_offset);
}

Collider2D::~Collider2D() {
    if (auto* physics = FindService<Physics2D>()) physics->Remove(*this);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    return IsActiveAndEnabled() && WorldShape().Contains(point);
}

void Collider2D::OnEnable() {
    Service<Physics2D>().Add(*this);
}

void Collider2D::OnDisable() {
    if (auto* physics = FindService<Physics2D>()) physics->Remove(*this);
}

Vec2 Collider2D::ToWorld(Vec2 local) const {
    // The offset is added before the transform, so it turns and scales with the object: (1, 0)
    // under a scale of 2 moves the point by 2.
    return Vec2(GetTransform().TransformPoint(Vec3(local + _offset, 0)));
}

}  // namespace Engine
