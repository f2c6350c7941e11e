#include "engine/db/rows_digest.h"

#include "support/test_data_file.h"

#include <gtest/gtest.h>

using namespace lekha;

namespace {

QByteArray digestOf(QSqlDatabase db, const QString& sql, qint64* rows = nullptr)
{
    db::RowsDigest digest;
    const db::Result<qint64> read = digest.add(db, sql, {});
    EXPECT_TRUE(read.ok()) << sql.toStdString();
    if (rows)
        *rows = read.ok() ? *read : -1;
    return digest.result();
}

// Two readings of other values: the same texts cut elsewhere, a value of another type, an
// empty text for a null, one row for two, one row more.
const struct {
    const char* name;
    const char* one;
    const char* other;
} kOtherValues[] = {
    {"texts cut elsewhere", "SELECT 'ab', 'c'", "SELECT 'a', 'bc'"},
    {"an integer for a real", "SELECT 1", "SELECT 1.0"},
    {"a text for a number", "SELECT 1", "SELECT '1'"},
    {"an empty text for a null", "SELECT NULL", "SELECT ''"},
    {"a blob for a text", "SELECT 'ab'", "SELECT x'6162'"},
    {"one row for two", "SELECT 'a', 'b'", "SELECT 'a' UNION ALL SELECT 'b'"},
    {"a row more", "SELECT 'a'", "SELECT 'a' UNION ALL SELECT 'a'"},
};

// Whether the rows `sql` reads are those `kept` is the digest of, by a digest that checks them.
bool matches(QSqlDatabase db, const QString& sql, const QByteArray& kept)
{
    db::RowsDigest check(kept);
    EXPECT_TRUE(check.add(db, sql, {}).ok()) << sql.toStdString();
    return check.matches();
}

// Two readings give one digest only where they read the same values.
TEST(RowsDigest, DiffersWhereverTheRowsHoldOtherValues)
{
    lekha::test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const auto& c : kOtherValues) {
        const QString one = QString::fromLatin1(c.one);
        EXPECT_EQ(digestOf(file.db(), one), digestOf(file.db(), one)) << c.name;
        EXPECT_NE(digestOf(file.db(), one), digestOf(file.db(), QString::fromLatin1(c.other)))
            << c.name;
    }
    qint64 rows = 0;
    digestOf(file.db(), QStringLiteral("SELECT 'a' UNION ALL SELECT 'b' UNION ALL SELECT NULL"),
             &rows);
    EXPECT_EQ(rows, 3);
}

// A digest that checks the rows against a kept one matches where the kept one would be the
// same, and nowhere else: neither fewer rows nor more.
TEST(RowsDigest, ACheckMatchesOnlyTheRowsOfTheKeptDigest)
{
    lekha::test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const auto& c : kOtherValues) {
        const QString one = QString::fromLatin1(c.one);
        const QString other = QString::fromLatin1(c.other);
        EXPECT_TRUE(matches(file.db(), one, digestOf(file.db(), one))) << c.name;
        EXPECT_FALSE(matches(file.db(), other, digestOf(file.db(), one))) << c.name;
        EXPECT_FALSE(matches(file.db(), one, digestOf(file.db(), other))) << c.name;
    }
    EXPECT_FALSE(matches(file.db(), QStringLiteral("SELECT 'a'"), QByteArray()));
    EXPECT_FALSE(db::RowsDigest().matches()) << "a digest that keeps its rows checks none";
}

}  // namespace
