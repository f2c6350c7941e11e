#include "ui/shell/program.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/backup.h"
#include "ui/kit/messages.h"
#include "ui/shell/login_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/one_run.h"
#include "ui/shell/opener_table.h"

#include <QApplication>
#include <QDir>

namespace lekha::ui {

namespace {

template <class Wanted>
QWidget* firstShown(Wanted wanted)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) &&
            wanted(w))
            return w;
    return nullptr;
}

// What a later start brings to the front: a question waiting for its answer, else the main
// window or the login, else a window left open after the main window.
void comeForward()
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = firstShown([](QWidget* w) {
            return qobject_cast<MainWindow*>(w) || qobject_cast<LoginWindow*>(w);
        });
    if (!front)
        front = firstShown([](QWidget*) { return true; });
    if (!front)
        return;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
}

void cannotOpen(const QString& error)
{
    tell(QStringLiteral("The data file %1 could not be opened.\n%2")
             .arg(QDir::toNativeSeparators(db::dataFilePath()), error),
         {}, Messages::Icon::Critical);
}

}  // namespace

int runProgram()
{
    installOpeners();
    // Before anything touches the data folder: a second start leaves the running one's alone.
    const OneRun run(db::dataFilePath(), comeForward);
    if (run.claim() == OneRun::Claim::Running) {
        tell(QStringLiteral("Lekha is already running on the data file %1.\nUse the window "
                            "that is open; this start ends.")
                 .arg(QDir::toNativeSeparators(db::dataFilePath())),
             {}, Messages::Icon::Information);
        run.callRunningForward();
        return 0;
    }
    if (run.claim() == OneRun::Claim::Failed) {
        cannotOpen(run.failure());
        return 1;
    }
    shell::removeRestoreLeftovers();
    if (const db::Result<void> opened = db::open(db::dataFilePath()); !opened) {
        cannotOpen(opened.error());
        return 1;
    }

    // The login comes first; the main window (whose construction is the start-up) only after
    // a successful OK. Closing the login any other way ends the program.
    auto* login = new LoginWindow;
    login->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(login, &LoginWindow::loggedIn, [] {
        auto* w = new MainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    login->show();

    const int result = QApplication::exec();
    // The last connection's close writes what the log holds into the data file and removes
    // the log.
    db::close();
    return result;
}

}  // namespace lekha::ui
