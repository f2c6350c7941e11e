// The figures of the invoices of layouts 1, G and D and of the page-by-page prints in the forms
// their forms name, read back from the PDF of documents saved through their stores: the tax,
// gross and TOTAL lines as amounts, the tax summary's rate as the plain number and its values
// in the mask "#.##", the foot lines' amounts as amounts, and the payment after a blank in its
// print's form.
#include "figure_forms.h"

#include "print/fills/layout1_bill.h"
#include "print/fills/layout_d_bill.h"
#include "print/fills/layout_g_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::forms;

namespace {

// A lakh and more at 12 % with a freight of 20, 12 paid: on one page, and in 25 lines of 5,000
// for the page-by-page prints.
Bill lakh(bool igst)
{
    return {{{"Pen", 1, 125000, 12}}, 12, 20, igst};
}
Bill lakhInLines(bool igst)
{
    Bill b{{}, 12, 20, igst};
    for (int n = 0; n < 25; ++n)
        b.lines.push_back({"Pen", 1, 5000, 12});
    return b;
}

struct Kind {
    const char* what;
    const entry::DocKind* kind;
};
const Kind kSale{"sale", &entry::kSaleKind};
const Kind kPurchase{"purchase", &entry::kPurchaseKind};
const Kind kSalesReturn{"sales return", &entry::kSalesReturnKind};
const Kind kPurchaseReturn{"purchase return", &entry::kPurchaseReturnKind};
const Kind kStockIn{"stock journal in", &entry::kStockInKind};
const Kind kStockOut{"breakage and expiry", &entry::kStockOutKind};

// Which print a row is, for the form of its payment.
enum class On { Layout1, G, D, DotMatrixPages, GPages, DPages };

// The payment of 12 on the kind's print `on`, after a blank: as the payment box shows it after
// Enter (" 12.00") on every print of the breakage and expiry entry and of the sales return, on
// the stock journal in's
// layout D and dot-matrix pages, and on the purchase's and the purchase return's layout 1 and
// dot-matrix pages (the page-by-page D prints building theirs as layout 1 does); elsewhere the
// number as typed (" 12").
QString paid(const Kind& k, On on)
{
    const bool purchaseSide =
        k.kind == &entry::kPurchaseKind || k.kind == &entry::kPurchaseReturnKind;
    const bool shown =
        k.kind == &entry::kStockOutKind || k.kind == &entry::kSalesReturnKind ||
        (k.kind == &entry::kStockInKind && (on == On::D || on == On::DotMatrixPages)) ||
        (purchaseSide && (on == On::Layout1 || on == On::DotMatrixPages || on == On::DPages));
    return shown ? QStringLiteral(" 12.00") : QStringLiteral(" 12");
}

// The foot lines of those bills: the freight, the round off, the net in whole rupees, the
// payment after a blank (in the form of the kind's print `on`) and the dues.
Labels footLines(const char* add, const Kind& k, On on)
{
    const std::pair<QString, QString> lines[] = {
        {QString::fromLatin1(add) + QStringLiteral(" FREIGHT  "), QStringLiteral("20.00")},
        {QStringLiteral("Round off (-)"), QStringLiteral(".00")},
        {QStringLiteral("NET AMOUNT"), QStringLiteral("1,40,020.00")},
        {QStringLiteral("Payment"), paid(k, on)},
        {QStringLiteral("Dues"), QStringLiteral("1,40,008.00")}};
    Labels l;
    int n = 1;
    for (const auto& [caption, value] : lines) {
        l[footCaptionName(n)] = caption;
        l[footValueName(n)] = value;
        ++n;
    }
    return l;
}

const QString kTaxText = QStringLiteral("Sale @ 12 % on 125000. GST = 15000.");

// The tax lines of a CGST/SGST bill, or the IGST line under its caption.
Labels taxLines(bool igst, const char* igstCaption = "ADD IGST ")
{
    if (igst)
        return {{"LBL_TX_CGST_C", QString::fromLatin1(igstCaption)},
                {"LBL_TX_CGST_V", "15,000.00"}};
    return {{"LBL_TX_CGST_C", "ADD CGST "},
            {"LBL_TX_CGST_V", "7,500.00"},
            {"LBL_TX_SGST_C", "ADD SGST"},
            {"LBL_TX_SGST_V", "7,500.00"}};
}

const Labels kTotal = {{"LBLTOT_ATXC", "TOTAL"}, {"LBLTOT_ATXV", "1,40,000.00"}};
const Labels kGross = {{"LBL_G_TOT_C", "GROSS AMOUNT"}, {"LBL_G_TOT2", "1,25,000.00"}};

// The one-page wide invoices: RPTIGST and RPTZORM_DMP on layout 1, RPTIGST_G and format 4's
// RPTZORMW on G, the tax lines, TOTAL (with the freight) and the gross above them.
void addWideRows(std::vector<Row>& rows)
{
    for (const Kind& k : {kSale, kPurchase, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        const bool purchase = k.kind == &entry::kPurchaseKind;
        // The purchase's IGST line stands where the gross would, and takes its place.
        rows.push_back({k.what, k.kind, 4, lakh(true), viaSaleBill(), "RPTIGST",
                        joined({taxLines(true, purchase ? "IGST TAX AMOUNT" : "ADD IGST "),
                                kTotal,
                                purchase ? Labels{{"LBL_G_TOT2", ""}} : kGross,
                                footLines("Add", k, On::Layout1),
                                {{"LBLTAX", kTaxText}}}),
                        1});
        rows.push_back({k.what, k.kind, 4, lakh(false), viaSaleBill(), "RPTZORM_DMP",
                        joined({taxLines(false),
                                kTotal,
                                kGross,
                                footLines("Add", k, On::Layout1),
                                {{"LBLTAX", kTaxText}}}),
                        1});
        if (purchase)
            continue;
        rows.push_back({k.what, k.kind, 4, lakh(true), viaSaleBill(), "RPTIGST_G",
                        joined({taxLines(true),
                                kTotal,
                                kGross,
                                footLines("Add", k, On::G),
                                {{"LBLTAX", kTaxText}}})});
        rows.push_back({k.what, k.kind, 4, lakh(false), viaSaleBill(), "RPTZORMW",
                        joined({taxLines(false),
                                kTotal,
                                kGross,
                                footLines("Add", k, On::G),
                                {{"LBLTAX", kTaxText}}})});
    }
}

// Layout D, one page: the tax lines, on RPTIGST_D TOTAL (with the freight), the gross.
void addLayoutDRows(std::vector<Row>& rows)
{
    for (const Kind& k : {kSale, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        const bool capitals = k.kind == &entry::kStockInKind || k.kind == &entry::kStockOutKind;
        const char* add = capitals ? "ADD" : "Add";
        const char* wide = k.kind == &entry::kStockOutKind ? "RPTEST" : "RPTZORMW_D";
        rows.push_back({k.what, k.kind, 8, lakh(true), viaSaleBill(), "RPTIGST_D",
                        joined({taxLines(true),
                                kTotal,
                                kGross,
                                footLines(add, k, On::D),
                                {{"LBLTAX", kTaxText}}})});
        rows.push_back(
            {k.what, k.kind, 8, lakh(false), viaSaleBill(), wide,
             joined({taxLines(false), kGross, footLines(add, k, On::D), {{"LBLTAX", kTaxText}}})});
    }
}

// RPTZOR (format 1) and RPTZORA5 (format 2) on layout 1, and on G for the kinds printed there:
// RPTZOR's CGST and SGST lines and TOTAL, the half sheet's one VAT line and TOTAL.
void addRetailRows(std::vector<Row>& rows)
{
    const Labels zor = {{"LBL_TX_CGST_C", "CGST TAX AMOUNT"},
                        {"LBL_TX_CGST_V", "7,500.00"},
                        {"LBL_TX_SGST_C", "SGST TAX AMOUNT"},
                        {"LBL_TX_SGST_V", "7,500.00"}};
    const Labels a5 = {{"LBLTXC", "VAT AMOUNT"}, {"LBLTXV", "15,000.00"}};
    for (const Kind& k : {kSale, kPurchase, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        for (const qint16 layout1 : {1, 0}) {
            if (layout1 == 0 && k.kind == &entry::kPurchaseKind)
                continue;
            const On on = layout1 ? On::Layout1 : On::G;
            rows.push_back({k.what, k.kind, 1, lakh(false), viaSaleBill(), "RPTZOR",
                            joined({zor, kTotal, footLines("Add", k, on), {{"LBLTAX", kTaxText}}}),
                            layout1});
            rows.push_back({k.what, k.kind, 2, lakh(false), viaSaleBill(), "RPTZORA5",
                            joined({a5, kTotal, footLines("Add", k, on), {{"LBLTAX", kTaxText}}}),
                            layout1});
        }
    }
}

// The page-by-page prints of a bill of 25 lines: the tax lines, TOTAL and the gross, on every
// layout any kind prints page by page, layout G's with the frame layout G hands them.
void addPageRows(std::vector<Row>& rows)
{
    const struct {
        const char* layout;
        bool igst;
        Route route;
    } pages[] = {
        {"RPTIGST_DMP", true,
         [](const PrintInput& in) { return PRT_IGST_PG(in, invoiceFrame(in)); }},
        {"RPTIGST_G", true,
         [](const PrintInput& in) {
             return PRT_IGST_PG_G(in, invoiceFrame(in, InvoiceStyle::kG));
         }},
        {"RPTIGST_D", true, [](const PrintInput& in) { return PRT_IGST_PG_D(in); }},
        {"RPTZORM_DMP_DIS", false,
         [](const PrintInput& in) { return PRT_SGST_PG(in, invoiceFrame(in)); }},
        {"RPTZORMW_DIS", false,
         [](const PrintInput& in) {
             return PRT_SGST_PG_G(in, invoiceFrame(in, InvoiceStyle::kG));
         }},
        {"RPTZORMW_DIS_D", false, [](const PrintInput& in) { return PRT_SGST_PG_D(in); }},
    };
    for (const Kind& k : {kSale, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        for (const auto& p : pages) {
            // The stock journal in's page-by-page D prints write "Add", as layout 1 does.
            const bool d = QByteArray(p.layout).endsWith("_D");
            const bool dotMatrix = QByteArray(p.layout).contains("_DMP");
            const On on = dotMatrix ? On::DotMatrixPages : d ? On::DPages : On::GPages;
            rows.push_back({k.what, k.kind, qint16(d ? 8 : 4), lakhInLines(p.igst), p.route,
                            p.layout,
                            joined({taxLines(p.igst),
                                    kTotal,
                                    kGross,
                                    footLines("Add", k, on),
                                    {{"LBLTAX", kTaxText}}})});
        }
    }
}

// A total of 1250.5 at 12 %, nothing paid: the tax summary's values in "#.##", the round off up
// to the net in whole rupees, the dues under it.
void addPaiseRows(std::vector<Row>& rows)
{
    const Bill paise{{{"Pen", 1, 1250.5, 12}}};
    const Bill igst{{{"Pen", 1, 1250.5, 12}}, 0, 0, true};
    const Labels foot = {{"LBLTAX", "Sale @ 12 % on 1250.5 GST = 150.06"},
                         {"LBLSUND1", "Round off (+)"},
                         {"LBLSUND11", ".44"},
                         {"LBLSUND2", "NET AMOUNT"},
                         {"LBLSUND22", "1,401.00"},
                         {"LBLSUND3", "Dues"},
                         {"LBLSUND33", "1,401.00"},
                         {"LBL_G_TOT2", "1,250.50"}};
    const Labels halves = {{"LBL_TX_CGST_V", "75.03"}, {"LBL_TX_SGST_V", "75.03"}};
    const Labels whole = {{"LBL_TX_CGST_V", "150.06"}};
    for (const Kind& k : {kSale, kPurchaseReturn, kStockIn}) {
        rows.push_back(
            {k.what, k.kind, 4, igst, viaSaleBill(), "RPTIGST", joined({foot, whole}), 1});
        rows.push_back(
            {k.what, k.kind, 4, paise, viaSaleBill(), "RPTZORMW", joined({foot, halves})});
        rows.push_back(
            {k.what, k.kind, 8, igst, viaSaleBill(), "RPTIGST_D", joined({foot, whole})});
    }
}

// Layout D with a discount of 20 on a line of 200: the gross before the discount, "LESS
// DISCOUNT" and the SUB TOTAL; the sales return reads the discount from its lines as the sale
// does, though it stores them after it.
void addDiscountRows(std::vector<Row>& rows)
{
    const Labels discount = {{"LBL_G_TOT2", "200.00"},
                             {"LBL_DIS_C", "LESS DISCOUNT"},
                             {"LBL_DIS_AMT", "20.00"},
                             {"LBL_TOT_AD_C", "SUB TOTAL"},
                             {"LBL_TOT_AD_V", "180.00"}};
    for (const Kind& k : {kSale, kSalesReturn}) {
        for (const bool igst : {false, true}) {
            const Bill bill{{{"Pen", 1, 200, 12, 10}}, 0, 0, igst};
            rows.push_back({k.what, k.kind, 8, bill, viaSaleBill(),
                            igst ? "RPTIGST_D" : "RPTZORMW_D", discount});
        }
    }
}

TEST_F(FigureForms, EveryFigureOfTheInvoicesPrintsInItsForm)
{
    std::vector<Row> rows;
    addWideRows(rows);
    addLayoutDRows(rows);
    addRetailRows(rows);
    addPageRows(rows);
    addPaiseRows(rows);
    addDiscountRows(rows);
    checkAll(rows);
}

}  // namespace
