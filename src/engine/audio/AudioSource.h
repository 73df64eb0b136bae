/// Plays clips on its object through a group of the mixer.
///
/// Whether a sound is still playing is decided by the engine's clock, never by the sound card, so that a stepped
/// clock gives the same answers with or without one. A sound's clock runs with unscaled frame time (the card does not
/// slow down with the time scale either) and stands still while the runtime is paused. A source that is disabled or
/// hidden stops.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& type);

    ~AudioSource() override;

    std::shared_ptr<AudioClip> Clip;
    /// Linear, from 0 to 1. Read every frame, like the other settings.
    float Volume = 1;
    /// A clip that loops plays until stopped. Turning it off lets the clip play to its end.
    bool Loop = false;
    bool Mute = false;
    /// Plays `Clip` whenever the source is enabled.
    bool PlayOnAwake = false;
    /// The mixer's group; empty for the master group.
    std::string Group;

    /// Plays `Clip` from its beginning, replacing what it played before; nothing without a clip. Sounds started by
    /// `PlayOneShot` go on.
    void Play();
    /// Plays a clip once over whatever else the source plays, at `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Ends every sound of the source.
    void Stop();
    /// Holds every sound of the source where it is, until `UnPause` or `Play`.
    void Pause();
    void UnPause();

    /// True while a sound of the source plays and it is not paused.
    bool IsPlaying() const { return !_isPaused && (_main || !_oneShots.empty()); }
    bool IsPaused() const { return _isPaused; }
    /// Seconds into the playing clip (of `Play`), or 0.
    double Time() const { return _main ? _main->Position : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Mixer;

    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        double Position = 0;
        float VolumeScale = 1;
        /// Looping as the sound card was told to loop it; it does not stop by itself then.
        bool IsLoopedOut = false;
        AudioOutput::Voice Out;
        float SentGain = -1;
        bool SentPaused = false;
    };

    Voice StartVoice(std::shared_ptr<const AudioClip> clip, bool loop, float volumeScale);
    /// Moves the sounds on by that many seconds and gives the sound card their gains; false once all have ended.
    bool Advance(double seconds, bool isRuntimePaused);
    void Send(Voice& voice, float gain, bool paused) const;
    void End(Voice& voice) const;
    void Join();

    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
    bool _isPaused = false;
};

}  // namespace Engine
