#pragma once

#include "engine/entry/doc_kind_id.h"

#include <QString>

namespace lekha::db {
class Books;
}

namespace lekha::entry {

// A kind's whole row (DocKind) is in doc_kind.h; a caller that only names a kind, or asks for
// its tables, needs no more than this.
struct DocKind;

// Which side of the trade a document prices from. The sale side shows and sums the line
// amounts before discount (the discount total is taken off the net); the purchase side
// shows and sums them after discount (the gross is TOT + DIS_TOT and the net never takes
// DIS_TOT off again).
enum class PricingSide { Sale, Purchase };

// The sale bill (window FRMNKOTO).
extern const DocKind kSaleKind;
// The supplier's bill (window FRMPUR2): priced after discount, one paid-amount box, no bill
// information, and nothing printed on saving.
extern const DocKind kPurchaseKind;

// The customer's goods coming back (window FRMSRR2): priced as the sale, one paid-amount box,
// no bill information; its lines bring stock in and mark the serials they bring back.
extern const DocKind kSalesReturnKind;

// Goods taken into stock by journal (window FRMST_J): priced and totalled as the purchase, its
// quantities the batches' opening stock, posted as a challan under the purchase key column.
extern const DocKind kStockInKind;

// Goods leaving the stock by journal: breakage, expiry, a challan and the like (window
// FRMST_J_OUT): priced and posted as the sale, as a challan under the sale's key column, one
// paid-amount box; its lines take stock out of the batch rows that exist and mark the serials
// they take.
extern const DocKind kStockOutKind;

// The goods going back to the supplier (window FRMPRR2): priced as the purchase, one
// paid-amount box; its lines take stock out of the batch rows that exist and mark the serials
// they send back.
extern const DocKind kPurchaseReturnKind;

// The row of the id: the six trading kinds; nullptr for an edition's kind, whose row lives with
// its edition.
const DocKind* docKind(DocKindId id);

// A table of the kind as statements name it: year-prefixed, or unprefixed for `unprefixed`.
QString kindTable(const db::Books& books, const DocKind& kind, const char* base);

// What a caller that names a kind needs of its row, without the row. Table names are the
// year-prefixed base names ("SALES", "DSALE").
DocKindId kindId(const DocKind& kind);
const char* kindWindowName(const DocKind& kind);  // "FRMNKOTO"
const char* kindLineTable(const DocKind& kind);
const char* kindHeaderTable(const DocKind& kind);
const char* kindNumberColumn(const DocKind& kind);  // "BILL_NO"
PricingSide kindPricing(const DocKind& kind);
// The goods are posted as debits: the purchase side, whose bills payments settle.
bool kindTradeDebited(const DocKind& kind);

// The kind's line table keeps a line's minus mark (D_QTY_SIN); the others have no such column.
bool storesSign(const DocKind& kind);
// The kind's line table keeps a line's product type (d_pd_ty).
bool storesProductType(const DocKind& kind);

}  // namespace lekha::entry
