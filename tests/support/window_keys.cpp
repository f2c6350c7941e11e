/*
 * Drives the program's windows by synthetic keys and gathers what goes wrong on the way.
 * startSession prepares the users, the login and the main window and remembers which windows are
 * shown then; openByMenu and closeNewWindows work on what appears beyond that baseline, and
 * checkMessages turns gathered faults into test failures. A timer runs answerModal inside nested
 * event loops, so a modal opened by a key does not block the call that sent it. Keys and window
 * steps also feed the Watchdog thread, which aborts the process when they stop coming. endSession
 * puts back the process-wide settings that startSession changed.
 */
#include "support/window_keys.h"

#include "engine/db/database.h"
#include "engine/shell/users.h"
#include "support/process_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/desktop_files.h"
#include "ui/shell/login_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace lekha::test {

using ui::LoginWindow;
using ui::MainWindow;

namespace {

// Qt's own warnings about a query, which mean the program ran or read one wrongly.
QStringList g_sqlWarnings;
// Set by startSession and put back by endSession; null means there is no handler to pass messages
// on to.
QtMessageHandler g_previousHandler = nullptr;

// Matches on the text alone, so a message of any severity counts once it names QSql. It still goes
// on to the previous handler, so the test's output loses nothing.
void catchSqlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("QSql")))
        g_sqlWarnings << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

}  // namespace

bool isDataFileError(const QString& text)
{
    // Static, so the pattern is compiled once. The last branch needs a statement verb and a later
    // clause word: "DELETE FROM FFYR" matches, "Data saved successfully" does not.
    static const QRegularExpression driver(
        QStringLiteral("no such (table|column|function)|syntax error|Unable to (execute|fetch|"
                       "prepare|bind)|SQL logic error|constraint failed|datatype mismatch|"
                       "database is locked|misuse|ambiguous column|has no column|"
                       "Parameter count mismatch|\\b(SELECT|INSERT|UPDATE|DELETE) .*\\b(FROM|INTO|"
                       "SET|WHERE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return driver.match(text).hasMatch();
}

// The clock runs from construction, not from the first step, so work done before any step() call
// must also fit into the limit; a hang there is reported with an empty step name.
Watchdog::Watchdog(std::chrono::seconds limit) : m_limit(limit)
{
    // Started in the body and not in the initialiser list: m_step, m_started and m_stop are
    // declared after m_thread and must have their values before the lambda reads them.
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            const auto started = m_started;
            // True when a new step or the stop came in time; the loop then takes the new count and
            // waits a full limit again. With 20 s, steps 15 s apart never trip it. Comparing
            // inside the predicate also keeps a spurious wake-up from counting as progress.
            if (m_wake.wait_for(lock, m_limit, [&] { return m_stop || m_started != started; }))
                continue;
            std::fprintf(stderr, "HANG: no progress for %lld s at: %s\n",
                         static_cast<long long>(m_limit.count()), m_step.c_str());
            std::fflush(stderr);
            // The stuck thread cannot be unwound from here, so the whole process ends; stderr is
            // flushed first because abort() need not do it.
            std::abort();
        }
    });
}

Watchdog::~Watchdog()
{
    {
        // The flag changes under the mutex so the thread cannot miss it between testing the
        // predicate and going to sleep. The join must come before the members the thread uses are
        // destroyed.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::step(const std::string& what)
{
    {
        std::lock_guard lock(m_mutex);
        m_step = what;
        // The count, not the name, marks progress: typing the same letter twice gives two equal
        // names but two steps.
        ++m_started;
    }
    m_wake.notify_all();
}

QSet<QWidget*> shownWindows(const ui::MainWindow& main)
{
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.insert(w);
    // Sub-windows are children of the MDI area, so topLevelWidgets() does not give them.
    for (QMdiSubWindow* sub : main.frame()->subWindowList())
        if (sub->isVisible())
            shown.insert(sub);
    return shown;
}

QString describe(const QWidget* w)
{
    // A sub-window is described by the widget it holds, since its own class name would say nothing
    // about which window it is. An empty one describes itself.
    const QWidget* inner = w;
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->widget())
        inner = sub->widget();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(inner->objectName(), inner->windowTitle(),
             QString::fromLatin1(inner->metaObject()->className()));
}

FileState fileState()
{
    FileState state;
    QSqlDatabase db = db::connection();
    // Table names are escaped as identifiers because they cannot be bound as values. A table whose
    // count fails gets no entry, rather than a false 0.
    for (const QString& table : db.tables()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM %1")
                       .arg(db.driver()->escapeIdentifier(table, QSqlDriver::TableName))) &&
            q.next())
            state.rows[table] = q.value(0).toLongLong();
    }
    // SQLite's running total of rows inserted, updated or deleted on this connection. It shows an
    // update, or an insert followed by a delete, which leave the row counts equal.
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT total_changes()")) && q.next())
        state.changes = q.value(0).toLongLong();
    return state;
}

