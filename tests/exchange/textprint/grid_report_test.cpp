/*
 * Pins the printed lines that gridReportLines makes of a GridReport, character by character, and
 * the file that writeGridReport writes from them. report() supplies a list whose first name sets
 * the width of the first column, on which the rules and the centring depend. A page starts with
 * ten heading lines and a row takes three, so many checks find the "Cont...on Page" line with
 * lineOf and count from there. Only the last test touches the disk.
 */
#include "exchange/textprint/grid_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace lekha::exchange;

namespace {

// A list of `rows` accounts whose longest name is `longest` characters.
GridReport report(int rows, int longest = 16, const char* title = "TRAIL BALANCE")
{
    GridReport r{"CITY TRADERS",
                 title,
                 "01/04/2024",
                 "31/03/2025",
                 "ALL GROUP",
                 {"ACCOUNT GROUP", "DEBIT", "CREDIT"},
                 {},
                 {"157,500.00", "157,500.00"}};
    for (int i = 1; i <= rows; ++i) {
        QString name = QStringLiteral("Account %1").arg(i);
        // One long name is enough to set the column's width. The others, such as "Account 26" with
        // 10 characters, stay below the widths used here. With no rows, `longest` has no effect.
        if (i == 1)
            name = name.leftJustified(longest, u'z');
        r.rows.push_back({name, "12,500.00", ""});
    }
    return r;
}

// Counts lines by their beginning, with the margin trimmed off, so `start` must not begin with a
// blank; a boxed line is found by its "|".
int count(const QStringList& lines, const QString& start)
{
    int n = 0;
    for (const QString& l : lines)
        n += l.trimmed().startsWith(start) ? 1 : 0;
    return n;
}

// Gives the index of the first match at or after `from`, or -1, which callers rule out before they
// use it as an index.
int lineOf(const QStringList& lines, const QString& start, int from = 0)
{
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].trimmed().startsWith(start))
            return i;
    return -1;
}

}  // namespace

TEST(GridReport, LaysOutTheHeadingBlockRowsAndTotalsInTheRuleWidth)
{
    GridReport r = report(0);
    // The longest name, "Purchase Account", has 16 characters and sets the first column. The
    // amounts are texts printed as given, so "1,45,000.00" keeps its grouping and an empty one
    // leaves its cell blank.
    r.rows = {{"Cash in Hands", "12,500.00", ""},
              {"Purchase Account", "1,45,000.00", ""},
              {"Sales Account", "", "1,57,500.00"}};
    const QStringList lines = gridReportLines(r);
    const QStringList expected = {
        "                                CITY TRADERS",
        "",
        "                               TRAIL BALANCE",
        "",
        "                       From 01/04/2024 to 31/03/2025",
        "",
        "          ALL GROUP",
        "          ==========================================================",
        "          |  ACCOUNT GROUP    | DEBIT           | CREDIT           |",
        "          ==========================================================",
        "          |  Cash in Hands    | 12,500.00       |                  |",
        "          |                                                        |",
        "          |--------------------------------------------------------|",
        "          |  Purchase Account | 1,45,000.00     |                  |",
        "          |                                                        |",
        "          |--------------------------------------------------------|",
        "          |  Sales Account    |                 | 1,57,500.00      |",
        "          |                                                        |",
        "          |--------------------------------------------------------|",
        "          |  TOTAL            | 157,500.00      | 157,500.00       |",
        "          ==========================================================",
    };
    EXPECT_EQ(lines, expected) << lines.join('\n').toStdString();
}

// One width of the first column with the places expected for the title and the period. Places
// count from 1, so a place is the margin of 10, plus the pad, plus 1.
struct PadCase {
    int longest;  // the first column's width
    const char* title;
    int titleAt;   // 1-based position of the title's first character
    int periodAt;  // of the 29-character period line
};

class GridReportCentring : public testing::TestWithParam<PadCase> {};

// The width to centre in is the first column plus 39, three less than the rule. With a column of
// 16 that is 55: "TRAIL BALANCE" leaves 42, pad 21, place 32. "DAY BOOK" leaves 47, and 23.5 goes
// to the even 24, place 35. With a column of 15, "TRAIL BALANCE" leaves 41, and 20.5 goes down to
// 20, place 31. Rounding halves always up would break that last case.
TEST_P(GridReportCentring, PadsAreHalfOfWhatIsLeftWithHalvesToTheEvenNumber)
{
    const PadCase& c = GetParam();
    const QStringList lines = gridReportLines(report(3, c.longest, c.title));
    EXPECT_EQ(lines[2].indexOf(QLatin1String(c.title)) + 1, c.titleAt);
    EXPECT_EQ(lines[4].indexOf(QLatin1String("From")) + 1, c.periodAt);
    // The margin of 10 and 42 for the borders and the two amount columns make the 52. The rule and
    // the first row must agree, or the box would not close.
    EXPECT_EQ(lines[7].size(), c.longest + 52);
    EXPECT_EQ(lines[10].size(), c.longest + 52);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, GridReportCentring,
    testing::Values(PadCase{16, "TRAIL BALANCE", 32, 24}, PadCase{16, "DAY BOOK", 35, 24},
                    PadCase{15, "TRAIL BALANCE", 31, 23}, PadCase{17, "TRAIL BALANCE", 33, 25},
                    PadCase{14, "DAY BOOK", 33, 23}, PadCase{18, "DAY BOOK", 35, 25},
                    // the period's W - L of 27, 29 and 31: pads 14, 14 and 16
                    PadCase{19, "DAY BOOK", 36, 25}, PadCase{21, "TRAIL BALANCE", 35, 27}));

