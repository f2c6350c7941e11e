// The label table's further rows: the retail layouts of the kinds the first table leaves out.
#include "layout_labels.h"

#include <tuple>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::labels;

namespace {

// RPTZOR by format 1 and RPTZORA5 by format 2 of a kind on one family, its phone line and the
// half sheet's heading given (null: the layout's own).
struct RetailRow {
    const char* what;
    const entry::DocKind* kind;
    bool layout1;
    QString phone;
    QString a5Heading{};
};

std::vector<Case> cases()
{
    // The stock-out's phone line is the mobile after its caption on all four; its half sheet
    // on layout 1 heads with the sale type itself.
    const QString stockOutPhone = QStringLiteral("Ph. No.  : ") + kMobile;
    const RetailRow kinds[] = {
        {"breakage and expiry, layout 1", &entry::kStockOutKind, true, stockOutPhone,
         QStringLiteral("SGST")},
        {"breakage and expiry, G", &entry::kStockOutKind, false, stockOutPhone},
        {"purchase return, G", &entry::kPurchaseReturnKind, false, kMobile},
        {"stock journal in, G", &entry::kStockInKind, false, kMobile},
    };
    std::vector<Case> rows;
    for (const RetailRow& k : kinds) {
        for (const qint16 format : {1, 2}) {
            Labels head = retailHead(k.phone, format == 1 ? 9 : 5);
            if (format == 2 && !k.a5Heading.isNull())
                head["LBLBLHD"] = k.a5Heading;
            rows.push_back({k.what, k.kind, false, format, 2, format == 1 ? "RPTZOR" : "RPTZORA5",
                            k.layout1 ? viaLayout1() : viaLayoutG(), head, k.layout1,
                            journalFooter(k.kind, retailFooter(format == 2))});
        }
    }
    // Format 3's RPTZORMW on G of the returns: the family-1 party lines, the fourth company line
    // as it stands with the e-mail, the payment mode in the fourth field; in the footer the
    // hidden discount total as a plain number and the hidden SGST total.
    for (const auto& [what, kind, title] :
         {std::tuple{"sales return, G, format 3", &entry::kSalesReturnKind, "SALES RETURN INVOICE"},
          {"purchase return, G, format 3", &entry::kPurchaseReturnKind,
           "PURCHASE RETURN INVOICE"}}) {
        Labels l = joined({companyBlock(kUntrimmedFourAndEmail), partyNameAndAddress()});
        l["LBLBLHD"] = QString::fromLatin1(title);
        l["LBLPHD4"] = QStringLiteral("D.L.No ") + kLicence;
        l["LBLPHD5"] = QStringLiteral("GSTIN : ") + kPartyGstin;
        for (int n = 1; n <= 9; ++n)
            l[QStringLiteral("LBLBHD%1").arg(n)] = n == 4 ? QStringLiteral("CASH") : QString();
        Labels footer = gFooter(false);
        footer["LBL_DIS_TOT"] = QStringLiteral("0");
        footer["LBL_SGST_TOT"] = QStringLiteral("6.00");
        rows.push_back({what, kind, false, 3, 2, "RPTZORMW", viaLayoutG(), l, false, footer});
    }
    // The breakage entry's own layout D: the company's e-mail in the fourth line, the second
    // address line, the licence number alone and the GSTIN line, the bill head by the settings;
    // in the footer the hidden discount total as a plain number and the SGST total, no hidden
    // gross.
    Labels d = joined({companyBlock(kEmail), billInformationFields(), partyNameAndAddress()});
    d["LBLBLHD"] = QStringLiteral("TAX INVOICE");
    d["LBLPHD4"] = kLicence;
    d["LBLPHD5"] = QStringLiteral("GSTIN : ") + kPartyGstin;
    Labels dFooter = wideSaleFooter(false);
    dFooter["LBL_G_TOT"] = QString();
    dFooter["LBL_DIS_TOT"] = QStringLiteral("0");
    dFooter["LBL_SGST_TOT"] = QStringLiteral("6.00");
    rows.push_back({"breakage and expiry, D", &entry::kStockOutKind, false, 8, 2, "RPTEST",
                    viaLayoutD(), d, false, dFooter});
    // The purchase return's layout D: the e-mail in the fourth company line, the bill head by the
    // settings; on RPTIGST_D the licence number, the mobile and the GSTIN bare, on RPTZORMW_D the
    // second address line, the licence number after a blank and the GSTIN after its caption.
    for (const bool igst : {true, false}) {
        Labels l = joined({companyBlock(kEmail), billInformationFields(), partyNameAndAddress()});
        l["LBLBLHD"] = QStringLiteral("PURCHASE RETURN INVOICE");
        l["LBLPHD3"] = igst ? kLicence : kAddress2;
        l["LBLPHD4"] = igst ? kMobile : u' ' + kLicence;
        l["LBLPHD5"] = igst ? kPartyGstin : QStringLiteral("GSTIN : ") + kPartyGstin;
        // In the footer the IGST layout leaves the column total as the layout has it; the
        // CGST/SGST one leaves the hidden gross so and shows the discount cell as "0".
        Labels footer = wideSaleFooter(igst);
        if (igst) {
            footer.erase(QStringLiteral("LBLSBV"));
        } else {
            footer.erase(QStringLiteral("LBL_G_TOT"));
            footer["LBL_DIS_TOT"] = QStringLiteral("0");
        }
        rows.push_back({"purchase return, D", &entry::kPurchaseReturnKind, igst, 8, 2,
                        igst ? "RPTIGST_D" : "RPTZORMW_D", viaLayoutD(), l, false, footer});
    }
    // The stock journal in's layout D: the e-mail in the fourth company line, the bill head by
    // the settings; after the name and first address line, on RPTIGST_D the licence, mobile and
    // GSTIN bare, on RPTZORMW_D the second address line, the licence bare and the GSTIN after
    // its caption. In the footer the gross on its visible line alone and the company's tax
    // number without its caption (the hidden totals row and LBLTINC keep the layout's).
    for (const bool igst : {true, false}) {
        Labels footer = wideSaleFooter(igst);
        for (const char* kept : {"LBLTINC", "LBL_G_TOT", "LBLSBV"})
            footer.erase(QString::fromLatin1(kept));
        Labels head = pages(kEmail, "TAX INVOICE", true);
        head["LBLPHD3"] = igst ? kLicence : kAddress2;
        head["LBLPHD4"] = igst ? kMobile : kLicence;
        head["LBLPHD5"] = igst ? kPartyGstin : QStringLiteral("GSTIN : ") + kPartyGstin;
        rows.push_back({"stock journal in, D", &entry::kStockInKind, igst, 8, 2,
                        igst ? "RPTIGST_D" : "RPTZORMW_D", viaLayoutD(), head, false, footer});
    }
    return rows;
}

TEST_F(LayoutLabels, EveryRetailLabelOfTheFurtherKindsHoldsWhatItsFillGivesIt)
{
    checkAll(cases());
}

}  // namespace
