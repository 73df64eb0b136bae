// The sound card, through SDL_mixer's channels. Clips are converted to the card's format when first played.
#include <cstring>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace Engine {

namespace {

constexpr int ChannelCount = 32;
constexpr int CardRate = 44100;
/// Frames per buffer: about 23 ms of delay at 44.1 kHz.
constexpr int BufferFrames = 1024;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA writes every failed step of finding a card to stderr itself: eight lines on a machine with none, where the
/// engine's one line says enough. SDL loads the library by name when it needs it, so it is reached the same way,
/// and only if it is there; it then stays loaded, as it holds the handler.
void QuietAlsa() {
    static const bool quiet = [] {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&IgnoreAlsaError) == 0;
    }();
    (void)quiet;
}

class SoundCard final : public AudioOutput {
public:
    SoundCard(int rate, Uint16 format, int channels) : _rate(rate), _format(format), _channels(channels) {
        Mix_AllocateChannels(ChannelCount);
        _generations.assign(ChannelCount, 0);
    }

    ~SoundCard() override {
        Mix_HaltChannel(-1);
        for (auto& [id, prepared] : _prepared) Mix_FreeChunk(prepared.Chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    Voice Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override {
        Mix_Chunk* chunk = Prepare(clip);
        if (!chunk) return {};
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= ChannelCount) return {};
        const Voice voice{channel, ++_generations[static_cast<std::size_t>(channel)]};
        SetGain(voice, gain);
        return voice;
    }

    void SetGain(Voice voice, float gain) override {
        if (Owns(voice)) Mix_Volume(voice.Channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    void SetPaused(Voice voice, bool paused) override {
        if (!Owns(voice)) return;
        if (paused) {
            Mix_Pause(voice.Channel);
        } else {
            Mix_Resume(voice.Channel);
        }
    }

    void Stop(Voice voice) override {
        if (Owns(voice)) Mix_HaltChannel(voice.Channel);
    }

private:
    struct Prepared {
        std::shared_ptr<const bool> ClipAlive;
        std::vector<Uint8> Bytes;
        Mix_Chunk* Chunk = nullptr;
    };

    bool Owns(Voice voice) const {
        return voice && voice.Channel < ChannelCount &&
               _generations[static_cast<std::size_t>(voice.Channel)] == voice.Generation;
    }

    Mix_Chunk* Prepare(const std::shared_ptr<const AudioClip>& clip) {
        if (clip->Samples().empty()) return nullptr;
        if (const auto found = _prepared.find(clip->InstanceId()); found != _prepared.end()) return found->second.Chunk;
        ForgetDeadClips();

        SDL_AudioCVT conversion;
        if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->Rate(), _format,
                              static_cast<Uint8>(_channels), _rate) < 0) {
            Log::Warning("The sound card cannot play {}: {}", clip->Name(), SDL_GetError());
            return nullptr;
        }
        const auto length = static_cast<int>(clip->Samples().size() * sizeof(std::int16_t));
        Prepared prepared{clip->LifeFlag(), std::vector<Uint8>(static_cast<std::size_t>(length) *
                                                               static_cast<std::size_t>(conversion.len_mult))};
        std::memcpy(prepared.Bytes.data(), clip->Samples().data(), static_cast<std::size_t>(length));
        conversion.buf = prepared.Bytes.data();
        conversion.len = length;
        if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) {
            Log::Warning("The sound card cannot play {}: {}", clip->Name(), SDL_GetError());
            return nullptr;
        }
        const int converted = conversion.needed ? conversion.len_cvt : length;
        prepared.Chunk = Mix_QuickLoad_RAW(prepared.Bytes.data(), static_cast<Uint32>(converted));
        if (!prepared.Chunk) return nullptr;
        return _prepared.emplace(clip->InstanceId(), std::move(prepared)).first->second.Chunk;
    }

    /// A clip that nobody holds any longer cannot be playing: its voice ended with its last source.
    void ForgetDeadClips() {
        std::erase_if(_prepared, [](auto& entry) {
            if (*entry.second.ClipAlive) return false;
            Mix_FreeChunk(entry.second.Chunk);
            return true;
        });
    }

    int _rate;
    Uint16 _format;
    int _channels;
    std::vector<std::uint64_t> _generations;
    std::unordered_map<int, Prepared> _prepared;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSoundCard() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(CardRate, AUDIO_S16SYS, 2, BufferFrames) < 0) {
        Log::Info("No sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<SoundCard>(rate, format, channels);
}

}  // namespace Engine
