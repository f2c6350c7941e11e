// The key walk over the ledger's report options: the account, the two dates, the postings
// counted, then OK, as Enter leads.
#include "ui/reports/ledger_options_window.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

TEST_F(KeyWalk, TheLedgerOptionsLeadFromTheAccountThroughThePeriodToOk)
{
    G().CALLER_FORM = QStringLiteral("FRMOLED");
    walk({"ledger options",
          [] {
              return static_cast<QWidget*>(
                  ui::LedgerOptionsWindow::open(ui::LedgerOptionsWindow::Mode::Report));
          },
          "TXTNAME",
          {{"ravi\n", "txtdt1"}, {"\n", "TXTDT2"}, {"\n", "TXT_C_TY"}, {"\n", "Command1"}}});
}

}  // namespace
}  // namespace lekha::test
