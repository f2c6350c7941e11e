/*
 * Fills the ledger with items from a statement and follows it from records through pages to the
 * words in a real PDF. fillLedgerWithItems copies the statement's rows up to END into records and
 * puts headings and totals into the layout. paginate then turns both into drawing operations, and
 * writePdf puts those on paper. Some checks read the records and captions, others what was drawn,
 * since a value can be filled in and still be lost in printing.
 */
#include "print/fills/ledger_items_print.h"

#include "pdf_words.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::print;

namespace {

// A cash sale with its item and its total, then END. The figures agree with each other: 100.00 Dr.
// brought forward and 400.00 debited make 500.00 Dr.
books::StatementView someLedger()
{
    books::StatementView v;
    // Short rows are filled up to twelve cells, so a row written in a test can stop at the last
    // cell that matters. The cells are taken by value because more are added to them.
    auto row = [](QStringList cells) {
        while (cells.size() < 12)
            cells << QString();
        return books::StatementRow{cells, std::nullopt};
    };
    v.rows = std::vector<books::StatementRow>{
        row({"02-04-2024", "SALES", "21", "CASH", "", "", "", "", "400.00", "0.00", "500.00 Dr.",
             "counter sale"}),
        row({"02-04-2024", "SALES", "21", "Pen", "20", "10", "200"}),
        row({"", "", "", "", "", "TOTAL", "500"}), row({"END"})};
    v.openingText = "100.00 Dr.";
    v.closingText = "500.00 Dr.";
    v.debitTotalText = "400.00";
    v.creditTotalText = "0.00";
    return v;
}

}  // namespace

TEST(LedgerItemsPrint, ListsTheRowsAboveTheEndWithTheNarrationAndTheStatementsTotals)
{
    const LedgerItemsPrint p = fillLedgerWithItems(someLedger(), "Ganesh Stores", "Ravi Traders",
                                                   "01/04/2024", "30/04/2024");
    EXPECT_TRUE(p.layout.skipped().empty());
    ASSERT_EQ(p.records.rowCount(), 4) << "the three rows above END and an empty one";
    // The statement's 02-04-2024 comes out with points, and the month without its leading zero
    // while the day keeps its own.
    EXPECT_EQ(p.records.value(0, "tdate"), "02.4.2024");
    EXPECT_EQ(p.records.value(0, "nar"), "counter sale");
    EXPECT_EQ(p.records.value(1, "description"), "Pen");
    EXPECT_EQ(p.layout.control("LBLHD2")->caption, "ACCOUNT LEDGER");
    EXPECT_TRUE(p.layout.control("LBLHD3")->caption.endsWith("FROM 01/04/2024 TO 30/04/2024"));
    EXPECT_EQ(p.layout.control("LBLDBTOT")->caption, "400.00");
    EXPECT_TRUE(p.layout.control("LBLHD5")->caption.endsWith("CLOSING BALANCE 500.00 Dr."));

    const LedgerItemsPrint again = fillLedgerWithItems(someLedger(), "Ganesh Stores",
                                                       "Ravi Traders", "01/04/2024", "30/04/2024");
    EXPECT_EQ(again.records.rowCount(), 4) << "a second print starts afresh";
}

// Every row copied is followed by one empty record, printed as an empty detail line: after the
// rows above END, or after all 104 rows of a grid without END.
TEST(LedgerItemsPrint, TheRecordsEndWithAnEmptyOne)
{
    books::StatementView full = someLedger();
    full.rows = std::vector<books::StatementRow>(104, books::StatementRow{QStringList(12), {}});
    const struct {
        const char* name;
        books::StatementView view;
        int records;
    } cases[] = {{"three rows above END", someLedger(), 4},
                 {"104 rows, no END", full, 105},
                 {"no posting: the grid's 104 empty rows, no END", books::StatementView{}, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LedgerItemsPrint p = fillLedgerWithItems(c.view, "Ganesh Stores", "Ravi Traders",
                                                       "01/04/2024", "30/04/2024");
        ASSERT_EQ(p.records.rowCount(), c.records);
        for (const char* field :
             {"tdate", "tetype", "vouch", "description", "debit", "credit", "balance", "nar"})
            EXPECT_TRUE(p.records.value(c.records - 1, field).toString().isEmpty()) << field;
    }
    // On paper the empty record is a detail line's height between the last row and the totals.
    const LedgerItemsPrint p = fillLedgerWithItems(someLedger(), "Ganesh Stores", "Ravi Traders",
                                                   "01/04/2024", "30/04/2024");
    const PageDocument doc = paginate(p.layout, p.records);
    ASSERT_EQ(doc.pages.size(), 1u);
    // Both start below any real position, so a row or label that is not found shows up as a
    // failure. Records 1, 2 and 3, each 252 high, put the totals 756 below the top of the Pen row.
    double penRow = -1, total = -1;
    for (const DrawOp& op : doc.pages[0].ops)
        if (const auto* text = std::get_if<TextOp>(&op)) {
            if (text->origin.section == SectionRole::Detail && text->origin.row == 1)
                penRow = text->rect.top();
            if (text->origin.control == QLatin1String("Label4"))
                total = text->rect.top();
        }
    ASSERT_GE(penRow, 0);
    // The Pen row, the bill's TOTAL row (whose figures the layout does not show), the empty one.
    EXPECT_EQ(total - penRow, 3 * 252);
}

TEST(LedgerItemsPrint, TheRealPdfShowsTheNarrationAndTheBalances)
{
    const LedgerItemsPrint p = fillLedgerWithItems(someLedger(), "Ganesh Stores", "Ravi Traders",
                                                   "01/04/2024", "30/04/2024");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("ledger.pdf");
    // writePdf returns an empty string when the file was written. The directory, removed with dir
    // at the end of the test, has to last until pdfWords has read the file.
    ASSERT_EQ(writePdf(paginate(p.layout, p.records), pdf), QString());
    const auto words = test::pdfWords(pdf);
    for (const char* word :
         {"Ganesh", "counter", "Pen", "02.4.2024", "TOTAL", "OPENING", "CLOSING"})
        EXPECT_NE(test::findWord(words, word), nullptr) << word;
}

// The closing balance line is as long as the opening one, 170 blanks and its words: its
// figure reaches the paper with the words, below the totals.
TEST(LedgerItemsPrint, TheClosingBalancesFigureReachesThePaper)
{
    // These figures stand nowhere else in the ledger. The 500.00 Dr. of someLedger is also the
    // balance of the first row, so finding it on paper would prove nothing about the closing line.
    books::StatementView v = someLedger();
    v.openingText = "1,111.00 Dr.";
    v.closingText = "7,654.00 Cr.";
    const LedgerItemsPrint p =
        fillLedgerWithItems(v, "Ganesh Stores", "Ravi Traders", "01/04/2024", "30/04/2024");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("ledger.pdf");
    ASSERT_EQ(writePdf(paginate(p.layout, p.records), pdf), QString());
    const auto words = test::pdfWords(pdf);
    const test::PdfWord* total = test::findWord(words, "TOTAL");
    ASSERT_NE(total, nullptr);
    for (const char* figure : {"1,111.00", "7,654.00"})
        EXPECT_NE(test::findWord(words, figure), nullptr) << figure;
    const test::PdfWord* closing = test::findWord(words, "7,654.00");
    ASSERT_NE(closing, nullptr);
    // top is measured down the page, so the greater one is the lower on paper.
    EXPECT_GT(closing->top, total->top) << "in the report footer, under the totals";
}
