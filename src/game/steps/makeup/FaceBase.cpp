/*
 * Runs foundation as a chain of stages held in the data object: lid, squeezing, blending, done.
 * The prop's animation callbacks send messages, and the step answers them by opening the bottle or
 * putting a drop down; contacts with the spots start the squeezes, and time spent brushing drives
 * the blend. Three pieces of state guard the chain: the stage, the permission to move, and the
 * index of the squeeze under way. Handlers check them before acting, so a message or contact that
 * comes at the wrong moment changes nothing.
 */
#include "game/steps/makeup/FaceBase.h"

#include <algorithm>
#include <chrono>

#include "engine/base/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/config/AnimParam.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/EFingerPath.h"
#include "game/config/EffectMode.h"
#include "game/config/GameTool.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/visit/EyeController.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

// Changes the alpha and keeps the colour. A missing renderer is passed over, so callers need no
// check of their own.
void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
    if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

void Show(const Ref<SpriteRenderer>& renderer, bool show) {
    if (renderer) renderer->GetObject().SetActive(show);
}

}  // namespace

void FaceBaseData::Reflect(TypeBuilder<FaceBaseData>& type) {
    type.Base<BaseStepData>()
        .Field("PropInitPos", &FaceBaseData::PropInitPos)
        .Field("Fleck", &FaceBaseData::Fleck)
        .Field("BlackEye", &FaceBaseData::BlackEye)
        .Field("CompleteFace", &FaceBaseData::CompleteFace)
        .Field("Triggers", &FaceBaseData::Triggers);
}

void FaceBaseData::SetUp() {
    ShowSpots(false);
    // Going back into the step brings the skin back as it was, not as far as the last blend had faded it.
    Blend(0);
    // SmearComplete switches the freckles and dark circles off as objects, so restoring their
    // alpha alone would not bring them back. The finished skin is switched on as well, invisible
    // at alpha 0 until the blend raises it.
    Show(Fleck, true);
    Show(BlackEye, true);
    Show(CompleteFace, true);
}

void FaceBaseData::Init() {
    SetUp();
    BaseStepData::Init();
    // Has to follow SetUp, which hides the spots. During play the step hides them once more until
    // the lid is off.
    ShowSpots(true);
}

void FaceBaseData::ShowSpots(bool show) {
    for (const Ref<Core::CommonTriggerEnter2D>& spot : Triggers) {
        if (spot) spot->GetObject().SetActive(show);
    }
}

// The two sides add up to 1: at 0.25 the marks stand at 0.75 and the finished skin at 0.25. The
// value is not clamped here, so callers must keep it between 0 and 1.
void FaceBaseData::Blend(float progress) {
    SetAlpha(Fleck, 1 - progress);
    SetAlpha(BlackEye, 1 - progress);
    SetAlpha(CompleteFace, progress);
}

// Sets the whole end state itself, so it also holds when no blending went before.
void FaceBaseData::ShowFinished() {
    Blend(1);
    Show(CompleteFace, true);
    ShowSpots(false);
    GetObject().SetActive(false);
}

void FaceBaseProp::Reflect(TypeBuilder<FaceBaseProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("BeautyBlender", &FaceBaseProp::BeautyBlender)
        .Field("LiquidFoundationBottle", &FaceBaseProp::LiquidFoundationBottle)
        .Field("LiquidFoundationBottleLid", &FaceBaseProp::LiquidFoundationBottleLid)
        .Field("LiquidFoundationBall", &FaceBaseProp::LiquidFoundationBall)
        .Field("PressDuration", &FaceBaseProp::PressDuration)
        .Method("PlayTakeOffLidSound", &FaceBaseProp::PlayTakeOffLidSound)
        .Method("LiquidFoundationTakeOffLidPlayComplete", &FaceBaseProp::LiquidFoundationTakeOffLidPlayComplete)
        .Method("PlaySqueezeBottleSound", &FaceBaseProp::PlaySqueezeBottleSound)
        .Method("ExtrusionAnimationPlayComplete", &FaceBaseProp::ExtrusionAnimationPlayComplete);
}

