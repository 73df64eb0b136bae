/*
 * Turns the bytes of a sound file into a clip of interleaved signed 16-bit samples. The content
 * decides between SDL's Wave reader and stb_vorbis; either way the samples are copied into a
 * vector that the clip owns, and the library's buffer is freed. Failures surface as exceptions, so
 * a clip that exists has at least one channel, a positive rate and only whole frames.
 */
#include "engine/audio/AudioClip.h"

#include <cstdlib>
#include <cstring>

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/base/Error.h"

namespace Engine {

namespace {

/// The RIFF container's own mark; everything else is taken for Ogg.
bool IsWave(BytesView content) {
    // The length is tested first so that both marks lie inside the content. Bytes 4 to 7, the
    // container's size field, are not compared.
    return content.size() >= 12 && content.substr(0, 4) == "RIFF" && content.substr(8, 4) == "WAVE";
}

std::shared_ptr<AudioClip> DecodeWave(BytesView content) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(content.data(), static_cast<int>(content.size()));
    // The 1 makes SDL close the stream itself, whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length)) throw Error("Unreadable sound: {}", SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, SDL_FreeWAV);
    if (spec.channels == 0 || spec.freq <= 0) throw Error("A sound without channels or rate");

    // Without this return an empty vector, whose data may be null, would reach SDL_ConvertAudio,
    // which fails when it has no buffer.
    if (length == 0) return std::make_shared<AudioClip>(std::vector<std::int16_t>{}, spec.channels, spec.freq);

    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) <
        0) {
        throw Error("Unplayable sound: {}", SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 8-bit
    // samples become 2000 at 16 bits.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(bytes.data(), buffer, length);
    conversion.buf = bytes.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) throw Error("Unplayable sound: {}", SDL_GetError());
    const auto converted = conversion.needed ? static_cast<std::size_t>(conversion.len_cvt) : length;

    const std::size_t frameBytes = sizeof(std::int16_t) * spec.channels;
    // Dividing first drops a partial frame: 10 bytes of stereo at 4 bytes a frame give 2 frames,
    // so 4 samples.
    std::vector<std::int16_t> samples(converted / frameBytes * spec.channels);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(samples), spec.channels, spec.freq);
}

std::shared_ptr<AudioClip> DecodeVorbis(BytesView content) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(content.data()),
                                                static_cast<int>(content.size()), &channels, &rate, &output);
    // The buffer comes from malloc, hence free. It is owned before the check below so that a throw
    // cannot leak it.
    const std::unique_ptr<short, void (*)(void*)> owned(output, std::free);
    if (frames < 0 || channels <= 0 || rate <= 0) throw Error("Unreadable sound: neither Wave nor Ogg Vorbis");
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    return std::make_shared<AudioClip>(std::vector<std::int16_t>(output, output + count), channels, rate);
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int rate)
    : _samples(std::move(samples)), _channels(channels), _rate(rate) {
    if (channels <= 0 || rate <= 0) throw Error("A sound needs channels and a rate, not {} and {}", channels, rate);
    // Cuts a trailing partial frame, so 7 stereo samples become 6. The check above must come
    // first, as it rules out dividing by zero.
    _samples.resize(_samples.size() / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::Decode(BytesView content) {
    return IsWave(content) ? DecodeWave(content) : DecodeVorbis(content);
}

void AudioClip::RegisterFormats() {
    // Decoding happens in the outer call, and the finisher merely hands over the clip. One decoder
    // serves both extensions because the content, not the name, picks the format.
    const AssetFormats::Decoder decoder = [](BytesView content) -> AssetFormats::Finisher {
        std::shared_ptr<Asset> clip = Decode(content);
        return [clip](const AssetLoader&) { return clip; };
    };
    AssetFormats::Add(".wav", decoder);
    AssetFormats::Add(".ogg", decoder);
}

}  // namespace Engine
