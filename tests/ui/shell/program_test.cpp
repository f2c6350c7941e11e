// However the program ends, the data file it leaves is whole, with no log file beside it.
#include "ui/shell/program.h"
#include "engine/db/data_folder.h"
#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/copied_file.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/shell/login_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

using namespace lekha;
using namespace lekha::ui;

namespace {

// Finds a window by its type. Hidden ones are passed over, since a closed window can still exist
// as an object.
template <class Window>
Window* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

QWidget* shownWindowNamed(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// Each comparison adds 0 or 1, so a second copy of a window shows up as 2, which a search for the
// first match would not reveal.
int shownWindowsNamed(const char* name)
{
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible() && w->objectName() == QLatin1String(name);
    return shown;
}

// The focus is asked for again before Return, as typing may have moved it. Return takes the user
// on to the next control, so a following call types there.
void typeAndEnter(const char* text)
{
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The user logs in by keys, as at the counter: name, password, OK.
void logIn()
{
    LoginWindow* login = shownWindow<LoginWindow>();
    ASSERT_TRUE(login);
    login->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login));
    typeAndEnter("ADMIN");
    typeAndEnter("secret1");
    // The third Return falls on OK, where the one after the password has put the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void saveBill(qint64 number)
{
    entry::Document bill = test::saleBill(number, {test::saleLine("Pen", 1, 10, 5)});
    bill.header.date = test::session().FDATE1;  // the working year's, as the start-up read it
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill, test::kSaleTime);
    // A failure leaves saveBill() alone; the caller goes on, and the counts of bills then come out
    // short.
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

QStringList logFiles(const QString& folder)
{
    // Takes names that go on with a hyphen, such as EMPLOYEE.db-wal, and so leaves out the data
    // file itself.
    return QDir(folder).entryList({QStringLiteral("EMPLOYEE.db-*")}, QDir::Files);
}

// Counts in a copy of the data file made without its log, so a saved bill that is still only in
// the log is not counted. A copy that fails gives -1, which cannot pass for a count.
int billsInTheFileAlone()
{
    const test::CopiedAlone copy(db::dataFilePath());
    if (!copy.ok())
        return -1;
    return test::queryRows(copy.db(),
                           QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("DSALE")))
        .value(0)
        .toInt();
}

}  // namespace

// runProgram() blocks until the program ends, so the user's part is queued beforehand and runs
// inside its event loop. Each case has its own data file and logs in anew.
TEST(ProgramEnd, EveryWayTheProgramEndsLeavesTheDataFileWholeAndNoLogBesideIt)
{
    struct End {
        const char* how;
        // Replies to the program's questions, in the order they are asked. On Exit the second one
        // decides about the backup: false ends without it, true brings up the backup window.
        std::vector<bool> answers;
        std::function<void(MainWindow*)> end;
        // Null when the program ends with its main window; closeLeft is then never called.
        const char* leftOpen;  // the window still open after the main window, closed last
        std::function<void(QWidget*)> closeLeft;
    };
    const auto exitCommand = [](MainWindow* w) {
        w->menuAction(QString::fromLatin1(kExitItem))->trigger();
    };
    const End ends[] = {
        {"Exit without a backup", {true, false}, exitCommand, nullptr, nullptr},
        {"the main window's close command",
         {},
         [](MainWindow* w) { w->close(); },
         nullptr,
         nullptr},
        {"Exit, then the backup window it left open closed",
         {true, true},
         exitCommand,
         "FRMBCP",
         [](QWidget* left) { left->close(); }},
        // As its close box and Alt+F4 ask it: the close comes from the window system.
        {"Exit, then the backup window closed by its close box",
         {true, true},
         exitCommand,
         "FRMBCP",
         [](QWidget* left) { left->windowHandle()->close(); }},
        // The window manager's close comes later, from the event loop, once the main window
        // has gone and the backup window has been activated.
        {"Exit, then the backup window closed later by the window manager",
         {true, true},
         exitCommand,
         "FRMBCP",
         [](QWidget* left) {
             // Passing the window as context drops the timer should the window be gone before the
             // 200 ms are over.
             QTimer::singleShot(200, left, [left] {
                 // The event goes to the QWindow, where the window system delivers its own, and
                 // postEvent() takes ownership of it.
                 QCoreApplication::postEvent(left->windowHandle(), new QCloseEvent);
             });
         }},
        {"Exit while the backup window was open already, then its close box",
         {true, true},
         [&](MainWindow* w) {
             // The backup window is opened first, so the yes given on Exit meets one already
             // showing; the count of 1 proves that no second one is made.
             w->menuAction(QStringLiteral("UBCP"))->trigger();
             exitCommand(w);
             EXPECT_EQ(shownWindowsNamed("FRMBCP"), 1) << "brought forward, not opened again";
         },
         "FRMBCP",
         [](QWidget* left) { left->windowHandle()->close(); }},
        // The windows beside the frame stay and keep working; the last one's close ends the
        // program.
        {"Exit without a backup while a sale window was open, then its close box",
         {true, false},
         [&](MainWindow* w) {
             w->menuAction(QStringLiteral("BLAD"))->trigger();
             exitCommand(w);
         },
         "FRMNKOTO",
         [](QWidget* left) { left->windowHandle()->close(); }},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.how);
        test::CheapPasswords cheap;
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::addSaleMasters(file);
        ASSERT_TRUE(
            shell::createFirstUsers(test::workingBooks(), {{"ADMIN", "secret1", shell::kTypeSuadm},
                                                           {"Ravi", "counter", shell::kTypeSadm}})
                .ok());
        ScriptedMessagesScope messages;
        // Queued before the program starts, since nobody can answer while runProgram() blocks.
        for (bool yes : end.answers)
            messages->answer(yes);

        // Stays at -1 if the steps below stop before the count, so the check at the end fails
        // instead of passing by chance.
        int billsWhileLeftOpen = -1;
        QTimer::singleShot(0, [&] {
            logIn();
            MainWindow* main = shownWindow<MainWindow>();
            // A failed ASSERT leaves only this lambda; the program then runs on until the guard
            // ends it.
            ASSERT_TRUE(main) << messages->texts().join(" | ").toStdString();
            saveBill(1);
            saveBill(2);
            end.end(main);
            if (end.leftOpen) {
                QWidget* left = shownWindowNamed(end.leftOpen);
                ASSERT_TRUE(left);
                // Counted before the third bill is saved, so exactly two are expected, and they
                // must be in the file itself although the program is still running.
                billsWhileLeftOpen = billsInTheFileAlone();
                // Shows that the data file still takes saves after the main window has closed.
                saveBill(3);
                end.closeLeft(left);
            }
        });
        // Should the program not end, its windows close, so that the next case runs.
        QTimer guard;
        // A local timer, so if the program ends in time it goes with this case and cannot fire
        // during a later one.
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "the program did not end";
            QApplication::closeAllWindows();
            // Ends the event loop even if a window refuses to close.
            QApplication::exit(1);
        });
        guard.start(60000);

        EXPECT_EQ(runProgram(), 0);
        EXPECT_FALSE(db::isOpen());
        EXPECT_EQ(logFiles(file.folder()).join(u' ').toStdString(), "");
        // Two bills from the main window, plus the third where a window was left open: the last
        // save must reach the file as well.
        EXPECT_EQ(billsInTheFileAlone(), end.leftOpen ? 3 : 2);
        if (end.leftOpen) {
            EXPECT_EQ(billsWhileLeftOpen, 2) << "the program still runs, its file alone whole";
        }
    }
}
