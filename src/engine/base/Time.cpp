/*
 * Keeps one process-wide clock that moves only when BeginFrame or Idle reports how much real time
 * has passed. BeginFrame feeds two times from one step: real time takes all of it, while the
 * deltas and scaled time take it cut to MaxFrameSeconds. Start wipes the clock, scale and frame
 * number included, so it must precede the first frame of a launch.
 */
#include "engine/base/Time.h"

#include <algorithm>

namespace Engine {

namespace {

/// The longest frame that the game is shown: a longer stall would make everything timed jump at once.
constexpr float MaxFrameSeconds = 1.0f / 3;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double real = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    std::chrono::system_clock::time_point launch{};
};

Clock clock;

}  // namespace

float Time::Delta() {
    return clock.delta;
}

float Time::UnscaledDelta() {
    return clock.unscaledDelta;
}

double Time::Now() {
    return clock.now;
}

double Time::Real() {
    return clock.real;
}

std::chrono::system_clock::time_point Time::Calendar() {
    return clock.launch +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(clock.real));
}

std::uint64_t Time::Frame() {
    return clock.frame;
}

float Time::Scale() {
    return clock.scale;
}

void Time::SetScale(float scale) {
    clock.scale = std::max(scale, 0.0f);
}

void Time::Start(std::chrono::system_clock::time_point date) {
    clock = Clock{};
    clock.launch = date;
}

void Time::BeginFrame(float realSeconds) {
    realSeconds = std::max(realSeconds, 0.0f);
    ++clock.frame;
    clock.real += realSeconds;
    clock.unscaledDelta = std::min(realSeconds, MaxFrameSeconds);
    // The cap comes before the scale: a stall of 1 second at scale 2 gives a delta of 2/3.
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
}

void Time::Idle(float realSeconds) {
    clock.real += std::max(realSeconds, 0.0f);
}

}  // namespace Engine
