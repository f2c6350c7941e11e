#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/recall_stamp.h"
#include "engine/entry/row_refusals.h"
#include "engine/vouchers/voucher.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace lekha::masters {
class AccountGroups;
}

namespace lekha::vouchers {

// What a save, cancel or delete did. `message` is the refusal or failure when !ok, and after a
// success the text to show (the kind's confirmation, or "SAVED AS VOUCHER NO n" when a new
// voucher's number had been taken meanwhile); a success is reported only after the commit.
struct [[nodiscard]] StoreResult {
    bool ok = false;
    QString message;
    qint64 number = 0;
};

// A stored voucher brought back; `notice` is set for a cancelled one ("12 JOURNAL VOUCHER Is
// Cancelled").
struct [[nodiscard]] LoadResult {
    bool found = false;
    Voucher voucher;
    QString notice;
};

// The stored vouchers of one kind in the working year. Save, cancel and delete are each one
// transaction over the lines, the header, the postings and the bills the lines pay: a failure
// leaves everything as it was.
class VoucherStore {
public:
    VoucherStore(VoucherKindId kind, const db::Books& books);

    const VoucherKind& kind() const { return m_kind; }

    // The highest stored number plus one (1 for the first voucher).
    db::Result<qint64> nextNumber();
    // A voucher that cannot be read fails whole, the kind's unreadable text over why.
    db::Result<LoadResult> load(qint64 number);

    // Replaces the stored voucher of `voucher.number`: takes back what the stored version paid
    // on bills, removes its rows and postings, writes the lines as typed, pays their bills,
    // writes the header and the postings. A line that would pay a bill more than it owes, or
    // another party's bill, refuses the save (billLines). A new voucher whose number is taken
    // meanwhile gets the next free one. A recalled voucher is saved only over the rows it was
    // recalled from (its stamp): changed, cancelled or deleted since, nothing is stored and the
    // message says so. On success `voucher` carries the number it was saved under, is Loaded and
    // carries the stamp of the rows saved.
    StoreResult save(Voucher& voucher);
    // Keeps the rows with zero amounts and the "CANCEL" mark, and gives the bills back.
    StoreResult cancel(qint64 number, const QString& userType);
    // Removes the rows and postings and gives the bills back.
    StoreResult remove(qint64 number, const QString& userType);

    // The stamp of the voucher's stored rows (lines, header, postings); none when nothing is
    // stored.
    db::Result<entry::RecallStamp> stamp(qint64 number);

private:
    StoreResult refuse(const QString& message) const;
    // Why a voucher recalled with `recalled` is not to be written over; none when its rows stand
    // as recalled.
    db::Result<std::optional<QString>> changedSince(qint64 number,
                                                    const entry::RecallStamp& recalled);
    db::Result<void> takeBack(qint64 number);
    QString checkAccounts(const Voucher& voucher, masters::AccountGroups& groups);
    StoreResult change(qint64 number, const QString& userType, const char* requiredType,
                       const char* failure, const std::function<bool(QString*)>& apply,
                       const QString& done);

    const VoucherKind& m_kind;
    db::Books m_books;
};

// A typed voucher number: a whole number above 0, else none.
std::optional<qint64> voucherNumber(const QString& text);

inline constexpr char kVoucherNotFound[] = "VOUCHER NOT FOUND";
inline constexpr char kPartyNotFound[] = "PARTY NOT FOUND";
inline constexpr char kPayModeNotFound[] = "PAYMENT MODE NOT FOUND";

// "SAVED AS VOUCHER NO n".
QString savedAs(qint64 number);

}  // namespace lekha::vouchers
