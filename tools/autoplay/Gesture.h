/// What one finger does between two decisions of the player, written out frame by frame: a tap, a double tap, a
/// hold, a drag along a path at a finger's speed, or a rest without touching. The hand plays it back.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Autoplay {

/// The player's frames are this long, on the stepped clock.
inline constexpr float FrameTime = 1.0f / 60;
/// Screen pixels a second: a brisk but human stroke.
inline constexpr float FingerSpeed = 900;

class Gesture {
public:
    struct Frame {
        enum class Kind { Rest, Down, Move, Up };
        Kind What = Kind::Rest;
        /// Screen pixels; unused for a rest.
        Engine::Vec2 Point{0};
    };

    /// Down, held for a few frames, up at the same point.
    static Gesture Tap(Engine::Vec2 point);
    /// Two taps at the point with a short gap between them.
    static Gesture DoubleTap(Engine::Vec2 point);
    /// Down, still for `seconds`, up.
    static Gesture Hold(Engine::Vec2 point, float seconds);
    /// Down at the first point, through every point in turn at `speed` pixels a second, up at the last. A path of
    /// one point is a hold of a few frames.
    static Gesture Drag(std::span<const Engine::Vec2> path, float speed = FingerSpeed);
    /// No touch for `seconds` (at least one frame).
    static Gesture Rest(float seconds);

    /// Another gesture played after this one, with `gap` seconds of rest between.
    Gesture& Then(const Gesture& next, float gap = 0);
    /// A text for the log and the stuck report: "tap (360, 200) on UIGame/Btn_/Next".
    Gesture& Describe(std::string what) {
        _description = std::move(what);
        return *this;
    }

    const std::vector<Frame>& Frames() const { return _frames; }
    const std::string& Description() const { return _description; }
    /// Every point that the finger touches, in order.
    std::vector<Engine::Vec2> TouchedPoints() const;
    float Seconds() const { return static_cast<float>(_frames.size()) * FrameTime; }

private:
    void Add(Frame::Kind kind, Engine::Vec2 point = Engine::Vec2(0)) { _frames.push_back({kind, point}); }
    void AddRest(float seconds);

    std::vector<Frame> _frames;
    std::string _description;
};

}  // namespace Autoplay
