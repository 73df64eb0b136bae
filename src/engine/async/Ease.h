/// How a tween's progress speeds up and slows down: curves from elapsed time to the share of the way travelled.
#pragma once

namespace Engine {

/// "In" starts slowly, "Out" ends slowly, "InOut" does both. Back overshoots, Elastic springs, Bounce bounces.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The engine's rule for a tween that names no ease.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The share of the way travelled after the share `t` of the time, for `t` from 0 to 1. Every curve maps 0 to 0 and
/// 1 to 1 exactly; Back and Elastic leave that range in between.
float EaseAt(Ease ease, float t);

}  // namespace Engine
