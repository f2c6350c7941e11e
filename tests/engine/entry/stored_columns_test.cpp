// Every column of every row the six entry kinds write, each as its table gives it: a document
// typed with every box filled (the party's address and numbers, a remark or the supplier's bill
// number, an order, two lines with a discount, a free quantity, a second unit, a batch and a
// serial, a bill sundry, payments, notes, bill information) and saved through its store. The
// empty text, a single space, 0 and Null are told apart.
//
// Where a value stands by a rule of the design rather than the table's letter, the row says so:
// dates are stored as ISO dates; money is kept to the paisa (never single precision); a
// posting's group is its account's group in the master, by which the books total it; a bill's
// postings balance (the goods take the net less the taxes); the batch rows count the free
// quantity and the master's opening as every stock figure does.

#include "engine/entry/doc_kind.h"
#include "support/stored_columns.h"
#include "support/typed_documents.h"
#include "support/typed_rows.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

// Which side prices the lines, as their rate and amount columns show them.
enum class Side { Sale, Purchase };

// The party's copy on every line row: its name, address lines and numbers.
Cells partyCopy(const char* party)
{
    return {{"WT_NAME", T(party)},         {"DFNAME", T("12 Market Road")},
            {"DAD1", T("Near Bus Stand")}, {"DAD3", T("Mysuru")},
            {"PH", T("0821-2345678")},     {"MOB", T("9876543210")},
            {"FAX", T("0821-2345679")},    {"EMAIL", T("ravi@example.in")},
            {"LST", T("29ABCDE1234F1Z5")}, {"CST", T("DL-77")},
            {"TIN", T("TIN-55")}};
}

// Pen (line 1): 2 at 100 less 10 %, 1 free, 5 % tax, in boxes of 10, batch B1 with its dates,
// the M R P and SERIAL NO cells typed, serial numbers saved for it. Book (line 2): 3 at 50,
// 12 % tax, batch B1.
Cells lineCells(int sl, Side side, const char* party)
{
    Cells c = {{"BILL_NO", N(1)},  {"BILL_DT", T(kDate)}, {"TIME", T("10:30:00")},
               {"TBL_NO", T("1")}, {"SL", N(sl)},         {"DCLASS", T("SGST")}};
    c = with(c, partyCopy(party));
    if (sl == 1) {
        // The sale side shows the rate before the discount and taxes the amount before it;
        // the purchase side shows and taxes the rate after it.
        const bool net = side == Side::Purchase;
        c = with(c, {{"ITEM", T("Pen")},
                     {"QTY", N(2)},
                     {"RATE", N(net ? 90 : 100)},
                     {"AMOUNT", N(net ? 180 : 200)},
                     {"TAX", N(5)},
                     {"DIT_SL", N(1)},
                     {"DBFD_RATE", N(100)},
                     {"DAfd_rate", N(90)},
                     {"DIST_unit", T("PCS")},
                     {"D2nd_unit", T("BOX")},
                     {"Dsdisp", N(10)},
                     {"DDIS_AMT", N(20)},
                     {"DTAX_AMT", N(net ? 9 : 10)},
                     {"dcnvf", N(10)},
                     {"dcnv_ty", T("main/alternate")},
                     {"dpr_ex_tx", N(net ? 90 : 100)},
                     {"dpr_ex_tx_amt", N(net ? 180 : 200)},
                     {"dQTY_2ND_UN", N(0.2)},
                     {"DRATE_2ND_UN", N(1000)},
                     {"RAFD_2ND_UN", N(900)},
                     {"D_SGST_P", N(2.5)},
                     {"D_CGST_P", N(2.5)},
                     {"D_SGST_AMT", N(net ? 4.5 : 5)},
                     {"D_CGST_AMT", N(net ? 4.5 : 5)},
                     {"D_HSN_CODE", T("9608")},
                     {"D_batch", T("B1")},
                     {"D_exp_dt", T("12/2026")},
                     {"D_MFG_DT", T("01/2024")},
                     {"D_MRP", N(150)},
                     {"D_SALE_PR", N(120)},
                     {"D_PACKING", T("1X10 PCS")},
                     {"D_mfg", T("Camlin")},
                     {"D_SL_NO", N(1)}});
    } else {
        c = with(c, {{"ITEM", T("Book")},
                     {"QTY", N(3)},
                     {"RATE", N(50)},
                     {"AMOUNT", N(150)},
                     {"TAX", N(12)},
                     {"DIT_SL", N(0)},
                     {"DBFD_RATE", N(50)},
                     {"DAfd_rate", N(50)},
                     {"DIST_unit", T("PCS")},
                     {"D2nd_unit", kSpace},
                     {"Dsdisp", N(0)},
                     {"DDIS_AMT", N(0)},
                     {"DTAX_AMT", N(18)},
                     {"dcnvf", N(0)},
                     {"dcnv_ty", kSpace},
                     {"dpr_ex_tx", N(50)},
                     {"dpr_ex_tx_amt", N(150)},
                     {"dQTY_2ND_UN", N(0)},
                     {"DRATE_2ND_UN", N(0)},
                     {"RAFD_2ND_UN", N(0)},
                     {"D_SGST_P", N(6)},
                     {"D_CGST_P", N(6)},
                     {"D_SGST_AMT", N(9)},
                     {"D_CGST_AMT", N(9)},
                     {"D_HSN_CODE", T("4820")},
                     {"D_batch", T("B1")},
                     {"D_exp_dt", kSpace},
                     {"D_MFG_DT", kSpace},
                     {"D_MRP", N(60)},
                     {"D_SALE_PR", N(55)},
                     {"D_PACKING", kSpace},
                     {"D_mfg", kSpace},
                     {"D_SL_NO", N(0)}});
    }
    return c;
}

