// The student master's store: the admission rows, the student's account written with them in
// one transaction, the preparation's fills and warnings, recall, next number and delete.

#include "engine/editions/school/student_store.h"
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "support/fee_bills.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/stored_columns.h"
#include "support/test_data_file.h"
#include "support/two_years.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::school;
using lekha::test::found;
using lekha::test::TestDataFile;

namespace {

// Builds the smallest student that preparation passes without any warning, as the end of the
// preparation test confirms. Other tests change one box of it and put whatever follows down to
// that change, so a box dropped here would add a second warning to each of the preparation cases.
Student minimal(const char* adno, const char* name)
{
    Student s;
    s.ADNO = QString::fromLatin1(adno);
    s.NAME = QString::fromUtf8(name);
    // Dates go in as the window shows them, day first with slashes. The store keeps this one as
    // 05-03-2010 and recall turns it back into 05/03/2010.
    s.ADATE = QStringLiteral("05/03/2010");
    s.DBIRTH = QStringLiteral("01/05/2004");
    s.CLASS = QStringLiteral("BCA");
    // A student can be saved without the honours boxes, but a blank subject or a percentage of 0
    // each brings a warning, so both are filled here.
    s.Dhouners = QStringLiteral("MATHS");
    s.Dhounper = QStringLiteral("60");
    return s;
}

// Reads one stored column of an admission row straight from the table, so the tests see what was
// written and not what loadStudent makes of it. The result is text whatever the column's type, so
// a number 7 and the text 7 look alike here; the test that writes every column tells them apart.
QString agen(TestDataFile& file, const char* column, const char* adno)
{
    // A column name can't be a bound parameter, so it is spliced into the statement, while the
    // admission number is bound. The table name starts with a digit and has to stay in double
    // quotes.
    return file
        .scalar(QStringLiteral("SELECT %1 FROM \"4AGEN\" WHERE ADNO = ?").arg(QLatin1String(column)),
                {QString::fromLatin1(adno)})
        .toString();
}

// Counts the rows of a table that match a condition. Table name and condition are spliced in
// together, and the values are bound in order to the question marks of the condition; pass an
// empty list when the condition holds its values itself.
int count(TestDataFile& file, const char* table, const char* where, const QVariantList& values)
{
    return file
        .scalar(QStringLiteral("SELECT COUNT(*) FROM \"4%1\" WHERE %2")
                    .arg(QLatin1String(table), QLatin1String(where)),
                values)
        .toInt();
}

}  // namespace

// Saves a student with just the minimal boxes and checks what each blank one becomes in the row: a
// single space for the text columns listed, 0 for the number-like ones, and nothing at all for
// SUB_TAKEN.
TEST(StudentStore, BlankOptionalBoxesAreStoredAsTheirFills)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Student s = minimal("1", "RAVI");
    ASSERT_TRUE(saveStudent(test::workingBooks(), s, true).saved);

    for (const char* column : {"SECTION", "FNAME", "ADD1", "ADD2", "DCAST_CATEG", "MNAME", "DTC",
                               "DTCN", "DTCDT", "TRUNCK", "TRUNCKDT", "CLASSP", "HFD", "DFCATEG",
                               "DSPARE1", "DSPARE2", "DAD_TY", "Dbrem", "DSPARE3", "DREASON",
                               "DSEX", "DAL_ADNO", "DMBN", "Dpg", "dspcat"})
        EXPECT_EQ(agen(file, column, "1"), QStringLiteral(" ")) << column;
    // SUB_TAKEN stands apart from the columns above: it doesn't get the single space. The
    // comparison passes for an empty text and for a NULL alike.
    EXPECT_EQ(agen(file, "SUB_TAKEN", "1"), QString());
    EXPECT_EQ(agen(file, "ROLL", "1"), QStringLiteral("0"));
    EXPECT_EQ(agen(file, "Dpgper", "1"), QStringLiteral("0"));
    EXPECT_EQ(agen(file, "DSPARE4", "1"), QStringLiteral("0"));
    EXPECT_EQ(agen(file, "ADATE", "1"), QStringLiteral("05-03-2010"));
    for (const char* column : {"DTEL", "DFAX", "DEMAIL", "DCP"})
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT %1 FROM \"4AGENO\" WHERE ADNO = '1'")
                                  .arg(QLatin1String(column)))
                      .toString(),
                  QStringLiteral(" "))
            << column;

    // The account is looked up by the student's name, the only link between the two, since CODE
    // holds a space and not the admission number.
    const auto account = found(masters::loadAccount(test::workingBooks(), QStringLiteral("RAVI")));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->row.CODE, QStringLiteral(" ")) << "the admission number stays in AGEN";
    EXPECT_EQ(account->row.ENTRY_TY, QStringLiteral("STUDENT"));
    EXPECT_EQ(account->row.AC_GROUP, QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(account->row.UN_GROUP, QStringLiteral("Current Assets"));
}

