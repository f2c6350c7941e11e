/*
 * Checks the user table usm through the functions that create, find and change users. The first
 * users are made together, and once; later ones are added singly as ordinary users. Names and
 * passwords are trimmed before they are stored, names are compared without case, and passwords are
 * kept as hashes that verifyPassword has to check. Results keep three things apart: success, a
 * refusal with a message for the user, and a statement that failed in the database.
 */
#include "engine/shell/users.h"
#include "engine/shell/passwords.h"
#include "support/cheap_passwords.h"
#include "support/found.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha::shell;

namespace {

// Gives each test a data file of its own, so users made in one test are not there in the next.
struct Users : ::testing::Test {
    lekha::test::CheapPasswords cheap;
    lekha::test::TestDataFile file;

    // A fatal failure here makes the test framework skip the test body, so no test runs on a file
    // that did not open.
    void SetUp() override { ASSERT_TRUE(file.ok()) << file.error().toStdString(); }

    // Makes one user of each named type. Later tests rely on these names and passwords and on
    // there being exactly three rows.
    void makeFirstUsers()
    {
        const UsersResult r =
            createFirstUsers(lekha::test::workingBooks(), {{"ADMIN", "owner#1", kTypeSuadm},
                                                           {"O'Brien", "books", kTypeSadm},
                                                           {"Ravi", "counter", kTypeAdm}});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }
    // Counts with plain SQL, so the check does not lean on the functions being tested.
    int rows() { return file.scalar("SELECT COUNT(*) FROM usm").toInt(); }
};

}  // namespace

TEST_F(Users, ANewDataFileHasNoUserAndNoBuiltInPassword)
{
    // The answer is optional, so comparing it with false also rules out the empty answer that
    // means the file could not be asked.
    EXPECT_EQ(hasUsers(lekha::test::workingBooks()), false);
    EXPECT_EQ(rows(), 0);
}

TEST_F(Users, TheFirstUsersAreMadeWithTheirTypesAndHashedPasswords)
{
    makeFirstUsers();
    EXPECT_EQ(hasUsers(lekha::test::workingBooks()), true);
    const auto admin = lekha::test::found(findUser(lekha::test::workingBooks(), "ADMIN"));
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->P_TYPE, kTypeSuadm);
    EXPECT_NE(admin->PASS, QStringLiteral("owner#1"));
    EXPECT_TRUE(verifyPassword("owner#1", admin->PASS));
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "O'Brien"))->P_TYPE,
              kTypeSadm);
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi"))->P_TYPE, kTypeAdm);
}

TEST_F(Users, TheAdmUserIsOptional)
{
    EXPECT_TRUE(createFirstUsers(lekha::test::workingBooks(),
                                 {{"Owner", "a", kTypeSuadm}, {"Books", "b", kTypeSadm}})
                    .ok());
    EXPECT_EQ(rows(), 2);
}

TEST_F(Users, FirstUsersNeedOneSuadmAndOneSadmWithNamesAndPasswords)
{
    // One list of users that must be refused. The index counts from 0, and -1 means that the list
    // as a whole is wrong and no single entry is to blame.
    struct Case {
        const char* why;
        std::vector<NewUser> users;
        int user;  // the user the message is about
    };
    const std::vector<Case> cases = {
        {"no SADM", {{"Owner", "a", kTypeSuadm}}, -1},
        {"no SUADM", {{"Books", "b", kTypeSadm}}, -1},
        {"two SUADM", {{"A", "a", kTypeSuadm}, {"B", "b", kTypeSuadm}, {"C", "c", kTypeSadm}}, -1},
        {"an ordinary type",
         {{"A", "a", kTypeSuadm}, {"B", "b", kTypeSadm}, {"C", "c", "    "}},
         -1},
        {"a blank name", {{"Owner", "a", kTypeSuadm}, {"   ", "b", kTypeSadm}}, 1},
        {"a blank password", {{"Owner", "  ", kTypeSuadm}, {"Books", "b", kTypeSadm}}, 0},
        {"the same name in another case",
         {{"Owner", "a", kTypeSuadm}, {" OWNER ", "b", kTypeSadm}},
         1},
    };
    for (const Case& c : cases) {
        const UsersResult r = createFirstUsers(lekha::test::workingBooks(), c.users);
        EXPECT_FALSE(r.ok()) << c.why;
        EXPECT_FALSE(r.error.isEmpty()) << c.why;
        EXPECT_EQ(r.user, c.user) << c.why;
        // All cases share one data file, so a row left behind by any of them would also upset
        // those after it.
        EXPECT_EQ(rows(), 0) << c.why;
    }
}

