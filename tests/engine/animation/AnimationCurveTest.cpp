/*
 * Checks how an animation curve is evaluated and how it is read from JSON. A table of samples runs
 * one check over a few shared curves, covering each interpolation mode, the times outside the keys
 * and the empty curve. Two further tests cover the forms a key may take in JSON and the input that
 * has to be refused.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

// One point on one curve. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct Sample {
    const char* Name;
    AnimationCurve Curve;
    float Time;
    float Expected;
};

// Rises by 10 over one second and falls back over two, so at time 2 it is half-way down, at 5. The
// unequal segments would expose a time that isn't scaled to its own segment.
const AnimationCurve Linear({{.Time = 0, .Value = 0}, {.Time = 1, .Value = 10}, {.Time = 3, .Value = 0}});
// A key's mode governs the segment that starts at it. This curve stays at 1 until just before time
// 1, and is 5 from that very time on.
const AnimationCurve Constant({{.Time = 0, .Value = 1, .Mode = Interpolation::Constant},
                               {.Time = 1, .Value = 5, .Mode = Interpolation::Constant}});
// Hermite with flat tangents eases in and out; with tangents equal to the chord's slope it is a straight line.
const AnimationCurve Eased({{.Time = 0, .Value = 0, .Mode = Interpolation::Hermite}, {.Time = 2, .Value = 4}});
// A straight line of slope 2, so 1 at time 0.5. The flat curve above gives 0.625 there: a quarter
// of the way eases to 3/16 - 2/64 = 0.15625, times 4.
const AnimationCurve Sloped({{.Time = 0, .Value = 0, .OutTangent = 2, .Mode = Interpolation::Hermite},
                             {.Time = 2, .Value = 4, .InTangent = 2}});
// Passes its end value on the way: at the middle the end value gives 0.5 and the start tangent 8 ×
// 0.125 = 1, together 1.5.
const AnimationCurve Overshoot({{.Time = 0, .Value = 0, .OutTangent = 8, .Mode = Interpolation::Hermite},
                                {.Time = 1, .Value = 1, .InTangent = 0}});

class SampleTest : public ::testing::TestWithParam<Sample> {};

TEST_P(SampleTest, GivesTheValueOfItsSegment) {
    EXPECT_NEAR(GetParam().Curve.Evaluate(GetParam().Time), GetParam().Expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, SampleTest,
                         ::testing::Values(Sample{"LinearBeforeFirstKeyHolds", Linear, -1, 0},
                                           Sample{"LinearMidSegment", Linear, 0.25f, 2.5f},
                                           Sample{"LinearOnKey", Linear, 1, 10},
                                           Sample{"LinearSecondSegment", Linear, 2, 5},
                                           Sample{"LinearAfterLastKeyHolds", Linear, 9, 0},
                                           Sample{"ConstantHoldsUntilNextKey", Constant, 0.999f, 1},
                                           Sample{"ConstantTakesNextKeyOnIt", Constant, 1, 5},
                                           Sample{"HermiteFlatIsSlowAtStart", Eased, 0.5f, 0.625f},
                                           Sample{"HermiteFlatMidpoint", Eased, 1, 2},
                                           Sample{"HermiteChordSlopeIsStraight", Sloped, 0.5f, 1},
                                           Sample{"HermiteSteepTangentOvershoots", Overshoot, 0.5f, 1.5f},
                                           Sample{"EmptyCurveIsZero", AnimationCurve(), 3, 0}),
                         [](const auto& info) { return info.param.Name; });

TEST(AnimationCurveTest, ReadsEveryFormOfKeySortedByTime) {
    // The keys are given out of order and have to come back sorted by time. Two numbers make a
    // linear key, and four make a Hermite key whose last two are the tangents in and out.
    const AnimationCurve curve = AnimationCurve::FromJson(Json::parse(R"([
        [2, 4, 1, 3],
        {"time": 1, "value": 5, "mode": "constant"},
        [0, 0]
    ])"));
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].Mode, Interpolation::Linear);
    EXPECT_EQ(curve.Keys()[1].Mode, Interpolation::Constant);
    EXPECT_EQ(curve.Keys()[2].Mode, Interpolation::Hermite);
    EXPECT_EQ(curve.Keys()[2].InTangent, 1);
    EXPECT_EQ(curve.Keys()[2].OutTangent, 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.5f);
    // The constant key at time 1 holds its 5 up to time 2, whatever the mode of the key that ends
    // the segment.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 5);
    EXPECT_FLOAT_EQ(curve.Duration(), 2);
}

TEST(AnimationCurveTest, RefusesMalformedKeys) {
    // In turn: a key with no value, a key of three numbers, an unknown mode, a key that is neither
    // list nor object, and a curve that is not a list. The common base class is expected, so the
    // kind of exception is left open.
    for (const char* keys :
         {R"([[0]])", R"([[0, 1, 2]])", R"([{"time": 0, "value": 1, "mode": "cubic"}])", R"([7])", R"({"time": 0})"}) {
        EXPECT_THROW(AnimationCurve::FromJson(Json::parse(keys)), std::exception) << keys;
    }
}

}  // namespace
}  // namespace Engine
