/*
 * Runs db::Rows and what works with it (db::write, Repeated, Sum, TextPool) against a real SQLite
 * data file. A Rows carries one statement: next() or run() executes it, the accessors read the row
 * it stands on, and ok() and error() tell an end from a failure. Expected values often come from a
 * second reader, such as QSqlQuery, SQLite's own SUM or julianday, or a plain SELECT. Some tests
 * repeat the reading on a second connection, which has to give the same rows. Each test makes its
 * TestDataFile first, since db::connection() reads the file it opens.
 */
#include "engine/db/rows.h"

#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstring>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// The quotes are part of the constant, as SQLite needs them around a name that starts with a
// digit; the table's own name is 4TRIAL.
const QString kTable = QStringLiteral("\"4TRIAL\"");

// The column types matter to the tests. NOCASE makes = and ORDER BY on NAME ignore ASCII case, a
// number put into DAY is stored as text, and a text that is no number stays a text even in AMOUNT.
void makeTrialTable(TestDataFile& file)
{
    file.exec(QStringLiteral("CREATE TABLE %1 (NAME TEXT COLLATE NOCASE, DAY TEXT, AMOUNT REAL, "
                             "NO INTEGER)")
                  .arg(kTable));
}

// Plain, empty, null, a leading byte-order mark, broken UTF-8, Indian scripts and signs, a
// character outside the first plane, and numbers as SQLite gives them as text.
const QString kOddTexts = QStringLiteral(
    "SELECT 'Ravi Traders', '', NULL, CAST(x'EFBBBF414243' AS TEXT), "
    "CAST(x'41C328FF42' AS TEXT), CAST(x'E0A4B0E0A4BEE0A4AE20E282B9' AS TEXT), "
    "CAST(x'F09F988020436166E9' AS TEXT), 42, 2.5, -0.0");
// Has to follow the list above: the columns run from 0 to 9, and tests read column 3 (the
// byte-order mark) and column 8 (2.5) by number.
constexpr int kOddTextCount = 10;

// Gives -1 when the statement fails, which no count can be. Every call uses the same SQL text, so
// repeated calls also try a statement that was kept from the last read.
qint64 countOf(QSqlDatabase& db)
{
    db::Rows r(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(kTable));
    return r.next() ? r.integer(0) : -1;
}

// A second connection on the data file, which QtSql reads row by row.
struct SecondConnection {
    QSqlDatabase db;
    // The connection name is fixed, so only one of these may exist at a time; QtSql drops an older
    // connection when its name is added again.
    explicit SecondConnection(const QSqlDatabase& on)
        : db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "rows-other"))
    {
        db.setDatabaseName(on.databaseName());
        db.open();
    }
    ~SecondConnection()
    {
        db.close();
        // Lets go of the handle before the connection is removed; QtSql warns that a connection is
        // still in use while a copy of it exists.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("rows-other");
    }
};

}  // namespace

// Writes one row of real values and one of missing values, then reads both back through the typed
// accessors.
TEST(Rows, ValuesBindAsTheQtDriverBindsThemAndReadBackTyped)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    {
        // 1 shifted left by 40 is 1099511627776, too large for 32 bits, so a value cut to an int
        // on its way in or out would show.
        db::Rows insert(
            db, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(kTable),
            {QStringLiteral("Ravi Traders ₹"), QDate(2024, 4, 1), 100.25, qint64(1) << 40});
        // An INSERT returns no row, so next() is false although the statement ran; ok() is what
        // tells success.
        EXPECT_FALSE(insert.next());
        EXPECT_TRUE(insert.ok()) << insert.error().toStdString();
    }
    db::Rows nulls(db, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(kTable),
                   {QString(), QDate(), QVariant(), 7});
    // Called for its effect: it executes the INSERT, and ok() below gives the outcome.
    nulls.next();
    ASSERT_TRUE(nulls.ok());

    db::Rows r(db,
               QStringLiteral("SELECT NAME, DAY, AMOUNT, NO FROM %1 ORDER BY rowid").arg(kTable));
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), QStringLiteral("Ravi Traders ₹"));
    EXPECT_EQ(r.text(1), QStringLiteral("2024-04-01")) << "a date is stored as ISO text";
    EXPECT_DOUBLE_EQ(r.real(2), 100.25);
    EXPECT_EQ(r.integer(3), qint64(1) << 40);
    ASSERT_TRUE(r.next());
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(r.isNull(c)) << "a null text, an invalid date and no value are NULL " << c;
    // A NULL reads as a null text and as 0, so a caller who has to tell 0 from NULL asks isNull().
    EXPECT_TRUE(r.text(0).isNull());
    EXPECT_EQ(r.real(2), 0);
    // After the last row next() is false while ok() stays true, which sets the end of the rows
    // apart from a failure.
    EXPECT_FALSE(r.next());
    EXPECT_TRUE(r.ok());
}

TEST(Rows, AStatementReadAgainSeesWhatWasSavedInBetween)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    EXPECT_EQ(countOf(db), 0);
    for (int i = 1; i <= 3; ++i) {
        // Each round commits one row between two reads of the same SQL text, so the counts have to
        // go 0, 1, 2, 3. A statement still standing on its last read would answer with an old
        // count.
        db::Transaction t(db);
        file.exec(QStringLiteral("INSERT INTO %1 (NAME) VALUES ('x')").arg(kTable));
        ASSERT_TRUE(t.commit());
        EXPECT_EQ(countOf(db), i) << "the kept statement holds no rows of its last read";
    }
}

// Two Rows with the same SQL text are open at once. Were they to share one prepared statement,
// stepping the inner one to "b" would move the outer one off "a".
TEST(Rows, TwoReadersOfOneStatementReadApart)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    for (const char* name : {"a", "b"})
        file.exec(QStringLiteral("INSERT INTO %1 (NAME) VALUES (?)").arg(kTable),
                  {QString::fromLatin1(name)});
    QSqlDatabase db = db::connection();
    const QString sql = QStringLiteral("SELECT NAME FROM %1 ORDER BY NAME").arg(kTable);
    db::Rows outer(db, sql);
    ASSERT_TRUE(outer.next());
    {
        db::Rows inner(db, sql);
        ASSERT_TRUE(inner.next());
        ASSERT_TRUE(inner.next());
        EXPECT_EQ(inner.text(0), "b");
    }
    // Asked after the inner reader has gone, so ending one reader must not reset the other either.
    EXPECT_EQ(outer.text(0), "a");
    ASSERT_TRUE(outer.next());
    EXPECT_EQ(outer.text(0), "b");
}

