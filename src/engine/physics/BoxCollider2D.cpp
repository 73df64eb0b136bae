/*
 * Builds the world outline from four transformed corners.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::_size);
}

Shape2D BoxCollider2D::WorldShape() const {
    // A width of -4 gives the same corners in the same order as 4.
    const Vec2 half = glm::abs(_size) / 2.0f;
    return Shape2D::Polygon({ToWorld({-half.x, -half.y}), ToWorld({half.x, -half.y}), ToWorld({half.x, half.y}),
                             ToWorld({-half.x, half.y})});
}

}  // namespace Engine
