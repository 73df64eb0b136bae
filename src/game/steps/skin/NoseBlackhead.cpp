/*
 * Runs the nose strip step as a chain of phases gated by three flags: `IsCanMove`, `_pointed` and
 * `_pressed`. The nose trigger starts the laying-on animation, whose end event reaches the step as
 * a message and sets `_pointed`; pressing for long enough sets `_pressed`; a finished drag plays
 * the peel and completes the step. `IsCanMove` is dropped at each hand-over and raised again by a
 * delayed call, so the per-frame handlers stay idle between phases. The data and prop objects only
 * hold and reset the scene parts, while the step decides when they change.
 */
#include "game/steps/skin/NoseBlackhead.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/async/TransformTweens.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/AnimParam.h"
#include "game/config/AssetPath.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/EFingerPath.h"
#include "game/config/GameTool.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/InputManager.h"
#include "game/visit/EyeController.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

/// Seconds from the strip lying on until it can be pressed, and from the press until it can be peeled.
constexpr float SettleTime = 0.5f;
/// Seconds in which the strip in hand glides onto its place on the nose as it is laid on.
constexpr float LayTime = 0.3f;

}  // namespace

void NoseBlackheadData::Reflect(TypeBuilder<NoseBlackheadData>& type) {
    type.Base<BaseStepData>()
        .Field("HolderPos", &NoseBlackheadData::HolderPos)
        .Field("Blackhead", &NoseBlackheadData::Blackhead)
        .Field("Trigger", &NoseBlackheadData::Trigger);
}

// Serves both entry and `ResetData`, so leaving the step unfinished brings the blackheads back.
// The trigger stays off until `SelectPropItem` has a strip in hand, so nothing can be laid on
// before that.
void NoseBlackheadData::SetUp() {
    if (Blackhead) Blackhead->SetActive(true);
    if (Trigger) Trigger->GetObject().SetActive(false);
    DragDistance = PeelDrag::Distance();
}

void NoseBlackheadData::Init() {
    SetUp();
    BaseStepData::Init();
}

void NoseBlackheadProp::Reflect(TypeBuilder<NoseBlackheadProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &NoseBlackheadProp::Holder)
        .Field("HolderStrip", &NoseBlackheadProp::HolderStrip)
        .Field("Point", &NoseBlackheadProp::Point)
        .Field("NoseStrip", &NoseBlackheadProp::NoseStrip)
        .Field("BackTex", &NoseBlackheadProp::BackTex)
        .Field("HandSprite", &NoseBlackheadProp::HandSprite)
        .Field("PressDuration", &NoseBlackheadProp::PressDuration)
        .Field("WetAlpha", &NoseBlackheadProp::WetAlpha)
        .Method("AnimHalf", &NoseBlackheadProp::AnimHalf)
        .Method("AnimFull", &NoseBlackheadProp::AnimFull);
}

void NoseBlackheadProp::Init() {
    if (const Ref<Animator> root = BaseAnimator()) {
        // Back to before the laying on: each entry lays a strip on anew.
        root->SetController(root->Controller());
        // Kept off until `OnPointing` enables it together with the `Squeeze` trigger.
        root->SetEnabled(false);
    }
    if (Holder) Holder->SetActive(false);
    if (Point) Point->GetObject().SetActive(false);
    if (NoseStrip) {
        SceneObject& strip = NoseStrip->GetObject();
        StripSprites = strip.GetComponent<CustomSprites>();
        if (!StripSprites) StripSprites = strip.AddComponent<CustomSprites>();
        // A strip peeled in an earlier entry would otherwise come back folded and off the nose.
        StripSprites->Init();
        // The laid strip is active but invisible from here on; `ShowPress(0)` later raises it to
        // `WetAlpha`.
        NoseStrip->SetColor(NoseStrip->GetColor().WithAlpha(0));
        // Only x goes back to 0; y and z keep the values they have.
        Vec3 place = NoseStrip->GetTransform().LocalPosition();
        place.x = 0;
        NoseStrip->GetTransform().SetLocalPosition(place);
        strip.SetActive(true);
    }
    if (HandSprite) {
        HandSprite->SetEnabled(false);
        HandSprite->GetObject().SetActive(false);
    }
    BaseBeautyProp::Init();
}

