/// A smooth path through points (centripetal Catmull-Rom, so it neither loops nor overshoots at sharp turns), and
/// evenly spaced samples along it: how tools travel along a path and how drawn lines are smoothed.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class CatmullRomSpline {
public:
    CatmullRomSpline() = default;
    explicit CatmullRomSpline(std::vector<Vec3> points, bool closed = false);

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);
    bool IsClosed() const { return _isClosed; }
    void SetClosed(bool closed);

    /// The length along the curve, in the points' units.
    float Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
    /// The point that far along the curve, clamped to its ends (wrapped when closed).
    Vec3 PointAtDistance(float distance) const;
    /// The direction of travel there, unit length; +x for a path of fewer than two distinct points.
    Vec3 TangentAtDistance(float distance) const;
    /// At a fraction of the length.
    Vec3 PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }

    /// `count` points (at least 2) evenly spaced by length, both ends included. Fewer than two points give them.
    std::vector<Vec3> SampleEvenly(int count) const;
    void SampleEvenly(int count, std::vector<Vec3>& into) const;
    /// Points about `spacing` apart, both ends included.
    std::vector<Vec3> SampleBySpacing(float spacing) const;

private:
    /// Segment `segment`'s point at parameter t in [0, 1].
    Vec3 Evaluate(std::size_t segment, float t) const;
    std::size_t SegmentCount() const;
    void Measure();

    std::vector<Vec3> _points;
    bool _isClosed = false;
    /// Arc length at each of `SamplesPerSegment` steps of every segment, from 0.
    std::vector<float> _lengths;
};

}  // namespace Engine
