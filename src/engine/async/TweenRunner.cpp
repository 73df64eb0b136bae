/*
 * Plays the tweens once a frame. `Advance` steps each tween that stands on its own: `Step` uses up
 * the delay, `Begin` captures the start, `Seek` moves the playhead over the loop ends, and `Show`
 * eases the progress and hands it to the animator, or for a sequence to `Drive` and `Pass`, which
 * seek the nested tweens in turn. Animators and callbacks may kill, pause or rewind any tween, so
 * the code checks `IsLive` or `Still` after calling them. `Bury` only marks a record as dead;
 * `Sweep` frees it after the frame's pass, so references to records hold until then.
 */
#include "engine/async/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"

namespace Engine {

using Detail::TweenCallback;
using Detail::TweenFrame;
using Detail::TweenRecord;

namespace {

/// Seconds that count as nothing, so that frame times summed in floats still reach the end exactly.
constexpr double Epsilon = 1e-5;

/// Process-wide, so that a handle kept across a relaunch can never name a tween of the new launch.
std::uint64_t lastSerial = 0;

/// A tween of no length plays once, whatever its loops.
int Passes(const TweenRecord& tween) {
    // Without this, endless loops of no length would never reach an end.
    return tween.Duration <= 0 ? 1 : tween.Loops;
}

double Total(const TweenRecord& tween) {
    // Tested before the loops, so that an endless tween of no length gives 0 and not infinity.
    // Otherwise 3 loops of 2 s give 6.
    if (tween.Duration <= 0) return 0;
    if (tween.Loops < 0) return std::numeric_limits<double>::infinity();
    return tween.Duration * tween.Loops;
}

bool IsFinished(const TweenRecord& tween) {
    // `Time` is -1 until something was shown, so even a tween of no length is unfinished before
    // its first `Seek`.
    return tween.Loops >= 0 && tween.Time >= Total(tween);
}

int LoopsDoneAt(const TweenRecord& tween, double time) {
    const int passes = Passes(tween);
    if (tween.Duration <= 0) return passes;
    // With loops of 2 s, a time of 3.999995 counts as 4 and gives 2 loops done, where a bare
    // division would give 1.
    const int done = static_cast<int>(std::floor((time + Epsilon) / tween.Duration));
    return passes < 0 ? done : std::min(done, passes);
}

}  // namespace

TweenRunner::TweenRunner() {
    Runtime::Current().AddHook(Phase::Tweens, [this] { Advance(Time::Delta(), Time::UnscaledDelta()); });
}

TweenRunner::~TweenRunner() {
    // What the callbacks hold may reach for the tweens while it is destroyed: they find none.
    auto records = std::move(_records);
    // The slots in `_running` index `_records`, so both lists must be empty before `records` is
    // destroyed at the end of this body.
    _records.clear();
    _running.clear();
}

void TweenRunner::Advance(float scaled, float real) {
    // Tweens started meanwhile wait for the next frame.
    const std::size_t count = _running.size();
    // By index, as a callback that starts a tween may make `_running` reallocate. The record
    // itself stays put, being held by pointer.
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& tween = *_records[_running[i]];
        // Nested tweens are moved by their sequence; stepping them here would move them twice.
        if (tween.IsDead || tween.Parent.Serial != 0) continue;
        if (!IsLive(tween)) {
            Bury(tween, true);
        } else if (!tween.IsPaused) {
            Step(tween, tween.IsUnscaled ? real : scaled);
        }
    }
    Sweep();
}

int TweenRunner::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_running, [this](std::uint32_t slot) { return IsLive(*_records[slot]); }));
}

std::uint32_t TweenRunner::Acquire() {
    if (_free.empty()) {
        _records.push_back(std::make_unique<TweenRecord>());
        // A record taken from `_free` was cleared by `Release`, so both ways give a fresh one.
        return static_cast<std::uint32_t>(_records.size() - 1);
    }
    const std::uint32_t slot = _free.back();
    _free.pop_back();
    return slot;
}

TweenId TweenRunner::Start(ScopeToken scope, Detail::TweenAnimator animator, float duration, bool captureNow) {
    const std::uint32_t slot = Acquire();
    TweenRecord& tween = *_records[slot];
    tween.Slot = slot;
    // Incremented first, so the first tween gets 1 and 0 is left to mean none.
    tween.Serial = ++lastSerial;
    tween.Scope = std::move(scope);
    tween.Animate = std::move(animator);
    tween.Duration = std::max(0.0f, duration);
    _running.push_back(slot);
    const TweenId id{slot, tween.Serial};
    // Shows the start without touching `Time` or `HasStarted`: the delay and `OnStart` still
    // follow, and `Begin` does not capture a second time.
    if (captureNow && IsLive(tween)) {
        Capture(tween);
        Show(tween, 0, 0);
    }
    return id;
}

