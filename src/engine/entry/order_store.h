#pragma once

#include "engine/db/books.h"
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order.h"
#include "engine/entry/order_kind.h"
#include "engine/entry/recall_stamp.h"

#include <QString>
#include <QTime>

#include <optional>

namespace lekha::entry {

inline constexpr const char* kNoLineToSave = "NO LINE TO SAVE";
inline constexpr const char* kOrderCancelled = "ORDER IS ALREADY CANCELLED";
inline constexpr const char* kCancelOrderQuestion = "CANCEL ORDER";
inline constexpr const char* kNoTable = "Table  No is Empty";

// A restaurant table's mark in TBL from the open rows (BLR 0, quantity above 0) of the ticket
// table: BNR 1 while it has one, else 0. Runs in the caller's transaction.
db::Result<void> markRestaurantTable(const db::Books& books, const QString& ticketTable,
                                     qint64 table);

// A stored order read back, with where it stands. Its state comes from all its lines: billed
// when any line is billed, else cancelled when any is cancelled, else open.
struct StoredOrder {
    Order order;
    OrderState state = OrderState::Open;
    qint64 billNo = 0;  // the bill that took a billed order
    // The first line's BLR as stored; none when it holds no number.
    std::optional<qint64> firstMark;
    // Why a billed or cancelled order is not changed; empty for an open one.
    QString closedMessage() const;
    // Why a change leaves the order as it stands; none for an open order, nor for a billed one
    // where `billedToo` (a first line marked cancelled then says so whatever the others hold).
    std::optional<QString> refusal(bool billedToo) const;
};

struct [[nodiscard]] OrderSaveResult {
    bool saved = false;
    // Why nothing was saved, or what to tell after the commit (the kind's savedAsMessage).
    QString message;
    Order order;  // as stored, under its final number
};

// The stored orders (or claims) of the working year, one row per line. Every change is one
// transaction; a failure leaves the stored rows as they were and the result says why.
class OrderStore {
public:
    OrderStore(const OrderKind& kind, const db::Books& books);

    // The highest stored number, open, billed or cancelled, plus one (1 for the first); the
    // failure when the stored numbers cannot be read.
    db::Result<qint64> nextNumber();
    // Whether an order is stored under the number; a read that fails says no. The store's own
    // changes ask `stored`, which tells the failure.
    bool exists(qint64 number);
    // The stored order; none when nothing is stored under the number. Read whole or not at all:
    // when its rows cannot be read, the failure is the kind's unreadable text over why.
    db::Result<std::optional<StoredOrder>> load(qint64 number);

    // Replaces the rows under the order's number by its lines, numbered from 1, every row open.
    // A new order never replaces a stored one: when its number was taken meanwhile it takes
    // the next free one and says so. An order without lines is as the kind's emptySave says.
    // Refuses a billed or cancelled one, an invalid number or date, a filled row it would leave out
    // (after an empty row, or past Order::kMaxLines), naming it, and a recalled one whose rows
    // were changed or deleted since its recall (its stamp). `user` is the login stored with the
    // rows.
    OrderSaveResult save(const Order& order, const QString& user,
                         const QTime& time = QTime::currentTime());

    // The stamp of the order's stored rows; none when nothing is stored.
    db::Result<RecallStamp> stamp(qint64 number);

    // Removes an open order's rows; a billed or cancelled one stays.
    StoreResult remove(qint64 number);
    // Marks every line of an open order (and a billed one, where the kind cancels those)
    // cancelled, with quantity, rate and amount 0.
    StoreResult cancel(qint64 number);

private:
    db::Result<bool> stored(qint64 number);
    db::Result<std::optional<StoredOrder>> read(qint64 number);
    // The restaurant table marked as having tickets waiting, in its own transaction.
    db::Result<void> markTable(qint64 table);
    // One change of an open order's rows in its own transaction: `statement` on the kind's
    // table for the number; a billed order too where `billedToo`.
    StoreResult change(qint64 number, const char* statement, const char* doneMessage,
                       bool billedToo = false);

    const OrderKind& m_kind;
    db::Books m_books;
};

}  // namespace lekha::entry
