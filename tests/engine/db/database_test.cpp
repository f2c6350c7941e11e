/*
 * Checks how year tables are named, how statements and transactions run, and how a data file is
 * made, reopened or refused. Nearly all tests begin with a TestDataFile of their own and reach it
 * through file.db() or db::connection(); the two script tests at the end work on text alone. A
 * test that opens a file again closes the connection first, and an empty text from test::told
 * means that the opening succeeded. The year code is shared session state, so tests that depend on
 * a certain year set it or start from the one the new file gives.
 */
#include "engine/db/database.h"
#include "engine/db/books.h"
#include "engine/db/schema.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

using namespace lekha;
using lekha::test::TestDataFile;

// Without a second argument yt takes the session's year, which is 4 here once the file is made; a
// year passed in wins over it, as 10 does for LEDGER.
TEST(YearTables, NameIsTheYearDigitsThenTheBaseQuoted)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    EXPECT_EQ(db::yt("SALES"), "\"4SALES\"");
    EXPECT_EQ(db::yt("LEDGER", 10), "\"10LEDGER\"");
    // The session is read at each call, so the same call now gives another name. Year 0 is still
    // written as a digit, not left out.
    test::session().YEAR_CODE = 0;
    EXPECT_EQ(db::yt("SALES"), "\"0SALES\"");
}

TEST(YearTables, BooksNameTheTablesOfTheirOwnYearWhateverYearTheSessionHolds)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    const db::Books books(db::connection(), 7, QDate(2026, 4, 1), QDate(2027, 3, 31));
    // Set to a year other than 7 after the books are made: a name taken from the session would
    // come out as "4SALES".
    test::session().YEAR_CODE = 4;
    EXPECT_EQ(books.table("SALES"), "\"7SALES\"");
    // inYear gives separate books for year 6 on the same connection, so two years can be read side
    // by side.
    const db::Books before = books.inYear(6);
    EXPECT_EQ(before.table("LEDGER"), "\"6LEDGER\"");
    EXPECT_EQ(books.yearCode(), 7) << "another year's books leave these as they were";
    EXPECT_EQ(before.db().connectionName(), books.db().connectionName()) << "one data file";
}

TEST(YearTables, ATableWhoseNameStartsWithADigitCanBeWrittenAndRead)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // SQLite takes a name that starts with a digit only when it is quoted, so each statement here
    // uses the quoted name from yt. The NOCASE on ITEM is what lets 'soap' find the row stored as
    // 'Soap' below.
    file.exec(QStringLiteral("CREATE TABLE %1 (ITEM TEXT COLLATE NOCASE, QTY REAL)")
                  .arg(db::yt("TRIAL")));
    file.exec(QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(db::yt("TRIAL")), {"Soap", 2.5});
    EXPECT_DOUBLE_EQ(
        file.scalar(QStringLiteral("SELECT QTY FROM %1 WHERE ITEM = ?").arg(db::yt("TRIAL")),
                    {"soap"})
            .toDouble(),
        2.5)
        << "text columns are declared to compare without case";
}

TEST(YearTables, ANameThatIsNotAPlainTableNameIsRefusedAndNothingRuns)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The first name tries to close the quotes and add a second statement, the second holds spaces
    // but no quote, and the third has a single quote inside it.
    for (const char* base : {"SALES\" ; DROP TABLE usm; --", "SALES AS s", "A\"B"}) {
        // yt still returns a text for a bad name and reports nothing itself; the refusal shows
        // when a statement using that text is run.
        const QString name = db::yt(QString::fromUtf8(base));
        QString error;
        EXPECT_FALSE(db::exec(QStringLiteral("SELECT * FROM %1").arg(name), {}, &error, file.db()))
            << base;
        EXPECT_FALSE(error.isEmpty()) << base;
        // Also past the program's own runner: the refused name is no table name at all.
        QSqlQuery raw(db::connection());
        EXPECT_FALSE(raw.exec(QStringLiteral("CREATE TABLE %1 (x)").arg(name))) << base;
        // The same bad name is refused when it is quoted without a year.
        EXPECT_FALSE(raw.exec(QStringLiteral("DROP TABLE %1").arg(db::quoted(base)))) << base;
    }
    EXPECT_FALSE(db::exec(QStringLiteral("SELECT * FROM %1").arg(db::quoted(QString())), {},
                          nullptr, file.db()));
    // The first name carried a DROP of usm, so finding usm in sqlite_master shows that this part
    // never ran.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'usm'").toInt(), 1)
        << "the users table is still there";
    // None of the CREATE attempts may have left a table behind under a refused name.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%refused%'").toInt(),
              0);
}

