/// Plays one playbook on a visit fixture's salon, as the player would hand it the turn: looking at the scene and
/// touching it through the hand alone, while the playbook recognises the screen.
#pragma once

#include <functional>
#include <optional>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Hand.h"

namespace Testing {

/// Up to that many game seconds; says whether the step reported its work done. `otherwise` plays the player's own
/// rules when the playbook does not recognise the screen or hands the turn back.
template <class P, class V>
bool PlayUntilDone(V& visit, float seconds, const std::function<void()>& otherwise = nullptr) {
    P playbook;
    Autoplay::Chance dice{1};
    Autoplay::Hand hand;
    int moves = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (!visit.Screen().Offered.empty()) return true;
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
        visit.Step();
    }
    return !visit.Screen().Offered.empty();
}

}  // namespace Testing