TweenId TweenRunner::StartSequence(ScopeToken scope) {
    const std::uint32_t slot = Acquire();
    TweenRecord& tween = *_records[slot];
    tween.Slot = slot;
    tween.Serial = ++lastSerial;
    tween.Scope = std::move(scope);
    tween.IsSequence = true;
    // A timeline keeps its own pace unless eased as a whole.
    tween.Easing = Ease::Linear;
    _running.push_back(slot);
    return {slot, tween.Serial};
}

TweenRecord* TweenRunner::Find(TweenId id) {
    if (id.Serial == 0 || id.Slot >= _records.size()) return nullptr;
    TweenRecord& tween = *_records[id.Slot];
    // A slot used again has a new serial, so an old handle finds nothing rather than the slot's
    // next tween.
    if (tween.Serial != id.Serial || tween.IsDead) return nullptr;
    if (!IsLive(tween)) {
        Bury(tween, true);
        return nullptr;
    }
    return &tween;
}

bool TweenRunner::IsLive(const TweenRecord& tween) const {
    if (tween.IsDead || !tween.Scope || (tween.TargetLife && !*tween.TargetLife)) return false;
    if (tween.Parent.Serial == 0) return true;
    const TweenRecord& parent = *_records[tween.Parent.Slot];
    // Goes up through all the sequences around it. If the parent's slot was freed or given to
    // another tween, the serials differ and the child counts as dead.
    return parent.Serial == tween.Parent.Serial && IsLive(parent);
}

// Call it for live tweens only: it follows the parents without comparing serials.
bool TweenRunner::IsPlaying(const TweenRecord& tween) const {
    if (tween.IsPaused) return false;
    return tween.Parent.Serial == 0 || IsPlaying(*_records[tween.Parent.Slot]);
}

void TweenRunner::Bury(TweenRecord& tween, bool silent) {
    if (tween.IsDead) return;
    // Set before anything else is called, so that a callback which kills the tween again returns
    // at once.
    tween.IsDead = true;
    // With the parent marked dead, `Find` already sees each child as no longer live and buries it
    // silently; the children's `OnKill` does not run.
    for (const auto& entry : tween.Timeline) {
        if (TweenRecord* child = Find(entry.Child)) Bury(*child, true);
    }
    // Silent when the scope ended or the target died: nothing of theirs may run then.
    if (!silent && tween.Scope && !(tween.TargetLife && !*tween.TargetLife)) Fire(tween.OnKill);
}

void TweenRunner::Kill(TweenRecord& tween, bool complete) {
    if (tween.Parent.Serial != 0) return;
    if (!complete) {
        Bury(tween, false);
        return;
    }
    // The loop under way becomes the last: with 4 loops done, `Loops` becomes 5.
    if (tween.Loops < 0) tween.Loops = tween.LoopsDone + 1;
    tween.DelayLeft = 0;
    // A tween still in its delay has no start value yet, so it must begin before it can jump to
    // its end.
    if (!tween.HasStarted && !Begin(tween)) return;
    // Passes every loop end still to come, with `OnStepComplete` at each.
    Seek(tween, Total(tween));
    // A callback may have rewound the tween meanwhile, in which case it lives on.
    if (IsLive(tween) && IsFinished(tween)) Bury(tween, false);
}

void TweenRunner::Rewind(TweenRecord& tween, bool play) {
    if (tween.Parent.Serial != 0) return;
    if (tween.HasStarted) {
        // Shows the start again, which needs the old loop count and so comes before the resets.
        // `HasStarted` and the captured values stay: playing again neither captures anew nor runs
        // `OnStart`.
        Seek(tween, 0);
        if (!IsLive(tween)) return;
    }
    ++tween.Moves;
    tween.LoopsDone = 0;
    tween.HasCompleted = false;
    tween.DelayLeft = tween.Delay;
    tween.IsPaused = !play;
    // Makes the next `Drive` clear the fired callbacks without first running the timeline back.
    tween.TimelineLoop = -1;
}

