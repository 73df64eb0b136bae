/// Quadratic and cubic Bezier curves, evaluated at a parameter or sampled into point lists for paths.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Core {

class BesselHelper {
public:
    /// (1-t)^2 origin + 2t(1-t) controller + t^2 end.
    static Engine::Vec3 Bessel2(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint, Engine::Vec3 endPoint, float t);
    /// `Bessel2` at t = i / pointCount for i = 1 ... pointCount: the start is left out and the last point is the
    /// end. Empty for 0; throws std::invalid_argument for a negative count.
    static std::vector<Engine::Vec3> Bessel2Path(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint,
                                                 Engine::Vec3 endPoint, int pointCount);

    static Engine::Vec3 Bessel3(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint1, Engine::Vec3 controllerPoint2,
                                Engine::Vec3 endPoint, float t);
    /// As `Bessel2Path`, on the cubic curve.
    static std::vector<Engine::Vec3> Bessel3Path(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint1,
                                                 Engine::Vec3 controllerPoint2, Engine::Vec3 endPoint, int pointCount);
    /// `pointCount` + 1 points at equal distances along the cubic curve, both ends included. Throws
    /// std::invalid_argument for a count below 1.
    static std::vector<Engine::Vec3> Bessel3AveragePointPath(Engine::Vec3 originPoint, Engine::Vec3 controllerPoint1,
                                                             Engine::Vec3 controllerPoint2, Engine::Vec3 endPoint,
                                                             int pointCount);
};

}  // namespace Core
