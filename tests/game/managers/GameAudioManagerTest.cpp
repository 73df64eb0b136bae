/*
 * Exercises the audio manager against two sorts of content: tones generated into loose files,
 * where a clip or the mixer can be taken away, and the package that the build made. The fixture's
 * constructor writes the files, StartAudio starts the content and hands the manager a settings
 * record, and a test then steps frames until Initialized turns true. Files therefore have to be
 * changed before the start, and sources asked for after the wait. The manager and the mixer are
 * reached through shared accessors, while the record belongs to the test, which reads back from it
 * what the manager wrote.
 */
#include <cmath>
#include <cstring>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/resources/ContentFixture.h"
#include "core/resources/FileStreamDecryption.h"
#include "core/resources/ResConfigSO.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Service.h"
#include "engine/package/PackageManager.h"
#include "engine/scene/Scene.h"
#include "game/data/GameAudioData.h"
#include "game/managers/GameAudioManager.h"

namespace Testing {
namespace {

using Code::ClipType;
using Code::GameAudioData;
using Code::GameAudioManager;
using Engine::AudioSource;
using Engine::Mixer;
using Engine::Ref;

/// Every clip as a short tone in a loose file (the music a little longer), the mixer asset, and the manager set
/// up over a settings record of the test's own.
class GameAudioManagerTest : public ContentFixture {
protected:
    // Long enough for a first shot still to sound when a second starts one frame later, and short
    // enough for both to end within the 1 second that the pooling test allows.
    static constexpr double ClipSeconds = 0.1;

    GameAudioManagerTest() {
        // Covers value 1 up to one below Length, so a clip type added in that range gets its tone
        // without a change here.
        for (int value = 1; value < static_cast<int>(ClipType::Length); ++value) {
            const auto type = static_cast<ClipType>(value);
            AddLoose(Code::ClipTypeAddress(type) + ".wav", Wave(type == ClipType::BGM ? 2 : ClipSeconds));
        }
        // The names BGM and Sound serve twice: as groups, which a source is routed to, and as
        // exposed parameters, which GetFloat reads.
        Engine::Files::Write(Content() / "resources" / "AudioMixer.json",
                             R"({"Groups": [{"Name": "BGM"}, {"Name": "Sound"}],
                                 "Exposed": {"BGM": "BGM", "Sound": "Sound"}})");
    }

    /// A 440 Hz tone of that length, mono, 16-bit.
    static std::string Wave(double seconds) {
        // At this rate 2 seconds make 44100 frames, and with 2 bytes a frame 88200 bytes of data.
        constexpr int rate = 22050;
        const auto frames = static_cast<std::uint32_t>(seconds * rate);
        std::string data(frames * 2, '\0');
        for (std::uint32_t i = 0; i < frames; ++i) {
            // The peak of 8000 is about a quarter of what 16 bits hold, so the cast cannot
            // overflow.
            const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
            std::memcpy(&data[i * 2], &sample, 2);
        }
        // Both helpers copy the number's bytes in host order, which is the order RIFF uses on a
        // little-endian machine.
        const auto u32 = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        const auto u16 = [](std::uint16_t value) { return std::string(reinterpret_cast<const char*>(&value), 2); };
        // The first size counts what follows it: 36 bytes of header and the data, so 88236 for the
        // 2-second tone, in a file of 88244 bytes. After the format come one channel, the rate,
        // the bytes per second, the bytes per frame and the bits per sample; these must agree with
        // the loop above or the tone has another length or pitch.
        return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
               u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) +
               data;
    }

    static GameAudioManager& Audio() { return GameAudioManager::Instance(); }
    static Mixer& Mix() { return Engine::Service<Mixer>(); }

    /// Starts the content and the manager over a new record, loaded from the save files as the game's is.
    void StartAudio() {
        // The content goes first, since the manager's clips come from it.
        StartContent();
        Settings = GameAudioData::Create();
        Audio().SetUp(*Settings);
    }

    void StartAndAwaitAudio() {
        // A failed ASSERT_TRUE returns from this helper alone; the test that called it carries on.
        StartAudio();
        ASSERT_TRUE(StepUntil([] { return Audio().Initialized(); }, 10));
    }

    // Owned here because SetUp takes the record by reference and the volume updates write into it,
    // so it has to outlive the manager's use of it.
    std::unique_ptr<GameAudioData> Settings;
};