// Follows values through a save and a recall: the two main dates change form on the way in and
// back, while the other boxes come back as typed.
TEST(StudentStore, DatesAndValuesKeepTheirFormAndRecallShowsThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The apostrophe would end a text literal in SQL, so this name fails the test if a statement
    // is ever built by pasting the name in.
    Student s = minimal("A12", "D'Souza");
    // Day and month without leading zeros are accepted and padded: 5/3/2010 is stored as
    // 05-03-2010 and recalled as 05/03/2010.
    s.DBIRTH = QStringLiteral("5/3/2010");
    s.ROLL = QStringLiteral("7");
    s.DTCDT = QStringLiteral("01/06/2020");
    s.DREASON = QStringLiteral("LEFT TOWN");
    s.Dbrem = QStringLiteral("Y");
    s.dspcat = QStringLiteral("MARKET");
    s.DPTH = QStringLiteral("C:\\photos\\a12.jpg");
    ASSERT_TRUE(saveStudent(test::workingBooks(), s, true).saved);
    EXPECT_EQ(agen(file, "DBIRTH", "A12"), QStringLiteral("05-03-2010"));
    EXPECT_EQ(agen(file, "NAME", "A12"), QStringLiteral("D'Souza"));
    EXPECT_EQ(agen(file, "ROLL", "A12"), QStringLiteral("7"));

    // The number was saved as A12 and is asked for as a12: the lookup ignores case, and the
    // recalled student carries the number as it was stored.
    const std::optional<Student> back =
        found(loadStudent(test::workingBooks(), QStringLiteral("a12")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ADNO, QStringLiteral("A12"));
    EXPECT_EQ(back->ADATE, QStringLiteral("05/03/2010"));
    EXPECT_EQ(back->DBIRTH, QStringLiteral("05/03/2010"));
    EXPECT_EQ(back->DTCDT, QStringLiteral("01/06/2020"));
    EXPECT_EQ(back->DREASON, QStringLiteral("LEFT TOWN"));
    EXPECT_EQ(back->dspcat, QStringLiteral("MARKET"));
    EXPECT_EQ(back->DPTH, QStringLiteral("C:\\photos\\a12.jpg"));
    EXPECT_EQ(back->ROLL, QStringLiteral("7"));
    // A number that isn't stored gives an empty result, not a blank student.
    EXPECT_EQ(loadStudent(test::workingBooks(), QStringLiteral("A13")), std::nullopt);

    // The second save passes false for a new admission, so it replaces the row of A12. The
    // admission date is padded in the same way as the birth date.
    s.ADATE = QStringLiteral("5/3/2019");
    ASSERT_TRUE(saveStudent(test::workingBooks(), s, false).saved);
    EXPECT_EQ(found(loadStudent(test::workingBooks(), QStringLiteral("A12")))->ADATE,
              QStringLiteral("05/03/2019"));
}

// Makes one change at a time to a student that has no warnings and expects exactly one warning,
// naming the box it belongs to. The ready flag separates the warnings that stop a save from the
// honours ones, which let it go on.
TEST(StudentStore, PreparationWarnsInTheWindowsOrderAndRefusesOnlyTheRequiredBoxes)
{
    // An input mask with no digits counts as an invalid date for the admission date but as a blank
    // one for the birth date. 31/02/2010 has the right shape and is still refused, because
    // February has no such day.
    const struct {
        const char* what;
        void (*change)(Student&);
        const char* warning;
        const char* box;
        bool ready;
    } cases[] = {
        {"no number", [](Student& s) { s.ADNO.clear(); }, kAdmissionNoBlank, "TXTCODE", false},
        {"no date", [](Student& s) { s.ADATE.clear(); }, kAdmissionDateBlank, "txtdtA", false},
        {"mask only", [](Student& s) { s.ADATE = QStringLiteral("  /  /    "); },
         kAdmissionDateInvalid, "txtdtA", false},
        {"no date", [](Student& s) { s.ADATE = QStringLiteral("31/02/2010"); },
         kAdmissionDateInvalid, "txtdtA", false},
        {"no class", [](Student& s) { s.CLASS.clear(); }, kPresentClassBlank, "txtclp", false},
        {"no name", [](Student& s) { s.NAME.clear(); }, kStudentNameBlank, "txtname", false},
        {"roll 12A", [](Student& s) { s.ROLL = QStringLiteral("12A"); }, kRollInvalid, "TXTROLL",
         false},
        {"birth", [](Student& s) { s.DBIRTH = QStringLiteral("40/40/2000"); }, kBirthDateInvalid,
         "TXTBDT", false},
        {"no birth date", [](Student& s) { s.DBIRTH.clear(); }, kBirthDateBlank, "TXTBDT", false},
        {"birth mask only", [](Student& s) { s.DBIRTH = QStringLiteral("  /  /    "); },
         kBirthDateBlank, "TXTBDT", false},
        {"honours", [](Student& s) { s.Dhouners.clear(); }, kHonoursBlank, "txthsub", true},
        {"honours 0", [](Student& s) { s.Dhounper = QStringLiteral("0"); }, kHonoursPercent,
         "txthper", true},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh student: prepareStudent works on the object it is given and
        // rewrites its boxes.
        Student s = minimal("1", "RAVI");
        c.change(s);
        const StudentCheck check = prepareStudent(s);
        // This has to stop the test on a mismatch, because the lines below read the first warning
        // and would run past the end of an empty list.
        ASSERT_EQ(check.warnings.size(), 1u) << c.what;
        EXPECT_EQ(check.warnings[0].text, QString::fromLatin1(c.warning)) << c.what;
        // The box names are plain C strings, so their text is compared and not their addresses.
        EXPECT_STREQ(check.warnings[0].box, c.box) << c.what;
        EXPECT_EQ(check.ready, c.ready) << c.what;
    }
    Student s = minimal("1", "RAVI");
    // A negative roll number is put right without a word, -3 becoming 0, whereas 12A in the table
    // above is refused. The blank Dpgper is filled with 0 in the same pass, and both results are
    // read from the student itself.
    s.ROLL = QStringLiteral("-3");
    EXPECT_TRUE(prepareStudent(s).warnings.empty());
    EXPECT_EQ(s.ROLL, QStringLiteral("0"));
    EXPECT_EQ(s.Dpgper, QStringLiteral("0"));
}

// Checks both kinds of refused save: a new admission must leave the tables without a row, and a
// second save of a stored student must leave its row untouched.
TEST(StudentStore, ARefusedSaveWritesNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const struct {
        void (*change)(Student&);
        const char* message;
    } cases[] = {
        {[](Student& s) { s.ROLL = QStringLiteral("12A"); }, kRollInvalid},
        {[](Student& s) { s.DBIRTH.clear(); }, kBirthDateBlank},
    };
    // The cases can share one data file because none of them may write: if the first left a row
    // behind, its own check for empty tables would fail.
    for (const auto& c : cases) {
        Student s = minimal("1", "RAVI");
        c.change(s);
        const StudentSave result = saveStudent(test::workingBooks(), s, true);
        EXPECT_FALSE(result.saved) << c.message;
        // The message of a refused save is the text of the warning that stopped it.
        EXPECT_EQ(result.message, QString::fromLatin1(c.message));
        EXPECT_EQ(lekha::test::tableRows(file, {"AGEN", "AGENO"}), QStringList()) << c.message;
        EXPECT_EQ(masters::loadAccount(test::workingBooks(), QStringLiteral("RAVI")), std::nullopt)
            << c.message;
    }

    // A stored student saved again with the birth date erased keeps the stored one.
    ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("1", "RAVI"), true).saved);
    // The section is changed along with the erased date to show that the save is refused as a
    // whole. If the other boxes were still written, SECTION would read B and not the single space
    // from the first save.
    Student erased = minimal("1", "RAVI");
    erased.DBIRTH = QStringLiteral("  /  /    ");
    erased.SECTION = QStringLiteral("B");
    EXPECT_FALSE(saveStudent(test::workingBooks(), erased, false).saved);
    EXPECT_EQ(agen(file, "DBIRTH", "1"), QStringLiteral("01-05-2004"));
    EXPECT_EQ(agen(file, "SECTION", "1"), QStringLiteral(" "));
}

