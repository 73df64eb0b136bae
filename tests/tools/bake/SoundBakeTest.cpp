/*
 * Bakes sound recipes into Ogg clips, decodes them again and checks length, channels, level and
 * loop seam. The constructor writes three good recipes and their score, so a plain bake makes
 * three sounds. Later tests change or add one source and look at how many sounds are made, which
 * files are written or which error is reported.
 */
#include <cmath>

#include "BakeFixture.h"
#include "bake/SoundRender.h"
#include "engine/audio/AudioClip.h"

namespace Testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Sounds of every kind: a loop whose last tone rings on past its end, a score, and a click that the limiter has
/// to hold down.
class SoundBakeTest : public BakeFixture {
protected:
    SoundBakeTest() {
        // No panel derives from it, so the registry asks for no templates.
        Options.PanelBase = "Testing.BakeTypes.Dipper";
        Write("audio/Hum.yaml",
              "length: 0.5\nloop: true\nlayers:\n"
              "  - sox: synth 0.3 sine 440 fade q 0.01 0.3 0.1\n"
              "    at: [0, [0.35, -3, 1.5]]\n");
        // At 120 quarters a minute an eighth lasts 0.25 s, so four eighths and a note of four
        // eighths make 2 s. The recipe's length of 1.5 s cuts that short.
        Write("audio/Tune.abc", "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 11\ncegc' c'4|\n");
        Write("audio/Tune.yaml", "channels: 2\nlength: 1.5\nlayers:\n  - score: Tune.abc\n");
        // No length is given, so the clip is as long as its chain: 0.002 s of tone and 0.1 s of
        // padding, 0.102 s together.
        Write("audio/Tick.yaml", "level: -4\nlayers:\n  - sox: synth 0.002 square 1000 pad 0 0.1\n");
    }

    std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, const std::string& out = "out") const {
        return Engine::AudioClip::Decode(Read("loose/Audio_" + name + ".ogg", out));
    }

    // The highest sample in decibels below full scale: a peak of 16384 is half of 32768, about -6
    // dB. A clip of zeros gives minus infinity.
    static double PeakDb(const Engine::AudioClip& clip) {
        int peak = 0;
        // Widened to int because the magnitude of -32768 does not fit into 16 bits.
        for (const std::int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return 20 * std::log10(peak / 32768.0);
    }
};

TEST_F(SoundBakeTest, RecipesBecomeLevelledOggClipsOfTheirLength) {
    const Bake::Report report = BakeInto();
    ASSERT_THAT(report.Errors, IsEmpty());
    EXPECT_EQ(report.SoundsMade, 3u);

    const auto hum = Clip("Hum");
    EXPECT_EQ(hum->Channels(), 1);
    EXPECT_EQ(hum->Rate(), 44100);
    // Half a second at 44100 frames a second. The tail that rings on is folded back and must not
    // make the loop longer.
    EXPECT_EQ(hum->FrameCount(), 22050);
    // The second tone starts at 0.35 s and lasts 0.2 s at 1.5 times the rate: its last 0.05 s lie over the start,
    // where the first tone is still fading in.
    const auto& samples = hum->Samples();
    double head = 0;
    // The first 441 frames are 0.01 s, the length of the tone's own fade-in.
    for (int i = 0; i < 441; ++i) head = std::max(head, std::abs(samples[static_cast<std::size_t>(i)] / 32768.0));
    EXPECT_GT(head, 0.05) << "the loop's tail is laid over its start";
    // When the loop repeats, the last sample is followed by the first, so a large step between
    // them would be heard as a click.
    const int seam = std::abs(samples.front() - samples.back());
    EXPECT_LT(seam, 1500) << "the ends of the loop meet";

    const auto tune = Clip("Tune");
    EXPECT_EQ(tune->Channels(), 2);
    // 1.5 s at 44100 frames a second. A frame holds one sample for each channel, so two channels
    // do not double the count.
    EXPECT_EQ(tune->FrameCount(), 66150);

    const auto tick = Clip("Tick");
    EXPECT_NEAR(tick->Length(), 0.102, 0.001);
    // A click this short cannot reach the loudness without going past the ceiling: the limiter holds it there.
    for (const auto& clip : {hum, tune, tick}) EXPECT_LE(PeakDb(*clip), Bake::MaxPeakDb);
    // The lower bound shows that the click was raised to the ceiling and not merely left quiet.
    EXPECT_GE(PeakDb(*tick), Bake::CeilingDb - 1);
}

