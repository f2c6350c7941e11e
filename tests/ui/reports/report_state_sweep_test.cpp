// Each report window's controls after each action its report names: the fill, a return to the
// window, a party picked, F2 and Esc in a list's party box. A label's text and its left edge
// (which puts a total under its column), a button or a list shown or hidden, and where the
// focus stands.
#include "support/control_states.h"
#include "support/ledger_books.h"
#include "support/report_sweeps.h"
#include "ui/kit/twips.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/payment_windows.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>

using namespace lekha;
using namespace lekha::test;

namespace {

constexpr int kAny = -1;

// What a control shows after an action: its text (nullptr: not spoken of), whether it is on
// screen, and its left edge in twips.
struct Shows {
    const char* control;
    const char* text = nullptr;
    int visible = kAny;  // 1 shown, 0 hidden
    int left = kAny;
};

struct Step {
    const char* action;
    std::function<void(ui::ReportWindow*)> act;  // none: the window's opening fill
    std::vector<Shows> shows;
    const char* focus = nullptr;  // the control that holds the focus afterwards
};

struct WindowSteps {
    const char* window;
    std::function<void()> open;
    std::vector<Step> steps;
};

void expectStep(ui::ReportWindow* w, const Step& step)
{
    SCOPED_TRACE(step.action);
    for (const Shows& s : step.shows) {
        const auto* c = w->findChild<const QWidget*>(QString::fromLatin1(s.control));
        if (!c) {
            ADD_FAILURE() << "no control " << s.control;
            continue;
        }
        if (s.text) {
            EXPECT_EQ(shownText(c), QString::fromUtf8(s.text)) << s.control;
        }
        if (s.visible != kAny) {
            EXPECT_EQ(c->isVisibleTo(w), s.visible == 1) << s.control << " shown";
        }
        if (s.left != kAny) {
            EXPECT_EQ(c->geometry().left(), ui::px(s.left)) << s.control << " left";
        }
    }
    if (step.focus) {
        QWidget* f = QApplication::focusWidget();
        EXPECT_EQ(f ? f->objectName() : QString(), QString::fromLatin1(step.focus)) << "focus";
    }
}

void sweepSteps(const WindowSteps& ws)
{
    SCOPED_TRACE(ws.window);
    ws.open();
    ui::ReportWindow* w = report(ws.window);
    ASSERT_NE(w, nullptr);
    waitActive(w);
    for (const Step& step : ws.steps) {
        if (step.act)
            step.act(w);
        expectStep(w, step);
    }
    w->close();
}

void back(ui::ReportWindow* w)
{
    returnTo(w);
}

// The totals under their columns after a fill and after the return's.
std::vector<Step> totalsAt(int debitLeft, int creditLeft, std::vector<Shows> more = {},
                           const char* focus = nullptr)
{
    std::vector<Shows> shows = {{"LBLDBTOT", nullptr, 1, debitLeft},
                                {"LBLCBTOT", nullptr, 1, creditLeft}};
    shows.insert(shows.end(), more.begin(), more.end());
    return {{"the fill", {}, shows, focus}, {"a return", back, shows, focus}};
}

}  // namespace

TEST(ReportStateSweep, EachBooksWindowsTotalsButtonsAndFocusAfterItsFillAndAReturn)
{
    const std::vector<WindowSteps> windows = {
        {"FRMOLED",
         [] {
             ui::openAccountLedger(QStringLiteral("Ravi Traders"), ui::LedgerPeriod::DateDialog);
         },
         {{"the fill",
           {},
           {{"LBLDBTOT", "550.00", 1, 8700},
            {"LBLCBTOT", "200.00", 1, 10200},
            {"Command1", "PRINT", 1},
            {"Command3", "EXPORT TO EXCEL", 1}}},
          // The window goes without the button every finished fill hides: a fill that fails
          // says so in a message rather than leaving it on show.
          {"a return", back, {{"LBLDBTOT", "550.00", 1, 8700}, {"LBLCBTOT", "200.00", 1, 10200}}}}},
        {"FRMOLED_BL",
         [] {
             auto* options = ui::LedgerOptionsWindow::open(ui::LedgerOptionsWindow::Mode::Party);
             waitActive(options);
             QTest::keyClicks(&options->controls().account, "Ravi Traders");
             options->ok();
         },
         totalsAt(8700, 10200, {{"CMD_BILL", "GO TO BILL", 1}})},
        {"FRMTRIAL", [] { ui::openTrialBalance(); }, totalsAt(9000, 12000, {}, "MF2")},
        {"FRMTRIALDET", [] { ui::openTrialBalanceByAccounts(); }, totalsAt(9000, 12000, {}, "MF2")},
        {"FRMTRIALEN",
         [] {
             ui::openGroupBalance(QStringLiteral("Sundry Debtors"),
                                  ui::GroupBalanceCaller::TrialBalance);
         },
         totalsAt(9000, 12000, {}, "MF2")},
        {"FRMDB", [] { ui::openDayBook(); }, totalsAt(9000, 12000)},
        {"FRMDBDET", [] { ui::openDayBookByAccounts(); }, totalsAt(9000, 12000)},
        {"FRMDBEN", [] { ui::openDayBookGroup(QStringLiteral("Sundry Debtors")); },
         totalsAt(9000, 12000)},
        {"FRMPL", [] { ui::openProfitAndLoss(); },
         totalsAt(9000, 12000, {{"LBLDBTOT", ""}}, "MF2")},
        {"FRMABL", [] { ui::openBalanceSheet(); }, totalsAt(12800, 5800, {}, "MF2")},
    };
    for (const WindowSteps& ws : windows) {
        LedgerBooks books;
        OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};
        sweepSteps(ws);
    }
}

