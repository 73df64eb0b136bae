/*
 * Hides the rack's direct children when it wakes; objects deeper down keep their own active flag.
 */
#include "game/visit/BeautyProp.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Code {

void BeautyProp::Reflect(TypeBuilder<BeautyProp>& type) {
    type.Base<Component>();
}

void BeautyProp::Awake() {
    const SceneObject& rack = GetObject();
    for (int i = rack.ChildCount() - 1; i >= 0; --i) rack.Child(i).SetActive(false);
}

}  // namespace Code
