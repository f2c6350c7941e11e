// The books', the stock's and the lists' report windows wear the colours their reports name: the
// background behind the labels, the fixed heading row and number column, the body text, the cell
// lines.
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/report_windows.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/twips.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"
#include "ui/sms/party_list_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include <functional>

using namespace lekha;
using namespace lekha::test;

namespace {

// One row of the table. The name both finds the opened window and labels a failure. An invalid
// background or fixed colour, or a zero gridWidth, skips that check. The other two defaults still
// assert: an invalid text colour expects the window palette's own Text, and a false greyLines
// expects lines that are not RGB(192,192,192).
struct Look {
    const char* name;
    std::function<void()> open;
    QColor background;  // none: the report names none
    QColor fixed;       // the heading row and the number column alike; none: not named
    QColor text = {};
    bool greyLines = false;  // RGB(192,192,192) between the cells
    int gridWidth = 0;       // twips, where the report names it
};

// Colours are compared as text so that a failure prints readable numbers, orange for instance as
// "255,128,0". Alpha is dropped. An invalid colour would read "0,0,0", the same as black, so a
// caller tests isValid() before passing an optional one.
QString rgb(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

TEST(ReportLooks, EachWindowWearsTheColoursItsReportNames)
{
    // Declared before the loop, so one fixture stands behind every window of the table until the
    // test ends.
    ReportYear year;
    const QColor lists(230, 230, 249);
    const QColor lightGreen(192, 255, 192);
    // The rows are filled by position, so a later field needs {} in the places before it:
    // FRMTRIALEN gives {} for the text colour to reach greyLines, and FRMSTOCK gives {} and false
    // to reach its grid width of 19000 twips.
    const std::vector<Look> looks = {
        {"FRMOLED",
         [] { ui::openAccountLedger("Cash", ui::LedgerPeriod::DateDialog); },
         {},
         QColor(0, 255, 0)},
        {"FRMTRIAL", [] { ui::openTrialBalance(); }, lists, {}},
        {"FRMTRIALDET", [] { ui::openTrialBalanceByAccounts(); }, lists, lightGreen},
        {"FRMTRIALEN",
         [] {
             ui::openGroupBalance(QStringLiteral("Sundry Debtors"),
                                  ui::GroupBalanceCaller::TrialBalance);
         },
         lists,
         lightGreen,
         {},
         true},
        {"FRMDB", [] { ui::openDayBook(); }, lists, lightGreen},
        {"FRMDBDET", [] { ui::openDayBookByAccounts(); }, lists, {}},
        {"FRMDBEN", [] { ui::openDayBookGroup(QStringLiteral("Sundry Debtors")); }, lists, {}},
        {"FRMPL", [] { ui::openProfitAndLoss(); }, lists, lightGreen, QColor(0, 0, 128), true},
        {"FRMABL", [] { ui::openBalanceSheet(); }, lists, lightGreen, {}, true},
        {"FRMSTOCK", [] { ui::openStockStatement(); }, lists, {}, {}, false, 19000},
        {"FRMSTLED", [] { ui::openStockLedger(); }, lists, {}},
        {"FRM_OD_L", [] { ui::openReorderList(); }, lists, {}},
        {"FRM_PD_FI", [] { ui::openSerialFinder(); }, QColor(255, 232, 221), lightGreen},
        {"FRMSLLIST", [] { ui::openTransactionList(dialogs::ReportCaller::SaleList); }, lists, {}},
        {"FRMODLIST", [] { ui::openOrderList(QStringLiteral("FRMODLIST")); }, lists, lightGreen},
        {"FRMWRLIST", [] { ui::openOrderList(QStringLiteral("FRMWRLIST")); }, lists, lightGreen},
        {"FRMIT_PROF", [] { ui::openItemProfit(); }, lists, lightGreen},
        {"FRMIT_SALE_SU", [] { ui::openItemSummary(); }, lists, lightGreen},
        {"FRMPTIT", [] { ui::openPartyItemSale(); }, lists, lightGreen},
        {"FRMSLR4", [] { ui::openGstRegister(); }, lists, lightGreen},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        l.open();
        // The window is looked up by its name after its opener has run. A null result ends the
        // whole test, not just this row, since the next lines dereference it.
        ui::ReportWindow* w = report(l.name);
        ASSERT_NE(w, nullptr);
        // The cast is not checked at run time: a window added to the table must have a ReportGrid
        // as its grid.
        auto* grid = static_cast<ui::ReportGrid*>(w->grid());
        if (l.background.isValid()) {
            EXPECT_EQ(rgb(w->palette().color(QPalette::Window)), rgb(l.background));
        }
        // Cell (0, 1) stands for the heading row and (1, 0) for the number column. The corner (0,
        // 0) belongs to both, so it could not tell which of the two lost its colour.
        if (l.fixed.isValid()) {
            EXPECT_EQ(rgb(grid->cellColour(0, 1)), rgb(l.fixed)) << "the heading row";
            EXPECT_EQ(rgb(grid->cellColour(1, 0)), rgb(l.fixed)) << "the number column";
        }
        // Cell (1, 1) is the first body cell, outside both fixed parts. The fallback is the
        // window's palette, not the grid's.
        EXPECT_EQ(rgb(grid->textColour(1, 1)),
                  rgb(l.text.isValid() ? l.text : w->palette().color(QPalette::Text)));
        // The line colour is asked of the grid's style, with the grid passed along so that a style
        // can answer for this widget.
        QStyleOptionViewItem cell;
        const QRgb lines =
            QRgb(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, grid));
        // Rebuilding the colour with qRgb sets alpha to 255 on both sides, so only red, green and
        // blue count. The comparison is checked against greyLines both ways: a row that leaves it
        // false fails if its lines are this grey.
        EXPECT_EQ(qRgb(qRed(lines), qGreen(lines), qBlue(lines)) == qRgb(192, 192, 192),
                  l.greyLines);
        if (l.gridWidth > 0) {
            EXPECT_EQ(grid->width(), ui::px(l.gridWidth));
        }
        // QLatin1String compares the characters; == on two const char pointers would compare
        // addresses.
        if (QLatin1String(l.name) == QLatin1String("FRMDB")) {
            EXPECT_FALSE(w->label("LBLHD2")->font().bold()) << "the period line is plain";
        }
        w->close();
    }
}

// The party-wise product-wise sale's product box stands at top 720 over its report, its pick
// list 480 twips lower in pink.
TEST(ReportLooks, ThePartyItemSalesProductBoxAndItsPinkList)
{
    ReportYear year;
    addProduct(madeProduct(QStringLiteral("1"), QStringLiteral("PEN")));  // a list with a name
    ui::openPartyItemSale();
    ui::ReportWindow* w = report("FRMPTIT");
    ASSERT_NE(w, nullptr);
    QLineEdit* box = w->controls().nameBox;
    ui::PickList* list = w->controls().names;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(box->geometry().top(), ui::px(720));
    // The box takes the focus before the key is sent, as it would have it when a user presses Esc
    // there.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);  // shows the list
    ASSERT_TRUE(list->isVisible());
    // The box's 720 twips plus the 480 below it give 1200.
    EXPECT_EQ(list->geometry().top(), ui::px(1200));
    EXPECT_EQ(rgb(list->palette().color(QPalette::Base)), "255,192,255");
    w->close();
}

// The serial-number windows stand in their frame "PRODUCT SERIAL NO ", with light yellow
// buttons, and mark no current cell of their grid.
TEST(ReportLooks, TheSerialWindowsStandInTheirFrameAndMarkNoCell)
{
    // These are destroyed in reverse order at the end of the test: the windows' reset first, then
    // the scripted messages, then the data file.
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    // The branch below opens the serial stock for any name but FRM_PD_FI, so a third name here
    // needs a branch of its own.
    for (const char* name : {"FRM_PD_FI", "FRMSTOCK_SL"}) {
        SCOPED_TRACE(name);
        if (QLatin1String(name) == QLatin1String("FRM_PD_FI"))
            ui::openSerialFinder();
        else
            ui::openSerialStock();
        ui::ReportWindow* w = report(name);
        ASSERT_NE(w, nullptr);
        auto* frame = w->findChild<QGroupBox*>("FRAME15");
        ASSERT_NE(frame, nullptr);
        // The blank at the end of the title is part of the comparison.
        EXPECT_EQ(frame->title(), "PRODUCT SERIAL NO ");
        for (const char* button : {"CMD_QUIT", "Command1"})
            EXPECT_EQ(rgb(w->button(button)->palette().color(QPalette::Button)), "255,255,192")
                << button;
        // Two moves cover both kinds of mark: (1, 2) is entered and then left, while (2, 3) stays
        // current.
        w->grid()->setCurrentCell(1, 2);
        w->grid()->setCurrentCell(2, 3);
        // Cell (5, 5) is never made current here, so it gives the unmarked colour without naming
        // it.
        EXPECT_EQ(rgb(w->grid()->cellColour(1, 2)), rgb(w->grid()->cellColour(5, 5)));
        EXPECT_EQ(rgb(w->grid()->cellColour(2, 3)), rgb(w->grid()->cellColour(5, 5)));
        w->close();
    }
}

// Each report's buttons wear the colours its report names: most keep their face whether they
// hold the focus or not; the creditor list's turns RGB(255,100,100) with the focus and white
// once it loses it.
TEST(ReportLooks, EachWindowsButtonsWearTheColoursItsReportNames)
{
    ReportYear year;
    const QColor orange(255, 128, 0);
    const QColor lightYellow(255, 255, 192);
    struct Case {
        const char* window;
        std::function<void()> open;
        std::vector<const char*> buttons;
        QColor focused;
        QColor left;  // once the focus has gone on to the grid
    };
    // Equal focused and left colours mean the button keeps its face. Only FRMCBT_LIST2 has two
    // different ones, going from RGB(255,100,100) to white.
    const std::vector<Case> cases = {
        {"FRMOLED",
         [] { ui::openAccountLedger("Cash", ui::LedgerPeriod::DateDialog); },
         {"Command1", "Command3"},
         orange,
         orange},
        {"FRMTRIALDET",
         [] { ui::openTrialBalanceByAccounts(); },
         {"Command1", "Command2"},
         orange,
         orange},
        {"FRMPL", [] { ui::openProfitAndLoss(); }, {"Command1", "Command2"}, orange, orange},
        {"FRMABL", [] { ui::openBalanceSheet(); }, {"Command1", "Command2"}, orange, orange},
        {"FRMIT_SALE_SU", [] { ui::openItemSummary(); }, {"Command2"}, orange, orange},
        {"FRMODLIST",
         [] { ui::openOrderList(QStringLiteral("FRMODLIST")); },
         {"Command1"},
         orange,
         orange},
        {"FRMWRLIST",
         [] { ui::openOrderList(QStringLiteral("FRMWRLIST")); },
         {"Command1"},
         orange,
         orange},
        {"FRM_PD_FI",
         [] { ui::openSerialFinder(); },
         {"CMD_QUIT", "Command1"},
         lightYellow,
         lightYellow},
        {"FRMSTOCK_SL",
         [] { ui::openSerialStock(); },
         {"CMD_QUIT", "Command1"},
         lightYellow,
         lightYellow},
        {"FRMCBT_LIST2",
         [] { ui::openCreditorList(); },
         {"Command1"},
         QColor(255, 100, 100),
         Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.open();
        ui::ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        // A widget's hasFocus() is true only in the active window, so the focus checks below must
        // wait for the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        for (const char* name : c.buttons) {
            SCOPED_TRACE(name);
            QPushButton* b = w->button(QString::fromLatin1(name));
            ASSERT_NE(b, nullptr);
            b->setFocus(Qt::TabFocusReason);
            // Pending events are handled before the palette is read, so a colour change that was
            // queued is seen too.
            QApplication::processEvents();
            // Without this check a button that never took the focus could still pass wherever both
            // colours are the same.
            ASSERT_TRUE(b->hasFocus());
            EXPECT_EQ(rgb(b->palette().color(QPalette::Button)), rgb(c.focused))
                << "with the focus";
            // Moving to the grid takes the focus off the button, and also leaves the next button
            // of the list to gain it afresh.
            w->grid()->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_EQ(rgb(b->palette().color(QPalette::Button)), rgb(c.left)) << "after it";
        }
        w->close();
    }
}
