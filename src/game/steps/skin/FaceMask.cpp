/*
 * Takes a face mask from jar to peel, with two flags marking the stages: _pixels once the painting
 * is complete, _offset once the peel may begin. Picking an item loads its sprite, prepares the
 * painter and the fold, and starts the jar's animation. When that animation reports its end
 * through a message, the applicator replaces the jar and the player paints the mask on. The update
 * then shows the mask whole, waits for a drag, plays the fold and completes the step. IsCanMove is
 * cleared between stages and set again by delayed calls.
 */
#include "game/steps/skin/FaceMask.h"

#include <chrono>
#include <utility>

#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/config/AnimParam.h"
#include "game/config/AssetPath.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/EFingerPath.h"
#include "game/config/EffectMode.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/visit/EyeController.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

/// Seconds from the mask showing whole until it can be peeled, and from the jar opening until the applicator works.
constexpr float SettleTime = 0.5f;
/// Seconds after the applicator stops painting until its sound pauses.
constexpr float RestDelay = 0.2f;

// Reuses a component that is already on the object, so preparing the prop again on a later entry
// does not add a second one.
template <class T>
Ref<T> OnObjectOf(const Ref<SpriteRenderer>& display) {
    if (!display) return nullptr;
    SceneObject& object = display->GetObject();
    if (const Ref<T> found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

}  // namespace

void FaceMaskData::Reflect(TypeBuilder<FaceMaskData>& type) {
    type.Base<BaseStepData>()
        .Field("Wrinkle", &FaceMaskData::Wrinkle)
        .Field("AcneMark", &FaceMaskData::AcneMark)
        .Field("Tips", &FaceMaskData::Tips);
}

void FaceMaskData::SetUp() {
    if (Wrinkle) Wrinkle->GetObject().SetActive(true);
    if (AcneMark) AcneMark->GetObject().SetActive(true);
    if (Tips) Tips->SetActive(false);
    DragDistance = PeelDrag::Distance();
}

void FaceMaskData::Init() {
    SetUp();
    BaseStepData::Init();
}

void FaceMaskData::Clear() {
    if (Wrinkle) Wrinkle->GetObject().SetActive(false);
    if (AcneMark) AcneMark->GetObject().SetActive(false);
    if (Tips) Tips->SetActive(false);
}

void FaceMaskProp::Reflect(TypeBuilder<FaceMaskProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Bottle", &FaceMaskProp::Bottle)
        .Field("Holder", &FaceMaskProp::Holder)
        .Field("Sprite", &FaceMaskProp::Sprite)
        .Field("Trigger", &FaceMaskProp::Trigger)
        .Field("TriggerSize", &FaceMaskProp::TriggerSize)
        .Field("CompletePercent", &FaceMaskProp::CompletePercent)
        .Field("MaskSprite", &FaceMaskProp::MaskSprite)
        .Method("AnimHalf", &FaceMaskProp::AnimHalf)
        .Method("AnimFull", &FaceMaskProp::AnimFull);
}

// Without a circle trigger the present TriggerSize stays. Init runs this first, because
// SelectPropItem later hands the size to the painter.
void FaceMaskProp::AdjustSize() {
    if (!Trigger) return;
    if (const Ref<CircleCollider2D> circle = Trigger->GetComponent<CircleCollider2D>()) TriggerSize = circle->Radius();
}

void FaceMaskProp::Init() {
    AdjustSize();
    if (Bottle) Bottle->SetActive(false);
    if (Holder) Holder->SetActive(false);
    if (Sprite) Sprite->SetEnabled(false);
    MaskPixels = OnObjectOf<Pixels2Draw>(MaskSprite);
    MaskOffset = OnObjectOf<CustomSprites>(MaskSprite);
    if (MaskSprite) {
        MaskSprite->SetSprite(nullptr);
        MaskSprite->GetObject().SetActive(false);
    }
    // A mask peeled in an earlier entry would otherwise come back folded and off the face.
    if (MaskOffset) MaskOffset->Init();
    if (const Ref<Animator> jar = BaseAnimator()) {
        // Closed again: the jar stays open after its animation, and each entry opens it anew.
        jar->SetController(jar->Controller());
        jar->SetEnabled(false);
    }
    BaseBeautyProp::Init();
}

void FaceMaskProp::AnimHalf() {
    GameAudioManager::Instance().PlaySound(ClipType::TakeOffLid);
}

void FaceMaskProp::AnimFull() {
    // The prop holds no reference to the step; the message reaches OnAnimFull through the listener
    // registered in OnStepCreate.
    BeautyPropEventDefine::Fsm_FaceMask_AnimFull::SendEventMessage();
}

void Fsm_FaceMask::Reflect(TypeBuilder<Fsm_FaceMask>& type) {
    type.Base<Step>().With(PropItemSprites({ConstantPool::FaceMaskPrefix}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceMask::OnStepCreate() {
    Listen<BeautyPropEventDefine::Fsm_FaceMask_AnimFull>([this](const IEventMessage&) { OnAnimFull(); });
}

void Fsm_FaceMask::OnStepEnter() {
    IsCanMove = false;
    Data().Init();
    Prop().Init();
    // With either flag left over from an earlier entry, the update would skip the painting or
    // never begin the peel.
    _pixels = false;
    _offset = false;
    _drag.Reset();
    Guest().EyeController->EyeOpening();
    MoveCamera(Data().InitCameraPos, 1s, [this] { Enter2SProp(); });
}

void Fsm_FaceMask::OnPropItem(int index) {
    // A step without an item list gets no index: its first mask.
    Entry().Run(SelectPropItem(index < 0 ? 0 : index));
}

Task<> Fsm_FaceMask::SelectPropItem(int index) {
    // The load has to finish first: the display, the back of the fold and the painter all take
    // _sprite. The jar opens after them, so its closing message finds the mask ready to be shown.
    co_await UpdateSprite(index);
    FaceMaskProp& prop = Prop();
    prop.MaskSprite->SetSprite(_sprite);
    prop.MaskOffset->SetBackTex(_sprite);
    // The painter's callback only raises a flag. OnPixels2Offset acts on it during an update, and
    // only while IsCanMove is set.
    prop.MaskPixels->Initialize(prop.MaskSprite, prop.Trigger, prop.TriggerSize,
                                Entry().Bind([this] { _pixels = true; }), prop.CompletePercent, true);
    if (const Ref<Animator> jar = prop.BaseAnimator()) {
        jar->SetEnabled(true);
        jar->SetTrigger(AnimParam::Play);
    }
}

Task<> Fsm_FaceMask::UpdateSprite(int index) {
    // Empties the member before the await, so that it does not refer to the unloaded sprite while
    // the new one loads.
    Unload(std::exchange(_sprite, nullptr));
    _sprite =
        co_await LoadSprite(AssetPath::GetPropItemPath(GuestInfo().Id, ID(), ConstantPool::FaceMaskPrefix, index));
}

void Fsm_FaceMask::OnAnimFull() {
    FaceMaskProp& prop = Prop();
    if (const Ref<Animator> jar = prop.BaseAnimator()) jar->SetEnabled(false);
    if (prop.MaskSprite) prop.MaskSprite->GetObject().SetActive(true);
    if (prop.Bottle) prop.Bottle->SetActive(false);
    if (prop.Holder) prop.Holder->SetActive(true);
    // Tips, closed eyes and control arrive together after the pause, and until then the peel
    // stages of the update return early.
    DelayCall(SettleTime, [this] {
        if (Data().Tips) Data().Tips->SetActive(true);
        Guest().EyeController->EyeClosing();
        IsCanMove = true;
    });
}

// The order follows the stages. When OnPixels2Offset starts the peel stage it also clears
// IsCanMove, so OnOffsetTodo cannot take a drag in the same frame.
void Fsm_FaceMask::OnStepUpdate() {
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    OnPixeling();
    OnPixels2Offset();
    OnOffsetTodo();
}

void Fsm_FaceMask::OnPixeling() {
    FaceMaskProp& prop = Prop();
    if (prop.MaskPixels && prop.MaskPixels->PerDrawing()) {
        AudioPlaying(ClipType::Smear, true);
        if (prop.Sprite) prop.Sprite->SetEnabled(true);
    } else {
        // The applicator's display is switched off in the pause callback, not in the first frame
        // without painting.
        AudioOnPause(RestDelay, [this] {
            if (Prop().Sprite) Prop().Sprite->SetEnabled(false);
        });
    }
}

void Fsm_FaceMask::OnPixels2Offset() {
    // Passes once per entry: it waits for the finished painting, and _offset bars a second pass.
    if (!IsCanMove || !_pixels || _offset) return;
    IsCanMove = false;
    _offset = true;
    // The marks on the skin go now, under the mask, so that they are already gone when it is
    // peeled off.
    Data().Clear();
    FaceMaskProp& prop = Prop();
    // The whole mask, not the painted copy: the texels the applicator missed show too.
    prop.MaskSprite->SetSprite(_sprite);
    if (prop.Holder) prop.Holder->SetActive(false);
    DelayCall(SettleTime, [this] { IsCanMove = true; });
}

void Fsm_FaceMask::OnOffsetTodo() {
    if (!IsCanMove || !_offset) return;
    // Polled each frame until the drag is complete. Clearing IsCanMove then stops the polling, so
    // the fold and its delayed end start once.
    if (_drag.Update()) {
        IsCanMove = false;
        Prop().MaskOffset->Play();
        DelayCall(Prop().MaskOffset->Duration(), [this] { OnOffsetDone(); });
    }
    // Also reached in the frame that completes the drag, with IsCanMove now false. That call takes
    // the finger hint away, since later frames return at the top.
    ShowFingerTips(EFingerPath::Move, IsCanMove);
}

void Fsm_FaceMask::OnOffsetDone() {
    Guest().EyeController->EyeOpening();
    EffectManager::Instance().Play(EffectMode::Star, Guest().GetTransform().Position());
    GameAudioManager::Instance().PlaySound(ClipType::Flash);
    AwaitComplete();
}

void Fsm_FaceMask::OnStepExit() {
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
    }
    // Leaving before OnOffsetDone would otherwise keep the eyes closed by OnAnimFull, so they are
    // opened on every exit.
    Guest().EyeController->EyeOpening();
}

}  // namespace Code