TEST(Rows, AFailedStatementTellsTheDatabasesTextAndGivesNoRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    // The table does not exist, so SQLite refuses the statement before a row is read, and its own
    // words have to reach error().
    db::Rows missing(db, QStringLiteral("SELECT x FROM \"4NO_SUCH_TABLE\""));
    EXPECT_FALSE(missing.next());
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("no such table")))
        << missing.error().toStdString();

    // One placeholder and two values: the statement is refused with the text QtSql uses, not run
    // with the extra value left out.
    db::Rows count(db, QStringLiteral("SELECT ?"), {1, 2});
    EXPECT_FALSE(count.next());
    EXPECT_EQ(count.error(), QStringLiteral("Parameter count mismatch"));

    // A name with a space is not one db::yt() accepts, so the statement built from it has to fail.
    db::Rows refused(db, QStringLiteral("SELECT * FROM %1").arg(db::yt(QStringLiteral("A B"))));
    EXPECT_FALSE(refused.next());
    EXPECT_FALSE(refused.ok()) << "a refused table name never reaches the file";
}

TEST(Rows, TheDataFileClosesAndOpensAgainWithStatementsKept)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    EXPECT_EQ(countOf(db), 0);
    // countOf() has left its statement kept on this connection. SQLite cannot fully close a
    // connection while a statement on it exists, so closing has to end the kept ones first; the
    // log file checked below shows whether it did.
    db::close();
    EXPECT_FALSE(db::isOpen());
    EXPECT_FALSE(QFile::exists(file.path() + QStringLiteral("-wal")))
        << "the last connection to a file removes its log as it closes: none was left open";
    ASSERT_TRUE(test::told(db::open(file.path())).isEmpty());
    // A fresh handle for the reopened file. The count below uses the same SQL text as before the
    // close, so it fails if a statement of the closed connection is taken up again.
    QSqlDatabase again = db::connection();
    file.exec(QStringLiteral("INSERT INTO %1 (NAME) VALUES ('x')").arg(kTable));
    EXPECT_EQ(countOf(again), 1);
}

// Covers run() and rebind() on one prepared INSERT, the row count db::write() reports, and the
// wording of errors.
TEST(Rows, AWriteRunsOncePerSetOfValuesAndSaysWhatItChanged)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    {
        db::Rows insert(db, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(kTable),
                        {QStringLiteral("A"), QDate(2024, 4, 1), 1.5, 1});
        ASSERT_TRUE(insert.run()) << insert.error().toStdString();
        for (int i = 2; i <= 3; ++i) {
            // rebind() replaces all the values, and run() then executes the same statement again,
            // so the loop adds rows 2 and 3 without preparing anew.
            ASSERT_TRUE(insert.rebind({QStringLiteral("B%1").arg(i), QDate(2024, 4, i), 2.5, i}));
            ASSERT_TRUE(insert.run());
        }
        // One value for four placeholders is refused at rebind() and nothing is run, so the count
        // below stays 3.
        EXPECT_FALSE(insert.rebind({QStringLiteral("too few")}));
        EXPECT_EQ(insert.error(), QStringLiteral("Parameter count mismatch"));
    }
    EXPECT_EQ(countOf(db), 3);
    // Starts at -1 so that a count left unset is not taken for "no rows changed".
    qint64 changed = -1;
    // LIKE ignores ASCII case in SQLite, so 'b%' finds B2 and B3 but not A, and two rows change.
    EXPECT_TRUE(db::write(db,
                          QStringLiteral("UPDATE %1 SET AMOUNT = 0 WHERE NAME LIKE ?").arg(kTable),
                          {QStringLiteral("b%")}, nullptr, &changed));
    EXPECT_EQ(changed, 2);
    db::Rows r(db, QStringLiteral("SELECT NAME, DAY FROM %1 WHERE NO = 3").arg(kTable));
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), QStringLiteral("B3")) << "the texts of the last values written";
    EXPECT_EQ(r.text(1), QStringLiteral("2024-04-03"));

    // The trigger makes SQLite refuse every later INSERT into the table with a known text, so the
    // wording of the error can be compared in full.
    file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                             "SELECT RAISE(ABORT, 'refused here'); END")
                  .arg(kTable));
    QString error;
    EXPECT_FALSE(
        db::write(db, QStringLiteral("INSERT INTO %1 (NO) VALUES (9)").arg(kTable), {}, &error));
    // The same refusal is worded in two ways: db::write() puts the driver's text first, with a
    // colon, while qtError() puts the database's text first, as QSqlError does. Code that shows or
    // compares these texts depends on which one it takes.
    EXPECT_EQ(error, QStringLiteral("Unable to fetch row: refused here")) << "as db::run says it";
    db::Rows again(db, QStringLiteral("INSERT INTO %1 (NO) VALUES (9)").arg(kTable));
    EXPECT_FALSE(again.run());
    EXPECT_EQ(again.qtError(), QStringLiteral("refused here Unable to fetch row"))
        << "as QSqlError::text() says it";
    // Neither of the two refused inserts left a row behind.
    EXPECT_EQ(countOf(db), 3);
    EXPECT_TRUE(db::tableNames(db).contains(QStringLiteral("4TRIAL")));
}

