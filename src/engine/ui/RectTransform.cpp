/*
 * Turns anchors, pivot and size delta into a rectangle. Sizes are resolved by walking up through
 * the parents on each call, and `Origin` supplies the parent-space point that the anchored
 * position is measured from. Setters that alter the shape skip equal values and otherwise call
 * `Changed`, which invalidates the subtree. The edge and size helpers solve for the stored values
 * and then go through those setters.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

namespace {
constexpr int Index(RectTransform::Axis axis) {
    return static_cast<int>(axis);
}
}  // namespace

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>()
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    if (anchor == _anchorMin) return;
    _anchorMin = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    if (anchor == _anchorMax) return;
    _anchorMax = anchor;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // One invalidation covers both anchors, where two separate calls could cause two.
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    _pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 offset = Offset();
    // Only x and y are compared and replaced; the depth in z is carried over.
    if (Vec2(offset) == position) return;
    SetOffset(Vec3(position, offset.z));
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == _sizeDelta) return;
    _sizeDelta = size;
    Changed();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Measured before either setter runs, since both alter `OffsetMin`. With size 100, pivot 0.5
    // and position 0, moving the lower edge from -50 to -30 gives size 80 and position 10, so the
    // upper edge stays at 50.
    const Vec2 change = offset - OffsetMin();
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(AnchoredPosition() + change * (Vec2(1) - _pivot));
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (Vec2(1) - _pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    SetSizeDelta(_sizeDelta + change);
    // The pivot's share of the growth moves the position, which holds the lower edge still.
    SetAnchoredPosition(AnchoredPosition() + change * _pivot);
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    // A parent 400 wide with anchors at 0.25 and 0.75 and a delta of -20 gives 180. Without a
    // parent rectangle the delta alone is the size.
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    const Vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0;
    Vec2 sizeDelta = _sizeDelta;
    // The inverse of `Size`: for 300 units over an anchor span of 200, the delta becomes 100.
    sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    // Copies of all four values let the other axis be written back unchanged.
    Vec2 anchorMin = _anchorMin, anchorMax = _anchorMax, sizeDelta = _sizeDelta, position = AnchoredPosition();
    anchorMin[i] = anchorMax[i] = fromEnd ? 1.0f : 0.0f;
    sizeDelta[i] = size;
    // The position is that of the pivot, not of the edge. For the right edge with inset 10, size
    // 80 and pivot 0.5 it is -50, which puts the edge at -10.
    position[i] = fromEnd ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    SetAnchors(anchorMin, anchorMax);
    SetSizeDelta(sizeDelta);
    SetAnchoredPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Engine::Rect rect = GetRect();
    return {TransformPoint(Vec3(rect.x, rect.y, 0)), TransformPoint(Vec3(rect.x + rect.width, rect.y, 0)),
            TransformPoint(Vec3(rect.x + rect.width, rect.y + rect.height, 0)),
            TransformPoint(Vec3(rect.x, rect.y + rect.height, 0))};
}

Rect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    Vec2 min(corners[0]), max(corners[0]);
    for (const Vec3& corner : corners) {
        // Taking extremes over all corners handles rotation: a square of side 100 turned by 45
        // degrees gives about 141 each way.
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Engine::Rect::FromCorners(min, max);
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent());
}

Vec3 RectTransform::Origin() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vec3(0);
    const Engine::Rect area = parent->GetRect();
    // The parent's space starts at its own pivot, hence the added minimum. For a parent 400 wide
    // with a centred pivot, anchors 0 and 1 and an own pivot of 0.25, the x is -200 + 100 = -100.
    const Vec2 reference = area.Min() + area.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    return Vec3(reference, 0);
}

void RectTransform::Changed() {
    // The children's origins follow this rectangle, and invalidating covers the whole subtree.
    Invalidate();
}

}  // namespace Engine
