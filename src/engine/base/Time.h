/// The engine's clock. All game time, "real" time included, advances only with the frames, so tests can step it.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine::Time {

/// Seconds that this frame lasts, times the time scale.
float Delta();
float UnscaledDelta();
/// Scaled seconds since launch.
double Now();
/// Unscaled seconds since launch, time spent paused or stalled included.
double Real();
/// The date: that of the launch plus `Real()`.
std::chrono::system_clock::time_point Calendar();
/// The number of the current frame; 0 before the first.
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// For the runtime: sets the date of the launch.
void Start(std::chrono::system_clock::time_point date);
/// For the runtime: begins a frame. The game sees at most a third of a second of a stall.
void BeginFrame(float realSeconds);
/// For the runtime: lets real time pass without a frame.
void Idle(float realSeconds);

}  // namespace Engine::Time
