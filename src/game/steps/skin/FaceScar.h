/// The scar step: the guest has a scar on each cheek, one picture, which the player fades away with a derma roller
/// in two passes: the camera comes close to the right of the screen first, then to the left. Each pass ends at a
/// share of what is still there when it starts. The roller sparkles and hums while it takes something off, and
/// rests a moment after; once the left pass is done and the finger is lifted, the camera goes back.
#pragma once

#include <memory>

#include "engine/base/Reflect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// Where the scar step stands.
enum class FaceScarStep { Init = 0, Moving = 1, DrawRight = 2, DrawLeft = 3, DrawComplete = 4, Complete = 5 };

/// The guest's scars, and where the camera and the roller stand for each pass.
class FaceScarData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceScarData>& type);

    /// The camera during the right pass and the left pass.
    Vec3 CameraPos_R{2, -3, -7};
    Vec3 CameraPos_L{-2, -3, -7};
    /// Local positions of the rack where the roller waits for each pass: below each scar, clear of it.
    Vec3 PropPos_R{2.4f, -3.5f, 0};
    Vec3 PropPos_L{-2.4f, -3.5f, 0};
    /// Both scars, in one picture: what the roller erases.
    Ref<SpriteRenderer> ScarPaper;
    /// The share of the scar's coloured texels that ends the right pass, and the share of those left then that
    /// ends the left pass.
    float EraserFinish_R = 0.4f;
    float EraserFinish_L = 0.8f;
    /// Sparkles round the side being treated.
    Ref<SceneObject> RectEffect_R;
    Ref<SceneObject> RectEffect_L;
    FaceScarStep Step = FaceScarStep::Init;

    /// The painter on the scars; added when the component wakes.
    const Ref<Pixels2Draw>& ScarPixels() const { return _scarPixels; }

    void Init() override;
    /// The untreated scars, no sparkles, back to `Init`.
    void ResetData() override;

protected:
    void SetUp() override;

private:
    Ref<Pixels2Draw> _scarPixels;
    /// The scars as the template shows them.
    std::shared_ptr<Sprite> _scarSprite;
};

/// The derma roller: it follows the finger by its roller, which erases.
class FaceScarProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceScarProp>& type);

    /// The roller, which follows the finger.
    Ref<SceneObject> Holder;
    /// Sparkles from the roller, while it erases.
    Ref<ParticleSystem> Effect;
    /// The erasing point, with a circle trigger whose radius is the brush's.
    Ref<SceneObject> Brush;
    /// World units; taken from the trigger by `AdjustBrush`.
    float BrushSize = 0.25f;

    /// The roller and its sparkles hidden, the brush measured; then the tool is shown.
    void Init() override;
    void AdjustBrush();

protected:
    void Awake() override;

private:
    void Hide();
};

/// Fades the scars away, right side then left.
class Fsm_FaceScar final : public Step<FaceScarData, FaceScarProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceScar>& type);

protected:
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    void Move2Right();
    /// The right pass is done: camera and roller over to the left.
    void Move2Left();
    /// Sparkles and sound while texels go; both rest 0.2 s after the last.
    void OnDraw();
    void DisDraw();
    /// The left pass is done: the scars go, and the camera goes back once the finger is lifted.
    void DrawComplete();
    /// Starts a pass on the scars, `done` at its share.
    void StartPass(float share, void (Fsm_FaceScar::*done)(), FaceScarStep step, const Ref<SceneObject>& area);
};

}  // namespace Code