// The grid's M R P and SERIAL NO cells under the names the kind's table gives them.
Cells gridCells(int sl, const char* tooth, const char* shade)
{
    return {{tooth, sl == 1 ? T("M1") : kSpace}, {shade, sl == 1 ? T("S1") : kSpace}};
}

// The sundry row: Freight, 10 added as a fixed amount; the rate cell is blank and the amount
// is written as the grid shows it.
WantRow sundryRow(const char* table, Cells keys, const char* mark = " ")
{
    return {table, with(keys, {{"DES1", T("Freight")},
                               {"DES2", kSpace},
                               {"DES3", T(mark)},
                               {"DES4", T("10.00")},
                               {"DES5", T("Additive")},
                               {"DES6", T("Absolute")}})};
}

// The ten note lines, the empty ones the empty text.
WantRow notesRow(const char* table, const char* dateColumn)
{
    Cells c = {{"DNT1", T("Deliver by noon")}, {"DNT2", T("Fragile")}};
    for (int i = 3; i <= 10; ++i)
        c.emplace_back(QStringLiteral("DNT%1").arg(i), kEmpty);
    c = with(c, {{dateColumn, T(kDate)}, {"BILL_NO", N(1)}});
    return {table, c};
}

// A batch row after the save: B1 of the product with its opening of 1,000,000 (the master's,
// kept in D_OP_STOCK), `moved` the kind's columns and the stock they leave.
WantRow batchRow(const char* item, Cells moved, double stock, Cells attributes = {})
{
    // As the batch opening-stock window makes the batch: its boxes left blank.
    Cells c = {{"SG_NAME", T(item)}, {"OP_BAL", N(1e6)},     {"SALE_PRICE", N(0)},
               {"PTR", N(0)},        {"MRP", N(0)},          {"PUR_PRICE", N(0)},
               {"MANUF", kSpace},    {"BATCH", T("B1")},     {"EXPIRY", kSpace},
               {"STOCK", N(stock)},  {"PACK", kSpace},       {"MFGDT", kSpace},
               {"PUR", N(0)},        {"SALE", N(0)},         {"PUR_RET", N(0)},
               {"SALE_RET", N(0)},   {"packing2", N(1)},     {"PUR_FREE", N(0)},
               {"SALE_FREE", N(0)},  {"PUR_RET_FREE", N(0)}, {"SALE_RET_FREE", N(0)},
               {"D_QTY_OUT", N(0)},  {"D_PUR_PRICE", N(0)},  {"D_SCH_DEALS", N(0)},
               {"D_SCH_QTY", N(0)},  {"D_OP_STOCK", N(1e6)}};
    return {"SCHEEMS", with(with(c, attributes), moved)};
}

