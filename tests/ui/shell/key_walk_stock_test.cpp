// The key walk over the stock reports that open one another: the stock ledger's own keys (the
// cell the cursor stands on painted, Enter on a row opening its document), the batch ledger
// from the batch list, the reorder list, the serial finder and the serial stock of a product.
#include "engine/masters/product.h"
#include "support/open_period.h"
#include "support/working_books.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

constexpr const char* kCursor = "125,125,255";
constexpr const char* kLeft = "255,255,255";

std::function<QWidget*()> byName(const char* name)
{
    return [name] {
        ui::WindowOpeners::open(QString::fromLatin1(name));
        return ui::Windows::findNamed<QWidget>(QString::fromLatin1(name));
    };
}

class StockKeyWalk : public KeyWalk {
protected:
    OpenPeriod period{"01/01/2000", "31/12/2099"};  // the date dialog's

    StockKeyWalk()
    {
        entry::Line bought = typedLine(QStringLiteral("SOAP BAR"), 2, 40);
        bought.BATCH = QStringLiteral("B1");
        bought.serials = {QStringLiteral("SN-1"), QStringLiteral("SN-2")};
        storeDocument(entry::kPurchaseKind, todays(1, QStringLiteral("AAA SUPPLIERS"), {bought},
                                                   QStringLiteral("GST SALE")));
        entry::Line sold = typedLine(QStringLiteral("SOAP BAR"), 1, 50);
        sold.BATCH = QStringLiteral("B1");
        sold.serials = {QStringLiteral("SN-1")};
        storeDocument(entry::kSaleKind,
                      todays(1, QStringLiteral("RAVI STORES"), {sold}, QStringLiteral("GST SALE")));
    }
};

// From the stock statement the ledger of the product: the cell the cursor enters is painted and
// the one it leaves whitened; Enter on the sale's row opens the bill, the cursor left on the
// row's number; closing each window gives the one under it back.
TEST_F(StockKeyWalk, TheStockLedgerPaintsItsCursorAndOpensARowsBillByEnter)
{
    walk({"stock ledger",
          byName("FRMSTOCK"),
          "FRMSTOCK/MF2 1,1",
          {{"\n",
            "FRMSTLED/MF2 1,1",
            {{"FRMSTLED/MF2 1,1 colour", kCursor}, {"FRMSTLED/MF2 title", "FR,LEDGER"}}},
           {"\x02",
            "FRMSTLED/MF2 2,1",
            {{"FRMSTLED/MF2 2,1 colour", kCursor}, {"FRMSTLED/MF2 1,1 colour", kLeft}}},
           {"\n",
            "FRMNKOTO/txtdt",
            {{"FRMNKOTO/TXTNAME", "RAVI STORES"}, {"FRMNKOTO/txtkot", "1"}}},
           // The bill closed, the ledger is active again and so filled again; its cursor stays
           // in the number column of the row whose Enter opened the bill.
           {"\x1b", "FRMSTLED/MF2 2,3", {}, {"DO WANT TO QUIT "}},
           {"\x1b", "FRMSTOCK/MF2 1,3"},
           {"\x1b", kClosed}}});
}

// The batch list's Enter reads the row's product and batch, leaving the cursor on the batch's
// column, and opens the batch's ledger, which walks and opens as the product's ledger does.
TEST_F(StockKeyWalk, TheBatchListOpensTheBatchLedgerWhoseRowsOpenTheirBills)
{
    walk({"batch ledger",
          byName("FRMITMRP_S"),
          "FRMITMRP_S/MF2 1,1",
          // Row 1 is the product's opening batch; the bar moves to B1's row.
          {{"\x02",
            "FRMITMRP_S/MF2 2,1",
            {{"FRMITMRP_S/MF2 2,6", "B1"},
             {"FRMITMRP_S/MF2 2,8 colour", "255,100,100"},
             {"FRMITMRP_S/MF2 1,8 colour", "255,255,200"}}},
           {"\n",
            "FRMSTLED_B/MF2 1,1",
            {{"FRMSTLED_B/MF2 1,1 colour", kCursor},
             {"FRMSTLED_B/MF2 1,3", "1"},
             {"FRMSTLED_B/MF2 title", "Form2"}}},
           {"\x02",
            "FRMSTLED_B/MF2 2,1",
            {{"FRMSTLED_B/MF2 2,1 colour", kCursor}, {"FRMSTLED_B/MF2 1,1 colour", kLeft}}},
           {"\n", "FRMNKOTO/txtdt", {{"FRMNKOTO/TXTNAME", "RAVI STORES"}}},
           {"\x1b", "FRMSTLED_B/MF2 2,3", {}, {"DO WANT TO QUIT "}},
           {"\x1b", "FRMITMRP_S/MF2 2,6"},
           {"\x1b", kClosed}}});
}

// The reorder list says it is prepared, opens the ledger of a row and keeps the cursor on the
// row's stock; Esc closes each.
TEST_F(StockKeyWalk, TheReorderListOpensAProductsLedgerByEnter)
{
    masters::ProductEntry comb = product(QStringLiteral("3"), QStringLiteral("COMB"));
    comb.opStock = QStringLiteral("2");
    comb.reorder = QStringLiteral("5");
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), comb).outcome, masters::Outcome::Done);
    walk({"reorder list",
          byName("FRM_OD_L"),
          "FRM_OD_L/MF2 1,1",
          // COMB's ledger, without a movement
          {{"\n", "FRMSTLED/MF2", {{"FRMSTLED/LBLHD2", "~ ITEM : COMB "}}},
           {"\x1b", "FRM_OD_L/MF2 1,3"},
           {"\x02", "FRM_OD_L/MF2 2,3", {{"FRM_OD_L/MF2 2,1", "END"}}},
           {"\x1b", kClosed}},
          {"REORDER LIST PREPARED"}});
}

// The serial finder and the serial stock: Enter on a serial shows where it came from and went,
// the box keeping the focus; a serial not in stock is told; an empty Enter goes to QUIT; Esc in
// the box closes the window.
TEST_F(StockKeyWalk, TheSerialWindowsLookUpASerialByEnterAndCloseByEsc)
{
    const std::vector<Step> lookUp = {
        {"SN-1\n",
         "TXT_SL",
         {{"MF15 1,2", "SOAP BAR"}, {"MF15 1,3", "1"}, {"MF15 2,6", "1"}, {"MF15 3,1", "END"}}},
        {"\b\b\b\bSN-9\n", "TXT_SL", {}, {"THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"}},
        {"\b\b\b\b\n", "CMD_QUIT"},
        {"TXT_SL\x04", "TXT_SL"},
        {"\x1b", kClosed},
    };
    walk({"serial finder", byName("FRM_PD_FI"), "TXT_SL", lookUp});
    walk({"serial stock", byName("FRMSTOCK_SL"), "TXT_SL", lookUp});
}

}  // namespace
}  // namespace lekha::test
