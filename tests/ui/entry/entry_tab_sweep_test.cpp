// The entry windows walked by Tab and Shift+Tab from the controls a new bill shows, and the
// control that holds the focus when each window first shows.
#include "support/tab_walk.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/stock_journal_in_window.h"

#include <functional>
#include <vector>

namespace lekha::test {
namespace {

class EntryTabSweep : public EntryWindowTest {};

struct WindowTabs {
    const char* window;
    std::function<QWidget*()> open;
    const char* first;
    std::vector<TabStep> steps;
};

TEST_F(EntryTabSweep, TabAndShiftTabFollowEachEntryWindowsOwnOrder)
{
    const WindowTabs windows[] = {
        // Leaving the date, whichever way, goes on to the sale type.
        {"FRMNKOTO",
         [this] { return openEntry<ui::SaleWindow>(); },
         "txtdt",
         {{"txtdt", "txtclp", "txtclp"},
          {"TXTCODE", "TXTNAME", "txtdt"},
          {"TXTNAME", "TXTAD1", "TXTCODE"},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", nullptr, "TXtad2"}}},
        // The pick lists, the product and serial panels and the cell editors are hidden on a
        // new bill and passed over.
        {"FRMPUR2",
         [this] { return openEntry<ui::PurchaseWindow>(); },
         "txtdt",
         {{"txtdt", "txtclp", "txtclp"},
          {"TXTCODE", "txtclp", "txtdt"},
          {"txtclp", "TXTNAME", "TXTCODE"},
          {"TXTNAME", "TXTAD1", "txtclp"},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", "MF2", "TXtad2"},
          // The selection frame is never shown in this window.
          {"MF2", "TXTCHQDD", "Txtad3"},
          {"TXTCHQDD", "TXTPAYMOD", "MF2"},
          {"CMDRP", "MF6", nullptr},
          {"MF6", "TXTPAYMENT", "CMDRP"},
          {"TXTPAYMENT", "TXTDUES", "MF6"},
          {"TXTDUES", "Command5", "TXTPAYMENT"},
          {"Command5", nullptr, "TXTDUES"}}},
        // Leaving the date, but by Up, F2 or F11, goes on to the code box (named here as the
        // window names it; its order's list writes the same boxes in small letters).
        {"FRMPRR2",
         [this] { return openEntry<ui::PurchaseReturnWindow>(); },
         "txtdt",
         {{"txtdt", "TXTCODE", "TXTCODE"},
          {"TXTCODE", "TXTNAME", nullptr},
          {"TXTNAME", "TXTAD1", "TXTCODE"},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", nullptr, "TXtad2"}}},
        // Leaving the date goes on to the entry type.
        {"FRMST_J",
         [this] { return openEntry<ui::StockJournalInWindow>(); },
         "txtdt",
         {{"txtdt", "txtclp", "txtclp"}}},
    };
    for (const WindowTabs& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(focusOnOpening(*w.open()).toStdString(), w.first);
        closeWindows();
        expectTabSteps(w.steps, w.open);
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
