/*
 * Adds up frame time while the finger moves and reports the one frame in which the sum reaches the
 * duration. The news that the tool rests travels through the sound's delayed pause, so it depends
 * on that pause taking place.
 */
#include "game/visit/TimedBrushing.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "game/managers/InputManager.h"

namespace Code {

void TimedBrushing::Start(float duration) {
    _duration = duration;
    _brushed = 0;
    _done = false;
}

bool TimedBrushing::Update(StepSound& sound, ClipType clip, Scope& scope,
                           const std::function<void(bool working)>& working) {
    if (_done) return false;
    if (InputManager::Instance().IsMove()) {
        _brushed += Time::Delta();
        sound.Play(clip, true);
        if (working) working(true);
    } else {
        // The callback is copied into the lambda because it runs after this call has returned,
        // when the caller's reference may be gone.
        sound.PauseAfter(RestDelay, working ? std::function<void()>([working] { working(false); }) : nullptr, scope);
    }
    // Checked in resting frames too, so a duration of 0 is finished by the first update without
    // any movement.
    _done = _brushed >= _duration;
    return _done;
}

float TimedBrushing::Progress() const {
    // Keeps the division below away from zero; a duration of 0 jumps from 0 to 1 once done.
    if (!(_duration > 0)) return _done ? 1.0f : 0.0f;
    return std::clamp(_brushed / _duration, 0.0f, 1.0f);
}

}  // namespace Code
