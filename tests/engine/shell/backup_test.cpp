#include "engine/shell/backup.h"

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

int usersIn(const QString& file)
{
    int count = -1;
    {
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

void addUser(TestDataFile& file, const QString& name)
{
    file.exec(QStringLiteral("INSERT INTO usm (USER_NAME, PASS, P_TYPE) VALUES (?, 'h', '    ')"),
              {name});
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
        ASSERT_TRUE(w.exec("BEGIN IMMEDIATE"));
        ASSERT_TRUE(w.exec("INSERT INTO usm (USER_NAME) VALUES ('UNCOMMITTED')"));

        const shell::CopyResult result = shell::backupDataFile(copy);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        w.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("writer");
    EXPECT_EQ(shell::checkDataFile(copy), QString());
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
    ASSERT_TRUE(shell::backupDataFile(copy).ok);
    EXPECT_EQ(usersIn(copy), 1);
}

TEST(Backup, IsRefusedIntoTheDataFolderOrAMissingFolder)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const struct {
        QString target;
    } cases[] = {
        {file.path()},
        {QDir(file.folder()).filePath(shell::kBackupFileName)},
        {QDir(file.folder()).filePath("no-such-folder/Employee.db")},
        {"  "},
    };
    for (const auto& c : cases) {
        const shell::CopyResult result = shell::backupDataFile(c.target);
        EXPECT_FALSE(result.ok) << c.target.toStdString();
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(shell::checkDataFile(file.path()), QString()) << "the data file is untouched";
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
        const shell::CopyResult result = shell::restoreDataFile(bad);
        EXPECT_FALSE(result.ok) << bad.toStdString();
        EXPECT_TRUE(result.error.startsWith("Nothing was restored")) << result.error.toStdString();
    }
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM usm").toString(), "MINE");
    EXPECT_EQ(QDir(file.folder()).entryList({"EMPLOYEE-before-restore-*"}).size(), 0);
}

TEST(Restore, AGoodBackupReplacesTheDataAndKeepsTheReplacedFile)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addUser(file, "FROM BACKUP");
    file.exec("UPDATE FFYR SET comp_N = 'Backed Up Traders'");
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(shell::kBackupFileName);
    ASSERT_TRUE(shell::backupDataFile(copy).ok);

    file.exec("DELETE FROM usm");
    addUser(file, "AFTER BACKUP");
    file.exec("UPDATE FFYR SET comp_N = 'Changed Since'");

    const shell::CopyResult result = shell::restoreDataFile(copy);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(db::isOpen());
    EXPECT_EQ(file.scalar("SELECT group_concat(USER_NAME) FROM usm").toString(), "FROM BACKUP");
    EXPECT_EQ(file.scalar("SELECT comp_N FROM FFYR").toString(), "Backed Up Traders");
    ASSERT_FALSE(result.keptFile.isEmpty());
    EXPECT_EQ(shell::checkDataFile(result.keptFile), QString());
    EXPECT_EQ(usersIn(result.keptFile), 1);
}
