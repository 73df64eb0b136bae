/*
 * Keeps the collider listed with the 3D physics while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/Physics3D.h"

namespace Engine {

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::_isTrigger).Field("center", &Collider::_center);
}

Collider::~Collider() {
    // The physics lists plain pointers, so a destroyed collider must leave; the service itself may
    // already be gone.
    if (auto* physics = FindService<Physics3D>()) physics->Remove(*this);
}

void Collider::OnEnable() {
    Service<Physics3D>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* physics = FindService<Physics3D>()) physics->Remove(*this);
}

}  // namespace Engine
