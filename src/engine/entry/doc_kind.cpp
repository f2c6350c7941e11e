#include "engine/entry/doc_kind.h"

namespace lekha::entry {

const DocKind* docKind(DocKindId id)
{
    switch (id) {
        case DocKindId::Sale:
            return &kSaleKind;
        case DocKindId::Purchase:
            return &kPurchaseKind;
        case DocKindId::SalesReturn:
            return &kSalesReturnKind;
        case DocKindId::PurchaseReturn:
            return &kPurchaseReturnKind;
        case DocKindId::StockIn:
            return &kStockInKind;
        case DocKindId::StockOut:
            return &kStockOutKind;
    }
    return nullptr;
}

}  // namespace lekha::entry
