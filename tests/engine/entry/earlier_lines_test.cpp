/*
 * Checks the list of earlier bills shown for an item and a party, for sales and for purchases.
 * Each test makes its own data file, writes bill lines into it by plain SQL, and then asks
 * earlierLines for one table, party and item. The party's own lines come first; when there are
 * none, the lines of all parties are given instead and toOthers is set. The order of the result
 * matters as much as its content, so the bill numbers are compared as a sequence.
 */
#include "engine/entry/earlier_lines.h"

#include "engine/db/database.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::TestDataFile;

namespace {

// The table name goes into the text because SQL takes no placeholder there, while the values are
// bound. Every line gets a discount of 5. Deals and given quantity are stored as NULL unless
// passed, which makes a line without a scheme.
void line(TestDataFile& file, const char* table, qint64 bill, const QDate& date,
          const QString& party, const QString& item, double rate, QVariant deals = {},
          QVariant given = {})
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, RATE, Dsdisp, "
                             "D_SCH_DEALS, D_SCH_QTY) VALUES (?, ?, ?, ?, ?, 5, ?, ?)")
                  .arg(db::yt(QString::fromLatin1(table))),
              {bill, date, party, item, rate, deals, given});
}

void sale(TestDataFile& file, qint64 bill, const QDate& date, const QString& party,
          const QString& item, double rate, QVariant deals = {}, QVariant given = {})
{
    line(file, "SALES", bill, date, party, item, rate, deals, given);
}

// Keeps the order of the result, so one comparison checks both which bills were found and how they
// are sorted.
std::vector<qint64> bills(const EarlierLines& e)
{
    std::vector<qint64> numbers;
    for (const EarlierLine& l : e.lines)
        numbers.push_back(l.billNo);
    return numbers;
}

}  // namespace

// Ravi has eight bills for Pen, 1 to 7 and 20. The five highest are 20, 7, 6, 5 and 4, so bills 3,
// 2 and 1 drop out.
TEST(EarlierSales, ShowTheFiveHighestBillsOfTheCustomerHighestFirst)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (int bill = 1; bill <= 7; ++bill)
        sale(file, bill, QDate(2024, 5, bill), "Ravi", "Pen", 10 + bill);
    // A higher number with an earlier date still comes first.
    sale(file, 20, QDate(2024, 4, 2), "Ravi", "Pen", 9, 10, 1);
    // These two have the highest numbers of all but differ in the customer or the item. Either
    // would head the list if its condition were dropped.
    sale(file, 30, QDate(2024, 6, 1), "Other", "Pen", 99);
    sale(file, 31, QDate(2024, 6, 1), "Ravi", "Ink", 99);

    QSqlDatabase db = file.db();
    // Customer and item are asked for in another case than they are stored in, and must still
    // match.
    const EarlierLines e =
        test::readValue(earlierLines(test::workingBooks(), "SALES", "RAVI", "pen"));
    EXPECT_FALSE(e.toOthers);
    EXPECT_EQ(bills(e), (std::vector<qint64>{20, 7, 6, 5, 4}));
    EXPECT_EQ(e.lines[0].date, QDate(2024, 4, 2));
    EXPECT_EQ(e.lines[0].rate, 9);
    EXPECT_EQ(e.lines[0].discount, 5);
    EXPECT_EQ(e.lines[0].scheme, "10 + 1");
    EXPECT_EQ(e.lines[1].scheme, "") << "no scheme stored";
}

// The apostrophe in the customer's name must not break the query. With no sale of his own, he gets
// the others' bills, again highest first, and each line must carry its party because the names now
// differ.
TEST(EarlierSales, ACustomerWhoNeverBoughtItSeesTheSalesToOthersWithTheirNames)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    sale(file, 1, QDate(2024, 5, 1), "Asha", "Pen", 10);
    sale(file, 2, QDate(2024, 5, 2), "Bala", "Pen", 11);
    sale(file, 3, QDate(2024, 5, 3), "Chitra", "Pen", 12);

    QSqlDatabase db = file.db();
    const EarlierLines e =
        test::readValue(earlierLines(test::workingBooks(), "SALES", "D'Souza", "Pen"));
    EXPECT_TRUE(e.toOthers);
    ASSERT_EQ(bills(e), (std::vector<qint64>{3, 2, 1}));
    EXPECT_EQ(e.lines[0].party, "Chitra");

    // An item without any sale gives an empty list, and toOthers stays false: it is set when
    // others' lines are really there, not merely when the customer has none.
    const EarlierLines none =
        test::readValue(earlierLines(test::workingBooks(), "SALES", "Asha", "Nobody bought this"));
    EXPECT_TRUE(none.lines.empty());
    EXPECT_FALSE(none.toOthers);
}

TEST(EarlierPurchases, FiveNewestFromTheSupplierElseEverySupplierWithItsName)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (int bill = 1; bill <= 7; ++bill)
        line(file, "PUR", bill, QDate(2024, 5, bill), "Gupta Traders", "Rice", 30 + bill, 10, 1);
    line(file, "PUR", 8, QDate(2024, 5, 9), "Mehta & Sons", "Rice", 29);
    // A sale under the supplier's name and with a higher bill number. It must not appear, since
    // the lookup reads the table it is given and no other.
    line(file, "SALES", 50, QDate(2024, 5, 9), "Gupta Traders", "Rice", 60);

    QSqlDatabase db = file.db();
    const EarlierLines mine =
        test::readValue(earlierLines(test::workingBooks(), "PUR", "Gupta Traders", "Rice"));
    EXPECT_FALSE(mine.toOthers);
    EXPECT_EQ(bills(mine), (std::vector<qint64>{7, 6, 5, 4, 3}));
    // Bill 7 was written with the rate 30 + 7.
    EXPECT_EQ(mine.lines[0].rate, 37);
    EXPECT_EQ(mine.lines[0].scheme, "10 + 1");

    const EarlierLines others =
        test::readValue(earlierLines(test::workingBooks(), "PUR", "New Supplier", "Rice"));
    EXPECT_TRUE(others.toOthers) << "the view with the supplier's name";
    // The limit of five holds across suppliers too: bill 8 is from one, bills 7 to 4 from the
    // other.
    EXPECT_EQ(bills(others), (std::vector<qint64>{8, 7, 6, 5, 4}));
    EXPECT_EQ(others.lines[0].party, "Mehta & Sons");
}
