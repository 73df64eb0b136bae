/// How a panel comes onto the screen and leaves it. The two lists mirror each other value by value.
#pragma once

#include <cstdint>

namespace Core {

enum class UIPanelAnimShowMode : std::int32_t {
    /// At once, with no tween.
    Default,
    LeftToCenter,
    RightToCenter,
    TopToCenter,
    BottomToCenter,
    /// Grows from nothing.
    ZeroToOne,
    Fade,
    /// One of `Default` to `Fade`, drawn anew for each show.
    Random,
    /// The backdrop fades in and the card grows: the boards named by `UIPanelAnimExtraAttribute`.
    Extras,
};

enum class UIPanelAnimHideMode : std::int32_t {
    Default,
    CenterToLeft,
    CenterToRight,
    CenterToTop,
    CenterToBottom,
    OneToZero,
    Fade,
    Random,
    Extras,
};

}  // namespace Core
