// A window's place is its outer frame's: the frame stands where the place says, and the inside is
// what the frame's margins leave of it. Tried on the arithmetic with given margins, on a plain
// window, and on the windows of the program as their menus open them.
#include "ui/kit/frame_place.h"

#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

using namespace lekha;
using namespace lekha::ui;

namespace {

bool activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace

TEST(FramePlace, TheInsideIsTheFrameLessItsMargins)
{
    const struct {
        QSize frame;
        QMargins margins;
        QSize inside;
    } cases[] = {
        {{600, 400}, {}, {600, 400}},
        {{600, 400}, {2, 2, 2, 2}, {596, 396}},
        {{600, 400}, {4, 30, 4, 4}, {592, 366}},  // a title bar of 26 above the top border
        {{1366, 733}, {8, 31, 8, 8}, {1350, 694}},
        {{15, 15}, {10, 10, 10, 10}, {0, 0}},  // never below nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientSizeInFrame(c.frame, c.margins), c.inside)
            << c.frame.width() << "x" << c.frame.height() << " less " << c.margins.left() << ","
            << c.margins.top() << "," << c.margins.right() << "," << c.margins.bottom();
}

// Placed before it shows, when its frame is not known yet, and again while it shows: the frame
// stands at the place each time, the inside is the place less the frame's margins.
TEST(FramePlace, AWindowsFrameStandsWherePlacedBeforeAndWhileItShows)
{
    const QRect first(40, 60, 300, 200);
    const QRect second(10, 0, 420, 260);
    QWidget w;
    placeFrame(&w, first);
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(w.frameGeometry(), first);
    EXPECT_EQ(w.size(), clientSizeInFrame(first.size(), frameMargins(&w)));
    placeFrame(&w, second);
    EXPECT_EQ(w.frameGeometry(), second);
    moveFrame(&w, {25, 5});
    EXPECT_EQ(w.frameGeometry(), QRect(QPoint(25, 5), second.size()));
    sizeFrame(&w, {350, 210});
    EXPECT_EQ(w.frameGeometry(), QRect(25, 5, 350, 210));
    EXPECT_EQ(w.size(), clientSizeInFrame({350, 210}, frameMargins(&w)));
}

// A child of the main frame, sized before it is put there, has the frame's sub-window for its
// outer frame: the sub-window takes the size at once, and the main window activated again later
// (after a message box) leaves the child as it stands inside it.
TEST(FramePlace, AChildOfTheMainFrameIsSizedByItsSubWindowAtOnce)
{
    QWidget main;
    main.resize(900, 700);
    auto* area = new QMdiArea(&main);
    area->resize(900, 700);
    ASSERT_TRUE(activate(main));
    auto* child = new QWidget;
    sizeFrame(child, {420, 260});
    QMdiSubWindow* sub = area->addSubWindow(child);
    placeInFrame(child);
    sub->show();
    EXPECT_EQ(sub->size(), QSize(420, 260));
    const QSize inside = child->size();
    EXPECT_LT(inside.height(), 260) << "the sub-window's title bar stands inside its size";
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QApplication::processEvents();
    EXPECT_EQ(sub->size(), QSize(420, 260));
    EXPECT_EQ(child->size(), inside);
    Windows::setFrame(nullptr);
}

// Each window whose place its design gives stands by its frame there, as its command opens it:
// left, top, width and height in twips; a left or top of -1 is not the window's to set.
TEST(FramePlace, EachWindowStandsByItsFrameWhereItsPlaceSays)
{
    const struct {
        const char* window;
        int left, top, width, height;
    } cases[] = {
        {"FRMNKOTO", 1, 1, 20000, 11000},       {"FRMPUR2", 1, 1, 20000, 11000},
        {"FRMSRR2", 1, 1, 20500, 11000},        {"FRMPRR2", 1, 1, 20500, 11000},
        {"FRMST_J", 1, 1, 20500, 11000},        {"FRMST_J_OUT", 1, 1, 20500, 11000},
        {"FRMPURN", 1, 1, 16000, 9000},         {"FRMSRRN", 1, 1, 16000, 9000},
        {"FRMNKOTOE", 0, 0, 15000, 13000},      {"FRMNKOT", 1, 1, 20500, 11000},
        {"FRMNKOTCN", 1, 1, 20500, 11000},      {"FRMNKOT_WR", 1, 1, 20500, 11000},
        {"fmsale", 1, 1, 11000, 9000},          {"FRMKOT", 1, 1, 10000, 9000},
        {"FRMPAY", 1, 1, 20500, 9000},          {"FRMJVNAD", 1, 1, 19500, 9000},
        {"FRMCNAD", 1, 1, 17000, 9000},         {"FRMACN", 100, 600, 14500, 9500},
        {"FRMSC", 1, 1, 13500, 10000},          {"FRMACLISTN", 100, 600, 15000, 10000},
        {"FRMPDLIST", 100, 600, 19000, 10000},  {"FRM_CONFO", 100, 100, 20500, 10200},
        {"FRMCPDT", 100, 600, 19500, 9500},     {"FRMSADM", 2000, 100, 13000, 10500},
        {"FRMSMS", 200, 100, 20500, 9000},      {"FRMPRINTER", 600, 600, 6000, 4000},
        {"FRMADM", 1, 1, 9000, 6500},           {"FRMCLEAR", 1, 1, 6000, 6000},
        {"FRMBCP", -1, 600, 8000, 6000},        {"FRMRCP", -1, 600, 8000, 6000},
        {"FRMFYSL", 100, 600, 8500, 6000},      {"FRMBLTR", 100, 600, 8500, 9000},
        {"FRMFNCDT", 600, 600, 6000, 5000},     {"FRMSTUPDT", -1, -1, 5000, 2000},
        {"FRMREMI_E", 1, 1, 19500, 6000},       {"FRMRESULT", 100, 600, 15100, 10400},
        {"FRMLIST", 100, 600, 4000, 4000},      {"FRMAC_SEARC", 100, 100, 9000, 8000},
        {"FRME", 100, 1600, 15000, 10500},      {"FRMITMRP_S", 100, 600, 18000, 9000},
        {"FRMCNBT", -1, -1, 5000, 2000},        {"FRMRPD", -1, -1, 6000, 4000},
        {"FRMST_RP", -1, -1, 9000, 6000},       {"FRMRPL", 100, 600, 8500, 6000},
        {"FRM_GRAPH", 100, 100, 19500, 10500},  {"frmreg", 1, 1, 19500, 10000},
        {"FRMPAYLIST", 100, 600, 15000, 10000}, {"FRMIT_PROF", 100, 600, 20000, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        test::TestDataFile file;
        ScriptedMessagesScope messages;
        messages->setDefaultAnswer(false);
        test::session().USER_TYPE = QStringLiteral("SADM");
        ASSERT_TRUE(WindowOpeners::open(QString::fromLatin1(c.window)));
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String(c.window))
                w = top;
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(activate(*w));
        const QRect frame = w->frameGeometry();
        EXPECT_EQ(frame.size(), pxSize(c.width, c.height));
        EXPECT_EQ(w->size(), clientSizeInFrame(pxSize(c.width, c.height), frameMargins(w)));
        if (c.left >= 0) {
            EXPECT_EQ(frame.left(), px(c.left));
        }
        if (c.top >= 0) {
            EXPECT_EQ(frame.top(), px(c.top));
        }
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The date dialogs' design gives the area inside the frame: the inside takes that size, the
// frame stands around it at the dialog's left and top.
TEST(FramePlace, TheDateDialogsSizeTheAreaInsideTheirFrame)
{
    const struct {
        const char* window;
        int left, top;
    } cases[] = {{"FRMDT", 600, 600}, {"FRMDTS", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        test::TestDataFile file;
        ScriptedMessagesScope messages;
        ASSERT_TRUE(WindowOpeners::open(QString::fromLatin1(c.window)));
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String(c.window))
                w = top;
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(activate(*w));
        EXPECT_EQ(w->size(), pxSize(4560, 3030));
        EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(px(c.left), px(c.top)));
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A maximized or minimized window keeps its state when it is placed, and each window that
// places itself on activation, maximized, keeps the state when it is activated again.
TEST(FramePlace, AMaximizedOrMinimizedWindowKeepsItsStateWhenPlaced)
{
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        SCOPED_TRACE(state == Qt::WindowMaximized ? "maximized" : "minimized");
        QWidget w;
        ASSERT_TRUE(activate(w));
        w.setWindowState(state);
        QApplication::processEvents();
        const QRect before = w.geometry();
        placeFrame(&w, QRect(40, 60, 300, 200));
        moveFrame(&w, {25, 5});
        sizeFrame(&w, {350, 210});
        QApplication::processEvents();
        EXPECT_EQ(w.windowState(), state);
        EXPECT_EQ(w.geometry(), before);
    }
    for (const char* window : {"FRMPURN", "FRMSRRN", "FRMACN", "FRMSC", "FRMCLEAR", "fmsale",
                               "FRMNKOTOE", "FRMNKOTO", "FRMPAY"}) {
        SCOPED_TRACE(window);
        test::TestDataFile file;
        ScriptedMessagesScope messages;
        messages->setDefaultAnswer(false);
        test::session().USER_TYPE = QStringLiteral("SADM");
        ASSERT_TRUE(WindowOpeners::open(QString::fromLatin1(window)));
        QWidget* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == QLatin1String(window))
                w = top;
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(activate(*w));
        w->showMaximized();
        QApplication::processEvents();
        QWidget other;
        ASSERT_TRUE(activate(other));
        ASSERT_TRUE(activate(*w));
        QApplication::processEvents();
        EXPECT_TRUE(w->isMaximized());
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
