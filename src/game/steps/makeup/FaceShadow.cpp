/*
 * Drives a brushing step through three sub-steps kept in the data object: lid opening, brushing
 * and done. A pick starts the box animation, whose end calls back into the prop; the prop sends an
 * event, and the step answers it by moving on to Smear. From then on each update adds
 * moving-finger time to _pressDuration and turns it into the contour's alpha, until Complete
 * closes the step. The sub-step decides whether an update does anything, while IsCanMove
 * separately decides whether brushing counts.
 */
#include "game/steps/makeup/FaceShadow.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/EFingerPath.h"
#include "game/config/EffectMode.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/EffectManager.h"
#include "game/managers/InputManager.h"

namespace Code {

using namespace std::chrono_literals;

void FaceShadowData::Reflect(TypeBuilder<FaceShadowData>& type) {
    type.Base<BaseStepData>()
        .Field("PropInitPos", &FaceShadowData::PropInitPos)
        .Field("MakeUp", &FaceShadowData::MakeUp)
        .Field("MakeupBrush_Hint", &FaceShadowData::MakeupBrush_Hint);
}

void FaceShadowData::SetUp() {
    if (MakeUp) MakeUp->GetObject().SetActive(true);
    SetContour(0);
}

void FaceShadowData::Init() {
    BaseStepData::Init();
    SetContour(0);
}

void FaceShadowData::ResetData() {
    ShowHint(false);
    SetUp();
}

// Keeps the layer's tint and replaces only its alpha.
void FaceShadowData::SetContour(float alpha) {
    if (MakeUp) MakeUp->SetColor(MakeUp->GetColor().WithAlpha(alpha));
}

void FaceShadowData::ShowHint(bool show) {
    if (MakeupBrush_Hint) MakeupBrush_Hint->SetActive(show);
}

void FaceShadowData::ShowFinished() {
    SetContour(1);
    if (MakeUp) MakeUp->GetObject().SetActive(true);
    ShowHint(false);
    GetObject().SetActive(false);
}

void FaceShadowProp::Reflect(TypeBuilder<FaceShadowProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("MakeupBrush", &FaceShadowProp::MakeupBrush)
        .Field("ShadowDisk", &FaceShadowProp::ShadowDisk)
        .Field("ShadowLid", &FaceShadowProp::ShadowLid)
        .Field("PressDuration", &FaceShadowProp::PressDuration)
        .Field("FenChenEffect", &FaceShadowProp::FenChenEffect)
        .Method("TakeOffLidAnimationPlayComplete", &FaceShadowProp::TakeOffLidAnimationPlayComplete);
}

// The brush is visible but its animator is off, so it lies still until SetWorking(true). The box
// animator has to be enabled again here because OnLidOff switches it off after each opening.
void FaceShadowProp::Init() {
    BaseBeautyProp::Init();
    if (MakeupBrush) MakeupBrush->GetObject().SetActive(true);
    if (ShadowDisk) ShadowDisk->SetActive(true);
    if (ShadowLid) ShadowLid->SetActive(true);
    if (FenChenEffect) FenChenEffect->GetObject().SetActive(false);
    if (MakeupBrush) MakeupBrush->SetEnabled(false);
    if (const Ref<Animator> animator = BaseAnimator()) {
        animator->SetEnabled(true);
        animator->Play("Open");
    }
}

void FaceShadowProp::SetWorking(bool working) {
    if (MakeupBrush) MakeupBrush->SetEnabled(working);
    if (!FenChenEffect) return;
    if (working) {
        // The object is activated before Play because Init and Complete leave it inactive.
        FenChenEffect->GetObject().SetActive(true);
        FenChenEffect->Play();
    } else {
        // The dust in the air settles; no more comes.
        FenChenEffect->Stop();
    }
}

// The brush animator's enabled flag doubles as the working state, so SetWorking needs no flag of
// its own. Without a brush the answer is false.
bool FaceShadowProp::IsWorking() const {
    return MakeupBrush && MakeupBrush->IsEnabled();
}

// The prop holds no link to the step, so the end of the animation travels as an event, which the
// step has been listening for since OnStepCreate.
void FaceShadowProp::TakeOffLidAnimationPlayComplete() {
    BeautyPropEventDefine::Fsm_MakeupBrash_TakeOffLidAnimationPlayComplete::SendEventMessage();
}

void Fsm_FaceShadow::Reflect(TypeBuilder<Fsm_FaceShadow>& type) {
    // With a shop, the brush's variants are listed by the prop alone; the pick does not change the look.
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceShadow::OnStepCreate() {
    Listen<BeautyPropEventDefine::Fsm_MakeupBrash_TakeOffLidAnimationPlayComplete>(
        [this](const IEventMessage&) { OnLidOff(); });
}

// TakeOffLid makes OnStepUpdate return at once during the camera move and the opening, and it is
// also the one sub-step in which OnLidOff accepts its event.
void Fsm_FaceShadow::OnStepEnter() {
    Data().Step = Fsm_MakeupBrushStep::TakeOffLid;
    IsCanMove = false;
    _pressDuration = 0;
    MoveCamera(Data().InitCameraPos, 1s, [this] { Enter2SProp(); });
}

void Fsm_FaceShadow::OnPropItem(int /*index*/) {
    Data().Init();
    Prop().Init();
    // Moves the brush to the place set in the data object, since the prop's own Init does not
    // position it.
    if (Prop().MakeupBrush) Prop().MakeupBrush->GetTransform().SetLocalPosition(Data().PropInitPos);
}

void Fsm_FaceShadow::OnLidOff() {
    // A repeated event finds the sub-step already changed and is dropped, so the delay below is
    // started once per opening.
    if (Data().Step != Fsm_MakeupBrushStep::TakeOffLid) return;
    // The box stays open.
    if (const Ref<Animator> animator = Prop().BaseAnimator()) animator->SetEnabled(false);
    // Smear begins now, but IsCanMove rises only OpenWait (1 second) later; updates run in between
    // without counting any brushing time.
    Data().Step = Fsm_MakeupBrushStep::Smear;
    DelayCall(OpenWait, [this] {
        IsCanMove = true;
        Data().ShowHint(true);
    });
}

void Fsm_FaceShadow::OnStepUpdate() {
    if (Data().Step != Fsm_MakeupBrushStep::Smear) return;
    if (Prop().MakeupBrush) MoveItem(Prop().MakeupBrush->GetTransform());
    if (MonitorSmearProgress()) {
        Complete();
        return;
    }
    UpdateBrushAnimationByIsTouch();
}

// Time counts only while the finger is both down and moving, and it is added up in seconds, so the
// frame rate does not matter. With the default duration of 3, 1.5 seconds of movement give an
// alpha of 0.5. A duration of zero or less returns true on the first Smear update.
bool Fsm_FaceShadow::MonitorSmearProgress() {
    const InputManager& input = InputManager::Instance();
    const float duration = Prop().PressDuration;
    if (input.IsTouch() && input.IsMove() && IsCanMove) _pressDuration += Time::Delta();
    if (_pressDuration >= duration) {
        _pressDuration = duration;
        return true;
    }
    // Asked for from the lid coming off, also before the brush may move.
    ShowFingerTips(EFingerPath::Loop, true);
    Data().SetContour(duration > 0 ? std::clamp(_pressDuration / duration, 0.0f, 1.0f) : 1.0f);
    return false;
}

// Needs only a finger that is down, so the sway and the dust go on while it rests, although the
// contour does not grow. SetWorking is called on a change of state, which avoids calling Play on
// the dust again every frame of a stroke.
void Fsm_FaceShadow::UpdateBrushAnimationByIsTouch() {
    const bool working = InputManager::Instance().IsTouch() && IsCanMove;
    if (working != Prop().IsWorking()) Prop().SetWorking(working);
}

// MonitorSmearProgress returns before setting the alpha on the final frame, so the full contour is
// set here. CompleteAll keeps later updates from coming back.
void Fsm_FaceShadow::Complete() {
    Data().Step = Fsm_MakeupBrushStep::CompleteAll;
    IsCanMove = false;
    Prop().SetWorking(false);
    if (Prop().FenChenEffect) Prop().FenChenEffect->GetObject().SetActive(false);
    Prop().GetObject().SetActive(false);
    Data().SetContour(1);
    AwaitComplete();
    EffectManager::Instance().Play(EffectMode::Star, Guest().GetTransform().Position());
    Data().ShowHint(false);
    ShowFingerTips(EFingerPath::Loop, false);
}

// Reached with or without completion: Complete keeps the whole contour, any other state clears it
// together with the hint.
void Fsm_FaceShadow::OnStepExit() {
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished();
    } else {
        Data().ResetData();
    }
}

}  // namespace Code
