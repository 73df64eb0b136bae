/// The state of one tween, kept in the runner's pool and used again for another tween once this one is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Tween.h"

namespace Engine::Detail {

/// A step of a sequence: a nested tween, or a callback when `Callback` is set.
struct TimelineEntry {
    /// Seconds from the sequence's start to the entry's, before the nested tween's own delay.
    double At = 0;
    TweenId Child;
    TweenCallback Callback;
    /// Whether the callback ran in the current loop.
    bool HasFired = false;
};

struct TweenRecord {
    /// Clears everything but the memory that the timeline holds, for the next tween.
    void Release() {
        std::vector<TimelineEntry> entries = std::move(Timeline);
        entries.clear();
        *this = TweenRecord{};
        Timeline = std::move(entries);
    }

    std::uint32_t Slot = 0;
    /// Zero while the record is free.
    std::uint64_t Serial = 0;
    ScopeToken Scope;
    const void* Target = nullptr;
    std::shared_ptr<const bool> TargetLife;
    /// The sequence that plays it, if any.
    TweenId Parent;
    int Id = 0;
    bool HasId = false;

    /// Empty for a sequence, which plays its timeline instead.
    TweenAnimator Animate;
    std::vector<TimelineEntry> Timeline;
    bool IsSequence = false;

    TweenCallback OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;

    Ease Easing = DefaultEase;
    EaseCurve Curve;
    /// Seconds of one loop.
    double Duration = 0;
    double Delay = 0;
    double DelayLeft = 0;
    /// -1 for endless.
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool IsUnscaled = false;
    bool IsSnapping = false;
    bool IsPaused = false;

    /// Seconds played since the start, loops included; below zero before anything was shown.
    double Time = -1;
    int LoopsDone = 0;
    /// Counts the jumps of the playhead, so that a jump made by a callback stops the one that called it.
    std::uint32_t Moves = 0;
    bool HasCaptured = false;
    bool HasStarted = false;
    bool HasCompleted = false;
    bool IsDead = false;

    /// Sequences: the latest point of their own (intervals, callbacks), the start of the entry added last (which
    /// `Join` plays with), and where the timeline's playhead was.
    double Extent = 0;
    double LastStart = 0;
    double TimelineTime = 0;
    int TimelineLoop = -1;
};

}  // namespace Engine::Detail
