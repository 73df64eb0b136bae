/*
 * Fades a picked blush in with the time spent brushing. A pick resets the brushing, loads and
 * records its sprite, waits a moment and then brings in the brush; the frame update turns brushing
 * progress into the blush's alpha until it is over. The permission to move marks the stretch in
 * which brushing counts: it is given at the end of a pick and taken back when the next pick starts
 * or the brushing is done. The loaded sprite is owned by the step, while the data object merely
 * displays it.
 */
#include "game/steps/makeup/FaceBlush.h"

#include <chrono>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/AssetPath.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/EFingerPath.h"
#include "game/config/EffectMode.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

void FaceBlushData::Reflect(TypeBuilder<FaceBlushData>& type) {
    type.Base<BaseStepData>().Field("FaceBlush", &FaceBlushData::FaceBlush).Field("Tips", &FaceBlushData::Tips);
}

void FaceBlushData::SetUp() {
    if (FaceBlush) {
        FaceBlush->SetSprite(nullptr);
        FaceBlush->GetObject().SetActive(false);
    }
    SetBlush(0);
    ShowTips(false);
}

void FaceBlushData::Init() {
    SetUp();
    BaseStepData::Init();
}

// Alpha goes to 0 before the sprite is set and the object shown, so a new blush does not flash up
// at the strength of the last one.
void FaceBlushData::PutOn(std::shared_ptr<Sprite> sprite) {
    if (!FaceBlush) return;
    SetBlush(0);
    FaceBlush->SetSprite(std::move(sprite));
    FaceBlush->GetObject().SetActive(true);
}

void FaceBlushData::SetBlush(float alpha) {
    if (FaceBlush) FaceBlush->SetColor(FaceBlush->GetColor().WithAlpha(alpha));
}

void FaceBlushData::ShowTips(bool show) {
    if (Tips) Tips->SetActive(show);
}

void FaceBlushData::ShowFinished() {
    // Raises the blush to full strength whatever the brushing had reached, which a restored look
    // needs because PutOn leaves it at 0.
    SetBlush(1);
    // A step skipped before any pick leaves the cheeks bare.
    if (FaceBlush) FaceBlush->GetObject().SetActive(FaceBlush->GetSprite() != nullptr);
    ShowTips(false);
    GetObject().SetActive(false);
}

void FaceBlushProp::Reflect(TypeBuilder<FaceBlushProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &FaceBlushProp::Holder)
        .Field("Sprite", &FaceBlushProp::Sprite)
        .Field("Effect", &FaceBlushProp::Effect)
        .Field("BrushDuration", &FaceBlushProp::BrushDuration)
        .Field("HolderPos", &FaceBlushProp::HolderPos);
}

// The brush stays out of sight after this; Present brings it in once the blush has loaded.
void FaceBlushProp::Init() {
    if (Holder) Holder->SetActive(false);
    SetWorking(false);
    BaseBeautyProp::Init();
}

void FaceBlushProp::Present() {
    if (!Holder) return;
    // Placed before it is shown, so the brush does not appear for a moment where the finger last
    // left it.
    Holder->GetTransform().SetLocalPosition(HolderPos);
    Holder->SetActive(true);
}

// Effect is switched off as a whole object, while for Sprite just the component is disabled and
// its object stays as it is.
void FaceBlushProp::SetWorking(bool working) {
    if (Effect) Effect->SetActive(working);
    if (Sprite) Sprite->SetEnabled(working);
}

void Fsm_FaceBlush::Reflect(TypeBuilder<Fsm_FaceBlush>& type) {
    type.Base<Step>().With(PropItemSprites({ConstantPool::FaceBlushPrefix}));
}

void Fsm_FaceBlush::OnStepEnter() {
    IsCanMove = false;
    _brushing.Start(Prop().BrushDuration);
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        // The list stays up: the player may pick another blush at any time.
        ShowItems(std::make_shared<SingleStrategy>(GuestInfo(), PropInfo(),
                                                   Choice([this](int index) { return SelectPropItem(index); })),
                  PropInfo().Random);
    });
}

Task<> Fsm_FaceBlush::SelectPropItem(int index) {
    // The earlier pick's load and wait have ended with its scope; its brushing ends here, so that this blush is
    // brushed on from nothing.
    IsCanMove = false;
    // Starts the timing over, so progress made with the earlier blush is not credited to this one.
    _brushing.Start(Prop().BrushDuration);
    ShowFingerTips(EFingerPath::Loop, false);
    AudioOnPause(0, nullptr);
    Data().Init();
    Prop().Init();
    co_await UpdateSprite(index);
    // Comes after the load, so a pick dropped while loading is not recorded.
    Record(index);
    co_await Delay(WaitTime);
    Data().ShowTips(true);
    Prop().Present();
    // Given last: until then OnStepUpdate returns early, and no brushing time is counted while the
    // sprite loads or the wait runs.
    IsCanMove = true;
}

Task<> Fsm_FaceBlush::UpdateSprite(int index) {
    std::shared_ptr<Sprite> sprite =
        co_await LoadSprite(AssetPath::GetPropItemPath(GuestInfo().Id, ID(), ConstantPool::FaceBlushPrefix, index));
    // The new sprite is already loaded when the old one is let go. A load that ends early leaves
    // the held sprite as it was.
    Unload(std::exchange(_sprite, std::move(sprite)));
    Data().PutOn(_sprite);
}

// Update reports through the callback whether the brush is working, which switches its effect, and
// returns true when the time is up.
void Fsm_FaceBlush::OnStepUpdate() {
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    if (!IsCanMove) return;
    ShowFingerTips(EFingerPath::Loop, true);
    const bool over =
        _brushing.Update(Sound(), ClipType::Brush, Entry(), [this](bool working) { Prop().SetWorking(working); });
    // Set before the end is handled, so the last step of progress reaches the cheeks too.
    Data().SetBlush(_brushing.Progress());
    if (over) Over();
}

// Taking the permission to move away first makes later frame updates return early, so the ending
// does not run again from there.
void Fsm_FaceBlush::Over() {
    IsCanMove = false;
    ShowFingerTips(EFingerPath::Loop, false);
    Sound().Stop();
    Data().ShowTips(false);
    Prop().GetObject().SetActive(false);
    EffectManager::Instance().Play(EffectMode::Star, Guest().GetTransform().Position());
    GameAudioManager::Instance().PlaySound(ClipType::Flash);
    AwaitComplete();
}

void Fsm_FaceBlush::OnStepExit() {
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished();
    } else {
        // An unfinished blush is taken off the cheeks; its sprite stays loaded in the step until
        // the next one replaces it.
        Data().ResetData();
    }
}

// A negative record means no saved blush, and nothing is loaded. For a saved one, the base restore
// follows the load, so the sprite is on its renderer by then.
void Fsm_FaceBlush::OnStepRestore() {
    const int saved = SavedAloneRecord();
    if (saved < 0) return;
    RestoreScope().Run([this, saved]() -> Task<> {
        co_await UpdateSprite(saved);
        Step::OnStepRestore();
    });
}

}  // namespace Code
