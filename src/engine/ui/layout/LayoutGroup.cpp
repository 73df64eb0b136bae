/*
 * Holds what the layout groups share: gathering the children, storing the totals for each axis,
 * and turning padding and alignment into positions. A derived group gathers first, reports its
 * totals, and then places each child from StartOffset.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

void Padding::Reflect(TypeBuilder<Padding>& type) {
    type.Field("left", &Padding::Left)
        .Field("right", &Padding::Right)
        .Field("top", &Padding::Top)
        .Field("bottom", &Padding::Bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& type) {
    type.Base<Component>()
        .Field("padding", &LayoutGroup::_padding)
        .Field("childAlignment", &LayoutGroup::_childAlignment);
}

RectTransform& LayoutGroup::Rect() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw Error("the layout group on '{}' needs a RectTransform", GetObject().FullPath());
    return *rect;
}

// Rebuilds the list in sibling order on each pass; inactive children, those without a
// RectTransform and those that ignore layout take no space.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _children.clear();
    const SceneObject& object = GetObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        auto* rect = dynamic_cast<RectTransform*>(&child.GetTransform());
        if (!rect || !child.IsActiveInHierarchy() || LayoutUtility::IsIgnoringLayout(*rect)) continue;
        _children.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, Axis axis) {
    const int i = Index(axis);
    _totalMin[i] = min;
    _totalPreferred[i] = preferred;
    _totalFlexible[i] = flexible;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    // The alignments run row by row from the upper left: the column gives the horizontal, the row the vertical.
    const int alignment = static_cast<int>(_childAlignment);
    // Alignment 5 gives 5 % 3 = 2, the right edge, and 5 / 3 = 1, the middle row.
    const int step = axis == Axis::Horizontal ? alignment % 3 : alignment / 3;
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOn(axis);
    // Negative when the content is too big; it then overflows on the side away from the alignment,
    // or on both when centred. With a width of 400, content of 320 and padding of 10 on each side,
    // 60 is left, and centring starts at 10 + 30 = 40.
    const float surplus = Rect().Size()[Index(axis)] - required;
    return LeadingPadding(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, std::optional<float> size) {
    const auto edge = axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    // Vertical positions count down from the top edge. Without a size, the child's own size delta
    // is used.
    child.SetInsetAndSizeFromParentEdge(edge, position, size.value_or(child.SizeDelta()[Index(axis)]));
}

}  // namespace Engine
