/*
 * Translates between the posting types of ledger rows and the kinds of document, and holds what is
 * known of each kind. documentKindOf and the public typesOf search one of two type tables, picked
 * by the ledger family; billTablesOf and kindName go through rowOf to a single table of kinds. A
 * kind can have its row there and stand in neither type table, as the stock journals and the notes
 * do. The tables are constant, so the calls need no order.
 */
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

// The span points into a constant table and stays valid after the return. A value outside the enum
// gives an empty span, in which no type is found.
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

// Each kind's name for messages and, for a bill, its year tables.
struct KindRow {
    DocumentKind kind;
    const char* name;
    std::optional<BillTables> bills;
};
const KindRow kKinds[] = {
    {DocumentKind::Sale, "SALE", BillTables{"SALES", "DSALE"}},
    {DocumentKind::Purchase, "PURCHASE", BillTables{"PUR", "DPUR"}},
    {DocumentKind::SaleReturn, "SALE RETURN", BillTables{"SRR", "DSRR"}},
    {DocumentKind::PurchaseReturn, "PURCHASE RETURN", BillTables{"PRR", "DPRR"}},
    {DocumentKind::Payment, "PAYMENT", std::nullopt},
    {DocumentKind::Receipt, "RECEIPT", std::nullopt},
    {DocumentKind::Journal, "JOURNAL", std::nullopt},
    {DocumentKind::Contra, "CONTRA", std::nullopt},
    {DocumentKind::StockIn, "STOCK JOURNAL", std::nullopt},
    {DocumentKind::StockOut, "BREAKAGE/EXPIRY", std::nullopt},
    {DocumentKind::DebitNote, "DEBIT NOTE", std::nullopt},
    {DocumentKind::CreditNote, "CREDIT NOTE", std::nullopt},
};

// The reference points into kKinds, so callers may keep it. A new kind needs its row there, or the
// last line would pass it off as a SALE with that kind's tables.
const KindRow& rowOf(DocumentKind kind)
{
    for (const KindRow& r : kKinds)
        if (r.kind == kind)
            return r;
    return kKinds[0];  // every kind has its row
}

}  // namespace

// The same text can differ by family: "SALE RET" is a SaleReturn for AccountLedger and
// std::nullopt for ItemsAndBank.
std::optional<DocumentKind> documentKindOf(const QString& etype, LedgerTypes family)
{
    for (const Type& t : typesOf(family))
        if (etype.compare(QLatin1String(t.etype), Qt::CaseSensitive) == 0)
            return t.kind;
    return std::nullopt;
}

// Empty for a kind the family's table lacks, such as StockIn.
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
    return rowOf(kind).bills;
}

QString kindName(DocumentKind kind)
{
    return QString::fromLatin1(rowOf(kind).name);
}

}  // namespace lekha::books
