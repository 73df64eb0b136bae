/*
 * Works the settings panel by touch and follows each change to the stored audio data, the mixer
 * and the panel's own look. Quitting and relaunching then shows that the values survive. Volumes
 * run from -80, silence, up to 0, full volume, and the vibration setting is stored the other way
 * round, as being off.
 */
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "engine/base/Service.h"
#include "game/managers/GameAudioManager.h"
#include "game/screens/HomeFixture.h"
#include "game/screens/UISetting.h"

namespace Testing {
namespace {

using Code::GameAudioManager;

class UISettingTest : public HomeFixture {
protected:
    Engine::Ref<Code::UISetting> Open() {
        Engine::Ref<Code::UISetting> panel = Push<Code::UISetting>();
        StepSeconds(0.1f);
        return panel;
    }

    /// A tap at a share of the slider's width from its left end.
    void TapAlong(const Engine::Slider& slider, float share) {
        // A share of 0 hits the left end, the lowest value; 0.5 hits the middle, which is -40
        // between -80 and 0.
        const Engine::Rect area = dynamic_cast<const Engine::RectTransform&>(slider.GetTransform()).WorldRect();
        TouchTap({area.x + area.width * share, area.y + area.height / 2});
    }

    // The fallback of 1 lies outside the range of the volumes, so a missing mixer group can't pass
    // for a right level.
    static float Level(const char* group) { return Engine::Service<Engine::Mixer>().GetFloat(group).value_or(1); }
    static const Code::GameAudioData& Settings() { return Hub().AudioData(); }
};

TEST_F(UISettingTest, EachControlTakesEffectAtOnceAndTheSettingsOutliveARelaunch) {
    StartGame({});
    Engine::Ref<Code::UISetting> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->MusicSlider()->Value(), 0) << "full volume to begin with";
    EXPECT_TRUE(panel->VibrateToggle()->IsOn());
    const float reach = panel->KnobReach();
    // With a reach of 0 the on and off positions would be the same, and the knob checks below
    // would prove nothing.
    ASSERT_GT(reach, 0);
    EXPECT_FLOAT_EQ(panel->Knob()->AnchoredPosition().x, reach);

    TapAlong(*panel->MusicSlider(), 0);
    EXPECT_EQ(Settings().MusicVolume, -80);
    EXPECT_EQ(Level(GameAudioManager::MusicGroup), -80) << "the lowest value is silence, at once";
    TapAlong(*panel->SoundSlider(), 0.5f);
    // A tap lands on a whole spot of the screen, so the stored value is merely near the middle;
    // the mixer must match it exactly.
    EXPECT_NEAR(Settings().SoundVolume, -40, 3);
    EXPECT_EQ(Level(GameAudioManager::SoundGroup), Settings().SoundVolume);

    TouchTap(Middle(*panel->VibrateToggle()));
    EXPECT_FALSE(panel->VibrateToggle()->IsOn());
    EXPECT_TRUE(Settings().VibrateIsOff);
    EXPECT_FLOAT_EQ(panel->Knob()->AnchoredPosition().x, -reach) << "the knob moves over at once";
    EXPECT_TRUE(IsShown(*panel, "WhiteBoard/VibrateToggle/Txt_Off"));
    EXPECT_FALSE(IsShown(*panel, "WhiteBoard/VibrateToggle/Txt_On"));
    // Kept because the tap gave no round number, and the relaunched game has to bring back this
    // very value.
    const float sound = Settings().SoundVolume;

    TouchTap(Middle(*panel->CloseButton()));
    StepSeconds(0.5f);
    EXPECT_FALSE(panel->GetObject().IsActiveSelf());

    // The storage manager saves the settings as the game quits; the next launch applies them and shows them.
    Quit();
    Relaunch();
    StartGame({});
    // Checked before the panel is opened again, so it is the launch that applies the settings and
    // not the panel.
    EXPECT_EQ(Settings().MusicVolume, -80);
    EXPECT_EQ(Settings().SoundVolume, sound);
    EXPECT_TRUE(Settings().VibrateIsOff);
    EXPECT_EQ(Level(GameAudioManager::MusicGroup), -80);
    panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->MusicSlider()->Value(), -80);
    EXPECT_EQ(panel->SoundSlider()->Value(), sound);
    EXPECT_FALSE(panel->VibrateToggle()->IsOn());
    EXPECT_FLOAT_EQ(panel->Knob()->AnchoredPosition().x, -reach);
    EXPECT_TRUE(IsShown(*panel, "WhiteBoard/VibrateToggle/Txt_Off"));

    // Switching on again after the relaunch shows that the restored toggle still writes to the
    // data and moves its knob.
    TouchTap(Middle(*panel->VibrateToggle()));
    EXPECT_FALSE(Settings().VibrateIsOff);
    EXPECT_FLOAT_EQ(panel->Knob()->AnchoredPosition().x, reach);
}

}  // namespace
}  // namespace Testing