TEST_F(SoundBakeTest, SoundsComeFromTheCacheInAnotherOutputAndFromTheStampsInTheSame) {
    Options.CacheDir = Dir.Path() / "cache";
    // Fills the cache. The second folder starts empty, so its sounds can only come from there.
    ASSERT_EQ(BakeInto("first").SoundsMade, 3u);
    const Bake::Report second = BakeInto("second");
    ASSERT_THAT(second.Errors, IsEmpty());
    EXPECT_EQ(second.SoundsMade, 0u);
    EXPECT_EQ(Read("loose/Audio_Tune.ogg", "second"), Read("loose/Audio_Tune.ogg", "first"));

    // Only the changed score is made again, and nothing is written where nothing changed.
    Write("audio/Tune.abc", "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 11\nc'gec c4|\n");
    // The second folder now has its own earlier outputs, so Hum and Tick are kept and only Tune is
    // made.
    const Bake::Report third = BakeInto("second");
    EXPECT_EQ(third.SoundsMade, 1u);
    EXPECT_THAT(third.Written, ::testing::Contains("loose/Audio_Tune.ogg"));
    EXPECT_THAT(BakeInto("second").Written, IsEmpty());
}

TEST_F(SoundBakeTest, TemplatesReachSoundsByAddressAndNothingElseInTheirPlace) {
    Write("templates/Speaker.yaml", "components:\n  - AudioSource: {Clip: Audio_Hum}\n");
    ASSERT_THAT(BakeInto().Errors, IsEmpty());

    // The address carries the prefix "Audio_"; the bare file name must not be accepted in its
    // place.
    Write("templates/Speaker.yaml", "components:\n  - AudioSource: {Clip: Hum}\n");
    const Bake::Report report = BakeInto();
    ASSERT_EQ(report.Errors.size(), 1u);
    EXPECT_THAT(report.Errors[0], HasSubstr("templates/Speaker.yaml:2: "));
}

TEST_F(SoundBakeTest, FaultsOfARecipeGiveFileLineAndReason) {
    // Each recipe is written to audio/Bad.yaml beside the three good ones, so line numbers count
    // within the text given here. In the bad placement the third number is the rate, as in the
    // hum's [0.35, -3, 1.5], and 0 is not allowed.
    const struct {
        const char* What;
        std::string Recipe;
        std::string Error;
    } cases[] = {
        {"an unknown key", "lenght: 1\nlayers:\n  - sox: synth 0.1 sine 440\n",
         "audio/Bad.yaml:1: a sound has no key 'lenght'"},
        {"a loop without its length", "loop: true\nlayers:\n  - sox: synth 0.1 sine 440\n",
         "audio/Bad.yaml:1: a loop needs its length"},
        {"a layer of both kinds", "layers:\n  - sox: synth 0.1 sine 440\n    score: Tune.abc\n",
         "audio/Bad.yaml:2: a layer has either sox or score"},
        {"a score that is not there", "layers:\n  - score: Nope.abc\n",
         "audio/Bad.yaml:2: there is no score Nope.abc beside it"},
        {"a bad placement", "layers:\n  - sox: synth 0.1 sine 440\n    at: [[0.1, 0, 0]]\n",
         "audio/Bad.yaml:3: a rate is above 0"},
        {"an effect that sox does not know", "layers:\n  - sox: synth 0.1 sine 440 wobble 3\n",
         "audio/Bad.yaml:2: sox failed"},
        {"a chain that clips", "layers:\n  - sox: synth 0.1 sine 440 gain 12\n", "sox clipped samples"},
        {"silence", "layers:\n  - sox: synth 0.1 sine 440 vol 0\n", "audio/Bad.yaml: the sound is silent"},
    };
    int index = 0;
    for (const auto& c : cases) {
        Write("audio/Bad.yaml", c.Recipe);
        const Bake::Report report = BakeInto("case" + std::to_string(index++));
        // The good sounds must add no errors of their own, and the next check needs an entry to
        // read.
        ASSERT_EQ(report.Errors.size(), 1u) << c.What << ":\n" << fmt::format("{}", fmt::join(report.Errors, "\n"));
        EXPECT_THAT(report.Errors[0], HasSubstr(c.Error)) << c.What;
    }

    // Otherwise the last bad recipe would add a second error to the bake of the faulty score.
    Remove("audio/Bad.yaml");
    Write("audio/Tune.abc", "X:1\nM:4/4\nL:1/8\nK:C\ncegc' c'4 Q|\n");
    const Bake::Report score = BakeInto("score");
    ASSERT_EQ(score.Errors.size(), 1u);
    // A fault in a score is reported at the recipe line that names it, here the fourth of
    // Tune.yaml. A mere warning about the score is enough to fail the sound.
    EXPECT_THAT(score.Errors[0], AllOf(HasSubstr("audio/Tune.yaml:4: Tune.abc: "), HasSubstr("Warning")));
}

}  // namespace
}  // namespace Testing
