#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/statement_rows.h"
#include "engine/books/statements.h"
#include "engine/entry/doc_kind.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::books;
using lekha::test::addAccount;
using lekha::test::post;
using lekha::test::TestDataFile;

namespace {

const Period kApril{QDate(2024, 4, 1), QDate(2024, 4, 30)};

void billLine(TestDataFile& file, const char* table, qint64 bill, int sl, const QString& item,
              double qty, double rate)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, SL, ITEM, QTY, RATE, AMOUNT) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?)")
                  .arg(db::yt(table)),
              {bill, QDate(2024, 4, 2), sl, item, qty, rate, qty * rate});
}

void billHeader(TestDataFile& file, const char* table, qint64 bill, double gross, double net)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, GROSS, NET_AMOUNT) "
                             "VALUES (?, ?, ?, ?)")
                  .arg(db::yt(table)),
              {bill, QDate(2024, 4, 2), gross, net});
}

QStringList column(const StatementView& v, int cell)
{
    QStringList texts;
    for (const StatementRow& r : v.rows)
        texts << r.cells[cell];
    return texts;
}

}  // namespace

// A bill posting is its lines, the first on the posting's own row, then TOTAL and Net Amount;
// the Net Amount row carries what the posting put in the books and the running balance.
TEST(LedgerWithItems, ABillPostingIsItsLinesFromItsOwnRowThenItsSumsWithTheBalanceOnNetAmount)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    lekha::test::addSaleMasters(file);
    addAccount(file, "Ravi Traders", 100, 0);
    // Paid in part at the counter: the party's row carries the dues only.
    lekha::test::storeTyped(entry::kSaleKind,
                            {21, QDate(2024, 4, 2), "Ravi Traders", "SGST", {}, 100},
                            {{"Pen", 10, 20, 0}, {"Book", 2, 150, 0}});
    post(file, {"Ravi Traders", QDate(2024, 4, 3), "RECEIVE", 5, 0, 100});

    QSqlDatabase db = db::connection();
    const ItemStatement items = ledgerWithItems(test::workingBooks(), "Ravi Traders", kApril);
    ASSERT_EQ(items.statement.error, QString());
    const StatementView v = ledgerWithItemsView(items);
    EXPECT_EQ(column(v, 0), QStringList({"02-04-2024", "02-04-2024", "", "", "03-04-2024", "END"}));
    EXPECT_EQ(column(v, 1), QStringList({"SALES", "SALES", "", "", "RECEIVE", ""}));
    EXPECT_EQ(column(v, 3), QStringList({"Pen", "Book", "", "", "CASH", ""}));
    EXPECT_EQ(column(v, 5), QStringList({"10", "2", "TOTAL", "Net Amount", "", ""}));
    EXPECT_EQ(column(v, 6), QStringList({"200", "300", "500", "500", "", ""}));
    EXPECT_EQ(column(v, 8), QStringList({"", "", "", "400", "0.00", ""}))
        << "the bill counts by its dues, on its Net Amount row";
    EXPECT_EQ(column(v, 9), QStringList({"", "", "", "", "100.00", ""}));
    EXPECT_EQ(column(v, 10), QStringList({"", "", "", "500.00 Dr.", "400.00 Dr.", ""}));

    // Lines lead to the bill; the sums and the end row lead nowhere.
    const DocumentRef bill{DocumentKind::Sale, 21};
    EXPECT_EQ(v.rows[0].document, bill);
    EXPECT_EQ(v.rows[1].document, bill);
    EXPECT_FALSE(v.rows[2].document);
    EXPECT_FALSE(v.rows[3].document);
    EXPECT_FALSE(v.rows[5].document);

    // The closing is the account ledger's.
    const StatementView plain =
        accountLedgerView(accountLedger(test::workingBooks(), "Ravi Traders", kApril), true);
    EXPECT_EQ(v.closing.amount, plain.closing.amount);
    EXPECT_EQ(v.closingText, "400.00 Dr.");
    EXPECT_EQ(v.debitTotalText, "400.00");
}

