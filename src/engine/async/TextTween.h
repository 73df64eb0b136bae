/// Typing: a tween that reveals a text a character at a time, from nothing or over the text shown before, keeping
/// rich-text tags such as <b> or <color=#ff0000> whole.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Tween.h"

namespace Engine {

/// The byte lengths of the partial texts that typing shows: entry n ends after n characters and any tags that
/// follow them, so the last entry is the whole text. Characters are UTF-8 code points. With `richText`, tags count
/// for nothing and are never cut.
std::vector<std::size_t> TypingStops(std::string_view text, bool richText);

/// What typing from `start` to `end` shows after `count` characters: the first `count` characters of `end`, then
/// the rest of `start` after its own first `count`. Once `start` is used up, the same as typing `end` from nothing.
/// With `richText`, tags count for nothing and are never cut, and each part keeps its styles: the part of `end`
/// closes the <b>, <i>, <color> and <size> runs that it leaves open, and the rest of `start` opens again those that
/// were open where it begins.
std::string TypedOver(std::string_view start, std::string_view end, std::size_t count, bool richText);

namespace Detail {

template <class Setter>
struct TypingAnimator {
    Setter Set;
    std::string Text;
    std::vector<std::size_t> Stops;
    std::size_t Shown = static_cast<std::size_t>(-1);

    void operator()(TweenFrame& frame) {
        if (frame.Kind == TweenFrame::Step::Capture) return;
        const std::size_t characters = Stops.size() - 1;
        const float reached = std::floor(std::clamp(frame.Progress, 0.0f, 1.0f) * static_cast<float>(characters));
        const std::size_t count = frame.Progress >= 1 ? characters : static_cast<std::size_t>(reached);
        if (count == Shown) return;
        Shown = count;
        Set(std::string_view(Text).substr(0, Stops[count]));
    }
};

template <class Setter>
struct RetypingAnimator {
    Setter Set;
    std::string Start, End;
    bool RichText;
    std::size_t Characters;
    std::size_t Shown = static_cast<std::size_t>(-1);

    void operator()(TweenFrame& frame) {
        if (frame.Kind == TweenFrame::Step::Capture) return;
        const float reached = std::floor(std::clamp(frame.Progress, 0.0f, 1.0f) * static_cast<float>(Characters));
        const std::size_t count = frame.Progress >= 1 ? Characters : static_cast<std::size_t>(reached);
        if (count == Shown) return;
        Shown = count;
        const std::string text = TypedOver(Start, End, count, RichText);
        Set(std::string_view(text));
    }
};

}  // namespace Detail

namespace Tweens {

/// Types `text` over `duration`, handing `set` each partial text as it changes, from none at all to the whole.
template <class Setter>
    requires std::invocable<Setter&, std::string_view>
Tween TypeText(Scope& scope, Setter set, std::string text, Seconds duration, bool richText = true) {
    std::vector<std::size_t> stops = TypingStops(text, richText);
    return Tween(Detail::StartTween(scope,
                                    Detail::TypingAnimator<Setter>{std::move(set), std::move(text), std::move(stops)},
                                    duration.Value, false));
}

/// Types `end` over `start` during `duration`: each step shows one more character of `end` in place of the one of
/// `start` at that place, as `TypedOver` says, from `start` itself to `end`. It takes as many steps as the longer
/// of the two has characters.
template <class Setter>
    requires std::invocable<Setter&, std::string_view>
Tween TypeText(Scope& scope, Setter set, std::string start, std::string end, Seconds duration, bool richText = true) {
    const std::size_t characters = std::max(TypingStops(start, richText).size(), TypingStops(end, richText).size()) - 1;
    return Tween(Detail::StartTween(
        scope, Detail::RetypingAnimator<Setter>{std::move(set), std::move(start), std::move(end), richText, characters},
        duration.Value, false));
}

}  // namespace Tweens

}  // namespace Engine
