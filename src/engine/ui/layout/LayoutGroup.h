/// Base of the components that place and size the children of their rectangle: the horizontal, vertical and grid
/// groups. A group also reports the size that its children need, so a `ContentSizeFitter` or an outer group can
/// size it. Children that are hidden or that ignore layout are left alone.
///
/// Placed children are anchored to the group's top-left corner: lists run from the top down and from the left.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

/// Space kept free inside a rectangle's edges, in canvas units.
struct Padding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;

    static void Reflect(TypeBuilder<Padding>& type);

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    /// Where the children sit when they leave space over.
    using Alignment = Engine::Alignment;

    static void Reflect(TypeBuilder<LayoutGroup>& type);

    const Engine::Padding& GetPadding() const { return _padding; }
    void SetPadding(const Engine::Padding& padding) { _padding = padding; }
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { _childAlignment = alignment; }

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    void CalculateLayoutInputHorizontal() override;

protected:
    using Axis = RectTransform::Axis;
    static constexpr int Index(Axis axis) { return static_cast<int>(axis); }

    RectTransform& Rect() const;
    /// The children that take part, in sibling order; gathered by `CalculateLayoutInputHorizontal`.
    const std::vector<RectTransform*>& Children() const { return _children; }

    void SetLayoutInput(float min, float preferred, float flexible, Axis axis);
    float TotalMin(Axis axis) const { return _totalMin[Index(axis)]; }
    float TotalPreferred(Axis axis) const { return _totalPreferred[Index(axis)]; }
    float TotalFlexible(Axis axis) const { return _totalFlexible[Index(axis)]; }

    /// 0 for the left or top, 0.5 for the middle, 1 for the right or bottom.
    float AlignmentOnAxis(Axis axis) const;
    /// The distance from the left or top edge at which content of that size starts, by the alignment.
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    float PaddingOn(Axis axis) const { return axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical(); }
    float LeadingPadding(Axis axis) const { return axis == Axis::Horizontal ? _padding.Left : _padding.Top; }

    /// Places a child `position` from the group's left or top edge, with that size, or its own when none.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, std::optional<float> size = {});

private:
    Engine::Padding _padding;
    std::vector<RectTransform*> _children;
    Vec2 _totalMin{0}, _totalPreferred{0}, _totalFlexible{0};
    Alignment _childAlignment = Alignment::UpperLeft;
};

}  // namespace Engine
