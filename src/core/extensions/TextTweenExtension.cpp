/*
 * Builds the tween that types a text into a label, either over the text already shown or with
 * random characters standing in for what is still to come. ScrambleSet picks the characters, and
 * an empty set selects the plain form. In both forms Tweens::TypeText drives a callback that
 * writes to the label.
 */
#include "core/extensions/TextTweenExtension.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "core/extensions/Receivers.h"
#include "engine/base/Random.h"
#include "engine/ui/text/Utf8.h"

namespace Core {

namespace {

std::u32string ScrambleSet(ScrambleMode mode, std::string_view chars) {
    // Given characters win over the mode's own set, whichever scrambling mode was asked for.
    if (!chars.empty()) return Utf8::Decode(chars);
    constexpr std::u32string_view upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::u32string_view lower = U"abcdefghijklmnopqrstuvwxyz";
    constexpr std::u32string_view digits = U"0123456789";
    switch (mode) {
        case ScrambleMode::Uppercase:
            return std::u32string(upper);
        case ScrambleMode::Lowercase:
            return std::u32string(lower);
        case ScrambleMode::Numerals:
            return std::u32string(digits);
        case ScrambleMode::All:
            return std::u32string(upper) + std::u32string(lower) + std::u32string(digits);
        case ScrambleMode::None:
        case ScrambleMode::Custom:
            break;
    }
    return {};
}

}  // namespace

Tween TextTweenExtension::TweenText(Label& target, std::string endValue, Seconds duration, bool richTextEnabled,
                                    ScrambleMode scrambleMode, std::string scrambleChars) {
    Label* label = &Detail::Live(target);
    std::u32string scramble =
        scrambleMode == ScrambleMode::None ? std::u32string() : ScrambleSet(scrambleMode, scrambleChars);
    // Covers the mode None and also Custom without characters. It also ensures that the random
    // pick below has at least one character to choose from.
    if (scramble.empty())
        return Tweens::TypeText(
                   target, [label](std::string_view text) { label->SetText(text); }, std::string(label->Text()),
                   std::move(endValue), duration, richTextEnabled)
            .SetTarget(target);

    // Scrambling fills the characters of the end text not typed yet with random ones, so it types from nothing.
    const std::size_t characters = TypingStops(endValue, richTextEnabled).size() - 1;
    // The callback owns the set, since it outlives this call, but holds the label by plain
    // pointer; that relies on the tween ending with the label.
    auto set = [label, richTextEnabled, characters, scramble = std::move(scramble)](std::string_view typed) {
        const std::size_t shown = TypingStops(typed, richTextEnabled).size() - 1;
        std::string text(typed);
        // Pads up to the full character count: with "Hello" as the end text and "He" typed, three
        // random characters follow. They are drawn anew at each call, so they flicker.
        for (std::size_t i = shown; i < characters; ++i)
            Utf8::Append(text, scramble[static_cast<std::size_t>(Random::Range(0, static_cast<int>(scramble.size())))]);
        label->SetText(text);
    };
    return Tweens::TypeText(target, std::move(set), std::move(endValue), duration, richTextEnabled).SetTarget(target);
}

}  // namespace Core
