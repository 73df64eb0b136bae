/*
 * Reports the grid's size for a number of columns and rows, then places the cells by the same
 * constraint. The base class gathers the children in the horizontal input pass, and the later
 * passes reuse that list. Without a constraint the column count comes from the rectangle's current
 * width, so the vertical input is right only once the width has been set.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <climits>

#include "engine/base/TypeBuilder.h"

namespace Engine {

namespace {
// Division rounded up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines, and no children give
// 0.
int CeilDiv(int count, int per) {
    return per <= 0 ? 0 : (count + per - 1) / per;
}
}  // namespace

// The constraint count goes through its setter, which raises values below 1 to 1.
void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("startCorner", &GridLayoutGroup::_startCorner)
        .Field("startAxis", &GridLayoutGroup::_startAxis)
        .Field("constraint", &GridLayoutGroup::_constraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first: it refills the list that Children() returns.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(Children().size());
    int minColumns = 1, preferredColumns = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    } else {
        // Prefers a grid close to square: 7 children have a root of about 2.65, so 3 columns. The
        // minimum stays at one column.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [&](int columns) {
        // Each column brings a spacing and the one after the last is taken off: 3 columns of 100
        // with spacing 10 and no padding take 330 - 10 = 320.
        return GetPadding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
    };
    // The larger of the two matters for an empty flexible grid, where the root gives 0 columns.
    SetLayoutInput(width(minColumns), width(std::max(minColumns, preferredColumns)), -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        rows = CeilDiv(count, FittingCells(Axis::Horizontal));
    }
    const float height = GetPadding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    // Minimum and preferred are equal, since the row count is already settled by the width or the
    // constraint.
    SetLayoutInput(height, height, -1, Axis::Vertical);
}

int GridLayoutGroup::FittingCells(Axis axis) const {
    const int i = Index(axis);
    const float step = _cellSize[i] + _spacing[i];
    if (step <= 0) return INT_MAX;
    // One spacing is added because the last cell needs none after it, and the small extra keeps
    // rounding from losing a cell that fits exactly. A room of 320 with cells of 100 and spacing
    // 10 gives 330.001 / 110, so 3 cells.
    const float room = Rect().Size()[i] - PaddingOn(axis) + _spacing[i] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // The widths are set now for children whose heights depend on them; the places are set again with the heights.
    PlaceCells(false);
}

// The columns are placed again too: when a flexible grid fills column by column, the rows that fit
// depend on the height, and they decide each child's column.
void GridLayoutGroup::SetLayoutVertical() {
    PlaceCells(true);
}

void GridLayoutGroup::PlaceCells(bool vertically) {
    const int count = static_cast<int>(Children().size());
    // Also keeps the upper bounds of the clamps below at 1 or more, as std::clamp requires.
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = FittingCells(Axis::Horizontal);
        rows = FittingCells(Axis::Vertical);
    }

    const bool byRows = _startAxis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Counts no more lines than the children fill, so that alignment works on the occupied block:
    // 5 children in 3 columns with room for 4 rows use 3 by 2.
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);

    const Vec2 required{
        static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
        static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
    const Vec2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

    for (int index = 0; index < count; ++index) {
        // With 3 per line, index 5 lands in column 2, row 1 when filling by rows, and in column 1,
        // row 2 when filling by columns.
        int column = byRows ? index % perLine : index / perLine;
        int row = byRows ? index / perLine : index % perLine;
        // Mirrored within the used columns, so the first child takes the last of them.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *Children()[static_cast<std::size_t>(index)];
        SetChildAlongAxis(child, Axis::Horizontal, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column),
                          _cellSize.x);
        if (!vertically) continue;
        SetChildAlongAxis(child, Axis::Vertical, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row),
                          _cellSize.y);
    }
}

}  // namespace Engine
