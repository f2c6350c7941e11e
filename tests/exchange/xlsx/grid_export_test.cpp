/*
 * Lays a grid of texts out as worksheet cells and writes them to a workbook named after the export
 * and the moment it was made. exportCells() is checked on its own for where the walk over the grid
 * stops, and writeExport() by reading its file back with readFirstSheet(). Files go to a temporary
 * folder that is removed with its test.
 */
#include "exchange/xlsx/grid_export.h"
#include "exchange/xlsx/workbook_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lekha::exchange;

namespace {

// A fixed moment keeps the file name predictable: 10:30:05 becomes 103005.
const QDateTime kWhen(QDate(2024, 6, 15), QTime(10, 30, 5));

Sheet written(const ExportSpec& layout, const GridTexts& grid, const QString& folder)
{
    const ExportResult r = writeExport(layout, grid, folder, kWhen);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(r.path.endsWith("QVTEST 2024-06-15 103005.xlsx")) << r.path.toStdString();
    // A file that cannot be read back becomes an empty sheet, so the caller's cell checks fail
    // instead of the program stopping.
    return readFirstSheet(r.path, nullptr).value_or(Sheet{});
}

}  // namespace

TEST(GridExport, TheWalkEndsOnlyAtEndOrEndExactly)
{
    // One heading cell at row 2, column 3; the grid's first row goes to sheet row 6.
    const ExportSpec layout{"QVTEST", {{2, 3, "Ganesh Stores"}}, 6};
    EXPECT_TRUE(exportCells(layout, {{"SL", "END"}, {"1", "Pen"}}).empty())
        << "nothing at all, not even the heading";
    for (const char* marker : {"END", "End"})
        EXPECT_EQ(exportCells(layout, {{"SL", "NAME"}, {"1", marker}, {"2", "Ink"}}).size(), 2u)
            << marker;
    // The marker must match in case and without blanks around it. Other spellings are ordinary
    // text and make a third cell.
    for (const char* text : {"end", "END ", " END"})
        EXPECT_EQ(exportCells(layout, {{"SL", "NAME"}, {"1", text}}).size(), 3u) << text;
}

TEST(GridExport, CellsLandOneColumnLeftAndColumnOneGetsOneBlank)
{
    QTemporaryDir dir;
    // Grid row 0 lands in sheet row 6, so Pen is in row 7 and the END row would have been row 9.
    // Column 1 is trimmed and then given one blank in front: \"  Pen  \" becomes \" Pen\".
    const GridTexts grid = {{"SL", "NAME", "PRICE"}, {"1", "  Pen  ", "12.50"}, {"2", "", ""},
                            {"3", "END"}};
    const ExportSpec layout{"QVTEST", {{2, 3, "Ganesh Stores"}, {3, 3, "PRODUCT LIST"}}, 6};
    const Sheet sheet = written(layout, grid, dir.path());
    EXPECT_EQ(sheet.cell(2, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(3, 3).text, "PRODUCT LIST");
    EXPECT_EQ(sheet.cell(6, 1).text, " NAME");
    EXPECT_EQ(sheet.cell(6, 2).text, "PRICE");
    EXPECT_EQ(sheet.cell(7, 1).text, " Pen");
    EXPECT_EQ(sheet.cell(7, 2).text, "12.50") << "grid column 2 in B";
    EXPECT_EQ(sheet.cell(8, 1).text, " ") << "an empty column 1 is one blank";
    EXPECT_EQ(sheet.cell(9, 1).text, "") << "the END row is not written";
    for (const auto& [row, cells] : sheet.rows)
        for (const auto& [column, cell] : cells)
            EXPECT_NE(cell.text, "SL") << "column 0 goes nowhere";
    EXPECT_EQ(exportCells(layout, grid).size(), exportCells(layout, grid).size());
}

TEST(GridExport, AFolderThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath("exports"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    const ExportResult r =
        writeExport({"QVTEST", {}, 1}, {{"SL", "NAME"}}, dir.filePath("exports"), kWhen);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith("EXPORT FAILED\n"));
    EXPECT_TRUE(r.message.endsWith(r.path));
    // The one file left is the blocker itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(GridExport, TwoExportsInOneSecondKeepBothFilesWithEqualCells)
{
    QTemporaryDir dir;
    const GridTexts grid = {{"SL", "NAME"}, {"1", "Pen"}, {"2", "END"}};
    const ExportSpec layout{"QVTEST", {{2, 3, "Ganesh Stores"}}, 6};
    const ExportResult first = writeExport(layout, grid, dir.path(), kWhen);
    const ExportResult second = writeExport(layout, grid, dir.path(), kWhen);
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(second.path.endsWith("QVTEST 2024-06-15 103005 (2).xlsx"))
        << second.path.toStdString();
    // Rows 2, 6 and 7: the heading cell, the captions and Pen.
    EXPECT_EQ(readFirstSheet(first.path, nullptr)->rows.size(), 3u);
    EXPECT_EQ(readFirstSheet(second.path, nullptr)->cell(7, 1).text,
              readFirstSheet(first.path, nullptr)->cell(7, 1).text);
}
