/*
 * Evaluates Bezier curves from their weighted control points and samples them into paths. The two
 * plain path methods share one sampler with even steps of t, so their points crowd together where
 * the curve is slow. The average path goes through `ParametricCurve` instead, which spaces the
 * points by length.
 */
#include "core/utility/BesselHelper.h"

#include <array>
#include <stdexcept>

#include "core/utility/ParametricCurve.h"

namespace Core {

namespace {

template <class Point>
std::vector<Engine::Vec3> Sample(int pointCount, Point point) {
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (pointCount < 0) throw std::invalid_argument("A path cannot have a negative number of points");
    std::vector<Engine::Vec3> path;
    path.reserve(static_cast<std::size_t>(pointCount));
    // Starts at 1 to leave out the origin: a count of 4 gives t = 0.25, 0.5, 0.75 and 1. A count
    // of 0 never reaches the division.
    for (int i = 1; i <= pointCount; ++i) path.push_back(point(static_cast<float>(i) / pointCount));
    return path;
}

}  // namespace

Engine::Vec3 BesselHelper::Bessel2(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint, Engine::Vec3 endPoint,
                                   float t) {
    const float u = 1 - t;
    // The weights add up to 1 for every t. At t = 0.5 they are 0.25, 0.5 and 0.25, so origin 0,
    // controller 10 and end 20 give 5 + 5 = 10.
    return u * u * originPoint + 2 * t * u * controllerPoint + t * t * endPoint;
}

std::vector<Engine::Vec3> BesselHelper::Bessel2Path(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint,
                                                    Engine::Vec3 endPoint, int pointCount) {
    return Sample(pointCount, [&](float t) { return Bessel2(originPoint, controllerPoint, endPoint, t); });
}

Engine::Vec3 BesselHelper::Bessel3(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint1,
                                   Engine::Vec3 controllerPoint2, Engine::Vec3 endPoint, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * originPoint + 3 * t * u * u * controllerPoint1 + 3 * t * t * u * controllerPoint2 +
           t * t * t * endPoint;
}

std::vector<Engine::Vec3> BesselHelper::Bessel3Path(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint1,
                                                    Engine::Vec3 controllerPoint2, Engine::Vec3 endPoint,
                                                    int pointCount) {
    return Sample(pointCount,
                  [&](float t) { return Bessel3(originPoint, controllerPoint1, controllerPoint2, endPoint, t); });
}

std::vector<Engine::Vec3> BesselHelper::Bessel3AveragePointPath(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint1,
                                                                Engine::Vec3 controllerPoint2, Engine::Vec3 endPoint,
                                                                int pointCount) {
    const std::array points{originPoint, controllerPoint1, controllerPoint2, endPoint};
    // Unlike `Bessel3Path`, the result begins with the origin, so it has one point more than
    // `pointCount`.
    return ParametricCurve::CreateByBezier(points).GetPointsByS(pointCount);
}

}  // namespace Core