// A batch's attributes as a line that brings it in gives them.
Cells batchAttributes(int sl)
{
    return sl == 1 ? Cells{{"SALE_PRICE", N(120)},
                           {"MRP", N(150)},
                           {"EXPIRY", T("12/2026")},
                           {"PACK", T("1X10 PCS")},
                           {"MFGDT", T("01/2024")}}
                   : Cells{{"SALE_PRICE", N(55)},
                           {"MRP", N(60)},
                           {"EXPIRY", kSpace},
                           {"PACK", kSpace},
                           {"MFGDT", kSpace}};
}

// Pen's B1 as purchase 9 left it, which brought SN1 in: one bought at 80, no dates or packing.
Cells boughtOne()
{
    return {{"PUR", N(1)},      {"SALE_PRICE", N(80)}, {"MRP", N(0)},
            {"EXPIRY", kSpace}, {"PACK", kSpace},      {"MFGDT", kSpace}};
}

// SN1's row: what the purchase that brought it in wrote, `moved` what this document changed.
WantRow serialRow(Cells moved, bool bought = true)
{
    Cells c = {{"P_BILL_NO", N(bought ? 9 : 0)},
               {"P_DT", bought ? T(kDate) : kSpace},
               {"SL_SPARE", kSpace},
               {"SG_NAME", T("Pen")},
               {"SL_NO", T("SN1")}};
    for (const auto& [number, date] :
         {std::pair{"S_BILL_NO", "S_DT"}, std::pair{"SR_BILL_NO", "SR_DT"},
          std::pair{"PR_BILL_NO", "PR_DT"}, std::pair{"J_IN_NO", "J_DT"},
          std::pair{"J_OUT_NO", "J_OUT_DT"}})
        c = with(c, {{number, N(0)}, {date, kSpace}});
    // The purchase's bill to its supplier: "12 Market Road", no second line, "Mysuru".
    c = with(c, {{"D_PUR_DES1", T(kSupplier)},
                 {"D_PUR_DES2", T("12 Market Road")},
                 {"D_PUR_DES3", kSpace},
                 {"D_PUR_DES4", T("Mysuru")}});
    for (const char* k : {"D_SALE_DES1", "D_SALE_DES2", "D_SALE_DES3", "D_SALE_DES4"})
        c.emplace_back(k, kSpace);
    return {"SCHEEM_SL", with(c, moved)};
}

// The document's own record of the serial on its line (the serials each document keeps).
WantRow movement(double order, const char* kind, bool in)
{
    return {"SL_MOVE",
            {{"MV_NO", N(order)},
             {"MV_KIND", T(kind)},
             {"DOC_NO", N(1)},
             {"LINE_NO", N(1)},
             {"SG_NAME", T("Pen")},
             {"SL_NO", T("SN1")},
             {"MV_DT", T(kDate)},
             {"MV_IN", N(in ? 1 : 0)}}};
}

// A line of order 1 once the document billed it: BLR 1, the bill's number and date.
WantRow billedOrderLine(int sl)
{
    return {"KOT",
            with(orderLine(sl), {{"BLR", N(1)}, {"BILL_NO", N(1)}, {"D_BILL_DT", T(kDate)}})};
}

