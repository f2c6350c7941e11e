#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::books {

// The postings table `LEDGER` of the working year: one row per account posted. Every document
// and voucher store writes its rows through writePostings and removes them through
// deletePostings, so the 27 columns are filled one way everywhere.
//
// A document posts under its own key column (one of the nine below) and repeats its number in
// `VOUCHER`; the other eight key columns get 0. `ETYPE` tells documents that share a key
// column apart (a breakage and expiry "CHALLAN" also posts under `BILL_NO`).

// The account that takes the rupee rounding of a bill's dues, so its postings balance.
inline constexpr const char* kRoundOffAccount = "Round Off";

// The key column a kind of document or voucher posts under.
enum class LedgerKey {
    Sale,            // BILL_NO (also the breakage and expiry challan)
    Purchase,        // PBILL_NO (also the stock journal in)
    PurchaseReturn,  // PRBILL_NO
    SaleReturn,      // SRBILL_NO
    Payment,         // pv_no
    Receipt,         // RV_NO
    Journal,         // JV_NO
    Contra,          // CRV_NO (also the credit note)
    DebitNote,       // DRv_no
    FeeBill,         // FEE_BILL: a school fee bill; the nine columns above all get 0
};

// The column name of a key, e.g. "BILL_NO".
const char* keyColumn(LedgerKey key);

// Whose rows these are: the key column, the document's number (above 0) and its entry type.
struct PostingOwner {
    LedgerKey key = LedgerKey::Sale;
    qint64 number = 0;
    QString etype;  // "SALES", "PURCHASE", "JOURNAL", ...
};

// One row of an owner's postings. Texts left empty are stored as a single space, as every
// reader expects; numbers default to 0.
struct Posting {
    QDate date{};           // LRDATE
    QString account{};      // NAME
    double debit = 0;       // DEBIT
    double credit = 0;      // CREDIT
    QString against{};      // ac_name1: the opposite account
    QString remark{};       // VCH_REM: "PAY BILL" on a sale's payment rows
    QString description{};  // DESCRIPTION: the narration
    // AC_GROUP is the posted account's own group in the account master; `group` is stored only
    // when the master has no such account (a walk-in customer typed on a bill). Read back: as
    // stored.
    QString group{};
    // What the voucher windows keep beside a posting; every other writer leaves them.
    double ledNo = 0;   // LED_NO
    QString refNo{};    // REF_NO
    QString ledTxt1{};  // LED_TXT1
    // REF_BILL: 0, or the contra line's clearing date text (a single blank for none).
    QVariant refBill = qint64(0);
    QString ledTxt2{};   // LED_TXT2
    qint64 feeBill = 0;  // FEE_BILL (school fee bills)
};

// Σdebit = Σcredit to the paisa.
bool balanced(const std::vector<Posting>& rows);

// The account groups a save has read from the account master in its own transaction, by the
// name as looked up: AC_GROUP as stored, an invalid variant for NULL.
using ReadGroups = QHash<QString, QVariant>;

// Inserts `rows` in their order for `owner`, one bound statement each (M_GROUP and UN_GROUP a
// single space: the final accounts refresh them). Runs in the caller's transaction; the
// driver's text on the first failure, and the caller rolls back. A row whose account is in
// `read` takes the group read there rather than reading it again.
db::Result<void> writePostings(const db::Books& books, const PostingOwner& owner,
                               const std::vector<Posting>& rows, const ReadGroups* read = nullptr);

// Removes every row of `owner` (its key column holds its number and ETYPE is its type).
db::Result<void> deletePostings(const db::Books& books, const PostingOwner& owner);

// Keeps the rows of `owner` with DEBIT and CREDIT 0 and VCH_REM "CANCEL".
db::Result<void> cancelPostings(const db::Books& books, const PostingOwner& owner);

// The rows of `owner` in the order they were written.
db::Result<std::vector<Posting>> readPostings(const db::Books& books, const PostingOwner& owner);

}  // namespace lekha::books
