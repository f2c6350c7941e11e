#include "engine/entry/doc_kind.h"
#include "engine/entry/signed_lines.h"

#include "engine/db/database.h"
#include "support/signed_bills.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

// The sums of the signed columns over one stored document of the kind, joined by '|'.
QString sums(SignedBills& b, const entry::DocKind& kind, qint64 number)
{
    return b.file
        .scalar(QStringLiteral("SELECT SUM(SIGNED_QTY) || '|' || SUM(SIGNED_TAXABLE) || '|' || "
                               "SUM(SIGNED_TAX) || '|' || SUM(SIGNED_CGST) || '|' || "
                               "SUM(SIGNED_SGST) || '|' || SUM(SIGNED_AMOUNT) || '|' || "
                               "SUM(SIGNED_DISCOUNT) || '|' || SUM(SIGNED_NET) || '|' || "
                               "SUM(SIGNED_GROSS) || '|' || SUM(SIGNED_LINE_DISCOUNT) FROM %1 "
                               "WHERE BILL_NO = ?")
                    .arg(books::signedLines(test::workingBooks(), kind)),
                {number})
        .toString();
}

}  // namespace

TEST(SignedLines, AMinusLineCountsNegativeInEveryValue)
{
    SignedBills b;
    ASSERT_TRUE(b.penWithMinusLine(entry::kSaleKind, 1).saved);
    EXPECT_EQ(sums(b, entry::kSaleKind, 1).toStdString(),
              "8.0|800.0|144.0|72.0|72.0|800.0|0.0|800.0|800.0|0.0");
    EXPECT_DOUBLE_EQ(b.storedNet(entry::kSaleKind, 1), 944);
}

TEST(SignedLines, TheLineDiscountFallsOnTheSideItsKindPricesFrom)
{
    // The sale's and the sales return's amount is before the discount, the others' after it. The
    // purchase side taxes the amount after the discount (stored net 1,062), the sale side the
    // amount before it unless the settings say otherwise (1,000 + 180 - 100).
    struct Case {
        const entry::DocKind* kind;
        const char* sums;
        double net;
    };
    const char* after = "10.0|900.0|162.0|81.0|81.0|900.0|0|900.0|1000.0|100.0";
    const char* before = "10.0|1000.0|180.0|90.0|90.0|1000.0|100.0|900.0|1000.0|100.0";
    const Case cases[] = {
        {&entry::kSaleKind, before, 1080},    {&entry::kSalesReturnKind, before, 1080},
        {&entry::kPurchaseKind, after, 1062}, {&entry::kPurchaseReturnKind, after, 1062},
        {&entry::kStockInKind, after, 1062},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->lineTable);
        SignedBills b;
        ASSERT_TRUE(b.riceLessTenPerCent(*c.kind, 1).saved);
        EXPECT_EQ(sums(b, *c.kind, 1).toStdString(), c.sums);
        EXPECT_DOUBLE_EQ(b.storedNet(*c.kind, 1), c.net);
    }
}
