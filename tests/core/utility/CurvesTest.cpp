/*
 * Checks points, lengths and equal spacing on Bezier and Catmull-Rom curves against values that
 * can be worked out by hand. The paths from BesselHelper are compared with known points, and its
 * equally spaced path is measured with ParametricCurve: SharesAlong finds the parameter of each
 * point again and turns it into a share of the length. The end points and the control point
 * declared below are shared by the tests of both classes.
 */
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/utility/BesselHelper.h"
#include "core/utility/ParametricCurve.h"

namespace Testing {
namespace {

using Core::BesselHelper;
using Core::ParametricCurve;
using Engine::Vec3;

// The tolerance holds for each axis by itself, not for the distance, and a failure names the axis.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One NaN or infinite coordinate is enough for false; dividing by a slope of zero would leave such
// a value.
bool IsFinite(Vec3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

/// The shares of the length reached at each point, which equal spacing makes i / n.
std::vector<float> SharesAlong(const ParametricCurve& curve, const std::vector<Vec3>& points) {
    std::vector<float> shares;
    for (const Vec3& point : points) {
        // The points lie on the curve: find the t of each by a fine search, then measure up to it.
        float bestT = 0;
        float bestDistance = INFINITY;
        // Tries t in steps of 0.00005, both ends included. Of equally near points the first is
        // kept, and a NaN distance is never smaller, so it cannot win.
        for (int i = 0; i <= 20000; ++i) {
            const float t = i / 20000.0f;
            if (const float d = glm::length(curve.GetPoint(t) - point); d < bestDistance) {
                bestDistance = d;
                bestT = t;
            }
        }
        shares.push_back(curve.T2S(bestT));
    }
    return shares;
}

const Vec3 origin(0, 0, 0);
const Vec3 control(0, 4, 0);
const Vec3 end(4, 4, 0);

TEST(BesselHelper, PathsLeaveOutTheStartAndEndOnTheEndPoint) {
    const std::vector<Vec3> path = BesselHelper::Bessel2Path(origin, control, end, 4);
    ASSERT_EQ(path.size(), 4u);
    // With a count of 4 the path holds the points at t = 0.25, 0.5, 0.75 and 1, so element i
    // belongs to (i + 1) / 4.
    for (int i = 0; i < 4; ++i) {
        ExpectNear(path[i], BesselHelper::Bessel2(origin, control, end, (i + 1) * 0.25f));
    }
    // Compared exactly: the path must stop on the end point itself, without rounding.
    EXPECT_EQ(path.back(), end);
    // At t = 0.5 the three points weigh 1/4, 1/2 and 1/4, so x = 4/4 = 1 and y = 4/2 + 4/4 = 3.
    ExpectNear(BesselHelper::Bessel2(origin, control, end, 0.5f), Vec3(1, 3, 0));

    const Vec3 control2(4, 0, 0);
    EXPECT_EQ(BesselHelper::Bessel3(origin, control, control2, end, 0), origin);
    EXPECT_EQ(BesselHelper::Bessel3(origin, control, control2, end, 1), end);
    const std::vector<Vec3> cubic = BesselHelper::Bessel3Path(origin, control, control2, end, 2);
    ASSERT_EQ(cubic.size(), 2u);
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8: x and y both come to 12/8 + 4/8 = 2.
    ExpectNear(cubic[0], Vec3(2, 2, 0));
    EXPECT_EQ(cubic[1], end);

    // A count of zero is allowed and gives no points; a negative one throws.
    EXPECT_TRUE(BesselHelper::Bessel2Path(origin, control, end, 0).empty());
    EXPECT_THROW(BesselHelper::Bessel2Path(origin, control, end, -1), std::invalid_argument);
    EXPECT_THROW(BesselHelper::Bessel3Path(origin, control, control2, end, -1), std::invalid_argument);
}

TEST(ParametricCurve, AStraightBezierCurveIsMeasuredAndSampledExactly) {
    // Four control points at equal distances on a line make x = 3t, so the length is 3 and the
    // share s equals t. The fifth lies far away, so any use of it would show in the length.
    const std::array points{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(99, 0, 0)};
    const ParametricCurve line = ParametricCurve::CreateByBezier(points);
    EXPECT_NEAR(line.ArcLength(), 3, 1e-5f);
    EXPECT_EQ(line.Points().size(), 5u);
    ExpectNear(line.GetPoint(0.5f), Vec3(1.5f, 0, 0));  // the fifth point is ignored
    for (const float s : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(line.S2T(s), s, 1e-5f) << s;
    // S2T holds its argument within 0 to 1.
    EXPECT_EQ(line.S2T(1.5f), line.S2T(1));
    EXPECT_EQ(line.S2T(-0.5f), line.S2T(0));
    // The arc length is not clamped: going back from 0 to t = -1 covers 3 units in the other
    // direction, hence the minus sign.
    EXPECT_NEAR(line.GetArcLength(-1), -3, 1e-4f);

    const std::vector<Vec3> samples = line.GetPointsByS(3);
    // Three intervals give four points, because the start is included here, unlike in the Bessel2
    // and Bessel3 paths.
    ASSERT_EQ(samples.size(), 4u);
    for (int i = 0; i < 4; ++i) ExpectNear(samples[i], Vec3(static_cast<float>(i), 0, 0));

    const std::array shares{0.0f, 0.5f};
    const std::vector<float> ts = line.SToTs(shares);
    ASSERT_EQ(ts.size(), 2u);
    EXPECT_NEAR(ts[1], 0.5f, 1e-5f);
    ExpectNear(line.GetPointByS(0.5f), Vec3(1.5f, 0, 0));

    EXPECT_EQ(line.GaussWX().size(), 10u);
    float weights = 0;
    for (const auto& [weight, abscissa] : line.GaussWX()) weights += weight;
    EXPECT_NEAR(weights, 2, 1e-5f) << "the rule integrates 1 over [-1, 1]";
}

TEST(ParametricCurve, EqualDistancesHoldWhereTheCurveBendsAndWhereItStandsStill) {
    const Vec3 sharpTurn(0, 10, 0);
    const std::vector<Vec3> even = BesselHelper::Bessel3AveragePointPath(origin, sharpTurn, sharpTurn, end, 4);
    // Four equal steps and the start as well make five points.
    ASSERT_EQ(even.size(), 5u);
    ExpectNear(even.front(), origin);
    ExpectNear(even.back(), end);
    const std::array points{origin, sharpTurn, sharpTurn, end};
    const ParametricCurve curve = ParametricCurve::CreateByBezier(points);
    const std::vector<float> shares = SharesAlong(curve, even);
    // The shares must be 0, 0.25, 0.5, 0.75 and 1; the tolerance leaves room for the steps of the
    // search in SharesAlong.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(shares[i], i / 4.0f, 2e-3f) << i;

    const std::vector<float> uneven =
        SharesAlong(curve, BesselHelper::Bessel3Path(origin, sharpTurn, sharpTurn, end, 4));
    // The first point of this path is the one at t = 0.25. Its share must lie clearly away from
    // 0.25, which shows that the curve is uneven enough for the check above to mean something.
    EXPECT_GT(std::abs(uneven[0] - 0.25f), 0.02f) << "sampling by parameter does not space the points equally";

    // Control points on the end points: the curve stands still at both ends, where the length has no slope.
    const std::vector<Vec3> still = BesselHelper::Bessel3AveragePointPath(origin, origin, end, end, 4);
    ASSERT_EQ(still.size(), 5u);
    for (const Vec3& point : still) EXPECT_TRUE(IsFinite(point));
    ExpectNear(still.front(), origin);
    ExpectNear(still.back(), end);
    // The control points lie symmetrically about the middle, so half the length is reached halfway
    // between the ends, at (2, 2, 0).
    ExpectNear(still[2], (origin + end) * 0.5f);

    // With all four points in one place the length is zero, and a share of it could become 0 / 0;
    // the samples must still be that point.
    const std::array onePlace{end, end, end, end};
    for (const Vec3& point : ParametricCurve::CreateByBezier(onePlace).GetPointsByS(2)) EXPECT_EQ(point, end);

    // Zero is refused here, while the plain paths accept it.
    EXPECT_THROW(BesselHelper::Bessel3AveragePointPath(origin, sharpTurn, sharpTurn, end, 0), std::invalid_argument);
}

TEST(ParametricCurve, ACatmullRomSegmentRunsFromTheSecondPointToTheThird) {
    const std::array points{Vec3(-1, 0, 0), Vec3(0, 0, 0), Vec3(1, 2, 0), Vec3(2, 0, 1)};
    const ParametricCurve segment = ParametricCurve::CreateByCatmull(points);
    ExpectNear(segment.GetPoint(0), points[1]);
    ExpectNear(segment.GetPoint(1), points[2]);
    // (1, 2, 0) - (-1, 0, 0) = (2, 2, 0), and half of that is (1, 1, 0).
    ExpectNear(segment.GetPointDer(0), (points[2] - points[0]) * 0.5f);  // the tangent of Catmull-Rom

    // One point fewer than the four that a segment needs.
    const std::array three{Vec3(0), Vec3(1), Vec3(2)};
    EXPECT_THROW(ParametricCurve::CreateByCatmull(three), std::out_of_range);
    EXPECT_THROW(ParametricCurve::CreateByBezier(three), std::out_of_range);
}

}  // namespace
}  // namespace Testing
