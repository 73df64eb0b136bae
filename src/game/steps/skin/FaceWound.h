/// The wound step: a graze on the guest's face with blood smeared round it. A jar of cleanser slides in and a pair
/// of tweezers with a cotton ball comes up out of it; the player wipes the blood away, the cotton reddening as it
/// goes. Then a plaster slides in and the player drags it onto the graze, which fades under a skin-coloured patch,
/// and the patch fades too, leaving clean skin.
#pragma once

#include "core/components/TriggerRelays.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The graze, the blood round it, and their hints.
class FaceWoundData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceWoundData>& type);

    Ref<SpriteRenderer> Wound;
    /// The dashed outline where the plaster goes; its trigger hears the plaster's backing.
    Ref<Core::CommonTriggerEnter2D> WoundTips;
    /// What the cotton wipes away.
    Ref<SpriteRenderer> Blood;
    /// The rings over the blood, while it is to be wiped.
    Ref<SceneObject> BloodTips;
    /// The painter on `Blood`; fetched (or added) by `Init`.
    Ref<Pixels2Draw> Blood2Clean;

    /// Graze and blood whole, the blood's hint shown, the painter ready; then the data object is shown.
    void Init() override;
    /// The blood as its painter found it when it was last set up, graze and blood whole, no hints.
    void ResetData() override;

protected:
    /// Graze and blood whole and shown, no hints.
    void SetUp() override;
};

/// The cleanser jar with the tweezers and their cotton, and the plaster.
class FaceWoundProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceWoundProp>& type);

    /// The jar: where it rests and where it stands while the tweezers are taken out (local positions of the rack).
    Ref<SceneObject> Clean;
    Vec3 CleanOriginPos{1.55f, -5.5f, 0};
    Vec3 CleanTargetPos{-1.55f, -5.5f, 0};
    /// The jar's glass, put away once the jar has gone.
    Ref<SceneObject> Cup;
    /// The tweezers, which the finger moves by the cotton, and their two arms.
    Ref<SceneObject> CleanHolder;
    Ref<SceneObject> HolderMain;
    Ref<SceneObject> HolderBack;
    /// The tweezers' way up out of the jar (local positions in the jar): from inside, past the point where they
    /// have finished turning, to above it.
    Vec3 CleanHolderOriginPos{0.5f, 0.6f, 0};
    Vec3 CleanHolderRotatePos{0.5f, 0.8f, 0};
    Vec3 CleanHolderTargetPos{0.5f, 2, 0};
    /// Degrees: the tweezers' angle in the jar (the template's), and once in hand.
    float CleanHolderOriginAngleZ = 150;
    float CleanHolderTargetAngleZ = 135;
    /// The cotton: the erasing point, with a circle trigger whose radius is the brush's; its alpha is the blood it
    /// has taken up.
    Ref<SpriteRenderer> BloodTrigger;
    /// World units; taken from the trigger by `AdjustBrush`.
    float BloodSize = 0.2f;
    /// The share of the blood's coloured texels that cleans it.
    float BloodPercent = 0.95f;
    /// The plaster: its place over the graze, the backing that the finger drags, and the skin-coloured patch.
    Ref<SceneObject> Paste;
    Ref<SpriteRenderer> PasteBase;
    Ref<SpriteRenderer> PasteSkin;
    /// Where the backing appears (a world position) and where it slides to (a local position of the rack).
    Vec3 PasteOriginPos{1, -4, 0};
    Vec3 PasteTargetPos{-1, -4, 0};

    /// Every part back in its place: the tweezers in the jar, the plaster away; then the tool is shown.
    void Init() override;
    void AdjustBrush();
};

/// Wipes the blood away, then plasters the graze.
class Fsm_FaceWound final : public Step<FaceWoundData, FaceWoundProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceWound>& type);

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    /// The jar comes, the tweezers come up out of it into the hand.
    void CleanOnLoad();
    /// Each frame while the tweezers are in hand: the cotton reddens, the sound follows the wiping.
    void OnClean();
    /// The blood is gone: the tweezers go back, and the plaster comes.
    void CleanCompleted();
    void PasteOnLoad();
    /// The backing has reached the graze.
    void OnPaste();

    /// The blood was all gone before the tweezers were in hand (nothing was left of it on this entry).
    bool _cleaned = false;
    bool _holderInHand = false;
};

}  // namespace Code
