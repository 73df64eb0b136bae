/// The hairstyle step: the player picks a hairstyle from the item list and it goes on at once, front and back; every
/// further pick replaces it, and the reset button puts the guest's own hair back. The step is done as soon as a
/// hairstyle is on.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Code.h"
#include "game/steps/styling/SpritePair.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The guest's hair: the renderers that a hairstyle goes on, and her own hair, kept to be put back.
class HairData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<HairData>& type);

    /// The hair over the face, and the hair behind the head; the rig's own layers, which stay on when the finished
    /// step hides this object.
    Ref<SpriteRenderer> Hair_F;
    Ref<SpriteRenderer> Hair_B;

    void Init() override;
    /// The guest's own hair back.
    void ResetData() override { SetUp(); }

protected:
    /// Keeps the guest's own hair the first time; puts it back every later time.
    void SetUp() override;

private:
    OwnPair _own;
};

/// The hairstyle step's place on the rack; the step needs no tool.
class HairProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<HairProp>& type);
};

/// Puts the picked hairstyle on.
class Fsm_Hair final : public Step<HairData> {
public:
    static void Reflect(TypeBuilder<Fsm_Hair>& type);

    Fsm_Hair();

    /// The pair now on from this step, while one is.
    const SpritePair& Pair() const { return _pair; }

protected:
    void OnStepEnter() override;
    void OnStepExit() override;
    void OnStepRestore() override;
    void OnStepReset() override;
    void ResourcesRelease() override;

private:
    Task<> SelectPropItem(int index);
    void ShowResetButton();

    /// The item picked in this entry; `NoItem` before the first pick.
    int _curIndex = NoItem;
    /// A pick is loading its pair.
    bool _loading = false;
    /// The reset button is shown for this entry.
    bool _resetShown = false;
    SpritePair _pair;
};

}  // namespace Code
