/*
 * Checks the deletion of single accounts, the reset of debit openings, the copying of admission
 * numbers into account codes, the bulk removal of student accounts by code, and the making of a
 * new company's tables. Each test opens its own TestDataFile first, because the helpers and the
 * engine calls after it work on that file's books. Results are judged twice, by the outcome the
 * engine returns and by rows read back with SQL. Tables whose names begin with 4 are those of the
 * year the tests start in.
 */
#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/masters/account.h"
#include "engine/masters/account_maintenance.h"
#include "support/ledger_fixture.h"
#include "support/payroll_rows.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

namespace {

// An account of the master with openings on both sides, or a student's account as the student
// master makes it.
void addAccount(TestDataFile& file, const QString& name, const QString& entryType = "ACCOUNT",
                const QString& code = " ")
{
    // entryType only chooses the branch and is not written to the row. The student branch returns
    // before the openings are set, and a blank code falls back to the name, so Asha without a code
    // gets the admission number "Asha".
    if (entryType == "STUDENT") {
        test::addStudent(code.trimmed().isEmpty() ? name : code, name, "I");
        return;
    }
    masters::Account row = test::newAccount(name);
    row.CODE = code;
    row.OP_BAL = 500;
    row.OP_BAL_CR = 300;
    test::storeAccount(row);
    (void)file;
}

// The order of the two names matters: the posting is filed under account, while opposite is only
// its other side. Date, type, voucher number and amount are fixed, so tests differ only in who
// stands on which side.
void postTo(TestDataFile& file, const QString& account, const QString& opposite)
{
    test::TestPosting p;
    p.account = account;
    p.opposite = opposite;
    p.date = QDate(2024, 5, 1);
    p.type = "RECEIPT";
    p.voucher = 1;
    p.debit = 100;
    test::post(file, p);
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
    postTo(file, "Ravi", "CASH");
    // The guard must answer before any row goes, so both the outcome and the surviving row are
    // checked.
    EXPECT_EQ(deleteAccount(test::workingBooks(), "Ravi", "ACCOUNT").outcome,
              DeleteOutcome::HasPostings);
    EXPECT_EQ(accounts(file, "Ravi"), 1);
}

TEST(AccountDelete, AnAccountWithoutPostingsGoesAndAStudentAccountStays)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    addAccount(file, "Asha", "STUDENT");
    // Being the opposite account of a posting does not count, as the guard reads NAME only.
    postTo(file, "CASH", "Ravi");
    EXPECT_EQ(deleteAccount(test::workingBooks(), "Ravi", "ACCOUNT").outcome,
              DeleteOutcome::Deleted);
    EXPECT_EQ(accounts(file, "Ravi"), 0);
    // Asha's row is of type STUDENT while the call asks for ACCOUNT, so nothing matches. Deleted
    // therefore means that the statement ran, not that a row went.
    EXPECT_EQ(deleteAccount(test::workingBooks(), "Asha", "ACCOUNT").outcome,
              DeleteOutcome::Deleted);
    EXPECT_EQ(accounts(file, "Asha"), 1);
    EXPECT_EQ(deleteAccount(test::workingBooks(), "", "ACCOUNT").outcome, DeleteOutcome::Deleted)
        << "a name of no account removes nothing and is still reported done";
}

TEST(AccountDelete, AFailingReadDeletesNothingAndGivesTheDriversText)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    // Without the ledger the search for postings cannot run. Ravi has none, so a guard that took a
    // failed read for "no postings" would delete him.
    file.exec("DROP TABLE \"4LEDGER\"");
    const DeleteResult r = deleteAccount(test::workingBooks(), "Ravi", "ACCOUNT");
    EXPECT_EQ(r.outcome, DeleteOutcome::Failed);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(accounts(file, "Ravi"), 1);
}

TEST(AccountMaintenance, ZeroingDebitBalancesKeepsTheCreditOnes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addAccount(file, "Ravi");
    // told gives an empty text on success, so a failure prints its reason here.
    ASSERT_EQ(test::told(zeroDebitOpeningBalances(test::workingBooks())), QString());
    // The sum covers the whole table, not only Ravi, who went in with 500 on the debit and 300 on
    // the credit side.
    EXPECT_EQ(file.scalar("SELECT SUM(OP_BAL) FROM \"4ACCOUNT\"").toDouble(), 0.0);
    EXPECT_EQ(file.scalar("SELECT OP_BAL_CR FROM \"4ACCOUNT\" WHERE NAME = 'Ravi'").toDouble(),
              300.0);
}

