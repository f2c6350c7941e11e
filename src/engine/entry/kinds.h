#pragma once

#include "engine/base/complete_rows.h"
#include "engine/books/document_kind.h"
#include "engine/entry/doc_kind_id.h"

namespace lekha::entry {

struct DocKind;
struct EditMode;
struct InvoiceStyle;
struct OneBoxFrame;

// Every row of a document kind, side by side in the kind's own file: what its documents do,
// the one-payment-box window's values, what its invoice prints, and its bill edit window.
struct KindRows {
    const DocKind& doc;
    const OneBoxFrame* frame;   // nullptr: the kind's window is its own (the sale's)
    const InvoiceStyle* style;  // nullptr: the kind prints no invoice
    const EditMode* edit;       // nullptr: no register opens the kind in a bill edit window
};

extern const KindRows kSaleRows;
extern const KindRows kPurchaseRows;
extern const KindRows kSalesReturnRows;
extern const KindRows kPurchaseReturnRows;
extern const KindRows kStockInRows;
extern const KindRows kStockOutRows;

// The rows of the id: the six trading kinds; nullptr for an edition's kind, whose row lives with
// its edition.
const KindRows* kindRows(DocKindId id);

// The rows of the trading kind whose documents a ledger or register row names so; nullptr for a
// voucher's or a note's.
const KindRows* kindRows(books::DocumentKind document);

// The six trading kinds, in the order of their ids.
inline constexpr DocKindId kTradingKinds[] = {DocKindId::Sale,           DocKindId::Purchase,
                                              DocKindId::SalesReturn,    DocKindId::PurchaseReturn,
                                              DocKindId::StockIn,        DocKindId::StockOut};

}  // namespace lekha::entry
