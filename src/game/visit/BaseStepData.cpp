/*
 * Reflects the overview's camera position and shows the step's data object when its work starts.
 */
#include "game/visit/BaseStepData.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Code {

void BaseStepData::Reflect(TypeBuilder<BaseStepData>& type) {
    type.Base<Component>().Field("InitCameraPos", &BaseStepData::InitCameraPos);
}

void BaseStepData::Init() {
    GetObject().SetActive(true);
}

}  // namespace Code
