/*
 * Checks how unpaid bills are found, laid out and paid off. The list tests save bills for two
 * parties in two books and read back those that still have dues; the DuesRows tests need no file
 * and feed bills straight to the layout; the last test moves amounts between PAYMENT and DUES and
 * reads the columns back. In the tests that use a file, addParties comes before addBill, since the
 * bills refer to its accounts and its product.
 */
#include "engine/books/bills.h"

#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::books;
using lekha::test::TestDataFile;

namespace {

// The parties' accounts, the cash account and Pen in batch B1.
void addParties(TestDataFile& file)
{
    // OTHER is there so that a bill can belong to somebody else.
    test::addAccounts(file, {{"MEHTA & CO", "Sundry Creditors"},
                             {"OTHER", "Sundry Creditors"},
                             {"CASH", "Cash in Hands"}});
    test::addProduct(test::madeProduct(QStringLiteral("PEN"), QStringLiteral("Pen")));
    test::addBatch(file, QStringLiteral("Pen"), QStringLiteral("B1"), 1000);
}

// Bill `number` of `kind` to `party`, dated `number` days after 05-04-2024: one Pen for `net`
// without tax, `paid` of it at the counter.
void addBill(const entry::DocKind& kind, qint64 number, const char* party, double net,
             double paid = 0)
{
    // One Pen at rate `net` and 0 % tax makes the bill's net equal to `net`. Bill 3 is dated
    // 08-04-2024, which the list test relies on.
    test::storeTyped(kind,
                     {number, QDate(2024, 4, 5).addDays(int(number)), QString::fromLatin1(party),
                      QString(), QString(), paid},
                     {{"Pen", 1, net, 0}});
}

// Reads one figure of a bill from the year's table. An empty column comes back as 0, so a check
// for 0 does not tell NULL from a stored zero.
double column(TestDataFile& file, const char* table, const char* name, qint64 bill)
{
    return file
        .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?")
                    .arg(QString::fromLatin1(name), db::yt(QString::fromLatin1(table))),
                {bill})
        .toDouble();
}

}  // namespace

TEST(BillsWithDues, ListAPartysUnpaidBillsOfTheChosenBookOnly)
{
    TestDataFile file;
    addParties(file);
    // The bills are saved in the order 3, 1, 2, 4, so a list that merely followed the order of
    // entry would fail the checks on 2 and 3.
    addBill(entry::kPurchaseKind, 3, "MEHTA & CO", 1000);
    addBill(entry::kPurchaseKind, 1, "MEHTA & CO", 500, 500);  // paid up
    // The party's name is in small letters here and must still match; 800 less the 300 paid leaves
    // dues of 500.
    addBill(entry::kPurchaseKind, 2, "mehta & co", 800, 300);
    addBill(entry::kPurchaseKind, 4, "OTHER", 900);
    addBill(entry::kSaleKind, 9, "MEHTA & CO", 250);
    QSqlDatabase db = file.db();

    const auto purchases = billsWithDues(test::workingBooks(), BillBook::Purchase, "MEHTA & CO");
    ASSERT_TRUE(purchases);
    ASSERT_EQ(purchases->size(), 2u);
    EXPECT_EQ((*purchases)[0].number, 2);
    EXPECT_EQ((*purchases)[0].dues, 500);
    EXPECT_EQ((*purchases)[1].number, 3);
    EXPECT_EQ((*purchases)[1].date, QDate(2024, 4, 8));

    // The same party has a bill in the sale book too, and only the book asked for may decide which
    // bills come back.
    const auto sales = billsWithDues(test::workingBooks(), BillBook::Sale, "MEHTA & CO");
    ASSERT_TRUE(sales);
    ASSERT_EQ(sales->size(), 1u);
    EXPECT_EQ(sales->front().number, 9);
}

TEST(DuesRows, ThreeBillsLeaveRowFourEmptyAndTotalInRowFive)
{
    // The second bill's amount and dues differ, so swapped columns would show, and the third has
    // no valid date, which must print as empty text.
    const std::vector<DueBill> bills = {{11, QDate(2024, 4, 5), 1234567, 1234567},
                                        {12, QDate(2024, 5, 1), 98765, 765},
                                        {13, QDate(), 100, 50.5}};
    const auto rows = duesRows(bills);
    // A short list is filled up to fifteen numbered rows. The total stands one blank row below the
    // last bill: three bills take indexes 0 to 2, the blank is 3 and the total 4.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0].date, "05-04-2024");
    EXPECT_EQ(rows[0].bill, "11");
    EXPECT_EQ(rows[0].amount, "12,34,567.00");
    EXPECT_EQ(rows[1].amount, "98,765.00");
    EXPECT_EQ(rows[2].date, "");
    EXPECT_EQ(rows[3].bill, "");
    EXPECT_EQ(rows[3].sl, "4");
    EXPECT_EQ(rows[4].bill, "TOTAL");
    // 12,34,567 + 98,765 + 100 = 13,33,432, grouped the Indian way: three digits, then pairs.
    EXPECT_EQ(rows[4].amount, "13,33,432.00");
    EXPECT_EQ(rows[4].dues, "12,35,382.50");
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(rows[i].sl, QString::number(i + 1));
}

