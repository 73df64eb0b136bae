/// The place of a UI element: a rectangle anchored to its parent's rectangle, in canvas units.
///
/// The anchors are fractions of the parent's rectangle (0 to 1 on each axis). Where they meet, the element has a
/// fixed size (`SizeDelta`); where they are apart, it stretches with the parent and `SizeDelta` is what it has more
/// than the span between them. `AnchoredPosition` is the pivot's place relative to the anchors' reference point (the
/// point of the anchor span that lies where the pivot lies in the element). The rectangle's own space has its origin
/// at the pivot. Under a screen canvas, world space is screen pixels with y up from the bottom-left.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Bottom, Top };

    static void Reflect(TypeBuilder<RectTransform>& type);

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    /// Sets both anchors to one point.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Where the origin lies in the rectangle, as a fraction of its size. Changing it keeps the anchored position,
    /// so the rectangle moves.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const { return Vec2(Offset()); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);

    /// The bottom-left and top-right corners relative to the lower and upper anchor corners.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    /// In its own space: the pivot is the origin.
    Engine::Rect GetRect() const;
    Vec2 Size() const;
    /// Changes the size along one axis and keeps the anchors, moving the edges about the pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors one edge to the parent's same edge, `inset` inside it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Counter-clockwise from the bottom-left: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec3, 4> WorldCorners() const;
    /// The smallest upright rectangle around the world corners: screen pixels under a screen canvas.
    Engine::Rect WorldRect() const;
    /// The point of its own space that lies under a world (screen) point.
    Vec2 WorldToLocal(Vec2 world) const { return Vec2(InverseTransformPoint(Vec3(world, 0))); }
    bool ContainsWorldPoint(Vec2 world) const { return GetRect().Contains(WorldToLocal(world)); }

    /// The parent's rectangle transform; null at the top of a UI tree.
    RectTransform* ParentRect() const;

protected:
    Vec3 Origin() const override;

private:
    void Changed();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
};

}  // namespace Engine
