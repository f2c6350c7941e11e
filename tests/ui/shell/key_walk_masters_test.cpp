// The key walk over the code masters not walked with the unit and the district: each from its
// first box (the name box where the code is kept hidden) by Enter to SAVE.
#include "engine/masters/product.h"
#include "support/working_books.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_list_window.h"
#include "ui/masters/product_master_window.h"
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

// The account and product lists open on their first row; Enter opens that row in its master,
// in the master's first box; Esc closes the product list.
TEST_F(KeyWalk, TheListsOpenTheirRowInTheMasterByEnter)
{
    auto accounts = [] { return static_cast<QWidget*>(ui::AccountListWindow::open()); };
    auto products = [] { return static_cast<QWidget*>(ui::ProductListWindow::open()); };
    walk({"account list", accounts, "MF2 1,1", {{"\n", "TXTCNAME"}}});
    walk({"product list", products, "MF2 1,1", {{"\n", "TXTCODE"}}});
    walk({"product list, Esc", products, "MF2 1,1", {{"\x1b", kClosed}}});
}

// The search dialog FIND shows beside a master: the focus in its edit line, where Enter picks
// nothing; Down moves the list's selection, which is the pick: the master shows the row and has
// the keys again. Esc hides the dialog and changes nothing.
TEST_F(KeyWalk, TheSearchDialogPicksByTheArrowsAndClosesByEsc)
{
    walk({"search, a pick",
          master(CodeMaster::Unit),
          "TXTCODE",
          {{"Command5\x04", "FRMFIND/CmbFind"},
           {"\n", "FRMFIND/CmbFind", {{"frmuna/TXTNAME", ""}}},
           {"\x02",
            "frmuna/Command5",
            {{"frmuna/TXTNAME", "KGS"}, {"FRMFIND/CmbFind shown", "(no FRMFIND/CmbFind)"}}}}});
    walk({"search, Esc",
          master(CodeMaster::Unit),
          "TXTCODE",
          {{"Command5\x04", "FRMFIND/CmbFind"},
           {"\x1b", "frmuna/Command5", {{"frmuna/TXTNAME", ""}}}}});
}

// The account master's name and group boxes left by Tab or by a click: an empty name is told
// and the box keeps the focus; a name another account has is told the same way; a new name
// lets the focus go where the clerk put it. The group box left empty, its list hidden, is
// told and kept; left with a group, the focus goes on to the opening balance.
TEST_F(KeyWalk, TheAccountMastersNameAndGroupCheckWhatTheyHoldWhenLeft)
{
    const auto accounts = [] { return static_cast<QWidget*>(ui::AccountMasterWindow::open()); };
    walk({"account master, name",
          accounts,
          "TXTCNAME",
          {{"\t", "TXTCNAME", {}, {"MASTER NAME IS BLANK"}},
           {"RAVI STORES\t", "TXTCNAME", {}, {"NAME ALREADY EXIST"}},
           {"TXTCNAME\x04", "TXTCNAME"},
           {"\b\b\b\b\b\b\b\b\b\b\bNEW TRADERS\x05", "TXTCNAME"},
           {"TXTCODE\x04", "TXTCODE"}}});
    walk({"account master, group",
          accounts,
          "TXTCNAME",
          {{"NEW TRADERS\n", "TXTCODE"},
           {"\n", "TXTGROUP"},
           {"\t", "TXTGROUP", {}, {"GROUP NAME IS BLANK"}},
           {"sun\x05", "TXTGROUP", {{"List1 shown", "yes"}}},
           {"TXTAD1\x04", "List1"},  // the list shown: into it, on the next row
           {"\n", "TXTOPBAL", {{"TXTGROUP", "~Sundry"}}},
           {"TXTGROUP\x04", "TXTGROUP"},
           {"TXTAD1\x04", "TXTOPBAL"}}});  // a group taken: on to the opening balance
}

// A code master's code box left by Tab or by a click loads the row of that code; a code no
// row has empties the other boxes and keeps the code.
TEST_F(KeyWalk, TheDistrictMastersCodeLeftByTabOrAClickLoadsItsRow)
{
    walk({"district master, code",
          master(CodeMaster::District),
          "TXTCODE",
          {{"\b1\t", "TXTNAME", {{"TXTNAME", "Mysuru"}, {"TXT_STATE", "Karnataka"}}},
           {"TXTCODE\x04", "TXTCODE"},
           {"\b3\x05", "TXTCODE"},
           {"TXTNAME\x04", "TXTNAME", {{"TXTNAME", "Salem"}, {"TXT_STATE", "Tamil Nadu"}}},
           {"TXTCODE\x04", "TXTCODE"},
           {"\b9\t", "TXTNAME", {{"TXTCODE", "9"}, {"TXTNAME", ""}}}}});
}

// The product master's code box left by Tab loads the product of that code and leads to its
// alternate unit; the tax box left by a click shows the rate's halves.
TEST_F(KeyWalk, TheProductMastersCodeAndTaxBoxesDoTheirWorkWhenLeft)
{
    masters::ProductEntry rice = product(QStringLiteral("7"), QStringLiteral("RICE"));
    rice.unit = QStringLiteral("KGS");
    rice.altUnit = QStringLiteral("NOS");
    rice.factor = QStringLiteral("2");
    rice.convType = QStringLiteral("NOS/KGS");
    const masters::ProductResult saved = masters::saveProduct(test::workingBooks(), rice);
    ASSERT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
    const auto products = [] { return static_cast<QWidget*>(ui::ProductMasterWindow::open()); };
    walk({"product master, code and tax",
          products,
          "TXTCODE",
          {{"\b\b\b7\t", "TXTAUN", {{"TXTNAME", "RICE"}, {"TXTUN", "KGS"}}},
           {"txttx\x04", "txttx"},
           {"\b\b\b\b12\x05", "txttx"},
           {"TXTDISP\x04", "TXTDISP",
            {{"LBLCGSTP", "6 %"}, {"LBLSGSTP", "6 %"}, {"LBLIGSTP", "12 %"}}}}});
}

}  // namespace
}  // namespace lekha::test
