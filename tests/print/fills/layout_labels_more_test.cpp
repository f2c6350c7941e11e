// The label table's further rows: the retail layouts of the kinds the first table leaves out.
#include "layout_labels.h"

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
    QString a5Heading;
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
                            retailFooter(format == 2)});
        }
    }
    return rows;
}

TEST_F(LayoutLabels, EveryRetailLabelOfTheFurtherKindsHoldsWhatItsFillGivesIt)
{
    qint64 number = 6;
    for (const Case& c : cases())
        check(c, ++number);  // each row a number of its own
}

}  // namespace
