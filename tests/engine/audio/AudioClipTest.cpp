/*
 * Checks that AudioClip decodes wave and Ogg Vorbis content to 16-bit samples and refuses damaged
 * content with an Error. Wave builds RIFF files in memory, so each test picks its own format, size
 * and rate and knows the samples to expect. The Ogg test reads a small tone from the source tree
 * instead. The last test goes through AssetFormats, which picks the decoder by file extension.
 */
#include <cstring>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace {

using Engine::AudioClip;
using Engine::Bytes;

/// A RIFF wave file of `frames` frames of silence, save for the first sample, which is at its highest.
Bytes Wave(int format, int bits, int channels, int rate, int frames) {
    // RIFF numbers are stored with the lowest byte first: 8000 in four bytes becomes 40 1f 00 00.
    const auto little = [](std::uint32_t value, int size) {
        Bytes bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
        return bytes;
    };
    const int blockAlign = channels * bits / 8;
    // Samples of eight bits are unsigned with their middle at 0x80, so silence is that value there
    // and zero in the wider formats.
    Bytes data(static_cast<std::size_t>(frames * blockAlign), bits == 8 ? '\x80' : '\0');
    if (!data.empty() && bits == 8) data[0] = '\xff';
    // Low byte first again, so these two bytes read as 0x7fff, or 32767. The check for empty data
    // matters because zero frames or zero channels leave no byte to write.
    if (!data.empty() && bits == 16) data[1] = '\x7f', data[0] = '\xff';
    if (!data.empty() && bits == 32) {
        const float one = 1;
        std::memcpy(data.data(), &one, sizeof one);
    }
    // Sixteen bytes: format code (1 for integer samples, 3 for floats), channels, rate, bytes a
    // second, bytes a frame and bits a sample. With the chunk headers around them, the samples
    // begin at byte 44.
    const Bytes fmt = little(static_cast<std::uint32_t>(format), 2) + little(static_cast<std::uint32_t>(channels), 2) +
                      little(static_cast<std::uint32_t>(rate), 4) +
                      little(static_cast<std::uint32_t>(rate * blockAlign), 4) +
                      little(static_cast<std::uint32_t>(blockAlign), 2) + little(static_cast<std::uint32_t>(bits), 2);
    const Bytes body = "WAVEfmt " + little(static_cast<std::uint32_t>(fmt.size()), 4) + fmt + "data" +
                       little(static_cast<std::uint32_t>(data.size()), 4) + data;
    return "RIFF" + little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

TEST(AudioClipTest, WaveFilesDecodeToSixteenBitsAtTheirOwnRateAndLength) {
    struct Case {
        int Format, Bits, Channels, Rate, Frames;
        double Seconds;
    };
    // The last case has no frames at all. It must decode to a clip of length zero, and its samples
    // are not looked at.
    for (const Case& c : {Case{1, 16, 1, 8000, 4000, 0.5}, Case{1, 8, 2, 22050, 2205, 0.1},
                          Case{3, 32, 1, 44100, 44100, 1.0}, Case{1, 16, 2, 48000, 0, 0.0}}) {
        SCOPED_TRACE(testing::Message() << c.Bits << " bits, " << c.Channels << " channels");
        const auto clip = AudioClip::Decode(Wave(c.Format, c.Bits, c.Channels, c.Rate, c.Frames));
        EXPECT_EQ(clip->Channels(), c.Channels);
        EXPECT_EQ(clip->Rate(), c.Rate);
        EXPECT_EQ(clip->FrameCount(), c.Frames);
        EXPECT_DOUBLE_EQ(clip->Length(), c.Seconds);
        if (c.Frames > 0) {
            // The limit is below 32767 because the highest 8-bit sample is only 127 of 128 steps
            // above the middle, about 32512 in sixteen bits.
            EXPECT_GT(clip->Samples()[0], 32000) << "the loudest sample stays the loudest";
            EXPECT_NEAR(clip->Samples().back(), 0, 1);
        }
    }
}

TEST(AudioClipTest, OggVorbisDecodes) {
    const auto clip = AudioClip::Decode(Engine::Files::Read(SALON_SOURCE_DIR "/tests/engine/audio/data/tone.ogg"));
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Rate(), 22050);
    // A quarter of a second at 22050 is 5512.5 frames, so the length cannot be exact. Vorbis is
    // lossy too, hence the wide margin on the peak.
    EXPECT_NEAR(clip->Length(), 0.25, 0.001);
    const auto loudest = *std::ranges::max_element(clip->Samples());
    EXPECT_NEAR(loudest, 32767 / 2, 1500) << "a sine at half volume";
}

TEST(AudioClipTest, DamagedContentThrows) {
    const Bytes good = Wave(1, 16, 1, 8000, 100);
    // The length of 16 is given because the text holds zero bytes and would otherwise end after
    // five. The cut at 30 falls inside the format chunk, which runs from byte 20 to 36.
    for (const Bytes& bad : {Bytes{}, Bytes("RIFF\x10\0\0\0WAVEfmt ", 16), good.substr(0, 30), Bytes(500, 'x'),
                             Wave(1, 16, 0, 8000, 10), Wave(1, 16, 1, 0, 10)}) {
        SCOPED_TRACE(testing::PrintToString(bad.substr(0, 16)));
        EXPECT_THROW(AudioClip::Decode(bad), Engine::Error);
    }
}

TEST(AudioClipTest, TheAssetLoaderKnowsWaveAndOgg) {
    Engine::RegisterTypes();
    // Decoding has two stages: Decode reads the bytes and returns a function, which then gets a
    // loader for other assets. A clip needs none, so the loader here may return null. Damaged
    // content already throws in the first stage.
    const auto finish = Engine::AssetFormats::Decode(".wav", Wave(1, 16, 1, 1000, 250));
    const auto clip = std::dynamic_pointer_cast<AudioClip>(finish([](const std::string&) { return nullptr; }));
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
    EXPECT_THROW(Engine::AssetFormats::Decode(".ogg", Bytes(64, 'x')), Engine::Error);
}

}  // namespace