std::vector<WantRow> saleRows()
{
    std::vector<WantRow> rows;
    for (int sl : {1, 2})
        rows.push_back(
            {"SALES", with(lineCells(sl, Side::Sale, kCustomer),
                           with(gridCells(sl, "D_tooth_no", "D_shade"),
                                {// the sale keeps the product code and the price before the scheme
                                 {"ICODE", T(sl == 1 ? "PEN" : "BOOK")},
                                 {"D_SALE_PR", N(sl == 1 ? 100 : 50)},
                                 {"DAD2", kSpace},
                                 {"BL_REM", kSpace},
                                 {"D_QTY_SIN", kSpace},
                                 {"D_SCH_DEALS", N(0)},
                                 {"D_SCH_QTY", N(0)},
                                 {"d_pd_ty", T("Y")},
                                 {"D_OD_NO", T("1")},
                                 {"D_OD_DT", T("2024-06-14")}}))});
    rows.push_back(sundryRow(
        "SUND",
        {{"BILL_NO", N(1)}, {"SUN_DT", T(kDate)}, {"SUN_PARTY", T(kCustomer)}, {"SUN_SL", N(1)}}));
    Cells info = {{"BILL_NO", N(1)}};
    for (int i = 1; i <= 9; ++i)
        info.emplace_back(QStringLiteral("dbl_hd%1").arg(i), T(QStringLiteral("INFO %1").arg(i)));
    rows.push_back({"BILL_INFO", info});
    rows.push_back(notesRow("DNOTE_SALE", "DNT_DT"));
    rows.push_back(saleHeader(1, "CASH + SBI", 150));
    // The goods take the net less the taxes (350 - 20 + 10), so the bill balances.
    rows.push_back(
        posting("BILL_NO", "SALES", "Sales Account", 0, 340, "Sales Account", kCustomer));
    rows.push_back(posting("BILL_NO", "SALES", "CGST", 0, 14, "CGST", kCustomer));
    rows.push_back(posting("BILL_NO", "SALES", "SGST", 0, 14, "SGST", kCustomer));
    rows.push_back(
        posting("BILL_NO", "SALES", "CASH", 100, 0, "Cash in Hands", kCustomer, "PAY BILL"));
    rows.push_back(
        posting("BILL_NO", "SALES", kBank, 50, 0, "Bank Accounts", kCustomer, "PAY BILL"));
    rows.push_back(
        posting("BILL_NO", "SALES", kCustomer, 218, 0, "Sundry Debtors", "Sales Account"));
    rows.push_back(
        batchRow("Pen", {{"SALE", N(2)}, {"SALE_FREE", N(1)}}, 1e6 + 1 - 3, boughtOne()));
    rows.push_back(batchRow("Book", {{"SALE", N(3)}}, 1e6 - 3));
    rows.push_back(serialRow({{"S_BILL_NO", N(1)},
                              {"S_DT", T(kDate)},
                              {"D_SALE_DES1", T(kCustomer)},
                              {"D_SALE_DES2", T("12 Market Road")},
                              {"D_SALE_DES3", T("Near Bus Stand")},
                              {"D_SALE_DES4", T("Mysuru")}}));
    rows.push_back(movement(2, "S_BILL_NO", false));
    rows.push_back(billedOrderLine(1));
    rows.push_back(billedOrderLine(2));
    return rows;
}

