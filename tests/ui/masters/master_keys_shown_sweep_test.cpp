// Which pick lists each key of the account master's group box and the product master's unit,
// brand and group boxes leaves on screen: each box left blank, with a name typed, and from
// inside its list.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/code_masters.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/masters/product_master_window.h"

#include <vector>

namespace lekha::test {
namespace {

class MasterKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    MasterKeysShownSweep()
    {
        addCodes(masters::CodeMaster::Unit, {"PCS", "BOX", "KG", "KGS", "LTR"});
        addCodes(masters::CodeMaster::BrandName, {"Sunrise", "MOTHER'S"});
    }
};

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

// The product master's unit, brand and group boxes: typing, Backspace, Down, Esc answered No and
// the first Enter on an empty box show the box's list; a take hides it (the brand's Enter hides
// it whatever was found); the focus moving elsewhere, Up among them, leaves a list as it is.
// "l" finds LTR, "s" Sunrise, "r" Rice. In the unit list Esc hides it, asks, and after No moves
// on to the switch; what Esc does in the brand and group lists is their window's rule, not read.
const WalkedWindow kProductMaster = {
    "product master",
    {"ULIST", "BLIST", "GLIST"},
    "TXTREOD",
    "TXTDISP",
    rowsOf({
        {"TXTUN", nullptr, {"ULIST", "", "", "", "", "ULIST", "ULIST"}},
        {"TXTUN", "l", {"", "ULIST", "ULIST", "ULIST", "ULIST", "ULIST", "ULIST"}},
        {"TXTUN", "l>", {"", "ULIST", "ULIST", "ULIST", "ULIST", "ULIST", ""}},
        {"TXTBRAND", nullptr, {"BLIST", "", "", "", "", "BLIST", "BLIST"}},
        {"TXTBRAND", "s", {"", "BLIST", "BLIST", "BLIST", "BLIST", "BLIST", "BLIST"}},
        {"TXTBRAND", "s>", {"", "BLIST", "BLIST", "BLIST", "BLIST", "BLIST", nullptr}},
        {"TXTGROUP", nullptr, {"GLIST", "", "", "", "", "GLIST", "GLIST"}},
        {"TXTGROUP", "r", {"", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST"}},
        {"TXTGROUP", "r>", {"", "GLIST", "GLIST", "GLIST", "GLIST", "GLIST", nullptr}},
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

TEST_F(MasterKeysShownSweep, ProductMastersPickBoxes)
{
    ShownSweep::drive(kProductMaster, kKnown, [] {
        shell::pickListOpen() = false;
        return static_cast<QWidget*>(ui::ProductMasterWindow::open());
    });
}

}  // namespace
}  // namespace lekha::test
