/*
 * Turns a distance along a route into a point or a direction. The constructor measures the route
 * once, as a table of distances at evenly spaced curve parameters; `Locate` searches that table to
 * turn a distance back into a segment and parameter, which the curve functions then evaluate.
 * Equal steps of distance therefore give nearly equal steps in space, although the curve's own
 * parameter does not.
 */
#include "engine/async/TweenPath.h"

#include <algorithm>

namespace Engine {

namespace {

/// Samples per curved segment for measuring its length: enough to keep the speed round a tight bend within 1 %.
constexpr int CurveSamples = 32;

// Runs from `p[1]` at u = 0 to `p[2]` at u = 1; the outer two points only shape the bend.
Vec3 CatmullRom(const std::array<Vec3, 4>& p, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p[1] + (p[2] - p[0]) * u + (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * u2 +
                   (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * u3);
}

// The derivative of `CatmullRom` by u. Its length depends on the parameter, so callers normalise
// it.
Vec3 CatmullRomSlope(const std::array<Vec3, 4>& p, float u) {
    return 0.5f * ((p[2] - p[0]) + 2.0f * (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * u +
                   3.0f * (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * u * u);
}

Vec3 Normalised(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

}  // namespace

TweenPath::TweenPath(std::vector<Vec3> points, PathShape shape)
    : _points(std::move(points)), _shape(shape), _samples(shape == PathShape::Linear ? 1 : CurveSamples) {
    // `front` and `back` need at least one point.
    if (_points.empty()) _points.emplace_back(0);
    _distances.push_back(0);
    for (std::size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        Vec3 last = _points[segment];
        // The table ends up with segments * samples + 1 entries: 65 for a curve through 3 points,
        // 3 for straight lines.
        for (int sample = 1; sample <= _samples; ++sample) {
            // Linear segments have one sample: their end.
            const Vec3 next = sample == _samples ? _points[segment + 1]
                                                 : CatmullRom(Controls(segment), static_cast<float>(sample) / _samples);
            _distances.push_back(_distances.back() + glm::distance(last, next));
            last = next;
        }
    }
}

std::array<Vec3, 4> TweenPath::Controls(std::size_t segment) const {
    const Vec3& from = _points[segment];
    const Vec3& to = _points[segment + 1];
    // Mirroring continues the line past the end: from 0 to 4, the outer points are -4 and 8.
    const Vec3 before = segment > 0 ? _points[segment - 1] : 2.0f * from - to;
    const Vec3 after = segment + 2 < _points.size() ? _points[segment + 2] : 2.0f * to - from;
    return {before, from, to, after};
}

// Needs at least two points. For straight segments with distances 0, 3, 7, a distance of 5 gives
// index 1 and (5 - 3) / 4, so segment 1 at 0.5. At exactly 3 it gives the start of segment 1, so a
// corner already faces the way out.
std::pair<std::size_t, float> TweenPath::Locate(float distance) const {
    // The last sample whose distance is not beyond `distance`, short of the end.
    const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto index = static_cast<std::size_t>(next - _distances.begin() - 1);
    const float span = _distances[index + 1] - _distances[index];
    // Points that coincide leave a span of 0, which must not be divided by.
    const float within = span > 0 ? std::clamp((distance - _distances[index]) / span, 0.0f, 1.0f) : 0;
    const auto segment = index / static_cast<std::size_t>(_samples);
    const auto sample = static_cast<int>(index % static_cast<std::size_t>(_samples));
    return {segment, (static_cast<float>(sample) + within) / static_cast<float>(_samples)};
}

Vec3 TweenPath::PointAt(float distance) const {
    if (_points.size() < 2 || distance <= 0) return _points.front();
    if (distance >= Length()) return _points.back();
    const auto [segment, u] = Locate(distance);
    // Returns the stored point itself, free of the curve's rounding.
    if (u <= 0) return _points[segment];
    if (u >= 1) return _points[segment + 1];
    if (_shape == PathShape::Linear) return glm::mix(_points[segment], _points[segment + 1], u);
    return CatmullRom(Controls(segment), u);
}

Vec3 TweenPath::DirectionAt(float distance) const {
    if (_points.size() < 2) return Vec3(0);
    const auto [segment, u] = Locate(std::clamp(distance, 0.0f, Length()));
    if (_shape == PathShape::Linear) return Normalised(_points[segment + 1] - _points[segment]);
    return Normalised(CatmullRomSlope(Controls(segment), u));
}

}  // namespace Engine