void FaceBaseProp::Init() {
    BaseBeautyProp::Init();
    if (LiquidFoundationBottle) LiquidFoundationBottle->SetActive(true);
    if (LiquidFoundationBottleLid) LiquidFoundationBottleLid->SetActive(true);
    if (BeautyBlender) BeautyBlender->SetActive(false);
    // The last blend faded the drops out. They get their full strength back here while hidden, and
    // OnSqueezed then shows them one at a time.
    SetDrops(1);
    for (const Ref<SpriteRenderer>& drop : LiquidFoundationBall) Show(drop, false);
    if (const Ref<Animator> animator = BaseAnimator()) {
        // The step leaves the animator disabled after the lid and after each squeeze, so it must
        // be enabled before the opening animation can play.
        animator->SetEnabled(true);
        animator->Play("Open");
    }
}

void FaceBaseProp::SetDrops(float alpha) {
    for (const Ref<SpriteRenderer>& drop : LiquidFoundationBall) SetAlpha(drop, alpha);
}

void FaceBaseProp::PlayTakeOffLidSound() {
    GameAudioManager::Instance().PlaySound(ClipType::TakeOffLid);
}

// Passes the end of the animation on as a message, so the prop needs no reference to the step that
// listens.
void FaceBaseProp::LiquidFoundationTakeOffLidPlayComplete() {
    BeautyPropEventDefine::Fsm_LiquidFoundation_TakeOffLidAnimationPlayComplete::SendEventMessage();
}

void FaceBaseProp::PlaySqueezeBottleSound() {
    GameAudioManager::Instance().PlaySound(ClipType::SqueezeBottle);
}

// The index set in the animation must be that of the spot being squeezed; OnSqueezed ignores a
// message whose index differs.
void FaceBaseProp::ExtrusionAnimationPlayComplete(int index) {
    BeautyPropEventDefine::Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete::SendEventMessage(index);
}

void Fsm_FaceBase::Reflect(TypeBuilder<Fsm_FaceBase>& type) {
    // With a shop, the bottle's variants are listed by the prop alone; the pick does not change the look.
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

// These subscriptions are made at creation, unlike the spots' listeners, which are made anew at
// each entry. A message can therefore come at any stage, and the handlers have to check the stage
// or the squeeze themselves.
void Fsm_FaceBase::OnStepCreate() {
    Listen<BeautyPropEventDefine::Fsm_LiquidFoundation_TakeOffLidAnimationPlayComplete>(
        [this](const IEventMessage&) { OnLidOff(); });
    Listen<BeautyPropEventDefine::Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete>(
        [this](const IEventMessage& message) {
            // The cast is unchecked and relies on the listener being registered for exactly this
            // message type.
            OnSqueezed(
                static_cast<const BeautyPropEventDefine::Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete&>(message)
                    .index);
        });
}

void Fsm_FaceBase::OnStepEnter() {
    Data().Step = FaceBaseStep::TakeOffLid;
    IsCanMove = false;
    // A fixed number, not the length of the spot list: blending begins after the third drop.
    _count = 3;
    _squeezing.reset();
    _brushing.Start(Prop().PressDuration);
    // Heard for this entry alone: a spot calls the step once per contact, however often it was entered.
    const std::vector<Ref<Core::CommonTriggerEnter2D>>& spots = Data().Triggers;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // A missing spot is skipped but keeps its number, so the indices still match the list and
        // the drops.
        if (!spots[i]) continue;
        // The event tells which collider came, not which spot it touched, so the index is copied
        // into the handler.
        Listen(*spots[i], &Core::CommonTriggerEnter2D::OnTriggerEnter2DEvent,
               [this, index = static_cast<int>(i)](Collider2D&) { OnTriggerCirtle(index); });
    }
    MoveCamera(Data().InitCameraPos, 1s, [this] { Enter2SProp(); });
}

