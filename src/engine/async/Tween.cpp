/*
 * Carries out what is asked of a tween handle by looking its id up in the runner on each call, so
 * no handle holds a pointer to a record. When the tween is over or there is no runner, the lookup
 * gives null and the call does nothing, or answers as for a tween that has ended. Options are
 * written straight to the record, while jumps and endings go through the runner, which keeps
 * loops, delays and callbacks in step.
 */
#include "engine/async/Tween.h"

#include <limits>

#include "engine/async/TweenRunner.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Engine::Detail {

namespace {

// Not a plain read: `Find` also buries a tween whose scope has ended or whose target has died.
TweenRecord* Lookup(TweenId id) {
    TweenRunner* runner = FindService<TweenRunner>();
    return runner ? runner->Find(id) : nullptr;
}

}  // namespace

TweenId StartTween(Scope& scope, TweenAnimator animator, float duration, bool captureNow) {
    return Service<TweenRunner>().Start(scope.Token(), std::move(animator), duration, captureNow);
}

int KillTarget(const void* key, bool complete) {
    TweenRunner* runner = FindService<TweenRunner>();
    return runner ? runner->KillTarget(key, complete) : 0;
}

bool IsTweening(const void* key) {
    TweenRunner* runner = FindService<TweenRunner>();
    return runner && runner->IsTweening(key);
}

int KillId(int id, bool complete) {
    TweenRunner* runner = FindService<TweenRunner>();
    return runner ? runner->KillId(id, complete) : 0;
}

// A handle that names no tween counts as over too.
bool TweenCompletion::IsOver() {
    return !Lookup(_tween);
}

bool TweenControls::IsActive() const {
    return Lookup(_id) != nullptr;
}

bool TweenControls::IsPlaying() const {
    const TweenRecord* tween = Lookup(_id);
    // The runner is there, since `Lookup` has just found the tween in it.
    return tween && FindService<TweenRunner>()->IsPlaying(*tween);
}

float TweenControls::Elapsed(bool allLoops) const {
    const TweenRecord* tween = Lookup(_id);
    if (!tween || tween->Time <= 0) return 0;
    if (allLoops) return static_cast<float>(tween->Time);
    if (tween->Duration <= 0) return 0;
    // At the end of the last loop `LoopsDone` equals `Loops`; the cap keeps the last loop as the
    // current one. With 3 loops of 2 s, at 6 s, this gives 6 - 2 * 2 = 2 rather than 0.
    const int loop = tween->Loops < 0 ? tween->LoopsDone : std::min(tween->LoopsDone, tween->Loops - 1);
    return static_cast<float>(tween->Time - loop * tween->Duration);
}

float TweenControls::Duration(bool allLoops) const {
    TweenRecord* tween = Lookup(_id);
    if (!tween) return 0;
    // Asked of the runner because a sequence that has not begun is added up anew from its
    // timeline.
    const double length = FindService<TweenRunner>()->Length(*tween);
    // A tween of no length stays at 0 here, even when its loops are endless.
    if (!allLoops || length <= 0) return static_cast<float>(length);
    if (tween->Loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(length * tween->Loops);
}

void TweenControls::Pause() const {
    TweenRecord* tween = Lookup(_id);
    if (!tween || tween->IsPaused) return;
    tween->IsPaused = true;
    // Paused from a callback, it stops right there: the rest of the frame's move waits until it plays again.
    ++tween->Moves;
}

void TweenControls::Play() const {
    if (TweenRecord* tween = Lookup(_id)) tween->IsPaused = false;
}

// Has no effect on a tween inside a sequence, whose playhead belongs to the sequence; the same
// goes for `Rewind`, `Kill` and `Complete`.
void TweenControls::Restart() const {
    if (TweenRecord* tween = Lookup(_id)) FindService<TweenRunner>()->Rewind(*tween, true);
}

void TweenControls::Rewind() const {
    if (TweenRecord* tween = Lookup(_id)) FindService<TweenRunner>()->Rewind(*tween, false);
}

void TweenControls::Kill(bool complete) const {
    if (TweenRecord* tween = Lookup(_id)) FindService<TweenRunner>()->Kill(*tween, complete);
}

void TweenControls::Complete() const {
    Kill(true);
}

void TweenControls::ApplyEase(Ease ease) const {
    if (TweenRecord* tween = Lookup(_id)) {
        tween->Easing = ease;
        // `Show` prefers a curve to the ease, so one left here would hide the new ease.
        tween->Curve.Reset();
    }
}

void TweenControls::ApplyCurve(EaseCurve curve) const {
    if (TweenRecord* tween = Lookup(_id)) tween->Curve = std::move(curve);
}

void TweenControls::ApplyDelay(float seconds) const {
    if (TweenRecord* tween = Lookup(_id)) {
        // Played on its own, a tween that has already started uses the new delay only after a
        // rewind.
        tween->Delay = std::max(0.0f, seconds);
        // In a sequence the delay is part of the tween's place in the timeline.
        if (!tween->HasStarted && tween->Parent.Serial == 0) tween->DelayLeft = tween->Delay;
    }
}

void TweenControls::ApplyLoops(int count, LoopType type) const {
    if (TweenRecord* tween = Lookup(_id)) {
        // Its length would be infinite, and the sequence's with it.
        if (count < 0 && tween->Parent.Serial != 0) throw Error("an endless tween cannot play in a sequence");
        // A count of 0 becomes one pass, and -5 becomes -1.
        tween->Loops = count < 0 ? -1 : std::max(1, count);
        tween->Looping = type;
    }
}

void TweenControls::ApplyUnscaled(bool unscaled) const {
    // Matters only for a tween that plays on its own; a nested one moves by its sequence's time.
    if (TweenRecord* tween = Lookup(_id)) tween->IsUnscaled = unscaled;
}

void TweenControls::ApplySnap(bool snap) const {
    if (TweenRecord* tween = Lookup(_id)) tween->IsSnapping = snap;
}

void TweenControls::ApplyTarget(const void* key, std::shared_ptr<const bool> life) const {
    if (TweenRecord* tween = Lookup(_id)) {
        tween->Target = key;
        tween->TargetLife = std::move(life);
    }
}

void TweenControls::ApplyId(int id) const {
    if (TweenRecord* tween = Lookup(_id)) {
        tween->Id = id;
        // A flag of its own, so that 0 can serve as an id.
        tween->HasId = true;
    }
}

// Each event holds one callback: setting another replaces it.
void TweenControls::ApplyCallback(TweenEvent event, TweenCallback callback) const {
    TweenRecord* tween = Lookup(_id);
    if (!tween) return;
    switch (event) {
        case TweenEvent::Start:
            tween->OnStart = std::move(callback);
            break;
        case TweenEvent::Update:
            tween->OnUpdate = std::move(callback);
            break;
        case TweenEvent::StepComplete:
            tween->OnStepComplete = std::move(callback);
            break;
        case TweenEvent::Complete:
            tween->OnComplete = std::move(callback);
            break;
        case TweenEvent::Kill:
            tween->OnKill = std::move(callback);
            break;
    }
}

}  // namespace Engine::Detail
