/*
 * Finds the rows of a trading kind, by its id or by the document kind a register names.
 */
#include "engine/entry/kinds.h"

#include "engine/entry/doc_kind.h"

namespace lekha::entry {

const KindRows* kindRows(DocKindId id)
{
    switch (id) {
        case DocKindId::Sale:
            return &kSaleRows;
        case DocKindId::Purchase:
            return &kPurchaseRows;
        case DocKindId::SalesReturn:
            return &kSalesReturnRows;
        case DocKindId::PurchaseReturn:
            return &kPurchaseReturnRows;
        case DocKindId::StockIn:
            return &kStockInRows;
        case DocKindId::StockOut:
            return &kStockOutRows;
        case DocKindId::TableBill:
            // The break leads to the nullptr at the end.
            break;  // an edition's kind lives with its edition
    }
    return nullptr;
}

const KindRows* kindRows(books::DocumentKind document)
{
    // rows is used without a null test, so each id in kTradingKinds needs a case above that
    // returns its rows.
    for (DocKindId id : kTradingKinds)
        if (const KindRows* rows = kindRows(id); rows->doc.document == document)
            return rows;
    return nullptr;
}

}  // namespace lekha::entry
