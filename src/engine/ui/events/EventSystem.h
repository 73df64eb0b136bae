/// Turns fingers, the mouse and its wheel into pointer events for the UI: a service that runs in the frame's UI
/// events phase, right after input is read.
///
/// A finger that goes down finds the topmost graphic under it that takes raycasts (through every active canvas,
/// top canvas first, later siblings before earlier ones; canvas groups that let pointers through and masks that
/// clip the point leave a graphic out). Down, up and click go to the handler at or above the object hit; drags go
/// to the nearest drag handler, from the moment the finger has moved `DragThreshold` pixels, and a drag ends the
/// chance of a click. Enter and exit follow the finger while it is down. The wheel scrolls what is under the mouse.
///
/// It also answers `Input::IsPointerOverUi`.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvents.h"

namespace Engine {

struct Touch;

class EventSystem {
public:
    /// Hooks the UI events phase of the current runtime and installs the pointer test on `Input`.
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Screen pixels that a finger moves before its press becomes a drag.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    /// Every graphic under the point that takes raycasts, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    /// The topmost one.
    static std::optional<RaycastResult> Raycast(Vec2 screenPoint);
    /// Whether the finger (or, for finger 0 when it is up, the mouse) is over a graphic that takes raycasts.
    static bool IsPointerOverUi(int fingerId);

    /// The object at or above `start` with an enabled component that is a `Handler`; null when there is none.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* start) {
        for (SceneObject* object = start; object; object = object->Parent()) {
            if (HasHandler<Handler>(*object)) return object;
        }
        return nullptr;
    }

    /// Calls `method` of every enabled `Handler` on `object`. What a handler throws is logged.
    template <class Handler>
    static void ExecuteOn(SceneObject* object, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
        if (!object) return;
        const Ref<SceneObject> alive = object;
        for (const Ref<Component>& component : Handlers<Handler>(*object)) {
            if (!alive || !component || !component->IsActiveAndEnabled()) continue;
            Guarded([&] { (dynamic_cast<Handler*>(component.Get())->*method)(data); });
        }
    }

    /// Finds the handler at or above `start` and calls it; returns the object that handled it, or null.
    template <class Handler>
    static SceneObject* Execute(SceneObject* start, void (Handler::*method)(PointerEventData&),
                                PointerEventData& data) {
        SceneObject* handler = FindHandler<Handler>(start);
        ExecuteOn(handler, method, data);
        return handler;
    }

    /// The frame's work: the UI events phase calls it.
    void Process();

private:
    struct Pointer {
        PointerEventData Data;
        /// The objects that the finger has entered, from the deepest up.
        std::vector<Ref<SceneObject>> Entered;
    };

    template <class Handler>
    static bool HasHandler(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
        }
        return false;
    }

    template <class Handler>
    static std::vector<Ref<Component>> Handlers(const SceneObject& object) {
        std::vector<Ref<Component>> found;
        for (const auto& component : object.Components()) {
            if (dynamic_cast<Handler*>(component.get())) found.emplace_back(component.get());
        }
        return found;
    }

    void Press(Pointer& pointer, const Touch& touch);
    void Move(Pointer& pointer, const Touch& touch);
    void Release(Pointer& pointer, const Touch& touch, bool canceled);
    /// Enter and exit events for the finger now being over `target`.
    static void Hover(Pointer& pointer, SceneObject* target);
    void Scroll();

    std::map<int, Pointer> _pointers;
    float _dragThreshold = 10;
};

}  // namespace Engine