TEST(DuesRows, ALongerListShowsEveryBillAndItsTotal)
{
    std::vector<DueBill> bills;
    for (int i = 1; i <= 20; ++i)
        bills.push_back({i, QDate(2024, 4, i), 100, 10});
    const auto rows = duesRows(bills);
    // Twenty bills, a blank row and the total make 22 rows. Serial numbers stop at 15, so the
    // sixteenth row has none although it shows a bill.
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[19].bill, "20");
    EXPECT_EQ(rows[15].sl, "");
    EXPECT_EQ(rows[20].bill, "");
    EXPECT_EQ(rows[21].bill, "TOTAL");
    EXPECT_EQ(rows[21].dues, "200.00");

    // With no bills the same rule puts the total at index 1, below one blank row.
    const auto none = duesRows({});
    EXPECT_EQ(none[1].bill, "TOTAL");
    EXPECT_EQ(none[1].amount, "0.00");
}

TEST(BillSettlement, PaysUpToTheDuesOfThePartysOwnBill)
{
    TestDataFile file;
    addParties(file);
    // Bill 12 is the one to pay; 13 belongs to another party and 14 is already paid up, and both
    // must be refused.
    addBill(entry::kPurchaseKind, 12, "MEHTA & CO", 1000);
    addBill(entry::kPurchaseKind, 13, "OTHER", 1000);
    addBill(entry::kPurchaseKind, 14, "MEHTA & CO", 1000, 1000);
    // Nothing paid, as an older file leaves it: PAYMENT empty.
    file.exec(
        QStringLiteral("UPDATE %1 SET PAYMENT = NULL WHERE BILL_NO = 12").arg(db::yt("DPUR")));
    QSqlDatabase db = file.db();
    QString message;

    EXPECT_TRUE(
        settleBill(test::workingBooks(), BillBook::Purchase, 12, "MEHTA & CO", 400.5).ok(&message))
        << message.toStdString();
    // The NULL has to count as 0 when the amount is added, because in SQL NULL plus 400.5 stays
    // NULL.
    EXPECT_EQ(column(file, "DPUR", "PAYMENT", 12), 400.5);
    EXPECT_EQ(column(file, "DPUR", "DUES", 12), 599.5) << "what settles a bill comes off exactly";

    struct Refusal {
        qint64 bill;
        double amount;
        const char* text;
    };
    // Another party's bill, a paid bill and a number that does not exist get the same text. The
    // last case asks for one paisa more than the 599.50 still due.
    const Refusal refusals[] = {{13, 10, "BILL NO 13 IS NOT A DUE BILL OF THIS PARTY"},
                                {14, 10, "BILL NO 14 IS NOT A DUE BILL OF THIS PARTY"},
                                {99, 10, "BILL NO 99 IS NOT A DUE BILL OF THIS PARTY"},
                                {12, 599.51, "AMOUNT MORE THAN DUES OF BILL NO 12"}};
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(
            settleBill(test::workingBooks(), BillBook::Purchase, r.bill, "MEHTA & CO", r.amount)
                .ok(&message));
        EXPECT_EQ(message, r.text);
    }
    // Paying exactly the dues is allowed, and that it closes the bill also shows that the refused
    // attempts took nothing off.
    EXPECT_TRUE(
        settleBill(test::workingBooks(), BillBook::Purchase, 12, "MEHTA & CO", 599.5).ok(&message));
    EXPECT_EQ(column(file, "DPUR", "PAYMENT", 12), 1000);
    EXPECT_EQ(column(file, "DPUR", "DUES", 12), 0);

    // Two settlements are taken back as one amount. No party is passed, only the book, the bill
    // number and the 1,000 to return.
    EXPECT_TRUE(unsettleBill(test::workingBooks(), BillBook::Purchase, 12, 1000).ok(&message));
    EXPECT_EQ(column(file, "DPUR", "PAYMENT", 12), 0);
    EXPECT_EQ(column(file, "DPUR", "DUES", 12), 1000);
}
