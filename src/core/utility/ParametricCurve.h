/// A cubic curve P(t) = A t^3 + B t^2 + C t + D for t from 0 to 1, made from four control points as a Bezier curve
/// or a Catmull-Rom segment, that can be sampled at equal distances along its length.
///
/// Lengths are Gauss-Legendre integrals of the speed over 10 nodes; a share of the length is turned back into t by
/// four Newton steps. The whole length is worked out once, when the curve is made, which never changes it after.
/// All arithmetic is in single precision.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace Core {

class ParametricCurve {
public:
    /// The nodes of the length integral on [-1, 1] as (weight, abscissa), by growing distance from 0 and the
    /// negative one of each pair first.
    using GaussNodes = std::vector<std::pair<float, float>>;

    /// The cubic Bezier curve of the first four points. Throws std::out_of_range for fewer; more are ignored.
    static ParametricCurve CreateByBezier(std::span<const Engine::Vec3> points);
    /// The Catmull-Rom segment of the first four points, from the second to the third.
    static ParametricCurve CreateByCatmull(std::span<const Engine::Vec3> points);

    Engine::Vec3 GetPoint(float t) const;
    /// dP/dt.
    Engine::Vec3 GetPointDer(float t) const;
    /// From 0 to `t`; negative for a negative `t`.
    float GetArcLength(float t) const;
    /// The share of the whole length reached at `t`.
    float T2S(float t) const;
    /// The derivative of `T2S`.
    float T2SDer(float t) const;
    /// The t at which the share `s` (clamped to [0, 1]) is reached. The result itself is not clamped.
    float S2T(float s) const;
    std::vector<float> SToTs(std::span<const float> sArr) const;
    Engine::Vec3 GetPointByS(float s) const;
    /// `segment` + 1 points at equal distances along the curve, both ends included. Throws std::invalid_argument
    /// for a `segment` below 1.
    std::vector<Engine::Vec3> GetPointsByS(int segment) const;

    /// The control points that the curve was made from.
    const std::vector<Engine::Vec3>& Points() const { return _points; }
    Engine::Vec3 A() const { return _a; }
    Engine::Vec3 B() const { return _b; }
    Engine::Vec3 C() const { return _c; }
    Engine::Vec3 D() const { return _d; }
    float ArcLength() const { return _arcLength; }
    const GaussNodes& GaussWX() const { return _gaussWX; }

private:
    ParametricCurve();
    void Make(std::span<const Engine::Vec3> points, Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d);
    /// A curve that stays in one place has no length to share out; its shares are then taken as its parameter.
    bool HasLength() const { return _arcLength > 0; }

    std::vector<Engine::Vec3> _points;
    Engine::Vec3 _a{0}, _b{0}, _c{0}, _d{0};
    float _arcLength = 0;
    GaussNodes _gaussWX;
};

}  // namespace Core
