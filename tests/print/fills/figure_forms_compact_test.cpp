// The figures of the roll-paper bills (formats 5, 3 and 6) in the forms their forms name, read
// back from the PDF of documents saved through their stores.
#include "engine/entry/doc_kinds.h"
#include "figure_forms.h"

#include "print/fills/sale_bill_print.h"

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::forms;

namespace {

// The bills. A lakh and more at 12 %, paid in part (A) or not at all (G); below a rupee (B); a
// discount of 20 (C); a total of 1250.5 with a discount of 12.5, 12 paid (D); a net in paise (E).
const Bill kLakhPaid{{{"Pen", 1, 125000, 12}}, 125000};
const Bill kLakhUnpaid{{{"Pen", 1, 125000, 12}}};
const Bill kHalfRupee{{{"Pen", 1, 0.5, 0}}};
const Bill kDiscount20{{{"Pen", 1, 200, 0, 10}}, 180};
const Bill kDiscountHalf{{{"Pen", 1, 125, 0, 10}, {"Book", 1, 1125.5, 0}}, 12};
const Bill kPaise{{{"Pen", 1, 208.56, 0}}};

// Format 3: the item total, paid and dues in the printout mask grouped in threes (".50" below a
// rupee), the tax and the whole-rupee net as amounts, the discount as the plain number; nothing
// paid empties the amount under its caption, no dues empty the caption too.
std::vector<Row> formatThree(const char* what, const entry::DocKind* kind, const char* mobile)
{
    const Labels taxed = {{"LBL_TX_CGST_C", "ADD CGST "},
                          {"LBL_TX_CGST_V", "7,500.00"},
                          {"LBL_TX_SGST_C", "ADD SGST"},
                          {"LBL_TX_SGST_V", "7,500.00"},
                          {"LBL_NET_AMT", "1,40,000.00"},
                          {"LBL_PAY_C", "Paid Amount"},
                          {"lbltot", "125,000.00"},
                          {"LBL_DIS_C", " "},
                          {"LBL_DIS_AMT", ""},
                          {"LBL_DUES_C", "Dues"}};
    const Labels untaxed = {{"LBL_TX_CGST_C", "ADD CGST "},
                            {"LBL_TX_CGST_V", ""},
                            {"LBL_TX_SGST_C", "ADD SGST"},
                            {"LBL_TX_SGST_V", ""},
                            {"LBL_PAY_C", "Paid Amount"}};
    const QString phone = QString::fromLatin1(mobile) + QStringLiteral("9876543210");
    const bool saleSide = entry::kindPricing(*kind) == entry::PricingSide::Sale;
    std::vector<Row> rows = {
        {what, kind, 3, kLakhPaid, viaSaleBill(), "RPTSALES",
         joined({taxed,
                 {{"LBL_PAYMENT", "125,000.00"}, {"LBL_DUES", "15,000.00"}, {"lbl_mob", phone}}})},
        {what, kind, 3, kLakhUnpaid, viaSaleBill(), "RPTSALES",
         joined({taxed, {{"LBL_PAYMENT", ""}, {"LBL_DUES", "140,000.00"}}})},
        {what, kind, 3, kHalfRupee, viaSaleBill(), "RPTSALES",
         joined({untaxed,
                 {{"lbltot", ".50"},
                  {"LBL_NET_AMT", "1.00"},
                  {"LBL_PAYMENT", ""},
                  {"LBL_DUES_C", "Dues"},
                  {"LBL_DUES", "1.00"}}})},
    };
    // The sale side reads the lines' discount below their total; the return's lines are after it.
    rows.push_back({what, kind, 3, kDiscount20, viaSaleBill(), "RPTSALES",
                    joined({untaxed, saleSide ? Labels{{"lbltot", "200.00"},
                                                       {"LBL_DIS_C", "Disc."},
                                                       {"LBL_DIS_AMT", "20"},
                                                       {"LBL_NET_AMT", "180.00"},
                                                       {"LBL_PAYMENT", "180.00"},
                                                       {"LBL_DUES_C", ""},
                                                       {"LBL_DUES", ""}}
                                              : Labels{{"lbltot", "180.00"},
                                                       {"LBL_DIS_C", " "},
                                                       {"LBL_DIS_AMT", ""},
                                                       {"LBL_NET_AMT", "180.00"},
                                                       {"LBL_PAYMENT", "180.00"},
                                                       {"LBL_DUES", ""}}})});
    rows.push_back({what, kind, 3, kDiscountHalf, viaSaleBill(), "RPTSALES",
                    joined({untaxed, saleSide ? Labels{{"lbltot", "1,250.50"},
                                                       {"LBL_DIS_C", "Disc."},
                                                       {"LBL_DIS_AMT", "12.5"},
                                                       {"LBL_NET_AMT", "1,238.00"},
                                                       {"LBL_PAYMENT", "12.00"},
                                                       {"LBL_DUES", "1,226.00"}}
                                              : Labels{{"lbltot", "1,238.00"},
                                                       {"LBL_NET_AMT", "1,238.00"},
                                                       {"LBL_PAYMENT", "12.00"},
                                                       {"LBL_DUES", "1,226.00"}}})});
    return rows;
}

// Format 5: every figure as an amount; the net in whole rupees beside its words, or, for the
// purchase return and the breakage entry, to the paisa; paid and dues only when above 0. Without
// tax the net stays empty, but under a round off.
std::vector<Row> formatFive(const char* what, const entry::DocKind* kind)
{
    const bool paise = kind == &entry::kPurchaseReturnKind || kind == &entry::kStockOutKind;
    const bool saleSide = entry::kindPricing(*kind) == entry::PricingSide::Sale;
    std::vector<Row> rows = {
        {what,
         kind,
         5,
         kLakhPaid,
         viaSaleBill(),
         "RPTSALES",
         {{"lbltot", "1,25,000.00"},
          {"LBL_TX_CGST_V", "7,500.00"},
          {"LBL_TX_SGST_V", "7,500.00"},
          {"LBL_NET_AMT", "1,40,000.00"},
          {"LBL_PAYMENT", "1,25,000.00"},
          {"LBL_DUES", "15,000.00"}}},
        {what, kind, 5, kLakhUnpaid, viaSaleBill(), "RPTSALES", {{"LBL_DUES", "1,40,000.00"}}},
        {what,
         kind,
         5,
         kHalfRupee,
         viaSaleBill(),
         "RPTSALES",
         {{"lbltot", "0.50"}, {"LBL_NET_AMT", paise ? "" : "1.00"}}},
        {what,
         kind,
         5,
         kPaise,
         viaSaleBill(),
         "RPTSALES",
         {{"lbltot", "208.56"}, {"LBL_NET_AMT", paise ? "" : "209.00"}}},
    };
    if (saleSide) {
        rows.push_back({what,
                        kind,
                        5,
                        kDiscount20,
                        viaSaleBill(),
                        "RPTSALES",
                        {{"LBL_DIS_C", "LESS DISCOUNT"},
                         {"LBL_DIS_AMT", "20.00"},
                         {"LBL_TOT_AD_C", "SUB TOTAL"},
                         {"LBL_TOT_AD_V", "180.00"}}});
        rows.push_back({what,
                        kind,
                        5,
                        kDiscountHalf,
                        viaSaleBill(),
                        "RPTSALES",
                        {{"lbltot", "1,250.50"},
                         {"LBL_DIS_AMT", "12.50"},
                         {"LBL_TOT_AD_V", "1,238.00"},
                         // untaxed: no net, paid or dues line, whatever was paid
                         {"LBL_NET_AMT", ""},
                         {"LBL_PAYMENT", ""},
                         {"LBL_DUES", ""}}});
    }
    return rows;
}

// Format 6: every figure as an amount, the net as the bill's net label shows it: in whole
// rupees, or, for the breakage entry, to the paisa.
std::vector<Row> formatSix(const char* what, const entry::DocKind* kind)
{
    const bool paise = kind == &entry::kStockOutKind;
    const bool saleSide = entry::kindPricing(*kind) == entry::PricingSide::Sale;
    std::vector<Row> rows = {
        {what,
         kind,
         6,
         kLakhPaid,
         viaSaleBill(),
         "RPTSALES_CU_GST",
         {{"lbltot", "1,25,000.00"},
          {"LBL_CGST_AMT", "7,500.00"},
          {"LBL_SGST_AMT", "7,500.00"},
          {"lblnet", "1,40,000.00"}}},
        {what,
         kind,
         6,
         kHalfRupee,
         viaSaleBill(),
         "RPTSALES_CU",
         {{"lbltot", "0.50"}, {"lblnet", paise ? "0.50" : "1.00"}}},
    };
    if (saleSide) {
        rows.push_back({what,
                        kind,
                        6,
                        kDiscountHalf,
                        viaSaleBill(),
                        "RPTSALES_CU",
                        {{"lbltot", "1,250.50"},
                         {"lbldisp", "DISCOUNT"},
                         {"lbldisam", "12.50"},
                         {"lblnet", "1,238.00"}}});
    }
    return rows;
}

TEST_F(FigureForms, EveryFigureOfTheRollPaperBillsPrintsInItsForm)
{
    std::vector<Row> rows;
    for (const auto& [what, kind, mobile] :
         {std::tuple{"sale", &entry::kSaleKind, "Ph. No. : "},
          {"sales return", &entry::kSalesReturnKind, "Ph. No.  : "},
          {"breakage and expiry", &entry::kStockOutKind, "Ph. No.  : "}}) {
        for (std::vector<Row> family :
             {formatThree(what, kind, mobile), formatFive(what, kind), formatSix(what, kind)})
            rows.insert(rows.end(), family.begin(), family.end());
    }
    const std::vector<Row> purchaseReturn =
        formatFive("purchase return", &entry::kPurchaseReturnKind);
    rows.insert(rows.end(), purchaseReturn.begin(), purchaseReturn.end());
    checkAll(rows);
}

}  // namespace
