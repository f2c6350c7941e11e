/*
 * Checks the printed form of payment, journal and contra vouchers. A voucher is built in memory,
 * turned into a VoucherText by voucherText() and into lines by voucherTextLines(), which are
 * compared by index; two tests differ, one filling a VoucherText by hand and one writing the lines
 * to disk. A page opens with 10 heading lines, a voucher line takes three (its text, a framed
 * blank, dashes), and the totals and a rule close the last page. Column and rule widths depend on
 * the kind of voucher and on its longest texts, so the expected widths are computed from those
 * lengths.
 */
#include "exchange/textprint/voucher_text.h"

#include "support/vouchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::exchange;
using vouchers::VoucherKindId;

namespace {

// Printed day first, as 10/06/2024.
const QDate kDay(2024, 6, 10);

// A payment of `lines` lines, Rent 100 each against State Bank on the last.
vouchers::Voucher payment(int lines)
{
    // The amounts need not balance: with 24 lines, 23 debits of 100 stand against one credit of
    // 100, and the voucher is still laid out. With 0 lines the voucher is empty, and with 1 its
    // only line is the credit.
    std::vector<vouchers::VoucherLine> v;
    for (int i = 1; i <= lines; ++i)
        v.push_back(test::voucherLine(i == lines ? "C" : "D", i == lines ? "State Bank" : "Rent",
                                      100, "", "rent"));
    return test::makeVoucher(VoucherKindId::Payment, 12, kDay, std::move(v));
}

QStringList printed(const vouchers::Voucher& v, const QString& company = "CITY TRADERS")
{
    const std::optional<VoucherText> text = voucherText(v, company);
    // A fatal ASSERT cannot be used in a function that returns a value, so a voucher without a
    // text is recorded as a failure here and yields an empty list.
    EXPECT_TRUE(text.has_value());
    return text ? voucherTextLines(*text) : QStringList();
}

int count(const QStringList& lines, const QString& part)
{
    // Counts lines, not occurrences: a line that holds the part twice still adds one.
    int n = 0;
    for (const QString& l : lines)
        n += l.contains(part) ? 1 : 0;
    return n;
}

int lineOf(const QStringList& lines, const QString& part, int from = 0)
{
    // The part may stand anywhere in the line; -1 means that no line from `from` onward has it.
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].contains(part))
            return i;
    return -1;
}

}  // namespace

TEST(VoucherText, TwoContraLinesStandFramedUnderTheHeadingWithTheTotals)
{
    const vouchers::Voucher v =
        test::makeVoucher(VoucherKindId::Contra, 7, kDay,
                          {test::voucherLine("D", "Cash", 1500.5, "CHQ 4411", "to cash"),
                           test::voucherLine("C", "State Bank", 1500.5)});
    const QStringList lines = printed(v);
    // 18 lines: 10 of heading, 3 for each of the two voucher lines, the totals and the closing
    // rule. The longest narration, \"to cash\", is shorter than its caption, so the column keeps
    // the 9 letters of NARRATION and the rule is 91 + 9 + 3 = 103 signs. The side without an
    // amount, a missing reference and a missing narration print as blanks of full column width,
    // which keeps the bars aligned.
    const QStringList expected = {
        "                                             CITY TRADERS",
        "",
        "                                            CONTRA VOUCHER",
        "",
        "                                                   ",
        "",
        "          COMPUTTER CONTRA VOUCHER NO  7  DATE: 10/06/2024",
        "          "
        "=========================================================================================="
        "=============",
        "          |  D/C | ACCOUNT                      | DEBIT (Rs.)     | CREDIT (Rs.)    | "
        "VOUCHER NO      | NARRATION | ",
        "          "
        "=========================================================================================="
        "=============",
        "          |  D   | Cash                         | 1500.5          |                 | CHQ "
        "4411        | to cash   | ",
        "          |                                                                               "
        "                        |",
        "          "
        "|-----------------------------------------------------------------------------------------"
        "--------------|",
        "          |  C   | State Bank                   |                 | 1500.5          |     "
        "            |           | ",
        "          |                                                                               "
        "                        |",
        "          "
        "|-----------------------------------------------------------------------------------------"
        "--------------|",
        "          |  TOTAL                              | 1500.5          | 1500.5          |",
        "          "
        "=========================================================================================="
        "=============",
    };
    EXPECT_EQ(lines, expected) << lines.join('\n').toStdString();
}

