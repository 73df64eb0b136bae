/// Plays one treatment's playbook on a visit fixture, as the scripted player does: it looks at the scene, and while
/// the playbook recognises it, touches it through the hand alone.
#pragma once

#include <functional>
#include <optional>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Hand.h"
#include "autoplay/Playbook.h"

namespace Testing {

/// Plays `P` up to that many game seconds; says whether the step reported its work done. `otherwise` plays the
/// player's own rules when the playbook does not recognise the screen, or hands the turn back.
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
