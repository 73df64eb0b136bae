/// The blush step: the player picks a blush from the list and sweeps it onto the apples of the cheeks with a big
/// powder brush; the blush fades in with the time the finger spends moving. The list stays up, and every pick starts
/// the brushing over with the new blush.
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"
#include "game/visit/TimedBrushing.h"

namespace Code {

/// The blush on the guest, and where the player is asked to brush.
class FaceBlushData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceBlushData>& type);

    /// The blush; it shows the picked blush, and its alpha is the step's progress. It lies outside the data object,
    /// so that it stays on when the finished step hides the data object.
    Ref<SpriteRenderer> FaceBlush;
    /// The hint rings over the apples of the cheeks, shown while the brush is in play.
    Ref<SceneObject> Tips;

    /// The untreated look (no blush, no hints), then the data object shown.
    void Init() override;
    void ResetData() override { SetUp(); }

    /// A blush to brush on, still transparent.
    void PutOn(std::shared_ptr<Sprite> sprite);
    /// From 0 (none) to 1 (all of it).
    void SetBlush(float alpha);
    void ShowTips(bool show);
    /// The finished look: the whole blush on, the hints and the data object away.
    void ShowFinished();

protected:
    /// No blush: the layer hidden, transparent and empty; the hints hidden.
    void SetUp() override;
};

/// The blush brush: a round, fluffy brush that follows the finger by its bristles' tip.
class FaceBlushProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceBlushProp>& type);

    /// The brush, which follows the finger.
    Ref<SceneObject> Holder;
    /// The bristles' sway, played while the brush works.
    Ref<Animator> Sprite;
    /// The puffs of powder, shown while the brush works.
    Ref<SceneObject> Effect;
    /// Seconds of finger movement that finish the blush.
    float BrushDuration = 5;
    /// Where the brush waits for the finger, beside the right cheek (a local position of the rack).
    Vec3 HolderPos{2, -4, 0};

    /// Brush and powder away, the sway stopped; then the tool is shown.
    void Init() override;
    /// The brush at its resting place, in view.
    void Present();
    /// The sway and the powder, while the brush works.
    void SetWorking(bool working);
};

/// Brushes the picked blush onto the cheeks.
class Fsm_FaceBlush final : public Step<FaceBlushData, FaceBlushProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceBlush>& type);

    /// Seconds between a blush going on and the brush coming into play.
    static constexpr float WaitTime = 1;

    /// For the tests: how far the brushing of the current pick has gone, from 0 to 1.
    float Progress() const { return _brushing.Progress(); }

protected:
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnStepRestore() override;

private:
    Task<> SelectPropItem(int index);
    /// Loads the item's blush and puts it on, transparent; the blush it replaces is unloaded.
    Task<> UpdateSprite(int index);
    void Over();

    TimedBrushing _brushing;
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace Code