// The last argument of saveStudent decides what a stored number means: for a new admission it is a
// clash and the save is refused, for a loaded student it is the row to replace.
TEST(StudentStore, ANewAdmissionUnderAStoredNumberIsRefusedALoadedOneReplaced)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("A12", "RAVI"), true).saved);
    // The number differs from the stored one only in case and still clashes. The name is a
    // different one, so the refusal can't come from the name.
    const StudentSave again = saveStudent(test::workingBooks(), minimal("a12", "MOHAN"), true);
    EXPECT_FALSE(again.saved);
    EXPECT_EQ(again.message, QString::fromLatin1(kAdmissionStored));

    Student changed = minimal("A12", "RAVI");
    changed.SECTION = QStringLiteral("B");
    ASSERT_TRUE(saveStudent(test::workingBooks(), changed, false).saved);
    // One row in each table shows that the second save replaced the rows and didn't add to them.
    // The single student account also shows that the refused admission of MOHAN left no account
    // behind.
    EXPECT_EQ(count(file, "AGEN", "ADNO = ?", {QStringLiteral("A12")}), 1);
    EXPECT_EQ(count(file, "AGENO", "ADNO = ?", {QStringLiteral("A12")}), 1);
    EXPECT_EQ(count(file, "ACCOUNT", "ENTRY_TY = 'STUDENT'", {}), 1);
    EXPECT_EQ(agen(file, "SECTION", "A12"), QStringLiteral("B"));
}

