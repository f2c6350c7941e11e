#include "engine/entry/kinds.h"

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
            break;  // an edition's kind lives with its edition
    }
    return nullptr;
}

}  // namespace lekha::entry