TEST_F(GameAudioManagerTest, PlaysNothingWhileSettingUpThenLoopsTheMusicOnItsGroup) {
    StartAudio();
    EXPECT_FALSE(Audio().Initialized()) << "not before every clip is in";
    // Until the set-up ends, both calls answer with an empty Ref, so a caller has to test the
    // result before using it.
    EXPECT_FALSE(Audio().PlaySound(ClipType::Button));
    EXPECT_FALSE(Audio().RequestSoundSource());
    ASSERT_TRUE(StepUntil([] { return Audio().Initialized(); }, 10));

    for (int value = 1; value < static_cast<int>(ClipType::Length); ++value) {
        EXPECT_TRUE(Audio().GetClip(static_cast<ClipType>(value))) << value;
    }
    EXPECT_FALSE(Audio().GetClip(ClipType::None));
    // The mixer may hold further groups; these two are the ones that the manager's sources name.
    EXPECT_THAT(Mix().GroupsUnder(Mixer::MasterGroup), ::testing::IsSupersetOf({"BGM", "Sound"}));

    const Ref<AudioSource>& music = Audio().MusicSource();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->GetObject().Name(), "BGM");
    EXPECT_EQ(music->Clip, Audio().GetClip(ClipType::BGM));
    EXPECT_EQ(music->Group, "BGM");
    EXPECT_TRUE(music->Loop);
    // The sources and their template live under the kept root.
    const Ref<Engine::SceneObject>& root = Audio().Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "GameAudioManager");
    EXPECT_EQ(root->GetScene()->Name(), "Persistent");
    EXPECT_EQ(music->GetObject().Parent(), root.Get());
    EXPECT_TRUE(root->Find("AudioSourcePrefab"));

    // The tone lasts 2 seconds, so 5 seconds end in its third round. Without Loop the source would
    // have stopped long before.
    StepSeconds(5);
    EXPECT_TRUE(music->IsPlaying()) << "the music goes round for ever";
}

TEST_F(GameAudioManagerTest, OverlappingOneShotsUseTwoSourcesAndBothComeBackOnceTheyStop) {
    StartAndAwaitAudio();
    // Kept as copies, so that the same two sources can still be looked at after the manager has
    // taken them back.
    const Ref<AudioSource> first = Audio().PlaySound(ClipType::Button);
    Step();
    const Ref<AudioSource> second = Audio().PlaySound(ClipType::Button);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (const Ref<AudioSource>& source : {first, second}) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->GetObject().Name(), "Button");
        EXPECT_EQ(source->Group, "Sound");
        EXPECT_FALSE(source->Loop);
    }
    // Tracked sources are one-shots whose end the manager still waits for; idle ones are back in
    // the pool. Each shot moves from the first count to the second when its tone stops, here from
    // 2 and 0 to 0 and 2.
    EXPECT_EQ(Audio().CountTracked(), 2u);

    ASSERT_TRUE(StepUntil([] { return Audio().CountTracked() == 0; }, 1));
    EXPECT_EQ(Audio().CountIdle(), 2u);
    EXPECT_FALSE(first->GetObject().IsActiveInHierarchy());
    // The next sound takes a pooled source rather than a new one.
    const int children = Audio().Root()->ChildCount();
    // Pooled sources stay beneath the root, so an unchanged child count shows that no new one was
    // made.
    EXPECT_TRUE(Audio().PlaySound(ClipType::Error));
    EXPECT_EQ(Audio().Root()->ChildCount(), children);
}

