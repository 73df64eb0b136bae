/*
 * Converts between delimited text and a table's cells. Reading splits the asset's text into lines
 * and then into trimmed cells, replacing what the table held; writing joins the rows that have
 * some text and stores them in one file. The format has no quoting, so a value that would be split
 * on reading stops the save before the file is written.
 */
#include "table_tool/DsTableExtensions.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace DsTools::Table::DsTableExtensions {

namespace {

/// The white space that Unicode has beyond ASCII's, as UTF-8: next line, no-break space, Ogham's space, the
/// typographic spaces, line and paragraph separators, the narrow and medium spaces, and the ideographic space.
constexpr std::array<std::string_view, 19> WideSpaces{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Each pass strips from the ends and the loop runs until a pass finds nothing, so ASCII and wide
// spaces may be mixed in any order. The result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        if (IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
            trimmed = true;
        } else if (IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
            trimmed = true;
        } else {
            for (const std::string_view space : WideSpaces) {
                if (text.starts_with(space)) {
                    text.remove_prefix(space.size());
                    trimmed = true;
                } else if (text.ends_with(space)) {
                    text.remove_suffix(space.size());
                    trimmed = true;
                }
            }
        }
    }
    return text;
}

/// Why a value cannot be written with this delimiter, or null when it can.
const char* Unsavable(std::string_view value, char delimiter) {
    if (value.find(delimiter) != std::string_view::npos) return "the delimiter";
    if (value.find_first_of("\r\n") != std::string_view::npos) return "a line break";
    return nullptr;
}

}  // namespace

char GetDelimiter(Table::TableFormat format) {
    switch (format) {
        case Table::TableFormat::TSV:
            return '\t';
        case Table::TableFormat::CSV:
            return ',';
        case Table::TableFormat::PSV:
            return '|';
    }
    throw Engine::Error("Unsupported table format: {}", static_cast<int>(format));
}

void Parser(DsTable& table) {
    if (!table.TextAsset()) return;
    std::string_view text = table.TextAsset()->Content;
    // The byte order mark is not among the trimmed spaces and would otherwise stay in the first
    // cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Fetched before the table is cleared, so an unsupported format throws with the old content
    // still in place.
    const char delimiter = GetDelimiter(table.TableFormat);

    table.CellDic.clear();
    table.RowCount = 0;
    table.ColumnCount = 0;
    // Runs at least once: empty text gives one row with one empty cell, and a line feed at the
    // very end adds such a row too.
    for (bool more = true; more;) {
        const std::size_t end = text.find('\n');
        more = end != std::string_view::npos;
        std::string_view line = text.substr(0, end);
        if (more) text.remove_prefix(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const int row = table.RowCount++;
        int column = 0;
        // Splitting comes before trimming, so tabs that separate empty cells still count. With
        // commas, "a,,b" gives three cells, the middle one empty. A shorter line leaves its
        // missing places out of the map.
        for (bool parts = true; parts; ++column) {
            const std::size_t cut = line.find(delimiter);
            parts = cut != std::string_view::npos;
            table.CellDic[{row, column}] = DsCell{row, column, std::string(Trim(line.substr(0, cut)))};
            if (parts) line.remove_prefix(cut + 1);
        }
        table.ColumnCount = std::max(table.ColumnCount, column);
    }
}

void SaveTableToFile(const DsTable& table) {
    const char delimiter = GetDelimiter(table.TableFormat);
    // Empty rows are left out of the file but stay in the table. If row 1 of three is empty, row 2
    // is read back as row 1.
    const std::vector<int> rows = FilterEmptyRows(table);
    std::string text;
    for (const int row : rows) {
        for (int column = 0; column < table.ColumnCount; ++column) {
            const std::string& value = table.GetValue(row, column);
            if (const char* what = Unsavable(value, delimiter)) {
                throw Engine::Error("the cell at row {}, column {} of {} holds {}, so the table cannot be saved", row,
                                    column, table.TableName, what);
            }
            if (column > 0) text += delimiter;
            text += value;
        }
        text += '\n';
    }
    // The reader would take the nothing after a final line feed for one more row.
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }

    // Only the folder of the path is used: "data/old.csv" with the table name "items" gives
    // "data/items.txt", whatever the format.
    const Engine::Path file = Engine::Path(table.TablePath).parent_path() / (table.TableName + ".txt");
    try {
        Engine::Files::Write(file, text);
    } catch (const std::exception&) {
        Engine::Log::Info("文件存储失败 {}", file.string());
        throw;
    }
}

// Returns row indices in ascending order, each once, as the first cell with text settles its row.
// A cell absent from the map counts as empty.
std::vector<int> FilterEmptyRows(const DsTable& table) {
    std::vector<int> kept;
    for (int row = 0; row < table.RowCount; ++row) {
        for (int column = 0; column < table.ColumnCount; ++column) {
            if (!table.GetValue(row, column).empty()) {
                kept.push_back(row);
                break;
            }
        }
    }
    return kept;
}

}  // namespace DsTools::Table::DsTableExtensions
