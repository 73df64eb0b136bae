/// The face wash step: the player picks a cleanser, touches each marked spot on the face with the bottle to squeeze
/// a drop onto it, holds a finger on the face while two hands rub the drops into foam, and wipes the foam off with a
/// sponge. The acne beneath is left at half strength.
#pragma once

#include <memory>
#include <vector>

#include "core/components/TriggerRelays.h"
#include "engine/async/Sequence.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"
#include "game/visit/TriggerGroup.h"

namespace Code {

/// The wash on the guest: the spots to squeeze on, the acne mark that the wash softens, the foam and its bubbles.
class FaceWashData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceWashData>& type);

    /// Where the bottle, and later the sponge, come in (a local position of the rack).
    Vec3 HolderPos{-2.1f, -5.6f, 0};
    /// The spots to squeeze a drop on; each hears the bottle's nozzle entering it.
    std::vector<Ref<CommonTriggerEnter2D>> Tips;
    /// Left at half its alpha by the wash. It stays on, with the data object, once the step is done.
    Ref<SpriteRenderer> AcneMark;
    /// The foam: tinted with the cleanser, faded in by the rubbing and wiped off by the sponge.
    Ref<SpriteRenderer> FoamPaper;
    /// Bubbles while the hands rub.
    Ref<ParticleSystem> FoamEffect;

    /// The painter that wipes the foam; empty until the data has woken.
    const Ref<Pixels2Draw>& FoamPixels() const { return _foamPixels; }

    void Init() override;
    void ResetData() override { SetUp(); }

    /// The rubbing's share, from 0 to 1: the foam comes in as the acne fades to half.
    void SetRubbed(float share);
    /// The finished look: the acne at half, nothing else of the wash.
    void ShowFinished();

protected:
    void SetUp() override;

private:
    Ref<Pixels2Draw> _foamPixels;
    /// The foam as the template gives it: the painter shows a copy of its own while it wipes.
    std::shared_ptr<Sprite> _foamSprite;
};

/// The cleanser bottles, their drops, the rubbing hands and the sponge.
class FaceWashProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceWashProp>& type);

    /// The bottle holder, which the finger moves while squeezing.
    Ref<SceneObject> Holder;
    /// One bottle per item, in item order, each with a `TriggerGroup` whose point is its nozzle.
    std::vector<Ref<SceneObject>> Sprites;
    /// One foam colour per item.
    std::vector<Color> Colors{{1, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 235.0f / 255, 4.0f / 255, 1}};
    /// One drop per spot, in the order of the data's `Tips`.
    std::vector<Ref<SpriteRenderer>> Points;
    /// The sponge; its circle trigger's radius is the wiping brush's.
    Ref<SceneObject> Trigger;
    /// The rubbing hands; their animator's flag "FaceWash_Hands" rubs.
    Ref<SceneObject> Hands;
    /// Seconds of holding a finger down that rub the drops into foam.
    float PressDuration = 5;
    /// Seconds of the bottle's move onto a spot, and of each half of the squeeze.
    float BottleMoveTime = 0.3f;
    float BottlePressTime = 0.3f;
    /// Share of the foam's coloured texels to wipe off.
    float CompletePercent = 1;

    /// Bottles, drops, sponge and hands away; then the tool is shown.
    void Init() override;
    /// Shows the item's bottle and tints the drops with its colour.
    void Select(int index);

    /// The chosen bottle's nozzle group; empty before a choice.
    const Ref<TriggerGroup>& Group() const { return _group; }
    Color Chosen() const { return _color; }
    /// From the holder to the chosen nozzle, in world units.
    Vec3 BottleOffset() const { return _bottleOffset; }
    /// The sponge's radius in world units.
    float TriggerSize() const { return _triggerSize; }

private:
    Ref<TriggerGroup> _group;
    Color _color{1, 1, 1, 1};
    Vec3 _bottleOffset{0};
    float _triggerSize = 0.3f;
};

/// Squeezes, rubs and wipes the face clean.
class Fsm_FaceWash final : public Step<FaceWashData, FaceWashProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceWash>& type);

    /// For the tests: seconds rubbed so far.
    float PressTime() const { return _pressTime; }
    bool IsPointed() const { return _pointed; }
    bool IsPressed() const { return _pressed; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;

private:
    void SelectPropItem(int index);
    void OnPointing(int index, const Collider2D& other);
    void OnPointed(int index);
    void OnPressing();
    void OnPressed();
    void OnPixeling();
    void OnPixelsDrawn();
    void OnNotTouch();

    float _pressTime = 0;
    bool _pointed = false;
    bool _pressed = false;
    bool _awaited = false;
    Sequence _sequence;
};

}  // namespace Code
