/*
 * Checks the mixer's arithmetic and its bookkeeping of groups. Each group has a volume in
 * decibels, a mute switch and a parent, with Master at the root, and its gain is the product of
 * the linear gains from itself up to the root. Exposed parameters are other names for a group's
 * volume, read and set through GetFloat and SetFloat. A MixerLayout sets up groups and parameters
 * in one call.
 */
#include "engine/audio/Mixer.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "support/EngineTest.h"

namespace {

using Engine::Mixer;

// The gain is 10 to the power of decibels / 20, so -20 gives 0.1. At -80 the formula would still
// give 0.0001, but from there down the gain is exactly zero; -79.9 shows that the cut is sharp.
// Above 0 dB it amplifies.
TEST(MixerGainTest, DecibelsBecomeLinearGainsAndMinusEightyIsSilence) {
    struct Case {
        float Decibels, Gain;
    };
    for (const Case& c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-60, 0.001f},
                          Case{-79.9f, 1.0116e-4f}, Case{-80, 0}, Case{-200, 0}, Case{6.0206f, 2}}) {
        EXPECT_NEAR(Mixer::DbToGain(c.Decibels), c.Gain, 1e-6f) << c.Decibels << " dB";
    }
}

class MixerTest : public Testing::EngineTest {
protected:
    // Members are set up after the base class, so EngineTest's constructor has run before the
    // mixer is looked up.
    Mixer& Mix = Engine::Service<Mixer>();
};

TEST_F(MixerTest, AGroupsGainIsTheProductOverItsAncestors) {
    Mix.AddGroup("Music");
    Mix.AddGroup("SFX");
    Mix.AddGroup("Voice", "Music");
    Mix.SetVolume("Master", -6.0206f);
    Mix.SetVolume("Music", -20);
    Mix.SetVolume("Voice", -6.0206f);
    struct Case {
        const char* Group;
        float Gain;
    };
    // Master halves, Music takes a tenth and Voice halves again: 0.5 * 0.1 * 0.5 = 0.025. SFX
    // hangs directly below Master and sees only its half.
    for (const Case& c : {Case{"Master", 0.5f}, Case{"Music", 0.05f}, Case{"Voice", 0.025f}, Case{"SFX", 0.5f}}) {
        EXPECT_NEAR(Mix.Gain(c.Group), c.Gain, 1e-6f) << c.Group;
    }

    Mix.SetMuted("Music", true);
    EXPECT_EQ(Mix.Gain("Voice"), 0) << "muted by its parent";
    EXPECT_NEAR(Mix.Gain("SFX"), 0.5f, 1e-6f);
    EXPECT_TRUE(Mix.IsMuted("Music"));
    Mix.SetMuted("Music", false);
    Mix.SetVolume("Master", Mixer::SilentDb);
    EXPECT_EQ(Mix.Gain("SFX"), 0);

    // The group asked for is part of the answer, and so are groups further down: Voice is listed
    // under Master although Music lies between them.
    EXPECT_EQ(Mix.GroupsUnder("Master"), (std::vector<std::string>{"Master", "Music", "SFX", "Voice"}));
    EXPECT_EQ(Mix.GroupsUnder("Music"), (std::vector<std::string>{"Music", "Voice"}));
}

TEST_F(MixerTest, ExposedParametersNameGroupVolumes) {
    Mix.AddGroup("BGM");
    Mix.Expose("MusicVolume", "BGM");
    EXPECT_EQ(Mix.GetFloat("MusicVolume"), 0);
    EXPECT_TRUE(Mix.SetFloat("MusicVolume", -80));
    EXPECT_EQ(Mix.Volume("BGM"), -80);
    EXPECT_EQ(Mix.GetFloat("MusicVolume"), -80);
    EXPECT_EQ(Mix.Gain("BGM"), 0);

    // An unknown parameter is answered with false or an empty optional, whereas an unknown group
    // throws.
    EXPECT_FALSE(Mix.SetFloat("Nothing", 0));
    EXPECT_EQ(Mix.GetFloat("Nothing"), std::nullopt);
}

TEST_F(MixerTest, UnknownOrRepeatedGroupsThrow) {
    Mix.AddGroup("Music");
    EXPECT_THROW(Mix.AddGroup("Music"), Engine::Error);
    // Master is there from the start, so its name is taken before any group is added.
    EXPECT_THROW(Mix.AddGroup("Master"), Engine::Error);
    EXPECT_THROW(Mix.AddGroup("Voice", "Nowhere"), Engine::Error);
    EXPECT_THROW(Mix.Expose("Volume", "Nowhere"), Engine::Error);
    EXPECT_THROW(Mix.SetVolume("Nowhere", 0), Engine::Error);
    EXPECT_THROW(Mix.Gain("Nowhere"), Engine::Error);
    // The failed AddGroup above must leave no half-made group behind.
    EXPECT_FALSE(Mix.HasGroup("Voice"));
}

TEST_F(MixerTest, ALayoutAddsGroupsAndParameters) {
    Engine::MixerLayout layout;
    // Steps names Sound as its parent. With Sound set to -20 dB, Steps at half and Master
    // untouched, the gain is 0.1 * 0.5 = 0.05.
    layout.Groups = {{"BGM", "", -10}, {"Sound", "", 0}, {"Steps", "Sound", -6.0206f}};
    layout.Exposed = {{"BGM", "BGM"}, {"Sound", "Sound"}};
    Mix.Configure(layout);
    EXPECT_EQ(Mix.GetFloat("BGM"), -10);
    EXPECT_TRUE(Mix.SetFloat("Sound", -20));
    EXPECT_NEAR(Mix.Gain("Steps"), 0.05f, 1e-6f);
}

}  // namespace