// Writes texts of changing length through one statement, then finds them again through another. A
// text that kept the tail of a longer one before it, as "AB" after "SHREE GANESH TRADERS" could,
// would not compare equal.
TEST(Rows, TextsWrittenRowAfterRowThroughOneStatementAreStoredAsGiven)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    // Longer, shorter, wider and empty texts after one another in the same parameter.
    const QStringList names = {QStringLiteral("SHREE GANESH TRADERS"),
                               QStringLiteral("AB"),
                               QStringLiteral("Ravi ₹ Stores"),
                               QStringLiteral("X"),
                               QString(""),
                               QString(),
                               QStringLiteral(" ")};
    {
        // Repeated holds one prepared statement; with() binds the next values and gives back the
        // reader, on which run() or next() is then called.
        db::Repeated insert(db,
                            QStringLiteral("INSERT INTO %1 (NAME, NO) VALUES (?, ?)").arg(kTable));
        for (int i = 0; i < names.size(); ++i) {
            db::Rows& written = insert.with({names[i], i});
            ASSERT_TRUE(written.run()) << written.error().toStdString();
        }
    }
    // typeof is read as well because QString compares a null text equal to an empty one, so the
    // text alone could not show which of the two was stored.
    db::Rows r(db, QStringLiteral("SELECT NAME, typeof(NAME) FROM %1 ORDER BY NO").arg(kTable));
    for (const QString& name : names) {
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.text(0), name);
        EXPECT_EQ(r.text(1), name.isNull() ? QStringLiteral("null") : QStringLiteral("text"))
            << "an empty text is a text, a null text is NULL";
    }
    EXPECT_FALSE(r.next());

    db::Repeated find(db, QStringLiteral("SELECT NO FROM %1 WHERE NAME = ?").arg(kTable));
    // The order differs from that of the writing, so a result left over from the search before
    // gives the wrong number.
    for (int i : {2, 0, 3}) {
        db::Rows& found = find.with({names[i]});
        ASSERT_TRUE(found.next()) << i;
        EXPECT_EQ(found.integer(0), i) << "the row of the last values bound";
    }
    // A search without a match after three with one: no row of the last search may remain.
    EXPECT_FALSE(find.with({QStringLiteral("NOBODY")}).next());
}

// Compares day() with SQLite's reading of the same text, over plain dates, times, a zone, a day
// past the end of its month, texts that are no date, NULL and a day number.
TEST(Rows, AStoredDateReadsAsTheDaySqliteReadsInIt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    // What is stored, in order, beside the day SQLite's julianday gives.
    const QVariantList stored = {QStringLiteral("2024-04-01"),
                                 QStringLiteral("2024-04-01"),  // a run of one date
                                 QStringLiteral("2024-04-01 23:59:59"),
                                 QStringLiteral("2024-04-02T10:15"),
                                 QStringLiteral("2024-04-02 10:15:00.250"),
                                 QStringLiteral("2024-02-30"),                 // carried into March
                                 QStringLiteral("2024-04-01 23:30:00-05:00"),  // a zone
                                 QStringLiteral("01/04/2024"),
                                 QStringLiteral("not a date"),
                                 QVariant(),
                                 2460402.0};  // a day number
    for (const QVariant& v : stored)
        ASSERT_TRUE(db::write(db, QStringLiteral("INSERT INTO %1 (DAY) VALUES (?)").arg(kTable),
                              {v}, nullptr));
    // julianday counts from noon, so midnight on 2024-04-01 is 2460401.5. Adding 0.5 gives
    // 2460402, the whole number QDate uses for that day, and the CAST drops the time. The text
    // with the zone -05:00 is 04:30 on 2 April in UTC and so gives 2460403.
    db::Rows r(db, QStringLiteral("SELECT DAY, CAST(julianday(DAY) + 0.5 AS INTEGER) FROM %1 "
                                  "ORDER BY rowid")
                       .arg(kTable));
    int n = 0;
    while (r.next()) {
        // Where SQLite reads no date it gives NULL, and day() then has to give an invalid QDate.
        const QDate expected = r.isNull(1) ? QDate() : QDate::fromJulianDay(r.integer(1));
        EXPECT_EQ(r.day(0), expected) << stored[n].toString().toStdString();
        ++n;
    }
    // Guards against a reading that stops early, as the loop alone would pass with too few rows.
    EXPECT_EQ(n, int(stored.size()));
    EXPECT_TRUE(r.ok());
}

// number() gives no value where there is no number, instead of 0, so a caller can tell the two
// apart.
TEST(Rows, AStoredNumberReadsAsTheQtDriverReadsIt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    // NAME holds texts as stored, AMOUNT a real, NO a whole number.
    ASSERT_TRUE(db::write(db,
                          QStringLiteral("INSERT INTO %1 (NAME, AMOUNT, NO) VALUES ('12.5', 2.25, "
                                         "7), ('12abc', NULL, NULL), (' 40 ', NULL, NULL)")
                              .arg(kTable),
                          {}, nullptr));
    db::Rows r(db, QStringLiteral("SELECT NAME, AMOUNT, NO FROM %1 ORDER BY rowid").arg(kTable));
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.number(0), 12.5);
    EXPECT_EQ(r.number(1), 2.25);
    EXPECT_EQ(r.number(2), 7.0);
    // The type is that of the stored value, not of what it converts to: '12.5' stays a text
    // although number() reads 12.5 from it.
    EXPECT_TRUE(r.isText(0));
    EXPECT_TRUE(r.isInteger(2));
    EXPECT_FALSE(r.isInteger(1));
    ASSERT_TRUE(r.next());
    // The whole text has to be a number: '12abc' gives no value, not 12, while ' 40 ' below is
    // read with its blanks passed over.
    EXPECT_EQ(r.number(0), std::nullopt) << "a text that is no number, as a QVariant reads it";
    EXPECT_EQ(r.number(1), std::nullopt) << "NULL";
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.number(0), 40.0);
}

