/// Random input, as a restless player gives it: taps anywhere or on buttons, drags, double taps, holds, rests,
/// the app sent to the background and back, and the game quit and started again. It runs before the player, so
/// that the player must then find its way on from whatever state the game is left in.
#pragma once

#include <optional>
#include <variant>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Gesture.h"

namespace Autoplay {

class Monkey {
public:
    /// The app is in the background for that many game seconds.
    struct Pause {
        float Seconds;
    };
    /// The game is quit and launched again on the same data folder.
    struct Relaunch {};
    using Move = std::variant<Gesture, Pause, Relaunch>;

    explicit Monkey(Chance& dice) : _dice(dice) {}

    /// A random move for the screen as it stands.
    Move Next(const Eyes& screen);

private:
    Engine::Vec2 AnyPoint(const Eyes& screen);
    /// A point on a button that a tap reaches, or anywhere when none is shown.
    Engine::Vec2 ButtonPoint(const Eyes& screen);
    /// Whether a tap at the point would press a button that leaves the visit for good.
    static bool IsOffLimits(const Eyes& screen, Engine::Vec2 point);

    Chance& _dice;
};

}  // namespace Autoplay