// A recalled student saved under a new name: the account of the earlier name stays as it was,
// with the fees posted to it, and the new name gets a student account of its own.
TEST(StudentStore, ARenamedStudentKeepsTheEarlierAccountAndGetsOneUnderTheNewName)
{
    // Runs the same rename with and without postings, since the earlier account must stay in both
    // cases and not just when the ledger refers to it.
    const struct {
        const char* what;
        bool feesPosted;
    } cases[] = {{"nothing posted yet", false}, {"a fee bill posted", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("1", "RAVI"), true).saved);
        if (c.feesPosted) {
            const entry::FeeSaveResult fees =
                lekha::test::saveTuitionFeeBill(QStringLiteral("RAVI"), QStringLiteral("1"));
            ASSERT_TRUE(fees.saved) << fees.message.toStdString();
            // Makes sure the bill really posted under RAVI. Without this, the ledger comparison
            // below could pass by comparing two empty lists.
            ASSERT_GT(count(file, "LEDGER", "NAME = 'RAVI'", {}), 0);
        }
        const QStringList ledger = lekha::test::tableRows(file, {"LEDGER"});
        // Kept as a text because it runs twice, before and after the rename, so that the whole
        // account row can be compared and not just a few columns.
        const QString earlier =
            QStringLiteral("SELECT * FROM %1 WHERE NAME = 'RAVI'").arg(db::yt("ACCOUNT"));
        const QStringList earlierAccount = lekha::test::queryRows(file.db(), earlier);
        ASSERT_EQ(earlierAccount.size(), 1);

        // The number stays 1 and only the name changes, saved as a loaded student. The admission
        // row is replaced under its number, while the account goes by name and so becomes a second
        // one.
        const StudentSave renamed =
            saveStudent(test::workingBooks(), minimal("1", "RAVI KUMAR"), false);
        ASSERT_TRUE(renamed.saved) << renamed.message.toStdString();
        EXPECT_EQ(renamed.message, QString());
        EXPECT_EQ(agen(file, "NAME", "1"), QStringLiteral("RAVI KUMAR"));
        EXPECT_EQ(count(file, "AGEN", "ADNO = '1'", {}), 1);
        EXPECT_EQ(count(file, "AGENO", "ADNO = '1'", {}), 1);
        EXPECT_EQ(lekha::test::queryRows(file.db(), earlier), earlierAccount)
            << "the earlier name's account as it was";
        EXPECT_EQ(lekha::test::tableRows(file, {"LEDGER"}), ledger) << "every posting where it was";
        const auto now =
            found(masters::loadAccount(test::workingBooks(), QStringLiteral("RAVI KUMAR")));
        ASSERT_TRUE(now);
        EXPECT_EQ(now->row.ENTRY_TY, QStringLiteral("STUDENT"));
        EXPECT_EQ(now->row.AC_GROUP, QStringLiteral("Sundry Debtors"));
        // The new account starts from zero: no balance is carried over from the account of the
        // earlier name.
        EXPECT_EQ(now->row.OP_BAL, 0);
    }
}

