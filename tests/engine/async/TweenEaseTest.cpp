/*
 * Checks the easing curves in two ways: against a table of known values, and by rules that hold
 * for whole families of curves, going through the enum so that a newly added curve is covered too.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/Ease.h"
#include "engine/base/Enum.h"

namespace {

using namespace Engine;
using ::testing::FloatNear;

TEST(TweenEaseTest, CurvesPassThroughKnownPoints) {
    struct Case {
        Ease Curve;
        float T;
        float Expected;
    };
    // In-out curves are sampled at 0.25, because at 0.5 their symmetry gives 0.5 whatever the
    // shape. Most values there are half of the In curve at 0.5, such as 0.25 / 2 = 0.125 for
    // InOutQuad; InOutBack and InOutElastic don't follow that. Back and Elastic leave the range 0
    // to 1, so results must not be clamped.
    const std::vector<Case> cases{
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InOutCirc, 0.25f, 0.066987f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(EaseAt(c.Curve, c.T), FloatNear(c.Expected, 1e-5f)) << EnumName(c.Curve) << " at " << c.T;
    }
}

TEST(TweenEaseTest, EveryCurveFixesItsEndsAndMirrorsItsPartner) {
    for (const Ease ease : EnumValues<Ease>()) {
        const std::string name(EnumName(ease));
        // The ends are compared exactly: a bare exponential formula such as 2^(10t - 10) would
        // give about 0.001 at 0.
        EXPECT_EQ(EaseAt(ease, 0), 0) << name;
        EXPECT_EQ(EaseAt(ease, 1), 1) << name;
        EXPECT_EQ(EaseAt(ease, -0.5f), 0) << name << " below the range";
        EXPECT_EQ(EaseAt(ease, 1.5f), 1) << name << " beyond it";
        for (const float t : {0.1f, 0.37f, 0.5f, 0.8f}) {
            // Must be tested before "In", which these names also start with.
            if (name.starts_with("InOut")) {
                EXPECT_THAT(EaseAt(ease, t) + EaseAt(ease, 1 - t), FloatNear(1, 1e-5f)) << name << " at " << t;
            } else if (name.starts_with("In")) {
                // "InQuad" becomes "OutQuad". The result is dereferenced unchecked, so each In
                // curve needs an Out partner in the enum.
                const Ease out = *EnumFromName<Ease>("Out" + name.substr(2));
                // For example, OutQuad at 0.8 is 0.96, which is 1 minus InQuad at 0.2, or 0.04.
                EXPECT_THAT(EaseAt(out, t), FloatNear(1 - EaseAt(ease, 1 - t), 1e-5f)) << name << " at " << t;
            }
        }
    }
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

}  // namespace