std::vector<WantRow> purchaseRows()
{
    std::vector<WantRow> rows;
    for (int sl : {1, 2})
        rows.push_back({"PUR", with(without(lineCells(sl, Side::Purchase, kSupplier), {"D_SL_NO"}),
                                    with(gridCells(sl, "D_TOOTH_NO", "D_SHADE"),
                                         {{"ICODE", kEmpty},
                                          // the lines change places
                                          {"DFNAME", T("Near Bus Stand")},
                                          {"DAD1", T("12 Market Road")},
                                          {"D_SPARE1", kSpace},
                                          {"BL_REM", kSpace},
                                          {"d_pty_bill", T("R-17")},
                                          {"D_QTY_SIN", kEmpty},
                                          {"D_SCH_DEALS", N(0)},
                                          {"D_SCH_QTY", N(0)}}))});
    // The third cell says the sundry adds.
    rows.push_back(sundryRow(
        "PSUND",
        {{"BILL_NO", N(1)}, {"BILL_DT", T(kDate)}, {"WT_NAME", T(kSupplier)}, {"SL", N(1)}}, "+"));
    rows.push_back(notesRow("DNOTE_PUR", "BILL_DT"));
    rows.push_back(purchaseHeader(1, "CASH", 100));
    rows.push_back(
        posting("PBILL_NO", "PURCHASE", "Purchase Account", 340, 0, "Purchase Account", kSupplier));
    rows.push_back(posting("PBILL_NO", "PURCHASE", "CGST", 13.5, 0, "CGST", kSupplier));
    rows.push_back(posting("PBILL_NO", "PURCHASE", "SGST", 13.5, 0, "SGST", kSupplier));
    rows.push_back(posting("PBILL_NO", "PURCHASE", "CASH", 0, 100, "Cash in Hands", kSupplier));
    rows.push_back(
        posting("PBILL_NO", "PURCHASE", kSupplier, 0, 267, "Sundry Creditors", "Purchase Account"));
    rows.push_back(
        batchRow("Pen", {{"PUR", N(2)}, {"PUR_FREE", N(1)}}, 1e6 + 3, batchAttributes(1)));
    rows.push_back(batchRow("Book", {{"PUR", N(3)}}, 1e6 + 3, batchAttributes(2)));
    // A serial new to the table: the purchase's number and date and its supplier.
    rows.push_back(serialRow({{"P_BILL_NO", N(1)}, {"D_PUR_DES3", T("Near Bus Stand")}}));
    rows.push_back(movement(1, "P_BILL_NO", true));
    return rows;
}

std::vector<WantRow> salesReturnRows()
{
    std::vector<WantRow> rows;
    for (int sl : {1, 2})
        rows.push_back(
            {"SRR", with(lineCells(sl, Side::Sale, kCustomer),
                         with(gridCells(sl, "D_tooth_no", "D_shade"), {{"ICODE", kEmpty},
                                                                       {"SPARE1", kSpace},
                                                                       {"bl_rem", kSpace},
                                                                       {"D_SCH_DEALS", N(0)},
                                                                       {"D_SCH_QTY", N(0)}}))});
    rows.push_back(sundryRow("SRSUND", {{"BILL_NO", N(1)},
                                        {"SUND_DT", T(kDate)},
                                        {"SUND_PARTY", T(kCustomer)},
                                        {"SUND_SL", N(1)}}));
    rows.push_back(notesRow("DNOTE_SRR", "NOTE_DT"));
    rows.push_back({"DSRR", with(with({{"BILL_NO", N(1)},
                                       {"BILL_DT", T(kDate)},
                                       {"WT_NAME", T(kCustomer)},
                                       // the gross before discount, as the sale it comes back from
                                       {"GROSS", N(350)},
                                       {"NET_AMOUNT", N(368)},
                                       {"PAY_MODE", T("CASH")},
                                       {"PAYMENT", N(100)},
                                       {"DUES", N(268)},
                                       {"BREMARK", kSpace},
                                       {"D_SALES_TY", T("SGST")},
                                       {"D_GSTIN", T("29ABCDE1234F1Z5")},
                                       {"D_OTHER_AMT", N(10)},
                                       {"D_DISC_TOT", N(20)},
                                       {"TOT_TaX", N(28)}},
                                      summary(200, 5)),
                                 noFooter())});
    // "Sales Return" is an account of the Sales Account group in the master.
    rows.push_back(
        posting("SRBILL_NO", "SALE RET", "Sales Return", 340, 0, "Sales Account", kCustomer));
    rows.push_back(posting("SRBILL_NO", "SALE RET", "CGST", 14, 0, "CGST", kCustomer));
    rows.push_back(posting("SRBILL_NO", "SALE RET", "SGST", 14, 0, "SGST", kCustomer));
    rows.push_back(posting("SRBILL_NO", "SALE RET", "CASH", 0, 100, "Cash in Hands", kCustomer));
    rows.push_back(
        posting("SRBILL_NO", "SALE RET", kCustomer, 0, 268, "Sundry Debtors", "Sales Return"));
    rows.push_back(batchRow("Pen", {{"SALE_RET", N(2)}, {"SALE_RET_FREE", N(1)}, {"SALE", N(1)}},
                            1e6 + 1 - 1 + 3, boughtOne()));
    rows.push_back(batchRow("Book", {{"SALE_RET", N(3)}}, 1e6 + 3));
    rows.push_back(serialRow({{"S_BILL_NO", N(9)},
                              {"S_DT", T(kDate)},
                              {"SR_BILL_NO", N(1)},
                              {"SR_DT", T(kDate)},
                              {"D_SALE_DES1", T(kCustomer)},
                              {"D_SALE_DES2", T("12 Market Road")},
                              {"D_SALE_DES4", T("Mysuru")}}));
    rows.push_back(movement(3, "SR_BILL_NO", true));
    return rows;
}