TEST(Values, AQuoteInsideATextIsStoredAndReadBackUnchanged)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QString name = QStringLiteral("D'Souza's \"Best\" Store; DROP TABLE usm; --");
    // The values are bound, not pasted into the SQL, so the quotes, the semicolon and the dashes
    // in the name stay plain text.
    file.exec(QStringLiteral("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)"),
              {name, "x", "    "});
    // The name is bound in the WHERE as well, so it must both match the stored row and read back
    // the same.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT USER_NAME FROM usm WHERE USER_NAME = ?"), {name})
                  .toString(),
              name);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM usm")).toInt(), 1);
}

TEST(Transactions, AFailurePartWayLeavesTheEarlierRowsAsTheyWere)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Stored before the transaction begins, so there is an earlier row for the rollback to bring
    // back.
    file.exec(
        QStringLiteral("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES ('OLD', 'h', '    ')"));
    {
        // The inner block ends the transaction's life before the final check reads the table.
        db::Transaction t(file.db());
        ASSERT_TRUE(t.ok()) << t.error().toStdString();
        // The delete and the insert both succeed, so at the moment of failure the table holds NEW
        // alone and the rollback has two changes to undo.
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM usm"), {}, nullptr, file.db()));
        ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO usm (USER_NAME) VALUES ('NEW')"), {},
                             nullptr, file.db()));
        QString error;
        EXPECT_FALSE(db::exec(QStringLiteral("INSERT INTO no_such_table VALUES (1)"), {}, &error,
                              file.db()));
        EXPECT_FALSE(error.isEmpty());
        // no commit: the destructor rolls back
    }
    // Joining all names into one text checks both halves at once: a delete undone without the
    // insert would give two names, and no rollback at all would give "NEW".
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT group_concat(USER_NAME) FROM usm")).toString(),
              "OLD");
}

TEST(Transactions, ACommittedUnitStays)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    {
        db::Transaction t(file.db());
        ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO usm (USER_NAME) VALUES ('A')"), {},
                             nullptr, file.db()));
        // The destructor still runs at the end of the block, and after a commit it must leave the
        // row in place.
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM usm")).toInt(), 1);
}

TEST(NewDataFile, ComesWithTheShellTablesAndTheirOneRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    const QStringList tables = file.db().tables();
    // SQLite compares table names without case, so the check does the same.
    for (const char* t : {"usm", "RPT", "BILLG", "RPTSS", "SC", "FFYR", "num", "schema_version"})
        EXPECT_TRUE(tables.contains(QString::fromLatin1(t), Qt::CaseInsensitive)) << t;
    for (const char* t : {"RPT", "BILLG", "RPTSS", "SC", "FFYR"})
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 1) << t;
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM usm")).toInt(), 0)
        << "no built-in user";
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT YCODE FROM FFYR")).toInt(), db::kTemplateYear);
    QSqlDatabase conn = file.db();
    // A version that cannot be read becomes 0 here and fails the check like a missing one.
    EXPECT_GT(db::schemaVersion(conn).value_or(0), 0);
}

TEST(NewDataFile, NumberWordsHoldOneToNinetyNineAndNoZero)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // 99 rows running from 1 to 99 leave no room for a 0 and, with no number held twice, none for
    // a gap.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM num")).toInt(), 99);
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT MIN(num1) || '-' || MAX(num1) FROM num")).toString(),
        "1-99");
    // The samples take in a single digit, a teen, a round ten and two compounds, which are written
    // with a space and no hyphen.
    const std::pair<int, const char*> words[] = {
        {1, "One"}, {12, "Twelve"}, {20, "Twenty"}, {34, "Thirty Four"}, {99, "Ninety Nine"}};
    for (auto [n, word] : words)
        EXPECT_EQ(
            file.scalar(QStringLiteral("SELECT num2 FROM num WHERE num1 = ?"), {n}).toString(),
            word);
}

