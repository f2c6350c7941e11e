#include "engine/shell/users.h"
#include "engine/shell/passwords.h"
#include "support/cheap_passwords.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha::shell;

namespace {

struct Users : ::testing::Test {
    lekha::test::CheapPasswords cheap;
    lekha::test::TestDataFile file;

    void SetUp() override { ASSERT_TRUE(file.ok()) << file.error().toStdString(); }

    void makeFirstUsers()
    {
        const UsersResult r = createFirstUsers({{"ADMIN", "owner#1", kTypeSuadm},
                                                {"O'Brien", "books", kTypeSadm},
                                                {"Ravi", "counter", kTypeAdm}});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }
    int rows() { return file.scalar("SELECT COUNT(*) FROM usm").toInt(); }
};

}  // namespace

TEST_F(Users, ANewDataFileHasNoUserAndNoBuiltInPassword)
{
    EXPECT_EQ(hasUsers(), std::optional<bool>(false));
    EXPECT_EQ(rows(), 0);
}

TEST_F(Users, TheFirstUsersAreMadeWithTheirTypesAndHashedPasswords)
{
    makeFirstUsers();
    EXPECT_EQ(hasUsers(), std::optional<bool>(true));
    const auto admin = findUser("ADMIN");
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->P_TYPE, kTypeSuadm);
    EXPECT_NE(admin->PASS, QStringLiteral("owner#1"));
    EXPECT_TRUE(verifyPassword("owner#1", admin->PASS));
    EXPECT_EQ(findUser("O'Brien")->P_TYPE, kTypeSadm);
    EXPECT_EQ(findUser("Ravi")->P_TYPE, kTypeAdm);
}

TEST_F(Users, TheAdmUserIsOptional)
{
    EXPECT_TRUE(createFirstUsers({{"Owner", "a", kTypeSuadm}, {"Books", "b", kTypeSadm}}).ok());
    EXPECT_EQ(rows(), 2);
}

TEST_F(Users, FirstUsersNeedOneSuadmAndOneSadmWithNamesAndPasswords)
{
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
        const UsersResult r = createFirstUsers(c.users);
        EXPECT_FALSE(r.ok()) << c.why;
        EXPECT_FALSE(r.error.isEmpty()) << c.why;
        EXPECT_EQ(r.user, c.user) << c.why;
        EXPECT_EQ(rows(), 0) << c.why;
    }
}

TEST_F(Users, FirstUsersCanBeMadeOnlyOnce)
{
    makeFirstUsers();
    const UsersResult again =
        createFirstUsers({{"Intruder", "x", kTypeSuadm}, {"Helper", "y", kTypeSadm}});
    EXPECT_FALSE(again.ok());
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(findUser("Intruder"));
}

TEST_F(Users, AFailureHalfWayLeavesNoUserAtAll)
{
    // The second insert fails: the first must not stay behind.
    file.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON usm WHEN NEW.P_TYPE = 'SADM' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const UsersResult r = createFirstUsers({{"Owner", "a", kTypeSuadm}, {"Books", "b", kTypeSadm}});
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.error.contains("disk full")) << r.error.toStdString();
    EXPECT_EQ(rows(), 0);
}

TEST_F(Users, NamesAndPasswordsAreStoredWithoutSurroundingBlanks)
{
    ASSERT_TRUE(
        createFirstUsers({{"  Owner ", " a b ", kTypeSuadm}, {"Books", "b", kTypeSadm}}).ok());
    EXPECT_EQ(file.scalar("SELECT USER_NAME FROM usm WHERE rowid = 1").toString(),
              QStringLiteral("Owner"));
    EXPECT_TRUE(verifyPassword("a b", findUser("Owner")->PASS));
}

TEST_F(Users, TheLookupTrimsTheNameAndIgnoresCaseAsTheDataFileDoes)
{
    makeFirstUsers();
    const auto found = findUser("  admin  ");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->USER_NAME, QStringLiteral("ADMIN")) << "the stored case comes back";
    EXPECT_FALSE(findUser("ADMI"));
    EXPECT_FALSE(findUser(""));
}

TEST_F(Users, ANameWithAnApostropheIsLookedUpLiterally)
{
    makeFirstUsers();
    EXPECT_EQ(findUser("O'Brien")->USER_NAME, QStringLiteral("O'Brien"));
    for (const char* typed : {"x' OR 'a'='a", "' OR ''='", "O''Brien", "O'Brien' --"})
        EXPECT_FALSE(findUser(typed)) << typed;
}

TEST_F(Users, OfTwoRowsWithOneNameTheFirstDecides)
{
    file.exec("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)",
              {"Twin", hashPassword("first"), "SADM"});
    file.exec("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)",
              {"twin", hashPassword("second"), "    "});
    const auto found = findUser("twin");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->P_TYPE, QStringLiteral("SADM"));
    EXPECT_TRUE(verifyPassword("first", found->PASS));
}

TEST_F(Users, ALaterUserIsOrdinaryAndNeedsANameOfHisOwn)
{
    makeFirstUsers();
    ASSERT_TRUE(createUser(" Meena ", "sale1").ok());
    EXPECT_EQ(findUser("Meena")->P_TYPE, kTypeOrdinary);
    EXPECT_TRUE(verifyPassword("sale1", findUser("Meena")->PASS));
    const UsersResult taken = createUser("admin", "x");
    EXPECT_FALSE(taken.ok());
    EXPECT_EQ(rows(), 4);
}

TEST(UsersWithoutDataFile, NothingIsFoundAndNothingIsClaimed)
{
    EXPECT_FALSE(findUser("ADMIN"));
    EXPECT_FALSE(hasUsers().has_value());
}