TEST(GridReport, TwentySixRowsContinueOnPageTwoUnderItsHeading)
{
    const QStringList lines = gridReportLines(report(26));
    const int cont = lineOf(lines, "Cont...on Page");
    ASSERT_EQ(cont, 86);  // 10 heading lines, 25 rows of 3 lines, the double rule
    EXPECT_EQ(lines[cont], QString(60, u' ') + "Cont...on Page 2");
    EXPECT_EQ(lines[cont + 1], QString());
    // Page 2's heading begins two lines after the "Cont" line, so its title is at cont + 4 and its
    // first row, after ten heading lines, at cont + 12.
    EXPECT_EQ(lines[cont + 4], lines[2]) << "page 2's title";
    EXPECT_TRUE(lines[cont + 12].contains("Account 26"));
    EXPECT_EQ(count(lines, "CITY TRADERS"), 2);
    // The totals come once, after the last row, and not at the foot of each page.
    EXPECT_EQ(count(lines, "|  TOTAL"), 1);
}

TEST(GridReport, TwentyFiveRowsStillBreakThePageBeforeTheTotals)
{
    // The page is full with the 25th row and breaks at once, without looking whether another row
    // follows. A report of 25 rows therefore has the totals alone on page 2.
    const QStringList lines = gridReportLines(report(25));
    const int cont = lineOf(lines, "Cont...on Page 2");
    ASSERT_GT(cont, 0);
    // Page 2: its heading block, the totals line and the closing rule.
    EXPECT_EQ(lines.size(), cont + 2 + 10 + 2);
    EXPECT_TRUE(lines[lines.size() - 2].contains("TOTAL"));
}

TEST(GridReport, NoRowsGiveTheHeadingTheTotalsAndTheClosingRule)
{
    GridReport r = report(0);
    r.totals = {"0.00", "0.00"};
    const QStringList lines = gridReportLines(r);
    // Ten heading lines, the totals line and the closing rule; without rows there is no dashed
    // line either.
    ASSERT_EQ(lines.size(), 12);
    // The heading widens the empty first column instead of being cut.
    EXPECT_EQ(lines[8], "          |  ACCOUNT GROUP | DEBIT           | CREDIT           |");
    EXPECT_EQ(lines[10], "          |  TOTAL         | 0.00            | 0.00             |");
    EXPECT_EQ(lines[11], "          " + QString(lines[8].size() - 10, u'='));
}

TEST(GridReport, ALongTextWidensItsColumnForTheWholePrintAndTotalStandsOnce)
{
    GridReport r = report(2);
    // Widths belong to the column and not to the row: these 18 characters widen DEBIT from 15 for
    // the heading and the other rows too. The row named TOTAL also gets double rules above and
    // below it, where other rows have a blank line and a dashed one.
    r.rows[1] = {"TOTAL", "12,34,56,78,901.00", ""};  // an account named TOTAL, 18 characters
    const QStringList lines = gridReportLines(r);
    const int rule = lines[7].size();
    for (const QString& l : lines) {
        if (l.startsWith("          |")) {
            EXPECT_EQ(l.size(), rule) << l.toStdString();
        }
    }
    EXPECT_EQ(lines[8], "          |  ACCOUNT GROUP    | DEBIT              | CREDIT           |");
    const int total = lineOf(lines, "|  TOTAL            | 12,34,56,78,901.00");
    ASSERT_GT(total, 0);
    EXPECT_TRUE(lines[total - 1].trimmed().startsWith("====="));
    EXPECT_TRUE(lines[total + 1].trimmed().startsWith("====="));
    EXPECT_EQ(count(lines, "|  TOTAL            | 12,34,56,78,901.00"), 1);
}

TEST(GridReport, RowsEndAtTheFirstBlankNameWhileTheWidthLooksPastIt)
{
    GridReport r = report(0);
    // The name of three blanks ends the printed rows, so the long name after it never appears. Its
    // 21 characters still set the column's width, which is why "Cash" is padded that far. The last
    // row has a single cell, so a row may be shorter than the headings.
    r.rows = {{"Cash", "1.00", ""}, {"   ", "", ""}, {"A very long name here", "", ""}, {""}};
    const QStringList lines = gridReportLines(r);
    EXPECT_EQ(lines[10],
              "          |  Cash                  | 1.00            |                  |");
    EXPECT_EQ(lineOf(lines, "|  A very long"), -1);
}

TEST(GridReport, IsWrittenWholeWithCrLfAsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TRAIL.txt");
    {
        // An older and longer file of nothing but "x", a letter the report itself does not
        // contain. Any "x" left afterwards would mean that the file was written over without being
        // cut. The block closes it before the report is written.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(20000, 'x'));
    }
    GridReport r = report(1);
    r.company = QStringLiteral("गणेश Stores");
    ASSERT_EQ(writeGridReport(r, path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('x'));
    EXPECT_TRUE(bytes.endsWith("=\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("गणेश Stores")));
    // A folder that does not exist gives an error text, where success gives an empty one.
    EXPECT_NE(writeGridReport(r, dir.filePath("no/such/folder/TRAIL.txt")), QString());
}