// A name another account holds is never taken over, by a new admission or by a rename.
TEST(StudentStore, ANameAnotherAccountHoldsIsRefusedAndNothingChanges)
{
    // Sets up one student and one supplier account, then tries to reach the supplier's name both
    // ways, through a new number and through a rename of student 1.
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("1", "RAVI"), true).saved);
    masters::Account supplier;
    supplier.NAME = QStringLiteral("MOHAN TRADERS");
    supplier.AC_GROUP = QStringLiteral("Sundry Creditors");
    ASSERT_EQ(test::told(masters::saveAccount(test::workingBooks(), supplier, QString())),
              QString());
    // Taken once, after both accounts exist. Both cases are held against the same rows, which
    // works because neither may change anything.
    const QStringList before = lekha::test::tableRows(file, {"AGEN", "AGENO", "ACCOUNT"});
    const struct {
        const char* what;
        Student student;
        bool isNew;
    } cases[] = {{"a new admission", minimal("2", "MOHAN TRADERS"), true},
                 {"a rename", minimal("1", "MOHAN TRADERS"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StudentSave taken = saveStudent(test::workingBooks(), c.student, c.isNew);
        EXPECT_FALSE(taken.saved);
        EXPECT_EQ(taken.message, QString::fromLatin1(masters::kNameTaken));
        EXPECT_EQ(lekha::test::tableRows(file, {"AGEN", "AGENO", "ACCOUNT"}), before);
    }
}

// Makes the account write fail on purpose and checks that the admission rows go back with it.
TEST(StudentStore, AFailedAccountWriteLeavesEveryTableAsItWas)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("1", "RAVI"), true).saved);
    const QStringList before = lekha::test::tableRows(file, {"AGEN", "AGENO", "ACCOUNT"});
    // The trigger comes after the first save, which has to insert an account itself. ABORT undoes
    // only the statement that failed, so anything written earlier in the transaction stays until
    // saveStudent rolls it back.
    file.exec("CREATE TRIGGER refuse BEFORE INSERT ON \"4ACCOUNT\" "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Student changed = minimal("1", "RAVI");
    // The changed section gives the save something to leak: if the admission row were kept after
    // the failure, SECTION would read C and the comparison at the end would fail.
    changed.SECTION = QStringLiteral("C");
    const StudentSave result = saveStudent(test::workingBooks(), changed, false);
    EXPECT_FALSE(result.saved);
    // The database's own error text has to reach the message, so that the user learns why the save
    // failed.
    EXPECT_TRUE(result.message.contains(QStringLiteral("disk full"))) << result.message.toStdString();
    EXPECT_EQ(lekha::test::tableRows(file, {"AGEN", "AGENO", "ACCOUNT"}), before);
}

