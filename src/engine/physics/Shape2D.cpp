/*
 * Exact overlap tests for circles and simple polygons, built from the sign of a cross product and
 * the squared distance to a segment. Contains and Overlaps choose a helper by shape kind; the
 * polygon helpers walk the edges first to last, with the closing edge from the last corner to the
 * first included.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>

namespace Engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Projects the point onto the segment and clamps to its ends. For (3,4) against (0,0)-(2,0), t is
// 1.5, clamped to 1, giving 1 + 16 = 17. A zero-length edge uses t = 0, which avoids dividing by
// zero.
float SquaredDistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const float lengthSquared = glm::dot(edge, edge);
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - a, edge) / lengthSquared) : 0;
    const Vec2 nearest = a + edge * t;
    return glm::dot(point - nearest, point - nearest);
}

/// Which side of the line through `a` and `b` the point lies on: 1, -1, or 0 on the line.
int Side(Vec2 a, Vec2 b, Vec2 point) {
    const float cross = Cross(b - a, point - a);
    return (cross > 0) - (cross < 0);
}

// Only a bounding box check, so the point must already be known to lie on the line through a and
// b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 point) {
    return std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= point.y &&
           point.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int abc = Side(a, b, c), abd = Side(a, b, d), cda = Side(c, d, a), cdb = Side(c, d, b);
    if (abc != abd && cda != cdb) return true;
    // Collinear segments have all four sides 0 and fail the test above, so they meet only if an
    // end of one lies within the other.
    return (abc == 0 && OnSegment(a, b, c)) || (abd == 0 && OnSegment(a, b, d)) || (cda == 0 && OnSegment(c, d, a)) ||
           (cdb == 0 && OnSegment(c, d, b));
}

bool PolygonContains(const std::vector<Vec2>& points, Vec2 point) {
    if (points.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[j], b = points[i];
        if (Side(a, b, point) == 0 && OnSegment(a, b, point)) return true;
        // Crossings of a ray towards +x, each edge taken as half-open in y so that a corner counts once.
        if ((a.y > point.y) != (b.y > point.y)) {
            // The condition above guarantees b.y differs from a.y, so the division is defined. For
            // the edge (0,0)-(4,4) and the point (1,2), x is 2 and the ray crosses it.
            const float x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

bool CircleMeetsPolygon(const Shape2D& circle, const std::vector<Vec2>& points) {
    if (points.size() < 3) return false;
    // Needed for a small circle deep inside the polygon, whose edges may all be farther away than
    // the radius.
    if (PolygonContains(points, circle.Center)) return true;
    const float radiusSquared = circle.Radius * circle.Radius;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        if (SquaredDistanceToSegment(circle.Center, points[j], points[i]) <= radiusSquared) return true;
    }
    return false;
}

bool PolygonsMeet(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            if (SegmentsMeet(a[j], a[i], b[l], b[k])) return true;
        }
    }
    // No edges cross, so either one lies wholly inside the other or they are apart.
    return PolygonContains(b, a[0]) || PolygonContains(a, b[0]);
}

}  // namespace

Rect Shape2D::Bounds() const {
    if (Type == Kind::Circle) return Rect::FromCorners(Center - Radius, Center + Radius);
    if (Points.empty()) return {};
    Vec2 min = Points[0], max = Points[0];
    for (const Vec2 point : Points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

bool Shape2D::Contains(Vec2 point) const {
    if (Type == Kind::Circle) return glm::dot(point - Center, point - Center) <= Radius * Radius;
    return PolygonContains(Points, point);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (Type == Kind::Circle && other.Type == Kind::Circle) {
        // Compares squares to avoid a root: radii 1 and 2 meet at a distance of exactly 3, as 9 <=
        // 9.
        const float reach = Radius + other.Radius;
        return glm::dot(other.Center - Center, other.Center - Center) <= reach * reach;
    }
    if (Type == Kind::Circle) return CircleMeetsPolygon(*this, other.Points);
    if (other.Type == Kind::Circle) return CircleMeetsPolygon(other, Points);
    return PolygonsMeet(Points, other.Points);
}

}  // namespace Engine
