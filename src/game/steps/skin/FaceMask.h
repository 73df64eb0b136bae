/// The face mask step: the player picks a peel-off mask; its jar opens, and the player smears the mask over the face
/// with an applicator until most of it is covered. The mask then shows whole, the wrinkles and the acne mark under
/// it are gone, and a long drag across the screen peels it off.
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/CustomSprites.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/PeelDrag.h"
#include "game/visit/Step.h"

namespace Code {

/// What the mask takes away, and the hint while it is smeared on.
class FaceMaskData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceMaskData>& type);

    Ref<SpriteRenderer> Wrinkle;
    Ref<SpriteRenderer> AcneMark;
    /// Shown while the mask is smeared on.
    Ref<SceneObject> Tips;
    /// Screen pixels of drag that peel the mask: `PeelDrag::Distance()`, taken whenever the data is set up.
    float DragDistance = 0;

    void Init() override;
    void ResetData() override { SetUp(); }
    /// The mask covers the face: the wrinkles, the acne mark and the hint go.
    void Clear();

protected:
    void SetUp() override;
};

/// The mask's jar, which opens, and the applicator that smears the mask on; the mask layer itself, painted on and
/// peeled off.
class FaceMaskProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceMaskProp>& type);

    /// Shown by the jar's opening animation.
    Ref<SceneObject> Bottle;
    /// The applicator, which follows the finger.
    Ref<SceneObject> Holder;
    /// The applicator's smearing wiggle, on while it paints.
    Ref<Animator> Sprite;
    /// The applicator's paddle: the brush centre, with a circle trigger whose radius is the brush's.
    Ref<SceneObject> Trigger;
    /// World units; taken from the trigger by `AdjustSize`.
    float TriggerSize = 0.4f;
    /// The share of the mask's coloured texels to smear on.
    float CompletePercent = 0.9f;
    /// The mask on the face, at the guest's origin.
    Ref<SpriteRenderer> MaskSprite;
    /// On `MaskSprite`; fetched (or added) by `Init`.
    Ref<Pixels2Draw> MaskPixels;
    Ref<CustomSprites> MaskOffset;

    /// Jar and applicator away, the mask hidden and laid back flat in its place; then the tool is shown.
    void Init() override;
    void AdjustSize();

    /// Animation events of the jar: the lid comes off, and the jar is open.
    void AnimHalf();
    void AnimFull();
};

class Fsm_FaceMask final : public Step<FaceMaskData, FaceMaskProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceMask>& type);

    /// For the tests and the player.
    bool IsSmeared() const { return _pixels; }
    bool IsPeelReady() const { return _offset && IsCanMove; }
    const PeelDrag& Drag() const { return _drag; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    Task<> SelectPropItem(int index);
    /// Loads the mask of an item, and lets go of the one loaded before.
    Task<> UpdateSprite(int index);
    void OnAnimFull();
    void OnPixeling();
    void OnPixels2Offset();
    void OnOffsetTodo();
    void OnOffsetDone();

    std::shared_ptr<Sprite> _sprite;
    PeelDrag _drag;
    /// The smearing reached its share.
    bool _pixels = false;
    /// The peel phase has started.
    bool _offset = false;
};

}  // namespace Code
