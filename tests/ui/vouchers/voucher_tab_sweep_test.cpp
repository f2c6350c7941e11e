// Every voucher and note window walked by Tab and Shift+Tab from each control a new voucher
// shows, and the control that holds the focus when the window first shows.
#include "ui/vouchers/voucher_window.h"

#include "support/ledger_fixture.h"
#include "support/tab_walk.h"
#include "support/test_settings.h"
#include "ui/masters/master_window_fixture.h"

#include <vector>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

class VoucherTabSweep : public MasterWindowTest {
protected:
    VoucherTabSweep()
    {
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
    }
};

struct WindowTabs {
    const char* window;
    VoucherKindId kind;
    const char* first;
    std::vector<TabStep> steps;
};

// The payment, the journal and the contra share one order: number, grid, SAVE, QUIT, date,
// DELETE, CANCEL, REPRINT (the pick list, the editor and the dues grid only while shown).
const std::vector<TabStep> kNumberGridButtons = {
    {"txtkot", "MF2", "Command9"},        {"MF2", "Command1", "txtkot"},
    {"Command1", "Command3", "MF2"},      {"Command3", "txtdt", "Command1"},
    {"txtdt", "Command7", "Command3"},    {"Command7", "Command8", "txtdt"},
    {"Command8", "Command9", "Command7"}, {"Command9", "txtkot", "Command8"},
};

TEST_F(VoucherTabSweep, TabAndShiftTabFollowEachVoucherWindowsOwnOrder)
{
    const WindowTabs windows[] = {
        {"FRMPAY", VoucherKindId::Payment, "txtkot", kNumberGridButtons},
        {"FRMJVNAD", VoucherKindId::Journal, "txtkot", kNumberGridButtons},
        {"FRMCNAD", VoucherKindId::Contra, "txtkot", kNumberGridButtons},
        // The number box is shut on a new receipt; leaving the date always goes on to the
        // mobile number, whichever way the user left it.
        {"FRMNKOTR",
         VoucherKindId::Receipt,
         "txtdt",
         {{"txtdt", "TXTCODE", "TXTCODE"},
          {"TXTCODE", "TXTNAME", "txtdt"},
          {"TXTNAME", "TXTAD1", "TXTCODE"},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", "MF2", "TXtad2"},
          {"MF2", "txtnet", "Txtad3"},
          {"txtnet", "TXTDUES", "MF2"},
          {"TXTDUES", "TXTPAYMENT", "txtnet"},
          {"TXTPAYMENT", "TXTPAYMOD", "TXTDUES"},
          {"TXTPAYMOD", "TXTCHQDD", "TXTPAYMENT"},
          {"TXTCHQDD", "TXTBANK", "TXTPAYMOD"},
          {"TXTBANK", "TXTBKDT", "TXTCHQDD"},
          {"TXTBKDT", "TXTDUE_AMT", "TXTBANK"},
          {"TXTDUE_AMT", "TXTDRCR", "TXTBKDT"},
          {"TXTDRCR", "txtdt", "TXTDUE_AMT"}}},
        // The note's grid is one stop: Tab leaves it for the date box. Leaving the date asks
        // for a box the window never shows, so the order decides.
        {"FRMNKOT_DR",
         VoucherKindId::DebitNote,
         "TXTNAME",
         {{"TXTNAME", "TXTAD1", "txtdt"},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", "txtnet", "TXtad2"},
          {"txtnet", "TXTPAYMENT", "Txtad3"},
          {"TXTPAYMENT", "TXTPAYMOD", "txtnet"},
          {"TXTPAYMOD", "TXTCHQDD", "TXTPAYMENT"},
          {"TXTCHQDD", "TXTBANK", "TXTPAYMOD"},
          {"TXTBANK", "TXTBKDT", "TXTCHQDD"},
          {"TXTBKDT", "MF2", "TXTBANK"},
          {"MF2", "txtdt", "TXTBKDT"},
          {"txtdt", "TXTNAME", "MF2"}}},
        // The credit note's own order is told only from its party box to the address lines.
        {"FRMNKOT_CR",
         VoucherKindId::CreditNote,
         "TXTNAME",
         {{"TXTNAME", "TXTAD1", nullptr},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", nullptr, "TXtad2"}}},
    };
    for (const WindowTabs& w : windows) {
        SCOPED_TRACE(w.window);
        {
            VoucherWindow* shown = VoucherWindow::open(w.kind);
            EXPECT_EQ(focusOnOpening(*shown).toStdString(), w.first);
            closeWindows();
        }
        expectTabSteps(
            w.steps,
            [&] {
                VoucherWindow* shown = VoucherWindow::open(w.kind);
                activate(shown);
                return shown;
            });
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
