/// The brow trimming step: the player tweezes the stray hairs around the guest's brows, the brow on the right of
/// the screen first, then the left. Each side's strays are a layer that the tweezers' tip wipes away; at a share of
/// what was there the rest of that side goes at once. Clippings fly while hairs come out; the guest shuts her eyes
/// while a brow is trimmed. The tool is the step's own: there is nothing to pick, and nothing to record.
#pragma once

#include <memory>

#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/PaintTool.h"
#include "game/painting/Pixels2Draw.h"
#include "game/painting/TwoSidedDrawing.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The untidy brows on the guest, the trimming effects and hints, and where the camera and the tweezers stand for
/// each brow.
class EyeBrowShapingData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<EyeBrowShapingData>& type);

    /// The camera while the L brow (left of the screen) or the R brow is trimmed.
    Vec3 CameraPos_L{-1.3f, 0, -7.5f};
    Vec3 CameraPos_R{1.3f, 0, -7.5f};
    /// Where the tweezers wait for the finger: moved there for L, put there for R.
    Vec3 HolderPos_L{-1, -2.65f, 0};
    Vec3 HolderPos_R{2, -2.65f, 0};
    /// The mapping dots, shown with the untreated look.
    Ref<SpriteRenderer> EyebrowMark;
    /// The stray hairs of each side, each with its painter, which erases them.
    Ref<SpriteRenderer> EyeBrowInit_L;
    Ref<SpriteRenderer> EyeBrowInit_R;
    /// The clippings of each side, shown while hairs come out.
    Ref<SceneObject> EyeBrowEffect_L;
    Ref<SceneObject> EyeBrowEffect_R;
    /// The hint of each side, shown while it can be trimmed.
    Ref<SceneObject> Tips_L;
    Ref<SceneObject> Tips_R;
    /// The share of each side's strays that finishes it.
    float CompletePercent = 0.85f;

    /// The painters on the strays (added when missing).
    Ref<Pixels2Draw> Pixels_L() { return Pixels2Draw::On(EyeBrowInit_L); }
    Ref<Pixels2Draw> Pixels_R() { return Pixels2Draw::On(EyeBrowInit_R); }

    void Init() override;
    /// Puts back the strays as each side's painter found them when it started, then the untreated look.
    void ResetData() override;

protected:
    /// The dots and both layers of strays shown; effects and hints hidden.
    void SetUp() override;
    void OnDisable() override;

private:
    /// What each side's strays showed when the step was last entered: a trimming left unfinished goes back to it.
    std::shared_ptr<Sprite> _enteredL;
    std::shared_ptr<Sprite> _enteredR;
};

/// The slanted tweezers: they follow the finger by their tips, which pluck.
class EyeBrowShapingProp final : public PaintTool {
public:
    static void Reflect(TypeBuilder<EyeBrowShapingProp>& type) { type.Base<PaintTool>(); }
};

/// Trims both brows, right then left.
class Fsm_EyeBrowShaping final : public Step<EyeBrowShapingData, EyeBrowShapingProp> {
public:
    static void Reflect(TypeBuilder<Fsm_EyeBrowShaping>& type);

    /// For the tests and the player: the trimming under way.
    const TwoSidedDrawing& Drawing() const { return _drawing; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    void OnLoadPixelsR();
    void ShutEyes(bool shut) const;
    void ShowEffect(bool working);

    TwoSidedDrawing _drawing;
};

}  // namespace Code