void Fsm_FaceBase::OnPropItem(int /*index*/) {
    Data().Init();
    Prop().Init();
    // The spots wait for the opened bottle.
    Data().ShowSpots(false);
    // An earlier round may have left the bottle where the finger dragged it, so it goes back to
    // its starting place.
    if (Prop().LiquidFoundationBottle)
        Prop().LiquidFoundationBottle->GetTransform().SetLocalPosition(Data().PropInitPos);
}

// The spots appear at once, but the stage changes after the wait. OnTriggerCirtle refuses contacts
// made in between, which is why the delayed part ends by looking for a spot already under the
// bottle.
void Fsm_FaceBase::OnLidOff() {
    if (Data().Step != FaceBaseStep::TakeOffLid) return;
    if (const Ref<Animator> animator = Prop().BaseAnimator()) animator->SetEnabled(false);
    if (Prop().LiquidFoundationBottleLid) Prop().LiquidFoundationBottleLid->SetActive(false);
    Data().ShowSpots(true);
    DelayCall(OpenWait, [this] {
        Data().Step = FaceBaseStep::Extrusion;
        IsCanMove = true;
        if (Guest().EyeController) Guest().EyeController->Play();
        SqueezeWhereItStands();
    });
}

void Fsm_FaceBase::OnTriggerCirtle(int index) {
    // A spot reached while a drop is still coming out, or before the bottle may move, waits to be reached again.
    if (Data().Step != FaceBaseStep::Extrusion || !IsCanMove || _squeezing) return;
    const Ref<Core::CommonTriggerEnter2D>& spot = Data().Triggers.at(static_cast<std::size_t>(index));
    // A used spot has been switched off and yields no second drop.
    if (!spot || !spot->GetObject().IsActiveSelf()) return;
    GameTool::Vibrate(0.1f);
    // Holds the bottle at the spot until the delay in OnSqueezed gives movement back.
    IsCanMove = false;
    _squeezing = index;
    if (Guest().EyeController) Guest().EyeController->Pause();
    spot->GetObject().SetActive(false);
    if (const Ref<Animator> animator = Prop().BaseAnimator()) {
        animator->SetEnabled(true);
        static const int triggers[] = {AnimParam::LiquidFoundation_Up, AnimParam::LiquidFoundation_Left,
                                       AnimParam::LiquidFoundation_Right};
        // Index 0 gives up, 1 left and 2 right; a fourth spot, index 3, would wrap round to up.
        // The order has to match the order of the spots in the data.
        animator->SetTrigger(triggers[index % 3]);
    }
}

void Fsm_FaceBase::OnSqueezed(int index) {
    // Each squeeze puts its drop down once.
    if (_squeezing != index) return;
    _squeezing.reset();
    FaceBaseProp& prop = Prop();
    // An index without a drop renderer shows nothing, but the squeeze still counts, so the step
    // can go on.
    if (index >= 0 && index < static_cast<int>(prop.LiquidFoundationBall.size())) {
        Show(prop.LiquidFoundationBall[static_cast<std::size_t>(index)], true);
    }
    if (const Ref<Animator> animator = prop.BaseAnimator()) animator->SetEnabled(false);
    --_count;
    // Runs after the third drop as well, where it frees the sponge and then returns. The count is
    // read when the delay ends, not when it is set.
    DelayCall(SqueezeWait, [this] {
        IsCanMove = true;
        if (_count <= 0) return;
        if (Guest().EyeController) Guest().EyeController->Play();
        SqueezeWhereItStands();
    });
    // The count goes 3, 2, 1, 0: the first two drops return here, and the third swaps the bottle
    // for the sponge.
    if (_count > 0) return;
    if (prop.LiquidFoundationBottle) prop.LiquidFoundationBottle->SetActive(false);
    if (prop.BeautyBlender) {
        // The sponge takes over the bottle's local position, so the tool under the finger does not
        // jump. This relies on both having the same parent space.
        prop.BeautyBlender->GetTransform().SetLocalPosition(
            prop.LiquidFoundationBottle ? prop.LiquidFoundationBottle->GetTransform().LocalPosition()
                                        : Data().PropInitPos);
        prop.BeautyBlender->SetActive(true);
    }
    // Set at once, while movement is still locked for the rest of the delay; OnStepUpdate has a
    // branch for that gap.
    Data().Step = FaceBaseStep::Smear;
    Data().Blend(0);
    if (Guest().EyeController) Guest().EyeController->Stop(false);
}