void TweenRunner::Step(TweenRecord& tween, double seconds) {
    if (tween.DelayLeft > 0) {
        tween.DelayLeft -= seconds;
        if (tween.DelayLeft > Epsilon) return;
        // What is left of the frame goes into the tween: a delay of 0.010 s in a frame of 0.016 s
        // leaves 0.006 s to play.
        seconds = std::max(0.0, -tween.DelayLeft);
        tween.DelayLeft = 0;
    }
    if (!tween.HasStarted && !Begin(tween)) return;
    // `Time` is -1 before the first move, which must count as 0.
    Seek(tween, std::max(tween.Time, 0.0) + seconds);
    // A callback may have started it over.
    if (IsLive(tween) && IsFinished(tween)) Bury(tween, false);
}

bool TweenRunner::Begin(TweenRecord& tween) {
    // Set before `OnStart` runs, so that completing the tween from there does not begin it again.
    tween.HasStarted = true;
    Capture(tween);
    if (!IsLive(tween)) return false;
    Fire(tween.OnStart);
    return IsLive(tween);
}

void TweenRunner::Capture(TweenRecord& tween) {
    if (tween.HasCaptured) return;
    if (tween.IsSequence) {
        // Its length is fixed from now on.
        Length(tween);
        // Set only after `Length`, which stops adding up the timeline once this is true.
        tween.HasCaptured = true;
        return;
    }
    tween.HasCaptured = true;
    TweenFrame frame{.Kind = TweenFrame::Step::Capture};
    try {
        tween.Animate(frame);
    } catch (...) {
        Log::Exception(std::current_exception());
        Bury(tween, true);
        return;
    }
    // Comes before `Seek` works out the total, so the new length holds from the first move on.
    if (frame.Duration >= 0) tween.Duration = frame.Duration;
}

void TweenRunner::Seek(TweenRecord& tween, double time) {
    const double total = Total(tween);
    time = std::clamp(time, 0.0, total);
    // Lands exactly on the end, which `IsFinished` compares without any tolerance.
    if (time + Epsilon >= total) time = total;
    if (time == tween.Time) return;
    const std::uint32_t moves = ++tween.Moves;
    const int passes = Passes(tween);
    const int done = LoopsDoneAt(tween, time);
    // Each loop end passed is shown, even when a long frame skips over several. With 3 loops of 1
    // s, going from 0.9 to 2.2 shows the ends of loops 0 and 1, then loop 2 at 0.2.
    while (tween.LoopsDone < done) {
        // Counted once shown, so that a move stopped meanwhile shows this end again when it goes on.
        Show(tween, tween.LoopsDone, 1);
        if (!Still(tween, moves)) return;
        // The last end returns below before the usual `OnUpdate`, so it is fired here.
        if (++tween.LoopsDone == passes) {
            Fire(tween.OnUpdate);
            if (!Still(tween, moves)) return;
        }
        Fire(tween.OnStepComplete);
        if (!Still(tween, moves)) return;
    }
    // Moving backwards lowers the count without any callbacks.
    tween.LoopsDone = std::min(tween.LoopsDone, done);
    // Stored only now: a move that was stopped above leaves the old time, from which the next step
    // goes on.
    tween.Time = time;
    if (done == passes) {
        if (!tween.HasCompleted) {
            tween.HasCompleted = true;
            Fire(tween.OnComplete);
        }
        return;
    }
    // Back before the end, so reaching it again completes again.
    tween.HasCompleted = false;
    // The length cannot be 0 here, as a tween of no length has already returned with all its
    // passes done.
    Show(tween, done, (time - done * tween.Duration) / tween.Duration);
    if (Still(tween, moves)) Fire(tween.OnUpdate);
}

void TweenRunner::Show(TweenRecord& tween, int loop, double share) {
    // Odd loops of a yoyo run back: a share of 0.25 becomes 0.75. The ease is applied afterwards,
    // so the way back retraces the same values.
    const bool isReversed = tween.Looping == LoopType::Yoyo && loop % 2 == 1;
    auto progress = static_cast<float>(isReversed ? 1 - share : share);
    try {
        progress = tween.Curve ? tween.Curve(progress) : EaseAt(tween.Easing, progress);
        if (tween.IsSequence) {
            Drive(tween, progress * tween.Duration, loop, isReversed);
            return;
        }
        TweenFrame frame{.Kind = TweenFrame::Step::Apply,
                         .Progress = progress,
                         .Loops = tween.Looping == LoopType::Incremental ? loop : 0,
                         .Snap = tween.IsSnapping};
        tween.Animate(frame);
    } catch (...) {
        // A setter that throws would throw every frame: the tween ends instead.
        Log::Exception(std::current_exception());
        Bury(tween, true);
    }
}

