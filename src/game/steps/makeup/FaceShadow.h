/// The contour step: the powder box opens by itself, and the player rubs an angled brush over the face; the contour
/// (soft shade under the cheekbones, at the temples, along the nose and the jaw) comes in with the time the finger
/// spends moving. There is one contour look: an item picked from a shop list does not change it.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// Where the contour step stands: the box opening, brushing, done.
enum class Fsm_MakeupBrushStep { TakeOffLid = 0, Smear = 1, CompleteAll = 2 };

/// The contour on the guest, and where the player is asked to brush.
class FaceShadowData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceShadowData>& type);

    /// Where the brush comes in (a local position of the rack).
    Vec3 PropInitPos{2.3f, -3.8f, 0};
    /// The contour; its alpha is the step's progress. A layer of the rig, which stays on when the data object is
    /// hidden.
    Ref<SpriteRenderer> MakeUp;
    /// The hint marks, shown while the brush may work.
    Ref<SceneObject> MakeupBrush_Hint;
    Fsm_MakeupBrushStep Step = Fsm_MakeupBrushStep::TakeOffLid;

    /// The data object shown, the contour transparent.
    void Init() override;
    /// No contour, no hint.
    void ResetData() override;

    /// From 0 (none) to 1 (all of it).
    void SetContour(float alpha);
    void ShowHint(bool show);
    void ShowFinished();

protected:
    void SetUp() override;
};

/// The contour powder: a round box whose lid swings open, and an angled brush that follows the finger by its tip.
class FaceShadowProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceShadowProp>& type);

    /// The brush: its object follows the finger; its animation (the bristles' sway) runs while the finger is down.
    Ref<Animator> MakeupBrush;
    Ref<SceneObject> ShadowDisk;
    Ref<SceneObject> ShadowLid;
    /// Seconds of finger movement for the whole contour.
    float PressDuration = 3;
    /// The powder dust, while the finger is down.
    Ref<ParticleSystem> FenChenEffect;

    /// The closed box and the brush in, the lid's animation from its start, no dust.
    void Init() override;
    /// The brush's sway and the dust, while it works.
    void SetWorking(bool working);
    bool IsWorking() const;

    /// Called by the lid's animation at its end.
    void TakeOffLidAnimationPlayComplete();
};

/// Brushes contour onto the face.
class Fsm_FaceShadow final : public Step<FaceShadowData, FaceShadowProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceShadow>& type);

    /// Seconds from the box opening to the brush following the finger.
    static constexpr float OpenWait = 1;

    /// For the tests: seconds brushed.
    float PressDuration() const { return _pressDuration; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnPropItem(int index) override;
    void OnStepUpdate() override;
    void OnStepExit() override;

private:
    void OnLidOff();
    /// The brushed time and the contour; true when it is whole.
    bool MonitorSmearProgress();
    void UpdateBrushAnimationByIsTouch();
    void Complete();

    float _pressDuration = 0;
};

}  // namespace Code
