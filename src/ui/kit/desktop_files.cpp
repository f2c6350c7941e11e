#include "ui/kit/desktop_files.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace lekha::ui {

namespace {

DesktopFiles::Chooser& chooser()
{
    static DesktopFiles::Chooser c;
    return c;
}

DesktopFiles::Opener& opener()
{
    static DesktopFiles::Opener o;
    return o;
}

}  // namespace

QString DesktopFiles::chooseToOpen(const QString& title, const QString& proposed,
                                   const QString& filter)
{
    if (chooser())
        return chooser()(title, proposed, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, proposed, filter);
}

bool DesktopFiles::open(const QString& path)
{
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString DesktopFiles::openOrWhyNot(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("FILE NOT FOUND ") + path;
    if (!open(path))
        return QStringLiteral("NO PROGRAM CAN OPEN ") + path;
    return {};
}

void DesktopFiles::setChooser(Chooser c)
{
    chooser() = std::move(c);
}

void DesktopFiles::setOpener(Opener o)
{
    opener() = std::move(o);
}

}  // namespace lekha::ui
