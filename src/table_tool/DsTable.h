/// A table kept as delimited text (tab-, comma- or bar-separated values), read from a text asset, edited by cell,
/// row and column, and saved back as text that the same reader takes.
///
/// Rows and columns count from 0. A cell that is not in the map reads as the empty text. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Asset.h"

namespace DsTools::Table {

enum class TableFormat { TSV = 0, CSV = 1, PSV = 2 };

struct DsCell {
    int row = 0;
    int column = 0;
    std::string value;

    bool operator==(const DsCell&) const = default;
};

class DsTable {
public:
    /// Keyed by (row, column).
    using CellMap = std::map<std::pair<int, int>, DsCell>;

    /// Takes its name from the asset and starts empty, tab-separated. Without an asset the error is logged and the
    /// table is still usable, to be filled by hand.
    explicit DsTable(std::shared_ptr<const Engine::TextAsset> textAsset);

    /// Replaces the content with what the asset's text holds. Without an asset the error is logged.
    void InitData();

    /// The cell's text, or the empty text.
    const std::string& GetValue(int row, int column) const;
    /// Replaces or adds the cell; the counts grow to take it in. A negative place is refused with an error log.
    void SetValue(int row, int column, std::string value);

    /// Rows from `rowIndex` on move down by one to make room for an empty row. The index may be `RowCount`, which
    /// appends; beyond that, the error is logged and nothing changes.
    void AddRow(int rowIndex);
    void AddColumn(int columnIndex);
    /// The rows after `rowIndex` move up by one. A bad index logs the error and changes nothing.
    void RemoveRow(int rowIndex);
    void RemoveColumn(int columnIndex);
    /// Swaps the values of two whole rows. A bad index is logged as information and changes nothing.
    void ChangeRow(int row1, int row2);
    void ChangeColumn(int column1, int column2);

    const std::shared_ptr<const Engine::TextAsset>& TextAsset() const { return _textAsset; }

    /// The asset's name; the saved file is named after it.
    std::string TableName;
    /// The file, or a path within the folder, that the table is saved beside.
    std::string TablePath;
    Table::TableFormat TableFormat = Table::TableFormat::TSV;
    int RowCount = 0;
    int ColumnCount = 0;
    CellMap CellDic;

private:
    /// Moves every cell at or after `from` along one axis by `by`, dropping those that `drop` names.
    void Shift(bool rows, int from, int by, int drop);

    std::shared_ptr<const Engine::TextAsset> _textAsset;
};

}  // namespace DsTools::Table
