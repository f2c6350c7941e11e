/*
 * Calls the administration functions against a data file created anew for each test, then looks
 * both at what they return and at the rows they leave. The fixture seeds four users, since a
 * sign-in depends on the user's type as well as the password. The deleting calls answer with text,
 * and an empty text means they reported no error, so the tests also count rows to see what really
 * went. The year to work on travels inside the Books value passed in.
 */
#include "engine/shell/administration.h"
#include "engine/db/database.h"
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/found.h"
#include "support/payroll_rows.h"
#include "support/process_books.h"
#include "support/qt_printers.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::shell;

namespace {

// Members are built in the order written, so `cheap` is in place before the data file exists and
// before SetUp creates any user, and it is destroyed after the file.
struct Administration : ::testing::Test {
    test::CheapPasswords cheap;
    test::TestDataFile file;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        // The three first users cover the three types the sign-in tells apart. MEENA is made by
        // the plain createUser, which is given no type, and must end up with no right to
        // administer. A failed assertion here keeps the test body from running on a half-seeded
        // file.
        ASSERT_TRUE(createFirstUsers(lekha::test::workingBooks(), {{"OWNER", "BOSS1", kTypeSuadm},
                                                                   {"BOOKS", "LEDGER", kTypeSadm},
                                                                   {"RAVI", "DEL9", kTypeAdm}})
                        .ok());
        ASSERT_TRUE(createUser(lekha::test::workingBooks(), "MEENA", "SALE1").ok());
    }

    // The name goes into the SQL as it stands, so a table whose name begins with a digit, such as
    // 4LEDGER, must come from db::yt or db::quoted.
    int count(const QString& table)
    {
        return file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // DEFAULT VALUES gives a row without naming a column, which works as long as no NOT NULL
    // column lacks a default.
    void addRow(const QString& table)
    {
        file.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
    }
};

}  // namespace

TEST_F(Administration, OnlyTheSuperUserAndTheDeleterMaySignInWithTheirOwnPassword)
{
    const struct {
        const char* name;
        const char* password;
        AdminSignIn outcome;
        const char* message;
    } cases[] = {
        {"OWNER", "BOSS1", AdminSignIn::SignedIn, ""},
        {"RAVI", "DEL9", AdminSignIn::SignedIn, ""},
        {"owner", "BOSS1", AdminSignIn::SignedIn, ""},  // the data file ignores case
        {"RAVI", "del9", AdminSignIn::WrongPassword, "PASSWORD IS NOT CORRECT"},
        {"OWNER", " BOSS1 ", AdminSignIn::SignedIn, ""},  // as at the main login
        {"OWNER", "BOSS 1", AdminSignIn::WrongPassword, "PASSWORD IS NOT CORRECT"},
        {"BOOKS", "LEDGER", AdminSignIn::NotAuthorised, "YOU ARE NOT AUTHORISED"},
        {"MEENA", "SALE1", AdminSignIn::NotAuthorised, "YOU ARE NOT AUTHORISED"},
        {"NOBODY", "BOSS1", AdminSignIn::NameNotFound, "USER NAME NOT FOUND"},
        {"OWNER ", "BOSS1", AdminSignIn::NameNotFound, "USER NAME NOT FOUND"},
        {"X' OR 'A'='A", "BOSS1", AdminSignIn::NameNotFound, "USER NAME NOT FOUND"},
    };
    // Read together, the rows fix the matching rules. " BOSS1 " passes and "BOSS 1" fails, so just
    // the outer spaces of a password are dropped, while "OWNER " is not found because the name is
    // not trimmed. Case counts in the password but not in the name. BOOKS gives the right password
    // and is still turned away for its type.
    for (const auto& c : cases) {
        const AdminSignInResult r = adminSignIn(lekha::test::workingBooks(), c.name, c.password);
        EXPECT_EQ(r.outcome, c.outcome) << c.name << " / " << c.password;
        EXPECT_EQ(adminSignInMessage(r), QString::fromLatin1(c.message)) << c.name;
    }
    EXPECT_TRUE(test::session().USER_NAME.isEmpty()) << "the sign-in changes no global";
}

TEST_F(Administration, AnUnreadableUsersTableIsSaidSo)
{
    // With the table gone the query itself fails, and that must not be reported as NameNotFound,
    // which would tell the user that the name was mistyped.
    file.exec("DROP TABLE usm");
    const AdminSignInResult r = adminSignIn(lekha::test::workingBooks(), "OWNER", "BOSS1");
    EXPECT_EQ(r.outcome, AdminSignIn::Unreadable);
    EXPECT_TRUE(adminSignInMessage(r).startsWith("The users cannot be read."));
}

TEST_F(Administration, TheReportFooterComesFromTheFirstRptRowIfThereIsOne)
{
    file.exec("UPDATE RPT SET RPTS_TY = 'Thank you, visit again'");
    EXPECT_EQ(lekha::test::found(reportFooter(lekha::test::workingBooks())),
              std::optional<QString>("Thank you, visit again"));
    // Without a row the answer is an empty optional, which differs from a footer that is present
    // but blank.
    file.exec("DELETE FROM RPT");
    EXPECT_EQ(lekha::test::found(reportFooter(lekha::test::workingBooks())),
              std::optional<QString>());
}

TEST_F(Administration, TheMonthListIsInTheTablesTextOrder)
{
    const QStringList months = test::readValue(monthNames(lekha::test::workingBooks()));
    // Sorted as text the list runs April, August, December and so on to September; calendar order
    // would put January first and December last.
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), "April");
    EXPECT_EQ(months.last(), "September");
}

