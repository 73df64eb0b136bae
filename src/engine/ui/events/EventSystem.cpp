/*
 * Each frame, Process matches the touches that Input reports against the pointers kept from
 * earlier frames and takes each finger through Press, Move and Release. Press and Move find the
 * object under the finger with Raycast and give it to Hover, which works out the enter and exit
 * events; Release sends the closing events and hovers over nothing. A finger's event data stays in
 * its Pointer from press to release, so what one step or handler writes there steers the later
 * ones. The wheel has no such state and is handled last.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// Calls `visit` with each hit from the top down until it returns false.
template <class Visit>
void ForEachHit(Vec2 point, Visit visit) {
    std::vector<CanvasItem> items;
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // Walked backwards, as are the items below, because what is drawn last lies on top.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        CollectCanvasItems(**canvas, items);
        // The index is signed so that the countdown can end at -1; an empty canvas starts there
        // and is skipped.
        for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
            const CanvasItem& item = items[static_cast<std::size_t>(i)];
            Graphic& graphic = *item.Graphic;
            if (!graphic.IsRaycastTarget() || !item.BlocksRaycasts) continue;
            // An item without a clip is tested by its shape alone.
            if (item.Clip && !item.Clip->Contains(point)) continue;
            if (!graphic.IsRaycastHit(graphic.Rect().WorldToLocal(point))) continue;
            // This leaves every canvas, not just the current one. The index passed as depth counts
            // within one canvas, so depths compare only between hits on the same canvas.
            if (!visit(RaycastResult{&graphic, &graphic.GetObject(), point, (*canvas)->SortingOrder(), i})) return;
        }
    }
}

}  // namespace

EventSystem::EventSystem() {
    Runtime::Current().AddHook(Phase::UIEvents, [this] { Process(); });
    Service<Input>().SetPointerOverUiTest([](int fingerId) { return IsPointerOverUi(fingerId); });
}

EventSystem::~EventSystem() {
    // Input may already be gone when this runs, so it is looked up in a way that can come back
    // empty.
    if (Input* input = FindService<Input>()) input->SetPointerOverUiTest(nullptr);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    ForEachHit(screenPoint, [&](RaycastResult hit) {
        hits.push_back(std::move(hit));
        return true;
    });
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(Vec2 screenPoint) {
    std::optional<RaycastResult> top;
    ForEachHit(screenPoint, [&](RaycastResult hit) {
        top = std::move(hit);
        // Stopping at the first hit gives the topmost; with no hit the result stays empty.
        return false;
    });
    return top;
}

bool EventSystem::IsPointerOverUi(int fingerId) {
    const Input& input = Service<Input>();
    if (const std::optional<Touch> touch = input.FindTouch(fingerId)) return Raycast(touch->Position).has_value();
    // Only finger 0 falls back to the mouse; another finger that is not touching is over nothing.
    return fingerId == 0 && Raycast(input.MousePosition()).has_value();
}

void EventSystem::Process() {
    const Input& input = Service<Input>();
    std::vector<int> present;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        // Noted before the branches, so that the sweep below cancels only fingers absent from this
        // frame's touches.
        present.push_back(touch.FingerId);
        auto found = _pointers.find(touch.FingerId);
        // A finger with no pointer counts as a new press even if its phase is past Began.
        if (touch.Phase == TouchPhase::Began || found == _pointers.end()) {
            if (!touch.IsDown()) continue;
            // The finger began again while its earlier press was still held: that press is
            // cancelled first, so its handlers get their up and end-drag before the new down.
            if (found != _pointers.end()) Release(found->second, touch, true);
            found = _pointers.insert_or_assign(touch.FingerId, Pointer{}).first;
            Press(found->second, touch);
        } else if (touch.IsDown()) {
            Move(found->second, touch);
        } else {
            Release(found->second, touch, touch.Phase == TouchPhase::Canceled);
            _pointers.erase(touch.FingerId);
        }
    }
    // A finger that vanished without lifting, as when input is reset, is cancelled.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (std::ranges::find(present, it->first) != present.end()) {
            ++it;
            continue;
        }
        // Reusing the last position makes the final delta zero.
        Release(it->second, Touch{it->first, TouchPhase::Canceled, it->second.Data.Position}, true);
        it = _pointers.erase(it);
    }
    Scroll();
}

void EventSystem::Press(Pointer& pointer, const Touch& touch) {
    PointerEventData& data = pointer.Data;
    data = PointerEventData{};
    data.PointerId = touch.FingerId;
    data.Position = data.PressPosition = touch.Position;
    if (std::optional<RaycastResult> hit = Raycast(touch.Position)) data.CurrentRaycast = *hit;
    data.PressRaycast = data.CurrentRaycast;
    // Set even when nothing was hit; a click still needs a pressed object.
    data.IsEligibleForClick = true;
    SceneObject* target = data.CurrentRaycast.Object.Get();
    Hover(pointer, target);

    SceneObject* pressed = Execute(target, &IPointerDown::OnPointerDown, data);
    // When nothing handles the down, the click handler stands in, so a control with only a click
    // handler still works. Release clicks only if this object is also the nearest click handler,
    // so a child that handles just the down keeps the click from its parent.
    data.PointerPress = pressed ? pressed : FindHandler<IPointerClick>(target);
    data.PointerDrag = FindHandler<IDrag>(target);
    // Sent before any movement, so a handler that clears UseDragThreshold here affects the first
    // Move.
    ExecuteOn(data.PointerDrag.Get(), &IInitializePotentialDrag::OnInitializePotentialDrag, data);
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
    PointerEventData& data = pointer.Data;
    data.Delta = touch.Position - data.Position;
    data.Position = touch.Position;
    data.CurrentRaycast = Raycast(touch.Position).value_or(RaycastResult{});
    Hover(pointer, data.CurrentRaycast.Object.Get());

    // Measured straight from the press point, not along the path: with a threshold of 10, a press
    // at (100, 100) becomes a drag at (106, 108), since 6 and 8 give a length of 10.
    const bool pastThreshold = glm::length(data.Position - data.PressPosition) >= _dragThreshold;
    // Not restored if the finger comes back, and lost even where nothing takes drags.
    if (pastThreshold) data.IsEligibleForClick = false;
    const bool moved = data.Delta != Vec2(0);
    if (!data.IsDragging && data.PointerDrag && (pastThreshold || (!data.UseDragThreshold && moved))) {
        ExecuteOn(data.PointerDrag.Get(), &IBeginDrag::OnBeginDrag, data);
        data.IsDragging = true;
        // The drag takes over: the pressed control lets go, as if the finger had lifted off it.
        if (data.PointerPress && data.PointerPress != data.PointerDrag) {
            ExecuteOn(data.PointerPress.Get(), &IPointerUp::OnPointerUp, data);
            // Cleared so that Release sends neither a second up nor a click. An object that takes
            // both press and drag keeps its press until the finger lifts.
            data.PointerPress = nullptr;
        }
    }
    // Also runs in the frame that began the drag, so that frame's movement is not lost.
    if (data.IsDragging && moved) ExecuteOn(data.PointerDrag.Get(), &IDrag::OnDrag, data);
}

// Sends up, then click, then end-drag, then the exits. A cancelled touch gets all but the click.
void EventSystem::Release(Pointer& pointer, const Touch& touch, bool canceled) {
    PointerEventData& data = pointer.Data;
    data.Delta = touch.Position - data.Position;
    data.Position = touch.Position;
    data.CurrentRaycast = canceled ? RaycastResult{} : Raycast(touch.Position).value_or(RaycastResult{});

    SceneObject* pressed = data.PointerPress.Get();
    ExecuteOn(pressed, &IPointerUp::OnPointerUp, data);
    const SceneObject* clickHandler = FindHandler<IPointerClick>(data.CurrentRaycast.Object.Get());
    // PointerPress is read again because the up handler has run since and may have cleared it or
    // destroyed the object.
    if (!canceled && pressed && pressed == clickHandler && data.IsEligibleForClick && data.PointerPress) {
        ExecuteOn(pressed, &IPointerClick::OnPointerClick, data);
    }
    if (data.IsDragging) ExecuteOn(data.PointerDrag.Get(), &IEndDrag::OnEndDrag, data);
    data.IsDragging = false;
    data.IsEligibleForClick = false;
    data.PointerPress = nullptr;
    data.PointerDrag = nullptr;
    // Comes after the press and drag are cleared, so exit handlers see neither.
    Hover(pointer, nullptr);
}

// Compares the new chain of ancestors with the one entered before, so moving between two children
// of a panel exits one child and enters the other without touching the panel.
void EventSystem::Hover(Pointer& pointer, SceneObject* target) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* object = target; object; object = object->Parent()) chain.emplace_back(object);
    const auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& object) {
        return std::ranges::find(list, object) != list.end();
    };
    PointerEventData& data = pointer.Data;
    data.PointerEnter = FindHandler<IPointerEnter>(target);
    // Loops over a copy, since handlers run inside the loop. Exits go from the deepest object up.
    for (const Ref<SceneObject>& old : std::vector(pointer.Entered)) {
        if (old && !contains(chain, old)) ExecuteOn(old.Get(), &IPointerExit::OnPointerExit, data);
    }
    // Enters go the other way, parents before children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(pointer.Entered, *it)) ExecuteOn(it->Get(), &IPointerEnter::OnPointerEnter, data);
    }
    // Replaced only now, because the loops above need the old list.
    pointer.Entered = std::move(chain);
}

void EventSystem::Scroll() {
    const Input& input = Service<Input>();
    const Vec2 steps = input.MouseScrollDelta();
    if (steps == Vec2(0)) return;
    // Fresh data for each wheel event, so scrolling leaves the fingers' presses and drags alone.
    PointerEventData data;
    data.PointerId = -1;
    data.Position = input.MousePosition();
    data.ScrollDelta = steps;
    if (std::optional<RaycastResult> hit = Raycast(data.Position)) data.CurrentRaycast = *hit;
    Execute(data.CurrentRaycast.Object.Get(), &IScroll::OnScroll, data);
}

}  // namespace Engine
