/*
 * Registers the acting point as a reflected field named "TriggerPoint" and looks a group up in an
 * object's tree.
 */
#include "game/visit/TriggerGroup.h"

#include "engine/base/TypeBuilder.h"

namespace Code {

void TriggerGroup::Reflect(TypeBuilder<TriggerGroup>& type) {
    type.Base<Component>().Field("TriggerPoint", &TriggerGroup::_triggerPoint);
}

Ref<TriggerGroup> TriggerGroup::FindIn(const SceneObject& root) {
    return root.GetComponentInChildren<TriggerGroup>(Search::IncludeInactive);
}

}  // namespace Code