// Compares two families of accessors, column by column: queryText(), valueReal() and
// valueInteger() with the QVariant of a QSqlQuery on the same row, and valueText() with the text
// of this reader's own value().
TEST(Rows, AValueConvertsAsTheQtQuerysValueOfTheSameRowConverts)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase data = db::connection();
    SecondConnection other(data);
    // The odd texts, a surrogate in UTF-8 (which SQLite and Qt decode apart), numbers stored as
    // texts, whole numbers and reals beyond what the other kind holds, and a blob.
    const QString sql = kOddTexts + QStringLiteral(
        ", CAST(x'41EDA08042' AS TEXT), '12abc', ' 7 ', '1e3', '-', 1e20, 9007199254740993, "
        "-3.5, 0.5, x'00FF41'");
    // 9007199254740993 is one more than 2 to the power 53 and has no exact double, and 1e20 is
    // beyond a 64-bit integer, so both conversions are tried past their range, on both
    // connections.
    for (QSqlDatabase* db : {&data, &other.db}) {
        SCOPED_TRACE(db->connectionName().toStdString());
        db::Rows r(*db, sql);
        QSqlQuery q(*db);
        // The Qt query stays on its only row, so each column can be asked of both readers in turn.
        ASSERT_TRUE(q.exec(sql) && q.next());
        ASSERT_TRUE(r.next());
        for (int c = 0; c < q.record().count(); ++c) {
            SCOPED_TRACE(c);
            const QVariant v = q.value(c);
            const QString text = r.queryText(c);
            EXPECT_EQ(text, v.toString());
            // Checked apart from the text, as QString treats null and empty as equal.
            EXPECT_EQ(text.isNull(), v.toString().isNull());
            const QString ours = r.valueText(c);
            EXPECT_EQ(ours, r.value(c).toString());
            EXPECT_EQ(ours.isNull(), r.value(c).toString().isNull());
            const double real = r.valueReal(c);
            const double expected = v.toDouble();
            // Compares the bytes because == takes -0.0 and 0.0 for the same number, and one of the
            // columns is -0.0.
            EXPECT_EQ(std::memcmp(&real, &expected, sizeof real), 0) << real << " " << expected;
            EXPECT_EQ(r.valueInteger(c), v.toLongLong());
        }
    }
}

// Adds the rows up one at a time in a db::Sum and expects what SQLite's SUM gives over the same
// rows: the same value to the last bit, the same kind of number, and NULL or an overflow in the
// same cases.
TEST(Rows, ASumKeptBesideTheRowsIsTheSumTheDatabaseGivesOverThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    // Values in the order they are added, in a column of no type, so that each stays as given.
    const char* const cases[] = {
        "1, 2, 3",
        "0.1, 0.2, 0.3",
        "0.3, 0.2, 0.1",
        "1, 0.5, NULL, 2",
        "NULL, NULL",
        "'12', ' 7 ', '2.5', 'abc', '12abc', x'3132'",
        "9007199254740993, 1",
        "9007199254740993, 1, 0.5",
        "1e308, 1e308, -1e308",
        "-0.0",
        "0.365, 0.365, 1.005, -2, 7.333",
    };
    for (const char* values : cases) {
        SCOPED_TRACE(values);
        ASSERT_TRUE(db::write(db, QStringLiteral("DROP TABLE IF EXISTS sums"), {}, nullptr));
        ASSERT_TRUE(db::write(db, QStringLiteral("CREATE TABLE sums (v)"), {}, nullptr));
        // Each piece goes into the SQL as it is written, so 1, '12', x'3132' and NULL are stored
        // as integer, text, blob and NULL.
        for (const QString& v : QString::fromLatin1(values).split(QStringLiteral(", ")))
            ASSERT_TRUE(
                db::write(db, QStringLiteral("INSERT INTO sums VALUES (%1)").arg(v), {}, nullptr));
        db::Sum sum;
        db::Rows lines(db, QStringLiteral("SELECT v FROM sums ORDER BY rowid"));
        // The rows are added in rowid order, the order the SUM below names too: with reals the
        // order decides the rounding, which is why 0.1, 0.2, 0.3 is also listed backwards.
        while (lines.next())
            lines.addTo(0, sum);
        ASSERT_TRUE(lines.ok());
        db::Rows total(db,
                       QStringLiteral("SELECT SUM(v) FROM (SELECT v FROM sums ORDER BY rowid)"));
        ASSERT_TRUE(total.next());
        // Only NULLs, as in the case "NULL, NULL", leave the count at 0, and SUM then gives NULL,
        // not 0.
        EXPECT_EQ(sum.count == 0, total.isNull(0));
        // A sum of whole numbers stays an integer: 9007199254740993 and 1 give 9007199254740994
        // exactly. With 0.5 added the result is a real, and approximate has to say so.
        EXPECT_EQ(sum.approximate, total.stored(0) == db::Rows::Stored::Real);
        const double expected = total.real(0);
        const double got = sum.value();
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " against " << expected;
        EXPECT_FALSE(sum.overflow);
    }

    // Whole numbers beyond 64 bits: the statement fails, and so does the sum kept beside it.
    ASSERT_TRUE(db::write(db, QStringLiteral("DELETE FROM sums"), {}, nullptr));
    // 9223372036854775807 is the largest 64-bit integer, so adding 1 overflows. The 0.5 after it
    // would make the sum a real, but that does not undo the overflow on either side.
    ASSERT_TRUE(
        db::write(db, QStringLiteral("INSERT INTO sums VALUES (9223372036854775807), (1), (0.5)"),
                  {}, nullptr));
    db::Sum sum;
    db::Rows lines(db, QStringLiteral("SELECT v FROM sums ORDER BY rowid"));
    while (lines.next())
        lines.addTo(0, sum);
    EXPECT_TRUE(sum.overflow);
    db::Rows total(db, QStringLiteral("SELECT SUM(v) FROM (SELECT v FROM sums ORDER BY rowid)"));
    EXPECT_FALSE(total.next());
    EXPECT_EQ(total.error(), db::Sum::overflowError());
}

// appendText() adds a column's text to the end of a given QString and has to leave what stands
// there alone; a NULL or an empty text adds nothing.
TEST(Rows, ATextAddedInPlaceIsTheTextItReads)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    db::Rows r(db, kOddTexts);
    ASSERT_TRUE(r.next()) << r.error().toStdString();
    for (int c = 0; c < kOddTextCount; ++c) {
        QString added = QStringLiteral("before|");
        r.appendText(c, added);
        EXPECT_EQ(added, QStringLiteral("before|") + r.text(c)) << "column " << c;
    }
}

