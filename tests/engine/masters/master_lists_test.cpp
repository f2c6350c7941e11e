/*
 * Checks the printed account and product lists row by row, as the text a reader would see in each
 * column. The account listing is built from rows in memory, so those tests need no data file,
 * while the account filters and both product lists read what a test has just stored. A test that
 * reads the books makes its TestDataFile first and asserts that it opened, because the store
 * helpers and list calls that follow are not handed the file. Sizes are asserted before rows are
 * indexed, so a short list ends the test instead of reading past its end.
 */
#include "engine/masters/account_list.h"
#include "engine/masters/product_list.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

namespace {

// Goes through the store with a full default row, so only the columns that the filters and the
// sort look at differ between accounts.
void addListedAccount(const char* name, const char* district, const char* group, double opBal)
{
    masters::Account row = test::newAccount(QString::fromLatin1(name));
    row.add3 = QString::fromLatin1(district);
    row.d_prd_group = QString::fromLatin1(group);
    row.OP_BAL = opBal;
    test::storeAccount(row);
}

// Returns the product without storing it, so that a test can still set HSN, opening stock or group
// before addProduct.
test::MadeProduct listed(const char* code, const char* name, double price, double tax)
{
    test::MadeProduct p = test::madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
    p.price = price;
    p.tax = tax;
    return p;
}

// A row for accountListing only; nothing is stored. The debit and credit openings are separate
// fields, so one account can hold both.
ListedAccount account(const char* name, double dr, double cr)
{
    ListedAccount a;
    a.name = QString::fromLatin1(name);
    a.opBal = dr;
    a.opBalCr = cr;
    return a;
}

}  // namespace

TEST(AccountListing, NoAccountsGivesTwoEmptyRowsThenTheEndRow)
{
    const AccountListing l = accountListing({});
    ASSERT_EQ(l.rows.size(), 3u);
    EXPECT_TRUE(l.rows[0].isEmpty());
    EXPECT_TRUE(l.rows[1].isEmpty());
    EXPECT_EQ(l.rows[2].value(0), "END");
    EXPECT_EQ(l.debitLabel, "0.00");
    EXPECT_EQ(l.creditLabel, "0.00");
}

TEST(AccountListing, TheDifferenceStandsOnTheSmallerSideAndBothLabelsShowTheLarger)
{
    struct Case {
        double dr;
        double cr;
        int diffColumn;  // index into columns 1 to 10; -1: no difference row
    };
    // The third case adds 0.1 and 0.2, which as doubles is not exactly 0.3. The tiny remainder
    // must not produce a difference row, since both sides print as 0.30.
    for (const Case& c : {Case{1000, 400, 4}, Case{400, 1000, 3}, Case{0.1 + 0.2, 0.3, -1}}) {
        const AccountListing l = accountListing({account("A", c.dr, 0), account("B", 0, c.cr)});
        // Two accounts, an empty row, the difference row and the end row. When the sides agree the
        // difference row stays in place but empty, so the count is 5 in each case.
        ASSERT_EQ(l.rows.size(), 5u);
        EXPECT_EQ(l.rows[4].value(0), "END");
        if (c.diffColumn < 0) {
            EXPECT_TRUE(l.rows[3].isEmpty());
            EXPECT_EQ(l.debitLabel, "0.30");
            EXPECT_EQ(l.creditLabel, "0.30");
            continue;
        }
        EXPECT_EQ(l.rows[3].value(0), "DIFFRENCE IN OPENING BALANCE");
        // With 1000 against 400 the credit side is short by 600, so column 4 holds it; with the
        // sides swapped it moves to column 3.
        EXPECT_EQ(l.rows[3].value(c.diffColumn), "600.00");
        // Columns 3 and 4 add up to 7, so 7 minus the filled column is the other one, which must
        // stay blank.
        EXPECT_EQ(l.rows[3].value(7 - c.diffColumn), "");
        EXPECT_EQ(l.debitLabel, "1,000.00");
        EXPECT_EQ(l.creditLabel, "1,000.00");
    }
}

TEST(AccountListing, AnAccountWithBothBalancesShowsAndAddsBoth)
{
    // The amounts group the Indian way, the last three digits and then pairs: 1234567.5 becomes
    // 12,34,567.50. The totals stay plain numbers.
    const AccountListing l = accountListing({account("A", 1234567.5, 20)});
    EXPECT_EQ(l.rows[0].value(3), "12,34,567.50");
    EXPECT_EQ(l.rows[0].value(4), "20.00");
    EXPECT_DOUBLE_EQ(l.debitTotal, 1234567.5);
    EXPECT_DOUBLE_EQ(l.creditTotal, 20);
}

TEST(AccountList, FiltersCompareTheWholeTextAndNullBalancesReadAsZero)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The sizes below count the whole account table, so it has to be empty before the three
    // accounts go in.
    test::deleteAccounts();
    // Stored with Zed first, so that Abe at the head of the list proves the sort by name.
    addListedAccount("Zed", "Mysuru", "Rice", 0);
    addListedAccount("Abe", "Mysuru", "Oil", 5);
    addListedAccount("Cat", "Mysuru Rural", "Rice", 7);
    // An opening no save leaves empty, as older files hold it.
    file.exec("UPDATE \"4ACCOUNT\" SET OP_BAL = NULL WHERE NAME = 'Zed'");
    std::vector<ListedAccount> all = test::readValue(accountsByName(test::workingBooks()));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "Abe");
    EXPECT_EQ(all[2].opBal, 0.0);
    // Zed and Abe match; Cat's "Mysuru Rural" only begins with the filter text and stays out. The
    // empty group filter lets both groups through.
    EXPECT_EQ(test::readValue(accountsIn(test::workingBooks(), "Mysuru", "")).size(), 2u);
    EXPECT_EQ(test::readValue(accountsIn(test::workingBooks(), "", "rice")).size(), 2u)
        << "the data file ignores letter case";
    ASSERT_EQ(test::readValue(accountsIn(test::workingBooks(), "Mysuru", "Rice")).size(), 1u);
    EXPECT_EQ(test::readValue(accountsIn(test::workingBooks(), "Mysuru", "Rice"))[0].name, "Zed");
    EXPECT_EQ(test::readValue(accountsIn(test::workingBooks(), "", "")).size(), 3u);
}

