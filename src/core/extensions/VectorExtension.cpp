/*
 * Turns a vector into its unit vector, giving zero for near-zero lengths so that nothing divides
 * by zero.
 */
#include "core/extensions/VectorExtension.h"

#include <cmath>

namespace Core::VectorExtension::Detail {

Engine::Vec3 Unit(Engine::Vec3 vector) {
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    if (length > 0.00001f) return vector / length;
    return Engine::Vec3(0);
}

}  // namespace Core::VectorExtension::Detail
