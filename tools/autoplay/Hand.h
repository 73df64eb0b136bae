/// The player's finger: plays gestures back as touches injected into the engine's input, one frame at a time.
/// The touches take effect in the next frame's input phase, exactly as the window system's would.
#pragma once

#include <cstddef>
#include <optional>

#include "autoplay/Gesture.h"

namespace Autoplay {

class Hand {
public:
    /// The finger id that the hand's touches carry.
    static constexpr int Finger = 0;

    void Play(Gesture gesture);
    bool IsBusy() const { return _gesture.has_value(); }
    const std::optional<Gesture>& Current() const { return _gesture; }

    /// Injects this frame's part of the gesture, if one is playing. Call once before each frame.
    void Step();
    /// Lifts the finger where it is, if down, and drops the rest of the gesture.
    void Lift();
    /// Forgets the gesture without touching the input: for a new launch, whose input knows no finger.
    void Forget();

private:
    std::optional<Gesture> _gesture;
    std::size_t _next = 0;
    std::optional<Engine::Vec2> _downAt;
};

}  // namespace Autoplay
