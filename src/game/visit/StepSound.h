/// A step's one sound, on a source borrowed from the salon: it plays while the tool works and pauses when the finger
/// rests, going on from where it stopped when the tool works again.
///
/// The source is borrowed at the first `Play` and given back by `Release`, which the step base calls when the step
/// is left and when the visit ends, so it is given back once and never used after. Main thread only.
#pragma once

#include <functional>

#include "engine/async/Scope.h"
#include "engine/audio/AudioSource.h"
#include "game/Code.h"
#include "game/config/ClipType.h"

namespace Code {

class StepSound {
public:
    StepSound() = default;
    StepSound(const StepSound&) = delete;
    StepSound& operator=(const StepSound&) = delete;

    /// Called every frame while the tool works: plays the clip (resuming it when paused, starting it when it changed
    /// or ended) and calls off a pending pause.
    void Play(ClipType type, bool loop);
    /// Called every frame while the tool rests: `delay` seconds after the first such call since the last `Play`, the
    /// sound pauses (with no delay it stops at once) and, only when it was playing, `then` runs. The wait runs in
    /// `scope`, so it ends with the step's entry.
    void PauseAfter(float delay, std::function<void()> then, Scope& scope);
    /// Ends what plays now and calls off a pending pause; the source is kept.
    void Stop();
    /// Gives the source back to the salon; nothing when none is borrowed.
    void Release();

    bool IsPlaying() const;
    /// The borrowed source; empty when none is.
    const Ref<AudioSource>& Source() const { return _source; }
    ClipType Clip() const { return _clip; }

private:
    void CancelPause();

    Ref<AudioSource> _source;
    ClipType _clip = ClipType::None;
    /// Set by `PauseAfter` until the next `Play`, so that one rest gives one pause.
    bool _pauseArmed = false;
    TaskHandle _pause;
};

}  // namespace Code