TEST(VoucherText, EachKindHasItsTitleAndNumberLabelAndTheReceiptHasNone)
{
    struct Case {
        VoucherKindId kind;
        const char* title;
        const char* label;
        const char* reference;  // the heading of column 5: whole, or cut to 15 by the journal
    };
    // The reference column is 15 wide. The payment prints its 17-letter caption whole and so
    // pushes the next bar right, the journal keeps the first 15 characters, the last of them a
    // blank, and the contra's shorter caption is padded.
    const Case cases[] = {
        {VoucherKindId::Payment, "PAYMENT VOUCHER",
         "COMPUTTER PAYMENT VOUCHER NO  12  DATE: ", "| VOUCHER / BILL NO | "},
        {VoucherKindId::Journal, "JOURNAL VOUCHER",
         "COMPUTTER JOURNAL VOUCHER NO  12  DATE: ", "| VOUCHER / BILL  | "},
        {VoucherKindId::Contra, "CONTRA VOUCHER",
         "COMPUTTER CONTRA VOUCHER NO  12  DATE: ", "| VOUCHER NO      | "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        vouchers::Voucher v = payment(2);
        // Only the kind changes between the cases, so a difference in title, label or caption
        // comes from the kind alone.
        v.kind = c.kind;
        const QStringList lines = printed(v);
        ASSERT_EQ(lines.size(), 18);
        EXPECT_EQ(lines[2].trimmed(), c.title);
        EXPECT_EQ(lines[6], QString(10, u' ') + c.label + "10/06/2024");
        EXPECT_TRUE(lines[8].contains(c.reference)) << lines[8].toStdString();
    }
    vouchers::Voucher receipt = payment(2);
    receipt.kind = VoucherKindId::Receipt;
    // A receipt has no text form: the result is an empty optional, not an empty page.
    EXPECT_FALSE(voucherText(receipt, "CITY TRADERS").has_value());
}

TEST(VoucherText, TwentyFiveLinesAPageWithTheHeadingAndLabelOnEveryPage)
{
    struct Case {
        int lines;
        int fileLines;
        int pages;
    };
    // 10 heading lines, 3 a voucher line, the totals and a rule; 3 + 10 more for each break.
    const Case cases[] = {{0, 12, 1},   {2, 18, 1},   {24, 84, 1},  {25, 100, 2},
                          {26, 103, 2}, {50, 188, 3}, {104, 376, 5}};
    // With n voucher lines there are n / 25 breaks, rounded down, and 12 + 3n + 13 lines for each
    // break. For 104 lines that is 12 + 312 + 4 * 13 = 376 on 5 pages; for 50 it is 12 + 150 + 26
    // = 188, the third page holding only the heading and the totals.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const QStringList lines = printed(payment(c.lines));
        EXPECT_EQ(lines.size(), c.fileLines);
        EXPECT_EQ(count(lines, "COMPUTTER PAYMENT VOUCHER NO  12"), c.pages);
        EXPECT_EQ(count(lines, "CITY TRADERS"), c.pages);
        // A page names the one that follows it, so the last page has no such line.
        EXPECT_EQ(count(lines, "Cont...on Page"), c.pages - 1);
        EXPECT_EQ(count(lines, "|  TOTAL"), 1);
        // The totals stand once, on the last page, just above the closing rule.
        EXPECT_TRUE(lines[lines.size() - 2].contains("|  TOTAL"));
        EXPECT_TRUE(lines.last().trimmed().startsWith("====="));
    }
}

TEST(VoucherText, TheBreakComesBeforeLineTwentySixEvenWhenNoneFollows)
{
    const QStringList at25 = printed(payment(25));
    const int cont = lineOf(at25, "Cont...on Page");
    ASSERT_EQ(cont, 86);  // the heading, 25 lines of 3, the rule
    EXPECT_TRUE(at25[cont - 1].trimmed().startsWith("====="));
    EXPECT_EQ(at25[cont], QString(60, u' ') + "Cont...on Page 2");
    EXPECT_EQ(at25[cont + 1], QString());
    EXPECT_EQ(at25.mid(cont + 2, 10), at25.mid(0, 10)) << "the heading again";
    EXPECT_TRUE(at25[cont + 12].contains("|  TOTAL")) << "no voucher line on page 2";

    const QStringList at26 = printed(payment(26));
    EXPECT_TRUE(at26[cont + 12].startsWith("          |  C   | State Bank"));
    const QStringList all = printed(payment(104));
    // Four full pages of 88 lines come first, and a page line is the last but one of its page: 352
    // - 2 = 350.
    EXPECT_EQ(lineOf(all, "Cont...on Page 5"), 4 * 88 - 2);
}

