/*
 * Edits a sparse grid of text cells, kept in a map by place, beside two counts that say how far
 * the grid reaches. Construction only names the table; the cells come when the asset's text is
 * parsed, with the separator of the format set by then. Inserting and removing renumber the cells
 * through one shared step and then adjust the count, while swapping goes through the cell getter
 * and setter.
 */
#include "table_tool/DsTable.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "table_tool/DsTableExtensions.h"

namespace DsTools::Table {

DsTable::DsTable(std::shared_ptr<const Engine::TextAsset> textAsset) : _textAsset(std::move(textAsset)) {
    if (!_textAsset) {
        Engine::Log::Error("textAsset cannot be null");
        return;
    }
    TableName = _textAsset->Name();
}

void DsTable::InitData() {
    if (!_textAsset) {
        Engine::Log::Error("textAsset cannot be null");
        return;
    }
    DsTableExtensions::Parser(*this);
}

// The static empty text lets a missing cell be returned by reference too. References to cells
// dangle once a row or column is added or removed, since that rebuilds the map.
const std::string& DsTable::GetValue(int row, int column) const {
    static const std::string empty;
    const auto cell = CellDic.find({row, column});
    return cell == CellDic.end() ? empty : cell->second.value;
}

void DsTable::SetValue(int row, int column, std::string value) {
    if (row < 0 || column < 0) {
        Engine::Log::Error("Cell index out of range: ({}, {}).", row, column);
        return;
    }
    CellDic[{row, column}] = DsCell{row, column, std::move(value)};
    RowCount = std::max(RowCount, row + 1);
    ColumnCount = std::max(ColumnCount, column + 1);
}

// Map keys cannot change in place, so the cells move into a new map, each under a key built from
// its own updated position.
void DsTable::Shift(bool rows, int from, int by, int drop) {
    CellMap moved;
    for (auto& [place, cell] : CellDic) {
        int& index = rows ? cell.row : cell.column;
        // Tested before the move: when row 1 is removed, old row 2 becomes 1 and must not be
        // dropped as well.
        if (index == drop) continue;
        if (index >= from) index += by;
        moved.emplace(std::pair{cell.row, cell.column}, std::move(cell));
    }
    CellDic = std::move(moved);
}

void DsTable::AddRow(int rowIndex) {
    if (rowIndex < 0 || rowIndex > RowCount) {
        Engine::Log::Error("行索引超出范围。");
        return;
    }
    // No cell has index -1, so nothing is dropped. Adding at 1 in three rows turns rows 1 and 2
    // into 2 and 3.
    Shift(true, rowIndex, 1, -1);
    for (int column = 0; column < ColumnCount; ++column) CellDic[{rowIndex, column}] = DsCell{rowIndex, column, ""};
    ++RowCount;
}

void DsTable::AddColumn(int columnIndex) {
    if (columnIndex < 0 || columnIndex > ColumnCount) {
        Engine::Log::Error("列索引超出范围。");
        return;
    }
    Shift(false, columnIndex, 1, -1);
    for (int row = 0; row < RowCount; ++row) CellDic[{row, columnIndex}] = DsCell{row, columnIndex, ""};
    ++ColumnCount;
}

void DsTable::RemoveRow(int rowIndex) {
    if (rowIndex < 0 || rowIndex >= RowCount) {
        Engine::Log::Error("Row index out of range.");
        return;
    }
    Shift(true, rowIndex + 1, -1, rowIndex);
    --RowCount;
}

void DsTable::RemoveColumn(int columnIndex) {
    if (columnIndex < 0 || columnIndex >= ColumnCount) {
        Engine::Log::Error("Column index out of range.");
        return;
    }
    Shift(false, columnIndex + 1, -1, columnIndex);
    --ColumnCount;
}

void DsTable::ChangeRow(int row1, int row2) {
    if (row1 < 0 || row1 >= RowCount || row2 < 0 || row2 >= RowCount) {
        Engine::Log::Info("Row index out of range.");
        return;
    }
    for (int column = 0; column < ColumnCount; ++column) {
        // Both texts are copied first, because the first write replaces the text that a reference
        // would still point to.
        std::string first = GetValue(row1, column);
        std::string second = GetValue(row2, column);
        SetValue(row1, column, std::move(second));
        SetValue(row2, column, std::move(first));
    }
}

void DsTable::ChangeColumn(int column1, int column2) {
    if (column1 < 0 || column1 >= ColumnCount || column2 < 0 || column2 >= ColumnCount) {
        Engine::Log::Info("Column index out of range.");
        return;
    }
    for (int row = 0; row < RowCount; ++row) {
        std::string first = GetValue(row, column1);
        std::string second = GetValue(row, column2);
        SetValue(row, column1, std::move(second));
        SetValue(row, column2, std::move(first));
    }
}

}  // namespace DsTools::Table