TEST(ProductList, PricesAndTaxesFollowTheMaskGroupedInThreesWithNoDigitBeforeThePoint)
{
    struct Case {
        double amount;
        const char* shown;
    };
    // Zero still prints its two decimals, and a fraction loses its leading zero: 0.5 gives .50 and
    // -0.25 gives -.25.
    const Case cases[] = {{0, ".00"},
                          {12.5, "12.50"},
                          {0.5, ".50"},
                          {125000, "125,000.00"},
                          {1234567, "1,234,567.00"},
                          {-0.25, "-.25"}};
    for (const Case& c : cases) {
        // Each amount gets its own data file, so the list holds one product, the empty row and the
        // end row.
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // A tax rate beyond a hundred and a negative price, which the product master's store
        // refuses, for the mask alone.
        file.exec(
            "INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME, PRICE, TAX) VALUES ('1', 'Rice', ?, ?)",
            {c.amount, c.amount});
        const std::vector<QStringList> rows =
            test::readValue(productItemRows(test::workingBooks()));
        ASSERT_EQ(rows.size(), 3u) << c.amount;
        EXPECT_EQ(rows[0].value(4), c.shown) << "price " << c.amount;
        EXPECT_EQ(rows[0].value(5), c.shown) << "tax " << c.amount;
    }
}

TEST(ProductList, ItemListEndsWithAnEmptyRowAndTheEndRow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(test::readValue(productItemRows(test::workingBooks())).size(), 2u);
    // Products are stored in the order Sugar, Rice, Dal with codes 2, 1, 3. The expected Dal,
    // Rice, Sugar matches neither, so the list must sort by name.
    test::MadeProduct sugar = listed("2", "Sugar", 42, 5);
    sugar.hsn = "1701";
    sugar.opening = 12.5;
    test::addProduct(sugar);
    test::addProduct(listed("1", "Rice", 0, 0));
    test::MadeProduct dal = listed("3", "Dal", 1250.75, 5);
    dal.hsn = "0713";
    dal.opening = 3;
    test::addProduct(dal);
    // A product row with no HSN, opening or price, as older files hold it.
    file.exec(
        "UPDATE \"4SCHEEM\" SET DHSN = NULL, OP_BAL = NULL, PRICE = NULL "
        "WHERE SG_NAME = 'Rice'");
    const std::vector<QStringList> rows = test::readValue(productItemRows(test::workingBooks()));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], QStringList({"Dal", "0713", "3", "3", "1,250.75", "5.00"}));
    // A missing price leaves its cell blank, while a stored tax of 0 prints .00 and a missing
    // opening prints 0.
    EXPECT_EQ(rows[1], QStringList({"Rice", "", "1", "0", "", ".00"}));
    EXPECT_EQ(rows[2].value(3), "12.5");
    EXPECT_TRUE(rows[3].isEmpty());
    EXPECT_EQ(rows[4], QStringList({"END"}));
}

TEST(ProductList, GroupListRunsGroupByGroupInCodeOrderWithProductsByNumericCode)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Spices is added first but numbered 2, so insertion order and the expected order disagree.
    test::addProductGroup("Spices", {}, 2);
    test::addProductGroup("Baker's", {}, 1);
    // Only the first element spells out std::tuple; the list takes its type from it and the braces
    // below convert. Code 10 would sort before 2 as text, so Bread ahead of Bun shows a numeric
    // sort. Orphan's group was never added, and it appears nowhere in the list.
    for (auto [code, name, group, price] : {std::tuple{"10", "Bun", "Baker's", 5.0},
                                            {"2", "Bread", "Baker's", 30.0},
                                            {"1", "Pepper", "Spices", 80.0},
                                            {"7", "Orphan", "None", 1.0}}) {
        test::MadeProduct p = listed(code, name, price, 0);
        p.group = QString::fromLatin1(group);
        test::addProduct(p);
    }
    const std::vector<QStringList> rows = test::readValue(productGroupRows(test::workingBooks()));
    // Each group takes an empty row, a heading and its products, and one empty row closes the
    // list: 4 for Baker's, 3 for Spices and 1 make 8. There is no end row here.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(rows[0].isEmpty());
    EXPECT_EQ(rows[1], QStringList({"", "Baker's"}));
    EXPECT_EQ(rows[2], QStringList({"Bread", "2", "30.00"}));
    EXPECT_EQ(rows[3], QStringList({"Bun", "10", "5.00"}));
    EXPECT_TRUE(rows[4].isEmpty());
    EXPECT_EQ(rows[5], QStringList({"", "Spices"}));
    EXPECT_EQ(rows[6], QStringList({"Pepper", "1", "80.00"}));
    EXPECT_TRUE(rows[7].isEmpty());
}
