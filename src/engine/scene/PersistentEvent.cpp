/*
 * Runs calls wired up in content by finding, for each one, the first component of the target with
 * a matching instance method and invoking it through reflection.
 */
#include "engine/scene/PersistentEvent.h"

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Engine {

void PersistentEvent::Call::Reflect(TypeBuilder<Call>& type) {
    type.Field("target", &Call::Target).Field("method", &Call::Method).Field("argument", &Call::Argument);
}

void PersistentEvent::Invoke() const {
    // A copy: a call may destroy the component that holds this event.
    const std::vector<Call> calls = Calls;
    for (const Call& call : calls) {
        SceneObject* target = call.Target.Get();
        if (!target) continue;
        Component* receiver = nullptr;
        const TypeInfo* type = nullptr;
        const MethodInfo* method = nullptr;
        for (const auto& owned : target->Components()) {
            Component& component = *owned;
            type = Types::Find(typeid(component));
            method = type ? type->FindMethod(call.Method) : nullptr;
            // A static method of that name does not end the search; a later component may still
            // supply an instance method.
            if (method && !method->IsStatic) {
                receiver = &component;
                break;
            }
        }
        if (!receiver) {
            Log::Error("no component of {} has the method \"{}\" that an event calls", target->FullPath(), call.Method);
            continue;
        }
        const std::span<const Json> arguments(&call.Argument, method->ParameterCount > 0 ? 1 : 0);
        // Runs after the component loop has finished, so a call that changes the target's
        // component list cannot disturb the iteration.
        Guarded([&] { type->Invoke(WholeObject(*receiver), call.Method, arguments); });
    }
}

}  // namespace Engine
