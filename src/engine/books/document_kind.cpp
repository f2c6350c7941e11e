#include "engine/books/document_kind.h"

namespace lekha::books {

namespace {

struct Type {
    const char* etype;
    DocumentKind kind;
};
const Type kTypes[] = {
    {"SALES", DocumentKind::Sale},
    {"PURCHASE", DocumentKind::Purchase},
    {"SALE RET", DocumentKind::SaleReturn},
    {"SALES RET", DocumentKind::SaleReturn},
    {"PUR. RET.", DocumentKind::PurchaseReturn},
    {"PURC RET", DocumentKind::PurchaseReturn},
    {"PAYMENT", DocumentKind::Payment},
    {"RECEIVE", DocumentKind::Receipt},
    {"JOURNAL", DocumentKind::Journal},
    {"CONTRA", DocumentKind::Contra},
};

}  // namespace

std::optional<DocumentKind> documentKindOf(const QString& etype)
{
    for (const Type& t : kTypes)
        if (etype.compare(QLatin1String(t.etype), Qt::CaseSensitive) == 0)
            return t.kind;
    return std::nullopt;
}

QStringList typesOf(DocumentKind kind)
{
    QStringList types;
    for (const Type& t : kTypes)
        if (t.kind == kind)
            types << QString::fromLatin1(t.etype);
    return types;
}

std::optional<BillTables> billTablesOf(DocumentKind kind)
{
    switch (kind) {
        case DocumentKind::Sale:
            return BillTables{"SALES", "DSALE"};
        case DocumentKind::Purchase:
            return BillTables{"PUR", "DPUR"};
        case DocumentKind::SaleReturn:
            return BillTables{"SRR", "DSRR"};
        case DocumentKind::PurchaseReturn:
            return BillTables{"PRR", "DPRR"};
        default:
            return std::nullopt;
    }
}

QString kindName(DocumentKind kind)
{
    switch (kind) {
        case DocumentKind::Sale:
            return QStringLiteral("SALE");
        case DocumentKind::Purchase:
            return QStringLiteral("PURCHASE");
        case DocumentKind::SaleReturn:
            return QStringLiteral("SALE RETURN");
        case DocumentKind::PurchaseReturn:
            return QStringLiteral("PURCHASE RETURN");
        case DocumentKind::Payment:
            return QStringLiteral("PAYMENT");
        case DocumentKind::Receipt:
            return QStringLiteral("RECEIPT");
        case DocumentKind::Journal:
            return QStringLiteral("JOURNAL");
        case DocumentKind::Contra:
            return QStringLiteral("CONTRA");
        case DocumentKind::StockIn:
            return QStringLiteral("STOCK JOURNAL");
        case DocumentKind::StockOut:
            return QStringLiteral("BREAKAGE/EXPIRY");
        case DocumentKind::DebitNote:
            return QStringLiteral("DEBIT NOTE");
        case DocumentKind::CreditNote:
            return QStringLiteral("CREDIT NOTE");
    }
    return {};
}

}  // namespace lekha::books