std::vector<WantRow> purchaseReturnRows()
{
    std::vector<WantRow> rows;
    for (int sl : {1, 2})
        rows.push_back({"PRR", with(lineCells(sl, Side::Purchase, kSupplier),
                                    with(gridCells(sl, "D_tooth_no", "D_shade"),
                                         {{"ICODE", kEmpty},
                                          // the lines change places
                                          {"DFNAME", T("Near Bus Stand")},
                                          {"DAD1", T("12 Market Road")},
                                          {"D_PTY_SPARE", kSpace},
                                          {"BL_REM", kSpace},
                                          {"D_SCH_DEALS", N(0)},
                                          {"D_SCH_QTY", N(0)}}))});
    rows.push_back(sundryRow(
        "PRSUND",
        {{"BILL_NO", N(1)}, {"BILL_DT", T(kDate)}, {"WT_NAME", T(kSupplier)}, {"SL", N(1)}}));
    rows.push_back(notesRow("DNOTE_PRR", "BILL_DT"));
    rows.push_back({"DPRR", with(with({{"BILL_NO", N(1)},
                                       {"BILL_DT", T(kDate)},
                                       {"WT_NAME", T(kSupplier)},
                                       {"GROSS", N(330)},
                                       {"NET_AMOUNT", N(367)},
                                       {"PAY_MODE", T("CASH")},
                                       {"PAYMENT", N(100)},
                                       {"DUES", N(267)},
                                       {"BREMARK", kSpace},
                                       {"D_SALES_TY", T("SGST")},
                                       {"D_GSTIN", T("29ABCDE1234F1Z5")},
                                       {"D_OTHER_AMT", N(10)},
                                       {"D_DIS_TOT", N(20)},
                                       {"D_TOT_TX", N(27)}},
                                      summary(180, 4.5, "TXP1_PER")),
                                 noFooter())});
    // "Purchase Return" is an account of the Purchase Account group in the master.
    rows.push_back(posting("PRBILL_NO", "PUR. RET.", "Purchase Return", 0, 340, "Purchase Account",
                           kSupplier));
    rows.push_back(posting("PRBILL_NO", "PUR. RET.", "SGST", 0, 13.5, "SGST", kSupplier));
    rows.push_back(posting("PRBILL_NO", "PUR. RET.", "CGST", 0, 13.5, "CGST", kSupplier));
    rows.push_back(posting("PRBILL_NO", "PUR. RET.", "CASH", 100, 0, "Cash in Hands", kSupplier));
    rows.push_back(posting("PRBILL_NO", "PUR. RET.", kSupplier, 267, 0, "Sundry Creditors",
                           "Purchase Return"));
    rows.push_back(
        batchRow("Pen", {{"PUR_RET", N(2)}, {"PUR_RET_FREE", N(1)}}, 1e6 + 1 - 3, boughtOne()));
    rows.push_back(batchRow("Book", {{"PUR_RET", N(3)}}, 1e6 - 3));
    rows.push_back(serialRow({{"PR_BILL_NO", N(1)}, {"PR_DT", T(kDate)}}));
    rows.push_back(movement(2, "PR_BILL_NO", false));
    return rows;
}