// Uses the appendText() that takes a position: it writes at `used`, moves `used` past what it
// wrote, and makes the text longer when it has to. Several columns can so share one buffer, with
// only their ends kept.
TEST(Rows, TextsWrittenOneAfterAnotherInPlaceAreTheTextsTheyRead)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    db::Rows r(db, kOddTexts);
    ASSERT_TRUE(r.next()) << r.error().toStdString();
    // Written over a text longer than what is used, and grown as it fills.
    QString text(5, u'#');
    // Two of the five characters count as used. The first text, 'Ravi Traders', has 12 characters,
    // so it overwrites the other three and needs room up to 14.
    qsizetype used = 2;
    QList<qsizetype> ends;
    for (int c = 0; c < kOddTextCount; ++c) {
        r.appendText(c, text, used);
        ends << used;
    }
    // What stood before the starting position is untouched.
    EXPECT_EQ(text.left(2), QStringLiteral("##"));
    for (int c = 0; c < kOddTextCount; ++c) {
        // A column starts where the one before it ended, and the first at 2. Column 0 ends at 14,
        // and the empty text and the NULL after it end there as well.
        const qsizetype start = c ? ends[c - 1] : 2;
        EXPECT_EQ(text.mid(start, ends[c] - start), r.text(c)) << "column " << c;
    }
}

// Tries texts around the lengths at which a decoder working in blocks could go wrong. In
// "ABCDEFGé" the é takes bytes eight and nine and so lies across a step of eight; in "ABCDEFGHé"
// it starts right after one.
TEST(Rows, ATextAddedInPlaceReadsTheSameWhereverItsFirstWideCharacterFalls)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    // Lengths about steps of four, eight and sixteen bytes, a character beyond ASCII first,
    // last or across a step, and a broken byte after a full step.
    const QVariantList texts{
        QStringLiteral("P12"),
        QStringLiteral("P1234"),
        QStringLiteral("Aé"),
        QStringLiteral("ABCDé"),
        QStringLiteral("SEVEN C"),
        QStringLiteral("EIGHT CH"),
        QStringLiteral("NINE CHAR"),
        QStringLiteral("SIXTEEN CHARS OK"),
        QStringLiteral("SEVENTEEN CHARS O"),
        QStringLiteral("éABCDEFGHIJ"),
        QStringLiteral("ABCDEFGé"),
        QStringLiteral("ABCDEFGHé"),
        QStringLiteral("ABCDEFGHIJKLMNOPé"),
        QStringLiteral("RAMESH ₹ TRADERS राम"),
        QStringLiteral("CUSTOMER 01234 TRADERS OF MG ROAD BANGALORE"),
        QStringLiteral("CUSTOMER 01234 TRADERS OF MG ROAD é BANGALORE"),
    };
    // One placeholder for each text, so all of them are columns of a single row; the broken text
    // is written into the SQL as bytes, since a QString could not carry it.
    QStringList places;
    for (int i = 0; i < int(texts.size()); ++i)
        places << QStringLiteral("?");
    db::Rows r(db,
               QStringLiteral("SELECT %1, CAST(x'4142434445464748494AFF' AS TEXT)")
                   .arg(places.join(QStringLiteral(", "))),
               texts);
    ASSERT_TRUE(r.next()) << r.error().toStdString();
    // Runs one column past the list, to the broken text that stands last in the SELECT.
    for (int c = 0; c <= int(texts.size()); ++c) {
        QString added = QStringLiteral("x");
        r.appendText(c, added);
        // The last column has no entry in texts, and its expected value is what Qt makes of ten
        // letters and the byte FF, which is not valid UTF-8.
        const QString expected =
            c < int(texts.size()) ? texts[c].toString() : QString::fromUtf8("ABCDEFGHIJ\xff");
        EXPECT_EQ(added, QStringLiteral("x") + expected) << "column " << c;
        EXPECT_EQ(added.mid(1), r.text(c)) << "column " << c;
    }
}

TEST(Rows, ATextsBytesAreWhatItsTextDecodes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    db::Rows r(db, kOddTexts);
    ASSERT_TRUE(r.next()) << r.error().toStdString();
    for (int c = 0; c < kOddTextCount; ++c) {
        const QByteArrayView bytes = r.utf8(c);
        // The view is null for NULL only; an empty text gives a view of length 0 that is not null.
        EXPECT_EQ(bytes.isNull(), r.isNull(c)) << "column " << c;
        EXPECT_EQ(QString::fromUtf8(bytes), r.text(c)) << "column " << c;
    }
    // The bytes come as stored, with the byte-order mark still in front. The literal is in two
    // parts because "A", "B" and "C" would otherwise be read as more digits of the escape before
    // them.
    EXPECT_EQ(r.utf8(3), QByteArrayView("\xEF\xBB\xBF"
                                        "ABC"));
    // A number's bytes are those of its text form.
    EXPECT_EQ(r.utf8(8), QByteArrayView("2.5"));
}

// pooled() gives an index into the pool instead of a text, so equal texts can be told by comparing
// two numbers.
TEST(Rows, APooledTextReadsAsItsTextAndARecurringTextIsHeldOnce)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    const QVariantList names{
        QStringLiteral("Cash"),  QStringLiteral("Bank ₹"), QString(),
        QStringLiteral(""),      QStringLiteral("Cash"),   QStringLiteral("CASH"),
        QStringLiteral("Bank ₹")};
    for (const QVariant& n : names)
        ASSERT_TRUE(db::write(db, QStringLiteral("INSERT INTO %1 (NAME) VALUES (?)").arg(kTable),
                              {n}, nullptr));

    db::TextPool pool;
    std::vector<quint32> pooled;
    std::vector<QString> texts;
    // The column is selected twice so that the pooled and the plain reading of one value come from
    // the same row.
    db::Rows r(db, QStringLiteral("SELECT NAME, NAME FROM %1 ORDER BY rowid").arg(kTable));
    while (r.next()) {
        pooled.push_back(r.pooled(0, pool));
        texts.push_back(r.text(1));
    }
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(pooled.size(), names.size());
    for (size_t i = 0; i < pooled.size(); ++i) {
        EXPECT_EQ(pool[pooled[i]], texts[i]) << i;
        EXPECT_EQ(pool[pooled[i]].isNull(), texts[i].isNull())
            << "null stays apart from empty " << i;
    }
    EXPECT_EQ(pooled[0], pooled[4]) << "a text seen before, not on the last row";
    EXPECT_EQ(pooled[1], pooled[6]);
    // The column's NOCASE has no say in the pool: were "CASH" given the index of "Cash", it would
    // read back in the wrong case.
    EXPECT_NE(pooled[0], pooled[5]) << "texts compare exactly, whatever the column's collation";
    EXPECT_NE(pooled[2], pooled[3]);
    // Seven rows, but "Cash" and "Bank ₹" come twice, which leaves null, "Cash", "Bank ₹", the
    // empty text and "CASH".
    EXPECT_EQ(pool.size(), 5u) << "the null text and four texts";
}

