#pragma once

// A shop's first day at the keyboard, for the tests that try windows by keys: a data file made
// as a new shop makes it, the first users, a login typed by keys, the main window; every modal
// answered so nothing can stop the test; and what a window can do wrong gathered: a data file
// error shown, a QtSql warning, a message box past the sink, a window that will not close, a
// hang (a watchdog names the step), rows written by looking.

#include "support/cheap_passwords.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/shell/main_window.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class QWidget;

namespace lekha::test {

// A data file's own failure text, as the driver words it, in a message meant for the user.
bool isDataFileError(const QString& text);

// Stops the program with the step it was at when one step takes too long: a hang is a fault,
// and the step's name says where.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit);
    ~Watchdog();
    void step(const std::string& what);

private:
    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::string m_step;
    unsigned m_started = 0;
    bool m_stop = false;
};

// Everything a window shows on the screen: the top-level windows and the frame's children.
QSet<QWidget*> shownWindows(const ui::MainWindow& main);
QString describe(const QWidget* w);

// Each table's row count and the connection's changes so far: what "nothing written" means.
struct FileState {
    std::map<QString, qint64> rows;
    qint64 changes = 0;
};
FileState fileState();
QStringList differences(const FileState& before, const FileState& after);

// The users the session makes: OWNER (SUADM), MANAGER (SADM), CLERK (ADM) as the first-users
// dialog makes them, and COUNTER, an ordinary user made in the administration window.
class WindowKeys {
protected:
    WindowKeys() = default;
    ~WindowKeys() = default;

    // The data file and the first users, then `beforeLogin` (documents a test wants saved),
    // then the login of the user of `userType` (COUNTER when `byClerk`) and the main window.
    // Fails the test with an assertion; check HasFatalFailure() after it.
    void startSession(const QString& userType, bool byClerk,
                      const std::function<void()>& beforeLogin = {});
    void endSession();

    static void settle();
    void logIn(const QString& name, const QString& password);
    void answerModal();
    static QWidget* keyTarget(QWidget* window);
    void press(Qt::Key key, QWidget* window);
    void typeInto(const QString& text, QWidget* window);
    void bringForward(QWidget* w);
    // Goes over a window by keys as a new user would: along the boxes, up and down a list,
    // Enter, the function keys, a letter and a digit typed, then Esc.
    void drive(QWidget* w);
    // The windows shown now that were not there when the session started.
    QList<QWidget*> newWindows() const;
    // Runs the menu item as the menu does; gives back the windows it showed.
    QList<QWidget*> openByMenu(const std::string& item);
    // Closes what was opened since the start; true when every window went away.
    bool closeNewWindows();
    // Fails the test for every fault seen since the last call, naming `what` and `phase`.
    void checkMessages(const std::string& what, const char* phase);

    CheapPasswords m_cheap;
    TestDataFile m_file;
    ui::ScriptedMessagesScope m_messages;
    QTemporaryDir m_temp;
    QString m_oldCurrent;
    QByteArray m_oldHomeEnv;
    QStringList m_opened;
    QPointer<ui::MainWindow> m_main;
    QSet<QWidget*> m_baseline;
    QStringList m_startMessages;
    QTimer m_modalGuard;
    QSet<QWidget*> m_answering;
    QStringList m_modals, m_boxesPastTheSink, m_unclosable;
    bool m_drivingModals = false;
    Watchdog m_dog{std::chrono::seconds(20)};
    std::string m_where;
};

}  // namespace lekha::test
