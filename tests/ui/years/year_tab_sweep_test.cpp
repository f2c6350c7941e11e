// The year and utility windows walked by Tab and Shift+Tab from each shown control, and the
// control that holds the focus when each first shows.
#include "support/tab_walk.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/shell/clear_data_window.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/create_year_window.h"

#include <functional>
#include <memory>
#include <vector>

namespace lekha::test {
namespace {

class YearTabSweep : public MasterWindowTest {};

struct WindowTabs {
    const char* window;
    std::function<QWidget*()> open;
    const char* first;
    std::vector<TabStep> steps;
};

TEST_F(YearTabSweep, TabAndShiftTabFollowEachYearWindowsOwnOrder)
{
    std::unique_ptr<QWidget> made;
    const WindowTabs windows[] = {
        {"FRMFNCDT",
         [&] { return (made = std::make_unique<ui::CreateYearWindow>()).get(); },
         "txtdt1",
         {{"txtdt1", "TXTDT2", "TXT_CMP"},
          {"TXTDT2", "Command1", "txtdt1"},
          {"Command1", "TXT_CMP", "TXTDT2"},
          {"TXT_CMP", "txtdt1", "Command1"}}},
        {"FRMBLTR",
         [&] { return (made = std::make_unique<ui::BalanceTransferWindow>()).get(); },
         "txtfr",
         {{"txtfr", "FLIST", "Command1"},
          {"FLIST", "Check2", "txtfr"},
          {"Check2", "Check1", "FLIST"},
          {"Check1", "Command1", "Check2"},
          {"Command1", "txtfr", "Check1"}}},
        // The frame holds the options first; the year box after the button is never shown.
        {"FRMCLEAR",
         [] { return ui::ClearDataWindow::open(); },
         "Check1",
         {{"Check1", "Check2", nullptr},
          {"Check2", "Check3", "Check1"},
          {"Check3", "Command1", "Check2"},
          {"Command1", nullptr, "Check3"}}},
    };
    for (const WindowTabs& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(focusOnOpening(*w.open()).toStdString(), w.first);
        const auto forget = [&] { made.reset(); };
        closeWindows(forget);
        expectTabSteps(w.steps, w.open, forget);
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
