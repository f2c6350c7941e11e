// Every label of a print's page header, and of its report footer where the row gives it, read
// back from a document saved through its store with a full company and party: the labels a
// layout's fill writes hold their texts, and every other label keeps the layout's own caption.
// One row per layout, kind and tax path.
#include "layout_labels.h"

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::labels;

namespace {

// Layout 1's RPTIGST and, by format 4, RPTZORM_DMP (with its cash-or-credit word) of a kind
// whose party numbers print after the prefixes given (empty: bare).
struct Layout1Kind {
    const char* what;
    const entry::DocKind* kind;
    const char* title;
    QString line4;
    const char* gstinPrefix;
    const char* mobilePrefix;
};
void addLayout1Rows(std::vector<Case>& rows)
{
    const Layout1Kind kinds[] = {
        {"sale", &entry::kSaleKind, "TAX INVOICE", kEmail, "GSTIN : ", "Ph. No. : "},
        {"sales return", &entry::kSalesReturnKind, "SALES RETURN INVOICE", kTrimmedFourAndEmail,
         "GSTIN : ", "Ph. No.  : "},
        {"purchase return", &entry::kPurchaseReturnKind, "PURCHASE RETURN INVOICE",
         kTrimmedFourAndEmail, "", ""},
        {"stock journal in", &entry::kStockInKind, "TAX INVOICE", kTrimmedFourAndEmail, "", ""},
        {"breakage and expiry", &entry::kStockOutKind, "TAX INVOICE", kEmail,
         "GSTIN : ", "Ph. No.  : "},
    };
    for (const Layout1Kind& k : kinds) {
        const Labels labels = titled(
            joined({companyBlock(k.line4), wideParty(k.gstinPrefix, k.mobilePrefix)}), k.title);
        // The sale empties RPTIGST's "Company" over a free first column; the others keep it.
        const Labels igst =
            k.kind == &entry::kSaleKind ? with(labels, "LBL_COMP", QString()) : labels;
        rows.push_back({k.what, k.kind, true, 4, 2, "RPTIGST", viaLayout1(), igst, true,
                        wideSaleFooter(true)});
        // The stock journal in heads the first column with the caption of the field in it,
        // none over a free one; the others keep the dot-matrix invoice's "Company".
        const Labels dotMatrix =
            k.kind == &entry::kStockInKind ? with(labels, "LBL_COMP", QString()) : labels;
        rows.push_back({k.what, k.kind, false, 4, 2, "RPTZORM_DMP", viaLayout1(),
                        with(dotMatrix, "LBL_PAY_MOD", QStringLiteral("CASH")), true,
                        wideSaleFooter(false)});
    }
}

// RPTZOR by format 1 and RPTZORA5 by format 2, on layout 1 and on layout G, of a kind whose phone
// line on each is given.
struct RetailKind {
    const char* what;  // on layout 1, and on layout G
    const char* whatOnG;
    const entry::DocKind* kind;
    QString phoneOnOne;
    QString phoneOnG;  // null: the kind prints on layout 1 alone
    // The purchase's: the bill's number alone, the e-mail line sixth and the payee terms.
    bool purchase = false;
};
void addRetailRows(std::vector<Case>& rows)
{
    const QString captioned = QStringLiteral("Ph. No. : ") + kMobile;
    const RetailKind kinds[] = {
        {"sale, layout 1", "sale, G", &entry::kSaleKind, QString(), captioned},
        {"sales return, layout 1", "sales return, G", &entry::kSalesReturnKind,
         QStringLiteral("Ph. No.  : ") + kMobile, QStringLiteral("Ph. No.  : ") + kMobile},
        {"purchase, layout 1", nullptr, &entry::kPurchaseKind, kMobile, QString(), true},
        {"stock journal in, layout 1", nullptr, &entry::kStockInKind, kMobile, QString()},
        {"purchase return, layout 1", nullptr, &entry::kPurchaseReturnKind, kMobile, QString()},
    };
    for (const RetailKind& k : kinds) {
        for (const bool g : {false, true}) {
            const QString& phone = g ? k.phoneOnG : k.phoneOnOne;
            if (g && phone.isNull())
                continue;
            for (const qint16 format : {1, 2}) {
                Labels l = retailHead(phone, format == 1 ? 9 : 5);
                Labels footer = journalFooter(k.kind, retailFooter(format == 2));
                if (k.purchase) {
                    l["lblkot"] = QStringLiteral("NUMBER");
                    l["LBLCHD6"] = kEmail;
                    footer = withPayeeTerms(footer);
                }
                rows.push_back({g ? k.whatOnG : k.what, k.kind, false, format, 2,
                                format == 1 ? "RPTZOR" : "RPTZORA5",
                                g ? viaLayoutG() : viaLayout1(), l, !g, footer});
            }
        }
    }
}

std::vector<Case> cases()
{
    std::vector<Case> rows = {
        // Layout G, one page: RPTIGST_G and format 4's RPTZORMW.
        {"sales return, G, IGST", &entry::kSalesReturnKind, true, 4, 2, "RPTIGST_G", viaLayoutG(),
         oneGPage("SALES RETURN INVOICE", false, kAddressAndPhone, false), false, gFooter(true)},
        {"sales return, G, format 4", &entry::kSalesReturnKind, false, 4, 2, "RPTZORMW",
         viaLayoutG(), oneGPage("SALES RETURN INVOICE", false, kAddressAndPhone, true), false,
         gFooter(false)},
        {"purchase return, G, IGST", &entry::kPurchaseReturnKind, true, 4, 2, "RPTIGST_G",
         viaLayoutG(), oneGPage("PURCHASE RETURN INVOICE", true, kAddressAndPhone, false), false,
         gFooter(true)},
        {"purchase return, G, format 4", &entry::kPurchaseReturnKind, false, 4, 2, "RPTZORMW",
         viaLayoutG(), oneGPage("PURCHASE RETURN INVOICE", true, kTrimmedFourAndEmail, true), false,
         gFooter(false)},
        {"sale, G, IGST", &entry::kSaleKind, true, 4, 2, "RPTIGST_G", viaLayoutG(),
         gPageWithBillHead("Ph. No. : "), false, gFooter(true)},
        {"sale, G, format 4", &entry::kSaleKind, false, 4, 2, "RPTZORMW", viaLayoutG(),
         gPageWithBillHead("Ph. No. : "), false, gFooter(false)},
        {"stock journal in, G, IGST", &entry::kStockInKind, true, 4, 2, "RPTIGST_G", viaLayoutG(),
         oneGPage("TAX INVOICE", true, kTrimmedFourAndEmail, false), false, gFooter(true)},
        {"stock journal in, G, format 4", &entry::kStockInKind, false, 4, 2, "RPTZORMW",
         viaLayoutG(), oneGPage("TAX INVOICE", true, kTrimmedFourAndEmail, true), false,
         gFooter(false)},
        // Layout D, one page (format 8).
        {"sale, D, IGST", &entry::kSaleKind, true, 8, 2, "RPTIGST_D", viaLayoutD(),
         onePageD("TAX INVOICE", true, "Ph. No. : "), false, wideSaleFooter(true)},
        {"sale, D, CGST/SGST", &entry::kSaleKind, false, 8, 2, "RPTZORMW_D", viaLayoutD(),
         onePageD("TAX INVOICE", false, ""), false, wideSaleFooter(false)},
        {"sales return, D, IGST", &entry::kSalesReturnKind, true, 8, 2, "RPTIGST_D", viaLayoutD(),
         onePageD("SALE RETURN INVOICE", true, "Ph. No.  : "), false, wideSaleFooter(true)},
        {"sales return, D, CGST/SGST", &entry::kSalesReturnKind, false, 8, 2, "RPTZORMW_D",
         viaLayoutD(), onePageD("SALES RETURN INVOICE", false, ""), false, wideSaleFooter(false)},
        // Page by page.
        {"sale, page by page, IGST, G", &entry::kSaleKind, true, 4, 25, "RPTIGST_G", pagesIgstG(),
         pages(kEmail, "TAX INVOICE", true), false, pagesFooter(true, 'G')},
        {"sale, page by page, CGST/SGST, G", &entry::kSaleKind, false, 4, 25, "RPTZORMW_DIS",
         pagesSgstG(), pages(kEmail, "TAX INVOICE", true), false, pagesFooter(false, 'G')},
        {"sale, page by page, IGST, D", &entry::kSaleKind, true, 8, 25, "RPTIGST_D", pagesIgstD(),
         pages(kEmail, "TAX INVOICE", true), false, pagesFooter(true, 'D')},
        {"sale, page by page, CGST/SGST, D", &entry::kSaleKind, false, 8, 25, "RPTZORMW_DIS_D",
         pagesSgstD(), pages(kEmail, "TAX INVOICE", true), false, pagesFooter(false, 'D')},
        {"purchase, layout 1, IGST", &entry::kPurchaseKind, true, 4, 2, "RPTIGST", viaLayout1(),
         with(purchaseHead("TAX INVOICE"), "LBLPHD4", kMobile), true},
        {"purchase, layout 1, format 4", &entry::kPurchaseKind, false, 4, 2, "RPTZORM_DMP",
         viaLayout1(),
         with(with(with(purchaseHead("PURCHASE INVOICE"), "LBL_P_GSTN", kPartyGstin), "LBL_P_DL",
                   kLicence),
              "LBL_P_MOB", kMobile),
         true},
        {"purchase return, layout 1, format 3", &entry::kPurchaseReturnKind, false, 3, 2,
         "RPTZORMW", viaLayout1(),
         [] {
             Labels l = joined({companyBlock(kUntrimmedFourAndEmail), partyNameAndAddress()});
             l["LBLBLHD"] = QStringLiteral("PURCHASE RETURN INVOICE");
             l["LBLPHD4"] = QStringLiteral("D.L.No ") + kLicence;
             l["LBLPHD5"] = QStringLiteral("GSTIN : ") + kPartyGstin;
             for (int n = 1; n <= 9; ++n)
                 l[QStringLiteral("LBLBHD%1").arg(n)] = QString();
             l["LBLBHD10"] = QStringLiteral("CASH");
             return l;
         }(),
         true, gFooter(false)},
        // REPRINT's format 3 of the sales return on layout 1: the fourth company line as it
        // stands, two blanks and the phone line; the bill head's fourth field the payment mode.
        {"sales return, layout 1, format 3", &entry::kSalesReturnKind, false, 3, 2, "RPTZORMW",
         viaReprint(),
         [] {
             Labels l = joined({companyBlock(kUntrimmedFourAndPhone), partyNameAndAddress()});
             l["LBLBLHD"] = QStringLiteral("SALES RETURN INVOICE");
             l["LBLPHD4"] = QStringLiteral("D.L.No ") + kLicence;
             l["LBLPHD5"] = QStringLiteral("GSTIN : ") + kPartyGstin;
             for (int n = 1; n <= 9; ++n)
                 l[QStringLiteral("LBLBHD%1").arg(n)] = n == 4 ? QStringLiteral("CASH") : QString();
             return l;
         }(),
         true, gFooter(false)},
        {"sales return, page by page, IGST, G", &entry::kSalesReturnKind, true, 4, 25, "RPTIGST_G",
         pagesIgstG(), pages(kTrimmedFourAndEmail, "SALES RETURN INVOICE", false), false,
         pagesFooter(true, 'G')},
        {"sales return, page by page, CGST/SGST, G", &entry::kSalesReturnKind, false, 4, 25,
         "RPTZORMW_DIS", pagesSgstG(), pages(kTrimmedFourAndEmail, "SALES RETURN INVOICE", true),
         false, pagesFooter(false, 'G')},
        {"breakage and expiry, IGST, G", &entry::kStockOutKind, true, 4, 2, "RPTIGST_G",
         viaLayoutG(), gPageWithBillHead("Ph. No.  : "), false, gFooter(true)},
        {"breakage and expiry, format 4, G", &entry::kStockOutKind, false, 4, 2, "RPTZORMW",
         viaLayoutG(), gPageWithBillHead("Ph. No.  : "), false, gFooter(false)},
        {"stock journal in, page by page, CGST/SGST, D", &entry::kStockInKind, false, 8, 25,
         "RPTZORMW_DIS_D", pagesSgstD(), pages(kEmail, "TAX INVOICE", true), false,
         pagesFooter(false, 'D')},
        {"stock journal in, page by page, CGST/SGST, G", &entry::kStockInKind, false, 4, 25,
         "RPTZORMW_DIS", pagesSgstG(), pages(kTrimmedFourAndEmail, "TAX INVOICE", false), false,
         pagesFooter(false, 'G')},
        {"stock journal in, page by page, IGST, G", &entry::kStockInKind, true, 4, 25, "RPTIGST_G",
         pagesIgstG(), pages(kTrimmedFourAndEmail, "TAX INVOICE", false), false,
         pagesFooter(true, 'G')},
    };
    addLayout1Rows(rows);
    addRetailRows(rows);
    return rows;
}

TEST_F(LayoutLabels, EveryHeaderAndFooterLabelHoldsWhatItsLayoutsFillGivesIt)
{
    checkAll(cases());
}

}  // namespace
