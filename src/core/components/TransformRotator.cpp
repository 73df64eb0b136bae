/*
 * Applies a small turn in each Update to the chosen transform, or to the component's own when none
 * is set.
 */
#include "core/components/TransformRotator.h"

#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

void TransformRotator::Reflect(TypeBuilder<TransformRotator>& type) {
    type.Base<Component>().Field("_speed", &TransformRotator::_speed).Field("_self", &TransformRotator::_self);
}

void TransformRotator::Update() {
    Transform& turned = _self ? *_self : GetTransform();
    // At the default speed of 10, a frame of 0.02 s turns 0.2 degrees.
    const Quat step = glm::angleAxis(glm::radians(_speed * Time::Delta()), Vec3(0, 0, 1));
    // The step multiplies on the right, so it turns about the transform's own z axis; on the left
    // it would use the parent's.
    turned.SetLocalRotation(turned.LocalRotation() * step);
}

}  // namespace Core
