/*
 * Walks a canvas's active objects depth first, parents before children, and writes one item for
 * each enabled graphic that has a rectangle. Collect carries a Context down the tree, in which
 * groups, masks and controls add their effect before the object's graphics are written.
 */
#include "engine/ui/CanvasContent.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

namespace {

// Passed by value, so what one branch adds never reaches its siblings.
struct Context {
    CanvasGroup::State Groups;
    std::optional<Rect> Clip;
    Mat4 Punch{1};
};

void Collect(const SceneObject& object, Context context, std::vector<CanvasItem>& items) {
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            context.Groups = group->Apply(context.Groups);
        } else if (const auto* mask = dynamic_cast<const RectMask2D*>(component.get())) {
            const Rect clip = mask->ClipRect();
            // Nested masks only narrow the clip: 0 to 100 within 50 to 200 leaves 50 to 100.
            context.Clip = context.Clip ? context.Clip->Intersection(clip) : clip;
        } else if (const auto* control = dynamic_cast<const Selectable*>(component.get())) {
            const float scale = control->VisualScale();
            if (scale != 1) {
                const Vec3 pivot = object.GetTransform().Position();
                // Scales about the control's own position instead of the world origin: at scale
                // 0.9 and pivot x 100, a point at 200 moves to 190 and the pivot stays.
                context.Punch = glm::translate(context.Punch, pivot);
                context.Punch = glm::scale(context.Punch, Vec3(scale, scale, 1));
                context.Punch = glm::translate(context.Punch, -pivot);
            }
        }
    }
    // A second pass, so that a group, mask or control also affects graphics listed before it on
    // the same object.
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        // A graphic without a rectangle has nowhere to be; the content check reports it.
        if (!graphic || !graphic->IsActiveAndEnabled() || !dynamic_cast<RectTransform*>(&object.GetTransform())) {
            continue;
        }
        items.push_back({graphic, context.Groups.Alpha, context.Groups.BlocksRaycasts, context.Clip, context.Punch});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.IsActiveInHierarchy()) Collect(child, context, items);
    }
}

}  // namespace

void CollectCanvasItems(const Canvas& canvas, std::vector<CanvasItem>& items) {
    items.clear();
    const SceneObject& root = canvas.GetObject();
    if (!root.IsActiveInHierarchy()) return;
    Context context;
    // Groups above the canvas still count.
    if (const SceneObject* parent = root.Parent()) context.Groups = CanvasGroup::StateAt(*parent);
    Collect(root, context, items);
}

}  // namespace Engine
