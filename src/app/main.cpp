#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/backup.h"
#include "print/engine/fonts.h"
#include "ui/kit/app_style.h"
#include "ui/kit/messages.h"
#include "ui/shell/login_window.h"
#include "ui/shell/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lekha"));
    QApplication::setOrganizationName(QStringLiteral("Lekha"));
    lekha::ui::useAppStyle();

    // Bills are measured in these faces; without them printouts come out blank.
    if (const QStringList missing = lekha::print::registerPrintFonts(); !missing.isEmpty())
        qWarning("Print fonts not installed: %s", qPrintable(missing.join(QStringLiteral(", "))));

    lekha::shell::removeRestoreLeftovers();
    const QString error = lekha::db::open(lekha::db::dataFilePath());
    if (!error.isEmpty()) {
        lekha::ui::tell(QStringLiteral("The data file %1 could not be opened.\n%2")
                            .arg(lekha::db::dataFilePath(), error),
                        {}, lekha::ui::Messages::Icon::Critical);
        return 1;
    }

    // The login comes first; the main window (whose construction is the start-up) only after
    // a successful OK. Closing the login any other way ends the program.
    auto* login = new lekha::ui::LoginWindow;
    login->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(login, &lekha::ui::LoginWindow::loggedIn, [] {
        auto* w = new lekha::ui::MainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    login->show();

    const int result = app.exec();
    lekha::db::close();
    return result;
}