TEST_F(GameAudioManagerTest, ASourceComesBackCleanWhoeverHeldItAndHowever) {
    StartAndAwaitAudio();
    // A caller's looping source, given back and handed out again, does not loop on for the next.
    const Ref<AudioSource> lent = Audio().RequestSoundSource();
    ASSERT_TRUE(lent);
    EXPECT_FALSE(lent->Clip);
    // Clip, loop and volume are all changed and the source is left playing, so that each of them
    // would show up in the next use if it were not reset.
    lent->Clip = Audio().GetClip(ClipType::Brush);
    lent->Loop = true;
    lent->Volume = 0.3f;
    lent->Play();
    Audio().RecycleSource(lent);
    EXPECT_FALSE(lent->IsPlaying());
    const Ref<AudioSource> shot = Audio().PlaySound(ClipType::Typing);
    // The source just given back is the one in the pool, so the next sound must get it. Without
    // this equality the checks below could pass on a fresh source.
    ASSERT_EQ(shot, lent);
    EXPECT_FALSE(shot->Loop);
    EXPECT_EQ(shot->Volume, 1);
    EXPECT_EQ(shot->Clip, Audio().GetClip(ClipType::Typing));

    // A one-shot given back early is not given back a second time from under its next holder.
    Audio().RecycleSource(shot);
    const Ref<AudioSource> next = Audio().RequestSoundSource();
    ASSERT_EQ(next, shot);
    // These frames let the manager look over its one-shots. Had it gone on tracking the one given
    // back early, it would find the source silent and recycle it while `next` holds it: the object
    // would turn inactive and the idle count would be 1.
    Step(3);
    EXPECT_TRUE(next->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(Audio().CountIdle(), 0u);

    // An empty Ref, such as PlaySound gives during the set-up, may be handed back without a check;
    // nothing happens.
    Audio().RecycleSource({});
}

TEST_F(GameAudioManagerTest, AMissingClipOrMixerIsLoggedAndTheSetUpStillEnds) {
    // Both files go before StartAudio, while the content has not started yet.
    std::filesystem::remove(Loose() / "Audio_Error.wav");
    std::filesystem::remove(Content() / "resources" / "AudioMixer.json");
    StartAudio();
    ASSERT_TRUE(StepUntil([] { return Audio().Initialized(); }, 10));
    // Taking a line by its text also checks how often it was logged: once for the clip, once for
    // the mixer, and once for each of the two groups that could not be found.
    EXPECT_EQ(Logs.Take("Audio_Error"), 1);
    EXPECT_EQ(Logs.Take("The mixer AudioMixer could not be read"), 1);
    EXPECT_EQ(Logs.Take("The mixer AudioMixer has no group BGM"), 1);
    EXPECT_EQ(Logs.Take("The mixer AudioMixer has no group Sound"), 1);

    EXPECT_FALSE(Audio().GetClip(ClipType::Error));
    EXPECT_TRUE(Audio().GetClip(ClipType::LanceEyeAcne)) << "the clips after it still came in";
    // It plays as silence, and its source comes back at once.
    const Ref<AudioSource> silent = Audio().PlaySound(ClipType::Error);
    // A source is handed out even without a clip, so a filled Ref does not mean that anything is
    // heard. As the source is not playing, the tracking takes it for finished and one frame is
    // enough to release it.
    ASSERT_TRUE(silent);
    EXPECT_FALSE(silent->IsPlaying());
    Step();
    EXPECT_EQ(Audio().CountTracked(), 0u);
    // A missing mixer does not keep the music from playing.
    EXPECT_TRUE(Audio().MusicSource()->IsPlaying());
}

TEST_F(GameAudioManagerTest, TheSettingsReachTheMixerAndOutliveARelaunch) {
    StartAndAwaitAudio();
    // A new record starts at 0 dB, which leaves the sound as it is.
    EXPECT_EQ(Mix().GetFloat("BGM"), 0);
    Audio().UpdateMusicVolume(-80);
    Audio().UpdateSoundVolume(-12);
    Audio().UpdateVibrateIsOff(true);
    // The bottom of the scale is a case of its own: the usual formula would give 10^(-80/20) =
    // 0.0001 and not 0.
    EXPECT_EQ(Mix().Gain("BGM"), 0) << "-80 dB is silence";
    // Decibels turn into a factor by 10^(dB/20), so -12 gives about 0.25.
    EXPECT_NEAR(Mix().Gain("Sound"), std::pow(10.0f, -12.0f / 20), 1e-6);
    EXPECT_EQ(Settings->MusicVolume, -80);
    EXPECT_TRUE(Settings->VibrateIsOff);

    // The storage manager saves the record as the engine quits, as it does the game's.
    Quit();
    // The record has to live until Quit has saved it. Dropping it before the relaunch means that
    // the values read below can come from nowhere but the save.
    Settings.reset();
    Relaunch();
    StartAndAwaitAudio();
    EXPECT_EQ(Settings->MusicVolume, -80);
    EXPECT_EQ(Mix().GetFloat("BGM"), -80);
    EXPECT_EQ(Mix().GetFloat("Sound"), -12);
    EXPECT_TRUE(Settings->VibrateIsOff);
    // Asks by way of the music source's own group, which ties the restored value to what is heard
    // and not just to a parameter's name.
    EXPECT_EQ(Mix().Gain(Audio().MusicSource()->Group), 0) << "the music starts silent";
}

/// The content that the build baked, from its built-in package, as the game reads it.
class ShippedSoundsTest : public EngineTest {};

TEST_F(ShippedSoundsTest, TheGameSetsUpOnTheShippedClipsAndMixerWithoutAFault) {
    const Core::ResConfigSO config = Core::ResConfigSO::Load();
    // The start-up is done by hand here, and in this order: the package manager, the package, the
    // object with Init, the resource manager, and last the audio manager, whose clips come from
    // that package.
    auto& packages = Engine::Service<Engine::PackageManager>();
    packages.Initialize();
    const auto started =
        packages.CreatePackage(config.PackageName())
            .InitializeAsync({.Mode = Engine::PlayMode::Offline,
                              .Decryption = std::make_shared<Core::FileStreamDecryption>(config.BundleKey())});
    // Stops here with the package's own error, since the later checks would fail without saying
    // why.
    ASSERT_TRUE(started->IsSucceeded()) << started->Error();
    Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
    Core::ResManager::Instance().Init();

    const std::unique_ptr<GameAudioData> settings = GameAudioData::Create();
    GameAudioManager::Instance().SetUp(*settings);
    ASSERT_TRUE(StepUntil([] { return GameAudioManager::Instance().Initialized(); }, 30));
    for (int value = 1; value < static_cast<int>(ClipType::Length); ++value) {
        EXPECT_TRUE(GameAudioManager::Instance().GetClip(static_cast<ClipType>(value))) << value;
    }
    // The generated tones last 2 seconds at most, so this length shows that the real music was
    // read.
    EXPECT_GE(GameAudioManager::Instance().GetClip(ClipType::BGM)->Length(), 45);
    EXPECT_TRUE(GameAudioManager::Instance().MusicSource()->IsPlaying());
    EXPECT_THAT(Engine::Service<Mixer>().GroupsUnder(Mixer::MasterGroup), ::testing::IsSupersetOf({"BGM", "Sound"}));
}

}  // namespace
}  // namespace Testing