void Fsm_FaceBase::SqueezeWhereItStands() {
    const Ref<SceneObject>& bottle = Prop().LiquidFoundationBottle;
    if (!bottle) return;
    // A spot that the bottle came to while it was busy felt it enter then, and feels nothing more while it stays.
    const std::vector<Ref<Collider2D>> under = Physics2D::OverlapPointAll(Vec2(bottle->GetTransform().Position()));
    const std::vector<Ref<Core::CommonTriggerEnter2D>>& spots = Data().Triggers;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Used spots are inactive and are skipped, so standing on one does not squeeze again.
        if (!spots[i] || !spots[i]->GetObject().IsActiveInHierarchy()) continue;
        const Ref<Collider2D> collider = spots[i]->GetComponent<Collider2D>();
        if (collider && std::ranges::find(under, collider) != under.end()) {
            OnTriggerCirtle(static_cast<int>(i));
            // One squeeze at a time: where spots overlap, the one with the lowest index wins.
            return;
        }
    }
}

// Moves the bottle or the sponge according to the stage; while the lid comes off and after
// completion it does nothing.
void Fsm_FaceBase::OnStepUpdate() {
    FaceBaseProp& prop = Prop();
    if (Data().Step == FaceBaseStep::Extrusion) {
        if (prop.LiquidFoundationBottle) MoveItem(prop.LiquidFoundationBottle->GetTransform());
        return;
    }
    if (Data().Step != FaceBaseStep::Smear) return;
    if (prop.BeautyBlender) MoveItem(prop.BeautyBlender->GetTransform());
    ShowFingerTips(EFingerPath::Loop, true);
    if (!IsCanMove) {
        AudioOnPause(TimedBrushing::RestDelay, nullptr);
        return;
    }
    // Returns before the partial blend below, because SmearComplete has already set the final
    // look.
    if (_brushing.Update(Sound(), ClipType::BeautyBlende, Entry(), nullptr)) {
        SmearComplete();
        return;
    }
    Data().Blend(_brushing.Progress());
    // The drops fade at the same rate as the freckles: at a progress of 0.4 both stand at 0.6.
    prop.SetDrops(1 - _brushing.Progress());
}

// Leaving the Smear stage here keeps the next frame update from brushing on or completing a second
// time.
void Fsm_FaceBase::SmearComplete() {
    ShowFingerTips(EFingerPath::Loop, false);
    Data().Blend(1);
    Show(Data().Fleck, false);
    Show(Data().BlackEye, false);
    Sound().Stop();
    if (Prop().BeautyBlender) Prop().BeautyBlender->SetActive(false);
    Prop().GetObject().SetActive(false);
    Data().Step = FaceBaseStep::CompleteAll;
    IsCanMove = false;
    AwaitComplete();
    EffectManager::Instance().Play(EffectMode::Star, Guest().GetTransform().Position());
    GameAudioManager::Instance().PlaySound(ClipType::Flash);
}

void Fsm_FaceBase::OnStepExit() {
    IsCanMove = false;
    // A squeeze message that arrives after leaving then matches no index and puts no drop down.
    _squeezing.reset();
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished();
    } else {
        // An unfinished blend is thrown away: the skin returns to its untreated look with the
        // spots hidden.
        Data().ResetData();
    }
    Prop().GetObject().SetActive(false);
}

}  // namespace Code
