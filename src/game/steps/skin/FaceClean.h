/// The cleansing step: a water bottle slides in and sprays a cotton pad, and the player rubs the wet pad over the
/// face. Each moment that the pad moves over the face adds cleaning time: the dirt fades, the pad dries and takes
/// on the dirt's colour, and after `CleanDuration` seconds of rubbing the face is clean.
#pragma once

#include <vector>

#include "core/components/TriggerRelays.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"
#include "game/visit/TriggerGroup.h"

namespace Code {

/// The dirt on the guest's face, and the face's area that the pad cleans in.
class FaceCleanData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceCleanData>& type);

    /// The dirt; it lies in the data object, so it goes with it once the step is done.
    std::vector<Ref<SpriteRenderer>> FaceDirt;
    /// The face's area; it hears the pad staying in it.
    Ref<CommonTriggerStay2D> Trigger;

    void Init() override;
    void ResetData() override { SetUp(); }

    /// From 1 (all the dirt) to 0.
    void SetDirt(float alpha);

protected:
    void SetUp() override;
};

/// The cotton pad with its wetness and its dirt colour, and the water bottle that sprays it.
class FaceCleanProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceCleanProp>& type);

    /// The pad, which follows the finger; its collider is what cleans.
    Ref<SceneObject> Holder;
    /// Where the pad comes in from, and where it is sprayed (local positions of the rack).
    Vec3 HolderOriginPos{-5, -5.2f, 0};
    Vec3 HolderTargetPos{0, -5.2f, 0};
    /// The pad's wet look, and the dirt it takes up.
    Ref<SpriteRenderer> HolderWater;
    Ref<SpriteRenderer> HolderColor;
    /// The water bottle, where it waits off to the side and where it sprays.
    Ref<SceneObject> Water;
    Vec3 WaterOriginPos{5, -5.8f, 0};
    Vec3 WaterTargetPos{0.3f, -5.8f, 0};
    /// The bottle's spray head; found among the bottle's parts when the template names none.
    Ref<TriggerGroup> WaterSpray;
    /// Seconds of rubbing that clean the face.
    float CleanDuration = 3;
    /// The dirt colours the pad takes on, by stage of the cleaning.
    std::vector<Color> CleanFades{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};

    /// The bottle off to the side, the pad dry and clean at its start; then the tool is shown.
    void Init() override;

    /// The stage of `CleanFades` for a share of the cleaning from 0 to 1: the first stage until its share is
    /// passed, and so on. Within the list for any share, none included.
    static int FadeIndex(float rate, int count);
    /// The pad after that share of the cleaning: drier, and darker with the stage's dirt colour.
    void ShowCleaned(float rate);
};

/// Sprays the pad, then rubs the dirt off the face with it.
class Fsm_FaceClean final : public Step<FaceCleanData, FaceCleanProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceClean>& type);

    /// For the tests: seconds rubbed so far.
    float CleanTime() const { return _cleanDuration; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    void WaterOnLoad();
    void OnValidClean(const Collider2D& other);

    float _cleanDuration = 0;
};

}  // namespace Code
