/// The service that plays every tween: it keeps their records in a pool and moves them on once a frame.
///
/// Once its pool and lists have grown to the number of tweens that a game runs at once, a frame allocates nothing,
/// and neither does starting a tween whose callbacks are small.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/TweenRecord.h"

namespace Engine {

class TweenRunner {
public:
    /// Joins the frame's tween phase of the current runtime.
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// Moves every playing tween on: by `scaled` seconds, or `real` ones for those on real time.
    void Advance(float scaled, float real);
    /// Tweens that are not over, those inside sequences included.
    int Count() const;

    // For the handles.

    TweenId Start(ScopeToken scope, Detail::TweenAnimator animator, float duration, bool captureNow);
    TweenId StartSequence(ScopeToken scope);
    /// Null once the tween is over, killed or silenced.
    Detail::TweenRecord* Find(TweenId id);
    void Kill(Detail::TweenRecord& tween, bool complete);
    void Rewind(Detail::TweenRecord& tween, bool play);
    /// Seconds of one loop; a sequence that has not started sums its entries again first.
    double Length(Detail::TweenRecord& tween);
    bool IsPlaying(const Detail::TweenRecord& tween) const;
    int KillTarget(const void* key, bool complete);
    bool IsTweening(const void* key);
    int KillId(int id, bool complete);

    /// Throws unless the sequence has not started and the child is free to join it.
    void Insert(Detail::TweenRecord& sequence, double at, TweenId child);
    void InsertCallback(Detail::TweenRecord& sequence, double at, Detail::TweenCallback callback);
    /// Moves everything in the sequence later by that many seconds.
    void Shift(Detail::TweenRecord& sequence, double seconds);
    void AppendInterval(Detail::TweenRecord& sequence, double seconds);

private:
    std::uint32_t Acquire();
    bool IsLive(const Detail::TweenRecord& tween) const;
    /// Whether the playhead is still the one that `moves` counted and the tween may go on.
    bool Still(const Detail::TweenRecord& tween, std::uint32_t moves) const {
        return tween.Moves == moves && IsLive(tween);
    }
    /// Ends the tween. Unless silent, its `OnKill` runs; what it holds is freed at the end of the frame.
    void Bury(Detail::TweenRecord& tween, bool silent);
    void Step(Detail::TweenRecord& tween, double seconds);
    bool Begin(Detail::TweenRecord& tween);
    void Capture(Detail::TweenRecord& tween);
    void Seek(Detail::TweenRecord& tween, double time);
    void Show(Detail::TweenRecord& tween, int loop, double share);
    void Drive(Detail::TweenRecord& sequence, double time, int loop, bool isReversed);
    /// Brings every entry of the timeline to `time`; false when a callback stopped the sequence.
    bool Pass(Detail::TweenRecord& sequence, double time, bool isForward, std::uint32_t moves);
    void Fire(Detail::TweenCallback& callback);
    void Sweep();

    std::vector<std::unique_ptr<Detail::TweenRecord>> _records;
    std::vector<std::uint32_t> _free;
    /// Slots of the tweens that are not over, oldest first.
    std::vector<std::uint32_t> _running;
    std::vector<std::uint32_t> _dying;
};

}  // namespace Engine
