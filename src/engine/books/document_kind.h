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

// The kind a posting's ETYPE names, compared exactly (letter case counts): "SALES",
// "PURCHASE", "SALE RET" and the older "SALES RET", "PUR. RET." and the older "PURC RET",
// "PAYMENT", "RECEIVE", "JOURNAL", "CONTRA". Any other type ("CHALLAN", "DEBIT NOTE", a
// "TOTAL" row) names no document.
std::optional<DocumentKind> documentKindOf(const QString& etype);

// The ETYPE texts that name the kind.
QStringList typesOf(DocumentKind kind);

// The year tables of a bill's lines and header, for the four kinds that are bills.
struct BillTables {
    const char* lines;
    const char* header;
};
std::optional<BillTables> billTablesOf(DocumentKind kind);

// A short name of the kind for messages: "SALE", "PURCHASE", "RECEIPT" ...
QString kindName(DocumentKind kind);

}  // namespace lekha::books
