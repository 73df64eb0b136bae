/// The clothing step: the player picks an outfit from the item list and it goes on at once, the garment and what
/// lies over it, with the rustle of dressing; every further pick replaces it. The step is done as soon as an outfit
/// is on.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Code.h"
#include "game/steps/styling/SpritePair.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The guest's clothes: the renderers that an outfit goes on, and her own clothes, kept to be put back.
class WearData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<WearData>& type);

    /// The garment, and what lies over it (a collar, a jacket, a chain); the rig's own layers, which stay on when
    /// the finished step hides this object.
    Ref<SpriteRenderer> UpperWear;
    Ref<SpriteRenderer> OuterWear;

    void Init() override;
    /// The guest's own clothes back.
    void ResetData() override { SetUp(); }

protected:
    /// Keeps the guest's own clothes the first time; puts them back every later time.
    void SetUp() override;

private:
    OwnPair _own;
};

/// The clothing step's place on the rack; the step needs no tool.
class WearProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<WearProp>& type);
};

/// Puts the picked outfit on.
class Fsm_Wear final : public Step<WearData> {
public:
    static void Reflect(TypeBuilder<Fsm_Wear>& type);

    Fsm_Wear();

    /// The pair now on from this step, while one is.
    const SpritePair& Pair() const { return _pair; }

protected:
    void OnStepEnter() override;
    void OnStepExit() override;
    void OnStepRestore() override;
    void ResourcesRelease() override;

private:
    Task<> SelectPropItem(int index);

    /// The item picked in this entry; `NoItem` before the first pick.
    int _curIndex = NoItem;
    SpritePair _pair;
};

}  // namespace Code
