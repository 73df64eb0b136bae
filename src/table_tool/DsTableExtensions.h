/// Reading, saving and row filtering of delimited-text tables.
#pragma once

#include <vector>

#include "table_tool/DsTable.h"

namespace DsTools::Table::DsTableExtensions {

/// Tab, comma or bar. Throws an Error for a value that is no format.
char GetDelimiter(Table::TableFormat format);

/// Replaces the table's cells with those of its asset's text. Lines end at "\r\n" or "\n" (a text that ends with a
/// line break has a last, empty line); each line is split at the delimiter, and each part is stored trimmed of white
/// space. `RowCount` is the number of lines, `ColumnCount` that of the parts of the longest. A byte-order mark at
/// the start is not part of the first cell. Does nothing without an asset.
void Parser(DsTable& table);

/// Writes the rows that are not empty, in order, as UTF-8 to `TableName` + ".txt" in the folder of `TablePath`,
/// making the folder when missing. A value that holds the delimiter or a line break would split its row when read
/// again, so such a table is refused with an Error naming the cell, and nothing is written. A failed write is logged
/// and thrown again.
void SaveTableToFile(const DsTable& table);

/// The rows that are left once the empty ones are filtered out, in order. A row is empty when every cell from
/// column 0 to `ColumnCount` - 1 is missing or empty.
std::vector<int> FilterEmptyRows(const DsTable& table);

}  // namespace DsTools::Table::DsTableExtensions
