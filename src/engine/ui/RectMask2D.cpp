/*
 * Supplies a mask's clip rectangle from its transform's world corners, worked out on each call.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectMask2D::Reflect(TypeBuilder<RectMask2D>& type) {
    type.Base<Component>();
}

Rect RectMask2D::ClipRect() const {
    // The cast gives null for a plain `Transform`, which has no rectangle to clip to.
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw Error("the mask on '{}' needs a RectTransform", GetObject().FullPath());
    return rect->WorldRect();
}

}  // namespace Engine
