/*
 * Computes each easing curve from a closed formula, with no state between calls. `EaseAt` settles
 * both ends itself and then picks the formula; the helpers supply the power and bounce shapes.
 * Most "Out" curves are the "In" curve turned round, 1 - f(1 - t), and the "InOut" ones join two
 * half-size copies at 0.5.
 */
#include "engine/async/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// Back's overshoot: about a tenth of the way beyond the end.
constexpr float BackOvershoot = 1.70158f;
/// Elastic's period, as a share of the tween.
constexpr float ElasticPeriod = 0.3f;

// Four arcs of one parabola, each shifted to its own lowest point. `n` is `d` squared, so
// neighbouring arcs meet at exactly 1: at t = 1 / d the first gives 1, and the second gives 0.25 +
// 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Also takes a negative `t`, as Back passes it: an odd power keeps the sign, an even one drops it.
float InPower(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

float OutPower(float t, int power) {
    return 1 - InPower(1 - t, power);
}

// For power 2, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 0.875; both branches reach 0.5 in
// the middle.
float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2 * t, power) / 2 : 1 - InPower(2 - 2 * t, power) / 2;
}

}  // namespace

float EaseAt(Ease ease, float t) {
    // The ends are fixed here because some formulas miss them: InExpo would give 2^-10, about
    // 0.001, at 0. It also keeps the square roots of the Circ curves from going negative.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c1 = BackOvershoot;
    // Each half of the in-out curve is scaled by a half, so its overshoot is raised to about 2.59
    // to still swing out by roughly a tenth.
    constexpr float c2 = BackOvershoot * 1.525f;
    // One more than `c1`, so that `c3 - c1` is 1 and the cubic ends at 1.
    constexpr float c3 = BackOvershoot + 1;
    constexpr float elastic = 2 * Pi / ElasticPeriod;
    // Shifting by a quarter period puts the sine at a peak where the curve meets its end, so the
    // spring lands on 1 rather than on a zero crossing.
    constexpr float quarter = ElasticPeriod / 4;
    // The in-out curve springs on each half with a period half as long again, measured in half-tween units.
    constexpr float elasticInOut = 2 * Pi / (ElasticPeriod * 1.5f);
    constexpr float quarterInOut = ElasticPeriod * 1.5f / 4;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - InPower(2 - 2 * t, 2)) + 1) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            // InBack turned round; `t - 1` is negative, which flips the sign of the cubic term
            // only.
            return 1 + c3 * InPower(t - 1, 3) + c1 * InPower(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? InPower(2 * t, 2) * ((c2 + 1) * 2 * t - c2) / 2
                            : (InPower(2 * t - 2, 2) * ((c2 + 1) * (2 * t - 2) + c2) + 2) / 2;
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((t - 1 - quarter) * elastic);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((t - quarter) * elastic) + 1;
        case Ease::InOutElastic: {
            // Shared by both halves. At t = 0.5 the sine is -1, so the branches give 1 / 2 and -1
            // / 2 + 1, the same point.
            const float wave = std::sin((2 * t - 1 - quarterInOut) * elasticInOut);
            return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(10 - 20 * t) * wave / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // At 0.25 the first half takes OutBounce(0.5) = 0.765625 and gives about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

}  // namespace Engine
