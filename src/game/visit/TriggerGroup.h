/// Marks the point of a tool that acts on the face (a bottle's nozzle, a sprayer's head): the object whose place
/// the step measures or moves. The group's own object is the part that moves with it, such as the head that is
/// pressed down while the nozzle squirts.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"

namespace Code {

class TriggerGroup final : public Component {
public:
    static void Reflect(TypeBuilder<TriggerGroup>& type);

    /// The acting point; set by the tool's template.
    const Ref<SceneObject>& TriggerPoint() const { return _triggerPoint; }

    /// The first group on `root` or beneath it, hidden parts included; empty when there is none.
    static Ref<TriggerGroup> FindIn(const SceneObject& root);

private:
    Ref<SceneObject> _triggerPoint;
};

}  // namespace Code