TEST(AccountMaintenance, AdmissionNumbersBecomeCodesAndTheLaterNamesakeWins)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    db::Result<bool> had = copyAdmissionNumbersToCodes(test::workingBooks());
    ASSERT_TRUE(had) << had.error().toStdString();
    // Two answers are nested: the Result itself tells whether the call worked, the bool inside
    // whether there was any student to copy from.
    EXPECT_FALSE(*had) << "no student, no change";
    test::addStudent("12", "Zoya", "I");
    test::addStudent("7", "Asha", "I");
    // A second admission under the name, which the student master refuses and older files hold.
    file.exec("INSERT INTO \"4AGEN\" (NAME, ADNO) VALUES ('Asha', '9')");
    test::addStudent("1", "Nobody", "I");
    had = copyAdmissionNumbersToCodes(test::workingBooks());
    ASSERT_TRUE(had) << had.error().toStdString();
    EXPECT_TRUE(*had);
    EXPECT_EQ(file.scalar("SELECT CODE FROM \"4ACCOUNT\" WHERE NAME = 'Zoya'").toString(), "12");
    // Two admissions now bear the name Asha, 7 and after it 9; the account ends with 9.
    EXPECT_EQ(file.scalar("SELECT CODE FROM \"4ACCOUNT\" WHERE NAME = 'Asha'").toString(), "9");
}

TEST(AccountMaintenance, StudentAccountsUpToTheBoundGoByTheirCodesNumber)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The codes come from the admission numbers; two students saved after the copy keep the
    // blank code their save writes.
    const char* removed[] = {"abc", "0", "-3"};
    int i = 0;
    for (const char* code : removed)
        test::addStudent(code, QStringLiteral("S%1").arg(i++), "I");
    test::addStudent("5", "S5", "I");
    // Shop has code 0, which is within the bound used below, but it is no student account and must
    // survive.
    addAccount(file, "Shop", "ACCOUNT", "0");
    // The copy has to run between the two groups of students: S0 to S2 and S5 get their codes from
    // it, S3 and S4 come too late.
    ASSERT_EQ(test::told(copyAdmissionNumbersToCodes(test::workingBooks())), QString());
    test::addStudent("100", "S3", "I");
    test::addStudent("200", "S4", "I");
    // Makes sure that S3 and S4 really are blank, or the removal below would not cover that case.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE ENTRY_TY = 'STUDENT' "
                          "AND TRIM(CODE) = ''")
                  .toInt(),
              2);
    // With the bound 0, "0" and "-3" go by their numbers, and "abc" and the two blank codes go as
    // well. Of six students only S5, with code 5, is left.
    ASSERT_EQ(test::told(deleteStudentAccountsUpTo(test::workingBooks(), 0)), QString());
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
    NewCompanyTables none = createNewCompanyTables(test::workingBooks());
    EXPECT_TRUE(none.created.isEmpty());
    // With nothing to make, all the tables the call looks at land in skipped, so this figure
    // changes when a table joins or leaves the set.
    EXPECT_EQ(none.skipped.size(), 28);

    // ACCOUNT and LEDGER keep their templates "4ACCOUNT" and "4LEDGER" and can be made again;
    // RESULTM loses its template too.
    file.exec("DROP TABLE ACCOUNT");
    file.exec("DROP TABLE LEDGER");
    file.exec("DROP TABLE RESULTM");
    file.exec("DROP TABLE \"4RESULTM\"");  // a template gone missing
    test::savedPayRow(file, 1, "2024", "April");
    // Counted before the call, so that a PAY table emptied or filled again from its template would
    // show.
    const int payRows = file.scalar("SELECT COUNT(*) FROM PAY").toInt();
    test::session().YEAR_CODE = 7;  // the working year plays no part
    const NewCompanyTables made = createNewCompanyTables(test::workingBooks());
    EXPECT_EQ(made.created, QStringList({"ACCOUNT", "LEDGER"}));
    // skipped holds tables that exist already and also those without a template, so being listed
    // there does not prove that a table exists.
    EXPECT_TRUE(made.skipped.contains("RESULTM"));
    EXPECT_FALSE(db::tableExists(db, "RESULTM"));
    // The copy takes the rows along, not just the columns.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM ACCOUNT").toInt(),
              file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\"").toInt());
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM PAY").toInt(), payRows) << "kept as it was";
}
