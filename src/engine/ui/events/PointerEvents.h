/// What the event system tells UI components about a finger, and the small interfaces through which it does.
///
/// An event goes to the object under the finger or, when that has no component with the interface, to the nearest
/// ancestor that has one; every enabled component of that object with the interface gets it.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

class Graphic;
class SceneObject;

/// A graphic under a screen point.
struct RaycastResult {
    Ref<Graphic> Graphic;
    Ref<SceneObject> Object;
    /// Screen pixels.
    Vec2 ScreenPosition{0};
    /// The canvas's sorting order.
    int SortingOrder = 0;
    /// Its place in its canvas's drawing order: higher is drawn later, on top.
    int Depth = 0;
};

struct PointerEventData {
    /// The finger (the mouse is finger 0); -1 for the wheel.
    int PointerId = 0;
    /// Screen pixels.
    Vec2 Position{0};
    /// Movement since the previous frame.
    Vec2 Delta{0};
    /// Where the finger went down.
    Vec2 PressPosition{0};
    /// Wheel steps, for scroll events: y > 0 when the wheel turned away from the player.
    Vec2 ScrollDelta{0};

    /// What is under the finger now.
    RaycastResult CurrentRaycast;
    /// What was under it when it went down.
    RaycastResult PressRaycast;
    /// The object that handled the press (or would take the click), and the one that takes the drag.
    Ref<SceneObject> PointerPress;
    Ref<SceneObject> PointerDrag;
    /// The deepest object under the finger that has an enter handler above or at it.
    Ref<SceneObject> PointerEnter;

    /// True from the begin-drag event to the end-drag event.
    bool IsDragging = false;
    /// Whether letting go over the pressed object clicks it; a drag ends that.
    bool IsEligibleForClick = false;
    /// A potential-drag handler may turn this off to get drag events from the first movement (a slider).
    bool UseDragThreshold = true;
};

class IPointerDown {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDown() = default;
};

/// Goes to the object that took the press, wherever the finger lifts.
class IPointerUp {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUp() = default;
};

/// The finger lifted over the object that it went down on, without dragging.
class IPointerClick {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClick() = default;
};

class IPointerEnter {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

protected:
    ~IPointerEnter() = default;
};

class IPointerExit {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

protected:
    ~IPointerExit() = default;
};

/// At the press, to the object that would take a drag: a scroll view stops gliding here.
class IInitializePotentialDrag {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    ~IInitializePotentialDrag() = default;
};

class IBeginDrag {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;

protected:
    ~IBeginDrag() = default;
};

/// Implementing it is what makes an object take drags.
class IDrag {
public:
    virtual void OnDrag(PointerEventData& data) = 0;

protected:
    ~IDrag() = default;
};

class IEndDrag {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IEndDrag() = default;
};

/// The mouse wheel, over the object.
class IScroll {
public:
    virtual void OnScroll(PointerEventData& data) = 0;

protected:
    ~IScroll() = default;
};

}  // namespace Engine
