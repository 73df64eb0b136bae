/// Lays the children out in one row (`HorizontalLayoutGroup`) or one column (`VerticalLayoutGroup`), with spacing
/// between them.
///
/// With "control child size" on an axis, the group sets the children's sizes on it from their layout sizes: each
/// gets its minimum, then a share of the space up to its preferred size, then a share of what is left by its
/// flexible size. Off, the children keep their own sizes and are only placed. "Force expand" makes every child at
/// least flexible 1 on that axis, so they share out the leftover space (or their cells do, when the size is not
/// controlled).
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ControlsChildWidth() const { return _controlChildSize[0]; }
    bool ControlsChildHeight() const { return _controlChildSize[1]; }
    void SetControlChildSize(bool width, bool height) { _controlChildSize = {width, height}; }
    bool ForcesExpandWidth() const { return _forceExpand[0]; }
    bool ForcesExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpand(bool width, bool height) { _forceExpand = {width, height}; }
    /// Lays the last child out first.
    bool IsReversed() const { return _reverseArrangement; }
    void SetReverseArrangement(bool reversed) { _reverseArrangement = reversed; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit LinearLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

private:
    struct ChildSizes {
        float Min, Preferred, Flexible;
    };

    ChildSizes SizesOf(const RectTransform& child, Axis axis) const;
    void CalculateAlong(Axis axis);
    void SetChildrenAlong(Axis axis);

    float _spacing = 0;
    std::array<bool, 2> _controlChildSize{true, true};
    std::array<bool, 2> _forceExpand{true, true};
    bool _reverseArrangement = false;
    bool _isVertical;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Engine
