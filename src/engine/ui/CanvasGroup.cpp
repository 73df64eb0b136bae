/*
 * Combines nested groups into one state of alpha and two flags. Apply adds a single group to the
 * state above it, for callers that walk down a tree; StateAt finds the same for one object by
 * walking up and then applying the groups in reverse.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Base<Component>()
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

CanvasGroup::State CanvasGroup::Apply(State above) const {
    // Starts over from alpha 1 and both flags on, so this group's own values stand alone.
    if (_ignoreParentGroups) above = {};
    return {above.Alpha * _alpha, above.Interactable && _interactable, above.BlocksRaycasts && _blocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateAt(const SceneObject& object) {
    // Gathered from the object upwards, then applied from the top down.
    std::vector<const CanvasGroup*> groups;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsActiveAndEnabled()) groups.push_back(group);
        }
        // Apply would discard whatever was gathered higher up.
        if (!groups.empty() && groups.back()->_ignoreParentGroups) break;
    }
    State state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
    return state;
}

}  // namespace Engine