TEST_F(Users, FirstUsersCanBeMadeOnlyOnce)
{
    makeFirstUsers();
    // This list would be valid in an empty file, so the refusal can come just from the users
    // already there.
    const UsersResult again = createFirstUsers(
        lekha::test::workingBooks(), {{"Intruder", "x", kTypeSuadm}, {"Helper", "y", kTypeSadm}});
    EXPECT_FALSE(again.ok());
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(lekha::test::found(findUser(lekha::test::workingBooks(), "Intruder")));
}

// The SUADM row goes in before the trigger stops the SADM row. In SQLite, ABORT undoes the failing
// statement alone, so the first row disappears only if both inserts share a transaction that is
// rolled back.
TEST_F(Users, AFailureHalfWayLeavesNoUserAtAll)
{
    // The second insert fails: the first must not stay behind.
    file.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON usm WHEN NEW.P_TYPE = 'SADM' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const UsersResult r = createFirstUsers(lekha::test::workingBooks(),
                                           {{"Owner", "a", kTypeSuadm}, {"Books", "b", kTypeSadm}});
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains("disk full")) << r.error.toStdString();
    EXPECT_EQ(rows(), 0);
}

TEST_F(Users, NamesAndPasswordsAreStoredWithoutSurroundingBlanks)
{
    // Just the outer blanks go: " a b " is stored as the hash of "a b".
    ASSERT_TRUE(createFirstUsers(lekha::test::workingBooks(),
                                 {{"  Owner ", " a b ", kTypeSuadm}, {"Books", "b", kTypeSadm}})
                    .ok());
    EXPECT_EQ(file.scalar("SELECT USER_NAME FROM usm WHERE rowid = 1").toString(),
              QStringLiteral("Owner"));
    EXPECT_TRUE(verifyPassword(
        "a b", lekha::test::found(findUser(lekha::test::workingBooks(), "Owner"))->PASS));
}

TEST_F(Users, TheLookupTrimsTheNameAndIgnoresCaseAsTheDataFileDoes)
{
    makeFirstUsers();
    const auto found = lekha::test::found(findUser(lekha::test::workingBooks(), "  admin  "));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->USER_NAME, QStringLiteral("ADMIN")) << "the stored case comes back";
    // The whole name has to match; a beginning such as "ADMI" finds nobody, and neither does an
    // empty name.
    EXPECT_FALSE(lekha::test::found(findUser(lekha::test::workingBooks(), "ADMI")));
    EXPECT_FALSE(lekha::test::found(findUser(lekha::test::workingBooks(), "")));
}

TEST_F(Users, ANameWithAnApostropheIsLookedUpLiterally)
{
    makeFirstUsers();
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "O'Brien"))->USER_NAME,
              QStringLiteral("O'Brien"));
    // Each of these would alter a statement if it were pasted into the SQL text. Taken as plain
    // values they are names that no user has, and the doubled apostrophe stays doubled.
    for (const char* typed : {"x' OR 'a'='a", "' OR ''='", "O''Brien", "O'Brien' --"})
        EXPECT_FALSE(lekha::test::found(findUser(lekha::test::workingBooks(), typed))) << typed;
}

