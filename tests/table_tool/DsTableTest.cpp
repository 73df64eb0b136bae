/*
 * Checks how a table is parsed from text, edited by cell, row and column, and saved again.
 * `Parsed` builds a table from a string, `Rows` shows it as joined lines, and the fixture's `Save`
 * writes it to a temporary folder and returns the file's text. Bad input is mostly reported
 * through the log, so those tests take the expected lines from `Logs`, which would otherwise fail
 * them at the end.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"
#include "table_tool/DsTable.h"
#include "table_tool/DsTableExtensions.h"

namespace Testing {
namespace {

using namespace DsTools::Table;
using ::testing::ElementsAre;

std::shared_ptr<const Engine::TextAsset> Asset(std::string name, std::string text) {
    auto asset = std::make_shared<Engine::TextAsset>(std::move(text));
    asset->SetName(std::move(name));
    return asset;
}

// The format has to be set before `InitData`, which splits the text by it.
DsTable Parsed(std::string text, TableFormat format = TableFormat::TSV) {
    DsTable table(Asset("guests", std::move(text)));
    table.TableFormat = format;
    table.InitData();
    return table;
}

/// Every row as its cells joined by "|", so that a test can see the whole table at once.
std::vector<std::string> Rows(const DsTable& table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table.RowCount; ++row) {
        std::string line;
        for (int column = 0; column < table.ColumnCount; ++column)
            line += (column ? "|" : "") + table.GetValue(row, column);
        rows.push_back(line);
    }
    return rows;
}

class DsTableTest : public ::testing::Test {
protected:
    // Only the folder of `TablePath` counts: the file is named after the table, so "any.txt" is
    // never written.
    std::string Save(DsTable& table) {
        table.TablePath = (Dir.Path() / "tables/any.txt").string();
        DsTableExtensions::SaveTableToFile(table);
        return Engine::Files::Read(Dir.Path() / "tables" / (table.TableName + ".txt"));
    }

    LogRecorder Logs;
    TempDir Dir;
};

TEST_F(DsTableTest, TextIsSplitIntoTrimmedCellsByLineAndDelimiter) {
    const DsTable table = Parsed("a\tb\nc");
    EXPECT_EQ(table.TableName, "guests");
    EXPECT_EQ(table.RowCount, 2);
    // The widest line sets the column count. The short second line has no cell at column 1: it
    // reads as empty and is absent from `CellDic`.
    EXPECT_EQ(table.ColumnCount, 2);
    EXPECT_EQ(table.GetValue(1, 1), "");
    EXPECT_EQ(table.CellDic.count({1, 1}), 0u);
    EXPECT_EQ(table.CellDic.at({0, 1}), (DsCell{0, 1, "b"}));

    struct Case {
        const char* name;
        std::string text;
        TableFormat format;
        std::vector<std::string> rows;
    };
    // Trimming covers the ideographic and the no-break space as well as ASCII blanks. Empty text
    // still makes one row with one column.
    const std::vector<Case> cases{
        {"windows line ends and padding", " x \t y\r\nz\t\u3000w\u00A0", TableFormat::TSV, {"x|y", "z|w"}},
        {"a last line break leaves an empty line", "a,b\n", TableFormat::CSV, {"a|b", "|"}},
        {"bars, and empty lines kept", "a|b|c\n\nd", TableFormat::PSV, {"a|b|c", "||", "d||"}},
        {"other delimiters are text", "a|b,c", TableFormat::TSV, {"a|b,c"}},
        {"a byte-order mark is not text", "\xEF\xBB\xBFid\tname", TableFormat::TSV, {"id|name"}},
        {"nothing", "", TableFormat::TSV, {""}},
    };
    for (const Case& test : cases) EXPECT_EQ(Rows(Parsed(test.text, test.format)), test.rows) << test.name;
}

TEST_F(DsTableTest, SavingWritesTheNonEmptyRowsThatReadBackTheSame) {
    DsTable table = Parsed("id\tname\r\n\t\n1\tAnn\n\n2\tBo\n");
    // The text has six rows; 1 (just a tab), 3 and 5 (after the last line break) hold nothing.
    EXPECT_THAT(DsTableExtensions::FilterEmptyRows(table), ElementsAre(0, 2, 4));
    const std::string saved = Save(table);
    EXPECT_EQ(saved, "id\tname\n1\tAnn\n2\tBo") << "no empty row and no last line break";

    const DsTable again = Parsed(saved);
    EXPECT_THAT(Rows(again), ElementsAre("id|name", "1|Ann", "2|Bo"));

    // Changing the format after parsing leaves the cells alone and only changes the delimiter
    // written.
    table.TableFormat = TableFormat::CSV;
    EXPECT_EQ(Save(table), "id,name\n1,Ann\n2,Bo");
}

TEST_F(DsTableTest, ATableWithoutAnAssetCanStillBeFilledAndSaved) {
    DsTable table(nullptr);
    // The constructor and `InitData` each log the missing asset once, and neither throws.
    EXPECT_EQ(Logs.Take("textAsset cannot be null"), 1);
    table.InitData();
    EXPECT_EQ(Logs.Take("textAsset cannot be null"), 1);

    // The file takes its name from this, and there is no asset to supply one.
    table.TableName = "made";
    table.SetValue(0, 0, "a");
    EXPECT_EQ(table.GetValue(0, 0), "a");
    EXPECT_EQ(Save(table), "a");
}

TEST_F(DsTableTest, CellsSetBeyondTheCountsAreKeptOnSaving) {
    DsTable table = Parsed("a\tb");
    // Row 2 and column 3 count from zero, so the table grows from 1 by 2 to 3 by 4.
    table.SetValue(2, 3, "far");
    EXPECT_EQ(table.RowCount, 3);
    EXPECT_EQ(table.ColumnCount, 4);
    table.SetValue(0, 0, "A");
    EXPECT_EQ(table.RowCount, 3) << "a cell within the counts changes nothing of them";
    // Row 0 is padded to four columns, hence its two trailing tabs, and the empty row 1 is
    // dropped.
    EXPECT_EQ(Save(table), "A\tb\t\t\n\t\t\tfar");

    // A negative index is logged and ignored.
    table.SetValue(-1, 0, "nowhere");
    EXPECT_EQ(Logs.Take("Cell index out of range"), 1);
    EXPECT_EQ(table.RowCount, 3);
}

TEST_F(DsTableTest, AValueThatWouldSplitItsRowIsRefusedAndNothingIsWritten) {
    struct Case {
        TableFormat format;
        std::string value;
        const char* what;
    };
    const std::vector<Case> cases{{TableFormat::TSV, "a\tb", "the delimiter"},
                                  {TableFormat::CSV, "1,5", "the delimiter"},
                                  {TableFormat::PSV, "x|y", "the delimiter"},
                                  {TableFormat::TSV, "two\nlines", "a line break"},
                                  {TableFormat::CSV, "carriage\rreturn", "a line break"}};
    for (const Case& test : cases) {
        DsTable table = Parsed("id\tname");
        table.TableFormat = test.format;
        // `SetValue` accepts the value; the refusal comes on saving and names the cell.
        table.SetValue(1, 1, test.value);
        try {
            Save(table);
            ADD_FAILURE() << "saved " << test.value;
        } catch (const Engine::Error& failure) {
            EXPECT_THAT(failure.what(), ::testing::HasSubstr("row 1, column 1")) << failure.what();
            EXPECT_THAT(failure.what(), ::testing::HasSubstr(test.what)) << failure.what();
        }
        // The folder is shared by all cases, so each must leave no file behind for the next check
        // to hold.
        EXPECT_FALSE(std::filesystem::exists(Dir.Path() / "tables/guests.txt")) << test.value;
    }

    // Split by tabs, the text is a single cell that contains a comma.
    DsTable commas = Parsed("a,b", TableFormat::TSV);
    EXPECT_EQ(Save(commas), "a,b") << "another format's delimiter is plain text";
}

TEST_F(DsTableTest, AFailedWriteIsLoggedAndThrown) {
    // A plain file at the folder's path makes it impossible to create the folder or write into it.
    Engine::Files::Write(Dir.Path() / "blocker", "a file where the folder should be");
    DsTable table = Parsed("a");
    table.TablePath = (Dir.Path() / "blocker/any.txt").string();
    EXPECT_THROW(DsTableExtensions::SaveTableToFile(table), Engine::Error);
    EXPECT_EQ(Logs.Take("文件存储失败 " + (Dir.Path() / "blocker/guests.txt").string()), 1);
}

TEST_F(DsTableTest, RowsAndColumnsAreAddedRemovedAndSwapped) {
    DsTable table = Parsed("a\tb\nc\td");
    // An index equal to the count appends; 0 inserts before everything.
    table.AddRow(table.RowCount);
    EXPECT_THAT(Rows(table), ElementsAre("a|b", "c|d", "|"));
    table.AddRow(0);
    table.SetValue(0, 0, "new");
    EXPECT_THAT(Rows(table), ElementsAre("new|", "a|b", "c|d", "|"));
    // A cell stores its position besides being keyed by it, and both must move: "d" went from row
    // 1 to row 2.
    EXPECT_EQ(table.CellDic.at({2, 1}), (DsCell{2, 1, "d"})) << "a moved cell knows its new place";

    table.AddColumn(1);
    EXPECT_THAT(Rows(table), ElementsAre("new||", "a||b", "c||d", "||"));
    table.RemoveColumn(1);
    // The higher row goes first, so that removing it does not shift the index of the other.
    table.RemoveRow(3);
    table.RemoveRow(0);
    EXPECT_THAT(Rows(table), ElementsAre("a|b", "c|d"));

    // Swaps the two rows; `ChangeColumn` does the same for columns, whichever index comes first.
    table.ChangeRow(0, 1);
    EXPECT_THAT(Rows(table), ElementsAre("c|d", "a|b"));
    table.ChangeColumn(1, 0);
    EXPECT_THAT(Rows(table), ElementsAre("d|c", "b|a"));
}

TEST_F(DsTableTest, BadIndexesAreLoggedAndChangeNothing) {
    DsTable table = Parsed("a\tb\nc\td");
    const std::vector<std::string> before = Rows(table);
    // Adding allows an index up to the count, so with two rows 2 would append and 3 is the first
    // one refused.
    table.AddRow(table.RowCount + 1);
    table.AddRow(-1);
    EXPECT_EQ(Logs.Take("行索引超出范围。"), 2);
    table.AddColumn(3);
    EXPECT_EQ(Logs.Take("列索引超出范围。"), 1);
    // Removing and swapping need an existing row, so here 2 is already out of range.
    table.RemoveRow(2);
    // One bad index of the two is enough to refuse the swap.
    table.ChangeRow(0, 2);
    EXPECT_EQ(Logs.Take("Row index out of range."), 2);
    table.RemoveColumn(-1);
    table.ChangeColumn(-1, 0);
    EXPECT_EQ(Logs.Take("Column index out of range."), 2);
    // Cells and counts are compared separately, since a refused call must alter neither.
    EXPECT_EQ(Rows(table), before);
    EXPECT_EQ(table.RowCount, 2);
    EXPECT_EQ(table.ColumnCount, 2);
}

TEST(DsTableExtensions, EachFormatHasItsDelimiter) {
    EXPECT_EQ(DsTableExtensions::GetDelimiter(TableFormat::TSV), '\t');
    EXPECT_EQ(DsTableExtensions::GetDelimiter(TableFormat::CSV), ',');
    EXPECT_EQ(DsTableExtensions::GetDelimiter(TableFormat::PSV), '|');
    try {
        // A value outside the enumeration is reported by its number.
        DsTableExtensions::GetDelimiter(static_cast<TableFormat>(7));
        FAIL() << "no error";
    } catch (const Engine::Error& failure) {
        EXPECT_STREQ(failure.what(), "Unsupported table format: 7");
    }
}

}  // namespace
}  // namespace Testing
