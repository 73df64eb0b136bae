/*
 * Drives one borrowed audio source from two calls made per frame, one for work and one for rest.
 * Play sets the source going and then disarms the pause; the first rest call after it arms a
 * delayed pause, and later ones do nothing. The remembered clip tells whether the source must be
 * given another one.
 */
#include "game/visit/StepSound.h"

#include "game/managers/GameAudioManager.h"
#include "game/managers/GameSceneController.h"

namespace Code {

void StepSound::Play(ClipType type, bool loop) {
    if (!_source) {
        _source = GameSceneController::Instance().RequestSource();
        // A fresh source holds none of this step's clips, so forgetting the last one forces the
        // assignment below even for the same type.
        _clip = ClipType::None;
    }
    if (_source) {
        if (type != _clip) {
            _source->Stop();
            _clip = type;
            _source->Clip = GameAudioManager::Instance().GetClip(type);
        }
        // Set on every call: a source borrowed afresh must not keep the loop flag of its last use.
        _source->Loop = loop;
        if (_source->IsPaused()) {
            _source->UnPause();
        } else if (!_source->IsPlaying()) {
            _source->Play();
        }
    }
    CancelPause();
}

void StepSound::PauseAfter(float delay, std::function<void()> then, Scope& scope) {
    // The flag stays set after the pause has run, so further frames of the same rest neither
    // restart the wait nor pause again.
    if (_pauseArmed) return;
    _pauseArmed = true;
    _pause = scope.After(delay, [this, delay, then = std::move(then)] {
        // The sound may have ended, or the source been given back, during the wait; then `then` is
        // skipped too.
        if (!_source || !_source->IsPlaying()) return;
        if (delay > 0) {
            _source->Pause();
        } else {
            _source->Stop();
        }
        if (then) then();
    });
}

void StepSound::Stop() {
    CancelPause();
    if (_source) _source->Stop();
}

void StepSound::Release() {
    CancelPause();
    if (const Ref<AudioSource> source = std::exchange(_source, nullptr)) {
        GameSceneController::Instance().RecycleSource(source);
    }
    _clip = ClipType::None;
}

bool StepSound::IsPlaying() const {
    return _source && _source->IsPlaying();
}

void StepSound::CancelPause() {
    _pause.Cancel();
    _pauseArmed = false;
}

}  // namespace Code