void TweenRunner::Drive(TweenRecord& sequence, double time, int loop, bool isReversed) {
    const std::uint32_t moves = sequence.Moves;
    if (loop != sequence.TimelineLoop) {
        // A loop that starts over first puts everything back where it began.
        const bool startsOver = sequence.TimelineLoop >= 0 && !isReversed && time < sequence.TimelineTime;
        sequence.TimelineLoop = loop;
        for (auto& entry : sequence.Timeline) entry.HasFired = false;
        if (startsOver) {
            // A loop that ended at 3 s and goes on at 0.2 s is first taken back to 0, so that
            // nested tweens which start later return to their start values.
            if (!Pass(sequence, 0, false, moves)) return;
            sequence.TimelineTime = 0;
        }
    }
    const bool isForward = time >= sequence.TimelineTime;
    sequence.TimelineTime = time;
    // At a yoyo's turn the time has not changed and the fired flags were just cleared; without
    // `!isReversed`, callbacks at the end would run a second time.
    Pass(sequence, time, isForward && !isReversed, moves);
}

bool TweenRunner::Pass(TweenRecord& sequence, double time, bool isForward, std::uint32_t moves) {
    // Forwards, earlier entries go first so that later ones start from where those ended; backwards the reverse,
    // so that the earliest sets the value that it started from last.
    const std::size_t count = sequence.Timeline.size();
    // The timeline cannot grow meanwhile, as adding to a sequence that has started throws, so the
    // count and the references hold.
    for (std::size_t i = 0; i < count; ++i) {
        auto& entry = sequence.Timeline[isForward ? i : count - 1 - i];
        if (entry.Callback) {
            if (isForward && !entry.HasFired && time + Epsilon >= entry.At) {
                entry.HasFired = true;
                Fire(entry.Callback);
            }
        } else if (TweenRecord* child = Find(entry.Child)) {
            // The child's own time: at 3 s, an entry at 2 s with a delay of 0.5 s stands at 0.5 s.
            const double local = time - entry.At - child->Delay;
            // A child not reached yet is left alone, so that it captures its start only when its
            // turn comes. One already started is put back to its start by the clamp in `Seek`.
            if (!child->HasStarted && (local < -Epsilon || !isForward)) continue;
            if (!child->HasStarted && !Begin(*child)) continue;
            // Unlike in `Step`, a finished child is not buried: the sequence may loop or rewind
            // and need it again.
            Seek(*child, local);
        }
        if (!Still(sequence, moves)) return false;
    }
    return true;
}

void TweenRunner::Fire(TweenCallback& callback) {
    if (!callback) return;
    // Moved out while it runs, so that replacing it from inside cannot destroy it mid-call.
    TweenCallback running = std::exchange(callback, TweenCallback{});
    Guarded(running);
    // Put back for the next loop or replay, unless the callback has set another in its place.
    if (!callback) callback = std::move(running);
}

// Also stores the result in `Duration`, so whatever changes the timeline calls it again.
double TweenRunner::Length(TweenRecord& tween) {
    if (!tween.IsSequence || tween.HasCaptured) return tween.Duration;
    double length = tween.Extent;
    for (const auto& entry : tween.Timeline) {
        if (entry.Callback) continue;
        if (TweenRecord* child = Find(entry.Child)) {
            // Refreshes a nested sequence's `Duration`, which `Total` reads on the next line.
            Length(*child);
            // An entry at 1 s with a delay of 0.5 s and 2 loops of 1 s ends at 3.5 s.
            length = std::max(length, entry.At + child->Delay + Total(*child));
        }
    }
    tween.Duration = length;
    return length;
}

