/// A collider with any outline that does not cross itself, concave ones included.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D final : public Collider2D {
public:
    static void Reflect(TypeBuilder<PolygonCollider2D>& type);

    /// The corners in order, in the object's own units, before the offset.
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

    Shape2D WorldShape() const override;
    /// Throws for fewer than three corners.
    void Validate() const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace Engine