std::vector<WantRow> stockInRows()
{
    std::vector<WantRow> rows;
    for (int sl : {1, 2})
        rows.push_back({"ST_PUR", with(lineCells(sl, Side::Purchase, kSupplier),
                                       with(gridCells(sl, "D_GRID_MRP", "D_GRID_SLNO"),
                                            {{"ICODE", kEmpty},
                                             {"D_SPARE1", kSpace},
                                             {"BL_REM", kSpace},
                                             {"d_pty_bill", T("R-17")}}))});
    rows.push_back(sundryRow(
        "ST_PSUND",
        {{"BILL_NO", N(1)}, {"BILL_DT", T(kDate)}, {"SUN_PARTY", T(kSupplier)}, {"SL", N(1)}}));
    rows.push_back(notesRow("DNOTE_ST_PUR", "BILL_DT"));
    rows.push_back({"ST_DPUR", with({{"BILL_NO", N(1)},
                                     {"BILL_DT", T(kDate)},
                                     {"WT_NAME", T(kSupplier)},
                                     {"GROSS", N(330)},
                                     {"NET_AMOUNT", N(367)},
                                     {"PAY_MODE", T("CASH")},
                                     {"PAYMENT", N(100)},
                                     {"DUES", N(267)},
                                     {"BREMARK", kSpace},
                                     {"d_pty_bill", T("R-17")},
                                     {"DCLASS", T("SGST")},
                                     {"LST", T("29ABCDE1234F1Z5")},
                                     {"D_SUND_TOT", N(10)},
                                     {"D_DIS_TOT", N(20)},
                                     {"TOT_TaX", N(27)}},
                                    summary(180, 4.5))});
    // A challan: the goods at the net, the tax within.
    rows.push_back(
        posting("PBILL_NO", "CHALLAN", "Purchase Account", 367, 0, "Purchase Account", kSupplier));
    rows.push_back(posting("PBILL_NO", "CHALLAN", "CASH", 0, 100, "Cash in Hands", kSupplier));
    rows.push_back(
        posting("PBILL_NO", "CHALLAN", kSupplier, 0, 267, "Sundry Creditors", "Purchase Account"));
    // The journal's quantities are the batch's opening beside the master's.
    rows.push_back(batchRow("Pen", {{"OP_BAL", N(1e6 + 3)}}, 1e6 + 3, batchAttributes(1)));
    rows.push_back(batchRow("Book", {{"OP_BAL", N(1e6 + 3)}}, 1e6 + 3, batchAttributes(2)));
    rows.push_back(serialRow(
        {{"J_IN_NO", N(1)}, {"J_DT", T(kDate)}, {"D_PUR_DES3", T("Near Bus Stand")}}, false));
    rows.push_back(movement(1, "J_IN_NO", true));
    return rows;
}