TEST_F(Administration, CleanDataEmptiesProductsPayrollAndTheYearsVouchersAtOnce)
{
    // quoted names the table shared by all years and yt the one belonging to a year, so SCHEEM in
    // this list is not the year's own product table.
    const QStringList tables = {db::quoted("SCHEEM"), db::quoted("EMPMAST"), db::quoted("PAY"),
                                db::yt("PAYMENT"),    db::yt("RECEIVE"),     db::yt("LEDGER")};
    for (const QString& t : tables)
        addRow(t);
    addRow(db::yt("SALES"));
    addRow(db::quoted("GP"));
    // Year 0 stands for no year chosen. The refusal has to come before the first delete, which the
    // PAYMENT row still being there shows.
    EXPECT_EQ(test::told(cleanData(test::workingBooks().inYear(0))),
              QStringLiteral("please select finiancial year"));
    EXPECT_EQ(count(db::yt("PAYMENT")), 1) << "no year, nothing deleted";

    EXPECT_EQ(test::told(cleanData(test::workingBooks().inYear(4))), QString());
    for (const QString& t : tables)
        EXPECT_EQ(count(t), 0) << t.toStdString();
    EXPECT_EQ(count(db::yt("SALES")), 1) << "the bills stay";
    // A new data file already holds groups, so the count is compared with zero and not with the
    // one row added above.
    EXPECT_GT(count(db::quoted("GP")), 0) << "the groups stay";
}

TEST_F(Administration, CleanDataThatFailsHalfWayDeletesNothing)
{
    for (const char* base : {"SCHEEM", "EMPMAST", "PAY"})
        addRow(db::quoted(base));
    addRow(db::yt("PAYMENT"));
    // RAISE(ABORT) undoes just the statement that hit it. Rows deleted by earlier statements come
    // back only when cleanData rolls back its whole transaction, which the counts of 1 below
    // check.
    file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(db::yt("RECEIVE")));
    // The trigger fires per deleted row, so without this row the delete on RECEIVE would succeed
    // and nothing would fail.
    addRow(db::yt("RECEIVE"));
    const QString error = test::told(cleanData(test::workingBooks().inYear(4)));
    EXPECT_TRUE(error.contains("disk full")) << error.toStdString();
    for (const QString& t : {db::quoted("SCHEEM"), db::quoted("EMPMAST"), db::quoted("PAY"),
                             db::yt("PAYMENT"), db::yt("RECEIVE")})
        EXPECT_EQ(count(t), 1) << t.toStdString();
}

TEST_F(Administration, CleanDataAlsoEmptiesTheOldSgpTable)
{
    file.exec("INSERT INTO SGP (GR_CODE, GR_NAME) VALUES (1, 'a')");
    EXPECT_EQ(test::told(cleanData(test::workingBooks().inYear(4))), QString());
    EXPECT_EQ(count("SGP"), 0);
}

TEST_F(Administration, DeletePayTakesOnlyTheChosenMonthOfTheTypedYear)
{
    for (const auto& [year, month] : {std::pair{"2024", "April"}, {"2024", "May"}, {"2023", "April"}})
        test::savedPayRow(file, 1, year, month);
    test::olderPayRow(file, 1, "2024", "april");  // a month spelled otherwise, as an older file has it
    // The year must read as a number other than 0 and the month must not be empty; a leading space
    // before the year does no harm.
    EXPECT_FALSE(payMonthChosen("0", "April"));
    EXPECT_FALSE(payMonthChosen("abc", "April"));
    EXPECT_FALSE(payMonthChosen("2024", ""));
    EXPECT_TRUE(payMonthChosen(" 2024", "April"));
    // A year that is no number gives an empty text too, so an empty answer does not prove that
    // rows were deleted. payMonthChosen is what tells the two apart.
    EXPECT_EQ(test::told(deletePay(lekha::test::workingBooks(), "abc", "April")), QString());
    EXPECT_EQ(count("PAY"), 4) << "no year, nothing deleted";
    EXPECT_EQ(test::told(deletePay(lekha::test::workingBooks(), "2024", "April")), QString());
    // Of the four rows one goes. May 2024, April 2023 and the row spelled "april" stay, because
    // the month is compared with its case.
    EXPECT_EQ(count("PAY"), 3);
    EXPECT_EQ(
        file.scalar("SELECT COUNT(*) FROM PAY WHERE SYEAR = '2024' AND SMONTH = 'April'").toInt(),
        0);
}

TEST_F(Administration, TheSingleDeletesEmptyOnlyTheirOwnTables)
{
    addRow(db::quoted("SCHEEM"));
    addRow(db::yt("SCHEEM"));
    EXPECT_EQ(test::told(deleteSchemes(lekha::test::workingBooks())), QString());
    EXPECT_EQ(count(db::quoted("SCHEEM")), 0);
    EXPECT_EQ(count(db::yt("SCHEEM")), 1) << "the year's products stay";

    // Groups must exist beforehand, or the zero count after the delete would prove nothing.
    ASSERT_GT(count("GP"), 0);
    EXPECT_EQ(test::told(deleteGroups(lekha::test::workingBooks())), QString());
    EXPECT_EQ(count("GP"), 0);

    for (const char* base : {"PAYMENT", "RECEIVE", "LEDGER", "SALES"})
        addRow(db::yt(base));
    EXPECT_EQ(test::told(deleteVouchers(test::workingBooks())), QString());
    for (const char* base : {"PAYMENT", "RECEIVE", "LEDGER"})
        EXPECT_EQ(count(db::yt(base)), 0) << base;
    EXPECT_EQ(count(db::yt("SALES")), 1);
}
