/*
 * Empties chosen parts of one year's data through clearYear and checks that the parts not chosen
 * stay. Each test starts from a new data file, seeds it, and passes the year inside the Books
 * value, with flags saying what to clear. An empty answer means success. The last test covers the
 * step before that, turning the typed text into the code of a year that exists.
 */
#include "engine/shell/clear_data.h"

#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

int rows(TestDataFile& file, const char* base)
{
    return file
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt(QString::fromLatin1(base))))
        .toInt();
}

// Puts one row into each table, so a count of 1 means untouched and 0 means cleared. The bill
// number 57 makes a reset to 0 visible.
void seedDocuments(TestDataFile& file)
{
    for (const char* base : {"SALES", "DSALE", "LEDGER", "CONTRA", "PUR", "SCHEEM", "FEEN"})
        file.exec(
            QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(db::yt(QString::fromLatin1(base))));
    file.exec("UPDATE BILLG SET BILL_NO = 57");
}

}  // namespace

TEST(ClearData, AllTransactionsEmptiesTheYearsDocumentsAndLeavesTheWorkingYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    seedDocuments(file);
    // Set to a known value so the last check can tell whether clearing changed the program's
    // working year.
    test::session().YEAR_CODE = 4;
    ASSERT_EQ(test::told(shell::clearYear(test::workingBooks().inYear(4), {.transactions = true})),
              QString());
    for (const char* base : {"SALES", "DSALE", "LEDGER", "CONTRA", "PUR"})
        EXPECT_EQ(rows(file, base), 0) << base;
    EXPECT_EQ(rows(file, "SCHEEM"), 1) << "products are a choice of their own";
    EXPECT_EQ(file.scalar("SELECT BILL_NO FROM BILLG").toInt(), 0);
    EXPECT_EQ(test::session().YEAR_CODE, 4);
}

TEST(ClearData, AFailureHalfWayLeavesEverything)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    seedDocuments(file);
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("CONTRA")));  // cleared near the end
    // The missing table fails one statement after others have already deleted rows. That all
    // counts are 1 again, and the bill number is 57, shows that the whole clearing is one
    // transaction.
    EXPECT_FALSE(test::told(shell::clearYear(test::workingBooks().inYear(4),
                                             {.products = true, .transactions = true}))
                     .isEmpty());
    for (const char* base : {"SALES", "DSALE", "LEDGER", "PUR", "SCHEEM", "FEEN"})
        EXPECT_EQ(rows(file, base), 1) << base;
    EXPECT_EQ(file.scalar("SELECT BILL_NO FROM BILLG").toInt(), 57);
}

TEST(ClearData, AccountsAreReplacedByTheStartingAccounts)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The plain ACCOUNT table holds the starting accounts. The year's table must end with the same
    // number of rows, so its old rows have to go before the starting ones are copied in.
    const int starting = file.scalar("SELECT COUNT(*) FROM ACCOUNT").toInt();
    test::addAccount(file, "A Customer", 0, 0);
    ASSERT_EQ(test::told(shell::clearYear(test::workingBooks().inYear(4), {.accounts = true})),
              QString());
    EXPECT_EQ(rows(file, "ACCOUNT"), starting);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'A Customer'")
                              .arg(db::yt("ACCOUNT")))
                  .toInt(),
              0);
}

TEST(ClearData, TheYearCodeIsTheNumberTheBoxBeginsWithAndMustNameAYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Years 6 and 12 join the year 4 already in the file, while 5 stays free to stand for a number
    // that names no year.
    file.exec("INSERT INTO FFYR (YCODE, remarks) VALUES (6, 'six'), (12, 'twelve')");
    // A fraction goes to the nearest whole number, a half to the even one.
    const struct {
        const char* typed;
        std::optional<int> code;
    } cases[] = {{"4", 4},    {" 4 ", 4}, {"4x", 4},  {"12abc", 12}, {"4.5", 4},
                 {"3.5", 4},  {"5.5", 6}, {"6.4", 6}, {"", {}},      {"   ", {}},
                 {"abc", {}}, {"0", {}},  {"5", {}},  {"1 2", {}},   {"99999", {}}};
    // "5.5" rounds to 6 and is found, while "5" reads well but has no row. "1 2" gives nothing
    // although year 12 exists, so the digits are not joined across a space.
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(shell::clearYearCode(test::workingBooks(), QString::fromLatin1(c.typed), &error),
                  c.code)
            << c.typed;
        // The error text is filled exactly when no code comes back, so a caller can go by either.
        EXPECT_EQ(error.isEmpty(), c.code.has_value()) << c.typed;
    }
}
