/*
 * Adds up the sizes of a group's children on each axis, then divides the group's real size among
 * them. The calculation has to run before the placement on the same axis, because it stores the
 * totals that placement compares with the rectangle. The horizontal calculation also gathers the
 * child list that the later steps use, so it comes before everything else. Both stages ask for the
 * same per-child sizes, and the shares add up to the totals only while those sizes stay unchanged
 * in between.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/base/TypeBuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

void LinearLayoutGroup::Reflect(TypeBuilder<LinearLayoutGroup>& type) {
    // The switches are array elements, which a member pointer cannot name, so they go through
    // accessors; 0 is the width and 1 the height.
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::_spacing)
        .Property(
            "childControlWidth", [](const LinearLayoutGroup& g) { return g._controlChildSize[0]; },
            [](LinearLayoutGroup& g, bool on) { g._controlChildSize[0] = on; })
        .Property(
            "childControlHeight", [](const LinearLayoutGroup& g) { return g._controlChildSize[1]; },
            [](LinearLayoutGroup& g, bool on) { g._controlChildSize[1] = on; })
        .Property(
            "childForceExpandWidth", [](const LinearLayoutGroup& g) { return g._forceExpand[0]; },
            [](LinearLayoutGroup& g, bool on) { g._forceExpand[0] = on; })
        .Property(
            "childForceExpandHeight", [](const LinearLayoutGroup& g) { return g._forceExpand[1]; },
            [](LinearLayoutGroup& g, bool on) { g._forceExpand[1] = on; })
        .Field("reverseArrangement", &LinearLayoutGroup::_reverseArrangement);
}

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateAlong(Axis::Horizontal);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() {
    CalculateAlong(Axis::Vertical);
}

void LinearLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlong(Axis::Horizontal);
}

void LinearLayoutGroup::SetLayoutVertical() {
    SetChildrenAlong(Axis::Vertical);
}

// A child whose size is not controlled counts with its present size as both minimum and preferred,
// so its cell does not shrink below it. Force expand can still widen the cell around it.
LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const RectTransform& child, Axis axis) const {
    const int i = Index(axis);
    ChildSizes sizes{};
    if (_controlChildSize[i]) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        sizes.Min = sizes.Preferred = child.SizeDelta()[i];
    }
    if (_forceExpand[i]) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateAlong(Axis axis) {
    const float padding = PaddingOn(axis);
    // Across the group's direction the children stand side by side, so the largest one counts.
    const bool across = _isVertical != (axis == Axis::Vertical);
    float min = padding, preferred = padding, flexible = 0;
    for (const RectTransform* child : Children()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            min = std::max(min, sizes.Min + padding);
            preferred = std::max(preferred, sizes.Preferred + padding);
            flexible = std::max(flexible, sizes.Flexible);
        } else {
            min += sizes.Min + _spacing;
            preferred += sizes.Preferred + _spacing;
            flexible += sizes.Flexible;
        }
    }
    // Each child added one spacing, but there is one gap fewer than children: padding 10, spacing
    // 5 and minimums 20 and 30 give 10 + 25 + 35 - 5 = 65. Without children no spacing was added.
    if (!across && !Children().empty()) {
        min -= _spacing;
        preferred -= _spacing;
    }
    SetLayoutInput(min, std::max(min, preferred), flexible, axis);
}

void LinearLayoutGroup::SetChildrenAlong(Axis axis) {
    const int i = Index(axis);
    const float size = Rect().Size()[i];
    const bool controlSize = _controlChildSize[i];
    const float alignment = AlignmentOnAxis(axis);
    const bool across = _isVertical != (axis == Axis::Vertical);

    // A copy, so that reversing it leaves the gathered list in sibling order.
    std::vector<RectTransform*> children = Children();
    if (_reverseArrangement) std::ranges::reverse(children);

    if (across) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // A flexible child takes the whole inner space, another stops at its preferred size:
            // in a group of 100 with 20 of padding, a child that prefers 50 gets 80 or 50.
            const float space = Clamp(inner, sizes.Min, sizes.Flexible > 0 ? size : sizes.Preferred);
            const float start = StartOffset(axis, space);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                // The child is aligned inside its cell: centred, one of 50 in a cell of 80 moves
                // 15 further.
                SetChildAlongAxis(*child, axis, start + (space - child->SizeDelta()[i]) * alignment);
            }
        }
        return;
    }

    float position = LeadingPadding(axis);
    float perFlexible = 0;
    // The total already holds padding and spacing. In a group of 200 without either, children that
    // prefer 50 and 70 with flexible sizes 1 and 3 leave 80 over, which is 20 per unit, so they
    // end at 70 and 130.
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) {
            position = StartOffset(axis, TotalPreferred(axis) - PaddingOn(axis));
        } else {
            perFlexible = surplus / TotalFlexible(axis);
        }
    }
    // Every child moves the same fraction of the way from minimum to preferred: at size 150
    // between totals of 100 and 200, a child of 20 to 60 gets 40. Below the total minimum the
    // fraction is 0 and the children overflow. Equal totals are caught first, as they would divide
    // by zero.
    const float towardsPreferred = TotalMin(axis) == TotalPreferred(axis)
                                       ? 0
                                       : Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize =
            LerpUnclamped(sizes.Min, sizes.Preferred, towardsPreferred) + sizes.Flexible * perFlexible;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->SizeDelta()[i]) * alignment);
        }
        position += childSize + _spacing;
    }
}

}  // namespace Engine
