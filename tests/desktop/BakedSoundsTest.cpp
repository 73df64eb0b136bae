/*
 * Decodes the baked clips and holds their peak, loudness, length and loop seam against fixed
 * limits. Load gives the decoded clip, and Sample reads it as a level between -1 and 1 at any
 * frame number, going round at the ends; the loudness, the music and the seam checks all read
 * through Sample. The first test walks through the numbers of ClipType, the last through the set
 * in Looped, which also decides how loudness is measured.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "game/config/ClipType.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// The game's sounds as the build baked them, measured as a listener would judge them: there, whole, never at
/// full scale, about as loud as each other, and the looped ones without a click where they go round.
class BakedSoundsTest : public Testing::EngineTest {
protected:
    struct Measure {
        double Seconds = 0;
        double PeakDb = 0;
        /// The RMS level of the loudest 0.4 s (of all of it when shorter).
        double LoudnessDb = 0;
    };

    static constexpr double LoudestWindow = 0.4;

    std::shared_ptr<AudioClip> Load(Code::ClipType type) const {
        const Path file = Folders.ContentDir / "loose" / (Code::ClipTypeAddress(type) + ".ogg");
        // A missing file gives null, so that the calling test can name the clip instead of failing
        // inside the read.
        if (!std::filesystem::is_regular_file(file)) return nullptr;
        return AudioClip::Decode(Files::Read(file));
    }

    // Full level 1 is 0 dB and 0.5 is about -6 dB. The logarithm of zero is minus infinity, so
    // silence is given as -200.
    static double Db(double level) { return level > 0 ? 20 * std::log10(level) : -200; }

    static double Sample(const AudioClip& clip, std::int64_t frame, int channel) {
        const std::int64_t frames = clip.FrameCount();
        // The remainder of a negative number is not positive in C++, so the length is added and
        // the remainder taken again: of 100 frames, frame -1 becomes 99, the last one. The clip
        // must have at least one frame, or this divides by zero.
        const std::int64_t at = ((frame % frames) + frames) % frames;
        // The channels alternate in the buffer: in stereo, channel 1 of frame 3 is element 3 * 2 +
        // 1 = 7.
        return clip.Samples()[static_cast<std::size_t>(at * clip.Channels() + channel)] / 32768.0;
    }

    static Measure MeasureOf(const AudioClip& clip, bool isLoop) {
        Measure measure{.Seconds = clip.Length()};
        int peak = 0;
        // As an int the lowest sample, -32768, has the magnitude 32768, which is exactly 0 dB.
        for (const std::int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        measure.PeakDb = Db(peak / 32768.0);
        const std::int64_t frames = clip.FrameCount();
        // At 44100 Hz the window is 17640 frames; a shorter clip is measured whole.
        const std::int64_t window = std::min<std::int64_t>(frames, std::llround(LoudestWindow * clip.Rate()));
        // A looped clip may start its window at any frame, since Sample runs on from the end into
        // the beginning as the playback does. Otherwise the last window ends with the clip, so a
        // short clip is measured once, from frame 0.
        const std::int64_t last = isLoop ? frames - 1 : frames - window;
        double loudest = 0;
        // The windows start 10 ms apart, 441 frames at 44100 Hz. The rate must be at least 100, or
        // the step would be zero.
        for (std::int64_t start = 0; start <= last; start += clip.Rate() / 100) {
            double sum = 0;
            for (std::int64_t i = start; i < start + window; ++i) {
                for (int c = 0; c < clip.Channels(); ++c) sum += std::pow(Sample(clip, i, c), 2);
            }
            loudest = std::max(loudest, sum / static_cast<double>(window * clip.Channels()));
        }
        // The factor is 10 and not 20 because this is a mean of squares: 0.01 gives -20 dB, as the
        // level 0.1 does in Db. Silence gives minus infinity and so fails the lower limit.
        measure.LoudnessDb = 10 * std::log10(loudest);
        return measure;
    }

    /// The clips that the game plays looped.
    static const std::set<Code::ClipType>& Looped() {
        using enum Code::ClipType;
        // A clip that becomes looped has to be added here, or its loudness is measured without
        // going round and its seam is not checked.
        static const std::set<Code::ClipType> looped{BGM,
                                                     Typing,
                                                     BeautyBlende,
                                                     BrushEyelashes,
                                                     DrawEyebrow,
                                                     LipColor,
                                                     Eyebrow,
                                                     EyeLiner,
                                                     FacialCleanser,
                                                     Brush,
                                                     Smear,
                                                     FaceScar,
                                                     FaceSwell_IceBag,
                                                     FaceSwell_Device,
                                                     FaceHair_Filler,
                                                     FaceHair_Eraser,
                                                     Lip_Oil,
                                                     WoundClean,
                                                     CleanWater,
                                                     SwabsEyeWater};
        return looped;
    }
};

TEST_F(BakedSoundsTest, EveryClipIsThereWholeLevelAndBelowFullScale) {
    // Value 0 is left out, and Length marks the end and is no clip. A type added before Length is
    // covered without a change here.
    for (int value = 1; value < static_cast<int>(Code::ClipType::Length); ++value) {
        const auto type = static_cast<Code::ClipType>(value);
        const std::string name(Code::ClipTypeName(type));
        const std::shared_ptr<AudioClip> clip = Load(type);
        ASSERT_TRUE(clip) << name << " is not baked";
        // Stops the test, because the measuring below cannot wrap round a clip without frames.
        ASSERT_GT(clip->FrameCount(), 0) << name;
        EXPECT_EQ(clip->Rate(), 44100) << name;

        const Measure measure = MeasureOf(*clip, Looped().contains(type));
        std::cout << fmt::format("{:<20} {:6.3f} s  {} ch  peak {:6.2f} dB  loudness {:6.2f} dB\n", name,
                                 measure.Seconds, clip->Channels(), measure.PeakDb, measure.LoudnessDb);
        // -0.3 dB is about 0.966 of full scale.
        EXPECT_LT(measure.PeakDb, -0.3) << name << " comes too near full scale";
        // With the next limit this keeps the clips within 11 dB of each other.
        EXPECT_GT(measure.LoudnessDb, -26) << name << " is much softer than the rest";
        EXPECT_LT(measure.LoudnessDb, -15) << name << " is much louder than the rest";
        EXPECT_LT(measure.Seconds, type == Code::ClipType::BGM ? 120 : 2.5) << name;
    }
}

TEST_F(BakedSoundsTest, TheMusicIsAPieceInStereoOfAtLeastFortyFiveSeconds) {
    const std::shared_ptr<AudioClip> music = Load(Code::ClipType::BGM);
    ASSERT_TRUE(music);
    EXPECT_GE(music->Length(), 45);
    EXPECT_EQ(music->Channels(), 2);
    // Music all through, not a short phrase and silence: every eighth of it is within 12 dB of the whole.
    const std::int64_t part = music->FrameCount() / 8;
    double whole = 0;
    std::vector<double> parts(8, 0.0);
    // Up to seven frames left over by the division are skipped, so that i / part stays between 0
    // and 7.
    for (std::int64_t i = 0; i < part * 8; ++i) {
        const double power = std::pow(Sample(*music, i, 0), 2) + std::pow(Sample(*music, i, 1), 2);
        parts[static_cast<std::size_t>(i / part)] += power;
        whole += power;
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // The quotient compares this eighth with the average one: 1 gives 0 dB, and -12 dB is
        // about a sixteenth of the average power.
        EXPECT_GT(10 * std::log10(parts[k] * 8 / whole), -12) << "eighth " << k << " of the music";
    }
}

TEST_F(BakedSoundsTest, LoopedClipsGoRoundWithoutAClick) {
    for (const Code::ClipType type : Looped()) {
        const std::string name(Code::ClipTypeName(type));
        const std::shared_ptr<AudioClip> clip = Load(type);
        ASSERT_TRUE(clip) << name;
        const std::int64_t edge = clip->Rate() / 100;
        for (int c = 0; c < clip->Channels(); ++c) {
            // The step from the last frame to the first is like the steps around it, 10 ms either side: a click
            // would stand out as a jump that the waveform on both sides does not make.
            double around = 0;
            // The first line starts with the step from frame 0 to 1 and goes forward, the second
            // with the step from -2 to -1 and goes back. The step from -1 to 0 is left out, or a
            // click would raise its own limit.
            for (std::int64_t i = 1; i <= edge; ++i) {
                around = std::max(around, std::abs(Sample(*clip, i, c) - Sample(*clip, i - 1, c)));
                around = std::max(around, std::abs(Sample(*clip, -i, c) - Sample(*clip, -i - 1, c)));
            }
            const double seam = std::abs(Sample(*clip, 0, c) - Sample(*clip, -1, c));
            // The small constant, about 33 steps of a 16-bit sample, lets a clip pass whose ends
            // are nearly silent and leave around close to zero.
            EXPECT_LE(seam, 2 * around + 1e-3) << name << ", channel " << c;
        }
    }
}

}  // namespace