void TweenRunner::Insert(TweenRecord& sequence, double at, TweenId childId) {
    TweenRecord* child = Find(childId);
    if (!child) return;
    // All the checks come before the first change, so a throw leaves both tweens as they were.
    if (sequence.HasStarted) throw Error("a sequence takes no more tweens once it has started");
    if (child->Parent.Serial != 0) throw Error("a tween can play in one sequence only");
    if (child->HasStarted) throw Error("a tween that has started cannot join a sequence");
    if (child->Loops < 0) throw Error("an endless tween cannot play in a sequence");
    // Walks from the sequence itself out to the outermost one; a cycle would make the walks up and
    // down the parents endless.
    for (const TweenRecord* outer = &sequence;; outer = _records[outer->Parent.Slot].get()) {
        if (outer == child) throw Error("a sequence cannot play inside itself");
        if (outer->Parent.Serial == 0) break;
    }
    at = std::max(0.0, at);
    child->Parent = {sequence.Slot, sequence.Serial};
    // `Pass` subtracts the delay itself, so none may be left to wait out.
    child->DelayLeft = 0;
    // Keeps the timeline sorted, with entries at the same time in the order they were added;
    // `Pass` relies on both.
    const auto place = std::ranges::upper_bound(sequence.Timeline, at, {}, &Detail::TimelineEntry::At);
    sequence.Timeline.insert(place, Detail::TimelineEntry{.At = at, .Child = childId});
    sequence.LastStart = at;
    Length(sequence);
}

void TweenRunner::InsertCallback(TweenRecord& sequence, double at, TweenCallback callback) {
    if (sequence.HasStarted) throw Error("a sequence takes no more callbacks once it has started");
    at = std::max(0.0, at);
    const auto place = std::ranges::upper_bound(sequence.Timeline, at, {}, &Detail::TimelineEntry::At);
    sequence.Timeline.insert(place, Detail::TimelineEntry{.At = at, .Callback = std::move(callback)});
    // Lets the playhead reach the callback: one at 4 s makes a sequence of 3 s last 4 s.
    sequence.Extent = std::max(sequence.Extent, at);
    sequence.LastStart = at;
    Length(sequence);
}

void TweenRunner::Shift(TweenRecord& sequence, double seconds) {
    if (sequence.HasStarted) throw Error("a sequence cannot change once it has started");
    seconds = std::max(0.0, seconds);
    // All entries move by the same amount, so the timeline stays sorted.
    for (auto& entry : sequence.Timeline) entry.At += seconds;
    sequence.Extent += seconds;
    sequence.LastStart += seconds;
    Length(sequence);
}

void TweenRunner::AppendInterval(TweenRecord& sequence, double seconds) {
    if (sequence.HasStarted) throw Error("a sequence cannot change once it has started");
    // Taken from `Length`, since `Extent` does not include the ends of nested tweens. After 3 s of
    // tweens, an interval of 0.5 s sets `Extent` to 3.5.
    const double end = Length(sequence);
    sequence.LastStart = end;
    sequence.Extent = end + std::max(0.0, seconds);
    Length(sequence);
}

int TweenRunner::KillTarget(const void* key, bool complete) {
    int killed = 0;
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& tween = *_records[_running[i]];
        if (tween.Target != key || tween.IsDead || !IsLive(tween)) continue;
        ++killed;
        if (tween.Parent.Serial != 0) {
            // A nested tween is never completed, whatever `complete` says: it drops out with its
            // `OnKill`, and the sequence plays on without it.
            Bury(tween, false);
        } else {
            Kill(tween, complete);
        }
    }
    return killed;
}

bool TweenRunner::IsTweening(const void* key) {
    return std::ranges::any_of(_running, [&](std::uint32_t slot) {
        const TweenRecord& tween = *_records[slot];
        return tween.Target == key && IsLive(tween) && IsPlaying(tween);
    });
}

int TweenRunner::KillId(int id, bool complete) {
    int killed = 0;
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenRecord& tween = *_records[_running[i]];
        // Nested tweens are passed over here, as `Kill` would ignore them and they must not be
        // counted.
        if (!tween.HasId || tween.Id != id || tween.Parent.Serial != 0 || !IsLive(tween)) continue;
        ++killed;
        Kill(tween, complete);
    }
    return killed;
}

void TweenRunner::Sweep() {
    _dying.clear();
    std::size_t kept = 0;
    for (const std::uint32_t slot : _running) {
        TweenRecord& tween = *_records[slot];
        // Silent, so no callback can add to `_running` while this loop goes over it.
        if (!tween.IsDead && !IsLive(tween)) Bury(tween, true);
        if (tween.IsDead) {
            _dying.push_back(slot);
        } else {
            // Closes the gaps in place and keeps the order in which the tweens were started.
            _running[kept++] = slot;
        }
    }
    _running.resize(kept);
    // Freeing what the callbacks hold runs their destructors, which may start or kill tweens: the lists are whole.
    for (const std::uint32_t slot : _dying) {
        _records[slot]->Release();
        // Offered for use only after `Release`, so that a tween started by a destructor cannot
        // take the slot while it is being cleared.
        _free.push_back(slot);
    }
}

}  // namespace Engine