TEST(VoucherText, TheContrasWidthsFollowTheLongestAccountAndNarration)
{
    // Longest account 20, longest narration 30: heading width 113, rule 121 + 3.
    vouchers::Voucher v = test::makeVoucher(
        VoucherKindId::Contra, 3, kDay,
        {test::voucherLine("D", "Electricity Charges.", 750, "", QString(30, u'n').toLatin1()),
         test::voucherLine("C", "Cash", 750)});
    const QString company(30, u'c');
    QStringList lines = printed(v, company);
    EXPECT_EQ(lines[0], QString(10 + 42, u' ') + company) << "41.5 goes to 42";
    EXPECT_EQ(lines[2], QString(10 + 50, u' ') + "CONTRA VOUCHER") << "49.5 goes to 50";
    EXPECT_EQ(lines[4], QString(10 + 56, u' ')) << "56.5 goes to 56";
    // 91 + 30 + 3: in a contra the narration sets the rule's length, not the account.
    EXPECT_EQ(lines[7], QString(10, u' ') + QString(124, u'='));
    // Row, framed and dash lines all end at the same bar.
    for (int i : {8, 10, 11, 12, 13})
        EXPECT_EQ(lines[i].trimmed().size(), 126) << i;

    // A 40-character narration makes its column 40 wide on every line; a 30-character account
    // prints its first 28.
    v.lines[0].narration = QString(40, u'x');
    // These are 29 characters, and the letter added next makes 30. The account column stays 28
    // wide, so the last two are dropped.
    v.lines[0].account = QStringLiteral("Electricity Charges Of The Sh");
    v.lines[0].account += u'p';
    lines = printed(v);
    EXPECT_TRUE(lines[8].endsWith("| NARRATION" + QString(31, u' ') + " | "));
    EXPECT_TRUE(lines[10].contains("| Electricity Charges Of The S | 750"));
    EXPECT_TRUE(lines[10].endsWith("| " + QString(40, u'x') + " | "));
    // The credit line has no narration, yet its cell is filled to the 40 of the other line's,
    // after the blank that follows the bar.
    EXPECT_TRUE(lines[13].endsWith("|" + QString(41, u' ') + " | "));
    EXPECT_EQ(lines[7].size(), 10 + 91 + 40 + 3);
}

