#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::books {

// The documents a row of a ledger, register or list can lead back to. The stock journals and
// the notes are named by no posting type and no stock ledger row: a ledger's "CHALLAN",
// "BRKG/EXP", "DEBIT NOTE" and "CREDIT NOTE" rows open nothing.
enum class DocumentKind {
    Sale,
    Purchase,
    SaleReturn,
    PurchaseReturn,
    Payment,
    Receipt,
    Journal,
    Contra,
    StockIn,   // the stock journal in
    StockOut,  // breakage and expiry
    DebitNote,
    CreditNote
};

// The two families of ledger windows, each with its own table of the posting types whose rows
// lead back to a document: the account ledgers ("SALES", "PURCHASE", "SALE RET", "PUR. RET.",
// "PAYMENT", "RECEIVE", "JOURNAL", "CONTRA") and the ledger with items and the bank book, which
// know the older return windows' "SALES RET" and "PURC RET" in place of today's. A type only
// the other family knows opens nothing.
enum class LedgerTypes { AccountLedger, ItemsAndBank };

// The kind a posting's ETYPE names in `family`'s table, compared exactly (letter case counts).
// Any other type ("CHALLAN", "DEBIT NOTE", a "TOTAL" row) names no document.
std::optional<DocumentKind> documentKindOf(const QString& etype, LedgerTypes family);

// The ETYPE texts of `family`'s table that name the kind.
QStringList typesOf(DocumentKind kind, LedgerTypes family);

// The year tables of a bill's lines and header, for the four kinds that are bills.
struct BillTables {
    const char* lines;
    const char* header;
};
std::optional<BillTables> billTablesOf(DocumentKind kind);

// A short name of the kind for messages: "SALE", "PURCHASE", "RECEIPT" ...
QString kindName(DocumentKind kind);

}  // namespace lekha::books
