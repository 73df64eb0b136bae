/*
 * Holds a cubic curve as the polynomial at³ + bt² + ct + d and converts between its parameter t
 * and s, the share of its length covered so far, from 0 to 1. The factories turn control points
 * into coefficients, and `Make` stores them with the total length. Lengths come from numeric
 * integration of the speed, and `S2T` inverts them by iteration, which gives points at even
 * distances.
 */
#include "core/utility/ParametricCurve.h"

#include <array>
#include <stdexcept>

namespace Core {

namespace {

// More than four points are accepted, but only the first four shape the curve.
void NeedFour(std::span<const Engine::Vec3> points) {
    if (points.size() < 4) throw std::out_of_range("A curve needs four control points");
}

}  // namespace

// Fills the ten-point Gauss-Legendre table as pairs of weight and abscissa, mirroring each
// positive abscissa. `GetArcLength` reads it, so it must be filled before `Make` runs.
ParametricCurve::ParametricCurve() {
    const std::pair<float, float> positive[] = {
        {0.2955242247147529f, 0.1488743389816312f}, {0.2692667193099963f, 0.4333953941292472f},
        {0.2190863625159820f, 0.6794095682990244f}, {0.1494513491505806f, 0.8650633666889845f},
        {0.0666713443086881f, 0.9739065285171717f},
    };
    for (const auto& [weight, abscissa] : positive) {
        _gaussWX.emplace_back(weight, -abscissa);
        _gaussWX.emplace_back(weight, abscissa);
    }
}

ParametricCurve ParametricCurve::CreateByBezier(std::span<const Engine::Vec3> points) {
    NeedFour(points);
    const auto [p0, p1, p2, p3] = std::array{points[0], points[1], points[2], points[3]};
    ParametricCurve curve;
    curve.Make(points, -p0 + 3.0f * p1 - 3.0f * p2 + p3, 3.0f * p0 - 6.0f * p1 + 3.0f * p2, 3.0f * p1 - 3.0f * p0, p0);
    return curve;
}

// The curve runs from the second point to the third: t = 0 gives p1 and t = 1 gives p2. The outer
// two only set the directions there.
ParametricCurve ParametricCurve::CreateByCatmull(std::span<const Engine::Vec3> points) {
    NeedFour(points);
    const auto [p0, p1, p2, p3] = std::array{points[0], points[1], points[2], points[3]};
    ParametricCurve curve;
    curve.Make(points, 0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3), 0.5f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3),
               0.5f * (p2 - p0), p1);
    return curve;
}

void ParametricCurve::Make(std::span<const Engine::Vec3> points, Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c,
                           Engine::Vec3 d) {
    _points.assign(points.begin(), points.end());
    _a = a;
    _b = b;
    _c = c;
    _d = d;
    // Comes last because the integration reads the coefficients just stored.
    _arcLength = GetArcLength(1);
}

Engine::Vec3 ParametricCurve::GetPoint(float t) const {
    return _a * (t * t * t) + _b * (t * t) + _c * t + _d;
}

Engine::Vec3 ParametricCurve::GetPointDer(float t) const {
    return 3.0f * _a * (t * t) + 2.0f * _b * t + _c;
}

float ParametricCurve::GetArcLength(float t) const {
    // Maps the table's range of -1 to 1 onto 0 to t. The weights add up to 2, so a constant speed
    // v gives h * 2v = t * v.
    const float h = t * 0.5f;
    float sum = 0;
    for (const auto& [weight, abscissa] : _gaussWX) sum += weight * glm::length(GetPointDer(h + h * abscissa));
    return h * sum;
}

float ParametricCurve::T2S(float t) const {
    // A curve without length would divide by zero, so s is then taken to equal t.
    return HasLength() ? GetArcLength(t) / _arcLength : t;
}

float ParametricCurve::T2SDer(float t) const {
    return HasLength() ? glm::length(GetPointDer(t)) / _arcLength : 1;
}

// Newton's method, starting at t = s. For control points 0, 0, 0 and 1 on a line the curve is t³,
// and s = 0.5 moves t from 0.5 through 1, 0.833 and 0.796 to 0.794, close to the cube root of 0.5.
float ParametricCurve::S2T(float s) const {
    s = s > 1 ? 1.0f : s < 0 ? 0.0f : s;
    float t = s;
    if (!HasLength()) return t;
    for (int step = 0; step < 4; ++step) {
        // Where the curve stands still for a moment (a control point on an end point) the slope is 0 and a step
        // would divide by it; t is then kept.
        const float slope = T2SDer(t);
        // Written as a negation so that a NaN slope stops the loop too.
        if (!(slope > 0)) break;
        t -= (GetArcLength(t) / _arcLength - s) / slope;
    }
    return t;
}

std::vector<float> ParametricCurve::SToTs(std::span<const float> sArr) const {
    std::vector<float> ts;
    ts.reserve(sArr.size());
    for (const float s : sArr) ts.push_back(S2T(s));
    return ts;
}

Engine::Vec3 ParametricCurve::GetPointByS(float s) const {
    return GetPoint(S2T(s));
}

std::vector<Engine::Vec3> ParametricCurve::GetPointsByS(int segment) const {
    if (segment < 1) throw std::invalid_argument("A curve is sampled in at least one segment");
    std::vector<Engine::Vec3> points;
    points.reserve(static_cast<std::size_t>(segment) + 1);
    // Includes both ends: 4 segments give five points, at s = 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i <= segment; ++i) points.push_back(GetPoint(S2T(static_cast<float>(i) / segment)));
    return points;
}

}  // namespace Core
