// The key walk over the code masters not walked with the unit and the district: each from its
// first box (the name box where the code is kept hidden) by Enter to SAVE.
#include "ui/masters/code_master_window.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

using masters::CodeMaster;

std::function<QWidget*()> master(CodeMaster kind)
{
    return [kind] { return static_cast<QWidget*>(ui::CodeMasterWindow::open(kind)); };
}

TEST_F(KeyWalk, TheCodeMastersLeadFromTheirFirstBoxToSave)
{
    const std::vector<Walk> walks = {
        {"sale type master", master(CodeMaster::SaleType), "TXTNAME", {{"VAT SALE\n", "Command1"}}},
        {"payment type master", master(CodeMaster::PaymentType), "TXTNAME",
         {{"CARD\n", "Command1"}}},
        {"brand master", master(CodeMaster::Brand), "TXTCODE",
         {{"\n", "TXTNAME"}, {"ACME\n", "Command1"}}},
        {"brand name master", master(CodeMaster::BrandName), "TXTNAME", {{"DOVE\n", "Command1"}}},
        {"product group master", master(CodeMaster::ProductGroup), "TXTNAME",
         {{"SOAPS\n", "Command1"}}},
        {"state master", master(CodeMaster::State), "TXTCODE",
         {{"\n", "TXTNAME"}, {"KERALA\n", "Command1"}}},
        // The sundry's empty type offers its list, whose Enter gives the type back to the box.
        {"bill sundry master", master(CodeMaster::BillSundry), "TXTCODE",
         {{"\n", "TXTNAME"},
          {"FREIGHT\n", "txtsnd_ty"},
          {"\n", "LISTSUND"},
          {"\n", "txtsnd_ty"},
          {"\n", "TXTSNDAMT"},
          {"10\n", "Command1"}}},
    };
    for (const Walk& w : walks)
        walk(w);
}

}  // namespace
}  // namespace lekha::test