TEST_F(Users, OfTwoRowsWithOneNameTheFirstDecides)
{
    // The rows are written directly, since createUser refuses a name that is already taken. The
    // lookup below uses the exact spelling of the second row and must still get the first: row
    // order decides, not the closer match.
    file.exec("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)",
              {"Twin", hashPassword("first"), "SADM"});
    file.exec("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)",
              {"twin", hashPassword("second"), "    "});
    const auto found = lekha::test::found(findUser(lekha::test::workingBooks(), "twin"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->P_TYPE, QStringLiteral("SADM"));
    EXPECT_TRUE(verifyPassword("first", found->PASS));
}

TEST_F(Users, ALaterUserIsOrdinaryAndNeedsANameOfHisOwn)
{
    makeFirstUsers();
    ASSERT_TRUE(createUser(lekha::test::workingBooks(), " Meena ", "sale1").ok());
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "Meena"))->P_TYPE,
              kTypeOrdinary);
    EXPECT_TRUE(verifyPassword(
        "sale1", lekha::test::found(findUser(lekha::test::workingBooks(), "Meena"))->PASS));
    // "admin" clashes with ADMIN because case is ignored. The count of 4 is the three first users
    // and Meena.
    const UsersResult taken = createUser(lekha::test::workingBooks(), "admin", "x");
    EXPECT_FALSE(taken.ok());
    EXPECT_EQ(rows(), 4);
}

// There is no fixture here, so no data file is open. Both calls must say that they do not know: a
// failed result is not "no such user", and an empty answer is not the false of a file without
// users.
TEST(UsersWithoutDataFile, NothingIsFoundAndNothingIsClaimed)
{
    EXPECT_FALSE(findUser(lekha::test::workingBooks(), "ADMIN").ok());
    EXPECT_FALSE(hasUsers(lekha::test::workingBooks()).has_value());
}

TEST_F(Users, AChangeGivesTheUserTheNewNameAndPasswordAndKeepsHisType)
{
    makeFirstUsers();
    // Starts at -1, a number no change can report, so the check shows that the function really
    // wrote the count.
    int changed = -1;
    const UsersResult r =
        changeUser(lekha::test::workingBooks(), "ravi", "counter", " RAVI K ", " NEW1 ", &changed);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi")));
    const auto renamed = lekha::test::found(findUser(lekha::test::workingBooks(), "RAVI K"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->USER_NAME, QStringLiteral("RAVI K")) << "stored without the blanks";
    EXPECT_EQ(renamed->P_TYPE, kTypeAdm);
    EXPECT_TRUE(verifyPassword("NEW1", renamed->PASS)) << "stored as the login compares it";
    EXPECT_FALSE(verifyPassword("counter", renamed->PASS));
    EXPECT_EQ(rows(), 3);
}

TEST_F(Users, AChangeWithTheWrongPasswordChangesNothingAndIsNoError)
{
    makeFirstUsers();
    const QString before = lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi"))->PASS;
    // A password that differs in case, has a blank inside or is empty must not match. The call
    // still succeeds, so the count of 0 is what tells the caller that nobody was changed.
    for (const char* password : {"Counter", "count er", ""}) {
        int changed = -1;
        EXPECT_TRUE(
            changeUser(lekha::test::workingBooks(), "Ravi", password, "OTHER", "X", &changed).ok())
            << password;
        EXPECT_EQ(changed, 0) << password;
    }
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi"))->PASS, before);
    EXPECT_FALSE(lekha::test::found(findUser(lekha::test::workingBooks(), "OTHER")));
}

TEST_F(Users, AChangeToANameAnotherUserHasIsRefused)
{
    makeFirstUsers();
    const QString before = lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi"))->PASS;
    for (const char* taken : {"ADMIN", "admin", " o'brien "}) {
        const UsersResult r =
            changeUser(lekha::test::workingBooks(), "Ravi", "counter", taken, "NEW1");
        EXPECT_FALSE(r.ok()) << taken;
        // A refusal leaves `failure` empty; that field carries the database's message when a
        // statement fails.
        EXPECT_TRUE(r.failure.isEmpty()) << "a refusal, not a failed statement";
    }
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi"))->PASS, before);
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "ADMIN"))->P_TYPE,
              kTypeSuadm);
    // Keeping one's own name, in another case too, is no clash.
    EXPECT_TRUE(changeUser(lekha::test::workingBooks(), "Ravi", "counter", "RAVI", "NEW1").ok());
    EXPECT_EQ(lekha::test::found(findUser(lekha::test::workingBooks(), "RAVI"))->USER_NAME,
              QStringLiteral("RAVI"));
}

