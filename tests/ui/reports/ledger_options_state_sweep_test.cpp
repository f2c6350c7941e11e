// The ledger's report options and the sale's party-ledger options as they open: each control's
// text, whether it is shown, and where the focus stands.
#include "support/control_states.h"
#include "support/tab_walk.h"
#include "support/test_settings.h"
#include "ui/kit/date_box.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reports/ledger_options_window.h"

namespace lekha::test {
namespace {

using Ledger = ui::LedgerOptionsWindow;

// Fixes the session's year in its constructor, before the test opens a window, because the date
// boxes take their opening texts from it.
class LedgerOptionsStateSweep : public MasterWindowTest {
protected:
    LedgerOptionsStateSweep()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
    }
};

// Runs both modes through one shared table of controls, then checks what differs between them: the
// calculation-on box and its list.
TEST_F(LedgerOptionsStateSweep, EachOptionsWindowOpensOnTheAccountWithTheYearsDates)
{
    // The boxes both windows hold, as the load leaves them.
    const std::initializer_list<Shows> common = {
        {"LBL1", "ADMISSION NO", kOn, kHidden},
        {"txtadno", "", kOn, kHidden},
        {"LBL2", "Select Account"},
        {"TXTNAME", ""},
        {"wlist", nullptr, kOn, kHidden},
        {"Label5", "STARTING DATE"},
        {"Label1", "ENDING DATE"},
        {"Command1", "OK"},
        {"TXTRDTW", nullptr, kOn, kHidden},
    };
    const struct {
        const char* window;
        Ledger::Mode mode;
        bool postings;  // the calculation-on box and its list
    } windows[] = {
        {"FRMRPL", Ledger::Mode::Report, true},
        {"FRMBL_RPL", Ledger::Mode::Party, false},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        Ledger* opened = Ledger::open(w.mode, dialogs::ReportCaller::AccountLedger);
        ASSERT_NE(opened, nullptr);
        activate(opened);
        // The checks read the fixture's `window`, not `opened`, so activate() has to come before
        // them.
        expectShows(window, w.window, common);
        // Read through the date boxes' own dateText(), day first: QDate(2024, 4, 1) has to show as
        // 01/04/2024.
        EXPECT_EQ(opened->controls().start.dateText(), "01/04/2024");
        EXPECT_EQ(opened->controls().end.dateText(), "31/03/2025");
        if (w.postings) {
            expectShows(window, w.window,
                        {{"Label2", "CALCULATION  ON"},
                         {"TXT_C_TY", "BOTH"},
                         {"LIST_C", nullptr, kOn, kHidden}});
        } else {
            // The party window must not hold these controls at all. One that was created and
            // merely hidden would still be found by findChild and fail here.
            for (const char* absent : {"Label2", "TXT_C_TY", "LIST_C"})
                EXPECT_EQ(window->findChild<QWidget*>(QString::fromLatin1(absent)), nullptr)
                    << absent;
        }
        EXPECT_EQ(focusName(), "TXTNAME");
        // Closed before the next pass, so that the second mode's checks meet only their own
        // window.
        closeWindows();
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
