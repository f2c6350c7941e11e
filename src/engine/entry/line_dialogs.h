#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/db/result.h"
#include "engine/entry/box_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/pricing.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::dialogs {

// The line dialogs of the entry windows (price and discount, alternate unit, batch and
// expiry, batch opening stock, the batch pick): what they show of the line they were opened
// for and what they write into it. Each dialog is given its document and row and writes only
// there.

// What the entry window hands over with a line: the dialogs' boxes and captions.
struct HandOver {
    bool twoUnits = false;  // the line's second unit differs from its first
    // the price and discount dialog
    std::optional<QString> priceCaption;  // "Price/ " and the unit; single-unit lines only
    QString TXTPRICE, TXTDIS, TXT_SCH1, TXT_SCH2;
    // the alternate-unit dialog (two-unit lines)
    QString TXTCNVF, LBL1, LBL2, LBL3, LBL4, TXTAQTY, TXTAPR;
};
HandOver handOver(const entry::DocKind& kind, const entry::Line& line, int gridRow);

// The line's quantity in its second unit: QTY x CNVF as plain digits when the factor counts
// second units per first unit ("PCS/BOX": 3 BOX are 36 PCS), else QTY / CNVF in the "#.##"
// mask with a 0 before a figure below 1 (8 PCS are 0.67 BOX). "0" when it cannot be worked out.
QString alternateQuantityText(const entry::Line& line);
// A price per second unit as a price per first unit by the factor `factor`, the same way
// round: 5 a PCS at 10 PCS a BOX is 50; 24 at 12 the other way is "2.".
QString mainUnitPriceText(const entry::Line& line, double price, double factor);

// A number as the dialogs read a box: grouping commas ignored, the number the text begins
// with, 0 when it begins with none.
double boxNumber(const QString& text);

// The alternate-unit dialog's price `price` into the line as the dialog keeps it: in the amount
// text (two decimals, grouped; 12.346 is 12.35, 12.345 is 12.34), which it shows again when
// it opens on the line ("1,234.50").
void keepAlternatePrice(entry::Line& line, double price);

// The price and discount dialog's finish: the price, scheme and discount into the line, the
// line priced afresh. A refusal (a discount above 100 %) comes back and the line is left as it
// was.
std::optional<QString> finishPrice(entry::Line& line, const QString& price, const QString& sch1,
                                   const QString& sch2, const QString& discount,
                                   const entry::PricingRules& rules);

// The six boxes of the batch and expiry dialog.
struct BatchFields {
    QString BATCH, EXP_DT, MFG_DT, MRP, SALE_PRICE, PACKING;
};
BatchFields batchFieldsOf(const entry::Line& line);
// A sales return's batch as the customer bought it: the expiry, manufacturing date, MRP, sale
// price and packing of the latest line of the working year's sales that sold `batch` of `item`
// to `party` (the batch itself as typed). None when no such sale is stored; the failure when the
// sales cannot be read.
db::Result<std::optional<BatchFields>> soldBatch(const db::Books& books, const QString& item,
                                                 const QString& batch, const QString& party);
inline constexpr char kSoldBatchUnreadable[] = "THE BATCH SOLD COULD NOT BE READ";
// Into the line; an empty box writes a single blank.
void writeBatchFields(entry::Line& line, const BatchFields& fields);

// One batch of a product in the working year's batch stock.
struct BatchRow {
    QString MRP, SALE_PRICE, STOCK, BATCH, EXPIRY, MFGDT, PACK, D_PUR_PRICE, scheme;
    QString SG_NAME;  // the stock lists only
    double stock = 0;
};
// The batches of `item` with stock above 0, in the order stored; every product's batches in
// stock, by product name, when `item` is none. The failure (heading books::kStockUnreadable)
// when the batch stock cannot be read: no batch is then "none in stock".
db::Result<std::vector<BatchRow>> batchesInStock(const db::Books& books,
                                                 const std::optional<QString>& item);
// The picked batch into the line: MRP, sale price (also the price before discount), batch,
// expiry, manufacturing date and packing. A batch without a sale price leaves the line's price.
void pickBatch(entry::Line& line, const BatchRow& batch);
// A line that names no batch row of its product takes the product's only batch in stock at
// once, as the batch pick would (true); with none or several in stock the clerk picks (false).
// The failure, the line untouched, when the batch stock cannot be read.
db::Result<bool> takeOnlyBatch(const db::Books& books, entry::Line& line);
// A line of `kind`, which takes stock from batch rows it does not make, built without the item
// grid (an order, an edit row): the only batch in stock is taken (takeOnlyBatch); true when
// several are in stock and the clerk is to pick one; the failure when the stock cannot be read.
db::Result<bool> batchToPick(const db::Books& books, const entry::DocKind& kind, entry::Line& line);

inline constexpr const char* kNearReorder = " YOUR STOCK IS NEAR TO REORDER LEVEL";
inline constexpr const char* kShortExpiry = " THIS PRODUCT IS SHORT EXPIRY";
// The product's re-order level is set and the batch's stock is at or below it.
bool nearReorder(double stock, double reorderLevel);
// An expiry typed as "MM/YY" (or "MM/YYYY") falls in or before the month `d_exp_mn` months
// after `today`'s.
bool shortExpiry(const QString& expiry, const QDate& today, int d_exp_mn);

// What the batch opening-stock window's save refuses of the stock typed for a batch of `item`,
// in the product master's words for its opening stock (masters::openingStockProblem, after
// "ERROR"), the box named by the context's caption D_OTH_FLD3: a stock that is no number or too
// large for the master, alone or added to the product's opening in the context's books. Empty
// when it is taken.
QString batchOpeningProblem(const Context& context, const QString& item, double stock);

// The batch opening-stock window's save of a batch into the context's batch stock, in one
// transaction: the product and batch names trimmed as the masters and the store trim them (a
// batch of blanks is refused with kInvalidBatch, a stock by batchOpeningProblem); a new batch is
// inserted with the typed stock as its opening stock (kept in D_OP_STOCK as well) and the product
// master's opening rises by it, so that the batch rows and the stock statement count the same
// opening; an existing one takes the typed prices, dates and packing and its purchases (or, for a
// minus line, its purchase returns) counted again, then its stock by the stock formula. The error
// text comes back on failure, and nothing is written.
inline constexpr const char* kInvalidBatch = "INVALIED BATCH FOUND";
inline constexpr const char* kStockNotAboveZero = "STOCK MUST BE >0 ";
std::optional<QString> saveBatchStock(const Context& context, const QString& item,
                                      const BatchFields& fields, double stock, double factor,
                                      bool minusLine);

}  // namespace lekha::dialogs
