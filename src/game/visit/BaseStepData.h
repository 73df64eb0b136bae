/// The base of a treatment step's data on a guest: the step's look on this face (its untreated state, the objects the
/// step changes, its positions and thresholds) and where the camera stands for the step's overview.
///
/// Each data object is a child of the guest's data root, named after the step's prop row, and is hidden until the
/// step chain shows the steps that the visit still has to do.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class BaseStepData : public Component {
public:
    static void Reflect(TypeBuilder<BaseStepData>& type);

    /// The camera's local position during the step's overview; where a step moves it when it is entered. Set by the
    /// guest's template.
    Vec3 InitCameraPos{0, -1.2f, -14};

    /// Start of the step's work: shows the data object. Most steps put their untreated look in place first.
    virtual void Init();
    /// Back to the untreated look: a step left unfinished, or the reset button.
    virtual void ResetData() = 0;

protected:
    BaseStepData() = default;

    /// Records or puts in place the untreated look. Runs when the component wakes, before the data object is hidden;
    /// many steps call it again from `Init` and `ResetData`.
    virtual void SetUp() {}

    void Awake() final { SetUp(); }
};

}  // namespace Code