QStringList differences(const FileState& before, const FileState& after)
{
    QStringList diff;
    for (const auto& [table, count] : after.rows) {
        const auto it = before.rows.find(table);
        // -1 marks a table that had no count before, so a new empty table is reported as "-1 -> 0
        // rows", while one that was already empty gives nothing.
        const qint64 was = it == before.rows.end() ? -1 : it->second;
        if (was != count)
            diff << QStringLiteral("%1: %2 -> %3 rows").arg(table).arg(was).arg(count);
    }
    if (after.changes != before.changes)
        diff << QStringLiteral("%1 rows changed").arg(after.changes - before.changes);
    return diff;
}

// The order matters: folder, choosers and message handler are set before the first window exists,
// and the baseline is taken after the main window has settled. The ASSERTs return from this
// function only, so the caller has to look for a fatal failure itself.
void WindowKeys::startSession(const QString& userType, bool byClerk,
                              const std::function<void()>& beforeLogin)
{
    ASSERT_TRUE(m_file.ok()) << m_file.error().toStdString();
    ASSERT_TRUE(m_temp.isValid());
    // Files a window writes on its own (exports, backups typed as a bare name) stay here.
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_temp.path());
    m_oldHomeEnv = qgetenv("HOME");
    qputenv("HOME", m_temp.path().toLocal8Bit());
    ui::DesktopFiles::setChooser([](const QString&, const QString&, const QString&) {
        return QString();  // the user cancels every file dialog
    });
    ui::DesktopFiles::setOpener([this](const QString& path) {
        m_opened << path;
        return true;
    });
    m_messages->setDefaultAnswer(false);
    g_sqlWarnings.clear();
    g_previousHandler = qInstallMessageHandler(catchSqlWarnings);

    // The first run: the first users, then the login by keys, then the main window.
    const shell::UsersResult made =
        shell::createFirstUsers(test::workingBooks(), {{"OWNER", "owner1", shell::kTypeSuadm},
                                                       {"MANAGER", "books1", shell::kTypeSadm},
                                                       {"CLERK", "bills1", shell::kTypeAdm}});
    ASSERT_TRUE(made.ok()) << made.error.toStdString();
    ASSERT_TRUE(shell::createUser(test::workingBooks(), "COUNTER", "sale1").ok());
    if (beforeLogin)
        beforeLogin();
    // byClerk wins over userType: the session is then COUNTER's, whatever type was passed. A type
    // that is neither SUADM nor SADM logs in as CLERK, and the check on USER_TYPE below fails if
    // that was not the type asked for.
    const QString type = byClerk ? QString(shell::kTypeOrdinary) : userType;
    if (byClerk)
        logIn("COUNTER", "sale1");
    else if (type == shell::kTypeSuadm)
        logIn("OWNER", "owner1");
    else if (type == shell::kTypeSadm)
        logIn("MANAGER", "books1");
    else
        logIn("CLERK", "bills1");
    ASSERT_EQ(test::session().USER_TYPE, type);
    m_main = new ui::MainWindow;
    // Closing the main window deletes it, which clears the QPointer m_main; endSession and
    // closeNewWindows test it for that reason.
    m_main->setAttribute(Qt::WA_DeleteOnClose);
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main));
    settle();
    m_baseline = shownWindows(*m_main);
    // Only start-up messages so far; they are not the window's.
    m_startMessages = m_messages->texts();
    m_messages->clear();

    // Dialogs run modally (and message boxes shown past the sink) are answered here, so a
    // window that waits for one cannot stop the test.
    QObject::connect(&m_modalGuard, &QTimer::timeout, [this] { answerModal(); });
    m_modalGuard.start(30);
}

