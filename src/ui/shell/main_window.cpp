#include "ui/shell/main_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/shell/startup.h"
#include "print/engine/stored_printer_choice.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/context_events.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/shell/menu_tree.h"

#include <QAction>
#include <QCloseEvent>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace lekha::ui {

namespace {

// Used until the screen row gives a size: a new data file has none.
constexpr QSize kDefaultSize(1024, 700);

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_frame(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FRMMM"));
    m_frame->setObjectName(QStringLiteral("frame"));
    // A child larger than the frame (the desktop on a small screen) is scrolled to, not cut off.
    m_frame->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_frame->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_frame);
    Windows::setFrame(m_frame);

    // Without the shop's settings no window opens: what it saved would follow start values.
    if (const db::Result<void> started = shell::runStartUp(ui::currentBooks().db()); !started) {
        tell(db::unreadableMessage(QString::fromLatin1(config::kSettingsUnreadable),
                                   started.failure()),
             {}, Messages::Icon::Critical);
        return;
    }
    print::loadPrinterChoice();
    setWindowTitle(shell::mainWindowCaption());
    buildMenus();
    applySettingsToMenus();
    // A restore or a new company name brings another shop's settings: the caption and the
    // menus its switches show or hide follow them at once.
    connect(ContextEvents::instance(), &ContextEvents::companyChanged, this, [this] {
        setWindowTitle(shell::mainWindowCaption());
        applySettingsToMenus();
    });
    sizeFromScreenRow();
    openStartWindows();
}

QAction* MainWindow::menuAction(const QString& name) const
{
    return m_actions.value(name);
}

DesktopWindow* MainWindow::desktop() const
{
    return Windows::find<DesktopWindow>();
}

void MainWindow::buildMenus()
{
    QMap<QString, QMenu*> menus;
    for (const MenuEntry& e : menuTree()) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromLatin1(e.caption);
        QMenu* parentMenu = e.parent ? menus.value(QString::fromLatin1(e.parent)) : nullptr;
        QAction* action = nullptr;
        if (e.isMenu) {
            auto* menu = new QMenu(caption, this);
            menu->setObjectName(name);
            menus.insert(name, menu);
            action = parentMenu ? parentMenu->addMenu(menu) : menuBar()->addMenu(menu);
        } else {
            action = new QAction(caption, this);
            if (parentMenu)
                parentMenu->addAction(action);
            else
                menuBar()->addAction(action);
            if (name == QLatin1String(kExitItem)) {
                connect(action, &QAction::triggered, this, &MainWindow::exitProgram);
            } else {
                // A command whose window is not built yet stays in place, disabled.
                action->setEnabled(e.window && WindowOpeners::has(QString::fromLatin1(e.window)));
                connect(action, &QAction::triggered, this, [name] { runCommand(name); });
            }
        }
        action->setObjectName(name);
        action->setVisible(!e.hidden);
        m_actions.insert(name, action);
    }
}

void MainWindow::applySettingsToMenus()
{
    if (QAction* gstReport = menuAction(QString::fromLatin1(kGstReportItem)))
        gstReport->setVisible(shell::showsGstReport(settings()));
    if (QAction* warranty = menuAction(QString::fromLatin1(kWarrantyMenu)))
        warranty->setVisible(shell::showsWarranty(settings()));
}

void MainWindow::sizeFromScreenRow()
{
    const QSize size = settings().s_WIDTH > 0 && settings().s_height > 0
                           ? pxSize(settings().s_WIDTH, settings().s_height)
                           : kDefaultSize;
    sizeFrame(this, size);
    // A frame larger than the screen would put its edges out of reach: it opens maximised,
    // keeping its size for when it is restored.
    const QSize screenRoom = screen()->availableGeometry().size();
    if (size.width() > screenRoom.width() || size.height() > screenRoom.height())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::openStartWindows()
{
    // The desktop first, so that the lists opened for the user stand in front of it.
    DesktopWindow::open();
    if (shell::opensReorderList(settings()))
        WindowOpeners::openOrSay(QStringLiteral("FRM_OD_L"));
    if (shell::opensReminderList(settings(), session()))
        WindowOpeners::openOrSay(QStringLiteral("FRMREMINL"));
}

void MainWindow::exitProgram()
{
    if (exitAnswered())
        close();
}

bool MainWindow::exitAnswered()
{
    // The exit's two questions show no icon.
    if (!ask(QStringLiteral("Want to exit"), {}, Messages::Icon::None))
        return false;
    // The backup window is a window of its own: it stays open after the frame has closed.
    if (ask(QStringLiteral("Want to Take Backup"), {}, Messages::Icon::None))
        WindowOpeners::openOrSay(QStringLiteral("FRMBCP"));
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The frame's close box runs what the menu's Exit runs; the windows beside it stay open.
    if (event->spontaneous() && !exitAnswered()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace lekha::ui
