// Which pick lists each key leaves on screen in the masters' code boxes: the account master's
// district and product-group boxes, the product group master's under-group box (shown by FIND)
// and the district master's state box, each left blank, with a name typed, and from its list.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/code_masters.h"
#include "support/master_windows.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/master_window_fixture.h"

#include <vector>

namespace lekha::test {
namespace {

using masters::CodeMaster;
using ui::CodeMasterWindow;

class CodeListKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    CodeListKeysShownSweep()
    {
        addProductGroup("Bakery", {}, 3);
        addProductGroup("Beverages", {}, 4);
        addCodes(CodeMaster::State, {"Karnataka", "Kerala", "Tamil Nadu"});
    }
};

// The district box: typing, Esc (a typed character there) and the first Enter on the empty box
// show LIST2; a district taken by Enter hides it; leaving the box by any key or the mouse
// leaves it as it is ("m" finds Mandya). The product-group box: the same, except that Esc first
// asks and, after No, goes on as a typed key; the box has no arrow keys of its own ("r" finds
// Rice).
const WalkedWindow kAccountMaster = {
    "account master",
    {"List1", "LIST2", "GLIST"},
    "TXTAD1",
    "TXTDC",
    rowsOf({
        {"TXTAD3", nullptr, {"LIST2", "", "", "", "", "", "LIST2"}},
        {"TXTAD3", "m", {"", "LIST2", "LIST2", "LIST2", "LIST2", "LIST2", "LIST2"}},
        {"TXT_P_GROUP", nullptr, {"GLIST", "", "", "", "", "", "GLIST"}},
        {"TXT_P_GROUP", "r", {"", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST"}},
    }),
};

// The account list's district and product-group filters work as the account master's boxes,
// but the window has no quit routine: Esc is typed and dropped, which shows the list; a name
// taken by Enter hides the list and searches again, the cursor kept in the box.
const WalkedWindow kAccountList = {
    "account list",
    {"LIST2", "GLIST"},
    "TXTAD4",
    "TXTAD3",
    rowsOf({
        {"TXTAD3", nullptr, {"LIST2", "", "", "", "", "", "LIST2"}},
        {"TXTAD3", "m", {"", "LIST2", "LIST2", "LIST2", "LIST2", "LIST2", "LIST2"}},
        {"TXT_P_GROUP", nullptr, {"GLIST", "", "", "", "", "", "GLIST"}},
        {"TXT_P_GROUP", "r", {"", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST"}},
    }),
};

// The under-group box of a group brought back by FIND (Oil, under none): the first Enter on
// an empty box and Down show the list, Down stepping into it; typing shows it; a take hides
// it; nothing else does, neither in the box nor in the list. Esc runs the quit question alone
// ("be" finds Beverages).
const WalkedWindow kGroupMaster = {
    "product group master",
    {"List2"},
    "TXTNAME",
    "TXTNAME",
    rowsOf({
        // The box holds the one blank the master stores for a group under none: not empty, so
        // Enter looks up the list's selected entry, of which there is none, and shows nothing.
        {"TXTEXUND", nullptr, {"", "", "", "", "", "List2", ""}},
        {"TXTEXUND", "be", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
        {"TXTEXUND", "be>", {"", "List2", "List2", "List2", "List2", "List2", "List2"}},
    }),
};

// The district master's state box: the first Enter on the empty box, typing and Esc (a typed
// character there) show the state list; a state taken by Enter hides it; nothing else hides
// it, and the box has no arrow keys ("k" finds Karnataka).
const WalkedWindow kDistrictMaster = {
    "district master",
    {"ST_LIST"},
    "TXTNAME",
    "TXTNAME",
    rowsOf({
        {"TXT_STATE", nullptr, {"ST_LIST", "", "", "", "", "", "ST_LIST"}},
        {"TXT_STATE", "k", {"", "ST_LIST", "ST_LIST", "ST_LIST", "ST_LIST", "ST_LIST", "ST_LIST"}},
    }),
};

const std::vector<KnownShown> kKnown = {};

TEST_F(CodeListKeysShownSweep, AccountMastersDistrictAndProductGroupBoxes)
{
    drive(kAccountMaster, kKnown, [] {
        shell::pickListOpen() = false;  // as the program starts
        ui::AccountMasterWindow* w = ui::AccountMasterWindow::open();
        // The account's name, so that the window lets the cursor into its other boxes.
        w->controls().name.setText("Ravi Traders");
        return static_cast<QWidget*>(w);
    });
}

TEST_F(CodeListKeysShownSweep, AccountListsDistrictAndProductGroupFilters)
{
    drive(kAccountList, kKnown, [] {
        shell::pickListOpen() = false;
        return static_cast<QWidget*>(ui::AccountListWindow::open());
    });
}

TEST_F(CodeListKeysShownSweep, ProductGroupMastersUnderGroupBox)
{
    drive(kGroupMaster, kKnown, [this] {
        shell::pickListOpen() = false;
        CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::ProductGroup);
        activate(w);
        findAndPick(w, "Oil");
        return static_cast<QWidget*>(w);
    });
}

TEST_F(CodeListKeysShownSweep, DistrictMastersStateBox)
{
    drive(kDistrictMaster, kKnown, [] {
        shell::pickListOpen() = false;
        return static_cast<QWidget*>(CodeMasterWindow::open(CodeMaster::District));
    });
}

}  // namespace
}  // namespace lekha::test