// The older return windows' postings open into their bills; today's return windows' postings
// ("SALE RET", "PUR. RET.") are plain rows, whatever lines their numbers have.
TEST(LedgerWithItems, OnlyTheOlderReturnTypesShowTheirLines)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 0);
    post(file, {"Ravi Traders", QDate(2024, 4, 2), "SALE RET", 3, 0, 40});
    post(file, {"Ravi Traders", QDate(2024, 4, 3), "PURC RET", 4, 60, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 4), "CHALLAN", 3, 5, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 5), "PUR. RET.", 4, 10, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 6), "SALES RET", 3, 0, 40});
    billLine(file, "SRR", 3, 1, "Pen", 2, 20);
    billHeader(file, "DSRR", 3, 40, 40);
    billLine(file, "PRR", 4, 1, "Ink", 3, 20);

    QSqlDatabase db = db::connection();
    const StatementView v =
        ledgerWithItemsView(ledgerWithItems(test::workingBooks(), "Ravi Traders", kApril));
    EXPECT_EQ(column(v, 1), QStringList({"SALE RET", "PURC RET", "CHALLAN", "PUR. RET.",
                                         "SALES RET", "", "", ""}));
    EXPECT_EQ(column(v, 3), QStringList({"CASH", "Ink", "CASH", "CASH", "Pen", "", "", ""}));
    EXPECT_EQ(column(v, 8), QStringList({"0.00", "60", "5.00", "10.00", "", "", "", ""}));
    EXPECT_EQ(column(v, 9), QStringList({"40.00", "", "0.00", "0.00", "", "", "40", ""}));
    EXPECT_EQ(column(v, 10), QStringList({"40.00 Cr.", "20.00 Dr.", "25.00 Dr.", "35.00 Dr.", "",
                                          "", "5.00 Cr.", ""}));
    EXPECT_EQ(column(v, 5), QStringList({"", "3", "", "", "2", "TOTAL", "Net Amount", ""}));
    EXPECT_FALSE(v.rows[0].document) << "a type of the account ledgers opens nothing here";
    EXPECT_FALSE(v.rows[3].document);
    EXPECT_EQ(v.rows[1].document, (DocumentRef{DocumentKind::PurchaseReturn, 4}));
    EXPECT_EQ(v.rows[4].document, (DocumentRef{DocumentKind::SaleReturn, 3}));
    EXPECT_FALSE(v.rows[2].document) << "a challan opens nothing";
}

TEST(LedgerWithItems, WithoutPostingsHasNoRowsNotEvenTheEndRow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 250);
    QSqlDatabase db = db::connection();
    const StatementView v =
        ledgerWithItemsView(ledgerWithItems(test::workingBooks(), "Ravi Traders", kApril));
    EXPECT_EQ(v.rows.size(), 0u);
    EXPECT_EQ(v.openingText, "250.00 Cr.");
    EXPECT_EQ(v.closingText, "250.00 Cr.");
}

