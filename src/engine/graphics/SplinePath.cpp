/*
 * Turns a component's local points into a path in world space, either a smooth curve or straight
 * lines between corners, and answers questions about length, position and direction along it.
 * `Refresh` rebuilds the cached geometry when the points, placement, closed flag or shape differ
 * from those last measured. It must run before `_curve`, `_corners` or `_distances` is read.
 * Smooth paths are passed on to `CatmullRomSpline`; straight ones are searched here.
 */
#include "engine/graphics/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SplinePath::Reflect(TypeBuilder<SplinePath>& type) {
    // These fields are bound directly, without setters that could mark the cache stale; `Refresh`
    // finds such changes by comparing.
    type.Base<Component>()
        .Field("points", &SplinePath::_points)
        .Field("closed", &SplinePath::_isClosed)
        .Field("shape", &SplinePath::_shape);
}

std::vector<Vec3> SplinePath::WorldPoints() const {
    std::vector<Vec3> world;
    world.reserve(_points.size());
    const Transform& transform = GetTransform();
    for (const Vec3& point : _points) world.push_back(transform.TransformPoint(point));
    return world;
}

void SplinePath::Refresh() const {
    const Mat4& placement = GetTransform().LocalToWorld();
    // The placement counts because lengths are measured in world space: doubling the object's
    // scale doubles them. The points come last, as their comparison may have to visit each one.
    if (_isMeasured && _measuredPlacement == placement && _measuredClosed == _isClosed && _measuredShape == _shape &&
        _measuredPoints == _points) {
        return;
    }
    _measuredPoints = _points;
    _measuredPlacement = placement;
    _measuredClosed = _isClosed;
    _measuredShape = _shape;
    _isMeasured = true;

    std::vector<Vec3> world = WorldPoints();
    _corners.clear();
    _distances.clear();
    if (_shape == PathShape::CatmullRom) {
        _curve = CatmullRomSpline(std::move(world), _isClosed);
        return;
    }
    _curve = CatmullRomSpline();
    _corners = std::move(world);
    // Repeating the first corner makes the closing side an ordinary segment: a unit square gets
    // distances 0, 1, 2, 3, 4.
    if (_isClosed && _corners.size() > 1) _corners.push_back(_corners.front());
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        _distances.push_back(i == 0 ? 0 : _distances.back() + glm::distance(_corners[i - 1], _corners[i]));
    }
}

float SplinePath::Length() const {
    Refresh();
    if (_shape == PathShape::CatmullRom) return _curve.Length();
    return _distances.empty() ? 0 : _distances.back();
}

Vec3 SplinePath::PointAtDistance(float distance) const {
    if (_points.empty()) return GetTransform().Position();
    Refresh();
    if (_shape == PathShape::CatmullRom) return _curve.PointAtDistance(distance);
    // There is at least one point here, so after `Refresh` neither `_distances` nor `_corners` is
    // empty.
    const float length = _distances.back();
    if (_corners.size() < 2 || length <= 0) return _corners.front();
    if (_isClosed) {
        distance = std::fmod(distance, length);
        if (distance < 0) distance += length;
    }
    distance = std::clamp(distance, 0.0f, length);
    // The segment whose end is the first corner at or beyond `distance`.
    const auto end = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    // Leaving the first and last entries out of the search keeps the index between 1 and the last
    // corner. On the unit square, 2.5 gives index 3, halfway between corners 2 and 3.
    const auto index = static_cast<std::size_t>(end - _distances.begin());
    const float from = _distances[index - 1], span = _distances[index] - from;
    // Repeated corners make a segment of zero length, which must not be divided by.
    const float within = span > 0 ? (distance - from) / span : 0;
    return glm::mix(_corners[index - 1], _corners[index], within);
}

Vec3 SplinePath::TangentAt(float fraction) const {
    // `Length` also refreshes the cache, so `_curve` can be used directly below.
    const float length = Length();
    const float distance = fraction * length;
    if (_shape == PathShape::CatmullRom) return _curve.TangentAtDistance(distance);
    const float step = std::max(length * 1e-3f, 1e-5f);
    // An open path looks backwards at its end, where a forward step would be clamped; a closed one
    // wraps past its start.
    const bool atEnd = !_isClosed && distance + step > length;
    const Vec3 direction =
        PointAtDistance(atEnd ? distance : distance + step) - PointAtDistance(atEnd ? distance - step : distance);
    const float size = glm::length(direction);
    return size > 0 ? direction / size : Vec3(1, 0, 0);
}

std::vector<Vec3> SplinePath::SampleEvenly(int count) const {
    Refresh();
    if (_shape == PathShape::CatmullRom) return _curve.SampleEvenly(count);
    if (_points.size() < 2) return WorldPoints();
    // Two samples are the least that hold both ends, and they keep the division by count - 1 from
    // being by zero. Five samples over length 8 lie at 0, 2, 4, 6 and 8.
    count = std::max(count, 2);
    const float length = Length();
    std::vector<Vec3> samples;
    samples.reserve(static_cast<std::size_t>(count));
    // The last sample is the end itself, which for a closed path is its start, not a point wrapped from its length.
    for (int i = 0; i < count - 1; ++i) {
        samples.push_back(PointAtDistance(length * static_cast<float>(i) / static_cast<float>(count - 1)));
    }
    samples.push_back(_corners.back());
    return samples;
}

}  // namespace Engine
