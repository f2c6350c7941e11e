#include "engine/books/statement_rows.h"
#include "engine/books/statements.h"
#include "support/ledger_fixture.h"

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

TEST(LedgerWithItems, ABillPostingIsFollowedByItsLinesAndItsSums)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 100, 0);
    // Paid in part at the counter: the party's row carries the dues only.
    post(file, {"Ravi Traders", QDate(2024, 4, 2), "SALES", 21, 400, 0});
    billLine(file, "SALES", 21, 2, "Book", 2, 150);
    billLine(file, "SALES", 21, 1, "Pen", 10, 20);
    billHeader(file, "DSALE", 21, 500, 500);
    post(file, {"Ravi Traders", QDate(2024, 4, 3), "RECEIVE", 5, 0, 100});

    QSqlDatabase db = db::connection();
    const ItemStatement items = ledgerWithItems(db, "Ravi Traders", kApril);
    ASSERT_EQ(items.statement.error, QString());
    const StatementView v = ledgerWithItemsView(items);
    EXPECT_EQ(column(v, 3), QStringList({"CASH", "Pen", "Book", "", "", "CASH", ""}));
    EXPECT_EQ(column(v, 5), QStringList({"", "10", "2", "TOTAL", "Net Amount", "", ""}));
    EXPECT_EQ(column(v, 6), QStringList({"", "200", "300", "500", "500", "", ""}));
    EXPECT_EQ(v.rows[0].cells[8], "400.00");
    EXPECT_EQ(v.rows[0].cells[10], "500.00 Dr.");
    EXPECT_EQ(v.rows[5].cells[10], "400.00 Dr.");
    EXPECT_EQ(v.rows[6].cells[0], "END");
    EXPECT_EQ(v.rows[4].cells[8] + v.rows[4].cells[9] + v.rows[4].cells[10], QString())
        << "the net amount is detail, not a posting";

    // Lines lead to the bill; the sums and the end row lead nowhere.
    const DocumentRef bill{DocumentKind::Sale, 21};
    EXPECT_EQ(v.rows[1].document, bill);
    EXPECT_EQ(v.rows[2].document, bill);
    EXPECT_FALSE(v.rows[3].document);
    EXPECT_FALSE(v.rows[6].document);

    // The closing is the account ledger's.
    const StatementView plain = accountLedgerView(accountLedger(db, "Ravi Traders", kApril), true);
    EXPECT_EQ(v.closing.amount, plain.closing.amount);
    EXPECT_EQ(v.closingText, "400.00 Dr.");
    EXPECT_EQ(v.debitTotalText, "400.00");
}

TEST(LedgerWithItems, ReturnsShowTheirLinesUnderTheNewAndTheOlderType)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 0);
    post(file, {"Ravi Traders", QDate(2024, 4, 2), "SALE RET", 3, 0, 40});
    post(file, {"Ravi Traders", QDate(2024, 4, 3), "PURC RET", 4, 60, 0});
    post(file, {"Ravi Traders", QDate(2024, 4, 4), "CHALLAN", 3, 5, 0});
    billLine(file, "SRR", 3, 1, "Pen", 2, 20);
    billHeader(file, "DSRR", 3, 40, 40);
    billLine(file, "PRR", 4, 1, "Ink", 3, 20);

    QSqlDatabase db = db::connection();
    const StatementView v = ledgerWithItemsView(ledgerWithItems(db, "Ravi Traders", kApril));
    EXPECT_EQ(column(v, 3), QStringList({"CASH", "Pen", "", "", "CASH", "Ink", "CASH", ""}));
    EXPECT_EQ(v.rows[1].document, (DocumentRef{DocumentKind::SaleReturn, 3}));
    EXPECT_EQ(v.rows[5].document, (DocumentRef{DocumentKind::PurchaseReturn, 4}));
    EXPECT_FALSE(v.rows[6].document) << "a challan opens nothing";
    EXPECT_EQ(v.rows[6].cells[10], "25.00 Dr.");
}

TEST(LedgerWithItems, WithoutPostingsListsOnlyTheEndRow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi Traders", 0, 250);
    QSqlDatabase db = db::connection();
    const StatementView v = ledgerWithItemsView(ledgerWithItems(db, "Ravi Traders", kApril));
    ASSERT_EQ(v.rows.size(), 1u);
    EXPECT_EQ(v.rows[0].cells[0], "END");
    EXPECT_EQ(v.openingText, "250.00 Cr.");
    EXPECT_EQ(v.closingText, "250.00 Cr.");
}
