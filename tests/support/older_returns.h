#pragma once

// Sales returns as an older build stored them, for the tests of what this build makes of them:
// tax-inclusive lines at their rate and amount after the discount.

#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "support/test_settings.h"
#include "support/sale_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

namespace lekha::test {

inline const QString kTaxInclusive = QStringLiteral("SGST-TAXINCL.");

// A tax-inclusive line as the older build priced a sales return's line: its rate and amount
// after the discount with the tax taken out (as the purchase side works them), its discount on
// the price with the tax in it and its taxable value as the sale side works them.
inline entry::Line olderTaxInclusiveLine(const QString& item, double qty, double price, double tax,
                                         double discount, bool taxAfterDiscount)
{
    entry::Line line = saleLine(item, qty, price, tax, discount, "B1", kTaxInclusive);
    entry::priceLine(line, {entry::PricingSide::Sale, true, taxAfterDiscount});
    entry::Line after = line;
    entry::priceLine(after, {entry::PricingSide::Purchase, true, taxAfterDiscount});
    line.PR_A_F_S = after.PR_A_F_S;
    line.AMOUNT = after.AMOUNT;
    return line;
}

// Return `number` to Ravi Stores as the older build stored it: 10 Pen at 59 less 50 % (18 %),
// 3 Ink at 118 less 10 % (5 %) and 1 Book at 40 (5 %), tax-inclusive. Its net took the discount
// off nowhere but in the lines' amounts, and its gross stood before the discount. Leave the
// file at the version before the step that gave such lines their discount back, and reopen it.
inline void storeOlderTaxInclusiveReturn(TestDataFile& file, qint64 number, bool taxAfterDiscount)
{
    entry::DocKind olderKind = entry::kSalesReturnKind;
    olderKind.pricing = entry::PricingSide::Purchase;
    const entry::Document older =
        saleBill(number,
                 {olderTaxInclusiveLine("Pen", 10, 59, 18, 50, taxAfterDiscount),
                  olderTaxInclusiveLine("Ink", 3, 118, 5, 10, taxAfterDiscount),
                  olderTaxInclusiveLine("Book", 1, 40, 5, 0, taxAfterDiscount)},
                 kTaxInclusive);
    const entry::SaveResult saved =
        entry::DocumentStore(olderKind, test::programContext()).save(older, kSaleTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    file.exec("UPDATE \"4DSRR\" SET GROSS = GROSS + D_DISC_TOT WHERE BILL_NO = ?", {number});
}

// The file as it stood before the step that gave an older return's lines their discount back,
// opened again by this build.
inline void reopenAsOlderFile(TestDataFile& file)
{
    file.exec(QStringLiteral("UPDATE schema_version SET version = 25"));
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
}

}  // namespace lekha::test