void WindowKeys::endSession()
{
    // Stopped first, so answerModal does not run while the windows are being taken down. The
    // message handler is put back after the windows are gone, so warnings from their closing are
    // still caught.
    m_modalGuard.stop();
    closeNewWindows();
    if (m_main) {
        m_messages->setDefaultAnswer(false);
        delete m_main.data();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(g_previousHandler);
    ui::DesktopFiles::setChooser({});
    ui::DesktopFiles::setOpener({});
    QDir::setCurrent(m_oldCurrent);
    qputenv("HOME", m_oldHomeEnv);
}

void WindowKeys::settle()
{
    // Handling one event may post others, hence several rounds. Deferred deletes are sent by hand
    // because processEvents() alone does not carry out those posted at the current loop level.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void WindowKeys::logIn(const QString& name, const QString& password)
{
    LoginWindow login;
    login.show();
    login.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    settle();
    // The name goes straight to its box; the later keys go to whatever has the focus, so this also
    // tests that Enter moves from the name to the password and on to the login.
    QTest::keyClicks(login.findChild<QLineEdit*>("TXTUSER"), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), password);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(m_messages->texts().isEmpty()) << m_messages->texts().join(" | ").toStdString();
    ASSERT_FALSE(login.isVisible()) << "the login did not pass";
}

void WindowKeys::answerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // press() below runs the event loop, so the timer can fire again while this same modal is
    // being driven; the set stops that second entry. A different modal opened by those keys is
    // still answered.
    if (!modal || m_answering.contains(modal))
        return;
    m_answering.insert(modal);
    const QPointer<QWidget> guard(modal);
    const QString what = describe(modal);
    if (qobject_cast<QMessageBox*>(modal)) {
        m_boxesPastTheSink << static_cast<QMessageBox*>(modal)->text();
    } else {
        m_modals << what;
        if (m_drivingModals) {
            press(Qt::Key_Tab, modal);
            typeInto("a1", modal);
            press(Qt::Key_Escape, modal);
        }
    }
    // The keys may have closed or deleted the modal already. What is left is rejected, so a dialog
    // gives its caller the cancelled result.
    if (guard && guard->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->reject();
        else
            guard->close();
    }
    // Removed by address alone; the widget may be gone by now and is not touched.
    m_answering.remove(modal);
}

// The window's focus, or the window itself when nothing in it has the focus.
QWidget* WindowKeys::keyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

void WindowKeys::press(Qt::Key key, QWidget* window)
{
    // The key may delete its own target, so it is held in a QPointer and asked again before it is
    // described.
    const QPointer<QWidget> target(keyTarget(window));
    if (!target)
        return;
    m_dog.step(m_where + " key " + std::to_string(int(key)));
    const size_t told = m_messages->entries().size();
    QTest::keyClick(target.data(), key);
    settle();
    if (qEnvironmentVariableIsSet("LEKHA_SHOW_WINDOW_KEYS")) {
        std::printf("  key %x in %s:", int(key),
                    qPrintable(describe(target ? target->window() : window)));
        for (size_t i = told; i < m_messages->entries().size(); ++i)
            std::printf(" [%s]", qPrintable(m_messages->entries()[i].text));
        std::printf("\n");
    }
}

void WindowKeys::typeInto(const QString& text, QWidget* window)
{
    // The target is looked up anew for each character, since one character may move the focus or
    // open a list. Text must be Latin-1: toLatin1() gives 0 for other characters.
    for (const QChar c : text) {
        const QPointer<QWidget> target(keyTarget(window));
        if (!target)
            return;
        m_dog.step(m_where + " types " + QString(c).toStdString());
        QTest::keyClick(target.data(), c.toLatin1());
        settle();
    }
}

void WindowKeys::bringForward(QWidget* w)
{
    // A sub-window is activated through its MDI area. A top-level window is left alone while a
    // modal is up, and a failed activation is accepted after 200 ms; the keys are sent all the
    // same.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
        m_main->frame()->setActiveSubWindow(sub);
    } else if (!w->isActiveWindow() && !QApplication::activeModalWidget()) {
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 200);
    }
    settle();
}

