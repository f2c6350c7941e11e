#include "engine/entry/doc_kind.h"

#include <QByteArray>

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

bool storesSign(const DocKind& kind)
{
    for (const char* c : kind.lineColumns)
        if (qstricmp(c, "D_QTY_SIN") == 0)
            return true;
    return false;
}

}  // namespace lekha::entry
