/// The brow drawing step: the player picks a brow shape from the item list and draws it with a brow pencil, the
/// brow on the right of the screen first, then the left. Mapping dots show where the brows go while the step runs;
/// the guest shuts her eyes while a brow is drawn. A brow is done at a share of its shape, which then goes on whole;
/// after the second the camera goes straight back to the overview. The list stays up: another pick starts over.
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

/// The drawn brows on the guest, the mapping dots and the hints, and where the camera and the pencil stand for
/// each brow.
class EyeBrowDrawingData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<EyeBrowDrawingData>& type);

    /// The camera while the L brow (left of the screen) or the R brow is drawn.
    Vec3 CameraPos_L{-1.3f, 0, -7.5f};
    Vec3 CameraPos_R{1.3f, 0, -7.5f};
    /// Where the pencil waits for the finger: moved there for L, put there for R.
    Vec3 HolderPos_L{-0.5f, -3, 0};
    Vec3 HolderPos_R{1.8f, -3, 0};
    /// The mapping dots: where each brow starts, peaks and ends. Shown while the step runs.
    Ref<SpriteRenderer> EyebrowMark;
    /// The drawn brow of each side, each with its painter. They lie outside the data object, so that they stay on
    /// when the finished step hides it.
    Ref<SpriteRenderer> EyeBrowL;
    Ref<SpriteRenderer> EyeBrowR;
    /// The hint of each side, shown while it can be drawn.
    Ref<SceneObject> Tips_L;
    Ref<SceneObject> Tips_R;
    /// The share of each brow that finishes its side.
    float CompletePercent = 0.85f;

    /// The painters on the brows (added when missing).
    Ref<Pixels2Draw> Pixels_L() { return Pixels2Draw::On(EyeBrowL); }
    Ref<Pixels2Draw> Pixels_R() { return Pixels2Draw::On(EyeBrowR); }

    void Init() override;
    /// As `Init`: the dots back, the brows and hints away, the data object shown.
    void ResetData() override { Init(); }

    /// Puts the chosen shapes on the brows, which stay hidden until drawn.
    void SetSprites(const std::shared_ptr<Sprite>& left, const std::shared_ptr<Sprite>& right);
    /// The finished look: both brows shown whole (none where there is none), the dots and the data object away.
    void ShowFinished(const std::shared_ptr<Sprite>& left, const std::shared_ptr<Sprite>& right);

protected:
    /// The dots shown; the brows (which keep their sprites) and the hints hidden.
    void SetUp() override;
    void OnDisable() override;

private:
};

/// The brow pencil: it follows the finger by its lead, which draws.
class EyeBrowDrawingProp final : public PaintTool {
public:
    static void Reflect(TypeBuilder<EyeBrowDrawingProp>& type) { type.Base<PaintTool>(); }
};

/// Draws the chosen brows, right then left.
class Fsm_EyeBrowDrawing final : public Step<EyeBrowDrawingData, EyeBrowDrawingProp> {
public:
    static void Reflect(TypeBuilder<Fsm_EyeBrowDrawing>& type);

    /// For the tests and the player: the drawing of the current pick.
    const TwoSidedDrawing& Drawing() const { return _drawing; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnStepRestore() override;

private:
    /// A pick from the list: the brow's sprites, then the right brow.
    Task<> SelectPropItem(int index);
    /// Loads both brows of an item, and lets go of those of the earlier item.
    Task<> UpdateSprite(int index);
    void OnLoadPixelsR();
    void ShutEyes(bool shut) const;

    std::shared_ptr<Sprite> _spriteL;
    std::shared_ptr<Sprite> _spriteR;
    TwoSidedDrawing _drawing;
};

}  // namespace Code
