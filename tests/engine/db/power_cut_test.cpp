// A power cut between two saves loses none of them: what the disk holds at that moment (the
// data file and its log as they were last synced) opens with every saved bill, whole, however
// long the program has been saving; once the program has closed, the data file alone does.
#include "engine/db/data_folder.h"
#include "support/long_day.h"
#include "support/power_cut_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::test;

namespace {

// What a power cut now leaves, opened as the program would open it after one.
class AfterPowerCut {
public:
    AfterPowerCut(const PowerCutFiles& disk, const QString& dataFile, const QString& folder)
    {
        const QString file = QDir(folder).filePath(QStringLiteral("EMPLOYEE.db"));
        m_cut = disk.cutInto(dataFile, folder);
        // Read past the cut-off disk, with SQLite's own files.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(QStringLiteral("file:%1?vfs=unix").arg(file));
        m_open = m_cut && db.open();
    }
    ~AfterPowerCut()
    {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    AfterPowerCut(const AfterPowerCut&) = delete;
    AfterPowerCut& operator=(const AfterPowerCut&) = delete;

    bool ok() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(kName, false); }

private:
    static inline const QString kName = QStringLiteral("after-power-cut");
    bool m_cut = false;
    bool m_open = false;
};

}  // namespace

TEST(PowerCut, WhatTheDiskHoldsBetweenSavesHasEverySavedBill)
{
    const PowerCutFiles disk;
    const QTemporaryDir cut;
    QString dataFile;
    QStringList saved;
    {
        SettledBooks books;
        dataFile = db::dataFilePath();
        const int freshLogs = saveALongDay(books, [&] {
            saved = everyTableRows(books.file.db());
            const AfterPowerCut after(disk, dataFile, cut.path());
            ASSERT_TRUE(after.ok());
            EXPECT_EQ(queryRows(after.db(), QStringLiteral("PRAGMA integrity_check")).join(u'\n'),
                      QStringLiteral("ok"));
            EXPECT_EQ(everyTableRows(after.db()).join(u'\n').toStdString(),
                      saved.join(u'\n').toStdString());
        });
        EXPECT_GE(freshLogs, 2) << "the saves wrote the log afresh over its start, and a cut "
                                   "after that is among those checked";
    }
    // The program closed the data file.
    const AfterPowerCut closed(disk, dataFile, cut.path());
    ASSERT_TRUE(closed.ok());
    EXPECT_FALSE(QFile::exists(QDir(cut.path()).filePath(QStringLiteral("EMPLOYEE.db-wal"))))
        << "the closed data file has no log beside it";
    EXPECT_EQ(everyTableRows(closed.db()).join(u'\n').toStdString(),
              saved.join(u'\n').toStdString());
}
