#include "exchange/textprint/ledger_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace lekha::exchange;

namespace {

LedgerText statement(int postings)
{
    LedgerText t{"Ganesh Stores",
                 "ACCONT LEDGER",
                 "Ravi Traders",
                 "01/04/2024",
                 "31/03/2025",
                 "100.00 Dr.",
                 "200.00 Dr.",
                 "100.00",
                 "0.00",
                 {},
                 15};
    // A row's fields run date, type, number, account, debit, credit, balance, narration; the tests
    // below overwrite them by index, 3 being the account and 7 the narration. Numbering from 1
    // lets a test recognise a posting by its place.
    for (int i = 1; i <= postings; ++i)
        t.rows.push_back({"02-04-2024", "SALES", QString::number(i), "CASH", "100.00", "0.00",
                          "200.00", "bill"});
    return t;
}

int lineOf(const QStringList& lines, const QString& start, int from = 0)
{
    // Indentation is ignored, so the text sought must open the line's visible part. The result is
    // -1 when no line from `from` onward matches.
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].trimmed().startsWith(start))
            return i;
    return -1;
}

}  // namespace

TEST(LedgerText, WithoutPostingsTheHeadingIsFollowedAtOnceByTheTotals)
{
    const QStringList lines = ledgerTextLines(statement(0));
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QString(54, ' ') + "Ganesh Stores") << "4 and 50 blanks for 13 letters";
    EXPECT_EQ(lines[2], QString(54, ' ') + "ACCONT LEDGER");
    EXPECT_EQ(lines[4],
              "    ACCOUNT : Ravi Traders" + QString(92, ' ') + "From 01/04/2024 to 31/03/2025");
    EXPECT_EQ(lines[6], QString(110, ' ') + "OPENING BALANCE 100.00 Dr.");
    EXPECT_EQ(lines[8], "    " + QString(140, '='));
    EXPECT_TRUE(
        lines[9].endsWith("NARRATION  "
                          "  |"))
        << "the NARRATION field is 11 wide";
    EXPECT_TRUE(lines[9].startsWith("    |  DATE         | TYPE     | VCH/BILL | PARTICULARS"));
    EXPECT_EQ(lines[11],
              "    |        TOTAL" + QString(47, ' ') + " | 100.00      | 0.00        |");
    EXPECT_EQ(lines[13], QString(110, ' ') + "CLOSING BALANCE 200.00 Dr.");
}

TEST(LedgerText, TwentyFourPostingsFillOnePageAndTheTwentySixthOpensTheSecond)
{
    struct Case {
        int postings;
        int pages;
    };
    // A page takes 25 postings and breaks after the 25th even if nothing follows. So 24 stay on
    // one page, 25 leave only the totals for page 2, and 26 put posting 26 there.
    for (const Case& c : {Case{24, 1}, Case{25, 2}, Case{26, 2}}) {
        const QStringList lines = ledgerTextLines(statement(c.postings));
        const int pageLine = lineOf(lines, "Cont...on Page ");
        EXPECT_EQ(pageLine >= 0 ? 2 : 1, c.pages) << c.postings;
        if (pageLine < 0)
            continue;
        EXPECT_EQ(lines[pageLine], QString(60, ' ') + "Cont...on Page 2");
        EXPECT_EQ(lineOf(lines, "OPENING BALANCE", pageLine), -1) << "the opening is not repeated";
        EXPECT_TRUE(lines[pageLine + 9].startsWith("    |  DATE        | TYPE"))
            << "a later page's DATE field is followed by one blank";
        const int firstRow = pageLine + 11;
        if (c.postings == 26)
            EXPECT_TRUE(lines[firstRow].contains("| 26 ")) << lines[firstRow].toStdString();
        else
            EXPECT_TRUE(lines[firstRow].trimmed().startsWith("|        TOTAL"));
    }
}

