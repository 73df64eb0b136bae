/// The mole step: each mole on the guest's face has a hint ring around it, and the player wipes the moles away with
/// a laser wand that follows the finger. A mole goes, with its ring, once most of it is erased; the step is done
/// when none is left. The wand hums while it takes something off a mole and falls quiet a moment after.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The guest's moles and their hint rings.
class FaceNevusData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceNevusData>& type);

    /// One display a mole; each gets a painter of its own.
    std::vector<Ref<SpriteRenderer>> NevusDrops;
    /// The hint ring of each mole, in the order of `NevusDrops`.
    std::vector<Ref<SceneObject>> CircleTips;
    /// The painters of the moles not yet removed; rebuilt by `Init`.
    std::vector<Ref<Pixels2Draw>> NevusPixels;

    /// Every mole shown with its ring, each with its painter in `NevusPixels`; then the data object is shown.
    void Init() override;
    /// Every mole shown as it was before its painter was last set up, the rings away.
    void ResetData() override;

    /// The mole that `painter` works on, as an index of `NevusDrops`; -1 for none.
    int IndexOf(const Pixels2Draw& painter) const;
    /// The mole is gone: it and its ring are hidden, and its painter leaves `NevusPixels`.
    void Remove(const Pixels2Draw& painter);

protected:
    /// Every mole shown, every ring hidden.
    void SetUp() override;
};

/// The laser wand: it follows the finger by its tip, which erases.
class FaceNevusProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceNevusProp>& type);

    /// The wand, which follows the finger.
    Ref<SceneObject> Holder;
    /// Local positions of the rack: where the wand is set up, and where it slides to once the step starts. Both
    /// keep the tip clear of every mole, since the tip erases wherever it is.
    Vec3 HolderOriginPos{4, -5, 0};
    Vec3 HolderTargetPos{1, -5, 0};
    /// The tip's flare; kept hidden by the step.
    Ref<SceneObject> Effect;
    /// The erasing point, with a circle trigger whose radius is the brush's.
    Ref<SceneObject> Brush;
    /// World units; taken from the trigger by `AdjustBrush`.
    float BrushSize = 0.2f;
    /// The share of a mole's coloured texels that removes it.
    float BrushPercent = 0.95f;

    /// The wand at its origin and shown, the flare hidden, the brush measured; then the tool is shown.
    void Init() override;
    void AdjustBrush();
};

/// Removes the guest's moles with the laser wand.
class Fsm_FaceNevus final : public Step<FaceNevusData, FaceNevusProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceNevus>& type);

protected:
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    /// The wand slides in; the finger may take it once it is there.
    void DropOnLoad();
    /// Each frame: done once no mole is left, else the sound follows the erasing.
    void OnDrop();
};

}  // namespace Code
