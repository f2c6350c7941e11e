#include "engine/entry/doc_kind.h"

#include "engine/db/database.h"
#include "engine/entry/document.h"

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
        case DocKindId::TableBill:
            break;  // an edition's kind lives with its edition
    }
    return nullptr;
}

BoxNumber boxNumber(const DocKind& kind, const QString& text)
{
    switch (kind.numberBox) {
        case NumberBoxReading::Whole:
            return {parseNumber(text)};
        case NumberBoxReading::Leading:
            return {leadingNumber(text)};
        case NumberBoxReading::LeadingWhole:
            break;
    }
    if (const qint64 whole = parseNumber(text))
        return {whole};
    return {leadingDigits(text), false};
}

QString kindTable(const DocKind& kind, const char* base)
{
    const QString name = QString::fromLatin1(base);
    return kind.unprefixed ? db::quoted(name) : db::yt(name);
}

bool storesSign(const DocKind& kind)
{
    for (const char* c : kind.lineColumns)
        if (qstricmp(c, "D_QTY_SIN") == 0)
            return true;
    return false;
}

}  // namespace lekha::entry
