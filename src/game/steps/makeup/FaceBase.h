/// The foundation step: the bottle opens by itself, the player brings it to three marked spots of the face and it
/// squeezes a drop of foundation out at each; then a sponge blends the drops in, and with the time the finger spends
/// moving the freckles, the dark circles and the drops fade while the even, finished skin fades in.
#pragma once

#include <optional>
#include <vector>

#include "core/components/TriggerRelays.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"
#include "game/visit/TimedBrushing.h"

namespace Code {

/// Where the foundation step stands: the bottle opening, drops being squeezed out, blending, done.
enum class FaceBaseStep { TakeOffLid = 0, Extrusion = 1, Smear = 2, CompleteAll = 3 };

/// The guest's uneven skin, the finished skin, and the spots where the drops go.
class FaceBaseData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceBaseData>& type);

    /// Where the bottle comes in (a local position of the rack).
    Vec3 PropInitPos{1.75f, -4.9f, 0};
    /// The freckles and the dark circles, children of the data object, so that the finished step takes them away.
    Ref<SpriteRenderer> Fleck;
    Ref<SpriteRenderer> BlackEye;
    /// The finished skin; a layer of the rig, which stays on when the data object is hidden.
    Ref<SpriteRenderer> CompleteFace;
    /// The squeeze spots, in the order up, left, right; each shows its mark while it waits for the bottle.
    std::vector<Ref<Core::CommonTriggerEnter2D>> Triggers;
    FaceBaseStep Step = FaceBaseStep::TakeOffLid;

    /// The untreated skin, whole: freckles and dark circles at full strength, no finished skin; the spots shown.
    void Init() override;
    void ResetData() override { SetUp(); }

    void ShowSpots(bool show);
    /// From 0 (untreated) to 1 (finished): the marks fade as the finished skin comes.
    void Blend(float progress);
    void ShowFinished();

protected:
    /// The untreated skin, the spots hidden.
    void SetUp() override;
};

/// The bottle of liquid foundation with its lid, the drops it leaves on the face, and the sponge.
class FaceBaseProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceBaseProp>& type);

    Ref<SceneObject> BeautyBlender;
    /// Follows the finger by its nozzle, where its collider sits.
    Ref<SceneObject> LiquidFoundationBottle;
    Ref<SceneObject> LiquidFoundationBottleLid;
    /// The drops on the face, by spot.
    std::vector<Ref<SpriteRenderer>> LiquidFoundationBall;
    /// Seconds of sponge movement that blend the foundation in.
    float PressDuration = 5;

    /// The closed bottle in, its lid on and its animation from the start; the sponge and the drops away, the drops
    /// whole again.
    void Init() override;
    void SetDrops(float alpha);

    // Called by the tool's animations.
    void PlayTakeOffLidSound();
    void LiquidFoundationTakeOffLidPlayComplete();
    void PlaySqueezeBottleSound();
    void ExtrusionAnimationPlayComplete(int index);
};

/// Covers freckles and dark circles with foundation: three drops, then the sponge.
class Fsm_FaceBase final : public Step<FaceBaseData, FaceBaseProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceBase>& type);

    /// Seconds from the lid coming off to the bottle following the finger, and from a drop to the next move.
    static constexpr float OpenWait = 1;
    static constexpr float SqueezeWait = 0.5f;

    /// For the tests.
    int SqueezesLeft() const { return _count; }
    float Progress() const { return _brushing.Progress(); }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnPropItem(int index) override;
    void OnStepUpdate() override;
    void OnStepExit() override;

private:
    void OnLidOff();
    void OnTriggerCirtle(int index);
    void OnSqueezed(int index);
    /// Squeezes at a waiting spot that the bottle stands on already.
    void SqueezeWhereItStands();
    void SmearComplete();

    int _count = 3;
    /// The spot whose drop is being squeezed out, while one is.
    std::optional<int> _squeezing;
    TimedBrushing _brushing;
};

}  // namespace Code
