/// Typing a label's text: the dialogue, story and completion screens reveal their texts with it.
#pragma once

#include <string>

#include "core/Core.h"
#include "engine/async/TextTween.h"
#include "engine/ui/text/Label.h"

namespace Core {

/// What the part of the text not typed yet shows while typing: nothing special, or random characters of a set.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

struct TextTweenExtension {
    /// A tween that types `endValue` into the label over `duration`, a character at a time, over the text the label
    /// shows when it is made; with `richTextEnabled` its tags appear whole. With a scramble mode other than None the
    /// characters not typed yet show random ones: those of `scrambleChars` when it is not empty, else the mode's own
    /// set (Custom with no characters scrambles nothing). The label is its target and its owner, so the tween ends
    /// with the label. Chain the ease and delay onto it.
    static Tween TweenText(Label& target, std::string endValue, Seconds duration, bool richTextEnabled = true,
                           ScrambleMode scrambleMode = ScrambleMode::None, std::string scrambleChars = {});
};

}  // namespace Core