void WindowKeys::drive(QWidget* w)
{
    const QPointer<QWidget> guard(w);
    bringForward(w);
    // Asked before each key, because the one before may have closed or deleted the window; w is
    // used again only after this says yes. If an early Esc closes the window, the remaining keys
    // are not sent.
    const auto open = [&] { return guard && guard->isVisible(); };
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return,
                      Qt::Key_Tab, Qt::Key_Return, Qt::Key_F2, Qt::Key_Escape, Qt::Key_F3,
                      Qt::Key_Escape}) {
        if (!open())
            return;
        bringForward(w);
        press(k, w);
    }
    for (const char* typed : {"a", "7"}) {
        if (!open())
            return;
        bringForward(w);
        typeInto(QString::fromLatin1(typed), w);
    }
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return}) {
        if (!open())
            return;
        bringForward(w);
        press(k, w);
    }
    // The keys that take lines out, move in an empty list or switch a mode.
    for (Qt::Key k : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F9, Qt::Key_F11,
                      Qt::Key_F12, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_PageDown,
                      Qt::Key_End, Qt::Key_Home, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                      Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_1,
                      Qt::Key_Return, Qt::Key_Escape}) {
        if (!open())
            return;
        bringForward(w);
        press(k, w);
    }
}

QList<QWidget*> WindowKeys::newWindows() const
{
    QList<QWidget*> opened;
    for (QWidget* w : shownWindows(*m_main))
        if (!m_baseline.contains(w))
            opened << w;
    return opened;
}

QList<QWidget*> WindowKeys::openByMenu(const std::string& item)
{
    QAction* action = m_main->menuAction(QString::fromStdString(item));
    if (!action) {
        ADD_FAILURE() << "no menu item " << item;
        return {};
    }
    m_dog.step(m_where + " opens");
    // A modal that the action runs is answered by the timer while trigger() waits. An exception
    // becomes a test failure with the item's name, and the windows shown so far are still
    // returned, including earlier ones left open.
    try {
        action->trigger();
    } catch (const std::exception& e) {
        ADD_FAILURE() << item << " threw on opening: " << e.what();
    }
    settle();
    const QList<QWidget*> opened = newWindows();
    if (qEnvironmentVariableIsSet("LEKHA_SHOW_WINDOW_MESSAGES"))
        for (QWidget* w : opened)
            std::printf("[%s] opened %s\n", item.c_str(), qPrintable(describe(w)));
    return opened;
}

bool WindowKeys::closeNewWindows()
{
    bool closed = true;
    for (int round = 0; round < 3; ++round) {
        // Guarded: closing one window may take others with it.
        QList<QPointer<QWidget>> now;
        if (m_main)
            for (QWidget* w : shownWindows(*m_main))
                if (!m_baseline.contains(w))
                    now << w;
        bool any = false;
        for (const QPointer<QWidget>& guard : now) {
            if (!guard || !guard->isVisible())
                continue;
            any = true;
            m_dog.step(m_where + " closes " + describe(guard).toStdString());
            guard->close();
            settle();
            // A window may stay open for two rounds, for instance because closing it first closed
            // something else. One still visible after close() in the last round is recorded and
            // deleted, so it does not remain for the next window's test.
            if (guard && guard->isVisible() && round == 2) {
                closed = false;
                m_unclosable << describe(guard);
                delete guard.data();
            }
        }
        if (!any)
            break;
    }
    settle();
    return closed;
}

void WindowKeys::checkMessages(const std::string& what, const char* phase)
{
    for (const auto& e : m_messages->entries())
        EXPECT_FALSE(isDataFileError(e.text))
            << what << " (" << phase << "): a data file error shown: "
            << e.text.toStdString();
    EXPECT_TRUE(g_sqlWarnings.isEmpty())
        << what << " (" << phase << "): " << g_sqlWarnings.join(" | ").toStdString();
    EXPECT_TRUE(m_boxesPastTheSink.isEmpty())
        << what << " (" << phase
        << "): message boxes past the sink: " << m_boxesPastTheSink.join(" | ").toStdString();
    if (qEnvironmentVariableIsSet("LEKHA_SHOW_WINDOW_MESSAGES"))
        std::printf("[%s %s] messages: %s; modal: %s\n", what.c_str(), phase,
                    qPrintable(m_messages->texts().join(QStringLiteral(" | "))),
                    qPrintable(m_modals.join(QStringLiteral(" | "))));
    // Cleared so that the next call reports new warnings and boxes; the entries in m_messages stay
    // until a caller clears them.
    g_sqlWarnings.clear();
    m_boxesPastTheSink.clear();
}

}  // namespace lekha::test
