/*
 * Shows a tool's object and looks up its animator on request, keeping it for later calls.
 */
#include "game/visit/BaseBeautyProp.h"

#include "core/Message.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Code {

void BaseBeautyProp::Reflect(TypeBuilder<BaseBeautyProp>& type) {
    type.Base<Component>();
}

Ref<Animator> BaseBeautyProp::BaseAnimator() {
    // Searches again as long as the kept reference is empty.
    if (!_baseAnim) _baseAnim = GetComponent<Animator>();
    if (!_baseAnim) MESSAGE_ERROR("Prop root no Animator,Please do not use");
    return _baseAnim;
}

void BaseBeautyProp::Init() {
    GetObject().SetActive(true);
}

}  // namespace Code
