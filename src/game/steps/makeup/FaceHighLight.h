/// The highlighter step: the player moves a powder brush with the finger, and pearl light fades in on the high
/// planes of the face with the time the finger spends moving. The brush's bristles wiggle and sparkles fly while it
/// brushes; resting the finger pauses both, and the sound, a moment later.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"
#include "game/visit/TimedBrushing.h"

namespace Code {

/// The highlight on the guest, and where the player is asked to brush.
class FaceHighLightData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceHighLightData>& type);

    /// The highlight; its alpha is the step's progress. It lies outside the data object, so that it stays on when
    /// the finished step hides the data object.
    Ref<SpriteRenderer> FaceHighLight;
    /// The hint rings over the cheekbones, shown while the brush is in play.
    Ref<SceneObject> Tips;

    void Init() override;
    void ResetData() override { SetUp(); }

    /// From 0 (none) to 1 (all of it).
    void SetHighLight(float alpha);
    /// The finished look: the whole highlight on, the hints and the data object away.
    void ShowFinished();

protected:
    void SetUp() override;
};

/// The powder brush: it follows the finger by its bristles' tip.
class FaceHighLightProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceHighLightProp>& type);

    /// The brush, which follows the finger.
    Ref<SceneObject> Holder;
    /// The bristles' wiggle, played while the brush works.
    Ref<Animator> Sprite;
    /// The sparkles, shown while the brush works.
    Ref<SceneObject> Effect;
    /// Seconds of finger movement that finish the step.
    float BrushDuration = 5;
    /// Where the brush waits for the finger, its tip beside the right cheek (a local position of the rack).
    Vec3 RestPos{2.6f, -2.4f, 0};

    /// Brush and sparkles away, the wiggle stopped, the brush back at its resting place; then the tool is shown.
    void Init() override;
    /// The wiggle and the sparkles, while the brush works.
    void SetWorking(bool working);
};

/// Brushes highlight onto the face; it fades in while the finger moves.
class Fsm_FaceHighLight final : public Step<FaceHighLightData, FaceHighLightProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceHighLight>& type);

    /// For the tests: how far the brushing has gone, from 0 to 1.
    float Progress() const { return _brushing.Progress(); }

protected:
    void OnStepEnter() override;
    void OnPropItem(int index) override;
    void OnStepUpdate() override;
    void OnStepExit() override;

private:
    void Over();

    TimedBrushing _brushing;
};

}  // namespace Code
