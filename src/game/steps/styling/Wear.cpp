/*
 * Runs the clothing step: moves the camera, shows the item list and turns a pick into two sprites
 * on the guest's renderers. SelectPropItem loads through `_pair` first, and only then changes the
 * guest, records the item and lets the step complete. WearData takes the own clothes when it
 * wakes, so that an unfinished exit can put them back. A finished exit leaves the sprites held by
 * `_pair`.
 */
#include "game/steps/styling/Wear.h"

#include <chrono>
#include <memory>
#include <utility>

#include "engine/base/TypeBuilder.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

void WearData::Reflect(TypeBuilder<WearData>& type) {
    type.Base<BaseStepData>().Field("UpperWear", &WearData::UpperWear).Field("OuterWear", &WearData::OuterWear);
}

void WearData::SetUp() {
    _own.TakeOrPutBack(UpperWear.Get(), OuterWear.Get());
}

void WearData::Init() {
    SetUp();
    BaseStepData::Init();
}

void WearProp::Reflect(TypeBuilder<WearProp>& type) {
    type.Base<BaseBeautyProp>();
}

void Fsm_Wear::Reflect(TypeBuilder<Fsm_Wear>& type) {
    type.Base<Step>().With(PropItemSprites({ConstantPool::UpperWearPrefix, ConstantPool::OuterWearPrefix}));
}

Fsm_Wear::Fsm_Wear() : _pair(ConstantPool::UpperWearPrefix, ConstantPool::OuterWearPrefix) {}

void Fsm_Wear::OnStepEnter() {
    _curIndex = NoItem;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        ShowItems(std::make_shared<SingleStrategy>(GuestInfo(), PropInfo(),
                                                   Choice([this](int index) { return SelectPropItem(index); })),
                  PropInfo().Random);
    });
}

Task<> Fsm_Wear::SelectPropItem(int index) {
    SpritePair::Item item = co_await _pair.Load(GuestInfo().Id, ID(), index);
    WearData& data = Data();
    // `_curIndex` changes only after a load has come in, so a first pick that ends while loading
    // leaves it at `NoItem`, and the next pick still runs Init.
    if (_curIndex == NoItem) data.Init();
    _curIndex = index;
    _pair.PutOn(std::move(item), data.UpperWear.Get(), data.OuterWear.Get());
    Record(index);
    ChoiceSound(ClipType::Dressing);
    AwaitComplete();
}

void Fsm_Wear::OnStepExit() {
    if (State() == BaseBeautyPropNodeState::Complete) {
        // The outfit stays on the rig's layers.
        Data().GetObject().SetActive(false);
    } else {
        // The own clothes replace the outfit on the renderers before its sprites are given back,
        // because Release does not touch the renderers.
        Data().ResetData();
        _pair.Release();
    }
}

void Fsm_Wear::OnStepRestore() {
    const int saved = SavedAloneRecord();
    if (saved < 0) return;
    RestoreScope().Run([this, saved]() -> Task<> {
        SpritePair::Item item = co_await _pair.Load(GuestInfo().Id, ID(), saved);
        _pair.PutOn(std::move(item), Data().UpperWear.Get(), Data().OuterWear.Get());
        // Called inside the coroutine, so that the base restore runs only once the pair is on.
        Step::OnStepRestore();
    });
}

void Fsm_Wear::ResourcesRelease() {
    _pair.Release();
}

}  // namespace Code
