// An old .xls is read by a process of its own: a good workbook gives its cells, a hostile one
// is refused, within the time-out, whatever the library does to the reader.

#include "exchange/xlsx/xls_reader.h"
#include "exchange/xlsx/workbook_reader.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace lekha;

namespace {

QString book(const char* name)
{
    return QStringLiteral(LEKHA_TEST_BOOKS "/") + QLatin1String(name);
}

}  // namespace

TEST(XlsReader, AnOldWorkbookGivesTheCellsOfItsFirstSheet)
{
    QString error;
    const std::optional<exchange::Sheet> sheet =
        exchange::readFirstSheet(book("products.xls"), &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->cell(1, 1).text, "SOAP 100G");
    EXPECT_EQ(sheet->cell(1, 3).text, "45.5");
    EXPECT_EQ(sheet->cell(1, 4).text, "50") << "a whole number";
    EXPECT_EQ(sheet->cell(2, 3).text, "0.1") << "a number as typed, as in an .xlsx";
    EXPECT_EQ(sheet->cell(3, 1).text, "  OIL") << "blanks are the caller's to keep or drop";
    EXPECT_EQ(sheet->cell(4, 3).text, "1e3") << "a text that reads as a number stays a text";
    EXPECT_EQ(sheet->cell(3, 2).text, "") << "a cell not stored is empty";
    EXPECT_EQ(sheet->rows.size(), 4u);
}

// Found by the workbook fuzz target (tests/fuzz/corpus/workbook/finding-xls-library-reads-past-
// its-buffer): the library reads 65,535 bytes of a shorter stack buffer while it opens the first
// file; on the second it runs for some 40 s, taking gigabytes. The reader dies, is ended or reads
// on into its own stack and refuses the file itself (where that stack lies, no sanitizer
// watches it): the program is told by name, in seconds, and holds none of it.
TEST(XlsReader, AHostileOldWorkbookIsRefusedQuicklyWhateverTheLibraryDoes)
{
    const struct {
        const char* name;
        bool refusedByTheLibrary;  // an end the library may come to itself
    } books[] = {{"reads-past-its-buffer.xls", true}, {"runs-away.xls", false}};
    for (const auto& [name, refusedByTheLibrary] : books) {
        SCOPED_TRACE(name);
        const QString path = book(name);
        const QString unreadable = QLatin1String(exchange::kWorkbookUnreadable) + path;
        QElapsedTimer clock;
        clock.start();
        QString error;
        EXPECT_FALSE(exchange::readFirstSheet(path, &error));
        EXPECT_LT(clock.elapsed(), exchange::kXlsTimeLimitMs + 2000);
        if (refusedByTheLibrary && error != unreadable)
            EXPECT_EQ(error, path + " is not a workbook");
        else
            EXPECT_EQ(error, unreadable);
    }
}

// A reader that does not end (here one waiting on a pipe nothing writes to) is ended at the
// time-out, and the file refused.
TEST(XlsReader, AReaderThatDoesNotEndIsEndedAtTheTimeOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("waits.xls"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(exchange::readFirstSheet(path, &error));
    EXPECT_GE(clock.elapsed(), exchange::kXlsTimeLimitMs);
    EXPECT_LT(clock.elapsed(), exchange::kXlsTimeLimitMs + 2000);
    EXPECT_EQ(error, QLatin1String(exchange::kWorkbookUnreadable) + path);
}

TEST(XlsReader, WhatTheReaderHandsBackIsTakenOnlyWholeAndAsLaidOut)
{
    const QByteArray good =
        "LEKHA XLS CELLS 1\n"
        "t 1 1 10\nTWO\nLINES\n\n"
        "d 1 2 19\n0.10000000000000001\n"
        "i 2 16384 2\n-7\n"
        "e 1048576 1 0\n\n"
        "END 4\n";
    const std::optional<exchange::Sheet> sheet = exchange::sheetOfReaderOutput(good);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cell(1, 1).text, "TWO\nLINES\n") << "a text is its bytes, whatever they are";
    EXPECT_EQ(sheet->cell(1, 2).text, "0.1");
    EXPECT_EQ(sheet->cell(2, 16384).text, "-7");
    EXPECT_TRUE(sheet->cell(1048576, 1).error);

    const struct {
        const char* what;
        QByteArray out;
    } garbage[] = {
        {"nothing", ""},
        {"another layout", "LEKHA XLS CELLS 2\nEND 0\n"},
        {"no end", "LEKHA XLS CELLS 1\nt 1 1 1\nA\n"},
        {"an end that miscounts", "LEKHA XLS CELLS 1\nt 1 1 1\nA\nEND 2\n"},
        {"bytes after the end", "LEKHA XLS CELLS 1\nEND 0\nt 1 1 1\nA\n"},
        {"a length past the output", "LEKHA XLS CELLS 1\nt 1 1 99\nA\nEND 1\n"},
        {"a cell not ended by a line", "LEKHA XLS CELLS 1\nt 1 1 1\nAB\nEND 1\n"},
        {"row 0", "LEKHA XLS CELLS 1\nt 0 1 1\nA\nEND 1\n"},
        {"a column past XFD", "LEKHA XLS CELLS 1\nt 1 16385 1\nA\nEND 1\n"},
        {"a row past the last", "LEKHA XLS CELLS 1\nt 1048577 1 1\nA\nEND 1\n"},
        {"one cell twice", "LEKHA XLS CELLS 1\nt 1 1 1\nA\nt 1 1 1\nB\nEND 2\n"},
        {"an unknown kind", "LEKHA XLS CELLS 1\nx 1 1 1\nA\nEND 1\n"},
        {"a whole number that is not", "LEKHA XLS CELLS 1\ni 1 1 3\n1.5\nEND 1\n"},
        {"a number that is not", "LEKHA XLS CELLS 1\nd 1 1 3\nabc\nEND 1\n"},
        {"an error cell with a text", "LEKHA XLS CELLS 1\ne 1 1 1\nA\nEND 1\n"},
        {"a negative length", "LEKHA XLS CELLS 1\nt 1 1 -1\nEND 1\n"},
        {"a short line", "LEKHA XLS CELLS 1\nt 1 1\nEND 0\n"},
    };
    for (const auto& [what, out] : garbage)
        EXPECT_FALSE(exchange::sheetOfReaderOutput(out)) << what;
}
