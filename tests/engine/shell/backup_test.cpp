/*
 * Takes backups of a live SQLite data file and restores them, checking that a refused call leaves
 * the data as it was and that a good one swaps it completely. Tests change either the live file or
 * a copy, call backupDataFile or restoreDataFile, then read the result through separate
 * connections, row queries or a hash of the bytes. checkDataFile answers with an empty string for
 * a sound file and otherwise with the reason. A restore also keeps the replaced file in the data
 * folder, so the tests watch the file names there as well.
 */
#include "engine/shell/backup.h"

#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/shell/users.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Returns -1 when the users cannot be read, which keeps an unreadable copy apart from one with no
// users. A missing path ends the same way, since SQLite creates an empty file there with no usm
// table.
int usersIn(const QString& file)
{
    int count = -1;
    {
        // The inner block destroys the query and the database handle before removeDatabase runs.
        // Qt warns that the connection is still in use if either is alive, and the name "peek" has
        // to be free for the next call.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "peek");
        other.setDatabaseName(file);
        other.open();
        QSqlQuery q(other);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM usm")) && q.next())
            count = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("peek");
    return count;
}

// The row is written through the open books and not through `file`, so it takes the same path as a
// user made in the program.
void addUser(TestDataFile& file, const QString& name)
{
    (void)file;
    const shell::UsersResult made = shell::createUser(test::workingBooks(), name, "h");
    EXPECT_TRUE(made.ok()) << made.error.toStdString();
}

// A backup of the data file in `dir`, then changed by `statements` on a connection of its own.
QString changedBackup(const QTemporaryDir& dir, const QString& name, const QStringList& statements)
{
    const QString copy = QDir(dir.path()).filePath(name);
    EXPECT_TRUE(shell::backupDataFile(copy).ok);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "change");
        other.setDatabaseName(copy);
        EXPECT_TRUE(other.open());
        QSqlQuery q(other);
        // The statements run in the order given and each commits by itself. VACUUM depends on
        // that, because SQLite refuses it inside a transaction.
        for (const QString& sql : statements)
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    // Closing the last connection also folds any write-ahead log into the copy, so the single file
    // holds all the changes when it is handed to a restore.
    QSqlDatabase::removeDatabase("change");
    return copy;
}

// The data file's bytes with everything committed written into the file itself.
QByteArray liveBytes(TestDataFile& file)
{
    // In WAL mode committed rows may still sit in the -wal file. TRUNCATE moves them into the main
    // file first; without it the hash could miss a change or differ with no change in the data.
    file.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
    QFile f(file.path());
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Returns bare names without the folder, sorted by name as QDir does by default. For names
// carrying a time stamp that means oldest first.
QStringList filesLike(const TestDataFile& file, const QString& pattern)
{
    return QDir(file.folder()).entryList({pattern}, QDir::Files);
}

}  // namespace

TEST(Backup, ACopyTakenWhileAnotherConnectionWritesIsSoundAndHoldsTheCommittedRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "COMMITTED");
    QTemporaryDir target;
    const QString copy = QDir(target.path()).filePath(shell::kBackupFileName);
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
        writer.setDatabaseName(file.path());
        ASSERT_TRUE(writer.open());
        QSqlQuery w(writer);
        // IMMEDIATE takes the write lock at once, so the backup below really runs beside an open
        // write transaction.
        ASSERT_TRUE(w.exec("BEGIN IMMEDIATE"));
        ASSERT_TRUE(w.exec("INSERT INTO usm (USER_NAME) VALUES ('UNCOMMITTED')"));

        const shell::CopyResult result = shell::backupDataFile(copy);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        w.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("writer");
    EXPECT_EQ(shell::checkDataFile(copy), QString());
    // One user means COMMITTED alone. Two would show that the open transaction leaked into the
    // copy, and none that the committed row was left behind.
    EXPECT_EQ(usersIn(copy), 1);
}

TEST(Backup, ReplacesAnEarlierCopyOfTheSameName)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QTemporaryDir target;
    const QString copy = QDir(target.path()).filePath(shell::kBackupFileName);
    ASSERT_TRUE(shell::backupDataFile(copy).ok);
    addUser(file, "LATER");
    // The first copy was made before any user existed, so a count of 1 can come only from this
    // second backup having replaced it.
    ASSERT_TRUE(shell::backupDataFile(copy).ok);
    EXPECT_EQ(usersIn(copy), 1);
}

