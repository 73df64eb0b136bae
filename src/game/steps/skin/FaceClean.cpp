/*
 * Turns contact between the pad and the face area into seconds rubbed, and draws the result on
 * both. Entering the step moves the camera, then initialises data and prop; picking the item plays
 * the spray sequence, which ends by setting IsCanMove. From then on the listener registered at
 * creation adds time for each valid contact. The share reached so far sets the dirt's alpha and
 * the pad's colours together, so the two stay in step.
 */
#include "game/steps/skin/FaceClean.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "core/Message.h"
#include "engine/async/ColorTweens.h"
#include "engine/async/Sequence.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/ClipType.h"
#include "game/config/EFingerPath.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/InputManager.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

void SetAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

}  // namespace

// The data.

void FaceCleanData::Reflect(TypeBuilder<FaceCleanData>& type) {
    type.Base<BaseStepData>().Field("FaceDirt", &FaceCleanData::FaceDirt).Field("Trigger", &FaceCleanData::Trigger);
}

// The face area stays inactive here; Init switches it on, which the step does after its camera
// move.
void FaceCleanData::SetUp() {
    SetDirt(1);
    if (Trigger) Trigger->GetObject().SetActive(false);
}

void FaceCleanData::Init() {
    SetDirt(1);
    if (Trigger) Trigger->GetObject().SetActive(true);
    BaseStepData::Init();
}

void FaceCleanData::SetDirt(float alpha) {
    for (const Ref<SpriteRenderer>& dirt : FaceDirt) {
        if (!dirt) continue;
        SetAlpha(*dirt, alpha);
        // Kept active even at alpha 0: cleaned dirt is transparent, not hidden, so a later
        // SetDirt(1) is enough to bring it back.
        dirt->GetObject().SetActive(true);
    }
}

// The tool.

void FaceCleanProp::Reflect(TypeBuilder<FaceCleanProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &FaceCleanProp::Holder)
        .Field("HolderOriginPos", &FaceCleanProp::HolderOriginPos)
        .Field("HolderTargetPos", &FaceCleanProp::HolderTargetPos)
        .Field("HolderWater", &FaceCleanProp::HolderWater)
        .Field("HolderColor", &FaceCleanProp::HolderColor)
        .Field("Water", &FaceCleanProp::Water)
        .Field("WaterOriginPos", &FaceCleanProp::WaterOriginPos)
        .Field("WaterTargetPos", &FaceCleanProp::WaterTargetPos)
        .Field("WaterSpray", &FaceCleanProp::WaterSpray)
        .Field("CleanDuration", &FaceCleanProp::CleanDuration)
        .Field("CleanFades", &FaceCleanProp::CleanFades);
}

void FaceCleanProp::Init() {
    if (!WaterSpray && Water) WaterSpray = TriggerGroup::FindIn(*Water);
    if (Water) {
        Water->GetTransform().SetLocalPosition(WaterOriginPos);
        Water->SetActive(true);
    }
    // Both overlays start active at alpha 0, because the later steps change only their colour and
    // would not make an inactive object appear.
    for (const Ref<SpriteRenderer>& look : {HolderWater, HolderColor}) {
        if (!look) continue;
        SetAlpha(*look, 0);
        look->GetObject().SetActive(true);
    }
    if (Holder) {
        Holder->GetTransform().SetLocalPosition(HolderOriginPos);
        Holder->SetActive(true);
    }
    BaseBeautyProp::Init();
}

// Cuts the range into equal stages that include their upper end. With four colours, 0.25 gives
// ceil(1) - 1 = 0, 0.3 gives ceil(1.2) - 1 = 1, and 1 gives 3.
int FaceCleanProp::FadeIndex(float rate, int count) {
    if (count <= 0) return 0;
    // A first contact in a frame of no length has cleaned nothing yet: that is still the first stage.
    const int index = static_cast<int>(std::ceil(rate * static_cast<float>(count))) - 1;
    return std::clamp(index, 0, count - 1);
}

void FaceCleanProp::ShowCleaned(float rate) {
    if (HolderWater) SetAlpha(*HolderWater, 1 - rate);
    if (!HolderColor || CleanFades.empty()) return;
    const int index = FadeIndex(rate, static_cast<int>(CleanFades.size()));
    MESSAGE_LOG(fmt::format("Clean Percent:\t{}\t{}", rate, index));
    const Color fade = CleanFades[static_cast<std::size_t>(index)];
    // The colour darkens to black while alpha stays at 0.8 or more. At rate 0.5 the default
    // colours give stage 1, green, so the pad becomes (0, 0.5, 0) at alpha 0.8.
    const float dark = 1 - rate;
    HolderColor->SetColor({fade.r * dark, fade.g * dark, fade.b * dark, std::max(rate, 0.8f)});
}

