/*
 * Checks AudioSource against the clock and against the sound card. The source counts its own
 * playing time from frame steps, while the Mixer passes play, gain, pause and stop on to an
 * AudioOutput. RecordingOutput takes the card's place and writes these calls into a CardLog that
 * the test shares, so a test must call RecordCard before it plays anything it wants to see there.
 * Frames last a sixtieth of a second, so a clip of 0.5 seconds ends after 30. The last two tests
 * open SDL's audio for real.
 */
#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using Engine::AudioClip;
using Engine::AudioOutput;
using Engine::AudioSource;

/// What a sound card was told, one entry for each sound that it was asked to play.
struct CardLog {
    struct Sound {
        std::shared_ptr<const AudioClip> Clip;
        bool Loop = false;
        float Gain = 0;
        bool Paused = false;
        bool Stopped = false;
    };
    std::vector<Sound> Sounds;
};

// Stands in for the card. The mixer owns the output, so the log is shared and the test can read it
// without reaching into the mixer.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::shared_ptr<CardLog> log) : _log(std::move(log)) {}

    Voice Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override {
        _log->Sounds.push_back({clip, loop, gain});
        // The channel is the sound's index in the log and is never reused, so a call for an old
        // voice cannot land on a newer sound.
        return {static_cast<int>(_log->Sounds.size() - 1), 1};
    }
    void SetGain(Voice voice, float gain) override { At(voice).Gain = gain; }
    void SetPaused(Voice voice, bool paused) override { At(voice).Paused = paused; }
    void Stop(Voice voice) override { At(voice).Stopped = true; }

private:
    // Each later call for a voice passes through here, so a test fails if the engine speaks to a
    // voice it has already stopped, a second Stop included. The check only records the failure; an
    // index that was never handed out makes `at` throw.
    CardLog::Sound& At(Voice voice) {
        EXPECT_FALSE(_log->Sounds.at(static_cast<std::size_t>(voice.Channel)).Stopped) << "told after it was stopped";
        return _log->Sounds.at(static_cast<std::size_t>(voice.Channel));
    }

    std::shared_ptr<CardLog> _log;
};

/// Silence of that many seconds, at a rate that divides evenly.
std::shared_ptr<AudioClip> Silence(double seconds, int channels = 1, int rate = 1000) {
    // The vector holds one sample for each channel of each frame, all zero: 0.5 seconds in mono at
    // 1000 makes 500 samples.
    return std::make_shared<AudioClip>(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate * channels)),
                                       channels, rate);
}

class AudioSourceTest : public Testing::EngineTest {
protected:
    // The clip is set after the component was added, so a test decides itself when the source
    // begins to play.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, std::string name = "Source") {
        auto& source = Engine::SceneObject::Create(std::move(name)).AddComponent<AudioSource>();
        source.Clip = std::move(clip);
        return source;
    }

    /// Sounds reach `Card` from now on.
    void RecordCard() { Mixer().UseOutput(std::make_unique<RecordingOutput>(Card)); }

    Engine::Mixer& Mixer() { return Engine::Service<Engine::Mixer>(); }

    std::shared_ptr<CardLog> Card = std::make_shared<CardLog>();
};

TEST_F(AudioSourceTest, ASoundPlaysForItsLengthOfGameTime) {
    AudioSource& source = MakeSource(Silence(0.5));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    // The end lies at frame 30. Testing at 29 and at 31 keeps clear of rounding in the summed
    // frame times.
    Step(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 29 * FrameTime, 1e-4);
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    source.Play();
    Step(10);
    source.Play();
    EXPECT_EQ(source.Time(), 0) << "playing again starts over";
}

TEST_F(AudioSourceTest, TheSoundCardIsToldToPlayAndToStop) {
    RecordCard();
    AudioSource& source = MakeSource(Silence(0.5));
    source.Play();
    ASSERT_EQ(Card->Sounds.size(), 1u);
    EXPECT_EQ(Card->Sounds[0].Clip, source.Clip);
    EXPECT_FALSE(Card->Sounds[0].Loop);
    EXPECT_EQ(Card->Sounds[0].Gain, 1);

    // Forty frames run past the end of the clip. The source then counts as finished, but the card
    // gets no Stop, and the next Play opens a second voice.
    Step(40);
    EXPECT_FALSE(Card->Sounds[0].Stopped) << "an ended sound is left to play out its last samples on the card";

    source.Play();
    source.Stop();
    ASSERT_EQ(Card->Sounds.size(), 2u);
    EXPECT_TRUE(Card->Sounds[1].Stopped);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilLoopingIsTurnedOff) {
    RecordCard();
    AudioSource& source = MakeSource(Silence(0.5));
    source.Loop = true;
    source.Play();
    EXPECT_TRUE(Card->Sounds.at(0).Loop);
    // 45 frames are 0.75 seconds, so the loop is 0.25 seconds into its second round.
    Step(45);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25, 1e-3);

    source.Loop = false;
    // This makes 59 frames, one short of the end of the second round. Turning Loop off lets the
    // round finish, and the card has to be stopped by hand there because its voice was opened as a
    // loop.
    Step(14);
    EXPECT_TRUE(source.IsPlaying()) << "the clip plays to its end";
    EXPECT_FALSE(Card->Sounds[0].Stopped);
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Card->Sounds[0].Stopped) << "the card would loop it for ever";

    // And the other way round: a sound that began once goes on from its end, looping.
    source.Play();
    Step(10);
    // The voice was opened without looping, so at the clip's end a third one is opened that loops.
    // After 40 frames in all, the source is 10 frames into the new round.
    source.Loop = true;
    Step(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 40 * FrameTime - 0.5, 1e-3);
    ASSERT_EQ(Card->Sounds.size(), 3u);
    EXPECT_TRUE(Card->Sounds[2].Loop);
}

