/*
 * Checks that windows opened inside the main window's frame can be used on a small screen. Both
 * tests build a ShownFrame, open windows in its QMdiArea and compare rectangles that are all
 * expressed in the viewport's coordinates. The first test lets a button lie anywhere the scroll
 * bars can bring it, while the second wants SAVE in the view itself after each click.
 */
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/shell/main_window.h"

#include "support/combo_pick.h"
#include "support/payroll_rows.h"
#include "support/screen_run.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// A shop's screen; a new data file sizes the frame at 1024 x 700 on it.
constexpr QSize kScreen(1280, 1024);

// The frame's view, in the coordinates of what it shows.
QRect view(QMdiArea* frame)
{
    return frame->viewport()->rect();
}

// What the frame's scroll bars reach, in the same coordinates.
QRect reach(QMdiArea* frame)
{
    // With a view 1000 wide and a bar running 0 to 300 that stands at 100, the left edge moves by
    // -100 and the right by +200, so the reach is 1300 wide.
    const QScrollBar* h = frame->horizontalScrollBar();
    const QScrollBar* v = frame->verticalScrollBar();
    return view(frame).adjusted(h->minimum() - h->value(), v->minimum() - v->value(),
                                h->maximum() - h->value(), v->maximum() - v->value());
}

QRect inView(QMdiArea* frame, const QWidget* w)
{
    // mapTo needs the viewport to be an ancestor of the widget, so this suits only widgets inside
    // the frame's windows.
    return QRect(w->mapTo(frame->viewport(), QPoint(0, 0)), w->size());
}

QString at(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Members are destroyed in reverse order, so the main window goes before the messages and the data
// file it was shown with.
struct ShownFrame {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ui::MainWindow main;
    bool shown()
    {
        // A maximized frame is refused because the checks depend on the frame's own size.
        main.show();
        return file.ok() && QTest::qWaitForWindowActive(&main) && !main.isMaximized();
    }
    QMdiArea* frame() const { return ui::Windows::frame(); }
    ~ShownFrame()
    {
        // This runs before any member is destroyed, so the child windows close while the main
        // window and file still exist.
        ui::Windows::closeAll();
        // Deferred deletions wait for an event loop, which the test doesn't return to, so they are
        // delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

// Every window the frame holds opens with its near corner in the frame's view, and its commands
// are in view or where the frame scrolls to.
TEST(FrameChildrenOnAShopScreen, OpenWithTheirCornerInViewAndTheirCommandsWithinReach)
{
    if (!test::onScreenOf(kScreen))
        return;
    for (const char* name : {"FRMMSL", "ssheet", "FRMBONUS", "FRMEM", "frmempmu", "FRMHL", "frmpf",
                             "frm6", "Form3", "FRMESTAB", "FRMGRADE", "FRMREMINL", "FRMABD"}) {
        // A fresh frame for each name keeps one window's position and scrolling from affecting the
        // next.
        ShownFrame shop;
        ASSERT_TRUE(shop.shown()) << name;
        ui::WindowOpeners::openOrSay(QString::fromLatin1(name));
        QMdiSubWindow* sub = shop.frame()->activeSubWindow();
        // The name check stops another window that happens to be active from passing for the one
        // asked for.
        ASSERT_TRUE(sub && sub->widget()->objectName() == QLatin1String(name)) << name;
        EXPECT_GE(sub->x(), 0) << name << " at " << at(sub->geometry()).toStdString();
        EXPECT_GE(sub->y(), 0) << name << " at " << at(sub->geometry()).toStdString();
        for (const QPushButton* b : sub->widget()->findChildren<QPushButton*>()) {
            if (!b->isVisible())
                continue;
            // The whole button must fit, so one cut off at an edge of the reach fails.
            EXPECT_TRUE(reach(shop.frame()).contains(inView(shop.frame(), b)))
                << name << " " << b->text().toStdString() << " at "
                << at(inView(shop.frame(), b)).toStdString() << ", the frame reaching "
                << at(reach(shop.frame())).toStdString();
        }
    }
}

// The salary month wider than the frame: SAVE stays in view while the rows are walked and
// confirmed.
TEST(FrameChildrenOnAShopScreen, TheSalaryMonthsSaveStaysInViewAsTwoEmployeesAreConfirmed)
{
    if (!test::onScreenOf(kScreen))
        return;
    ShownFrame shop;
    for (int code : {1, 2})
        test::masterRow(shop.file, code, QStringLiteral("Employee %1").arg(code),
                        {{"BASIC", 1000}, {"TOTAL", 1500}});
    ASSERT_TRUE(shop.shown());
    ui::SalaryMonthWindow* w = ui::SalaryMonthWindow::open();
    const ui::SalaryMonthWindow::Controls& c = w->controls();
    // If the window fitted the view, SAVE could never scroll out and the checks below would prove
    // nothing.
    ASSERT_GT(w->parentWidget()->width(), view(shop.frame()).width()) << "wider than the view";
    QTest::keyClicks(c.year, QStringLiteral("2024"));
    test::pickEntry(c.month, QStringLiteral("January"));
    ASSERT_EQ(w->rows().size(), 2u);
    // Both rectangles are taken anew at each call, since scrolling changes where SAVE lies in the
    // viewport.
    const auto saveInView = [&](const char* after) {
        EXPECT_TRUE(view(shop.frame()).contains(inView(shop.frame(), c.save)))
            << "after " << after << ": SAVE at " << at(inView(shop.frame(), c.save)).toStdString()
            << ", the view " << at(view(shop.frame())).toStdString();
    };
    saveInView("the month");
    // The first entry spells out std::pair to fix the element type, which the braced entries after
    // it take on.
    for (const auto& [button, caption] : {std::pair{c.first, "FIRST"},
                                          {c.confirm, "ENTRY CONFIRMED"},
                                          {c.next, "NEXT"},
                                          {c.confirm, "ENTRY CONFIRMED"}}) {
        QTest::mouseClick(button, Qt::LeftButton);
        saveInView(caption);
    }
    EXPECT_EQ(c.code->text(), "2") << "the second employee was shown and confirmed";
    EXPECT_EQ(shop.messages->texts(), QStringList());
}
