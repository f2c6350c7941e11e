// Which pick lists each key of the account master's group box leaves on screen: the box left
// blank, with a group typed, and from inside its list.
#include "engine/base/session.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"

#include <vector>

namespace lekha::test {
namespace {

class MasterKeysShownSweep : public ShownSweep<MasterWindowTest> {};

// The group box is reached from the name box by its Enter and the code box's ("Ravi Traders",
// "R1"); "sun" finds Sundry Creditors. Leaving the blank box with its list hidden says "GROUP
// NAME IS BLANK" and keeps the cursor; leaving it with the list shown steps into the list; Down
// on the hidden list shows it, the cursor kept; Esc answered No goes on as a typed key and shows
// the list. The list handles Enter alone and no loss of the focus.
const WalkedWindow kAccountMaster = {
    "account master",
    {"List1", "GLIST"},
    "TXTAD1",
    "TXTDC",
    rowsOf({
        {"TXTCNAME", "Ravi Traders\nR1\n", {"List1", "", "", "", "", "List1", "List1"}},
        {"TXTCNAME",
         "Ravi Traders\nR1\nsun",
         {"", "List1", "List1", "List1", "List1", "List1", "List1"}},
        {"TXTCNAME",
         "Ravi Traders\nR1\nsun>",
         {"", "List1", "List1", "List1", "List1", "List1", "List1"}},
    }),
};

const std::vector<KnownShown> kKnown = {};

TEST_F(MasterKeysShownSweep, AccountMastersGroupBox)
{
    shell::pickListOpen() = false;
    ShownSweep::drive(kAccountMaster, kKnown, [] {
        shell::pickListOpen() = false;  // as the program starts
        return static_cast<QWidget*>(ui::AccountMasterWindow::open());
    });
}

}  // namespace
}  // namespace lekha::test