// The step.

void Fsm_FaceClean::Reflect(TypeBuilder<Fsm_FaceClean>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceClean::OnStepCreate() {
    const Ref<FaceCleanData> data = Guest().Get<FaceCleanData>();
    if (!data || !data->Trigger) return;
    Listen(*data->Trigger, &CommonTriggerStay2D::OnTriggerStayEvent,
           [this](Collider2D& other) { OnValidClean(other); });
}

void Fsm_FaceClean::OnStepEnter() {
    // Both are reset before the camera moves, so a repeated entry starts with the pad locked and
    // no rubbing time carried over.
    IsCanMove = false;
    _cleanDuration = 0;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        Data().Init();
        Prop().Init();
        Enter2SProp();
    });
}

void Fsm_FaceClean::OnPropItem(int /*index*/) {
    WaterOnLoad();
}

void Fsm_FaceClean::WaterOnLoad() {
    FaceCleanProp& prop = Prop();
    if (!prop.Water || !prop.Holder) return;
    Transform& bottle = prop.Water->GetTransform();
    // Seconds from the start: pad and bottle slide in until 1.5, the spray lasts until 2.5, and
    // the bottle leaves until 3.5. The player gets the pad at 2.5, while the bottle is still
    // moving out.
    Sequence spray(Entry());
    spray.Insert(0, Tweens::LocalMove(Entry(), bottle, prop.WaterTargetPos, 1.5f))
        .Insert(0, Tweens::LocalMove(Entry(), prop.Holder->GetTransform(), prop.HolderTargetPos, 1.0f))
        .InsertCallback(1.5f, [this] { AudioPlaying(ClipType::CleanWater, false); });
    if (prop.WaterSpray) {
        spray.Insert(1.5f,
                     Tweens::LocalMoveX(Entry(), prop.WaterSpray->GetTransform(), 0, 0.5f).SetLoops(2, LoopType::Yoyo));
    }
    if (prop.HolderWater) spray.Insert(1.5f, Tweens::Fade(Entry(), *prop.HolderWater, 1, 1.0f));
    spray
        .InsertCallback(2.5f,
                        [this] {
                            IsCanMove = true;
                            Sound().Stop();
                            ShowFingerTips(EFingerPath::Loop, true);
                        })
        .Insert(2.5f, Tweens::LocalMove(Entry(), bottle, prop.WaterOriginPos, 1.0f))
        .InsertCallback(3.5f, [this] {
            if (const Ref<SceneObject>& water = Prop().Water) water->SetActive(false);
        });
}

void Fsm_FaceClean::OnStepUpdate() {
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
}

void Fsm_FaceClean::OnValidClean(const Collider2D& other) {
    FaceCleanProp& prop = Prop();
    // Only the pad cleans: the face's area also meets the other tools' and steps' triggers.
    if (!prop.Holder || !other.GetObject().IsWithin(*prop.Holder)) return;
    const bool valid = prop.Holder->IsActiveInHierarchy() && IsCanMove && InputManager::Instance().IsMove();
    if (!valid) {
        // Only the sound pauses; _cleanDuration is kept, so rubbing resumes where it stopped.
        AudioOnPause(0.1f, nullptr);
        return;
    }
    // The contact that fills the time does not finish the step: min stops at CleanDuration, and
    // the next valid contact takes the else branch. With 3 seconds and a delta of 0.02 that is
    // about 150 contacts, then one more.
    if (_cleanDuration < prop.CleanDuration) {
        _cleanDuration = std::min(prop.CleanDuration, _cleanDuration + Time::Delta());
        AudioPlaying(ClipType::FaceSwell_Device, true);
    } else {
        _cleanDuration = prop.CleanDuration;
        ShowFingerTips(EFingerPath::Loop, false);
        if (Data().Trigger) Data().Trigger->GetObject().SetActive(false);
        // An inactive pad makes valid false for any further contact, so this branch and its
        // AwaitComplete run once per entry.
        prop.Holder->SetActive(false);
        Sound().Stop();
        AwaitComplete();
    }
    // A CleanDuration of zero reaches the else branch at once and counts as fully cleaned, without
    // a division by zero.
    const float rate = prop.CleanDuration > 0 ? _cleanDuration / prop.CleanDuration : 1;
    Data().SetDirt(1 - rate);
    prop.ShowCleaned(rate);
}

void Fsm_FaceClean::OnStepExit() {
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().SetActive(false);
    } else {
        // An unfinished exit puts the dirt back to full and switches the face area off again.
        Data().ResetData();
    }
    Prop().GetObject().SetActive(false);
}

}  // namespace Code
