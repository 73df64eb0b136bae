/*
 * Fades one sprite layer in as a timer runs, using the finger as the timer's input. Entering moves
 * the camera and then resets the data and the tool; a pick starts the timer and raises IsCanMove,
 * and each update copies the timer's progress into the layer's alpha. Over closes the input and
 * asks for completion, and OnStepExit settles the final look from the step's state. IsCanMove is
 * the gate: while it is down, updates leave the layer and the timer alone.
 */
#include "game/steps/makeup/FaceHighLight.h"

#include <chrono>

#include "engine/base/TypeBuilder.h"
#include "game/config/ClipType.h"
#include "game/config/EFingerPath.h"
#include "game/config/EffectMode.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"

namespace Code {

using namespace std::chrono_literals;

void FaceHighLightData::Reflect(TypeBuilder<FaceHighLightData>& type) {
    type.Base<BaseStepData>()
        .Field("FaceHighLight", &FaceHighLightData::FaceHighLight)
        .Field("Tips", &FaceHighLightData::Tips);
}

void FaceHighLightData::SetUp() {
    SetHighLight(0);
    if (FaceHighLight) FaceHighLight->GetObject().SetActive(true);
    if (Tips) Tips->SetActive(false);
}

void FaceHighLightData::Init() {
    SetUp();
    BaseStepData::Init();
}

// Only the alpha is replaced; the layer keeps the tint it already has.
void FaceHighLightData::SetHighLight(float alpha) {
    if (FaceHighLight) FaceHighLight->SetColor(FaceHighLight->GetColor().WithAlpha(alpha));
}

void FaceHighLightData::ShowFinished() {
    SetHighLight(1);
    if (FaceHighLight) FaceHighLight->GetObject().SetActive(true);
    if (Tips) Tips->SetActive(false);
    GetObject().SetActive(false);
}

void FaceHighLightProp::Reflect(TypeBuilder<FaceHighLightProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &FaceHighLightProp::Holder)
        .Field("Sprite", &FaceHighLightProp::Sprite)
        .Field("Effect", &FaceHighLightProp::Effect)
        .Field("BrushDuration", &FaceHighLightProp::BrushDuration)
        .Field("RestPos", &FaceHighLightProp::RestPos);
}

void FaceHighLightProp::Init() {
    if (Holder) {
        Holder->SetActive(false);
        Holder->GetTransform().SetLocalPosition(RestPos);
    }
    SetWorking(false);
    BaseBeautyProp::Init();
}

void FaceHighLightProp::SetWorking(bool working) {
    if (Effect) Effect->SetActive(working);
    if (Sprite) Sprite->SetEnabled(working);
}

void Fsm_FaceHighLight::Reflect(TypeBuilder<Fsm_FaceHighLight>& type) {
    // With a shop, the brush's variants are listed by the prop alone (the base's item list).
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

// The resets wait for the camera to arrive, and Enter2SProp comes last so that a pick finds the
// data and the tool already initialised.
void Fsm_FaceHighLight::OnStepEnter() {
    IsCanMove = false;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        Data().Init();
        Prop().Init();
        Enter2SProp();
    });
}

// The index is unused: a pick of any item starts the same brushing, timed by the prop's
// BrushDuration.
void Fsm_FaceHighLight::OnPropItem(int /*index*/) {
    _brushing.Start(Prop().BrushDuration);
    IsCanMove = true;
    if (Data().Tips) Data().Tips->SetActive(true);
    if (Prop().Holder) Prop().Holder->SetActive(true);
}

void Fsm_FaceHighLight::OnStepUpdate() {
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    if (!IsCanMove) return;
    ShowFingerTips(EFingerPath::Loop, true);
    const bool over =
        _brushing.Update(Sound(), ClipType::Brush, Entry(), [this](bool working) { Prop().SetWorking(working); });
    // Written before the check for the end, so the last frame's progress reaches the layer too.
    Data().SetHighLight(_brushing.Progress());
    if (over) Over();
}

// With IsCanMove down, later updates return early, so the star effect and the flash sound are not
// repeated on the following frames.
void Fsm_FaceHighLight::Over() {
    IsCanMove = false;
    ShowFingerTips(EFingerPath::Loop, false);
    Sound().Stop();
    if (Data().Tips) Data().Tips->SetActive(false);
    Prop().GetObject().SetActive(false);
    EffectManager::Instance().Play(EffectMode::Star, Guest().GetTransform().Position());
    GameAudioManager::Instance().PlaySound(ClipType::Flash);
    AwaitComplete();
}

// Leaving before Over has run ends here as well, so the tool is hidden again; without the Complete
// state the highlight goes back to transparent.
void Fsm_FaceHighLight::OnStepExit() {
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished();
    } else {
        Data().ResetData();
    }
}

}  // namespace Code
