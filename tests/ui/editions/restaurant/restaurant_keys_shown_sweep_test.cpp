// Whether the kitchen ticket's item picker is on screen after each key of the window's walk (no
// key shows or hides it; the waiter's pick shows it and nothing but the window's load hides it),
// and which of the table bill's party list is after each key of its header.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/ledger_fixture.h"
#include "support/stored_masters.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>

#include <vector>

namespace lekha::test {
namespace {

class RestaurantKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    RestaurantKeysShownSweep()
    {
        addPricedProduct("7", "TEA", 12.5, 5);
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}, {6, "T6"}});
    }
    void drive(const WalkedWindow& w, bool waiterPicked)
    {
        ShownSweep::drive(w, {}, [this, waiterPicked] {
            ui::KotWindow* kot = ui::KotWindow::open();
            activate(kot);
            if (waiterPicked) {
                pickEntry(find<QComboBox>("tcombo"), QStringLiteral("5"));
                pickEntry(find<QComboBox>("wcombo"), QStringLiteral("Mysuru"));
            }
            return static_cast<QWidget*>(kot);
        });
    }
};

// The number, the date, the table, the waiter and the lines; the lines' first cell with a code
// typed ("7") and a quantity typed on its line.
std::vector<ShownRow> kotRows(const char* shown)
{
    const std::array<const char*, 7> all = {shown, shown, shown, shown, shown, shown, shown};
    return rowsOf({
        {"txtkot", nullptr, all},
        {"txtdt", nullptr, all},
        {"tcombo", nullptr, all},
        // Down in the waiter's list changes its entry, which is its pick (a list's pick runs
        // whether a click or an arrow key changes the entry): the picker shows.
        {"wcombo", nullptr, {shown, shown, shown, shown, shown, "icombo", shown}},
        {"DataGrid1", nullptr, all},
        {"DataGrid1", "7", all},
        {"DataGrid1", "7\n\n2", all},
    });
}

TEST_F(RestaurantKeysShownSweep, NoKeyShowsTheItemPicker)
{
    drive({"kot", {"icombo"}, "txtdt", "txtkot", kotRows("")}, false);
}

TEST_F(RestaurantKeysShownSweep, NoKeyHidesTheItemPickerOnceTheWaiterIsPicked)
{
    drive({"kot, waiter picked", {"icombo"}, "txtdt", "txtkot", kotRows("icombo")}, true);
}

// The table bill: Esc in the number and date boxes closes the window at once; the party box's
// Enter on it empty shows its list, the focus kept; its typing shows the list, which neither the
// box nor the list hides when they lose the focus; Down steps only into a shown list; Esc is
// typed on into the search. "b" finds BALRAM.
const WalkedWindow kTableBill = {
    "table bill",
    {"wlist", "List1", "Text2"},
    "TXTDISP",
    "TXTTXP",
    rowsOf({
        {"txtkot", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"txtdt", nullptr, {"", "", "", "", "", "", "(closed)"}},
        {"TXTNAME", nullptr, {"wlist", "", "", "", "", "", "wlist"}},
        {"TXTNAME", "b", {"", "wlist", "wlist", "wlist", "wlist", "wlist", "wlist"}},
        // In the list: Enter takes the name; its other keys are the list's own.
        {"TXTNAME", "b>", {"", "wlist", "wlist", "wlist", "wlist", "wlist", "wlist"}},
        // The item grid ("Manual"): Enter on an empty item cell, and any key there, Esc among
        // them (the grid gives Esc no function of its own), show the item list and the editor;
        // "c" finds Cake. Neither the editor nor the list handles the loss of the focus; the
        // editor's Enter and the list's take the item and hide both.
        {"MF2", nullptr, {"List1 Text2", "", "", "", "", "", "List1 Text2"}},
        {"MF2",
         "c",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
        {"MF2",
         "c>",
         {"", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2", "List1 Text2",
          "List1 Text2"}},
    }),
};

const std::vector<KnownShown> kTableBillKnown = {};

TEST_F(RestaurantKeysShownSweep, TableBillsPartyBoxAndItemGrid)
{
    addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
    addAccount(file, QStringLiteral("ELM"), 0, 0, QStringLiteral("Sundry Debtors"));
    addPricedProduct("2", "Cake", 25, 0);
    ShownSweep::drive(kTableBill, kTableBillKnown, [this] {
        shell::pickListOpen() = false;
        ui::TableBillWindow* bill = ui::TableBillWindow::open();
        activate(bill);
        return static_cast<QWidget*>(bill);
    });
}

}  // namespace
}  // namespace lekha::test
