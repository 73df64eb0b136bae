/// An event that content wires up: a list of calls, each naming an object and a method of one of its components,
/// set in a template and run in order when the event is raised. Code that subscribes uses a `Signal` instead.
///
/// In a template the field is the list itself; "argument" is optional and given to a method that takes one:
///
///     _onTriggerEnter2DEvent: [{target: "../Door", method: "Open"}, {target: ".", method: "Play", argument: 2}]
///
/// Derive a class of its own for each kind of event, so that fields say what they carry.
#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldCodec.h"
#include "engine/base/Json.h"
#include "engine/base/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class PersistentEvent {
public:
    struct Call {
        /// Empty once the object is destroyed: the call is then skipped.
        Ref<SceneObject> Target;
        /// A method declared by the type of one of the target's components; the first component that has it is
        /// called.
        std::string Method;
        Json Argument;

        static void Reflect(TypeBuilder<Call>& type);
    };

    bool IsEmpty() const { return Calls.empty(); }

    /// Runs the calls in order. A call may destroy anything, this event's owner included; what a method throws
    /// is logged and the next call runs. A target that has no such method is an error in the log.
    void Invoke() const;

    std::vector<Call> Calls;
};

template <std::derived_from<PersistentEvent> E>
struct FieldCodec<E> {
    static void Read(const Json& json, E& value, ReadContext& context) {
        FieldCodec<std::vector<PersistentEvent::Call>>::Read(json, value.Calls, context);
    }
    static void Copy(const E& from, E& to, const CloneMap& map) {
        FieldCodec<std::vector<PersistentEvent::Call>>::Copy(from.Calls, to.Calls, map);
    }
};

}  // namespace Engine
