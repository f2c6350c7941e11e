// The purchase return edit window walked by Tab and Shift+Tab along its party boxes and its
// footer, a new bill on screen.
#include "support/tab_walk.h"
#include "ui/entry/bill_edit_fixture.h"

#include <vector>

namespace lekha::test {
namespace {

class PurchaseReturnEditTabSweep : public BillEditEntry {};

TEST_F(PurchaseReturnEditTabSweep, TheNameLeadsDownTheAddressAndTheDiscountToTheTaxAndFreight)
{
    // The pick list after the third address line is hidden; the table box is never reached.
    const std::vector<TabStep> steps = {
        {"TXTNAME", "TXTAD1", nullptr}, {"TXTAD1", "TXtad2", "TXTNAME"},
        {"TXtad2", "Txtad3", "TXTAD1"}, {"Txtad3", nullptr, "TXtad2"},
        {"TXTDISP", "TXTTXP", nullptr}, {"TXTTXP", "TXTFRPM", "TXTDISP"},
        {"TXTFRPM", nullptr, "TXTTXP"},
    };
    expectTabSteps(steps, [&] {
        openEdit(entry::kPurchaseReturnEdit);
        return static_cast<QWidget*>(edit);
    });
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