// The next number is one more than the highest number that any stored admission number begins
// with, and 1 when there are no students.
TEST(StudentStore, TheNextNumberFollowsTheHighestLeadingNumber)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(nextAdmissionNumber(test::workingBooks()), 1);
    int i = 0;
    // 12A counts as 12, A99 has no leading digits, and the blank before 4000000000 is skipped, so
    // the highest is 4000000000 and the next 4000000001. That is beyond a 32-bit integer, so the
    // result must stay 64 bits wide. The names S1 to S4 differ because a name already held by an
    // account is refused.
    for (const char* adno : {"9", "12A", "A99", " 4000000000"})
        ASSERT_TRUE(
            saveStudent(test::workingBooks(),
                        minimal(adno, QStringLiteral("S%1").arg(++i).toLatin1().constData()), true)
                .saved)
            << adno;
    EXPECT_EQ(nextAdmissionNumber(test::workingBooks()), 4000000001LL);
}

// Covers the three outcomes of a delete: refused because of postings, refused because the number
// isn't stored, and done. Each has its own message, the successful one included.
TEST(StudentStore, DeleteRemovesTheStudentUnlessItsNameHasPostings)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("1", "RAVI"), true).saved);
    ASSERT_TRUE(saveStudent(test::workingBooks(), minimal("2", "MOHAN"), true).saved);
    // Fees are posted to the name, not to the number, so this bill is what protects student 2 from
    // being deleted.
    ASSERT_TRUE(test::saveTuitionFeeBill("MOHAN", "2").saved);

    const StudentDelete posted = deleteStudent(test::workingBooks(), QStringLiteral("2"));
    EXPECT_FALSE(posted.deleted);
    EXPECT_EQ(posted.message, QString::fromLatin1(kStudentHasPostings));
    EXPECT_EQ(count(file, "AGEN", "ADNO = '2'", {}), 1);

    const StudentDelete missing = deleteStudent(test::workingBooks(), QStringLiteral("7"));
    EXPECT_FALSE(missing.deleted);
    EXPECT_EQ(missing.message, QString::fromLatin1(kAdmissionNotFound));

    const StudentDelete done = deleteStudent(test::workingBooks(), QStringLiteral("1"));
    EXPECT_TRUE(done.deleted);
    EXPECT_EQ(done.message, QString::fromLatin1(kStudentDeleted));
    EXPECT_EQ(count(file, "AGEN", "ADNO = '1'", {}), 0);
    EXPECT_EQ(count(file, "AGENO", "ADNO = '1'", {}), 0);
    // The delete takes the student's account along with both admission rows, and leaves the
    // account of the other student alone.
    EXPECT_EQ(masters::loadAccount(test::workingBooks(), QStringLiteral("RAVI")), std::nullopt);
    EXPECT_TRUE(found(masters::loadAccount(test::workingBooks(), QStringLiteral("MOHAN"))));
}

