/// The settings panel: the music and sound levels, in mixer decibels, and whether the device vibrates. Each control
/// writes straight through the audio manager, which keeps the values in the player's sound settings.
///
/// The controls are filled from the settings when the panel is made; while the panel lives they keep what was set
/// last. The vibration switch's knob sits at +`_dotX` when on and at -`_dotX` when off.
#pragma once

#include "core/panels/BaseUIPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/Code.h"

namespace Code {

class UISetting final : public BaseUIPanel {
public:
    static void Reflect(TypeBuilder<UISetting>& type);

    void OnLoad() override;

    void OnClickBtn_Close();
    void MusicValueChange(float value);
    void SoundValueChange(float value);
    void VibrateValueChange(bool isOn);

    const Ref<Button>& CloseButton() const { return Btn_Close; }
    const Ref<Slider>& MusicSlider() const { return _music; }
    const Ref<Slider>& SoundSlider() const { return _sound; }
    const Ref<Toggle>& VibrateToggle() const { return _vibrate; }
    const Ref<RectTransform>& Knob() const { return _dot; }
    float KnobReach() const { return _dotX; }

private:
    Ref<Button> Btn_Close;
    Ref<Slider> _music;
    Ref<Slider> _sound;
    Ref<Toggle> _vibrate;
    /// The first child of the switch's check mark.
    Ref<RectTransform> _dot;
    float _dotX = 0;
};

}  // namespace Code