// Call it after `Init`, which fetches `StripSprites`; before that the back of the strip is not
// set.
void NoseBlackheadProp::SetStrip(const std::shared_ptr<Sprite>& sprite) {
    if (NoseStrip) NoseStrip->SetSprite(sprite);
    if (HolderStrip) HolderStrip->SetSprite(sprite);
    if (StripSprites) StripSprites->SetBackTex(BackTex ? BackTex : sprite);
}

void NoseBlackheadProp::ShowPress(float progress) {
    if (NoseStrip) NoseStrip->SetColor(NoseStrip->GetColor().WithAlpha(WetAlpha + (1 - WetAlpha) * progress));
    if (Point) Point->SetColor(Point->GetColor().WithAlpha(1 - progress));
}

void NoseBlackheadProp::AnimHalf() {
    GameAudioManager::Instance().PlaySound(ClipType::SqueezeBottle);
}

// The prop does not know the step: the message is picked up by the listener from `OnStepCreate`,
// which calls `OnSqueezed`.
void NoseBlackheadProp::AnimFull() {
    BeautyPropEventDefine::Fsm_NoseBlackhead_AnimFull::SendEventMessage();
}

void Fsm_NoseBlackhead::Reflect(TypeBuilder<Fsm_NoseBlackhead>& type) {
    type.Base<Step>().With(PropItemSprites({ConstantPool::NoseStripPrefix}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_NoseBlackhead::OnStepCreate() {
    Listen<BeautyPropEventDefine::Fsm_NoseBlackhead_AnimFull>([this](const IEventMessage&) { OnSqueezed(); });
}

// `IsCanMove` stays false through the camera move and the choice of a strip; `SelectPropItem`
// raises it. The flags, press time and drag are cleared here because `OnStepExit` leaves them as
// they are.
void Fsm_NoseBlackhead::OnStepEnter() {
    IsCanMove = false;
    Data().Init();
    Prop().Init();
    _pointed = false;
    _pressed = false;
    _pressTime = 0;
    _drag.Reset();
    if (Data().Trigger) {
        Listen(*Data().Trigger, &Core::CommonTriggerEnter2D::OnTriggerEnter2DEvent,
               [this](Collider2D&) { OnPointing(); });
    }
    MoveCamera(Data().InitCameraPos, 1s, [this] { Enter2SProp(); });
}

void Fsm_NoseBlackhead::OnPropItem(int index) {
    // A step without an item list gets no index: its first strip.
    Entry().Run(SelectPropItem(index < 0 ? 0 : index));
}

// Waits for the picture first, so the held strip, the nose trigger and the finger's control come
// on only once there is something to show.
Task<> Fsm_NoseBlackhead::SelectPropItem(int index) {
    co_await UpdateSprite(index);
    Prop().SetStrip(_sprite);
    IsCanMove = true;
    if (Data().Trigger) Data().Trigger->GetObject().SetActive(true);
    Guest().EyeController->Play();
    if (const Ref<SceneObject>& holder = Prop().Holder) {
        holder->GetTransform().SetLocalPosition(Data().HolderPos);
        holder->SetActive(true);
    }
}

Task<> Fsm_NoseBlackhead::UpdateSprite(int index) {
    // The exchange leaves `_sprite` null while the new picture loads, so another pick during the
    // load cannot unload the same sprite twice.
    Unload(std::exchange(_sprite, nullptr));
    _sprite =
        co_await LoadSprite(AssetPath::GetPropItemPath(GuestInfo().Id, ID(), ConstantPool::NoseStripPrefix, index));
}

// `_pointed` is not set here but at the end of the animation. Until then the lowered `IsCanMove`
// keeps a second contact from starting the laying on again.
void Fsm_NoseBlackhead::OnPointing() {
    if (_pointed || !IsCanMove) return;
    GameTool::Vibrate(0.1f);
    if (Data().Trigger) Data().Trigger->GetObject().SetActive(false);
    Guest().EyeController->Pause();
    IsCanMove = false;
    NoseBlackheadProp& prop = Prop();
    if (prop.Holder && prop.NoseStrip) {
        // The target is the nose strip's world position, unlike the local `HolderPos` the strip
        // started from.
        Tweens::Move(Entry(), prop.Holder->GetTransform(), prop.NoseStrip->GetTransform().Position(), LayTime);
    }
    if (const Ref<Animator> root = prop.BaseAnimator()) {
        root->SetEnabled(true);
        root->SetTrigger(AnimParam::Squeeze);
    }
}

// Swaps the held strip for the laid one. `_pointed` makes a repeated end event do nothing, so the
// press cannot be set back to its start.
void Fsm_NoseBlackhead::OnSqueezed() {
    if (_pointed) return;
    _pointed = true;
    Guest().EyeController->Stop(false);
    NoseBlackheadProp& prop = Prop();
    if (const Ref<Animator> root = prop.BaseAnimator()) root->SetEnabled(false);
    if (prop.Holder) prop.Holder->SetActive(false);
    if (prop.Point) prop.Point->GetObject().SetActive(true);
    if (prop.HandSprite) {
        prop.HandSprite->GetObject().SetActive(true);
        // The hand object is on but its animator is not, so it stands still until `OnPressing`
        // sees a touch.
        prop.HandSprite->SetEnabled(false);
    }
    prop.ShowPress(0);
    DelayCall(SettleTime, [this] { IsCanMove = true; });
}

// The order lets no two phases run in one frame: when `OnPressing` finishes the press it lowers
// `IsCanMove`, so `OnOffsetTodo` returns at once although `_pressed` is already true.
void Fsm_NoseBlackhead::OnStepUpdate() {
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    OnPressing();
    OnOffsetTodo();
}

// Lifting the finger pauses the press but does not undo it. With a `PressDuration` of 3, a lift
// after 1.2 seconds leaves progress at 0.4 and the next touch goes on from there.
void Fsm_NoseBlackhead::OnPressing() {
    if (!IsCanMove || !_pointed || _pressed) return;
    NoseBlackheadProp& prop = Prop();
    const bool touching = InputManager::Instance().IsTouch();
    if (prop.HandSprite) prop.HandSprite->SetEnabled(touching);
    if (touching) _pressTime = std::min(_pressTime + Engine::Time::Delta(), prop.PressDuration);
    ShowFingerTips(EFingerPath::Loop, IsCanMove);
    // A `PressDuration` of 0 would divide by zero, so it counts as fully pressed, and the first
    // touch then ends the phase.
    prop.ShowPress(prop.PressDuration > 0 ? _pressTime / prop.PressDuration : 1);
    if (touching && _pressTime >= prop.PressDuration) OnPressed();
}

void Fsm_NoseBlackhead::OnPressed() {
    GameTool::Vibrate(0.1f);
    IsCanMove = false;
    _pressed = true;
    ShowFingerTips(EFingerPath::Loop, false);
    NoseBlackheadProp& prop = Prop();
    if (Data().Blackhead) Data().Blackhead->SetActive(false);
    if (prop.Point) prop.Point->GetObject().SetActive(false);
    if (prop.HandSprite) prop.HandSprite->GetObject().SetActive(false);
    DelayCall(SettleTime, [this] { IsCanMove = true; });
}

// Lowering `IsCanMove` once the drag is complete makes the peel start only once. The tips call
// below still runs in that frame and, with the flag now false, turns the finger hint off.
void Fsm_NoseBlackhead::OnOffsetTodo() {
    if (!IsCanMove || !_pointed || !_pressed) return;
    if (_drag.Update()) {
        IsCanMove = false;
        Prop().StripSprites->Play();
        DelayCall(Prop().StripSprites->Duration(), [this] { OnOffsetDone(); });
    }
    ShowFingerTips(EFingerPath::Move, IsCanMove);
}

void Fsm_NoseBlackhead::OnOffsetDone() {
    // A pause where the camera already is, before the step reports.
    MoveCamera(Data().InitCameraPos, 1s, [this] { AwaitComplete(); });
}

// A finished step keeps the blackheads hidden, as `OnPressed` left them; any other exit shows them
// again through `ResetData`.
void Fsm_NoseBlackhead::OnStepExit() {
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
    }
}

}  // namespace Code
