/// A route through points, travelled at an even speed: straight segments, or a Catmull-Rom curve through them all.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class PathShape { CatmullRom, Linear };

class TweenPath {
public:
    /// The first point is where the route begins. With fewer than two points it stays there.
    TweenPath(std::vector<Vec3> points, PathShape shape);

    float Length() const { return _distances.back(); }
    /// Clamped to the route; exact at each of its points.
    Vec3 PointAt(float distance) const;
    /// The unit direction of travel; zero where the route does not move.
    Vec3 DirectionAt(float distance) const;

private:
    /// Where `distance` lies: a segment and the curve's parameter within it, from 0 to 1.
    std::pair<std::size_t, float> Locate(float distance) const;
    /// The four points that shape a segment; the route's ends are mirrored to make the outer ones.
    std::array<Vec3, 4> Controls(std::size_t segment) const;

    std::vector<Vec3> _points;
    PathShape _shape;
    int _samples;
    /// The distance from the start of each sample; samples are evenly spaced in each segment's parameter.
    std::vector<float> _distances;
};

}  // namespace Engine