TEST(Backup, IsRefusedIntoTheDataFolderOrAMissingFolder)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The targets are the data file itself, the usual backup name beside it, a folder that does
    // not exist, a blank path and the data folder given as a folder.
    const struct {
        QString target;
    } cases[] = {
        {file.path()},
        {QDir(file.folder()).filePath(shell::kBackupFileName)},
        {QDir(file.folder()).filePath("no-such-folder/Employee.db")},
        {"  "},
        {file.folder()},  // typed as a folder: the backup would go into the data folder
    };
    for (const auto& c : cases) {
        const shell::CopyResult result = shell::backupDataFile(c.target);
        EXPECT_FALSE(result.ok) << c.target.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(shell::checkDataFile(file.path()), QString()) << "the data file is untouched";
}

// A name before ".." is passed over as SQLite passes it over, whether or not such a folder
// exists: the copy lands where the path points, whole, and no scratch file stays beside it
// (tests/fuzz/corpus/backup_paths/finding-missing-folder-before-dots).
TEST(Backup, APathThroughAMissingFolderAndDotsLandsWhereItPointsWithNoScratchLeft)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QTemporaryDir target;
    const QString typed = QDir(target.path()).filePath("no-such-folder/../Employee.db");
    const shell::CopyResult result = shell::backupDataFile(typed);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    // Joining the names makes one comparison check two things: the backup is there under its usual
    // name, and no second file lies beside it.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).join(' '), shell::kBackupFileName);
    EXPECT_EQ(shell::checkDataFile(QDir(target.path()).filePath(shell::kBackupFileName)),
              QString());
}

TEST(Restore, ADamagedOrForeignFileIsRefusedAndTheDataFileStaysAsItWas)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "MINE");
    QTemporaryDir dir;
    const QString garbage = QDir(dir.path()).filePath("garbage.db");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes have no SQLite header, so the file is not a database at all. The next one is
        // a valid database with a usm table but without the rest of the books.
        f.write(QByteArray(8192, 'x'));
    }
    const QString foreign = QDir(dir.path()).filePath("foreign.db");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "foreign");
        other.setDatabaseName(foreign);
        ASSERT_TRUE(other.open());
        QSqlQuery(other).exec("CREATE TABLE usm (USER_NAME TEXT)");
    }
    QSqlDatabase::removeDatabase("foreign");

    for (const QString& bad : {garbage, foreign, QDir(dir.path()).filePath("missing.db")}) {
        const shell::CopyResult result = shell::restoreDataFile(test::workingBooks(), bad);
        EXPECT_FALSE(result.ok) << bad.toStdString();
        EXPECT_TRUE(result.error.startsWith("Nothing was restored")) << result.error.toStdString();
    }
    // group_concat joins the names with commas, so this compares the number of users as well as
    // the name.
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM usm").toString(), "MINE");
    // A copy of the current data is kept when it is replaced, so a refusal must leave none.
    EXPECT_EQ(QDir(file.folder()).entryList({"EMPLOYEE-before-restore-*"}).size(), 0);
}

TEST(Restore, AGoodBackupReplacesTheDataAndKeepsTheReplacedFile)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "FROM BACKUP");
    test::saveCompanyName("Backed Up Traders");
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(shell::kBackupFileName);
    ASSERT_TRUE(shell::backupDataFile(copy).ok);

    // Both the user and the company name are changed after the backup, so old and new data cannot
    // be mistaken for each other in either table.
    file.exec("DELETE FROM usm");
    addUser(file, "AFTER BACKUP");
    test::saveCompanyName("Changed Since");

    const shell::CopyResult result = shell::restoreDataFile(test::workingBooks(), copy);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(db::isOpen());
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM usm").toString(), "FROM BACKUP");
    EXPECT_EQ(file.scalar("SELECT comp_N FROM FFYR").toString(), "Backed Up Traders");
    ASSERT_FALSE(result.keptFile.isEmpty());
    // The kept file must be complete books that could be restored in turn, and its one user is the
    // one added after the backup.
    EXPECT_EQ(shell::checkDataFile(result.keptFile), QString());
    EXPECT_EQ(usersIn(result.keptFile), 1);
}

