// The backup window's copy taken while another program saves bill after bill into the data
// file: every copy is a whole data file holding whole bills, where a plain copy of the file
// made at such a moment may not be.
#include "engine/shell/backup.h"
#include "support/copied_file.h"
#include "support/killed_saves.h"
#include "support/process_books.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"
#include "ui/shell/backup_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace lekha;
using namespace lekha::test;

TEST(BackupWindow, ACopyTakenWhileBillsAreSavedIsAlwaysAWholeDataFile)
{
    SettledBooks books;
    // Both forms that bill one may have are read before the saver starts writing. An empty one
    // would let an empty bill one in a copy pass the comparison at the end, so neither may be
    // empty.
    const std::array<QStringList, 2> version = killed::billOneVersions(books.file.db());
    ASSERT_FALSE(version[0].isEmpty() || version[1].isEmpty());
    test::session().USER_TYPE = QStringLiteral("SADM");
    ui::ScriptedMessagesScope messages;
    QTemporaryDir target;
    QProcess saver;
    saver.start(QStringLiteral(LEKHA_SAVE_UNTIL_KILLED), {books.file.folder()});
    ASSERT_TRUE(saver.waitForStarted());
    ASSERT_FALSE(killed::savesUntil(saver, 1).isEmpty())
        << saver.readAllStandardError().toStdString();

    constexpr int kCopies = 12;
    QStringList copies;
    for (int i = 0; i < kCopies; ++i) {
        ASSERT_TRUE(QDir(target.path()).mkdir(QString::number(i)));
        const QString copy = QDir(target.path()).filePath(QStringLiteral("%1/Employee.db").arg(i));
        // The window lives on the heap because it deletes itself on closing, which it does once
        // its backup succeeds.
        auto* w = new ui::BackupWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->controls().path.setText(copy);
        QTest::mouseClick(&w->controls().start, Qt::LeftButton);
        copies << copy;
        killed::savesUntil(saver, 1);  // the saves go on between the copies as during them
    }
    ::kill(pid_t(saver.processId()), SIGKILL);
    // The kill gives the saver no chance to finish its bill. Waiting for its end means the live
    // file has stopped changing before it is compared with the copies.
    saver.waitForFinished();
    EXPECT_EQ(messages->texts(), QStringList(kCopies, "DATA BACKUP TAKEN SUCCESSFULLY"));

    for (const QString& copy : copies) {
        SCOPED_TRACE(copy.toStdString());
        EXPECT_EQ(shell::checkDataFile(copy), QString());
        const CopiedAlone taken(copy);
        ASSERT_TRUE(taken.ok());
        const QStringList billOne = killed::storedBill(taken.db(), 1);
        // A copy may fall on either side of a save of bill one, so both versions are right; a
        // mixture of the two equals neither.
        EXPECT_TRUE(billOne == version[0] || billOne == version[1]);
        const QStringList numbers = queryRows(
            taken.db(), QStringLiteral("SELECT BILL_NO FROM %1 WHERE BILL_NO > 1 ORDER BY BILL_NO")
                            .arg(db::yt("DSALE")));
        EXPECT_FALSE(numbers.isEmpty()) << "the copy holds the bills saved before it";
        // Bills above 1 are compared with the live file, so a bill copied with some of its rows
        // missing shows as a difference.
        for (const QString& number : numbers)
            EXPECT_EQ(killed::storedBill(taken.db(), number.toLongLong()),
                      killed::storedBill(books.file.db(), number.toLongLong()))
                << "bill " << number.toStdString();
    }
}
