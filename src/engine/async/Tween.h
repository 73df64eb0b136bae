/// A value animated over time: the handle by which a tween is set up, steered, awaited and stopped.
///
/// A tween belongs to the scope that it was made in: ending the scope kills it without a callback. So does the
/// destruction of its target when that is an `Object`, so a tween never touches a dead object. Handles are small
/// values; copies steer the same tween, and once it is over every call on them does nothing. Main thread only.
///
/// Start one with `Tweens::To` and its kin below, or the helpers for transforms, colours and text, and chain its
/// options: `Tweens::Move(*this, GetTransform(), end, 1s).SetEase(Ease::Linear).OnComplete(...)`. Tweens move in
/// the frame's tween phase, after the updates and the waits; one started during that phase first moves a frame later.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/async/Ease.h"
#include "engine/async/Scope.h"
#include "engine/async/Seconds.h"
#include "engine/async/Task.h"
#include "engine/async/TweenValue.h"
#include "engine/base/InlineFunction.h"
#include "engine/base/Object.h"

namespace Engine {

/// What a tween does at the end of a loop: start over, come back, or go on by the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

/// Which tween a handle names: a slot of the runner and the serial number of the tween that had it.
struct TweenId {
    std::uint32_t Slot = 0;
    std::uint64_t Serial = 0;

    bool operator==(const TweenId&) const = default;
};

namespace Detail {

/// What a tween asks of what it animates: to read its start (`Capture`), or to show its progress (`Apply`).
struct TweenFrame {
    enum class Step : std::uint8_t { Capture, Apply };

    Step Kind = Step::Apply;
    /// The eased share of the way, from 0 to 1 (beyond them for curves that overshoot).
    float Progress = 0;
    /// Whole changes to add first, counted by incremental loops.
    int Loops = 0;
    bool Snap = false;
    /// At capture, a new length in seconds for the tween, or below 0 to keep it.
    float Duration = -1;
};

using TweenAnimator = InlineFunction<void(TweenFrame&), 128>;
using TweenCallback = InlineFunction<void(), 48>;
using EaseCurve = InlineFunction<float(float), 32>;

enum class TweenEvent { Start, Update, StepComplete, Complete, Kill };

/// Identifies a target by the address of its whole object, whichever base it is named by.
template <class T>
const void* TargetKey(const T& target) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(&target);
    } else {
        return &target;
    }
}

template <class T>
std::shared_ptr<const bool> TargetLife(const T& target) {
    if constexpr (std::derived_from<T, Object>) {
        return target.LifeFlag();
    } else {
        return nullptr;
    }
}

/// Starts a tween in `scope`. With `captureNow` it reads its start and shows it at once, as `From` tweens do.
TweenId StartTween(Scope& scope, TweenAnimator animator, float duration, bool captureNow);

int KillTarget(const void* key, bool complete);
bool IsTweening(const void* key);
int KillId(int id, bool complete);

/// Resumes a task once the tween is over, however it ended.
class [[nodiscard]] TweenCompletion final : public Wait {
public:
    explicit TweenCompletion(TweenId tween) : _tween(tween) {}
    bool IsOver() override;

private:
    TweenId _tween;
};

/// The controls shared by plain tweens and sequences. Each option returns the handle, for chaining.
class TweenControls {
public:
    /// True until it completes or is killed, paused or not.
    bool IsActive() const;
    /// Active and not paused; waiting out its delay counts.
    bool IsPlaying() const;
    /// Seconds played since the start, after the delay: in this loop, or in all of them.
    float Elapsed(bool allLoops = false) const;
    /// Seconds of one loop, or of all of them (infinite for endless loops).
    float Duration(bool allLoops = false) const;

    void Pause() const;
    void Play() const;
    /// Back to the start, delay included, and playing.
    void Restart() const;
    /// Back to the start, delay included, and paused.
    void Rewind() const;
    /// Stops it where it is; only `OnKill` runs. With `complete`, the same as `Complete`.
    void Kill(bool complete = false) const;
    /// Jumps to the end, as the last loop ends, runs the completion callbacks and ends. Endless loops end with the
    /// current one.
    void Complete() const;

    /// For `co_await tween.Completion()`; `co_await tween` does the same.
    TweenCompletion Completion() const { return TweenCompletion(_id); }
    TweenCompletion operator co_await() const { return Completion(); }

    TweenId Id() const { return _id; }
    bool operator==(const TweenControls&) const = default;

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : _id(id) {}

    void ApplyEase(Ease ease) const;
    void ApplyCurve(EaseCurve curve) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyUnscaled(bool unscaled) const;
    void ApplySnap(bool snap) const;
    void ApplyTarget(const void* key, std::shared_ptr<const bool> life) const;
    void ApplyId(int id) const;
    void ApplyCallback(TweenEvent event, TweenCallback callback) const;

    TweenId _id;
};

