/*
 * Answers what size an object asks for by polling the layout elements among its components. The
 * three size queries share one merge and differ in the number that they read from each element.
 * Nothing is cached here: a layout group answers with the totals of its last calculation, so a
 * query about it is current only once that calculation has run for the axis.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

namespace {

using Axis = RectTransform::Axis;

template <class Read>
float Combine(const RectTransform& rect, Read read) {
    float value = 0;
    int priority = std::numeric_limits<int>::min();
    for (const auto& component : rect.GetObject().Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const float candidate = read(*element);
        // A negative number means no opinion and is passed over before its priority counts: with
        // -1 at priority 1, and 40 and 60 at priority 0, the result is 60.
        if (candidate < 0) continue;
        const int candidatePriority = element->LayoutPriority();
        if (candidatePriority > priority) {
            value = candidate;
            priority = candidatePriority;
        } else if (candidatePriority == priority) {
            value = std::max(value, candidate);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? Combine(rect, [](const ILayoutElement& e) { return e.MinWidth(); })
                                    : Combine(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred = axis == Axis::Horizontal
                                ? Combine(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                                : Combine(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    // The two sizes may come from different elements: a preferred 30 from one and a minimum 50
    // from another give 50.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? Combine(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                                    : Combine(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

// One active ignorer that says so is enough; disabled ones have no vote.
bool LayoutUtility::IsIgnoringLayout(const RectTransform& rect) {
    for (const auto& component : rect.GetObject().Components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer && component->IsActiveAndEnabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine
