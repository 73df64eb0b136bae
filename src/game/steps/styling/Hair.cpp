/*
 * Runs the hairstyle step, from the camera move and item list through picks, reset, exit and
 * restore. A pick loads both sprites through `_pair`, and the first pick of an entry also calls
 * `HairData::Init`. HairData keeps the guest's own hair when it wakes, and later SetUp calls put
 * it back. Wherever the own hair returns, the renderers are switched first and `_pair` is released
 * after.
 */
#include "game/steps/styling/Hair.h"

#include <chrono>
#include <memory>
#include <utility>

#include "engine/base/TypeBuilder.h"
#include "game/config/ConstantPool.h"
#include "game/config/UIEventDefine.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

void HairData::Reflect(TypeBuilder<HairData>& type) {
    type.Base<BaseStepData>().Field("Hair_F", &HairData::Hair_F).Field("Hair_B", &HairData::Hair_B);
}

void HairData::SetUp() {
    _own.TakeOrPutBack(Hair_F.Get(), Hair_B.Get());
}

void HairData::Init() {
    SetUp();
    BaseStepData::Init();
}

void HairProp::Reflect(TypeBuilder<HairProp>& type) {
    type.Base<BaseBeautyProp>();
}

void Fsm_Hair::Reflect(TypeBuilder<Fsm_Hair>& type) {
    type.Base<Step>().With(PropItemSprites({ConstantPool::HairItemPrefix_F, ConstantPool::HairItemPrefix_B}));
}

Fsm_Hair::Fsm_Hair() : _pair(ConstantPool::HairItemPrefix_F, ConstantPool::HairItemPrefix_B) {}

void Fsm_Hair::OnStepEnter() {
    _curIndex = NoItem;
    _loading = false;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        ShowItems(std::make_shared<SingleStrategy>(GuestInfo(), PropInfo(),
                                                   Choice([this](int index) { return SelectPropItem(index); })),
                  PropInfo().Random);
        // The skip is offered as soon as the list is up, whatever the items' locks.
        ShowSkip();
    });
}

Task<> Fsm_Hair::SelectPropItem(int index) {
    ShowResetButton();
    _loading = true;
    SpritePair::Item item = co_await _pair.Load(GuestInfo().Id, ID(), index);
    _loading = false;
    HairData& data = Data();
    // Runs after the load, so the previous look stays while the sprites come in, and before PutOn,
    // because Init puts the guest's own hair on the renderers and would cover the new hairstyle.
    if (_curIndex == NoItem) data.Init();
    _curIndex = index;
    _pair.PutOn(std::move(item), data.Hair_F.Get(), data.Hair_B.Get());
    Record(index);
    AwaitComplete();
}

void Fsm_Hair::ShowResetButton() {
    UIEventDefine::ResetButton::SendEventMessage(true);
    // The end-of-entry callback is registered once per entry: with three picks, the first finds
    // the flag false and registers it, and the other two return here. The callback clears the flag
    // for the next entry.
    if (std::exchange(_resetShown, true)) return;
    Entry().OnEnd([this] {
        if (std::exchange(_resetShown, false)) UIEventDefine::ResetButton::SendEventMessage(false);
    });
}

void Fsm_Hair::OnStepReset() {
    const Ref<HairData> data = Guest().Get<HairData>();
    if (!data) return;
    // A pick still loading would put its hairstyle on after the reset.
    if (std::exchange(_loading, false)) ChoiceScope().End();
    // The own hair goes on before Release, so that the renderers are not left showing sprites that
    // may be unloaded.
    data->ResetData();
    _pair.Release();
    // She wears her own hair again; the step stays done.
    ClearRecord();
}

void Fsm_Hair::OnStepExit() {
    if (State() == BaseBeautyPropNodeState::Complete) {
        // The hairstyle stays on the rig's layers.
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
        _pair.Release();
    }
}

void Fsm_Hair::OnStepRestore() {
    const int saved = SavedAloneRecord();
    // Zero counts as a saved item; only a negative value means that there is nothing to restore.
    if (saved < 0) return;
    RestoreScope().Run([this, saved]() -> Task<> {
        SpritePair::Item item = co_await _pair.Load(GuestInfo().Id, ID(), saved);
        _pair.PutOn(std::move(item), Data().Hair_F.Get(), Data().Hair_B.Get());
        Step::OnStepRestore();
    });
}

void Fsm_Hair::ResourcesRelease() {
    _pair.Release();
}

}  // namespace Code