TEST(LedgerText, LongAccountsAndNarrationsGoOnInAContinuationLine)
{
    struct Case {
        const char* account;
        const char* narration;
        bool continued;
        const char* accountPiece;
        const char* narrationPiece;
    };
    const QString twentyOne = "ABCDEFGHIJKLMNOPQRSTU";
    // The two limits differ. An account of 21 letters already brings a continuation line, though
    // its piece is empty; with 26 letters the piece starts at the 22nd, V. A narration of 25
    // letters brings none, and one of 26 carries over its last letter, Z.
    for (const Case& c : {Case{"ABCDEFGHIJKLMNOPQRST", "short", false, "", ""},
                          Case{"ABCDEFGHIJKLMNOPQRSTU", "short", true, "", ""},
                          Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "short", true, "VWXYZ", ""},
                          Case{"CASH", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, "", "Z"},
                          Case{"CASH", "ABCDEFGHIJKLMNOPQRSTUVWXY", false, "", ""}}) {
        LedgerText t = statement(1);
        t.rows[0][3] = c.account;
        t.rows[0][7] = c.narration;
        const QStringList lines = ledgerTextLines(t);
        const QString next = lines[12];
        // The line below a posting is otherwise a frame of unbroken blanks. Column bars are what
        // mark a continuation line, even when both of its pieces are empty, as in the second case.
        EXPECT_EQ(!next.startsWith("    |" + QString(137, ' ')), c.continued) << c.account;
        if (!c.continued)
            continue;
        const QString expected =
            "    |" + QString(14, ' ') + " | " + QString(8, ' ') + " | " + QString(8, ' ') + " | " +
            QString(c.accountPiece).leftJustified(21) + " |" + QString(12, ' ') + " | " +
            QString(11, ' ') + " | " + QString(17, ' ') + " | " +
            QString(c.narrationPiece).leftJustified(25) + "  | ";
        EXPECT_EQ(next, expected) << c.account << " / " << c.narration;
    }
}

TEST(LedgerText, ATooLongTextWidensItsFieldInsteadOfBeingCut)
{
    LedgerText t = statement(1);
    t.rows[0][1] = "CREDIT NOTE";
    t.typeWidth = 8;
    // 14 characters in a field of 11: the bar follows after a single blank and the rest of the row
    // moves right.
    t.rows[0][4] = "1,23,45,678.00";
    const QString row = ledgerTextLines(t)[11];
    EXPECT_TRUE(row.contains("| CREDIT NOTE | 1 ")) << row.toStdString();
    EXPECT_TRUE(row.contains("| 1,23,45,678.00 | 0.00 ")) << row.toStdString();
}

TEST(LedgerText, TheFileEndsEveryLineWithCrLfAndAFailedWriteIsTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("LEDGER.txt");
    ASSERT_EQ(writeLedgerText(statement(1), path), QString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so Qt leaves the line ends as they are on disk.
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("CLOSING BALANCE 200.00 Dr.\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    EXPECT_NE(writeLedgerText(statement(1), dir.filePath("no/such/folder/LEDGER.txt")), QString());
}

TEST(LedgerText, TheBankBooksTypesAndNumbersStandUnderTheirCaptions)
{
    LedgerText t = statement(1);
    t.title = "BANK RECONCILLATION";
    t.account = "Bank Accounts";
    t.typeWidth = 8;
    t.rows[0][1] = "PAYMENT";
    const QStringList lines = ledgerTextLines(t);
    // Six letters more than the 13-letter titles above, so the title starts at 50 instead of 54.
    EXPECT_EQ(lines[2], QString(50, ' ') + "BANK RECONCILLATION");
    EXPECT_TRUE(lines[4].startsWith("    ACCOUNT : Bank Accounts"));
    EXPECT_TRUE(lines[11].startsWith("    |  02-04-2024   | PAYMENT  | 1        | CASH"))
        << lines[11].toStdString();
    // 4 blanks of margin and the 140 signs of the rule.
    EXPECT_EQ(lines[11].size(), 144) << "as long as a double rule";
}
