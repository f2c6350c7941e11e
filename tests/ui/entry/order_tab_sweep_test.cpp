// The order, order cancel, claim and bill cancellation windows: the control that holds the
// focus when each first shows, and Tab and Shift+Tab from each shown control.
#include "support/tab_walk.h"
#include "ui/entry/cancellation_window.h"
#include "ui/entry/order_window.h"
#include "ui/masters/master_window_fixture.h"

#include <functional>
#include <vector>

namespace lekha::test {
namespace {

using ui::OrderWindow;

// Opens four windows from a table, one after another, and checks the focus at the first showing
// and then the Tab order. Each window is opened once for the focus check and closed. Its steps
// then go to expectTabSteps with a callback that opens and activates the window whenever the walk
// asks for it. A step names a control, then where Tab leads from it, then where Shift+Tab leads.
class OrderTabSweep : public MasterWindowTest {};

// `open` is a std::function because the windows come from different classes and argument lists. An
// empty `steps` leaves only the opening focus to be checked.
struct WindowTabs {
    const char* window;
    std::function<QWidget*()> open;
    const char* first;
    std::vector<TabStep> steps;
};

TEST_F(OrderTabSweep, TabAndShiftTabFollowEachOrderWindowsOwnOrder)
{
    const WindowTabs windows[] = {
        // Leaving the date box, whichever way, ends in the customer's name.
        {"FRMNKOT",
         [] { return OrderWindow::open(); },
         "txtkot",
         {{"txtkot", "txtdt", "cmd_clear"},
          {"txtdt", "TXT_CU_NAME", "TXT_CU_NAME"},
          {"TXTNAME", "MF3", "txtdt"},
          {"MF3", "TXTAD1", "TXTNAME"},
          {"TXTAD1", "TXT_CU_NAME", "MF3"},
          {"TXT_CU_NAME", "TXT_MOB", "TXTAD1"},
          {"TXT_MOB", "TXTDUE_AMT", "TXT_CU_NAME"},
          {"TXTDUE_AMT", "TXTDRCR", "TXT_MOB"},
          {"TXTDRCR", "MF2", "TXTDUE_AMT"},
          {"MF2", "Txtad3", "TXTDRCR"},
          {"Txtad3", "TXtad2", "MF2"},
          {"TXtad2", "TXT_MSG", "Txtad3"},
          {"TXT_MSG", "SEND", "TXtad2"},
          {"SEND", "cmd_clear", "TXT_MSG"},
          {"cmd_clear", "txtkot", "SEND"}}},
        {"FRMNKOTCN",
         [] { return OrderWindow::openCancel(); },
         "txtkot",
         {{"txtkot", "txtdt", "MF2"},
          {"txtdt", "TXT_CU_NAME", "TXT_CU_NAME"},
          {"cmd_clear", "SEND", "txtdt"},
          {"SEND", "TXT_MSG", "cmd_clear"},
          {"TXT_MSG", "TXtad2", "SEND"},
          {"TXtad2", "Txtad3", "TXT_MSG"},
          {"Txtad3", "TXTDRCR", "TXtad2"},
          {"TXTDRCR", "TXTDUE_AMT", "Txtad3"},
          {"TXTDUE_AMT", "TXT_MOB", "TXTDRCR"},
          {"TXT_MOB", "TXT_CU_NAME", "TXTDUE_AMT"},
          {"TXT_CU_NAME", "TXTAD1", "TXT_MOB"},
          {"TXTAD1", "TXTNAME", "TXT_CU_NAME"},
          {"TXTNAME", "MF3", "TXTAD1"},
          {"MF3", "MF2", "TXTNAME"},
          {"MF2", "txtkot", "MF3"}}},
        {"FRMNKOT_WR", [] { return OrderWindow::open(entry::kClaimKind); }, "txtkot", {}},
        {"FRMNKOTOE", [] { return ui::CancellationWindow::open(); }, "txtkot", {}},
    };
    // The claim and bill cancellation rows carry no steps, so for them only `first` is compared.
    for (const WindowTabs& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(focusOnOpening(*w.open()).toStdString(), w.first);
        // The window of the focus check has to go first, so that the walk starts on one of its
        // own.
        closeWindows();
        expectTabSteps(
            w.steps,
            [&] {
                // Tab needs the active window, hence activate() before the widget is handed over.
                QWidget* shown = w.open();
                activate(shown);
                return shown;
            });
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
