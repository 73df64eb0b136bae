/*
 * Plays one main clip and any number of overlapping one-shots for a scene object. Each voice keeps
 * its own position in seconds, moved on by Advance, so voices end on time even without an output
 * or a free channel. Starting, pausing and resuming go through Join, which adds the source to the
 * mixer and brings its voices up to date at once. Stop ends every voice and takes the source out
 * of the mixer again.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Base<Component>()
        .Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("Loop", &AudioSource::Loop)
        .Field("Mute", &AudioSource::Mute)
        .Field("PlayOnAwake", &AudioSource::PlayOnAwake)
        .Field("Group", &AudioSource::Group)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (!IsEnabled() || !GetObject().IsActiveInHierarchy()) {
        Log::Warning("{} cannot play while it is disabled or hidden", GetObject().FullPath());
        return;
    }
    // Play resumes a paused clip only if it is still the chosen one; otherwise it starts from the
    // beginning, even when that clip is already playing.
    if (_isPaused && _main && _main->Clip == Clip) {
        UnPause();
        return;
    }
    if (_main) End(*_main);
    _main.reset();
    // Cleared before StartVoice, which would otherwise start the new voice paused.
    _isPaused = false;
    if (!Clip) return;
    _main = StartVoice(Clip, Loop, 1);
    Join();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsEnabled() || !GetObject().IsActiveInHierarchy()) {
        Log::Warning("{} cannot play while it is disabled or hidden", GetObject().FullPath());
        return;
    }
    // While the source is paused, a one-shot starts paused too and waits for UnPause.
    _oneShots.push_back(StartVoice(std::move(clip), false, volumeScale));
    Join();
}

void AudioSource::Stop() {
    if (_main) End(*_main);
    _main.reset();
    for (Voice& voice : _oneShots) End(voice);
    _oneShots.clear();
    _isPaused = false;
    // The destructor also comes through here, so a mixer that no longer exists is tolerated rather
    // than required.
    if (Mixer* mixer = FindService<Mixer>()) mixer->Remove(*this);
}

void AudioSource::Pause() {
    _isPaused = true;
    Join();
}

void AudioSource::UnPause() {
    _isPaused = false;
    Join();
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale) {
    Voice voice{std::move(clip), 0, volumeScale, loop};
    Mixer& mixer = Service<Mixer>();
    if (mixer._output) {
        // The output starts with this gain, so the Send below finds it unchanged and passes on
        // only a pause. With Volume 0.5, scale 0.5 and a group gain of 1 it is 0.25.
        voice.SentGain = (Mute ? 0 : Clamp01(Volume)) * volumeScale * mixer.SourceGain(Group);
        voice.Out = mixer._output->Play(voice.Clip, loop, voice.SentGain);
    }
    Send(voice, voice.SentGain, _isPaused || Runtime::Current().IsPaused());
    return voice;
}

void AudioSource::Join() {
    Mixer& mixer = Service<Mixer>();
    mixer.Add(*this);
    // Zero seconds moves no position but sends the present gain and pause state without waiting
    // for the next frame.
    Advance(0, Runtime::Current().IsPaused());
}

// Moves every voice on, drops those that have ended and tells whether any are left. Muted voices
// keep their time, paused ones stand still.
bool AudioSource::Advance(double seconds, bool isRuntimePaused) {
    Mixer& mixer = Service<Mixer>();
    const float gain = (Mute ? 0 : Clamp01(Volume)) * mixer.SourceGain(Group);
    const bool isPaused = _isPaused || isRuntimePaused;

    // False once the voice has ended.
    const auto advance = [&](Voice& voice, bool loop) {
        if (!isPaused) voice.Position += seconds;
        const double length = voice.Clip->Length();
        if (voice.Position >= length) {
            if (!loop || length <= 0) {
                // A clip that was looped out does not end by itself; one that was not is left to finish its last
                // few milliseconds, wherever the card has got to.
                if (voice.IsLoopedOut) End(voice);
                return false;
            }
            // Keeps the overshoot: at 2.05 s in a clip of 2 s, the position becomes 0.05 s.
            voice.Position = std::fmod(voice.Position, length);
            // Loop was switched on after the voice had started as a single pass, so the output
            // needs a new, looping one. It starts silent, and the Send below raises it to the
            // proper gain.
            if (!voice.IsLoopedOut && mixer._output) {
                voice.Out = mixer._output->Play(voice.Clip, true, 0);
                voice.IsLoopedOut = true;
                voice.SentGain = 0;
                voice.SentPaused = false;
            }
        }
        Send(voice, gain * voice.VolumeScale, isPaused);
        return true;
    };

    // Loop is read afresh on each call, so a change made during playback takes effect when the
    // clip next reaches its end.
    if (_main && !advance(*_main, Loop)) _main.reset();
    std::erase_if(_oneShots, [&](Voice& voice) { return !advance(voice, false); });
    return _main || !_oneShots.empty();
}

void AudioSource::Send(Voice& voice, float gain, bool paused) const {
    const Mixer* mixer = FindService<Mixer>();
    if (!voice.Out || !mixer || !mixer->_output) return;
    // Only changes reach the output; the Sent fields remember what it was last told.
    if (gain != voice.SentGain) mixer->_output->SetGain(voice.Out, gain);
    if (paused != voice.SentPaused) mixer->_output->SetPaused(voice.Out, paused);
    voice.SentGain = gain;
    voice.SentPaused = paused;
}

void AudioSource::End(Voice& voice) const {
    const Mixer* mixer = FindService<Mixer>();
    if (voice.Out && mixer && mixer->_output) mixer->_output->Stop(voice.Out);
    // Emptying the handle makes a second End, or a later Send, do nothing.
    voice.Out = {};
}

}  // namespace Engine