// A year's names: thousands of texts, each seen again after the pool has grown many times over.
TEST(Rows, APoolOfThousandsOfTextsKnowsEachAgainAfterItGrew)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    constexpr int kNames = 3000;
    {
        // One transaction around all 6000 inserts, so the file is committed once and not for every
        // row.
        db::Transaction t(db);
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < kNames; ++i) {
                // The second round in another order.
                const int n = round == 0 ? i : (i * 7) % kNames;
                // 7 and 3000 have no common factor, so i * 7 modulo 3000 meets every name once in
                // the second round: 0, 7, 14 and on, with 429 giving 3.
                ASSERT_TRUE(
                    db::write(db, QStringLiteral("INSERT INTO %1 (NAME) VALUES (?)").arg(kTable),
                              {QStringLiteral("Customer %1").arg(n)}, nullptr));
            }
        ASSERT_TRUE(t.commit());
    }
    db::TextPool pool;
    std::vector<quint32> first(kNames);
    db::Rows r(db, QStringLiteral("SELECT NAME FROM %1 ORDER BY rowid").arg(kTable));
    for (int row = 0; r.next(); ++row) {
        const quint32 index = r.pooled(0, pool);
        // Works out the name's number again from the row, by the formula the rows were written
        // with; the two have to change together.
        const int n = row < kNames ? row : ((row - kNames) * 7) % kNames;
        if (row < kNames)
            first[size_t(n)] = index;
        else
            EXPECT_EQ(index, first[size_t(n)]) << n;
        // Reads the text through its index at once, in both rounds, so an index that pointed
        // elsewhere after the pool grew would show.
        EXPECT_EQ(pool[index], QStringLiteral("Customer %1").arg(n)) << row;
    }
    ASSERT_TRUE(r.ok());
    // No row is NULL here, yet the size is 3001: the null text is in the pool without being read.
    EXPECT_EQ(pool.size(), size_t(kNames + 1)) << "the null text and each name once";
}

// A reader may spare itself the decoding when a value repeats the last row's. Each row here
// differs from a neighbour in a single byte, so a comparison that left out a byte would give the
// last row's value.
TEST(Rows, ATextThatDiffersFromTheLastRowsInOneByteReadsAsItsOwn)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    // Each text of every length up to 20 after its twin that differs in one byte, at every
    // place; each date after one that differs in one digit.
    QStringList names;
    // Lengths 1 to 20 with every place in each make 210 pairs, 420 rows; for length 3 the twins
    // are baa, aba and aab, each after aaa.
    for (int length = 1; length <= 20; ++length)
        for (int at = 0; at < length; ++at) {
            QString twin(length, u'a');
            names << twin;
            twin[at] = u'b';
            names << twin;
        }
    const QString day = QStringLiteral("2024-04-01");
    QStringList days;
    // The places of the eight digits; 4 and 7 are the dashes.
    for (int at : {0, 1, 2, 3, 5, 6, 8, 9}) {
        QString twin = day;
        // Gives valid dates and broken ones: place 8 turns 2024-04-01 into 2024-04-11, while place
        // 5 makes it 2024-14-01, which has no such month and has to read as no date.
        twin[at] = twin[at] == u'0' ? u'1' : u'0';
        days << day << twin;
    }
    for (int i = 0; i < int(names.size()); ++i)
        ASSERT_TRUE(
            db::write(db, QStringLiteral("INSERT INTO %1 (NAME, DAY) VALUES (?, ?)").arg(kTable),
                      {names[i], days[i % days.size()]}, nullptr));

    db::TextPool pool;
    db::Rows r(db, QStringLiteral("SELECT NAME, NAME, DAY, CAST(julianday(DAY) + 0.5 AS INTEGER) "
                                  "FROM %1 ORDER BY rowid")
                       .arg(kTable));
    int n = 0;
    while (r.next()) {
        EXPECT_EQ(r.text(0), names[n]) << n;
        EXPECT_EQ(pool[r.pooled(1, pool)], names[n]) << n;
        const QDate expected = r.isNull(3) ? QDate() : QDate::fromJulianDay(r.integer(3));
        EXPECT_EQ(r.day(2), expected) << days[n % days.size()].toStdString();
        ++n;
    }
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(n, int(names.size()));
}