TEST(NewDataFile, TemplateYearIsTheFinancialYearOfToday)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QDate from = QDate::fromString(
        file.scalar(QStringLiteral("SELECT fdate1 FROM FFYR")).toString(), Qt::ISODate);
    const QDate to = QDate::fromString(
        file.scalar(QStringLiteral("SELECT fdate2 FROM FFYR")).toString(), Qt::ISODate);
    EXPECT_EQ(from.month(), 4);
    EXPECT_EQ(from.day(), 1);
    // The year ends the day before the next one starts: from 1 April 2024 it runs to 31 March
    // 2025.
    EXPECT_EQ(to, from.addYears(1).addDays(-1));
    // This settles which April is meant: on 15 February 2025 the year must have begun on 1 April
    // 2024, not 2025.
    EXPECT_TRUE(from <= QDate::currentDate() && QDate::currentDate() <= to);
}

TEST(DataFile, ReopeningKeepsTheRowsAndMakesNothingTwice)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("INSERT INTO usm (USER_NAME) VALUES ('KEEP')"));
    // Closing first makes the next open go through the whole opening of a file that already
    // exists.
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM usm")).toInt(), 1);
    // A second run of the statements that fill a new file would show here as two rows.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM RPTSS")).toInt(), 1);
}

TEST(DataFile, AForeignDatabaseIsRefusedAndLeftAlone)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    db::close();
    const QString foreign = file.folder() + QStringLiteral("/foreign.db");
    {
        // A connection of its own name makes this file, so the program's opening code has no part
        // in it.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "foreign");
        other.setDatabaseName(foreign);
        ASSERT_TRUE(other.open());
        // One table unknown to the program makes this a database with contents of its own, not an
        // empty file.
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE t (x)"));
        other.close();
    }
    // Qt wants no QSqlDatabase object for a connection left when it is removed, which is why
    // `other` lives in the block above.
    QSqlDatabase::removeDatabase("foreign");
    EXPECT_FALSE(test::told(db::open(foreign)).isEmpty());
    db::close();
    // A refusal must not stop the program's own file from opening afterwards.
    ASSERT_EQ(test::told(db::open(file.path())), QString());
}

TEST(DataFile, AFileMadeByANewerVersionIsRefusedAndLeftAlone)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase live = file.db();
    // Counting from latestVersion() keeps the file one step too new however many versions are
    // added later.
    file.exec(QStringLiteral("UPDATE schema_version SET version = ?"), {db::latestVersion() + 1});
    db::close();
    const QString error = test::told(db::open(file.path()));
    EXPECT_TRUE(error.contains("made by a newer version of the program")) << error.toStdString();
    // The connection was closed and opened since `live` was taken, so it is fetched again before
    // the version is read.
    live = db::connection();
    EXPECT_EQ(db::schemaVersion(live), db::latestVersion() + 1) << "nothing was run on it";
}

TEST(Scripts, StatementsSplitAtSemicolonsOutsideQuotesAndComments)
{
    // The expected statements have no closing semicolon, no comments and no space around them, and
    // a piece with nothing in it, like the second one after 'it''s', gives no statement. A doubled
    // quote stays inside its text.
    struct Case {
        const char* script;
        QStringList statements;
    } cases[] = {
        {"A;B;", {"A", "B"}},
        {"INSERT INTO t VALUES ('a;b');", {"INSERT INTO t VALUES ('a;b')"}},
        {"-- a comment; with a semicolon\nCREATE TABLE \"4X\" (a);", {"CREATE TABLE \"4X\" (a)"}},
        {"SELECT 'it''s';  ;", {"SELECT 'it''s'"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::splitStatements(QString::fromUtf8(c.script)), c.statements) << c.script;
}

TEST(Scripts, YearPlaceholderBecomesTheYearCode)
{
    // The placeholder is replaced at each place it stands, inside the quotes too, so {Y}SALES for
    // year 12 becomes 12SALES and stays a quoted name.
    EXPECT_EQ(db::forYear("CREATE TABLE \"{Y}SALES\" (a); CREATE TABLE \"{Y}DSALE\" (b)", 12),
              "CREATE TABLE \"12SALES\" (a); CREATE TABLE \"12DSALE\" (b)");
}
