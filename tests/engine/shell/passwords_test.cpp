/*
 * Checks that hashPassword and verifyPassword fit together: what one stores the other must accept
 * for the same password, and refuse for the other texts tried. The fixture tests run with a
 * CheapPasswords object alive; the last test uses no fixture, because it examines the cost the
 * program itself hashes with.
 */
#include "engine/shell/passwords.h"
#include "support/cheap_passwords.h"

#include <gtest/gtest.h>
#include <sodium.h>

using namespace lekha::shell;

namespace {

struct CheapPasswords : ::testing::Test {
    lekha::test::CheapPasswords cheap;
};

}  // namespace

TEST_F(CheapPasswords, OnlyTheSamePasswordMatchesItsStoredForm)
{
    const QString stored = hashPassword(QStringLiteral("Ram@123"));
    ASSERT_FALSE(stored.isEmpty());
    // Blanks around a password do not count, at any sign-in; blanks inside it do.
    for (const char* same : {"Ram@123", " Ram@123", "Ram@123  "})
        EXPECT_TRUE(verifyPassword(QString::fromLatin1(same), stored)) << same;
    // Blanks are dropped on the hashing side too, not just when a typed password is checked.
    EXPECT_TRUE(verifyPassword(QStringLiteral("Ram@123"), hashPassword(" Ram@123 ")));
    for (const char* other : {"ram@123", "Ram@1234", "Ram@12", "", "Ram @123"})
        EXPECT_FALSE(verifyPassword(QString::fromLatin1(other), stored)) << other;
}

TEST_F(CheapPasswords, TheStoredFormCarriesItsOwnSaltAndNeverThePassword)
{
    const QString a = hashPassword(QStringLiteral("kirana"));
    const QString b = hashPassword(QStringLiteral("kirana"));
    EXPECT_NE(a, b) << "each hash has a salt of its own";
    EXPECT_TRUE(verifyPassword(QStringLiteral("kirana"), a));
    EXPECT_TRUE(verifyPassword(QStringLiteral("kirana"), b));
    EXPECT_FALSE(a.contains(QStringLiteral("kirana")));
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$")));
}

TEST_F(CheapPasswords, AStoredTextThatIsNoHashNeverMatches)
{
    EXPECT_FALSE(verifyPassword(QString(), QString()));
    EXPECT_FALSE(verifyPassword(QStringLiteral("1234"), QStringLiteral("1234")))
        << "a plain password left by an older file is not taken for a hash";
    // A right beginning is not enough: the text starts like a real hash, but the rest cannot be
    // read as one.
    EXPECT_FALSE(verifyPassword(QStringLiteral("x"), QStringLiteral("$argon2id$v=19$garbage")));
}

TEST_F(CheapPasswords, NonAsciiPasswordsWork)
{
    const QString stored = hashPassword(QStringLiteral("दुकान₹"));
    EXPECT_TRUE(verifyPassword(QStringLiteral("दुकान₹"), stored));
    // One character less must fail, so the rupee sign counts in the hash.
    EXPECT_FALSE(verifyPassword(QStringLiteral("दुकान"), stored));
}

TEST(Passwords, TheProgramHashesAtTheInteractiveCost)
{
    const QString stored = hashPassword(QStringLiteral("counter1"));
    const QByteArray hash = stored.toLatin1();
    // libsodium answers 0 when the hash was made with these very limits, 1 when they differ and -1
    // when the text is no valid hash.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
}
