#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/document.h"

#include <QString>

#include <optional>

namespace lekha::entry {

// What a line takes from the year's product master (SCHEEM) when a product is put into it.
struct ProductForLine {
    QString SG_CODE;
    QString SG_NAME;
    QString DUN;   // main unit
    QString DAUN;  // alternate unit
    double OP_BAL = 0;
    double DALT_OP_BAL = 0;
    double DCNVF = 0;
    QString DCNV_TY;
    double TAX = 0;  // the whole GST rate, the line's IGST rate
    double DCGSTP = 0;
    double DSGSTP = 0;
    QString DHSN;
    QString DBRAND;
    // what a sale line takes besides
    double PRICE = 0;
    double SDISP = 0;
    std::optional<double> D_MRP;  // none where the master holds no figure
    double DRDL = 0;              // re-order level
    QString D_PD_TY;              // "Y": a stock item
};

// The product stored under `name` (SG_NAME, letter case not counting); none when there is no
// such product.
db::Result<std::optional<ProductForLine>> productForLine(const db::Books& books,
                                                         const QString& name);
// The product stored under the code `code` (SG_CODE); none as above.
db::Result<std::optional<ProductForLine>> productForCode(const db::Books& books,
                                                         const QString& code);

// Each named line's product type (d_pd_ty) as the product master holds it, for a document whose
// line table stores none: a product no longer in the master counts as a stock item ("Y"), as a
// line saved without a type does. The failure when the master cannot be read.
db::Result<void> typesFromProducts(const db::Books& books, Document& doc);

// The packing a product gives its line: "1X" and the conversion factor ("1X12", "1X0").
QString packingOf(double DCNVF);

// Puts the product into the line of item-grid row `gridRow` (1 to Document::kMaxLines; the
// line's serial SL is that row): code, name, units, opening stocks, conversion, tax rates
// (whatever the grid shows of them), HSN code, brand and packing, and a price of 0; the line's
// other values stay. Returns the line's index (the row less one), or -1 for a row out of range.
// The caller recalculates afterwards.
int datasv(Document& doc, int gridRow, const ProductForLine& product);

}  // namespace lekha::entry