// forEach() hands each row to a callback as a span of cells, with the type, the bytes and the
// number of each value as stored. Both connections have to give the same cells.
TEST(Rows, ForEachHandsEveryRowsValuesAsTheyAreStoredOnEitherConnection)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(db::write(db,
                          QStringLiteral("INSERT INTO %1 (NAME, DAY, AMOUNT, NO) VALUES "
                                         "('Ravi ₹', '', 2.25, 7), (NULL, 'x', NULL, -3), "
                                         "('12abc', X'4142', 'abc', NULL)")
                              .arg(kTable),
                          {}, nullptr));
    using Stored = db::Rows::Stored;
    // A copy of one cell that outlives the callback; the bytes are copied because the cell holds
    // only a view of them.
    struct Seen {
        Stored type;
        qint64 integer;
        double number;
        QByteArray bytes;
        bool nullBytes;
    };
    // The third row shows that values keep their type in a column of another: a blob in DAY and
    // 'abc' in AMOUNT. Its '12abc' counts as 12 in numberIn(), which takes the digits in front,
    // whereas number() gives no value for such a text.
    const std::vector<std::vector<Seen>> expected = {
        {{Stored::Text, 0, 0, "Ravi ₹", false},
         {Stored::Text, 0, 0, "", false},
         {Stored::Real, 0, 2.25, {}, true},
         {Stored::Integer, 7, 7, {}, true}},
        {{Stored::Null, 0, 0, {}, true},
         {Stored::Text, 0, 0, "x", false},
         {Stored::Null, 0, 0, {}, true},
         {Stored::Integer, -3, -3, {}, true}},
        {{Stored::Text, 0, 12, "12abc", false},
         {Stored::Blob, 0, 0, "AB", false},
         {Stored::Text, 0, 0, "abc", false},
         {Stored::Null, 0, 0, {}, true}},
    };
    // The data file's connection, then a second one on the same file, which reads row by row.
    SecondConnection second(db);
    QSqlDatabase& other = second.db;
    ASSERT_TRUE(other.isOpen());
    for (QSqlDatabase* on : {&db, &other}) {
        std::vector<std::vector<Seen>> seen;
        QString error;
        // The call takes the columns, then what follows FROM, then the values to bind; rowid >= 1
        // lets all three rows through while trying a bound value.
        ASSERT_TRUE(db::Rows::forEach(
            *on, QStringLiteral("NAME, DAY, AMOUNT, NO"),
            QStringLiteral("%1 WHERE rowid >= ? ORDER BY rowid").arg(kTable), {1},
            [&](std::span<const db::Rows::Cell> cells) {
                auto& row = seen.emplace_back();
                for (const auto& c : cells)
                    row.push_back({c.type, c.integer, db::Rows::numberIn(c), c.bytes.toByteArray(),
                                   c.bytes.isNull()});
            },
            &error))
            << error.toStdString();
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t r = 0; r < seen.size(); ++r) {
            ASSERT_EQ(seen[r].size(), expected[r].size());
            for (size_t c = 0; c < seen[r].size(); ++c) {
                const Seen& s = seen[r][c];
                const Seen& e = expected[r][c];
                const auto where = ::testing::Message() << "row " << r << " column " << c;
                EXPECT_EQ(s.type, e.type) << where;
                EXPECT_EQ(s.integer, e.integer) << where;
                EXPECT_EQ(s.bytes, e.bytes) << where;
                // Compared apart from the bytes, as QByteArray takes null and empty for equal; the
                // empty DAY of the first row must not read as missing.
                EXPECT_EQ(s.nullBytes, e.nullBytes) << where;
                EXPECT_EQ(s.number, e.number) << where;
            }
        }
    }
}

TEST(Rows, ForEachOfAFailedStatementTellsTheDatabasesTextAndHandsNoRow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = db::connection();
    int rows = 0;
    QString error;
    // The error has to arrive through the return value and the text, with the callback not called
    // at all.
    EXPECT_FALSE(db::Rows::forEach(
        db, QStringLiteral("NAME"), QStringLiteral("\"4NO_SUCH\""), {},
        [&](std::span<const db::Rows::Cell>) { ++rows; }, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("no such table"))) << error.toStdString();
    EXPECT_EQ(rows, 0);
}

namespace {

// A row as every accessor reads it, to compare a row handed over with one stepped to.
QString readRow(db::Rows& r, db::TextPool& pool)
{
    QStringList values;
    for (int c = 0; c < 4; ++c) {
        // number() can have no value, which is written as "none" below so that it stays apart from
        // 0.
        const auto number = r.number(c);
        // The stored type comes first because a NULL and an empty text would look alike in the
        // joined row.
        values << QString::number(int(r.stored(c))) << r.text(c) << pool[r.pooled(c, pool)]
               << r.day(c).toString(Qt::ISODate) << QString::number(r.integer(c))
               << QString::number(r.real(c), 'g', 17)
               << (number ? QString::number(*number, 'g', 17) : QStringLiteral("none"));
    }
    return values.join(u'|');
}

// Repeated, odd and missing texts, names equal but for case and put in out of their order,
// Devanagari, dates plain, timed, carried over, as numbers and broken: eleven rows.
bool insertOddRows(QSqlDatabase& db)
{
    return db::write(
        db,
        QStringLiteral("INSERT INTO %1 (NAME, DAY, AMOUNT, NO) VALUES "
                       "('Ravi', '2024-04-02', 2.25, 7), ('Ravi', '2024-04-02', 0.1, 3), "
                       "(NULL, '2024-04-01 10:15', NULL, 5), ('ravi', 2460402.0, '12abc', "
                       "4000000001), ('', '2024-02-30', -0.0, NULL), ('Ravi ₹', 'x', 1e300, 1), "
                       "('Ravi ₹', NULL, X'4142', 2), ('राम', '2024-04-03', 5, 6), "
                       "('Amar', NULL, 1, 8), ('RAVI', NULL, 2, 9), (NULL, NULL, 3, 10)")
            .arg(kTable),
        {}, nullptr);
}

}  // namespace

