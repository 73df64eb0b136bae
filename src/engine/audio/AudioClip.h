/// A sound held in memory as 16-bit samples, ready to be played any number of times at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Asset.h"

namespace Engine {

class AudioClip final : public Asset {
public:
    /// `samples` interleaves the channels, one value per channel per frame.
    AudioClip(std::vector<std::int16_t> samples, int channels, int rate);

    /// Decodes a whole .wav or .ogg file. Throws for damaged content. Safe on any thread.
    static std::shared_ptr<AudioClip> Decode(BytesView content);
    /// Teaches the asset loader the extensions ".wav" and ".ogg".
    static void RegisterFormats();

    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    /// Frames per second.
    int Rate() const { return _rate; }
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    /// Seconds.
    double Length() const { return static_cast<double>(FrameCount()) / _rate; }

private:
    std::vector<std::int16_t> _samples;
    int _channels;
    int _rate;
};

}  // namespace Engine
