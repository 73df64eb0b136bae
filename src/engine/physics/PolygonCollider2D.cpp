/*
 * Turns the stored local corners into a world polygon, keeping their order.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Engine {

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::_points);
}

Shape2D PolygonCollider2D::WorldShape() const {
    std::vector<Vec2> corners;
    corners.reserve(_points.size());
    for (const Vec2 point : _points) corners.push_back(ToWorld(point));
    return Shape2D::Polygon(std::move(corners));
}

// SetPoints does not check the count, so two points are accepted there and rejected only when this
// runs.
void PolygonCollider2D::Validate() const {
    if (_points.size() < 3) throw Error("a polygon collider needs three corners or more, not {}", _points.size());
}

}  // namespace Engine
