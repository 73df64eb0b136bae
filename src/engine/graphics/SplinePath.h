/// A path laid out on a scene object by content: points in the object's own space, joined by a smooth curve or by
/// straight lines, open or closed. Tools travel along it and guide lines are drawn on it. Every measure is taken in
/// world space, so the path goes with its object wherever that is moved, turned or scaled.
#pragma once

#include <vector>

#include "engine/async/TweenPath.h"
#include "engine/base/Math.h"
#include "engine/graphics/Spline.h"
#include "engine/scene/Component.h"

namespace Engine {

class SplinePath final : public Component {
public:
    static void Reflect(TypeBuilder<SplinePath>& type);

    /// In the object's space.
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    /// Joins the last point back to the first.
    bool IsClosed() const { return _isClosed; }
    void SetClosed(bool closed) { _isClosed = closed; }
    /// A Catmull-Rom curve through every point, or straight segments.
    PathShape Shape() const { return _shape; }
    void SetShape(PathShape shape) { _shape = shape; }

    /// The points in world space.
    std::vector<Vec3> WorldPoints() const;
    /// In world units, the closing stretch included.
    float Length() const;
    /// The world point that far along the path: wrapped when it is closed, clamped to its ends when it is not. The
    /// object's own position when the path has no points.
    Vec3 PointAtDistance(float distance) const;
    /// At a share of the length, from 0 at the first point to 1 at the end (back at the first when closed).
    Vec3 PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }
    /// The unit direction of travel there; +x where the path does not move.
    Vec3 TangentAt(float fraction) const;
    /// `count` world points (at least 2) evenly spaced along the path, both ends included. A path of fewer than two
    /// points gives those it has.
    std::vector<Vec3> SampleEvenly(int count) const;

private:
    /// Measures the path again when its points, its shape or its object's placement have changed since last time.
    void Refresh() const;

    std::vector<Vec3> _points;
    bool _isClosed = false;
    PathShape _shape = PathShape::CatmullRom;

    // What the measures were taken from, and the measures.
    mutable std::vector<Vec3> _measuredPoints;
    mutable Mat4 _measuredPlacement{0};
    mutable bool _measuredClosed = false;
    mutable PathShape _measuredShape = PathShape::CatmullRom;
    mutable bool _isMeasured = false;
    mutable CatmullRomSpline _curve;
    /// For straight segments: the world points, the first repeated at the end when closed, and the distance to each.
    mutable std::vector<Vec3> _corners;
    mutable std::vector<float> _distances;
};

}  // namespace Engine