// readEach() may hand rows over in the order SQLite makes them, before its sort. `order` then says
// which of them the statement returns and in what sequence; when it is empty, the rows came in
// their final order already.
TEST(Rows, ReadEachHandsEveryRowAsTheStatementReturnsItWhateverOrderSqliteMakesThemIn)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(insertOddRows(db));
    SecondConnection second(db);
    QSqlDatabase& other = second.db;
    ASSERT_TRUE(other.isOpen());
    // The cases cover no sort, a real sort, a limit after a sort, an offset, an empty result and a
    // sort of a single row.
    struct Case {
        const char* rest;
        bool sorted;  // SQLite sorts what it made: the order it makes differs
    };
    const Case cases[] = {
        {"FROM %1 ORDER BY rowid", false},
        {"FROM %1 WHERE NO > 1 ORDER BY rowid DESC", false},
        {"FROM %1 ORDER BY NO DESC, rowid", true},
        {"FROM %1 ORDER BY DAY, rowid LIMIT 3", true},  // more made than returned
        {"FROM %1 WHERE NO > 1e10", false},
        {"FROM %1 ORDER BY rowid LIMIT 4 OFFSET 3", false},  // rows passed over unmade
        {"FROM %1 WHERE NO = 7 ORDER BY DAY", false},        // a sort of one row
        {"FROM %1 ORDER BY AMOUNT LIMIT 1", true},
    };
    const QString columns = QStringLiteral("NAME, DAY, AMOUNT, NO");
    for (const Case& c : cases) {
        const QString rest = QString::fromLatin1(c.rest).arg(kTable);
        QStringList expected;
        db::TextPool expectedPool;
        {
            // The plain SELECT, stepped through with next(), is the standard the rows handed over
            // are measured by.
            db::Rows r(db, QStringLiteral("SELECT %1 %2").arg(columns, rest));
            while (r.next())
                expected << readRow(r, expectedPool);
        }
        for (QSqlDatabase* on : {&db, &other}) {
            const auto where = ::testing::Message()
                               << c.rest << (on == &db ? " on the data file" : " on another");
            QStringList made;
            db::TextPool pool;
            // Filled beforehand, so that an `order` left over from an earlier call and not cleared
            // would be noticed.
            std::vector<quint32> order{99};
            QString error;
            ASSERT_TRUE(db::Rows::readEach(
                *on, columns, rest, {}, [&](db::Rows& r) { made << readRow(r, pool); }, order,
                &error))
                << where << error.toStdString();
            // Only the data file's connection hands over rows before the sort; on the other one
            // `order` has to be empty even for a sorted statement.
            EXPECT_EQ(!order.empty(), c.sorted && on == &db) << where;
            QStringList returned;
            // With an empty `order` the loop below adds nothing, so the rows made are taken as
            // they came.
            if (order.empty())
                returned = made;
            // Each entry is a position in `made`. With ORDER BY NO DESC and rows made in rowid
            // order, the row with 4000000001 was made fourth and comes first, so `order` starts
            // with 3, followed by 10 for the last row.
            for (const quint32 m : order)
                returned << made.value(qsizetype(m));
            // Rows that were made but not returned, as with LIMIT 3, have no entry in `order` and
            // so drop out here.
            EXPECT_EQ(returned, expected) << where;
        }
    }
}

// readVisited() has no `order` to give back: rows come in the order SQLite visits them, so the
// statement itself has to fix the scan.
TEST(Rows, ReadVisitedHandsTheRowsInTheOrderOfTheIndexItIsToldToScan)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(insertOddRows(db));
    // The index takes over the column's NOCASE, so Ravi, ravi and RAVI are equal keys in it and
    // stand in rowid order.
    ASSERT_TRUE(db::write(
        db, QStringLiteral("CREATE INDEX \"4TRIAL_name\" ON %1 (NAME)").arg(kTable), {}, nullptr));
    SecondConnection second(db);
    QSqlDatabase& other = second.db;
    ASSERT_TRUE(other.isOpen());
    const QString columns = QStringLiteral("NAME, DAY, AMOUNT, NO");
    // INDEXED BY makes SQLite use this very index or refuse the statement; without it the rows
    // could come in table order.
    const QString from = kTable + QStringLiteral(" INDEXED BY \"4TRIAL_name\"");
    struct Case {
        const char* where;
        QVariantList values;
    };
    // NO <> 3 leaves out the row with 3 and also the one with NULL, since a comparison with NULL
    // is not true: 9 of 11 rows. No row has a number above 1e10, which tries an empty result.
    const Case cases[] = {{"", {}}, {" WHERE NO <> ?", {3}}, {" WHERE NO > 1e10", {}}};
    for (const Case& c : cases) {
        QStringList expected;
        db::TextPool expectedPool;
        {
            db::Rows r(db,
                       QStringLiteral("SELECT %1 FROM %2%3 ORDER BY NAME")
                           .arg(columns, kTable, QLatin1String(c.where)),
                       c.values);
            while (r.next())
                expected << readRow(r, expectedPool);
        }
        for (QSqlDatabase* on : {&db, &other}) {
            const auto where = ::testing::Message()
                               << c.where << (on == &db ? " on the data file" : " on another");
            QStringList visited;
            db::TextPool pool;
            QString error;
            ASSERT_TRUE(db::Rows::readVisited(
                *on, columns, from + QLatin1String(c.where), c.values,
                [&](db::Rows& r) { visited << readRow(r, pool); }, &error))
                << where << error.toStdString();
            EXPECT_EQ(visited, expected) << where;
        }
    }
    int rows = 0;
    QString error;
    // An index that does not exist is an error, not a reason to read the table in another way.
    EXPECT_FALSE(db::Rows::readVisited(
        db, QStringLiteral("NO"), kTable + QStringLiteral(" INDEXED BY \"4NO_SUCH\""), {},
        [&](db::Rows&) { ++rows; }, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("no such index"))) << error.toStdString();
    EXPECT_EQ(rows, 0);
    db::Rows r(db, QStringLiteral("SELECT count(*) FROM %1").arg(kTable));
    // All 11 rows are counted through the same connection, so the failed call has left nothing
    // behind that disturbs the next statement.
    EXPECT_TRUE(r.next() && r.integer(0) == 11) << "the statement after a failure reads as ever";
}

// Fails once for a missing table and once for a missing column in a table that has a row, so the
// callback would have something to be called with.
TEST(Rows, ReadEachOfAFailedStatementTellsTheDatabasesTextAndHandsNoRow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeTrialTable(file);
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(
        db::write(db, QStringLiteral("INSERT INTO %1 (NO) VALUES (1)").arg(kTable), {}, nullptr));
    struct Case {
        const char* rest;
        const char* error;
    };
    const Case cases[] = {{"FROM \"4NO_SUCH\"", "no such table"},
                          {"FROM %1 WHERE NO_SUCH = 1", "no such column"}};
    for (const Case& c : cases) {
        int rows = 0;
        std::vector<quint32> order;
        QString error;
        // replace() is used and not arg(), because the first case has no %1 in it, and
        // QString::arg() warns when there is no place to fill.
        EXPECT_FALSE(db::Rows::readEach(db, QStringLiteral("NO"),
                                        QString::fromLatin1(c.rest).replace(u"%1"_qs, kTable), {},
                                        [&](db::Rows&) { ++rows; }, order, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_EQ(rows, 0);
        // The statement after a failure reads as ever.
        db::Rows r(db, QStringLiteral("SELECT NO FROM %1").arg(kTable));
        EXPECT_TRUE(r.next() && r.integer(0) == 1);
    }
}
