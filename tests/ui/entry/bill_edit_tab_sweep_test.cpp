// The bill edit windows walked by Tab and Shift+Tab from the controls a new bill shows, and
// the control that holds the focus when each first shows.
#include "support/tab_walk.h"
#include "ui/entry/bill_edit_fixture.h"

#include <vector>

namespace lekha::test {
namespace {

class BillEditTabSweep : public BillEditEntry {};

// Leaving the date box, whichever way, goes on to the code box.
const std::vector<TabStep> kDateSteps = {{"txtdt", "TXTCODE", "TXTCODE"}};

TEST_F(BillEditTabSweep, TabAndShiftTabFollowEachEditWindowsOwnOrder)
{
    const struct {
        const entry::EditMode* mode;
        std::vector<TabStep> steps;
    } windows[] = {
        {&entry::kPurchaseEdit, kDateSteps},
        {&entry::kPurchaseReturnEdit, kDateSteps},
        // The sale return's order, its pick lists, cell editor, table and bank boxes hidden; the
        // number box is shut on a new bill, so the way round goes back to the date. Where the
        // code box's option buttons stand in the order is not told: no row crosses them.
        {&entry::kSalesReturnEdit,
         {{"txtdt", "TXTCODE", "TXTCODE"},
          {"TXTCODE", "TXTNAME", "txtdt"},
          {"TXTNAME", "TXTAD1", "TXTCODE"},
          {"TXTAD1", "TXtad2", "TXTNAME"},
          {"TXtad2", "Txtad3", "TXTAD1"},
          {"Txtad3", nullptr, "TXtad2"},
          {"MF2", "txtclp", nullptr},
          {"txtclp", "TXTDISP", "MF2"},
          {"TXTDISP", "TXTTXP", "txtclp"},
          {"TXTTXP", "TXTFRPM", "TXTDISP"},
          {"TXTFRPM", "TXTFREIGHT", "TXTTXP"},
          {"TXTFREIGHT", nullptr, "TXTFRPM"},
          {"TXTDUES", "TXTPAYMENT", nullptr},
          {"TXTPAYMENT", "TXTPAYMOD", "TXTDUES"},
          {"TXTPAYMOD", "TXTCHQDD", "TXTPAYMENT"},
          {"TXTCHQDD", "TXTBKDT", "TXTPAYMOD"},
          {"TXTBKDT", "CMDRP", "TXTCHQDD"},
          // REPRINT is the last of the order that is told; the code box's option buttons,
          // which have no place in it, may follow.
          {"CMDRP", nullptr, "TXTBKDT"}}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.mode->windowName);
        openEdit(*w.mode);
        EXPECT_EQ(focusOnOpening(*edit).toStdString(), "txtdt");
        closeWindows();
        expectTabSteps(w.steps, [&] {
            openEdit(*w.mode);
            return static_cast<QWidget*>(edit);
        });
    }
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