// What an open window's store was given before a restore reads and writes the restored file.
TEST(Restore, BooksTakenBeforeARestoreWorkOnTheRestoredFile)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "FROM BACKUP");
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(shell::kBackupFileName);
    ASSERT_TRUE(shell::backupDataFile(copy).ok);
    file.exec("DELETE FROM usm");
    addUser(file, "AFTER BACKUP");

    // Taken before the restore on purpose: the value must not stay tied to the file that is about
    // to be replaced.
    const db::Books held = test::workingBooks();
    const shell::CopyResult result = shell::restoreDataFile(held, copy);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QSqlQuery q(held.db());
    ASSERT_TRUE(q.exec("SELECT group_concat(USER_NAME) FROM usm") && q.next())
        << q.lastError().text().toStdString();
    EXPECT_EQ(q.value(0).toString(), "FROM BACKUP");
    // After next() the SELECT is still active and holds its read open. Finishing it lets the write
    // below start with no reader left on this connection.
    q.finish();
    const shell::UsersResult made = shell::createUser(held, "AFTER RESTORE", "h");
    EXPECT_TRUE(made.ok()) << made.error.toStdString();
    // group_concat promises no order of its own, so the inner query sorts the names first.
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM "
                          "(SELECT USER_NAME FROM usm ORDER BY USER_NAME)")
                  .toString(),
              "AFTER RESTORE,FROM BACKUP");
}

TEST(Restore, AFileThatIsNotWholeBooksIsRefusedAndTheDataFileKeepsEveryByte)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "MINE");
    QTemporaryDir dir;
    QStringList coreOnly;
    // Drops everything but five tables, which leaves a file that looks like books at its core but
    // has no tables for its year.
    for (const QString& table : file.db().tables())
        if (!QStringList{"schema_version", "usm", "RPTSS", "SC", "FFYR"}.contains(table))
            coreOnly << QStringLiteral("DROP TABLE \"%1\"").arg(table);
    // The reasons show what is looked for: core-only.db lacks both 4ACCOUNT and 4LEDGER and is
    // reported for 4ACCOUNT. A row in FFYR is a promise of tables, so adding year 5 without making
    // any is enough to be refused.
    const struct {
        const char* name;
        QStringList statements;
        const char* reason;
    } cases[] = {
        {"core-only.db", coreOnly, "no 4ACCOUNT table"},
        {"no-ledger.db", {"DROP TABLE \"4LEDGER\""}, "no 4LEDGER table"},
        {"no-account.db", {"DROP TABLE \"4ACCOUNT\""}, "no 4ACCOUNT table"},
        {"second-year-missing.db",
         {"INSERT INTO FFYR (YCODE, comp_N) VALUES (5, 'Next Year')"},
         "year 5 has no 5ACCOUNT table"},
        {"no-version.db", {"DELETE FROM schema_version"}, "no schema version"},
        {"newer.db",
         {"UPDATE schema_version SET version = version + 1"},
         "made by a newer version of the program"},
        {"no-years.db", {"DELETE FROM FFYR"}, "no financial year"},
    };
    // Taken once before the loop, as making a backup does not change the live file. Comparing
    // bytes also catches a write that leaves the rows looking the same.
    const QByteArray before = liveBytes(file);
    for (const auto& c : cases) {
        const QString bad = changedBackup(dir, c.name, c.statements);
        const shell::CopyResult result = shell::restoreDataFile(test::workingBooks(), bad);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.error.startsWith("Nothing was restored. "))
            << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(c.reason))
            << c.name << ": " << result.error.toStdString();
        // The prefix "Nothing was restored. " is 22 characters long, so the rest must be exactly
        // what the quick check says about the same file. A change to the prefix has to change this
        // number too.
        EXPECT_EQ(shell::checkDataFile(bad, shell::Check::Quick), result.error.mid(22)) << c.name;
        EXPECT_EQ(liveBytes(file), before) << c.name;
    }
    EXPECT_EQ(filesLike(file, "EMPLOYEE-*"), QStringList());
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM usm").toString(), "MINE");
}

