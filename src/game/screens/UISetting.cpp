/*
 * Fills the panel's controls from the stored sound settings and passes each later change to
 * `GameAudioManager`. `OnLoad` connects the handlers first and then sets the controls, so loading
 * and user input run through the same three handlers. The vibration handler also moves the knob,
 * whose reach `OnLoad` measures from the template.
 */
#include "game/screens/UISetting.h"

#include <cmath>

#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "game/data/GameAudioData.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ChildPart.h"

namespace Code {

void UISetting::Reflect(TypeBuilder<UISetting>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::High))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0.2f))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f));
}

void UISetting::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    Btn_Close = ChildPart<Button>(self, "WhiteBoard/Btn_Close");
    _music = ChildPart<Slider>(self, "WhiteBoard/MusicSlider");
    _sound = ChildPart<Slider>(self, "WhiteBoard/SoundSlider");
    _vibrate = ChildPart<Toggle>(self, "WhiteBoard/VibrateToggle");
    Btn_Close->OnClick.Connect(*this, {this, &UISetting::OnClickBtn_Close});
    _music->OnValueChanged.Connect(*this, {this, &UISetting::MusicValueChange});
    _sound->OnValueChanged.Connect(*this, {this, &UISetting::SoundValueChange});
    _vibrate->OnValueChanged.Connect(*this, {this, &UISetting::VibrateValueChange});

    const GameAudioData& settings = GameDataManager::Instance().AudioData();
    // Through the change handlers, which store the same values again; a slider already there stays silent, so the
    // levels are applied once more by hand.
    _music->SetValue(settings.MusicVolume);
    _sound->SetValue(settings.SoundVolume);
    // The sliders are read back instead of `settings`, so the level applied is the one that the
    // slider shows.
    MusicValueChange(_music->Value());
    SoundValueChange(_sound->Value());

    const Ref<Graphic>& checkmark = _vibrate->GetGraphic();
    if (!checkmark || checkmark->GetObject().Children().empty()) {
        throw Error("the vibration switch of {} has no knob under its check mark", self.Name());
    }
    _dot = dynamic_cast<RectTransform*>(&checkmark->GetObject().Children().front()->GetTransform());
    if (!_dot) throw Error("the vibration switch's knob of {} is not a UI rectangle", self.Name());
    // Measured before the switch is first set, since `VibrateValueChange` moves the knob. The sign
    // is dropped, so the template may rest the knob on either side: x = -30 gives a reach of 30,
    // on at 30 and off at -30.
    _dotX = std::abs(_dot->AnchoredPosition().x);
    _vibrate->SetIsOn(!settings.VibrateIsOff);
    // Called directly too, so that the knob is placed even when `SetIsOn` changes nothing.
    VibrateValueChange(_vibrate->IsOn());
}

void UISetting::OnClickBtn_Close() {
    PlayButtonSound();
    UIManager::Instance().Pop(*this);
}

void UISetting::MusicValueChange(float value) {
    GameAudioManager::Instance().UpdateMusicVolume(value);
}

void UISetting::SoundValueChange(float value) {
    GameAudioManager::Instance().UpdateSoundVolume(value);
}

// The setting is stored inverted, as vibration being off, hence the negation here and in `OnLoad`.
void UISetting::VibrateValueChange(bool isOn) {
    if (_dot) _dot->SetAnchoredPosition({isOn ? _dotX : -_dotX, _dot->AnchoredPosition().y});
    GameAudioManager::Instance().UpdateVibrateIsOff(!isOn);
}

}  // namespace Code
