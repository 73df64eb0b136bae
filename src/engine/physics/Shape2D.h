/// A collider's outline in world units on the xy plane, and the exact tests between outlines. Shapes are closed:
/// touching counts as overlapping, and a point on the edge lies inside.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

struct Shape2D {
    enum class Kind { Circle, Polygon };

    Kind Type = Kind::Circle;
    /// A circle's.
    Vec2 Center{0};
    float Radius = 0;
    /// A polygon's corners in order, either way round. It may be concave, but not cross itself; with fewer than
    /// three corners it covers nothing.
    std::vector<Vec2> Points;

    static Shape2D Circle(Vec2 center, float radius) {
        return {.Type = Kind::Circle, .Center = center, .Radius = radius};
    }
    static Shape2D Polygon(std::vector<Vec2> points) { return {.Type = Kind::Polygon, .Points = std::move(points)}; }

    bool IsEmpty() const { return Type == Kind::Polygon && Points.size() < 3; }
    /// The upright box around the shape; a zero rectangle at the origin when empty.
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape2D& other) const;
};

}  // namespace Engine