// The payment's frame is as wide as its longest account, mLC: the rules F + 3 with F = 91 +
// mLC, the NARRATION column mLC wide (a longer narration written whole), the reference
// heading whole. The measure stops at the first line without an account.
TEST(VoucherText, ThePaymentsFrameFollowsTheLongestAccountAndItsReferenceHeadingIsWhole)
{
    // A negative count becomes 0, so the helper yields an empty text for it.
    const auto bl = [](int n) { return QString(std::max(n, 0), u' '); };
    const QStringList headings = {"D/C",          "ACCOUNT",           "DEBIT (Rs.)",
                                  "CREDIT (Rs.)", "VOUCHER / BILL NO", "NARRATION"};
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        int mLC;
        int mC6;
        QString narrationHeading;  // the heading line's last cell
        QStringList rowLines;      // lines 10 and 13
    };
    // In the first case State Bank gives mLC 10 and \"monthly rent\" gives mC6 12. In the second
    // the measure stops at once, and the captions ACCOUNT and NARRATION leave their own lengths, 7
    // and 9; the 27-letter account and the 17-letter narration below do not count, yet both are
    // printed whole.
    const Case cases[] = {
        {"State Bank the longest account, the narration longer than it",
         {{"D", "Rent", "1000", "0", "0", "monthly rent"},
          {"C", "State Bank", "0", "1000", "0", ""}},
         10,
         12,
         "NARRATION" + bl(1) + " | ",
         {bl(10) + "|  D   | Rent" + bl(24) + " | 1000" + bl(11) + " | 0" + bl(14) + " | 0" +
              bl(14) + " | monthly rent | ",
          bl(10) + "|  C   | State Bank" + bl(18) + " | 0" + bl(14) + " | 1000" + bl(11) + " | 0" +
              bl(14) + " | " + bl(10) + " | "}},
        {"a line without an account ends the measure",
         {{"D", "", "1000", "0", "0", ""},
          {"C", "Electricity Board Of Kerala", "0", "1000", "0", "a narration below"}},
         7,
         9,
         "NARRATION | ",
         {bl(10) + "|  D   | " + bl(28) + " | 1000" + bl(11) + " | 0" + bl(14) + " | 0" + bl(14) +
              " | " + bl(7) + " | ",
          bl(10) + "|  C   | Electricity Board Of Kerala" + bl(1) + " | 0" + bl(14) + " | 1000" +
              bl(11) + " | 0" + bl(14) + " | a narration below | "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by hand, with the three closing flags false, the text prints a 0 cell as 0,
        // whereas the vouchers that go through printed() leave the empty side blank.
        const VoucherText t{QString(),
                            QStringLiteral("PAYMENT VOUCHER"),
                            QStringLiteral("COMPUTTER PAYMENT VOUCHER NO "),
                            QStringLiteral("1"),
                            QStringLiteral("10/06/2024"),
                            headings,
                            c.rows,
                            QStringLiteral("1000"),
                            QStringLiteral("1000"),
                            false,
                            false,
                            false};
        const QStringList l = voucherTextLines(t);
        const int F = 91 + c.mLC;
        // The heading is centred over a width of its own, which counts the narration as well.
        // First case: 63 + 10 + 12 = 85 and (85 - 15) / 2 = 35 blanks before the title, while the
        // rules are 101 + 3 = 104 signs long.
        const int H = 63 + c.mLC + c.mC6;
        EXPECT_EQ(l[2], bl(10) + bl(int(std::nearbyint((H - 15) / 2.0))) + "PAYMENT VOUCHER");
        // With two voucher lines the rules are the two around the captions and the last line, 17.
        for (int i : {7, 9, 17})
            EXPECT_EQ(l[i], bl(10) + QString(F + 3, u'=')) << i;
        EXPECT_EQ(l[8], bl(10) + "|  D/C | ACCOUNT" + bl(21) + " | DEBIT (Rs.)" + bl(4) +
                            " | CREDIT (Rs.)" + bl(3) + " | VOUCHER / BILL NO | " +
                            c.narrationHeading);
        EXPECT_EQ(l[10], c.rowLines[0]);
        EXPECT_EQ(l[13], c.rowLines[1]);
        for (int i : {11, 14})
            EXPECT_EQ(l[i], bl(10) + u'|' + bl(F + 3) + u'|') << i;
        for (int i : {12, 15})
            EXPECT_EQ(l[i], bl(10) + u'|' + QString(F + 3, u'-') + u'|') << i;
    }
}

// The journal's frame: the NARRATION column and the rules are as wide as the longest account
// (A); the heading is centred over 63 + A + N. A narration longer than the column shows only
// what the column holds.
TEST(VoucherText, TheJournalsNarrationColumnAndRulesAreAsWideAsItsLongestAccount)
{
    const QString margin(10, u' ');
    // Pads but never cuts, so a text that must be shortened is cut before it comes here. The
    // explicit type is needed because std::max takes two arguments of one type and size() gives a
    // qsizetype.
    auto cell = [](const QString& text, int width) {
        return text + QString(std::max<qsizetype>(0, width - text.size()), u' ') + " | ";
    };
    struct Case {
        const char* firstNarration;
        const char* secondAccount;  // empty: a line with its side and no account
        const char* thirdAccount;   // a line below it; none when empty
        int account;                // the narration column's width
        int narration;              // the longest narration measured
        const char* narrationHeading;
    };
    const Case cases[] = {
        // Accounts of 4 and 13, narrations of 12 and none: W 88, R 104.
        {"MONTHLY RENT", "Mohan Traders", "", 13, 12, "NARRATION"},
        {"RENT FOR THE MONTH OF MAY", "Mohan Traders", "", 13, 25, "NARRATION"},
        // The measure stops at the line without an account; what is below it does not count.
        {"MONTHLY RENT", "", "Mohan Traders Limited", 7, 12, "NARRATI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstNarration + std::string(" / ") + c.secondAccount);
        std::vector<vouchers::VoucherLine> lines = {
            test::voucherLine("D", "Rent", 5000, "", c.firstNarration),
            test::voucherLine("C", c.secondAccount, 5000)};
        // The extra line comes last, so the indexes 10 to 13 checked below hold with or without
        // it; only the closing rule moves, which is why it is found from the list's size.
        if (*c.thirdAccount)
            lines.push_back(test::voucherLine("C", c.thirdAccount, 0));
        const QStringList out =
            printed(test::makeVoucher(VoucherKindId::Journal, 1, kDay, std::move(lines)));
        const int w = 63 + c.account + c.narration;
        const int r = 91 + c.account;
        EXPECT_EQ(out[2],
                  margin + QString(int(std::nearbyint((w - 15) / 2.0)), u' ') + "JOURNAL VOUCHER");
        EXPECT_EQ(out[4], margin + QString(int(std::nearbyint(w / 2.0)), u' '));
        for (int i : {7, 9, int(out.size()) - 1})
            EXPECT_EQ(out[i], margin + QString(r + 3, u'=')) << i;
        EXPECT_EQ(out[8], margin + "|  D/C | " + cell("ACCOUNT", 28) + cell("DEBIT (Rs.)", 15) +
                              cell("CREDIT (Rs.)", 15) + cell("VOUCHER / BILL ", 15) +
                              cell(c.narrationHeading, c.account));
        EXPECT_EQ(out[10],
                  margin + "|  D   | " + cell("Rent", 28) + cell("5000", 15) + cell("", 15) +
                      cell("", 15) +
                      cell(QString::fromLatin1(c.firstNarration).left(c.account), c.account));
        EXPECT_EQ(out[11], margin + "|" + QString(r + 2, u' ') + " |");
        EXPECT_EQ(out[12], margin + "|" + QString(r + 3, u'-') + "|");
        EXPECT_EQ(out[13], margin + "|  C   | " + cell(c.secondAccount, 28) + cell("", 15) +
                               cell("5000", 15) + cell("", 15) + cell("", c.account));
    }
}

// The journal cuts a narration and a reference to their columns; a figure is never cut, since a
// cut figure would be a wrong one: it widens its own line.
TEST(VoucherText, TheJournalCutsItsTextsToTheirColumnsButNeverAFigure)
{
    vouchers::Voucher v =
        test::makeVoucher(VoucherKindId::Journal, 3, kDay,
                          {test::voucherLine("D", "Mohan Traders", 12345678901234.5,
                                             "BILL 1234567890123", "abcdefghijklmnopqrstuvwx"),
                           test::voucherLine("C", "Rent", 12345678901234.5)});
    const QStringList lines = printed(v);
    const QString blanks15(15, u' ');
    // Mohan Traders, 13 letters, sets the narration column, so the 24 letters stop at m. The
    // reference keeps 15 of its 18 characters. The amount has 16 in a column of 15 and moves the
    // bars after it one place right.
    EXPECT_EQ(lines[10], QString(10, u' ') + "|  D   | Mohan Traders" + QString(15, u' ') +
                             " | 12345678901234.5 | " + blanks15 + " | BILL 1234567890 | " +
                             "abcdefghijklm | ");
    EXPECT_EQ(lines[16], QString(10, u' ') + "|  TOTAL" + QString(29, u' ') +
                             " | 12345678901234.5 | 12345678901234.5 |");
}

TEST(VoucherText, AmountsAndReferencesAreNeverCut)
{
    vouchers::Voucher v = payment(2);
    v.lines[0].debit = 1234567890.25;
    v.lines[1].credit = 1234567890.25;
    // 18 characters for a column of 15. A payment prints them whole, where a journal would keep
    // the first 15.
    v.lines[0].reference = QStringLiteral("BILL 1234567890123");
    const QStringList lines = printed(v);
    EXPECT_TRUE(lines[10].contains("| 1234567890.25   |                 | BILL 1234567890123 | "));
    EXPECT_TRUE(lines[16].contains("| 1234567890.25   | 1234567890.25   |"));
}

TEST(VoucherText, IsWrittenWholeWithCrLfAsUtf8AndAFailedWriteIsTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TRAIL.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is far longer than the new text, so writing over it without emptying it would
    // leave a tail of x, and the comparison of all bytes below would fail.
    old.write(QByteArray(20000, 'x'));
    old.close();
    // Letters outside Latin-1 in the company name make a wrong encoding show up in the bytes.
    const std::optional<VoucherText> text = voucherText(payment(2), "ಲೇಖ TRADERS");
    ASSERT_TRUE(text);
    ASSERT_EQ(writeVoucherText(*text, path), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes, (voucherTextLines(*text).join("\r\n") + "\r\n").toUtf8());
    // One for each of the 18 lines, the last included; the same count of bare line feeds shows
    // that none lacks its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), 18);
    EXPECT_EQ(bytes.count('\n'), 18);

    // A folder with the target's name cannot be opened as a file, which makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked"));
    EXPECT_NE(writeVoucherText(*text, dir.filePath("blocked")), QString());
}
