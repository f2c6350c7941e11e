// BILL.txt, the fee register's text printout: its heading block, its lines and its pages.

#include "exchange/textprint/fee_register_text.h"
#include "exchange/textprint/text_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace lekha::exchange;

namespace {

// Builds the grid as the register shows it: a heading row, the bills at 300 each, a row with
// nothing but its serial number, then TOTAL and END. The serial numbers run on, so with one bill
// the empty row is 2, TOTAL is 3 and END is 4.
FeeRegisterText withBills(int bills)
{
    FeeRegisterText t;
    t.company = QStringLiteral("SUNRISE SCHOOL");  // 14 characters
    t.fromText = QStringLiteral("04/01/2024");
    t.toText = QStringLiteral("04/30/2024");
    t.grid.push_back({"SL", "DATE", "NAME", "BILL NO", "BUS", "TOTAL"});
    for (int i = 1; i <= bills; ++i)
        t.grid.push_back({QString::number(i), "01/04/2024", "Ravi K", QString::number(i), "300",
                          "300"});
    t.grid.push_back({QString::number(bills + 1), "", "", "", "", ""});
    t.grid.push_back({QString::number(bills + 2), "TOTAL", "", "", QString::number(300 * bills),
                      QString::number(300 * bills)});
    t.grid.push_back({QString::number(bills + 3), "END", "", "", "", ""});
    return t;
}

}  // namespace

TEST(FeeRegisterText, TheHeadingBlockAndTheLinesAreLaidOutByTheirColumns)
{
    const QStringList lines = feeRegisterLines(withBills(1));
    ASSERT_GE(lines.size(), 8);
    // Centred on the 160 characters of the rule: (160 - 14) / 2 = 73 blanks. The ten characters of
    // "DCR (FEES)" get 75, and the period line's 29 leave 65.5, which becomes 66.
    EXPECT_EQ(lines[0], QString(73, ' ') + "SUNRISE SCHOOL");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], QString(75, ' ') + "DCR (FEES)");
    EXPECT_EQ(lines[4], QString(66, ' ') + "From 04/01/2024 to 04/30/2024");
    EXPECT_EQ(lines[5], QString(160, '='));
    EXPECT_EQ(lines[6], "SL   | DATE       | NAME   | BILL NO | BUS    | TOTAL  | ");
    // A bill takes three lines: its text, an empty line and a dashed rule. The bill stands at 8 to
    // 10 and the empty row at 11 to 13, which puts the double rule at 14 and the totals at 15.
    EXPECT_EQ(lines[8], "1    | 01/04/2024 | Ravi K | 1       | 300    | 300    | ");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], QString(160, '-'));
    EXPECT_EQ(lines[14], QString(160, '=')) << "the TOTAL row between double rules";
    // The word TOTAL spans the first two columns: 4 characters, the 3 of the separator and 10 for
    // the date make 17, which is 5 letters and 12 blanks.
    EXPECT_EQ(lines[15], "TOTAL" + QString(12, ' ') + " | " + QString(25, ' ') + " | " +
                             QString(8, ' ') + "| 300    " + "  ")
        << "the bills' TOTAL column, the last, is left out";
}

// The empty row under the bills is a bill line too: 17 bills make 18 lines.
TEST(FeeRegisterText, EighteenBillLinesFitOnePageAndTwentyOneOpenPageTwoWithTheTotals)
{
    // The serial number alone makes the empty row count towards the page, so 17 bills fill 18
    // places and the totals still fit below them.
    const QStringList one = feeRegisterLines(withBills(17));
    EXPECT_FALSE(one.join('\n').contains("Cont...on Page"));
    EXPECT_EQ(one.last(), QString(160, '-'));

    const QStringList two = feeRegisterLines(withBills(20));
    const int cont = int(two.indexOf(QString(100, ' ') + "Cont...on Page 2"));
    ASSERT_GT(cont, 0);
    EXPECT_EQ(two[cont - 1], QString(160, '='));
    // Counting back from the "Cont" line: double rule, dashed rule, empty line, then the text of
    // the last bill line. With 20 bills that is the empty row, numbered 21.
    EXPECT_TRUE(two[cont - 4].startsWith("21 ")) << "after the 21st bill line";
    // The title is the third line of a heading block, so page 2's block begins directly after the
    // "Cont" line.
    EXPECT_EQ(two[cont + 3], QString(75, ' ') + "DCR (FEES)");
    EXPECT_EQ(two[cont + 9], QString(160, '=')) << "a fresh heading, then the totals";
    EXPECT_TRUE(two[cont + 10].startsWith("TOTAL"));
}

TEST(FeeRegisterText, TheFileEndsEveryLineInCarriageReturnAndLineFeed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("BILL.txt");
    ASSERT_EQ(writeTextLines(feeRegisterLines(withBills(2)), path), QString());
    QFile f(path);
    // Opened without text mode, so that the carriage returns are read as they stand in the file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
}
