// A program killed while it saves (kill -9, a power cut) leaves every bill it had saved whole
// and the one it was saving either whole or not at all; the data file alone holds them all
// once the program has opened it again.
#include "engine/db/data_folder.h"
#include "support/copied_file.h"
#include "support/killed_saves.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include <csignal>
#include <random>
#include <string>

using namespace lekha;
using namespace lekha::test;

namespace {

std::string text(const QStringList& rows)
{
    return rows.join(u'\n').toStdString();
}

}  // namespace

TEST(KilledSave, EverySavedBillStaysWholeAndTheOneCutOffIsWholeOrAbsent)
{
    SettledBooks books;
    const std::array<QStringList, 2> version = killed::billOneVersions(books.file.db());
    ASSERT_FALSE(version[0].isEmpty() || version[1].isEmpty());
    ASSERT_NE(version[0], version[1]);
    // A new bill's rows: its lines, its header and the postings a bill of one tax rate makes.
    const qsizetype whole = killed::kNewBillLines + version[0].size() - killed::kBillOneLines;

    std::mt19937 random(151);
    qint64 lastSaved = 1;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        db::close();
        QProcess child;
        child.start(QStringLiteral(LEKHA_SAVE_UNTIL_KILLED), {books.file.folder()});
        ASSERT_TRUE(child.waitForStarted());
        QList<qint64> saved = killed::savesUntil(child, 2 + int(random() % 6));
        // A kill at a moment within the save that follows, wherever its writes are.
        QThread::usleep(random() % 20000);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        // The bills it reported saved before the kill, however many it saved meanwhile.
        while (child.canReadLine())
            saved << child.readLine().trimmed().toLongLong();
        ASSERT_FALSE(saved.isEmpty()) << child.readAllStandardError().toStdString();
        EXPECT_EQ(saved.first(), lastSaved + 1) << "each run goes on from the last saved bill";
        lastSaved = saved.last();

        ASSERT_EQ(test::told(db::open(db::dataFilePath())), QString());
        const CopiedAlone copy(db::dataFilePath());
        ASSERT_TRUE(copy.ok());
        EXPECT_EQ(copy.integrity().toStdString(), "ok");
        const QStringList billOne = killed::storedBill(copy.db(), 1);
        EXPECT_TRUE(billOne == version[0] || billOne == version[1]) << text(billOne);
        for (qint64 number = 2; number <= lastSaved; ++number)
            EXPECT_EQ(killed::storedBill(copy.db(), number).size(), whole) << "bill " << number;
        const qsizetype cutOff = killed::storedBill(copy.db(), lastSaved + 1).size();
        EXPECT_TRUE(cutOff == 0 || cutOff == whole) << cutOff;
        if (cutOff > 0)
            ++lastSaved;
        EXPECT_TRUE(killed::storedBill(copy.db(), lastSaved + 1).isEmpty());
        EXPECT_EQ(text(copy.everyRow()), text(everyTableRows(books.file)));
    }
}