TEST(ReportStateSweep, EachRegistersTotalsAfterItsLoadAndAReturn)
{
    const std::vector<WindowSteps> windows = {
        {"FRMSLR4", [] { ui::openGstRegister(); },
         totalsAt(9400, 10700, {{"LBLDBTOT", ""}, {"LBLCBTOT", ""}})},
        {"FRMIT_PROF", [] { ui::openItemProfit(); }, totalsAt(9400, 10900)},
        {"FRMIT_SALE_SU", [] { ui::openItemSummary(); },
         totalsAt(9400, 10900, {{"LBLDBTOT", ""}, {"LBLCBTOT", ""}})},
        {"FRMSTOCK", [] { ui::openStockStatement(); }, totalsAt(9400, 10900)},
    };
    for (const WindowSteps& ws : windows) {
        ListBooks books;
        OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};
        sweepSteps(ws);
    }
}

namespace {

// A list of the menu with its party box: after its load the box stands at left 13000, its pick
// list hidden (and at left 13000 whenever it shows).
WindowSteps partyList(const char* window, const char* command, std::vector<Step> more)
{
    std::vector<Step> steps = {
        {"the load", {}, {{"TXTNAME", "", 1, 13000}, {"wlist", nullptr, 0}}}};
    steps.insert(steps.end(), more.begin(), more.end());
    return {window, [command, window] { listOf(command, window); }, steps};
}

void typeInBox(ui::ReportWindow* w, const char* typed, Qt::Key k)
{
    QLineEdit* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    if (*typed)
        QTest::keyClicks(box, QString::fromLatin1(typed));
    QTest::keyClick(box, k);
}

}  // namespace

// The party box of each list: a party picked rebuilds the list for it, the box showing the
// party, the pick list hidden and the focus left in the box; F2 takes the focus to the grid on
// row 1, column 1; Esc in the box closes nothing and shows the pick list.
TEST(ReportStateSweep, EachListsPartyBoxAfterAPickF2AndEsc)
{
    const auto pick = [](ui::ReportWindow* w) { typeInBox(w, "city", Qt::Key_Return); };
    const auto f2 = [](ui::ReportWindow* w) { typeInBox(w, "", Qt::Key_F2); };
    const auto esc = [](ui::ReportWindow* w) { typeInBox(w, "", Qt::Key_Escape); };
    const std::vector<Step> pickF2Esc = {
        {"a party picked",
         pick,
         {{"TXTNAME", "CITY TRADERS", 1}, {"wlist", nullptr, 0}},
         "TXTNAME"},
        {"F2", f2, {{"wlist", nullptr, 0}}, "MF2"},
        {"Esc", esc, {{"TXTNAME", "CITY TRADERS", 1}, {"wlist", nullptr, 1, 13000}}, "TXTNAME"}};
    const std::vector<WindowSteps> windows = {
        partyList("FRMSLLIST", "SL3", pickF2Esc),
        partyList("FRMRECLIST", "RCLIST", pickF2Esc),
        partyList("FRMODLIST", "OD_L", {{"F2", f2, {{"wlist", nullptr, 0}}, "MF2"}}),
        {"FRMPAYLIST",
         [] { listOf("PAY2", "FRMPAYLIST"); },
         {{"the load", {}, {{"LBLDBTOT", "200.00", 1, 7900}, {"LBLCBTOT", "200.00", 1, 9400}}},
          {"a return", back, {{"LBLDBTOT", "200.00", 1, 7900}, {"LBLCBTOT", "200.00", 1, 9400}}}}},
        {"FRMPAY_SALE",
         [] { ui::openPaymentDetails(); },
         {{"the load", {}, {{"TXTNAME", "", 1, 13000}, {"wlist", nullptr, 0}}},
          {"F2", f2, {{"wlist", nullptr, 0}}, "MF2"}}},
    };
    for (const WindowSteps& ws : windows) {
        ListBooks books;
        sweepSteps(ws);
    }
}

// F2 in a list's party box puts the grid's cursor on row 1, column 1, wherever it stood.
TEST(ReportStateSweep, F2InEachListsPartyBoxPutsTheCursorOnTheFirstRow)
{
    struct List {
        const char* window;
        std::function<void()> open;
    };
    const std::vector<List> lists = {
        {"FRMSLLIST", [] { listOf("SL3", "FRMSLLIST"); }},
        {"FRMRECLIST", [] { listOf("RCLIST", "FRMRECLIST"); }},
        {"FRMODLIST", [] { listOf("OD_L", "FRMODLIST"); }},
        {"FRMPAY_SALE", [] { ui::openPaymentDetails(); }},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.window);
        ListBooks books;
        l.open();
        ui::ReportWindow* w = report(l.window);
        ASSERT_NE(w, nullptr);
        waitActive(w);
        w->grid()->setCurrentCell(3, 4);
        typeInBox(w, "", Qt::Key_F2);
        EXPECT_EQ(w->grid()->row(), 1);
        EXPECT_EQ(w->grid()->col(), 1);
        EXPECT_TRUE(w->grid()->hasFocus());
        w->close();
    }
}