// Bills saved by their kinds' stores, in their parties' ledgers: the lines from the posting's
// row, TOTAL with the gross, Net Amount with the net as issued, and on that row the side the
// posting takes in the books with the running balance; a bill paid in part counts by its dues.
TEST(LedgerWithItems, EachKindsBillShowsItsLinesAndCountsOnItsNetAmountRow)
{
    struct Case {
        const entry::DocKind& kind;
        double paid;
        bool debit;  // the side the party's posting takes
    };
    const Case cases[] = {
        {entry::kSaleKind, 0, true},
        {entry::kSaleKind, 100, true},
        {entry::kPurchaseKind, 0, false},
    };
    const Period june{QDate(2024, 6, 1), QDate(2024, 6, 30)};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.postings.ETYPE) + " paid " + std::to_string(c.paid));
        test::SavedBills b;
        const QString party = test::partyOf(c.kind);
        const entry::Document d =
            test::storeTyped(c.kind, {7, test::kSaleDate, party, "SGST", {}, c.paid},
                             {{"Pen", 2, 100}, {"Ink", 1, 50}});
        // The books take the net in whole rupees, and the Net Amount row shows the bill so.
        const double counted = money::rupees(d.totals.NETTOT) - c.paid;
        QSqlDatabase db = b.file.db();
        const StatementView v =
            ledgerWithItemsView(ledgerWithItems(test::workingBooks(), party, june));
        ASSERT_EQ(v.rows.size(), 5u) << "two lines, TOTAL, Net Amount, END";
        EXPECT_EQ(column(v, 0), QStringList({"15-06-2024", "15-06-2024", "", "", "END"}));
        EXPECT_EQ(column(v, 1),
                  QStringList({c.kind.postings.ETYPE, c.kind.postings.ETYPE, "", "", ""}));
        EXPECT_EQ(column(v, 2), QStringList({"7", "7", "", "", ""}));
        EXPECT_EQ(column(v, 3), QStringList({"Pen", "Ink", "", "", ""}));
        EXPECT_EQ(column(v, 5), QStringList({"2", "1", "TOTAL", "Net Amount", ""}));
        EXPECT_EQ(v.rows[2].cells[6], money::plainText(d.totals.TOT));
        EXPECT_EQ(v.rows[3].cells[6], money::plainText(money::rupees(d.totals.NETTOT)));
        const QString amount = money::plainText(counted);
        EXPECT_EQ(column(v, 8), QStringList({"", "", "", c.debit ? amount : "", ""}));
        EXPECT_EQ(column(v, 9), QStringList({"", "", "", c.debit ? "" : amount, ""}));
        EXPECT_EQ(column(v, 10), QStringList({"", "", "", v.closingText, ""}));
        EXPECT_EQ(v.closing.amount, counted);
        EXPECT_EQ(c.debit ? v.debitTotalText : v.creditTotalText, format::threesText(counted));
    }
}

// The returns saved by today's return windows post "SALE RET" and "PUR. RET.": plain rows with
// the posting's amounts, no lines, and no document to open from this ledger.
TEST(LedgerWithItems, ReturnsSavedTodayArePlainPostingRows)
{
    struct Case {
        const entry::DocKind& kind;
        bool debit;  // the side the party's posting takes
    };
    const Case cases[] = {{entry::kSalesReturnKind, false}, {entry::kPurchaseReturnKind, true}};
    const Period june{QDate(2024, 6, 1), QDate(2024, 6, 30)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.postings.ETYPE);
        test::SavedBills b;
        const QString party = test::partyOf(c.kind);
        const entry::Document d = test::storeTyped(
            c.kind, {7, test::kSaleDate, party, "SGST", {}, 0}, {{"Pen", 2, 100}, {"Ink", 1, 50}});
        const QString amount = bookAmount(money::rupees(d.totals.NETTOT));
        QSqlDatabase db = b.file.db();
        const StatementView v =
            ledgerWithItemsView(ledgerWithItems(test::workingBooks(), party, june));
        ASSERT_EQ(v.rows.size(), 2u) << "the posting's row, then END";
        EXPECT_EQ(v.rows[0].cells[1], c.kind.postings.ETYPE);
        EXPECT_EQ(v.rows[0].cells[2], "7");
        EXPECT_EQ(v.rows[0].cells[5], "") << "no quantity: no line";
        EXPECT_EQ(v.rows[0].cells[8], c.debit ? amount : "0.00");
        EXPECT_EQ(v.rows[0].cells[9], c.debit ? "0.00" : amount);
        EXPECT_EQ(v.rows[0].cells[10], v.closingText);
        EXPECT_FALSE(v.rows[0].document);
        EXPECT_EQ(v.rows[1].cells[0], "END");
    }
}
