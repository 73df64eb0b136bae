/*
 * Walks a tree of scene objects four times: first for widths and then for heights, one walk
 * collects sizes and the next applies them. Nothing is kept here between walks; the results live
 * in the layout components and the rectangles, so each walk relies on the one before it. Widths
 * are final before any height is asked for, so an element whose height follows from its width,
 * such as wrapped text, can measure with the new width.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

namespace {

bool IsLive(const Component& component) {
    return component.IsActiveAndEnabled();
}

// Passing over an inactive child leaves out everything below it too, since both walks descend
// through here.
template <class Call>
void ForEachChild(const SceneObject& object, Call call) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActiveInHierarchy()) call(child);
    }
}

void CalculateInputs(const SceneObject& object, RectTransform::Axis axis) {
    // A group's totals are built from what its children report, so the children must be up to date
    // first.
    ForEachChild(object, [axis](const SceneObject& child) { CalculateInputs(child, axis); });
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !IsLive(*component)) continue;
        if (axis == RectTransform::Axis::Horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void SetLayout(const SceneObject& object, RectTransform::Axis axis) {
    // A controller that sizes its own rectangle goes before one that places the children inside it.
    for (const bool selfControllers : {true, false}) {
        for (const auto& component : object.Components()) {
            auto* controller = dynamic_cast<ILayoutController*>(component.get());
            if (!controller || !IsLive(*component)) continue;
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != selfControllers) continue;
            if (axis == RectTransform::Axis::Horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    // By now this object has given its children their size on the axis, which their own
    // controllers divide further.
    ForEachChild(object, [axis](const SceneObject& child) { SetLayout(child, axis); });
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    const SceneObject& object = root.GetObject();
    if (!object.IsActiveInHierarchy()) return;
    for (const auto axis : {RectTransform::Axis::Horizontal, RectTransform::Axis::Vertical}) {
        CalculateInputs(object, axis);
        SetLayout(object, axis);
    }
}

}  // namespace Engine
