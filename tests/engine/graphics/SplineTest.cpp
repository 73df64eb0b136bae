/*
 * Checks the Catmull-Rom spline by itself, without a scene: its length, points and tangents by
 * distance, and samples spaced by count or by gap. The tests go from an uneven curve through
 * straight and closed paths to splines with no, one or repeated points, which must still give
 * usable answers.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Spline.h"

namespace Testing {
namespace {

using Engine::CatmullRomSpline;
using Engine::Vec3;

TEST(SplineTest, SamplesAreEvenlySpacedAndPassThroughThePoints) {
    // The last two points are 0.2 apart after gaps of 2 and more, so samples spread by segment
    // rather than by arc length would fail the spacing check.
    const CatmullRomSpline spline({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, -1, 0}, {4.2f, -1, 0}});
    const std::vector<Vec3> samples = spline.SampleEvenly(41);
    ASSERT_EQ(samples.size(), 41u);
    EXPECT_EQ(samples.front(), Vec3(0));
    EXPECT_NEAR(glm::distance(samples.back(), Vec3(4.2f, -1, 0)), 0, 1e-4f);
    const float step = spline.Length() / 40;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Chords are a little shorter than the arcs between them.
        EXPECT_NEAR(glm::distance(samples[i], samples[i - 1]), step, step * 0.05f) << i;
    }
    for (const Vec3 point : spline.Points()) {
        float nearest = 1e9f;
        for (float d = 0; d <= spline.Length(); d += 0.001f) {
            nearest = std::min(nearest, glm::distance(spline.PointAtDistance(d), point));
        }
        EXPECT_LT(nearest, 2e-3f);
    }
}

TEST(SplineTest, StraightPathsStayStraight) {
    const CatmullRomSpline spline({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}});
    EXPECT_NEAR(spline.Length(), 5, 1e-3f);
    EXPECT_NEAR(spline.PointAtDistance(3.5f).x, 3.5f, 1e-3f);
    EXPECT_NEAR(spline.PointAtDistance(3.5f).y, 0, 1e-5f);
    EXPECT_EQ(spline.TangentAtDistance(1), Vec3(1, 0, 0));
    // Distances off either end of an open spline give that end.
    EXPECT_EQ(spline.PointAtDistance(-1), Vec3(0));
    EXPECT_NEAR(spline.PointAtDistance(9).x, 5, 1e-5f);
    // Five units at 0.5 make 10 gaps, hence 11 samples with both ends.
    EXPECT_EQ(spline.SampleBySpacing(0.5f).size(), 11u);
}

TEST(SplineTest, ClosedPathsWrapAndFewPointsGiveThemselves) {
    const CatmullRomSpline loop({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    EXPECT_GT(loop.Length(), 4);
    EXPECT_NEAR(glm::distance(loop.PointAtDistance(loop.Length() + 0.5f), loop.PointAtDistance(0.5f)), 0, 1e-4f);
    const std::vector<Vec3> samples = loop.SampleEvenly(9);
    // The ninth sample falls a full length along and must equal the start exactly.
    EXPECT_EQ(samples.front(), samples.back());

    EXPECT_TRUE(CatmullRomSpline().SampleEvenly(5).empty());
    EXPECT_EQ(CatmullRomSpline({{1, 2, 3}}).SampleEvenly(5), std::vector<Vec3>{Vec3(1, 2, 3)});
    const CatmullRomSpline repeated({{1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(repeated.Length(), 0);
    // With a length of zero there is no fraction to work out, yet the point itself must come back.
    EXPECT_EQ(repeated.PointAtDistance(1), Vec3(1, 1, 0));
}

}  // namespace
}  // namespace Testing
