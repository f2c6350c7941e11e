#include "ui/shell/program.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/backup.h"
#include "ui/kit/messages.h"
#include "ui/shell/login_window.h"
#include "ui/shell/main_window.h"

#include <QApplication>

namespace lekha::ui {

int runProgram()
{
    shell::removeRestoreLeftovers();
    const QString error = db::open(db::dataFilePath());
    if (!error.isEmpty()) {
        tell(QStringLiteral("The data file %1 could not be opened.\n%2")
                 .arg(db::dataFilePath(), error),
             {}, Messages::Icon::Critical);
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
