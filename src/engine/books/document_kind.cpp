#include "engine/books/document_kind.h"

#include <span>

namespace lekha::books {

namespace {

struct Type {
    const char* etype;
    DocumentKind kind;
};
// The account ledgers know the return types today's return windows post; the ledger with items
// and the bank book the older windows' ones.
const Type kAccountLedgerTypes[] = {
    {"SALES", DocumentKind::Sale},          {"PURCHASE", DocumentKind::Purchase},
    {"SALE RET", DocumentKind::SaleReturn}, {"PUR. RET.", DocumentKind::PurchaseReturn},
    {"PAYMENT", DocumentKind::Payment},     {"RECEIVE", DocumentKind::Receipt},
    {"JOURNAL", DocumentKind::Journal},     {"CONTRA", DocumentKind::Contra},
};
const Type kItemsAndBankTypes[] = {
    {"SALES", DocumentKind::Sale},           {"PURCHASE", DocumentKind::Purchase},
    {"SALES RET", DocumentKind::SaleReturn}, {"PURC RET", DocumentKind::PurchaseReturn},
    {"PAYMENT", DocumentKind::Payment},      {"RECEIVE", DocumentKind::Receipt},
    {"JOURNAL", DocumentKind::Journal},      {"CONTRA", DocumentKind::Contra},
};

std::span<const Type> typesOf(LedgerTypes family)
{
    switch (family) {
        case LedgerTypes::AccountLedger:
            return kAccountLedgerTypes;
        case LedgerTypes::ItemsAndBank:
            return kItemsAndBankTypes;
    }
    return {};
}

}  // namespace

std::optional<DocumentKind> documentKindOf(const QString& etype, LedgerTypes family)
{
    for (const Type& t : typesOf(family))
        if (etype.compare(QLatin1String(t.etype), Qt::CaseSensitive) == 0)
            return t.kind;
    return std::nullopt;
}

QStringList typesOf(DocumentKind kind, LedgerTypes family)
{
    QStringList types;
    for (const Type& t : typesOf(family))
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
