// The label table's rows of the page-by-page prints not read before: the purchase return's and the
// breakage entry's, and the dot-matrix RPTIGST_DMP and RPTZORM_DMP_DIS of every kind on layout 1;
// and of the breakage entry's one-page RPTIGST_D.
#include "layout_labels.h"

#include <tuple>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::labels;

namespace {

// The dot-matrix pages of a kind on layout 1: the title, the company block with its fourth line,
// the party lines with the GSTIN, licence and mobile after the kind's captions; on
// RPTZORM_DMP_DIS the cash-or-credit word and the GSTIN after `sgstGstin`.
struct DotMatrixKind {
    const char* what;
    const entry::DocKind* kind;
    const char* title;
    QString line4;
    QString line4OnSgst;
    const char* gstin;
    const char* sgstGstin;
    const char* mobile;
    bool keepsCompany = false;  // "Company" heads the first extra column whatever takes it
};

void addDotMatrixRows(std::vector<Case>& rows)
{
    const DotMatrixKind kinds[] = {
        {"sale", &entry::kSaleKind, "TAX INVOICE", kEmail, kEmail, "GSTIN : ", "", "Ph. No. : "},
        {"sales return", &entry::kSalesReturnKind, "SALES RETURN INVOICE", kTrimmedFourAndEmail,
         kTrimmedFourAndEmail, "GSTIN : ", "GSTIN : ", "Ph. No.  : "},
        {"purchase return", &entry::kPurchaseReturnKind, "PURCHASE RETURN INVOICE",
         kTrimmedFourAndEmail, kTrimmedFourAndEmail, "", "", "", true},
        {"stock journal in", &entry::kStockInKind, "TAX INVOICE", kTrimmedFourAndEmail,
         kTrimmedFourAndEmail, "", "", ""},
        {"breakage and expiry", &entry::kStockOutKind, "TAX INVOICE", kEmail, kTrimmedFourAndEmail,
         "GSTIN : ", "GSTIN : ", "Ph. No.  : "},
    };
    for (const DotMatrixKind& k : kinds) {
        for (const bool igst : {true, false}) {
            Labels l = titled(joined({companyBlock(igst ? k.line4 : k.line4OnSgst),
                                      wideParty(igst ? k.gstin : k.sgstGstin, k.mobile)}),
                              k.title);
            if (!igst)
                l["LBL_PAY_MOD"] = QStringLiteral("CASH");
            if (k.keepsCompany)
                l["LBL_COMP"] = QStringLiteral("Company");
            rows.push_back({k.what, k.kind, igst, 4, 25, igst ? "RPTIGST_DMP" : "RPTZORM_DMP_DIS",
                            igst ? pagesIgst1() : pagesSgst1(), l, true, pagesFooter(igst, 'M')});
        }
    }
}

std::vector<Case> cases()
{
    std::vector<Case> rows;
    addDotMatrixRows(rows);
    // The purchase return's IGST G pages head as its one-page G prints, but for the fourth
    // company line: the address and the e-mail there, the phone in the fifth. Its CGST/SGST G
    // pages show the party's name and address lines alone, and no bill-head field.
    rows.push_back({"purchase return, page by page, IGST, G", &entry::kPurchaseReturnKind, true, 4,
                    25, "RPTIGST_G", pagesIgstG(),
                    oneGPage("PURCHASE RETURN INVOICE", true, kTrimmedFourAndEmail, false), false,
                    pagesFooter(true, 'G')});
    rows.push_back({"purchase return, page by page, CGST/SGST, G", &entry::kPurchaseReturnKind,
                    false, 4, 25, "RPTZORMW_DIS", pagesSgstG(),
                    pages(kTrimmedFourAndEmail, "PURCHASE RETURN INVOICE", false), false,
                    pagesFooter(false, 'G')});
    // The breakage entry's G and D pages: the party's name and address lines, the bill head by the
    // settings.
    for (const auto& [igst, layout, route, family] :
         {std::tuple{true, "RPTIGST_G", pagesIgstG(), 'G'},
          {false, "RPTZORMW_DIS", pagesSgstG(), 'G'},
          {true, "RPTIGST_D", pagesIgstD(), 'D'},
          {false, "RPTZORMW_DIS_D", pagesSgstD(), 'D'}}) {
        rows.push_back({"breakage and expiry, page by page", &entry::kStockOutKind, igst,
                        qint16(family == 'D' ? 8 : 4), 25, layout, route,
                        pages(kEmail, "TAX INVOICE", true), false, pagesFooter(igst, family)});
    }
    // The breakage entry's one-page RPTIGST_D: the licence number in place of the second address
    // line, the mobile and the GSTIN after their captions, the bill head by the settings; in the
    // footer the hidden discount total empty without a discount and no copy of the taxable total.
    Labels footer = wideSaleFooter(true);
    footer.erase(QStringLiteral("LBLSBV"));
    rows.push_back({"breakage and expiry, D, IGST", &entry::kStockOutKind, true, 8, 2, "RPTIGST_D",
                    viaLayoutD(), gPageWithBillHead("Ph. No.  : "), false, footer});
    return rows;
}

TEST_F(LayoutLabels, EveryLabelOfTheFurtherPageByPagePrintsHoldsWhatItsFillGivesIt)
{
    checkAll(cases());
}

}  // namespace
