/*
 * Scrolls a content rectangle inside a viewport by drag, wheel and inertia. `Measure` brings both
 * into the viewport's space, and `EdgeOffset` derives from that the correction which returns the
 * content to its limits. Drag and wheel handlers move the content at once, while `LateUpdate` runs
 * the spring and the glide, tracks the drag's velocity and emits `OnValueChanged`. Position and
 * velocity are in the units of the content's anchored position.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// How far elastic content follows a finger that pulls it `overStretch` past its edge.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below `viewSize`. A pull of 100 in a view of 550
    // gives 1.1 here and a delta of 50.
    const float pulled = std::abs(overStretch) * 0.55f / viewSize + 1;
    return (1 - 1 / pulled) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), which stays between 0 and 1 for long frames too.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A step that would pass the target stops on it. `result` then equals `target`, so the
    // velocity becomes 0.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
    }
    return result;
}

}  // namespace

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Base<Component>()
        .Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movementType", &ScrollRect::_movementType)
        .Field("elasticity", &ScrollRect::_elasticity)
        .Field("inertia", &ScrollRect::_inertia)
        .Field("decelerationRate", &ScrollRect::_decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::_scrollSensitivity);
}

RectTransform& ScrollRect::Viewport() const {
    if (_viewport) return *_viewport;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw Error("the scroll view on '{}' needs a RectTransform", GetObject().FullPath());
    return *rect;
}

void ScrollRect::Measure(Bounds& view, Bounds& content) const {
    const RectTransform& viewport = Viewport();
    const Engine::Rect viewRect = viewport.GetRect();
    view = {viewRect.Min(), viewRect.Max()};
    if (!_content) {
        // Equal bounds mean nothing is hidden and no edge needs correcting.
        content = view;
        return;
    }
    const auto corners = _content->WorldCorners();
    // Seeded from a real corner, since starting at zero would wrongly take the viewport's pivot
    // into the bounds.
    content.Min = content.Max = viewport.WorldToLocal(Vec2(corners[0]));
    for (const Vec3& corner : corners) {
        const Vec2 local = viewport.WorldToLocal(Vec2(corner));
        content.Min = glm::min(content.Min, local);
        content.Max = glm::max(content.Max, local);
    }
    const Vec2 pivot = _content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is padded to its size, shared out by the content's pivot.
        // With a view of 300, content of 200 and a pivot of 1, all 100 go below the minimum, so
        // the content rests at the top.
        const float excess = view.Size()[axis] - content.Size()[axis];
        if (excess <= 0) continue;
        content.Min[axis] -= excess * pivot[axis];
        content.Max[axis] += excess * (1 - pivot[axis]);
    }
}

Vec2 ScrollRect::EdgeOffset(Vec2 delta) const {
    if (_movementType == MovementType::Unrestricted) return Vec2(0);
    Bounds view, content;
    Measure(view, content);
    // `delta` is a move not yet made, so callers can test a position before applying it. A left
    // edge that would lie 20 inside the view gives an offset of -20, to be added to that position.
    const Vec2 min = content.Min + delta, max = content.Max + delta;
    Vec2 offset{0};
    if (_horizontal) {
        if (min.x > view.Min.x) {
            offset.x = view.Min.x - min.x;
        } else if (max.x < view.Max.x) {
            offset.x = view.Max.x - max.x;
        }
    }
    if (_vertical) {
        // Content that cannot fill the view keeps to its top.
        if (max.y < view.Max.y) {
            offset.y = view.Max.y - max.y;
        } else if (min.y > view.Min.y) {
            offset.y = view.Min.y - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    // Needs `_content` to be set. An axis that does not scroll keeps its current coordinate,
    // whatever the caller worked out.
    const Vec2 current = _content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    _content->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

float ScrollRect::NormalizedOn(int axis) const {
    Bounds view, content;
    Measure(view, content);
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0) return view.Min[axis] > content.Min[axis] ? 1.0f : 0.0f;
    // 0 shows the left or bottom end, 1 the right or top. A view from 0 to 300 over content from
    // -200 to 500 hides 400, which gives 0.5.
    return (view.Min[axis] - content.Min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
    if (!_content) return;
    Bounds view, content;
    Measure(view, content);
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Solves `NormalizedOn` for the content's minimum: in the same example, position 1 needs it at
    // -400, a move of -200.
    const float delta = view.Min[axis] - position * hidden - content.Min[axis];
    if (std::abs(delta) <= 0.01f) return;
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] += delta;
    _content->SetAnchoredPosition(anchored);
    // Otherwise leftover glide would carry the content away from the place just set.
    _velocity[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!CanDrag()) return;
    // From where the finger went down, so that the content stays under it.
    _pointerStart = Viewport().WorldToLocal(data.PressPosition);
    _contentStart = _content->AnchoredPosition();
    _isDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_isDragging || !CanDrag()) return;
    const Vec2 pointer = Viewport().WorldToLocal(data.Position);
    // Computed from the drag's start and not added up per event, so edge corrections do not
    // accumulate.
    Vec2 position = _contentStart + (pointer - _pointerStart);
    const Vec2 offset = EdgeOffset(position - _content->AnchoredPosition());
    // This puts the content exactly at its limit; elastic movement then gives back a part of the
    // pull. Dragged 100 too far right in a view 550 wide, the offset is -100 and the content ends
    // 50 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        Bounds view, content;
        Measure(view, content);
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, as `LateUpdate` uses it for the glide after release.
    _isDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!CanDrag()) return;
    // The wheel turned away from the player goes back towards the start: the top, or the left of a row.
    const Vec2 steps = data.ScrollDelta;
    Vec2 delta = -steps;
    // A view that scrolls only sideways also takes the vertical wheel: steps of (0, 1) become a
    // move of (1, 0), unless there is a sideways step to use.
    if (_horizontal && !_vertical) delta = {steps.x != 0 ? -steps.x : steps.y, 0};
    Vec2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may overshoot here; `LateUpdate` springs it back.
    if (_movementType == MovementType::Clamped) position += EdgeOffset(position - _content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    _isDragging = false;
    _velocity = Vec2(0);
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float deltaTime = Time::UnscaledDelta();
    const Vec2 offset = EdgeOffset(Vec2(0));
    // The spring and the glide pause during a drag, where `OnDrag` sets the position.
    if (!_isDragging && deltaTime > 0 && (offset != Vec2(0) || _velocity != Vec2(0))) {
        Vec2 position = _content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                // The glide's velocity feeds the spring, so content arriving fast runs on past the
                // edge before it returns.
                float speed = _velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, deltaTime);
                // Speeds below one unit per second are cut to zero so that the motion comes to an
                // end.
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of frame
                // length: at a rate of 0.25, a speed of 800 falls to 400 after half a second and
                // 200 after one.
                _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            const Vec2 back = EdgeOffset(position - _content->AnchoredPosition());
            position += back;
            for (int axis = 0; axis < 2; ++axis) {
                // An axis stopped at its limit loses its speed, while the other goes on gliding.
                if (back[axis] != 0) _velocity[axis] = 0;
            }
        }
        SetContentPosition(position);
    }
    if (_isDragging && _inertia && deltaTime > 0) {
        const Vec2 measured = (_content->AnchoredPosition() - _previousPosition) / deltaTime;
        // Blending evens out jerky pointer input. A frame of 0.02 seconds takes a fifth of the
        // newly measured speed, and one of 0.1 or more takes all of it.
        _velocity = glm::mix(_velocity, measured, std::min(1.0f, deltaTime * 10));
    }

    // Measured after the movement above, so listeners get this frame's position.
    Bounds view, content;
    Measure(view, content);
    const Vec2 position = _content->AnchoredPosition();
    // The first pass has nothing to compare with and emits nothing. Resizing the view or the
    // content counts as a change too.
    const bool changed = _hasPrevious && (view != _previousView || content != _previousContent);
    _previousView = view;
    _previousContent = content;
    // Stored before the signal goes out, so content moved by a listener shows up as a change on
    // the next pass.
    _previousPosition = position;
    _hasPrevious = true;
    if (changed) OnValueChanged.Emit(NormalizedPosition());
}

}  // namespace Engine
