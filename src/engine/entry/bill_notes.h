#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

namespace lekha::entry {

// The ten free note lines of one document. Each line stands alone: nothing joins or splits
// them. The entry window that holds the document empties them for a new document and loads
// them with a saved one; the notes dialog only edits them.
struct BillNotes {
    static constexpr int kLines = 10;
    std::array<QString, kLines> lines;  // lines[0] is the first line (DNT1)

    void clear() { lines.fill(QString()); }
    bool isEmpty() const;
    bool operator==(const BillNotes&) const = default;
};

// The nine extra header values of a sale bill (challan number and date, sales person, payment
// mode, cheque, transport, docket, GR date, place), free text, captioned by the settings
// D_bl_OTH_FLD1 .. 9. Unlike the notes they are carried from one bill to the next: the sale
// window keeps them when it clears for a new bill, so the next bill starts with the same
// values, and replaces them only when it recalls a saved bill.
struct BillInformation {
    static constexpr int kValues = 9;
    std::array<QString, kValues> values;  // values[0] is DBL_HD1

    void clear() { values.fill(QString()); }
    bool operator==(const BillInformation&) const = default;
};

// Where a kind of document keeps its notes: the year table and its date column.
struct NotesTable {
    const char* base;        // DNOTE_SALE ...
    const char* dateColumn;  // the tables name it differently
};

inline constexpr NotesTable kSaleNotes{"DNOTE_SALE", "DNT_DT"};
inline constexpr NotesTable kPurchaseNotes{"DNOTE_PUR", "BILL_DT"};
inline constexpr NotesTable kSalesReturnNotes{"DNOTE_SRR", "NOTE_DT"};
inline constexpr NotesTable kPurchaseReturnNotes{"DNOTE_PRR", "BILL_DT"};
inline constexpr NotesTable kStockInNotes{"DNOTE_ST_PUR", "BILL_DT"};
inline constexpr NotesTable kStockOutNotes{"DNOTE_ST_RET", "BILL_DT"};

// These run on the document store's own connection, inside its save transaction; a write that
// fails gives the driver's text, and the caller rolls back.

// Replaces the document's notes row.
db::Result<void> saveNotes(const db::Books& books, const NotesTable& table, qint64 billNo,
                           const QDate& billDate, const BillNotes& notes);
// The saved notes of a document; empty lines when it has none.
db::Result<BillNotes> loadNotes(const db::Books& books, const NotesTable& table, qint64 billNo);
db::Result<void> deleteNotes(const db::Books& books, const NotesTable& table, qint64 billNo);

// Replaces the sale bill's BILL_INFO row.
db::Result<void> saveBillInformation(const db::Books& books, qint64 billNo,
                                     const BillInformation& info);
// The saved values of a sale bill; all empty when it has no row.
db::Result<BillInformation> loadBillInformation(const db::Books& books, qint64 billNo);
db::Result<void> deleteBillInformation(const db::Books& books, qint64 billNo);

}  // namespace lekha::entry