template <class Self>
class TweenOptions : public TweenControls {
public:
    Self SetEase(Ease ease) const {
        ApplyEase(ease);
        return Me();
    }
    /// A curve of its own: from the share of the time, 0 to 1, to the share of the way.
    template <class Curve>
        requires std::is_invocable_r_v<float, Curve&, float>
    Self SetEase(Curve curve) const {
        ApplyCurve(EaseCurve(std::move(curve)));
        return Me();
    }
    /// Seconds to wait, in the tween's own time, before it starts; again on `Restart`.
    Self SetDelay(Seconds delay) const {
        ApplyDelay(delay.Value);
        return Me();
    }
    /// `count` passes in all; -1 for endless.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        ApplyLoops(count, type);
        return Me();
    }
    /// Runs on real time, which the time scale does not touch.
    Self SetUnscaled(bool unscaled = true) const {
        ApplyUnscaled(unscaled);
        return Me();
    }
    /// Rounds what it sets to whole numbers.
    Self SetSnap(bool snap = true) const {
        ApplySnap(snap);
        return Me();
    }
    /// What `Tweens::Kill(target)` finds it by. An `Object` target also kills it, silently, when destroyed.
    template <class T>
    Self SetTarget(const T& target) const {
        ApplyTarget(Detail::TargetKey(target), Detail::TargetLife(target));
        return Me();
    }
    Self SetId(int id) const {
        ApplyId(id);
        return Me();
    }

    /// When it first leaves its delay.
    template <std::invocable Callback>
    Self OnStart(Callback callback) const {
        ApplyCallback(TweenEvent::Start, TweenCallback(std::move(callback)));
        return Me();
    }
    /// Each frame in which it moved, after setting the value.
    template <std::invocable Callback>
    Self OnUpdate(Callback callback) const {
        ApplyCallback(TweenEvent::Update, TweenCallback(std::move(callback)));
        return Me();
    }
    /// At the end of every loop, the last one included.
    template <std::invocable Callback>
    Self OnStepComplete(Callback callback) const {
        ApplyCallback(TweenEvent::StepComplete, TweenCallback(std::move(callback)));
        return Me();
    }
    /// When the last loop ends, or at `Complete`.
    template <std::invocable Callback>
    Self OnComplete(Callback callback) const {
        ApplyCallback(TweenEvent::Complete, TweenCallback(std::move(callback)));
        return Me();
    }
    /// Whenever it ends, after completing or not, except when its scope ended or its target died.
    template <std::invocable Callback>
    Self OnKill(Callback callback) const {
        ApplyCallback(TweenEvent::Kill, TweenCallback(std::move(callback)));
        return Me();
    }

protected:
    using TweenControls::TweenControls;

private:
    Self Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace Detail

class Tween final : public Detail::TweenOptions<Tween> {
public:
    /// Names no tween.
    Tween() = default;
    explicit Tween(TweenId id) : TweenOptions(id) {}
};

namespace Detail {

enum class TweenMode { To, From, By };

template <Tweenable T, class Getter, class Setter>
struct ValueAnimator {
    Getter Get;
    Setter Set;
    T Given;
    TweenMode Kind;
    T Start{};
    T End{};

    void operator()(TweenFrame& frame) {
        if (frame.Kind == TweenFrame::Step::Capture) {
            const T current = Get();
            Start = Kind == TweenMode::From ? Given : current;
            End = Kind == TweenMode::To ? Given : Kind == TweenMode::From ? current : Offset(current, Given);
            return;
        }
        Set(Blend(Start, End, frame.Progress, frame.Loops, frame.Snap));
    }
};

template <class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

template <class Getter, class Setter>
concept Accessors = std::invocable<Getter&> && Tweenable<ValueOf<Getter>> && std::invocable<Setter&, ValueOf<Getter>>;

template <class Getter, class Setter>
Tween Make(Scope& scope, Getter get, Setter set, ValueOf<Getter> value, Seconds duration, TweenMode mode) {
    using Animator = ValueAnimator<ValueOf<Getter>, Getter, Setter>;
    return Tween(StartTween(scope, Animator{std::move(get), std::move(set), value, mode}, duration.Value,
                            mode == TweenMode::From));
}

}  // namespace Detail

namespace Tweens {

/// Animates what `get` reads and `set` writes from its value at the start (after the delay) to `end`.
template <class Getter, class Setter>
    requires Detail::Accessors<Getter, Setter>
Tween To(Scope& scope, Getter get, Setter set, std::type_identity_t<Detail::ValueOf<Getter>> end, Seconds duration) {
    return Detail::Make(scope, std::move(get), std::move(set), end, duration, Detail::TweenMode::To);
}

/// Animates from `start`, which it shows at once, back to the value that it has now.
template <class Getter, class Setter>
    requires Detail::Accessors<Getter, Setter>
Tween From(Scope& scope, Getter get, Setter set, std::type_identity_t<Detail::ValueOf<Getter>> start,
           Seconds duration) {
    return Detail::Make(scope, std::move(get), std::move(set), start, duration, Detail::TweenMode::From);
}

/// Animates by `change` from the value at the start; a rotation turns by it.
template <class Getter, class Setter>
    requires Detail::Accessors<Getter, Setter>
Tween By(Scope& scope, Getter get, Setter set, std::type_identity_t<Detail::ValueOf<Getter>> change, Seconds duration) {
    return Detail::Make(scope, std::move(get), std::move(set), change, duration, Detail::TweenMode::By);
}

/// Kills every tween whose target is `target`, sequences included; tweens inside a sequence leave it. Without
/// `complete`, only their `OnKill` callbacks run. Says how many there were.
template <class T>
int Kill(const T& target, bool complete = false) {
    return Detail::KillTarget(Detail::TargetKey(target), complete);
}

template <class T>
int Complete(const T& target) {
    return Kill(target, true);
}

/// Whether a tween of `target` is playing, on its own or in a playing sequence.
template <class T>
bool IsTweening(const T& target) {
    return Detail::IsTweening(Detail::TargetKey(target));
}

/// The same by the number given to `SetId`.
inline int KillById(int id, bool complete = false) {
    return Detail::KillId(id, complete);
}

}  // namespace Tweens

}  // namespace Engine