std::vector<WantRow> stockOutRows()
{
    std::vector<WantRow> rows;
    for (int sl : {1, 2})
        rows.push_back({"ST_RET", with(lineCells(sl, Side::Sale, kCustomer),
                                       with(gridCells(sl, "d_tooth_no", "d_shade"),
                                            {{"ICODE", kEmpty},
                                             {"DCLASS", T("BREAKAGE")},
                                             {"D_SPARE1", kSpace},
                                             {"D_SPARE2", kSpace},
                                             {"BL_REM", T("R-17")},
                                             {"D_OD_NO", T("1")},
                                             {"D_OD_DT", T("2024-06-14")}}))});
    rows.push_back(sundryRow(
        "ST_retsund",
        {{"BILL_NO", N(1)}, {"BILL_DT", T(kDate)}, {"WT_NAME", T(kCustomer)}, {"SL", N(1)}}));
    rows.push_back(notesRow("DNOTE_ST_RET", "BILL_DT"));
    rows.push_back({"ST_DRET", with({{"BILL_NO", N(1)},
                                     {"BILL_DT", T(kDate)},
                                     {"WT_NAME", T(kCustomer)},
                                     {"GROSS", N(350)},
                                     {"NET_AMOUNT", N(368)},
                                     {"PAY_MODE", T("CASH")},
                                     {"payment", N(100)},
                                     {"dues", N(268)},
                                     {"BREMARK", kSpace},
                                     {"d_pty_bill", T("R-17")},
                                     {"D_SALES_TY", T("BREAKAGE")},
                                     {"D_GSTIN", T("29ABCDE1234F1Z5")},
                                     {"D_OTHER_AMT", N(10)},
                                     {"TOT_DIS", N(20)},
                                     {"TOT_TaX", N(28)}},
                                    summary(200, 5))});
    rows.push_back(
        posting("BILL_NO", "CHALLAN", "Sales Account", 0, 340, "Sales Account", kCustomer));
    rows.push_back(posting("BILL_NO", "CHALLAN", "CGST", 0, 14, "CGST", kCustomer));
    rows.push_back(posting("BILL_NO", "CHALLAN", "SGST", 0, 14, "SGST", kCustomer));
    rows.push_back(posting("BILL_NO", "CHALLAN", "CASH", 100, 0, "Cash in Hands", kCustomer));
    rows.push_back(
        posting("BILL_NO", "CHALLAN", kCustomer, 268, 0, "Sundry Debtors", "Sales Account"));
    // The quantity and the free quantity go out, as every stock figure counts them.
    rows.push_back(batchRow("Pen", {{"D_QTY_OUT", N(3)}}, 1e6 + 1 - 3, boughtOne()));
    rows.push_back(batchRow("Book", {{"D_QTY_OUT", N(3)}}, 1e6 - 3));
    rows.push_back(serialRow({{"J_OUT_NO", N(1)}, {"J_OUT_DT", T(kDate)}}));
    rows.push_back(movement(2, "J_OUT_NO", false));
    rows.push_back(billedOrderLine(1));
    rows.push_back(billedOrderLine(2));
    return rows;
}

struct EntryCase {
    const char* name;
    const entry::DocKind& kind;
    const char* type;
    const char* party;
    std::vector<WantRow> (*want)();
};

}  // namespace

TEST(StoredColumns, EveryRowAnEntryKindWritesHoldsWhatItsTableGives)
{
    const EntryCase cases[] = {
        {"sale", entry::kSaleKind, "SGST", kCustomer, saleRows},
        {"purchase", entry::kPurchaseKind, "SGST", kSupplier, purchaseRows},
        {"sales return", entry::kSalesReturnKind, "SGST", kCustomer, salesReturnRows},
        {"purchase return", entry::kPurchaseReturnKind, "SGST", kSupplier, purchaseReturnRows},
        {"stock in", entry::kStockInKind, "SGST", kSupplier, stockInRows},
        {"breakage/expiry", entry::kStockOutKind, "BREAKAGE", kCustomer, stockOutRows},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TypedBooks b;
        ASSERT_TRUE(b.file.ok());
        // The serial SN1 comes in on purchase 9, and for the return of a sale goes out on sale 9;
        // a document that records serials brings it in itself. Order 1 waits to be billed.
        if (c.kind.serials.move != entry::SerialMove::Recorded)
            b.bringSerial(c.kind.id == entry::DocKindId::SalesReturn);
        entry::Document d = TypedBooks::typed(c.kind, QString::fromLatin1(c.type));
        d.party.name = QString::fromLatin1(c.party);
        if (c.kind.orders.table) {
            b.saveOrder(1);
            d.header.orderNumber = QStringLiteral("1");
            d.header.orderDate = QStringLiteral("2024-06-14");
            d.header.fromOrder = true;
        }
        const TableSnapshot before(b.file);
        const entry::SaveResult saved = b.saveBill(c.kind, d);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const QStringList differences = storedDifferences(b.file, before, c.want());
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
}
