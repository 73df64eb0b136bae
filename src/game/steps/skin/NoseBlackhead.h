/// The nose strip step: the player picks a pore strip and drags it onto the nose, where it is laid on; then holds a
/// finger down for a while to press it, which clears the blackheads under it as the strip dries opaque; and then
/// drags across the screen to peel it off.
#pragma once

#include <memory>

#include "core/components/TriggerRelays.h"
#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/CustomSprites.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/PeelDrag.h"
#include "game/visit/Step.h"

namespace Code {

/// The blackheads on the nose and the area where the strip goes on.
class NoseBlackheadData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<NoseBlackheadData>& type);

    /// Where the strip comes in, held, for the finger to take.
    Vec3 HolderPos{-2.1f, 2.3f, 0};
    Ref<SceneObject> Blackhead;
    /// The nose area: shown while the strip may be laid on; its relay hears the strip's collider.
    Ref<Core::CommonTriggerEnter2D> Trigger;
    /// Screen pixels of drag that peel the strip: `PeelDrag::Distance()`, taken whenever the data is set up.
    float DragDistance = 0;

    void Init() override;
    void ResetData() override { SetUp(); }

protected:
    void SetUp() override;
};

/// The strip in hand, the strip on the nose with its peel, the press mark and the pressing hand.
class NoseBlackheadProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<NoseBlackheadProp>& type);

    /// The strip in hand, which follows the finger; it carries a collider that the nose area hears.
    Ref<SceneObject> Holder;
    /// The strip's picture in hand.
    Ref<SpriteRenderer> HolderStrip;
    /// Where to press, on the laid strip.
    Ref<SpriteRenderer> Point;
    /// The strip on the nose.
    Ref<SpriteRenderer> NoseStrip;
    /// On `NoseStrip`'s object; fetched (or added) by `Init`.
    Ref<CustomSprites> StripSprites;
    /// What the peeled strip shows of its back; the strip's own picture when none is set.
    std::shared_ptr<Sprite> BackTex;
    /// The pressing hand, moving while a finger is down.
    Ref<Animator> HandSprite;
    /// Seconds of pressing that dry the strip.
    float PressDuration = 3;
    /// The strip's alpha when just laid on; it grows to 1 with the press.
    float WetAlpha = 0.35f;

    /// Strip in hand and press mark away, the strip on the nose clear, flat and in place, the hand away; then the
    /// tool is shown.
    void Init() override;
    /// The chosen strip, in hand and on the nose; its back for the peel.
    void SetStrip(const std::shared_ptr<Sprite>& sprite);
    /// How far the press has come, 0 to 1: the strip dries opaque and the press mark fades.
    void ShowPress(float progress);

    /// Animation events of the laying on: the strip is pressed on half-way, and lies at the end.
    void AnimHalf();
    void AnimFull();
};

class Fsm_NoseBlackhead final : public Step<NoseBlackheadData, NoseBlackheadProp> {
public:
    static void Reflect(TypeBuilder<Fsm_NoseBlackhead>& type);

    /// For the tests and the player.
    bool IsPointed() const { return _pointed; }
    bool IsPressed() const { return _pressed; }
    float PressTime() const { return _pressTime; }
    bool IsPeelReady() const { return _pressed && IsCanMove; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    Task<> SelectPropItem(int index);
    /// Loads the strip of an item, and lets go of the one loaded before.
    Task<> UpdateSprite(int index);
    void OnPointing();
    void OnSqueezed();
    void OnPressing();
    void OnPressed();
    void OnOffsetTodo();
    void OnOffsetDone();

    std::shared_ptr<Sprite> _sprite;
    PeelDrag _drag;
    /// Seconds pressed so far, at most the prop's `PressDuration`.
    float _pressTime = 0;
    bool _pointed = false;
    bool _pressed = false;
};

}  // namespace Code
