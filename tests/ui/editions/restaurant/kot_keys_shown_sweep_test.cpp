// Whether the kitchen ticket's item picker is on screen after each key of the window's walk: no
// key shows or hides it; the waiter's pick shows it and nothing but the window's load hides it.
#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/stored_masters.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/entry/shown_sweep.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>

#include <vector>

namespace lekha::test {
namespace {

class KotKeysShownSweep : public ShownSweep<MasterWindowTest> {
protected:
    KotKeysShownSweep()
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

TEST_F(KotKeysShownSweep, NoKeyShowsTheItemPicker)
{
    drive({"kot", {"icombo"}, "txtdt", "txtkot", kotRows("")}, false);
}

TEST_F(KotKeysShownSweep, NoKeyHidesTheItemPickerOnceTheWaiterIsPicked)
{
    drive({"kot, waiter picked", {"icombo"}, "txtdt", "txtkot", kotRows("icombo")}, true);
}

}  // namespace
}  // namespace lekha::test
