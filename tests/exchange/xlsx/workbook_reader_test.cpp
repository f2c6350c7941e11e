/*
 * Writes small workbooks to a temporary folder and reads their first sheet back with
 * readFirstSheet(). Some are put together cell by cell with writeBook(), which allows cell types
 * and references a normal writer would not produce, and one comes from libxlsxwriter. Cells are
 * asked for by row and column counted from 1, and one that was not stored answers with an empty
 * text and no error.
 */
#include "exchange/xlsx/workbook_reader.h"

#include "support/workbooks.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace lekha;
using lekha::test::writeBook;

TEST(WorkbookReader, ReadsSharedInlineNumberAndErrorCellsOfTheFirstSheet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    writeBook(path,
              {{"A1", "s", "1"},
               {"B1", "inlineStr", "  INLINE "},
               {"C1", "", "123456.789"},
               {"D1", "", "0.30000000000000004"},
               {"E1", "e", "#N/A"},
               {"AA12", "s", "0"},
               {"F1", "str", "FORMULA TEXT"}},
              {"FIRST", "SOAP & CO'S"});
    QString error;
    const std::optional<exchange::Sheet> sheet = exchange::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->cell(1, 1).text, "SOAP & CO'S");
    EXPECT_EQ(sheet->cell(1, 2).text, "  INLINE ") << "blanks are the caller's to keep or drop";
    EXPECT_EQ(sheet->cell(1, 3).text, "123456.789");
    // The stored digits are those of a binary fraction just beside 0.3; the reader gives the short
    // number, not the stored digits.
    EXPECT_EQ(sheet->cell(1, 4).text, "0.3");
    EXPECT_TRUE(sheet->cell(1, 5).error);
    EXPECT_EQ(sheet->cell(1, 5).text, "");
    EXPECT_EQ(sheet->cell(1, 6).text, "FORMULA TEXT");
    // AA is column 27, the first after Z.
    EXPECT_EQ(sheet->cell(12, 27).text, "FIRST");
    EXPECT_EQ(sheet->cell(2, 1).text, "") << "a cell not stored is empty";
    EXPECT_FALSE(sheet->cell(2, 1).error);
}

TEST(WorkbookReader, ReadsAWorkbookASpreadsheetLibraryWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("written.xlsx");
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    // The library counts rows and columns from 0 and the reader from 1, so 0, 2 here is cell(1, 3)
    // below.
    worksheet_write_string(sheet, 0, 0, "RICE 1 KG", nullptr);
    worksheet_write_number(sheet, 0, 2, 52.5, nullptr);
    worksheet_write_string(sheet, 1, 0, "SUGAR", nullptr);
    // Closing is what writes the file, so it must come before the reading; it also frees the book
    // and its sheet.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    const auto read = exchange::readFirstSheet(path, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cell(1, 1).text, "RICE 1 KG");
    EXPECT_EQ(read->cell(1, 3).text, "52.5");
    EXPECT_EQ(read->cell(2, 1).text, "SUGAR");
}

// A sheet has columns A to XFD: a reference of more letters, or of letters outside A to Z, names
// no cell and is passed over, as is one that names no row, rather than read as some other cell
// (tests/fuzz/corpus/workbook/finding-column-past-any-sheet).
TEST(WorkbookReader, AReferenceToNoColumnOfASheetIsPassedOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.xlsx");
    // XFD is the last column: 24 * 676 + 6 * 26 + 4 = 16384, and XFE is one past it. The 24
    // letters A would overflow a 64-bit column number if they were simply added up.
    writeBook(path, {{"XFD1", "inlineStr", "LAST"},
                     {"XFE1", "inlineStr", "PAST"},
                     {"AAAAAAAAAAAAAAAAAAAAAAAA1", "inlineStr", "FAR"},
                     {"\u00C91", "inlineStr", "ACCENT"},
                     {"B0", "inlineStr", "ROW 0"},
                     {"a2", "inlineStr", "LOWER"}});
    const std::optional<exchange::Sheet> sheet = exchange::readFirstSheet(path, nullptr);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cell(1, 16384).text, "LAST");
    EXPECT_EQ(sheet->cell(2, 1).text, "LOWER");
    ASSERT_EQ(sheet->rows.count(1), 1u);
    EXPECT_EQ(sheet->rows.at(1).size(), 1u) << "only XFD1 is a cell of row 1";
    // Rows 1 and 2 only: B0 adds no row 0, and the lower-case a2 counts as A2.
    EXPECT_EQ(sheet->rows.size(), 2u);
}

TEST(WorkbookReader, AMissingOrUnreadableFileIsToldNotRead)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(exchange::readFirstSheet(dir.filePath("none.xlsx"), &error));
    EXPECT_TRUE(error.endsWith("none.xlsx"));

    const QString text = dir.filePath("notes.xlsx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a workbook");
    // Closing flushes the text to disk, so the reader meets a file with content that is no
    // workbook, not an empty one.
    f.close();
    EXPECT_FALSE(exchange::readFirstSheet(text, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(exchange::readFirstSheet(dir.filePath("old.xls"), &error));
}
