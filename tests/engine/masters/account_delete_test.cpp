#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/masters/account.h"
#include "engine/masters/account_maintenance.h"
#include "support/payroll_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

namespace {

void addAccount(TestDataFile& file, const QString& name, const QString& entryType = "ACCOUNT",
                const QString& code = " ")
{
    file.exec(
        "INSERT INTO \"4ACCOUNT\" (NAME, CODE, ENTRY_TY, OP_BAL, OP_BAL_CR) "
        "VALUES (?, ?, ?, 500, 300)",
        {name, code, entryType});
}

int accounts(TestDataFile& file, const QString& name)
{
    return file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE NAME = ?", {name}).toInt();
}

}  // namespace

TEST(AccountDelete, AnAccountWithPostingsInTheYearStays)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    file.exec("INSERT INTO \"4LEDGER\" (NAME, ac_name1) VALUES ('Ravi', 'CASH')");
    EXPECT_EQ(deleteAccount("Ravi", "ACCOUNT").outcome, DeleteOutcome::HasPostings);
    EXPECT_EQ(accounts(file, "Ravi"), 1);
}

TEST(AccountDelete, AnAccountWithoutPostingsGoesAndAStudentAccountStays)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    addAccount(file, "Asha", "STUDENT");
    // Being the opposite account of a posting does not count, as the guard reads NAME only.
    file.exec("INSERT INTO \"4LEDGER\" (NAME, ac_name1) VALUES ('CASH', 'Ravi')");
    EXPECT_EQ(deleteAccount("Ravi", "ACCOUNT").outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(accounts(file, "Ravi"), 0);
    EXPECT_EQ(deleteAccount("Asha", "ACCOUNT").outcome, DeleteOutcome::Deleted);
    EXPECT_EQ(accounts(file, "Asha"), 1);
    EXPECT_EQ(deleteAccount("", "ACCOUNT").outcome, DeleteOutcome::Deleted)
        << "a name of no account removes nothing and is still reported done";
}

TEST(AccountDelete, AFailingReadDeletesNothingAndGivesTheDriversText)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    file.exec("DROP TABLE \"4LEDGER\"");
    const DeleteResult r = deleteAccount("Ravi", "ACCOUNT");
    EXPECT_EQ(r.outcome, DeleteOutcome::Failed);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(accounts(file, "Ravi"), 1);
}

TEST(AccountMaintenance, ZeroingDebitBalancesKeepsTheCreditOnes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    ASSERT_EQ(zeroDebitOpeningBalances(), QString());
    EXPECT_EQ(file.scalar("SELECT SUM(OP_BAL) FROM \"4ACCOUNT\"").toDouble(), 0.0);
    EXPECT_EQ(file.scalar("SELECT OP_BAL_CR FROM \"4ACCOUNT\" WHERE NAME = 'Ravi'").toDouble(),
              300.0);
}

TEST(AccountMaintenance, AdmissionNumbersBecomeCodesAndTheLaterNamesakeWins)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    bool had = true;
    ASSERT_EQ(copyAdmissionNumbersToCodes(&had), QString());
    EXPECT_FALSE(had) << "no student, no change";
    addAccount(file, "Asha", "STUDENT");
    addAccount(file, "Zoya", "STUDENT");
    file.exec(
        "INSERT INTO \"4AGEN\" (NAME, ADNO) VALUES ('Zoya', '12'), ('Asha', '7'), "
        "('Asha', '9'), ('Nobody', '1')");
    ASSERT_EQ(copyAdmissionNumbersToCodes(&had), QString());
    EXPECT_TRUE(had);
    EXPECT_EQ(file.scalar("SELECT CODE FROM \"4ACCOUNT\" WHERE NAME = 'Zoya'").toString(), "12");
    EXPECT_EQ(file.scalar("SELECT CODE FROM \"4ACCOUNT\" WHERE NAME = 'Asha'").toString(), "9");
}

TEST(AccountMaintenance, StudentAccountsUpToTheBoundGoByTheirCodesNumber)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const char* removed[] = {"", " ", "abc", "0", "-3"};
    int i = 0;
    for (const char* code : removed)
        addAccount(file, QStringLiteral("S%1").arg(i++), "STUDENT", code);
    addAccount(file, "S5", "STUDENT", "5");
    addAccount(file, "Shop", "ACCOUNT", "0");
    ASSERT_EQ(deleteStudentAccountsUpTo(0), QString());
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE ENTRY_TY = 'STUDENT'").toInt(),
              1);
    EXPECT_EQ(accounts(file, "S5"), 1);
    EXPECT_EQ(accounts(file, "Shop"), 1);
}

TEST(NewCompanyTables, MissingCopiesAreMadeFromTheTemplateAndTheRestPassedOver)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    // A new data file has every copy already; a second run changes nothing.
    NewCompanyTables none = createNewCompanyTables();
    EXPECT_TRUE(none.created.isEmpty());
    EXPECT_EQ(none.skipped.size(), 28);

    file.exec("DROP TABLE ACCOUNT");
    file.exec("DROP TABLE LEDGER");
    file.exec("DROP TABLE RESULTM");
    file.exec("DROP TABLE \"4RESULTM\"");  // a template gone missing
    test::savedPayRow(file, 1, "2024", "April");
    const int payRows = file.scalar("SELECT COUNT(*) FROM PAY").toInt();
    test::session().YEAR_CODE = 7;  // the working year plays no part
    const NewCompanyTables made = createNewCompanyTables();
    EXPECT_EQ(made.created, QStringList({"ACCOUNT", "LEDGER"}));
    EXPECT_TRUE(made.skipped.contains("RESULTM"));
    EXPECT_FALSE(db::tableExists(db, "RESULTM"));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM ACCOUNT").toInt(),
              file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\"").toInt());
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM PAY").toInt(), payRows) << "kept as it was";
}