TEST_F(AudioSourceTest, PausingHoldsTheSoundWhereItIs) {
    RecordCard();
    AudioSource& source = MakeSource(Silence(0.5));
    source.Play();
    Step(10);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_TRUE(Card->Sounds[0].Paused);
    // A second of frames passes without moving the time, so the source still stands at frame 10.
    Step(60);
    EXPECT_NEAR(source.Time(), 10 * FrameTime, 1e-4);

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(Card->Sounds[0].Paused);
    Step(5);
    // Play on a paused source goes on with the same voice, as the log still holding one sound
    // shows. 10 and 5 frames make the 15 expected.
    source.Pause();
    source.Play();
    EXPECT_NEAR(source.Time(), 15 * FrameTime, 1e-4) << "playing the same clip again resumes it";
    EXPECT_EQ(Card->Sounds.size(), 1u);

    source.Pause();
    // The clip is changed while the old one is paused. Play must notice this, stop the old voice
    // and begin anew rather than resume.
    source.Clip = Silence(1);
    source.Play();
    EXPECT_EQ(source.Time(), 0) << "another clip starts from its beginning";
    EXPECT_TRUE(Card->Sounds[0].Stopped);
}

TEST_F(AudioSourceTest, PausingTheRuntimeHoldsEverySource) {
    RecordCard();
    AudioSource& music = MakeSource(Silence(2), "Music");
    music.Loop = true;
    AudioSource& click = MakeSource(Silence(0.5), "Click");
    music.Play();
    Step(6);
    click.Play();
    Step(6);

    // Pausing the runtime is apart from pausing a source: `click` still counts as playing, but its
    // time stands still.
    Engine::Runtime::Current().SetPaused(true);
    EXPECT_TRUE(Card->Sounds[0].Paused);
    EXPECT_TRUE(Card->Sounds[1].Paused);
    AudioSource& late = MakeSource(Silence(0.5), "Late");
    late.Play();
    EXPECT_TRUE(Card->Sounds.at(2).Paused) << "a sound begun while paused waits too";
    Step(120);
    // Music had 6 frames alone and 6 together with the click, so it holds at 12 and the click at
    // 6. The 120 paused frames count for neither.
    EXPECT_NEAR(music.Time(), 12 * FrameTime, 1e-4);
    EXPECT_NEAR(click.Time(), 6 * FrameTime, 1e-4);
    EXPECT_TRUE(click.IsPlaying());

    Engine::Runtime::Current().SetPaused(false);
    for (const auto& sound : Card->Sounds) EXPECT_FALSE(sound.Paused);
    Step(6);
    EXPECT_NEAR(music.Time(), 18 * FrameTime, 1e-4);
    // The late source gets only the 6 frames after the pause, so its time did not begin to run
    // when it was started.
    EXPECT_NEAR(late.Time(), 6 * FrameTime, 1e-4);
}

TEST_F(AudioSourceTest, SoundsIgnoreTheTimeScale) {
    AudioSource& source = MakeSource(Silence(0.5));
    // At scale zero game time stands still, yet 31 frames still carry the clip past its end.
    Engine::Time::SetScale(0);
    source.Play();
    Step(31);
    EXPECT_FALSE(source.IsPlaying()) << "a sound card does not slow down with the game";
}

