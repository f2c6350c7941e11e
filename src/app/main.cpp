/*
 * Sets up the Qt application with its name, style, keys and print fonts, then hands control to the
 * shell, whose result becomes the exit code.
 */
#include "print/engine/fonts.h"
#include "ui/kit/app_style.h"
#include "ui/kit/platform_keys.h"
#include "ui/shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Qt needs this object before fonts or widgets are touched.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lekha"));
    QApplication::setOrganizationName(QStringLiteral("Lekha"));
    lekha::ui::useAppStyle();
    lekha::ui::usePlatformKeys();

    // Bills are measured in these faces; without them printouts come out blank.
    if (const QStringList missing = lekha::print::registerPrintFonts(); !missing.isEmpty())
        qWarning("Print fonts not installed: %s", qPrintable(missing.join(QStringLiteral(", "))));

    return lekha::ui::runProgram();
}
