/// Lays the children out in a grid of equal cells, filled row by row or column by column from a chosen corner.
/// Without a constraint it fits as many columns as the width allows.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Reflect(TypeBuilder<GridLayoutGroup>& type);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    /// Horizontal fills a row before the next.
    RectTransform::Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(RectTransform::Axis axis) { _startAxis = axis; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    /// The number of columns or rows that the constraint fixes; at least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = std::max(1, count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    /// How many cells fit along the axis in the current rectangle.
    int FittingCells(Axis axis) const;
    void PlaceCells(bool vertically);

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    Corner _startCorner = Corner::UpperLeft;
    RectTransform::Axis _startAxis = RectTransform::Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
