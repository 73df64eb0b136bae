/// Fades and colour changes of anything that shows a colour or an alpha, whatever draws it.
///
/// A target with `Color GetColor() const` and `void SetColor(Color)` can fade and change colour; one with
/// `float Alpha() const` and `void SetAlpha(float)`, such as a group that fades its children, can fade. Each tween
/// has the target as its target.
#pragma once

#include <concepts>

#include "engine/async/Tween.h"
#include "engine/base/Math.h"

namespace Engine {

template <class T>
concept HasColor = requires(T& target, const T& shown, Color color) {
    { shown.GetColor() } -> std::convertible_to<Color>;
    target.SetColor(color);
};

template <class T>
concept HasAlpha = requires(T& target, const T& shown, float alpha) {
    { shown.Alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

}  // namespace Engine

namespace Engine::Tweens {

/// Tweens the alpha alone, so that the colour may change meanwhile. An alpha of its own is preferred to the
/// colour's.
template <class T>
    requires HasAlpha<T> || HasColor<T>
Tween Fade(Scope& scope, T& target, float alpha, Seconds duration) {
    T* shown = &target;
    if constexpr (HasAlpha<T>) {
        return To(
                   scope, [shown] { return static_cast<float>(shown->Alpha()); },
                   [shown](float value) { shown->SetAlpha(value); }, alpha, duration)
            .SetTarget(target);
    } else {
        return To(
                   scope, [shown] { return Color(shown->GetColor()).a; },
                   [shown](float value) { shown->SetColor(Color(shown->GetColor()).WithAlpha(value)); }, alpha,
                   duration)
            .SetTarget(target);
    }
}

template <HasColor T>
Tween ColorTo(Scope& scope, T& target, Color color, Seconds duration) {
    T* shown = &target;
    return To(
               scope, [shown] { return Color(shown->GetColor()); }, [shown](Color value) { shown->SetColor(value); },
               color, duration)
        .SetTarget(target);
}

}  // namespace Engine::Tweens
