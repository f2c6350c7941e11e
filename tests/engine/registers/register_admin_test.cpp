/*
 * Checks the register settings kept in RPT and the clearing of the restaurant's tables. An update
 * refuses bad discount, password or VAT texts before anything is written, then stores the numbers
 * and a hash; a password try is held against what is stored at that moment. The tests pass a fresh
 * workingBooks() to each call and read the tables back through the TestDataFile, which is
 * therefore created first. Clearing is tested on the unprefixed tables beside a year's sale that
 * has to survive it.
 */
#include "engine/registers/register_admin.h"

#include "engine/db/database.h"

#include "engine/shell/passwords.h"
#include "support/cheap_passwords.h"
#include "support/code_masters.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/table_bills.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

// The table name is put into the SQL text, since a name cannot be a bound value, so pass only
// names the tests write themselves.
int count(TestDataFile& file, const QString& table)
{
    return file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// Table 5's ticket of one Tea, billed: a line in the unprefixed SALES, the bill in DSALE and
// the ticket in kot.
void restaurantBill()
{
    // The table's code and the product go in before the ticket that uses them, and the ticket
    // before the bill made from it.
    test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    test::addProduct(test::madeProduct(QStringLiteral("TEA"), QStringLiteral("Tea")));
    test::storeTicket(1, 5, QStringLiteral("Tea"), 2);
    test::storeTableBill(1, 5);
}

}  // namespace

TEST(RegisterAdministration, ANewDataFilesNullPasswordMatchesNothing)
{
    TestDataFile file;
    for (const char* typed : {"", " ", "admin"})
        EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), QString::fromLatin1(typed)),
                  false);
    file.exec(QStringLiteral("UPDATE RPT SET DPASS = ''"));
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), QString()), false);
}

TEST(RegisterAdministration, UpdateStoresTheHashAndThePasswordIsReadAtEachTry)
{
    TestDataFile file;
    CheapPasswords cheap;
    EXPECT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "12.5", "Shop@1", "18")),
        "");
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "Shop@1"), true);
    // Case counts: one letter in the other case is refused.
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "shop@1"), false);
    EXPECT_NE(file.scalar("SELECT DPASS FROM RPT").toString(), "Shop@1");
    const auto settings = test::found(registers::registerSettings(test::workingBooks()));
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->discount, 12.5);
    EXPECT_EQ(settings->vat, 18);
    EXPECT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "0", "New#2", "5")), "");
    // The second update replaces the first, so the old password has to fail at once, with nothing
    // remembered from the tries above.
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "Shop@1"), false);
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "New#2"), true);
}

// The password is hashed and tested as typed, blanks and all. One stored before, when the
// blanks around it were dropped at its save, opens with the text it was stored as.
TEST(RegisterAdministration, ThePasswordCountsItsBlanksAndAnOlderOneOpensAsItWasStored)
{
    TestDataFile file;
    CheapPasswords cheap;
    struct Case {
        const char* stored;  // as UPDATE was given it
        const char* opens;
        std::vector<const char*> refused;
    };
    const Case cases[] = {
        {"Shop@1", "Shop@1", {" Shop@1", "Shop@1 ", " Shop@1 ", "shop@1"}},
        {" Shop@1 ", " Shop@1 ", {"Shop@1", " Shop@1", "Shop@1 "}},
        {"Sale 1", "Sale 1", {"Sale1", " Sale 1"}},
    };
    // Each round overwrites the password of the round before, so the refusals also show that an
    // earlier one no longer opens: the second round refuses the text the first accepted.
    for (const Case& c : cases) {
        ASSERT_EQ(
            test::told(registers::updateRegisterSettings(test::workingBooks(), "0", c.stored, "5")),
            "");
        EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), QString::fromLatin1(c.opens)),
                  true)
            << c.stored;
        for (const char* typed : c.refused)
            EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), QString::fromLatin1(typed)),
                      false)
                << c.stored << " / " << typed;
    }
    // Stored by an older build: the hash of the text without the blanks around it.
    file.exec("UPDATE RPT SET DPASS = ?", {shell::hashPassword(" Old 3 ")});
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "Old 3"), true);
    EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), " Old 3 "), false);
}

TEST(RegisterAdministration, AnEmptyPasswordOrAWordForANumberWritesNothing)
{
    TestDataFile file;
    CheapPasswords cheap;
    struct Case {
        const char* discount;
        const char* password;
        const char* vat;
        const char* problem;
    };
    const Case cases[] = {
        {"10", "  ", "5", "PASSWORD is NOT mentioned"},
        {"abc", "pw", "5", "The discount box holds \"abc\", which is not a number."},
        {"10", "pw", "", "The VAT % box holds \"\", which is not a number."},
        {"10", "pw", "five", "The VAT % box holds \"five\", which is not a number."},
        {"10", "pw", "120", "The VAT % box holds \"120\": a tax rate is from 0 to 100 per cent."},
    };
    // All rounds share one file and none may write, so the password is still null and the discount
    // still 0 after every round. The valid discount of 10 beside a bad VAT shows that no part is
    // saved alone.
    for (const Case& c : cases) {
        EXPECT_EQ(test::told(registers::updateRegisterSettings(test::workingBooks(), c.discount,
                                                               c.password, c.vat)),
                  c.problem);
        EXPECT_TRUE(file.scalar("SELECT DPASS FROM RPT").isNull());
        EXPECT_EQ(file.scalar("SELECT DDISp FROM RPT").toDouble(), 0);
    }
}

TEST(RegisterAdministration, ClearDataEmptiesTheRestaurantsTablesAndNoYearTable)
{
    TestDataFile file;
    restaurantBill();
    // A sale also goes into the year's tables, so a clearing that took the wrong table names would
    // empty these too.
    test::storeOneSale(file, 7);
    EXPECT_EQ(test::told(registers::clearRestaurantData(test::workingBooks())), "");
    for (const char* table : {"SALES", "DSALE", "kot"})
        EXPECT_EQ(count(file, QString::fromLatin1(table)), 0) << table;
    EXPECT_EQ(count(file, db::yt("SALES")), 1);
    EXPECT_EQ(count(file, db::yt("DSALE")), 1);
}

TEST(RegisterAdministration, ClearDataThatFailsPartWayClearsNothing)
{
    TestDataFile file;
    restaurantBill();
    // Without kot the clearing cannot finish, and the SALES row counted below has to be there
    // still, whichever table was reached first.
    file.exec("DROP TABLE kot");
    EXPECT_FALSE(test::told(registers::clearRestaurantData(test::workingBooks())).isEmpty());
    EXPECT_EQ(count(file, "SALES"), 1);
}
