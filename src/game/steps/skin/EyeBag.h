/// The eye bag step: an under-eye patch slides in for the eye on the right of the screen; the player drags it under
/// the eye, where it glides into place, and the bag fades away as the patch turns opaque. The left patch follows.
/// Then a long drag across the screen peels both off; once they are gone and the finger is lifted, the step is done.
#pragma once

#include <vector>

#include "core/components/TriggerRelays.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/CustomSprites.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/PeelDrag.h"
#include "game/visit/Step.h"

namespace Code {

enum class EyeBagStep {
    OnInitializing = 0,
    OnInitialized = 1,
    OnPatch_R = 2,
    OnPatch_L = 3,
    OnPatched = 4,
    OnCompleting = 5,
    OnCompleted = 6,
};

/// The bags under the eyes, the areas where the patches go, and where the patches wait and lie.
class EyeBagData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<EyeBagData>& type);

    Vec3 PatchInitPos_L{-3, -4.5f, 0};
    Vec3 PatchInitPos_R{3, -4.5f, 0};
    Vec3 PatchTarget_L{-2, -1.3f, 0};
    Vec3 PatchTarget_R{2, -1.35f, 0};
    Ref<SpriteRenderer> EyeBag_L;
    Ref<SpriteRenderer> EyeBag_R;
    /// Shown while their patch may be put on; their relays hear the patches' colliders.
    Ref<Core::CommonTriggerEnter2D> EyeBagRect_L;
    Ref<Core::CommonTriggerEnter2D> EyeBagRect_R;
    EyeBagStep Step = EyeBagStep::OnInitializing;
    /// Screen pixels of drag that peel the patches: `PeelDrag::Distance()`, taken when the data wakes.
    float DragDistance = 0;

    void Init() override;
    /// The bags back, both areas disarmed, the first sub-step.
    void ResetData() override;
    /// Both areas hidden: a skip while a patch was on its way would otherwise leave its area listening.
    void Disarm();

protected:
    void SetUp() override;
};

/// The two patches, each with its peel.
class EyeBagProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<EyeBagProp>& type);

    /// Each carries a collider that the areas hear.
    Ref<SpriteRenderer> Patch_L;
    Ref<SpriteRenderer> Patch_R;
    /// Every peel among the tool's children; set by `Init`.
    std::vector<Ref<CustomSprites>> Patches;

    /// Both patches hidden and half clear, every peel flat and in place with its own back; then the tool is shown.
    void Init() override;
};

class Fsm_EyeBag final : public Step<EyeBagData, EyeBagProp> {
public:
    static void Reflect(TypeBuilder<Fsm_EyeBag>& type);

protected:
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    struct Side {
        Ref<SpriteRenderer> Patch;
        Ref<SpriteRenderer> Bag;
        Ref<Core::CommonTriggerEnter2D> Area;
        Vec3 Wait;
        Vec3 Target;
        /// Where the patch slides in from, beside its waiting place.
        float From;
        EyeBagStep Placing;
    };
    Side RightSide();
    Side LeftSide();

    void InitPatch(const Side& side);
    void Path2Target();
    void Drag2Patched();
    void OnPatched();
    void OnCompleting();

    PeelDrag _drag;
};

}  // namespace Code