TEST_F(AudioSourceTest, TheCardGetsTheVolumeTimesTheGroupsGains) {
    RecordCard();
    Mixer().AddGroup("Music");
    Mixer().Expose("MusicVolume", "Music");
    Mixer().SetVolume("Master", -20);
    AudioSource& source = MakeSource(Silence(1));
    source.Group = "Music";
    source.Volume = 0.5f;
    source.Play();
    // Volume 0.5 times Music at 0 dB times Master at -20 dB, a gain of 0.1, makes 0.05.
    EXPECT_NEAR(Card->Sounds[0].Gain, 0.05f, 1e-6);

    Mixer().SetFloat("MusicVolume", -6.0206f);
    // A voice that is already playing gets its new gain in a frame step, so each change below is
    // followed by one.
    Step();
    EXPECT_NEAR(Card->Sounds[0].Gain, 0.025f, 1e-6);
    source.Mute = true;
    Step();
    EXPECT_EQ(Card->Sounds[0].Gain, 0);
    source.Mute = false;
    Mixer().SetMuted("Master", true);
    Step();
    EXPECT_EQ(Card->Sounds[0].Gain, 0);
    Mixer().SetMuted("Master", false);
    source.Volume = 7;
    Step();
    // Volume 7 counts as 1, Music is at half and Master at 0.1, so 1 * 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(Card->Sounds[0].Gain, 0.05f, 1e-6) << "a volume above 1 counts as 1";

    source.Group = "Nowhere";
    // Three frames look up the unknown group but write one line. Without its group the sound keeps
    // Master's 0.1.
    Step(3);
    EXPECT_NEAR(Card->Sounds[0].Gain, 0.1f, 1e-6) << "through the master group";
    EXPECT_EQ(Logs.Take("no group Nowhere"), 1) << "said once";
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheSourcesClip) {
    RecordCard();
    AudioSource& source = MakeSource(Silence(1));
    source.Volume = 0.8f;
    // The scale given here multiplies the source's volume: 0.5 * 0.8 = 0.4. A one-shot has its own
    // voice, and IsPlaying counts it although the source's clip has not begun.
    source.PlayOneShot(Silence(0.25), 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0) << "the time is that of the source's own clip";
    source.Play();
    ASSERT_EQ(Card->Sounds.size(), 2u);
    EXPECT_NEAR(Card->Sounds[0].Gain, 0.4f, 1e-6);
    EXPECT_FALSE(Card->Sounds[0].Stopped) << "playing the clip leaves the one-shot alone";

    source.PlayOneShot(Silence(0.25));
    // Five frames are well within the 15 of a one-shot, so all three sounds are still running when
    // Stop comes.
    Step(5);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(Card->Sounds.size(), 3u);
    for (const auto& sound : Card->Sounds) EXPECT_TRUE(sound.Stopped) << "stopping ends the one-shots too";

    source.PlayOneShot(Silence(0.25));
    Step(16);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, HidingStopsASourceAndShowingPlaysOneThatPlaysByItself) {
    RecordCard();
    AudioSource& source = MakeSource(Silence(1));
    source.PlayOnAwake = true;
    // PlayOnAwake was set after the object became active, so hiding and showing it is what makes
    // it take effect.
    source.GetObject().SetActive(false);
    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    Step(10);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Card->Sounds.back().Stopped);

    // Play on a disabled source is refused with a line in the log. Enabling it then starts the
    // clip from its beginning through PlayOnAwake.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Logs.Take("cannot play"), 1);
    source.SetEnabled(true);
    EXPECT_EQ(source.Time(), 0);
    EXPECT_TRUE(source.IsPlaying());

    // The index is taken first because `source` is a dangling reference once its object is
    // destroyed.
    const std::size_t playing = Card->Sounds.size() - 1;
    source.GetObject().DestroyNow();
    EXPECT_TRUE(Card->Sounds[playing].Stopped);
}

TEST_F(AudioSourceTest, PlaysThroughTheSoundCardOfTheDummyDriver) {
    // SDL reads this variable when its audio is opened, so it has to be set before OpenSoundCard.
    // It belongs to the whole process and stays set after the test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer().OpenSoundCard();
    if (!Mixer().HasSoundCard()) GTEST_SKIP() << "no dummy audio driver";
    // Clips with different rates and channel counts share one card here. The music loops through
    // 40 frames, while the click and its one-shot are over after 3 and 6.
    AudioSource& music = MakeSource(Silence(0.2, 2, 44100), "Music");
    music.Loop = true;
    AudioSource& click = MakeSource(Silence(0.05, 1, 8000), "Click");
    music.Play();
    click.Play();
    click.PlayOneShot(Silence(0.1, 1, 22050));
    Step(20);
    Engine::Runtime::Current().SetPaused(true);
    Engine::Runtime::Current().SetPaused(false);
    music.Volume = 0.3f;
    Step(20);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(click.IsPlaying());
    click.Clip.reset();
    music.Stop();
}

TEST_F(AudioSourceTest, AMachineWithoutASoundCardSaysSoInOneLineOfTheLog) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    Mixer().OpenSoundCard();
    // The capture is ended before the skip below, since GTEST_SKIP returns from the test and would
    // leave standard error redirected.
    const std::string printed = testing::internal::GetCapturedStderr();
    if (Mixer().HasSoundCard()) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(printed, "") << "the sound library's own complaints are kept quiet";
    EXPECT_EQ(Logs.Take("No sound"), 1);
}

}  // namespace