TEST(Restore, ABackupWithSmallerPagesIsRestored)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "SMALL PAGES");
    QTemporaryDir dir;
    // The order matters. SQLite cannot change the page size in WAL mode, so the journal mode goes
    // first, and the new size takes effect only when VACUUM rebuilds the file.
    const QString copy = changedBackup(
        dir, "small.db", {"PRAGMA journal_mode=DELETE", "PRAGMA page_size=1024", "VACUUM"});
    file.exec("DELETE FROM usm");
    {
        // While another program holds the data file, its pages cannot be resized.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        holder.setDatabaseName(file.path());
        ASSERT_TRUE(holder.open());
        // SQLite attaches to the write-ahead log at the first read, not at open. After this query
        // the idle connection is enough to stop the data file from leaving WAL mode.
        QSqlQuery(holder).exec("SELECT COUNT(*) FROM usm");
        const QByteArray before = liveBytes(file);
        const shell::CopyResult held = shell::restoreDataFile(test::workingBooks(), copy);
        EXPECT_FALSE(held.ok);
        EXPECT_TRUE(held.error.contains("pages of 1024 bytes")) << held.error.toStdString();
        EXPECT_EQ(liveBytes(file), before);
    }
    QSqlDatabase::removeDatabase("holder");

    // The same backup is accepted once the holder is gone, so the refusal above came from the
    // other connection and not from the file.
    const shell::CopyResult result = shell::restoreDataFile(test::workingBooks(), copy);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM usm").toString(), "SMALL PAGES");
    EXPECT_EQ(file.scalar("PRAGMA page_size").toInt(), 1024);
    // The file has to leave WAL mode to change its page size, so this checks that it was put back
    // afterwards.
    EXPECT_EQ(file.scalar("PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(file.scalar("PRAGMA integrity_check").toString(), "ok");
}

TEST(Restore, ManyRestoresKeepTheNewestThreeCopiesAndNoScratchFiles)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(shell::kBackupFileName);
    ASSERT_TRUE(shell::backupDataFile(copy).ok);
    // What a restore killed half-way leaves behind.
    for (const char* left :
         {"EMPLOYEE-restore.db.part", "EMPLOYEE-restore.db.part-wal",
          "EMPLOYEE-restore.db.part-shm", "EMPLOYEE-before-restore-20250101-000000-000.db.part"}) {
        QFile f(QDir(file.folder()).filePath(left));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    QStringList keptFiles;
    for (int i = 0; i < 20; ++i) {
        const shell::CopyResult result = shell::restoreDataFile(test::workingBooks(), copy);
        ASSERT_TRUE(result.ok) << i << ": " << result.error.toStdString();
        keptFiles << QFileInfo(result.keptFile).fileName();
    }
    // mid(17) of 20 names gives indexes 17, 18 and 19, the last three restores. The pattern also
    // matches the planted before-restore .part file, so that one must be gone as well.
    EXPECT_EQ(filesLike(file, "EMPLOYEE-before-restore-*"), keptFiles.mid(17));
    EXPECT_EQ(filesLike(file, "*.part*"), QStringList());
}

TEST(Restore, TheScratchFilesOfAKilledRestoreGoAtTheNextStart)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const char* name : {"EMPLOYEE-restore.db.part", "EMPLOYEE-restore.db.part-journal",
                             "EMPLOYEE-before-restore-20250101-000000-000.db.part-wal",
                             "EMPLOYEE-before-restore-20250101-000000-000.db"}) {
        QFile f(QDir(file.folder()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The name alone decides. The files made here are all empty, yet the one without .part in its
    // name is kept.
    shell::removeRestoreLeftovers();
    EXPECT_EQ(filesLike(file, "EMPLOYEE-*"),
              QStringList({"EMPLOYEE-before-restore-20250101-000000-000.db"}))
        << "a whole kept copy stays";
    EXPECT_EQ(shell::checkDataFile(file.path()), QString());
}

TEST(Restore, ABackupMadeByAnOlderBuildIsBroughtUpToDateBeforeItIsPutInPlace)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QTemporaryDir dir;
    // The account is deleted and the version set back together, so the copy matches what version 2
    // looked like and the upgrade has real work to do.
    const QString older = changedBackup(dir, "older.db",
                                        {"DELETE FROM \"4ACCOUNT\" WHERE NAME = 'Round Off'",
                                         // version 3 brought the round-off account
                                         QStringLiteral("UPDATE schema_version SET version = 2")});
    const shell::CopyResult result = shell::restoreDataFile(test::workingBooks(), older);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(file.scalar("SELECT version FROM schema_version").toInt(), db::latestVersion());
    // Exactly one shows that the upgrade added the account and did not add it twice.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE NAME = 'Round Off'").toInt(), 1);
    EXPECT_EQ(shell::checkDataFile(older, shell::Check::Quick), QString())
        << "the backup itself is left as it was";
    EXPECT_EQ(filesLike(file, "*.part*"), QStringList());
}
