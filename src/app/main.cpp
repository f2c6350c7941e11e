#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "ui/kit/messages.h"
#include "ui/shell/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lekha"));
    QApplication::setOrganizationName(QStringLiteral("Lekha"));

    const QString error = lekha::db::open(lekha::db::dataFilePath());
    if (!error.isEmpty()) {
        lekha::ui::tell(QStringLiteral("The data file %1 could not be opened.\n%2")
                            .arg(lekha::db::dataFilePath(), error),
                        {}, lekha::ui::Messages::Icon::Critical);
        return 1;
    }

    lekha::ui::MainWindow window;
    window.show();
    return app.exec();
}