// Fills nearly every box and compares the stored rows column by column, including the type each
// value is stored as. A new column in one of these tables needs its expected value in the list
// below.
TEST(StudentStore, AnAdmissionWritesEveryColumnOfItsRowsAndTheAccountKeepsNoAdmissionNumber)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Student s = minimal("A12", "Meera K");
    s.ROLL = "7";
    s.SECTION = "A";
    s.FNAME = "K. Raman";
    s.ADD1 = "12 Market Road";
    s.ADD2 = "Near Bus Stand";
    s.DCAST_CATEG = "GEN";
    s.DBIRTH = "01/05/2004";
    s.MNAME = "Lata";
    s.DTC = "Y";
    s.DTCN = "TC-9";
    // This date is stored with its slashes, exactly as typed, unlike the admission and birth
    // dates, which are stored with dashes.
    s.DTCDT = "01/06/2020";
    s.TRUNCK = "N";
    s.TRUNCKDT = "02/06/2020";
    s.CLASSP = "BCA I";
    s.HFD = "H";
    s.DFCATEG = "GEN";
    s.DAD_TY = "N";
    s.Dbrem = "Y";
    s.dspcat = "MARKET";
    s.DREASON = "LEFT";
    s.DSEX = "F";
    s.DAL_ADNO = "A11";
    s.DMBN = "9876543210";
    s.Dpg = "MA";
    s.Dpgper = "55";
    s.SUB_TAKEN = "ARTS";
    s.ADD3 = "Mysuru";
    s.ADD4 = "Indian";
    s.DTEL = "0821-2345678";
    s.DFAX = "0821-2345679";
    s.DEMAIL = "meera@example.in";
    s.DCP = "Raman";
    s.DFOCU = "Farmer";
    s.DMOCU = "Teacher";
    s.DBRS = "1";
    s.DREM = "Good";
    s.DPTH = "C:\\photos\\a12.jpg";
    // The snapshot must come before the save, as the rows expected below are judged against it.
    const test::TableSnapshot before(file);
    ASSERT_TRUE(saveStudent(test::workingBooks(), s, true).saved);
    using test::N;
    using test::T;
    // The expected cell for a box left blank. The DSPARE boxes are not set above, so their fills
    // are checked here beside the typed values.
    const test::Cell space = test::kSpace;
    // N expects a number and T a text: ROLL is stored as the number 7, but Dpgper as the text 55.
    // The account row repeats the address and contact boxes of the student, with mobile taken from
    // DMBN and cp from DCP.
    const std::vector<test::WantRow> want = {
        {"AGEN",
         {{"ADNO", T("A12")},
          {"ADATE", T("05-03-2010")},
          {"ROLL", N(7)},
          {"CLASS", T("BCA")},
          {"SECTION", T("A")},
          {"NAME", T("Meera K")},
          {"FNAME", T("K. Raman")},
          {"ADD1", T("12 Market Road")},
          {"ADD2", T("Near Bus Stand")},
          {"DCAST_CATEG", T("GEN")},
          {"DBIRTH", T("01-05-2004")},
          {"MNAME", T("Lata")},
          {"DTC", T("Y")},
          {"DTCN", T("TC-9")},
          {"DTCDT", T("01/06/2020")},
          {"TRUNCK", T("N")},
          {"TRUNCKDT", T("02/06/2020")},
          {"CLASSP", T("BCA I")},
          {"HFD", T("H")},
          {"DFCATEG", T("GEN")},
          {"DSPARE1", space},
          {"DSPARE2", space},
          {"DAD_TY", T("N")},
          {"Dbrem", T("Y")},
          {"DSPARE3", space},
          {"DSPARE4", T("0")},
          {"DREASON", T("LEFT")},
          {"DSEX", T("F")},
          {"DAL_ADNO", T("A11")},
          {"DMBN", T("9876543210")},
          {"Dhouners", T("MATHS")},
          {"Dhounper", T("60")},
          {"Dpg", T("MA")},
          {"Dpgper", T("55")},
          {"SUB_TAKEN", T("ARTS")},
          // the bus stop, kept beside the bus facility
          {"dspcat", T("MARKET")}}},
        {"AGENO",
         {{"ADNO", T("A12")},
          {"ADD3", T("Mysuru")},
          {"ADD4", T("Indian")},
          {"DTEL", T("0821-2345678")},
          {"DFAX", T("0821-2345679")},
          {"DEMAIL", T("meera@example.in")},
          {"DCP", T("Raman")},
          {"DFOCU", T("Farmer")},
          {"DMOCU", T("Teacher")},
          {"DBRS", T("1")},
          {"DREM", T("Good")},
          {"DPTH", T("C:\\photos\\a12.jpg")}}},
        {"ACCOUNT",
         {{"NAME", T("Meera K")},
          {"CODE", space},
          {"AC_GROUP", T("Sundry Debtors")},
          {"OP_BAL", N(0)},
          {"ADC", T("D")},
          {"add1", T("12 Market Road")},
          {"add2", T("Near Bus Stand")},
          {"add3", T("Mysuru")},
          {"add4", T("Indian")},
          {"tel", T("0821-2345678")},
          {"fax", T("0821-2345679")},
          {"mobile", T("9876543210")},
          {"email", T("meera@example.in")},
          {"cp", T("Raman")},
          {"it_PAN", test::kEmpty},
          {"lst", test::kEmpty},
          {"cst", test::kEmpty},
          {"TIN", test::kEmpty},
          {"ENTRY_TY", T("STUDENT")},
          {"UN_GROUP", T("Current Assets")},
          {"OP_BAL_CR", N(0)},
          {"D_EN_TYPE", space},
          {"d_prd_group", space}}},
    };
    // Each difference is one line of text, so a failure lists all of them at once and not just the
    // first.
    const QStringList differences = test::storedDifferences(file, before, want);
    EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
}

