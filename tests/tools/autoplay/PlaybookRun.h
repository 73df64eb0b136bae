/// Plays one treatment's playbook on a visit fixture as the player would: the playbook is asked whenever the hand
/// is free and the screen shows its step; when it hands the turn back, `otherwise` plays the player's own rules
/// (a pick from the list, say).
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Hand.h"
#include "autoplay/Playbook.h"

namespace Testing {

/// Up to that many game seconds; says whether the step reported its work done.
template <class P, class F>
bool PlayUntilDone(F& t, float seconds, const std::function<void()>& otherwise = nullptr) {
    P playbook;
    Autoplay::Chance dice{1};
    Autoplay::Hand hand;
    int moves = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (!t.Screen().Offered.empty()) return true;
        const Autoplay::Eyes screen;
        if (!hand.IsBusy()) {
            const Autoplay::Turn turn{.Screen = screen, .Dice = dice, .Seconds = frame / 60.0f, .Moves = moves};
            std::optional<Autoplay::Gesture> gesture =
                P::Recognises(screen) ? playbook.Next(turn) : std::optional<Autoplay::Gesture>();
            if (gesture) {
                hand.Play(std::move(*gesture));
                ++moves;
            } else if (otherwise) {
                otherwise();
            }
        }
        hand.Step();
        t.Step();
    }
    return !t.Screen().Offered.empty();
}

}  // namespace Testing
