// The configuration, company, printer, year, option and message windows walked by Tab and
// Shift+Tab from each shown control, and the control that holds the focus when each first shows.
#include "support/open_period.h"
#include "support/tab_walk.h"
#include "ui/config/company_details_window.h"
#include "ui/config/configuration_window.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reminders/reminder_entry_window.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/trial_windows.h"
#include "ui/shell/printer_window.h"
#include "ui/sms/sms_window.h"
#include "ui/years/select_year_window.h"

#include <functional>
#include <memory>
#include <vector>

namespace lekha::test {
namespace {

class UtilityTabSweep : public MasterWindowTest {
protected:
    OpenPeriod period{"01/04/2024", "31/03/2025"};
};

struct WindowTabs {
    const char* window;
    std::function<QWidget*()> open;
    const char* first;
    std::vector<TabStep> steps;
};

TEST_F(UtilityTabSweep, TabAndShiftTabFollowEachUtilityWindowsOwnOrder)
{
    std::unique_ptr<QWidget> made;
    using Ledger = ui::LedgerOptionsWindow;
    const WindowTabs windows[] = {
        // The POS frame and its lists are hidden when the window opens.
        {"FRM_CONFO", [] { return ui::ConfigurationWindow::open(); }, "TXT_PP", {}},
        // The settings list is made invisible by the load.
        {"FRMPRINTER", [] { return ui::PrinterWindow::open(); }, "List2",
         tabCycle({"List2", "Command1"})},
        // OK comes second, after the year box; the label takes no focus.
        {"FRMFYSL", [&] { return (made = std::make_unique<ui::SelectYearWindow>()).get(); },
         "txtfr", tabCycle({"txtfr", "Command1", "FLIST"})},
        // The admission box and both lists are hidden when the window opens.
        {"FRMRPL",
         [] { return Ledger::open(Ledger::Mode::Report, dialogs::ReportCaller::AccountLedger); },
         "TXTNAME", tabCycle({"TXTNAME", "txtdt1", "TXTDT2", "Command1", "TXT_C_TY"})},
        // Tab leads from the account to OK and only then to the dates.
        {"FRMBL_RPL", [] { return Ledger::open(Ledger::Mode::Party); }, "TXTNAME",
         tabCycle({"TXTNAME", "Command1", "txtdt1", "TXTDT2"})},
        // The one-brand button comes before the one-product button, below it.
        {"FRMRPD", [] { return ui::StockStatusChooser::open(); }, "Command1",
         tabCycle({"Command1", "Command2", "Command3", "Command4"})},
        // The message box first; the language list is hidden until used.
        {"FRMSMS", [] { return ui::SmsWindow::open(); }, "TXT_MSG",
         tabCycle({"TXT_MSG", "Command3", "Command1", "TXT_FNT", "List1", "Command4"})},
        // The number box is disabled and passed over; the date box left any way goes on to
        // the time.
        {"FRMREMI_E",
         [] { return ui::ReminderEntryWindow::open(ui::ReminderEntryWindow::Mode::Reschedule); },
         "TXT_REP",
         [] {
             std::vector<TabStep> steps =
                 tabCycle({"TXT_REP", "txtmob", "cmd_clear", "SEND", "TXT_MSG", "Command2",
                           "Command1", "TXTDES", "TXTNAME", "TXTRDT", "TXTTM", "TXTTM2"});
             for (TabStep& s : steps)
                 if (qstrcmp(s.from, "TXTRDT") == 0)
                     s.byShiftTab = "TXTTM";
             return steps;
         }()},
        {"FRMTRIALDET",
         [] {
             ui::openTrialBalanceByAccounts();
             return ui::Windows::findNamed<QWidget>(QStringLiteral("FRMTRIALDET"));
         },
         "MF2",
         {}},
    };
    for (const WindowTabs& w : windows) {
        SCOPED_TRACE(w.window);
        const auto forget = [&] { made.reset(); };
        QWidget* shown = w.open();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(focusOnOpening(*shown).toStdString(), w.first);
        closeWindows(forget);
        expectTabSteps(w.steps, w.open, forget);
    }
    messages->clear();
}

// Leaving the company name or the year label with a text always lands in the box after it, so
// the company window is walked by Tab from where it opens: SAVE stands between the
// registration lines and the logo, the terms lines last, and Shift+Tab comes back the same way.
TEST_F(UtilityTabSweep, TabAndShiftTabWalkTheCompanyDetailsInTheirOrder)
{
    QWidget* w = ui::CompanyDetailsWindow::open();
    ASSERT_EQ(focusOnOpening(*w).toStdString(), "TXT_COMP");
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QApplication::processEvents();
        QApplication::processEvents();
        return focusName().toStdString();
    };
    for (const char* next : {"TXTAD1", "TXTAD2", "TXTAD3", "TXTAD4", "txt_dist_state", "TXTMOBILE",
                             "TXTEMAIL", "TXTIT", "TXTLST", "TXTCST", "TXTTIN", "Command1",
                             "TXT_LOGO", "TXT_INV_SER", "TXT_TM1", "TXT_TM4", "TXT_TM3", "TXT_TM2"})
        EXPECT_EQ(press(Qt::Key_Tab, Qt::NoModifier), next) << "Tab";
    for (const char* back : {"TXT_TM3", "TXT_TM4", "TXT_TM1", "TXT_INV_SER", "TXT_LOGO", "Command1",
                             "TXTTIN", "TXTCST", "TXTLST", "TXTIT", "TXTEMAIL", "TXTMOBILE",
                             "txt_dist_state", "TXTAD4", "TXTAD3", "TXTAD2", "TXTAD1"})
        EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), back) << "Shift+Tab";
    // The year label left with its text goes on to the address, whichever way.
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), "TXTAD2");
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
