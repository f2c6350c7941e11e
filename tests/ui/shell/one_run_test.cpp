// One run of the program on a data file: a second start is told that the program is already
// running, ends without touching the data file, and brings the running one's window to the
// front; once the running one has ended, however it ended, the program starts again.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/users.h"
#include "support/test_settings.h"
#include "support/cheap_passwords.h"
#include "support/copied_file.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/shell/login_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace lekha;
using namespace lekha::ui;

namespace {

const QString kTold = QStringLiteral("told: ");
const QString kEnded = QStringLiteral("ended: ");

// The program started on `folder` in a process of its own (see start_program.cpp).
class OtherStart {
public:
    OtherStart(const QString& folder, const char* how)
    {
        m_process.start(QStringLiteral(LEKHA_START_PROGRAM), {folder, QString::fromLatin1(how)});
    }
    ~OtherStart()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Its output up to the line that begins with `last`, or all of it when that line has not
    // come within the time; this process's own windows go on answering meanwhile.
    QStringList linesUntil(const QString& last)
    {
        QStringList lines;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                lines << QString::fromUtf8(m_process.readLine()).trimmed();
                if (lines.last().startsWith(last))
                    return lines;
            }
            if (m_process.state() == QProcess::NotRunning && !m_process.canReadLine() &&
                !m_process.waitForReadyRead(0))
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_process.waitForReadyRead(20);
        }
        return lines;
    }

    bool running() const { return m_process.state() == QProcess::Running; }
    void kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

QStringList told(const QStringList& lines)
{
    QStringList texts;
    for (const QString& line : lines)
        if (line.startsWith(kTold))
            texts << line.mid(kTold.size());
    return texts;
}

QString alreadyRunning()
{
    return QStringLiteral(
               "Lekha is already running on the data file %1. Use the window that is "
               "open; this start ends.")
        .arg(QDir::toNativeSeparators(db::dataFilePath()));
}

void makeUsers()
{
    ASSERT_TRUE(
        shell::createFirstUsers(test::workingBooks(), {{"ADMIN", "secret1", shell::kTypeSuadm},
                                                       {"Ravi", "counter", shell::kTypeSadm}})
            .ok());
}

int billsInTheFileAlone()
{
    const test::CopiedAlone copy(db::dataFilePath());
    return copy.ok()
               ? test::queryRows(copy.db(),
                                 QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("DSALE")))
                     .value(0)
                     .toInt()
               : -1;
}

template <class Window>
Window* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

}  // namespace

TEST(OneRun, ASecondStartIsToldAndEndsAndTheRunningLoginComesToTheFront)
{
    // A run of the whole day still holds the file: a lock's age alone never frees it.
    for (const int hoursIntoTheRun : {0, 9}) {
        SCOPED_TRACE(hoursIntoTheRun);
        test::CheapPasswords cheap;
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::addSaleMasters(file);
        makeUsers();
        ScriptedMessagesScope messages;

        QStringList lines;
        bool loginCameForward = false;
        int billsAfter = -1;
        QTimer::singleShot(0, [&] {
            LoginWindow* login = shownWindow<LoginWindow>();
            ASSERT_TRUE(login);
            QWidget elsewhere;  // the window of another program the user went to
            elsewhere.show();
            elsewhere.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
            const QDateTime started = QDateTime::currentDateTime().addSecs(-3600 * hoursIntoTheRun);
            for (const QFileInfo& lock :
                 QDir(file.folder()).entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
                QFile held(lock.filePath());
                if (held.open(QIODevice::ReadWrite))
                    held.setFileTime(started, QFileDevice::FileModificationTime);
            }
            OtherStart second(file.folder(), "hold");
            lines = second.linesUntil(kEnded);
            loginCameForward = QTest::qWaitForWindowActive(login, 2000);

            // The running one goes on, and its saves are in the data file alone.
            entry::Document bill = test::saleBill(1, {test::saleLine("Pen", 1, 10, 5)});
            ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext())
                            .save(bill, test::kSaleTime)
                            .saved);
            billsAfter = billsInTheFileAlone();
            elsewhere.close();
            login->close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program did not end";
            QApplication::closeAllWindows();
        });
        guard.start(60000);
        EXPECT_EQ(runProgram(), 0);

        EXPECT_EQ(told(lines), QStringList{alreadyRunning()}) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines.contains(kEnded + u'0')) << "it ends";
        EXPECT_TRUE(loginCameForward);
        EXPECT_EQ(billsAfter, 1);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
    }
}

TEST(OneRun, TheProgramStartsAgainOnceTheRunningOneHasEndedOrWasKilled)
{
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    makeUsers();
    db::close();

    OtherStart first(file.folder(), "hold");
    ASSERT_EQ(first.linesUntil(QStringLiteral("running")), QStringList{"running"});
    {
        OtherStart second(file.folder(), "close");
        const QStringList lines = second.linesUntil(kEnded);
        EXPECT_EQ(told(lines), QStringList{alreadyRunning()});
        EXPECT_TRUE(lines.contains(kEnded + u'0')) << lines.join(u'\n').toStdString();
    }
    EXPECT_TRUE(first.running()) << "the running one goes on";

    first.kill();  // a power cut, or the task manager
    for (const char* after : {"the first was killed", "the one after it ended"}) {
        SCOPED_TRACE(after);
        OtherStart again(file.folder(), "close");
        EXPECT_EQ(again.linesUntil(kEnded), QStringList{kEnded + u'0'});
    }
}
