/// Where the mixer sends its sounds: the sound card, or nowhere. Only the mixer talks to it.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

class AudioOutput {
public:
    /// One sound being played. A channel that the output has since given to another sound no longer answers to it.
    struct Voice {
        int Channel = -1;
        std::uint64_t Generation = 0;

        explicit operator bool() const { return Channel >= 0; }
    };

    virtual ~AudioOutput() = default;

    /// Starts the clip from its beginning; an empty voice when every channel is busy. `gain` is linear, 0 to 1.
    virtual Voice Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;

    /// The sound card, or null when there is none to open (its reason is logged once, as information).
    static std::unique_ptr<AudioOutput> OpenSoundCard();
};

}  // namespace Engine
