/// Typing a label's text: the dialogue, story and completion screens reveal their texts with it.
#pragma once

#include <string>

#include "core/Core.h"
#include "engine/async/TextTween.h"
#include "engine/ui/text/Label.h"

namespace Core {

struct TextTweenExtension {
    /// A tween that types `endValue` into the label over `duration`, from nothing to the whole text, a character at
    /// a time; with `richTextEnabled` its tags appear whole. The label is its target and its owner, so the tween
    /// ends with the label. Chain the ease and delay onto it.
    static Tween TweenText(Label& target, std::string endValue, Seconds duration, bool richTextEnabled = true);
};

}  // namespace Core
