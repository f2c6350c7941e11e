// The key walk over the ledger's report options: the account, the two dates, the postings
// counted, then OK, as Enter leads; and the sale's party-ledger options, which have no
// postings box.
#include "ui/reports/ledger_options_window.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

TEST_F(KeyWalk, TheLedgerOptionsLeadFromTheAccountThroughThePeriodToOk)
{
    walk({"ledger options",
          [] {
              return static_cast<QWidget*>(ui::LedgerOptionsWindow::open(
                  ui::LedgerOptionsWindow::Mode::Report, dialogs::ReportCaller::AccountLedger));
          },
          "TXTNAME",
          {{"ravi\n", "txtdt1"}, {"\n", "TXTDT2"}, {"\n", "TXT_C_TY"}, {"\n", "Command1"}}});
}

TEST_F(KeyWalk, ThePartyLedgerOptionsLeadFromTheAccountThroughThePeriodToOk)
{
    walk({"party ledger options",
          [] {
              return static_cast<QWidget*>(
                  ui::LedgerOptionsWindow::open(ui::LedgerOptionsWindow::Mode::Party));
          },
          "TXTNAME",
          {{"ravi\n", "txtdt1"}, {"\n", "TXTDT2"}, {"\n", "Command1"}}});
}

}  // namespace
}  // namespace lekha::test