// The student's account is written in the year the admission is saved in, beside its rows, and
// found there when the student is saved again, whichever year the session works in.
TEST(StudentStore, TheStudentsAccountIsKeptInTheYearOfTheBooksItIsSavedIn)
{
    test::TwoYears y;
    // The session is set to the current year while both saves go to last year's books. Code that
    // took the year from the session and not from the books it is given would write the account
    // into the wrong year.
    test::session().YEAR_CODE = y.current.yearCode();
    test::session().FDATE1 = y.current.from();
    test::session().FDATE2 = y.current.to();
    // Read before the first save, so that the last check can show that neither save touched this
    // year's accounts.
    const QStringList thisYearsAccounts = y.rows(y.current, "ACCOUNT");
    const StudentSave saved = saveStudent(y.last, minimal("1", "RAVI"), true);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    Student moved = minimal("1", "RAVI");
    // The new address shows that the second save found and updated last year's account: add1 must
    // read 4 LAKE ROAD there afterwards.
    moved.ADD1 = QStringLiteral("4 LAKE ROAD");
    const StudentSave again = saveStudent(y.last, moved, false);
    ASSERT_TRUE(again.saved) << again.message.toStdString();

    const auto account = found(masters::loadAccount(y.last, QStringLiteral("RAVI")));
    ASSERT_TRUE(account);
    EXPECT_EQ(account->row.ENTRY_TY, QStringLiteral("STUDENT"));
    EXPECT_EQ(account->row.AC_GROUP, QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(account->row.UN_GROUP, QStringLiteral("Current Assets"));
    EXPECT_EQ(account->row.add1, QStringLiteral("4 LAKE ROAD"));
    EXPECT_EQ(y.rows(y.current, "ACCOUNT"), thisYearsAccounts) << "this year's accounts as they were";
}
