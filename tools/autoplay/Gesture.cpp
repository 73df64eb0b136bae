#include "autoplay/Gesture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Autoplay {

namespace {

/// Frames that a finger stays down for a tap, and rests between the taps of a double tap: about 50 and 100 ms,
/// well inside what the UI takes for a tap and a double tap.
constexpr int TapFrames = 3;
constexpr int DoubleTapGapFrames = 6;
/// A finger rests a moment where it lands and where it stops before it moves on or lifts.
constexpr int SettleFrames = 2;

int FramesFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / FrameTime)));
}

std::string PointText(Engine::Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

}  // namespace

Gesture Gesture::Tap(Engine::Vec2 point) {
    Gesture gesture;
    gesture.Add(Frame::Kind::Down, point);
    for (int frame = 1; frame < TapFrames; ++frame) gesture.Add(Frame::Kind::Rest);
    gesture.Add(Frame::Kind::Up, point);
    gesture._description = "tap " + PointText(point);
    return gesture;
}

Gesture Gesture::DoubleTap(Engine::Vec2 point) {
    Gesture gesture = Tap(point);
    for (int frame = 0; frame < DoubleTapGapFrames; ++frame) gesture.Add(Frame::Kind::Rest);
    const Gesture second = Tap(point);
    gesture._frames.insert(gesture._frames.end(), second._frames.begin(), second._frames.end());
    gesture._description = "double tap " + PointText(point);
    return gesture;
}

Gesture Gesture::Hold(Engine::Vec2 point, float seconds) {
    Gesture gesture;
    gesture.Add(Frame::Kind::Down, point);
    for (int frame = 1; frame < FramesFor(seconds); ++frame) gesture.Add(Frame::Kind::Rest);
    gesture.Add(Frame::Kind::Up, point);
    gesture._description = fmt::format("hold {} for {:.1f} s", PointText(point), seconds);
    return gesture;
}

Gesture Gesture::Drag(std::span<const Engine::Vec2> path, float speed) {
    Gesture gesture;
    if (path.empty()) return Rest(FrameTime);
    const float step = std::max(speed, 1.0f) * FrameTime;
    gesture.Add(Frame::Kind::Down, path.front());
    for (int frame = 0; frame < SettleFrames; ++frame) gesture.Add(Frame::Kind::Rest);
    // One move a frame, `step` pixels apart along the path however its points lie, ending on its last point.
    Engine::Vec2 at = path.front();
    float carried = 0;
    for (std::size_t next = 1; next < path.size(); ++next) {
        const Engine::Vec2 from = path[next - 1], to = path[next];
        const float length = glm::distance(from, to);
        float along = step - carried;
        for (; along <= length; along += step) {
            at = glm::mix(from, to, along / length);
            gesture.Add(Frame::Kind::Move, at);
        }
        carried = length - (along - step);
    }
    if (at != path.back()) {
        at = path.back();
        gesture.Add(Frame::Kind::Move, at);
    }
    for (int frame = 0; frame < SettleFrames; ++frame) gesture.Add(Frame::Kind::Rest);
    gesture.Add(Frame::Kind::Up, at);
    gesture._description =
        fmt::format("drag {} to {} through {} points", PointText(path.front()), PointText(at), path.size());
    return gesture;
}

Gesture Gesture::Rest(float seconds) {
    Gesture gesture;
    gesture.AddRest(seconds);
    gesture._description = fmt::format("rest {:.1f} s", seconds);
    return gesture;
}

Gesture& Gesture::Then(const Gesture& next, float gap) {
    if (gap > 0) AddRest(gap);
    _frames.insert(_frames.end(), next._frames.begin(), next._frames.end());
    _description += ", then " + next._description;
    return *this;
}

std::vector<Engine::Vec2> Gesture::TouchedPoints() const {
    std::vector<Engine::Vec2> points;
    for (const Frame& frame : _frames) {
        if (frame.What != Frame::Kind::Rest) points.push_back(frame.Point);
    }
    return points;
}

void Gesture::AddRest(float seconds) {
    for (int frame = 0; frame < FramesFor(seconds); ++frame) Add(Frame::Kind::Rest);
}

}  // namespace Autoplay
