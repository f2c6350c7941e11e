// Windows placed at every activation: moved and resized by the clerk, left for another window
// and come back to, each stands again at the place and size its design gives it on activation,
// inside the main frame as beside it.

#include "ui/shell/main_window.h"

#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <optional>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// A window's place on activation, in twips: its frame's left and top, its frame's width and
// height; what the design leaves open is not compared.
struct ActivationRow {
    const char* window;
    std::optional<QPoint> at;
    std::optional<QSize> size;
};

// The window the opener brought up: a window beside the frame, or one inside it (its frame
// then the sub-window that holds it).
struct Opened {
    QWidget* window = nullptr;
    QMdiSubWindow* sub = nullptr;
    QWidget* frame() const { return sub ? sub : window; }
};

Opened opened(ui::MainWindow& main, const char* name)
{
    ui::WindowOpeners::openOrSay(QString::fromLatin1(name));
    QCoreApplication::processEvents();
    if (QWidget* active = QApplication::activeWindow(); active && active != &main)
        return {active, nullptr};
    QMdiSubWindow* sub = main.frame()->activeSubWindow();
    return sub ? Opened{sub->widget(), sub} : Opened{};
}

// Another window made active, then the window again: inside the frame, another of its windows.
bool leftAndCameBack(ui::MainWindow& main, const Opened& w, QMdiSubWindow* other)
{
    if (w.sub) {
        main.frame()->setActiveSubWindow(other);
        main.frame()->setActiveSubWindow(w.sub);
        return main.frame()->activeSubWindow() == w.sub;
    }
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main))
        return false;
    w.window->activateWindow();
    return QTest::qWaitForWindowActive(w.window);
}

void expectAt(const QRect& frame, const ActivationRow& row, const char* when)
{
    if (row.at) {
        EXPECT_EQ(frame.topLeft(), QPoint(ui::px(row.at->x()), ui::px(row.at->y())))
            << row.window << " " << when;
    }
    if (row.size) {
        EXPECT_EQ(frame.size(), ui::pxSize(row.size->width(), row.size->height()))
            << row.window << " " << when;
    }
}

struct Shop {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    Shop() { messages->setDefaultAnswer(false); }
    ~Shop()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST(ActivationPlaces, AWindowMovedAndResizedIsBackAtItsPlaceWhenItIsActivatedAgain)
{
    const ActivationRow rows[] = {
        // Inside the main frame.
        {"FRMEM", QPoint(1, 1), QSize(11800, 8700)},
        {"FRMBONUS", std::nullopt, QSize(6500, 4000)},
        {"FRMREMINL", QPoint(100, 100), QSize(19500, 10000)},
        // Beside it.
        {"FRMCLEAR", QPoint(1, 1), QSize(6000, 6000)},
        {"FRMPRINTER", QPoint(600, 600), QSize(6000, 4000)},
        {"FRMFYSL", QPoint(100, 600), QSize(8500, 6000)},
        {"FRMSTUPDT", std::nullopt, QSize(5000, 2000)},
        {"frmreg", QPoint(1, 1), QSize(19500, 10000)},
        {"FRMDT", QPoint(600, 600), std::nullopt},
        {"FRMDTS", QPoint(1, 1), std::nullopt},
        {"FRMRPD", std::nullopt, QSize(6000, 4000)},
        {"FRMCNBT", std::nullopt, QSize(5000, 2000)},
        {"FRME", QPoint(100, 1600), QSize(15000, 10500)},
        {"FRMLIST", QPoint(100, 600), QSize(4000, 4000)},
        {"FRMITMRP_S", QPoint(100, 600), QSize(18000, 9000)},
        {"FRMRPL", QPoint(100, 600), QSize(8500, 6000)},
        {"FRMKOT", QPoint(1, 1), QSize(10000, 9000)},
        {"fmsale", QPoint(1, 1), QSize(11000, 9000)},
        {"FRMNM", QPoint(100, 600), QSize(14000, 10000)},
        {"FRMRESULT", QPoint(100, 600), QSize(15100, 10400)},
    };
    for (const ActivationRow& row : rows) {
        Shop shop;
        ASSERT_TRUE(shop.file.ok());
        ui::MainWindow main;
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QMdiSubWindow* desktop = main.frame()->activeSubWindow();
        const Opened w = opened(main, row.window);
        ASSERT_TRUE(w.window && w.window->objectName() == QLatin1String(row.window)) << row.window;
        expectAt(w.frame()->frameGeometry(), row, "as it opens");
        w.frame()->setGeometry(w.frame()->geometry().adjusted(37, 23, -50, -40));
        ASSERT_TRUE(leftAndCameBack(main, w, desktop)) << row.window;
        expectAt(w.frame()->frameGeometry(), row, "come back to");
    }
}

// The desktop takes the screen row's width and its own height inside its frame again each time
// it is picked among the frame's windows; a window only passed over keeps what the clerk gave it.
TEST(ActivationPlaces, TheDesktopTakesItsSizeAgainWhenItIsPickedAndAnotherWindowStaysAsItWas)
{
    Shop shop;
    ASSERT_TRUE(shop.file.ok());
    test::storeConfiguration({{"s_height", "9000"}, {"s_WIDTH", "12000"}});
    ui::MainWindow main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QMdiSubWindow* desktop = main.frame()->activeSubWindow();
    ASSERT_TRUE(desktop && desktop->widget()->objectName() == QLatin1String("FRMD"));
    ASSERT_EQ(desktop->widget()->size(), ui::pxSize(12000, 10000));
    const Opened sheet = opened(main, "ssheet");  // placed by nothing on activation
    ASSERT_NE(sheet.sub, nullptr);
    const QRect sheetMoved = sheet.sub->geometry().adjusted(20, 20, 20, 20);
    sheet.sub->setGeometry(sheetMoved);
    desktop->setGeometry(desktop->geometry().adjusted(0, 0, -80, -60));
    main.frame()->setActiveSubWindow(desktop);
    EXPECT_EQ(desktop->widget()->size(), ui::pxSize(12000, 10000));
    EXPECT_EQ(sheet.sub->geometry(), sheetMoved);
}