TEST_F(Users, AChangeToABlankNameOrPasswordIsRefused)
{
    makeFirstUsers();
    EXPECT_FALSE(changeUser(lekha::test::workingBooks(), "Ravi", "counter", "   ", "NEW1").ok());
    EXPECT_FALSE(changeUser(lekha::test::workingBooks(), "Ravi", "counter", "RAVI", "  ").ok());
    // The old password must still work, so neither refused call stored a part of the change.
    EXPECT_TRUE(verifyPassword(
        "counter", lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi"))->PASS));
}

TEST_F(Users, AChangeThatFailsHalfWayLeavesEveryRowAsItWas)
{
    // Both rows get the same name and password, so one change applies to both, although their
    // salted hashes differ. The trigger refuses the row with rowid 2; a change already made to the
    // other row must then be taken back, which leaves two rows named Twin.
    file.exec("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)",
              {"Twin", hashPassword("same"), "    "});
    file.exec("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)",
              {"Twin", hashPassword("same"), "    "});
    file.exec(
        "CREATE TRIGGER refuse BEFORE UPDATE ON usm WHEN OLD.rowid = 2 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const UsersResult r = changeUser(lekha::test::workingBooks(), "Twin", "same", "PAIR", "NEW1");
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.failure.contains("disk full")) << r.failure.toStdString();
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM usm WHERE USER_NAME = 'Twin'").toInt(), 2);
}

TEST_F(Users, TheLookupAsTypedKeepsTheBlanksAndReadsTheFlags)
{
    makeFirstUsers();
    // The columns count from 1 and the array from 0, so md1 is read at md[0] and md28 at md[27].
    // 70000 is held at 32767, unlike an oversized setting at start-up, which reads as 0.
    file.exec("UPDATE usm SET md1 = 5, md26 = NULL, md28 = 70000 WHERE USER_NAME = 'Ravi'");
    const auto ravi = lekha::test::found(findUserAsTyped(lekha::test::workingBooks(), "RAVI"));
    ASSERT_TRUE(ravi);
    EXPECT_EQ(ravi->user.USER_NAME, QStringLiteral("Ravi"));
    EXPECT_EQ(ravi->md[0], 5);
    EXPECT_EQ(ravi->md[1], 0);
    EXPECT_EQ(ravi->md[25], 0) << "an empty column reads as 0";
    EXPECT_EQ(ravi->md[27], 32767) << "a number too big for the flag is held at its top";
    // Case is still ignored, as "RAVI" shows, but nothing is trimmed: one blank in front and the
    // user is not found.
    EXPECT_FALSE(lekha::test::found(findUserAsTyped(lekha::test::workingBooks(), " Ravi")));
    EXPECT_FALSE(lekha::test::found(findUserAsTyped(lekha::test::workingBooks(), "x' OR 'a'='a")));
}

TEST_F(Users, ANameWithAControlCharacterOrBrokenUnicodeIsRefusedAndNothingIsStored)
{
    makeFirstUsers();
    const int before = rows();
    // The names hold a null character in the middle, a tab, and half of a surrogate pair, which
    // has no valid UTF-8 form. Each is tried both for a new user and for renaming an existing one.
    for (const QString& name :
         {QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("ZZ"), QStringLiteral("Tab\tName"),
          QStringLiteral("Half ") + QChar(char16_t(0xD800))}) {
        const UsersResult made = createUser(lekha::test::workingBooks(), name, "pw1");
        EXPECT_FALSE(made.ok());
        EXPECT_TRUE(made.error.startsWith("The USER NAME box holds")) << made.error.toStdString();
        const UsersResult renamed =
            changeUser(lekha::test::workingBooks(), "Ravi", "counter", name, "pw2");
        EXPECT_FALSE(renamed.ok());
    }
    EXPECT_EQ(rows(), before);
    // Ravi must still be found under his old name, since an unchanged row count alone would not
    // reveal a rename.
    EXPECT_TRUE(lekha::test::found(findUser(lekha::test::workingBooks(), "Ravi")));
}
