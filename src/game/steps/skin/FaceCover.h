/// The concealer step: a blemish on the chin. A concealer pen slides in and is uncapped; the player dabs its tip
/// on each marked circle in turn, and each dab leaves a small mark of concealer. Then a brush comes and the player
/// blends the marks away; the blemish fades as they go, and the step is done when every mark is blended. Soft
/// regions over the face show where blending is still needed.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/components/TriggerRelays.h"
#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The blemish, the circles to dab and the regions to blend.
class FaceCoverData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceCoverData>& type);

    Ref<SpriteRenderer> Blemish;
    /// The circles to dab, in dabbing order; each hears the pen's tip.
    std::vector<Ref<Core::CommonTriggerEnter2D>> DrawCircles;
    /// The circles not offered yet.
    std::deque<Ref<Core::CommonTriggerEnter2D>> Queues;
    /// The circle offered now; empty when none is.
    Ref<Core::CommonTriggerEnter2D> TriggerCircle;
    /// The regions to blend.
    std::vector<Ref<PolygonCollider2D>> WipeCircles;
    /// A region's index in `WipeCircles` → the indices in `DrawCircles` of the circles within it not yet blended;
    /// a region leaves the map with its last circle.
    std::map<int, std::vector<int>> D2WCircles;

    /// The blemish whole, the circles queued and matched to their regions, the first circle offered; the data object
    /// is shown first, since the regions' shapes are read while they are active.
    void Init() override;
    void ResetData() override { SetUp(); }
    /// The next circle: the one offered goes, and the next in the queue, if any, is offered.
    void OnCircle();

protected:
    /// The blemish whole and shown, no circle and no region.
    void SetUp() override;
};

/// The concealer pen and its cap, the blending brush, and the marks the pen leaves.
class FaceCoverProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceCoverProp>& type);

    /// The pen, which the finger moves by its tip; where it is set up and where it slides to (local positions of the
    /// rack).
    Ref<SceneObject> HolderPen;
    Vec3 OriginPenPos{5, -4, 0};
    Vec3 TargetPenPos{1, -4, 0};
    /// The cap, and the local y it slides to as it comes off.
    Ref<SpriteRenderer> PenLip;
    float PenLipOffsetY = 3;
    /// The brush, which the finger moves by its tip, and its wiping animation.
    Ref<SceneObject> HolderBrush;
    Ref<Animator> BrushWipeAnim;
    /// The blending point, with a circle trigger whose radius is the brush's.
    Ref<SceneObject> BrushTrigger;
    /// World units; taken from the trigger by `AdjustBrush`.
    float BrushSize = 0.2f;
    /// The share of a mark's coloured texels that blends it away.
    float BrushPercent = 0.95f;
    Vec3 OriginBrushPos{5, -4, 0};
    Vec3 TargetBrushPos{1, -4, 0};
    /// The marks a dab may leave, kept under a hidden container; a dab copies one at random.
    std::vector<Ref<SpriteRenderer>> randomPoints;
    /// Where the marks go: at the world's origin, so that a mark's local position is its world position.
    Ref<SceneObject> targetParent;
    /// The marks not blended yet.
    std::vector<Ref<Pixels2Draw>> PixelPoints;

    /// The pen capped at its origin, the brush away, no mark left; then the tool is shown.
    void Init() override;
    void AdjustBrush();
    /// A new mark at the position, from a template picked at random, with its painter added to `PixelPoints`.
    Ref<Pixels2Draw> TakePoint(Vec3 position);
};

/// Dabs concealer on the blemish, then blends it in.
class Fsm_FaceCover final : public Step<FaceCoverData, FaceCoverProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceCover>& type);

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    /// The pen slides in and is uncapped.
    void TakePen();
    /// The pen's tip has reached the circle offered: it settles on the circle's middle and leaves a mark.
    void OnDrawPoint(Collider2D& tip);
    /// The brush slides in and the regions show.
    void TakeBrush();
    /// Each frame while the brush is in hand: done once no mark is left; else the blemish fades with the blending.
    void OnWiping();
    /// The mark of that circle is blended: the first region that still waits for it lets go of it.
    void CheckWipeCircle(int index);

    /// While a dab settles, the pen's tip may cross the next circle without dabbing it.
    bool _dabbing = false;
};

}  // namespace Code
