/// The eyeliner step: the player picks a liner from the item list and draws it with a liquid-liner pen, the eye on
/// the right of the screen first, then the left. The liner shows where the pen's tip passes; a side is done at a
/// share of its liner, and the whole look then goes on. When both are drawn and the finger is lifted, the camera goes
/// back to the overview. A ghost of the liner pulses when the finger has rested a while. The list stays up: another
/// pick starts over with the new liner.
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

/// The liners on the guest, their ghosts and hints, and where the camera and the pen stand for each eye.
class EyeLineData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<EyeLineData>& type);

    /// The camera while the L eye (left of the screen) or the R eye is drawn.
    Vec3 CameraPos_L{-1.5f, -0.5f, -7};
    Vec3 CameraPos_R{1.5f, -0.5f, -7};
    /// Where the pen waits for the finger: moved there for L, put there for R.
    Vec3 HolderPos_L{-1, -2, 0};
    Vec3 HolderPos_R{2, 2, 0};
    /// The liner of each eye, each with its painter. They lie outside the data object, so that they stay on when
    /// the finished step hides it.
    Ref<SpriteRenderer> EyeLine_L;
    Ref<SpriteRenderer> EyeLine_R;
    /// The ghosts: the same liners, pulsing as an idle hint.
    Ref<SpriteRenderer> SpriteTips_L;
    Ref<SpriteRenderer> SpriteTips_R;
    /// The hint marks of each eye, shown while it can be drawn.
    Ref<SceneObject> Tips_L;
    Ref<SceneObject> Tips_R;
    /// The share of each liner that finishes its eye.
    float CompletePercent = 0.75f;

    /// The painters on the liners (added when missing).
    Ref<Pixels2Draw> Pixels_L() { return Pixels2Draw::On(EyeLine_L); }
    Ref<Pixels2Draw> Pixels_R() { return Pixels2Draw::On(EyeLine_R); }

    void Init() override;
    void ResetData() override { SetUp(); }

    /// Puts a liner on its display and on its ghost (at alpha 0).
    void SetSpriteL(const std::shared_ptr<Sprite>& sprite) { SetSprite(EyeLine_L, SpriteTips_L, sprite); }
    void SetSpriteR(const std::shared_ptr<Sprite>& sprite) { SetSprite(EyeLine_R, SpriteTips_R, sprite); }
    /// The finished look: both liners shown whole (none where there is none), the data object away.
    void ShowFinished(const std::shared_ptr<Sprite>& left, const std::shared_ptr<Sprite>& right);

protected:
    /// No liner, no ghost, no hint.
    void SetUp() override;
    void OnDisable() override;

private:
    static void SetSprite(const Ref<SpriteRenderer>& display, const Ref<SpriteRenderer>& ghost,
                          const std::shared_ptr<Sprite>& sprite);
};

/// The liquid-liner pen: it follows the finger by its felt tip, which draws.
class EyeLineProp final : public PaintTool {
public:
    static void Reflect(TypeBuilder<EyeLineProp>& type);

    /// Seconds without a finger after which the ghost pulses.
    float NotTouchTime = 5;
};

/// Draws the chosen liner along both eyes, right then left.
class Fsm_EyeLine final : public Step<EyeLineData, EyeLineProp> {
public:
    static void Reflect(TypeBuilder<Fsm_EyeLine>& type);

    /// For the tests and the player: the drawing of the current pick.
    const TwoSidedDrawing& Drawing() const { return _drawing; }

protected:
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnStepRestore() override;

private:
    /// A pick from the list: the liner's sprites, then the right eye.
    Task<> SelectPropItem(int index);
    /// Loads both liners of an item, and lets go of those of the earlier item.
    Task<> UpdateSprite(int index);
    void OnLoadPixelsR();

    std::shared_ptr<Sprite> _spriteL;
    std::shared_ptr<Sprite> _spriteR;
    TwoSidedDrawing _drawing;
};

}  // namespace Code
