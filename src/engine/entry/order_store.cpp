/*
 * Stores, recalls, cancels and deletes orders of any kind, one table row per line with the header
 * repeated on each, steered by the OrderKind given to the store. A recalled order carries a stamp
 * of its rows from load() to save(), which refuses to overwrite rows that have changed since. A
 * save replaces the rows of its number, and cancel() and remove() share change(); in these paths
 * the checks on stored rows and the writes run in one transaction. BLR on the rows decides the
 * state: 1 is billed, 2 cancelled, and anything else open.
 */
#include "engine/entry/order_store.h"

#include "engine/base/format.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/doc_values.h"
#include "engine/entry/held_products.h"
#include "engine/entry/order_to_bill.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace lekha::entry {

namespace {

// Written where a text column has nothing to hold; shownText turns it back into an empty text on
// reading.
const QString kSpace = QStringLiteral(" ");

QString failed(const QString& error)
{
    return QStringLiteral("ERROR ") + error;
}

// Negative figures are stored as 0, and so is a NaN, since it fails the comparison: -5 becomes 0,
// 2.5 stays.
double positive(double v)
{
    return v > 0 ? v : 0;
}

// A box holding only blanks is as good as empty for these header texts.
QString blankAsSpace(const QString& text)
{
    return format::trimBlanks(text).isEmpty() ? kSpace : text;
}

// The value of one stored column for line `sl` (from 1) of the order.
QVariant value(const char* column, const Order& o, const OrderLine& l, int sl, const QString& time,
               const QString& user)
{
    const QLatin1String c(column);
    const Party& p = o.party;
    // The kitchen ticket's kot names the date, line number and rate columns its own way.
    if (c == QLatin1String("KOT_NO"))
        return o.number;
    if (c == QLatin1String("BILL_DT") || c == QLatin1String("date"))
        return o.date;
    if (c == QLatin1String("TIME") || c == QLatin1String("time"))
        return time;
    if (c == QLatin1String("TBL_NO"))
        return o.table;
    // Rows are written as open and unbilled. This loses no mark, because save() refuses an order
    // that is already billed or cancelled before it writes.
    if (c == QLatin1String("BLR") || c == QLatin1String("BILL_NO"))
        return 0;
    if (c == QLatin1String("WT_NAME"))
        return storedText(o.staff);
    if (c == QLatin1String("SL") || c == QLatin1String("SL_no"))
        return sl;
    if (c == QLatin1String("ICODE"))
        return storedText(l.ICODE);
    if (c == QLatin1String("D_BILL_DT"))
        return kSpace;
    if (c == QLatin1String("ITEM"))
        return storedText(l.ITEM);
    if (c == QLatin1String("QTY"))
        return positive(l.QTY);
    if (c == QLatin1String("RATE") || c == QLatin1String("PRICE"))
        return positive(l.RATE);
    if (c == QLatin1String("AMOUNT"))
        return positive(l.AMOUNT);
    if (c == QLatin1String("TAX"))
        return positive(l.TAX);
    if (c == QLatin1String("D_USER"))
        return user;
    if (c == QLatin1String("D_UN"))
        return storedText(l.unit);
    if (c == QLatin1String("D_HSN"))
        return storedText(l.hsn);
    if (c == QLatin1String("D_PD_TY"))
        return storedText(l.productType);
    if (c == QLatin1String("P_NAME"))
        return blankAsSpace(p.name);
    if (c == QLatin1String("ADD1"))
        return blankAsSpace(p.address[0]);
    if (c == QLatin1String("ADD2"))
        return p.address[1];
    if (c == QLatin1String("ADD3"))
        return p.address[2];
    if (c == QLatin1String("D_MOB"))
        return blankAsSpace(p.smsMobile);
    if (c == QLatin1String("D_EMAIL"))
        return p.PARTY_EMAIL;
    if (c == QLatin1String("D_GSTIN"))
        return p.PARTY_TIN;
    if (c == QLatin1String("D_TOOTH_NO"))
        return storedText(l.toothNo);
    if (c == QLatin1String("D_SHADE"))
        return storedText(l.shade);
    if (c == QLatin1String("D_LAB"))
        return storedText(l.lab);
    if (c == QLatin1String("D_WAR_NO"))
        return storedText(l.warrantyNo);
    if (c == QLatin1String("D_VERI_NO"))
        return storedText(l.verificationNo);
    // A name no test above matches is bound as null. The tests are case-sensitive, so a new column
    // in a kind's list needs its own branch here, spelt the same.
    return QVariant();
}

// A stored line: the texts as shown (a stored single space is empty), the numbers as read.
OrderLine readLine(db::Rows& q)
{
    // A column the table lacks reads as an empty text or 0, so one reader serves the tables with
    // and without D_LAB, D_WAR_NO and D_VERI_NO.
    auto text = [&](const char* c) {
        const int i = q.columnIndex(QLatin1String(c));
        return i < 0 ? QString() : shownText(q.value(i));
    };
    auto number = [&](const char* c) {
        const int i = q.columnIndex(QLatin1String(c));
        return i < 0 ? 0.0 : q.valueReal(i);
    };
    OrderLine l;
    l.ITEM = text("ITEM");
    l.ICODE = text("ICODE");
    l.toothNo = text("D_TOOTH_NO");
    l.shade = text("D_SHADE");
    l.QTY = number("QTY");
    // A table with a PRICE column keeps the rate there, as value() writes it; RATE is read only
    // when there is none.
    l.RATE = q.columnIndex(QLatin1String("PRICE")) >= 0 ? number("PRICE") : number("RATE");
    l.AMOUNT = number("AMOUNT");
    l.TAX = number("TAX");
    l.unit = text("D_UN");
    l.hsn = text("D_HSN");
    l.productType = text("D_PD_TY");
    l.lab = text("D_LAB");
    l.warrantyNo = text("D_WAR_NO");
    l.verificationNo = text("D_VERI_NO");
    return l;
}

// A filled row that the save would leave out: one past the rows an order holds, or, where the
// order ends at its first empty row, one after that row.
std::optional<QString> refusedRows(const Order& o, bool passesOverRows)
{
    // Holds the first empty row, from 0. With rows 1 and 3 filled and row 2 empty, it becomes 1 at
    // the second row, and the third is refused with "ROW 2 IS EMPTY". Empty rows after the last
    // filled one refuse nothing.
    int empty = -1;
    for (int i = 0; i < int(o.lines.size()); ++i) {
        if (o.lines[size_t(i)].isEmpty()) {
            empty = empty < 0 ? i : empty;
            continue;
        }
        if (i >= Order::kMaxLines)
            return QString::fromLatin1(kTooManyLines);
        if (empty >= 0 && !passesOverRows)
            return QStringLiteral("ROW %1 IS EMPTY: DELETE THE ROW OR FILL IT").arg(empty + 1);
    }
    return std::nullopt;
}

}  // namespace

// Picks between two names for the same column: the other name if the kind's column list has it,
// else the usual one. A kind listing SL_no is sorted by SL_no, and the claim and order kinds by
// SL.
QString orderColumn(const OrderKind& kind, const char* usual, const char* other)
{
    for (const char* c : kind.columns)
        if (qstricmp(c, other) == 0)
            return QString::fromLatin1(other);
    return QString::fromLatin1(usual);
}

QString orderTable(const db::Books& books, const OrderKind& kind)
{
    const QString base = QString::fromLatin1(kind.table);
    return kind.unprefixed ? db::quoted(base) : books.table(base);
}

// Works the table's BNR out afresh from the ticket rows instead of switching it, so it must run
// after they are written, in the same transaction. BNR becomes 1 while some unbilled row of the
// table has a quantity above 0, else 0: deleting one of two open tickets on table 4 leaves it at
// 1. A cancel that only zeroes the quantities frees the table as well. The number is bound twice,
// for the subquery and for the row to update.
db::Result<void> markRestaurantTable(const db::Books& books, const QString& ticketTable,
                                     qint64 table)
{
    QSqlQuery q(books.db());
    QString error;
    return db::outcome(
        db::run(q,
                QStringLiteral("UPDATE %1 SET BNR = CASE WHEN EXISTS (SELECT 1 FROM %2 WHERE "
                               "TBL_NO = ? AND COALESCE(BLR, 0) = 0 AND QTY > 0) THEN 1 ELSE 0 "
                               "END WHERE TBL_NO = ?")
                    .arg(db::quoted(QStringLiteral("TBL")), ticketTable),
                {table, table}, &error),
        error);
}

// Sets BNR to 1 with no ticket rows behind it, for a new ticket saved without lines. It opens its
// own transaction, so save() calls it before starting one; the next markRestaurantTable for that
// table works BNR out from the rows again.
db::Result<void> OrderStore::markTable(qint64 table)
{
    db::Transaction t(m_books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    QSqlQuery q(m_books.db());
    QString error;
    if (!db::run(q,
                 QStringLiteral("UPDATE %1 SET BNR = 1 WHERE TBL_NO = ?")
                     .arg(db::quoted(QStringLiteral("TBL"))),
                 {table}, &error))
        return db::Failure{error};
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

QString StoredOrder::closedMessage() const
{
    switch (state) {
        case OrderState::Billed:
            return orderBilledMessage(QString::number(billNo));
        case OrderState::Cancelled:
            return QString::fromLatin1(kOrderCancelled);
        case OrderState::Open:
            break;
    }
    return QString();
}

// Gives the reason an order may not be changed, or nothing when it may. With billedToo a billed
// order passes and only a cancelled one is refused. The first row's mark is tested apart from the
// state because billed outranks cancelled in read(): rows marked 2 and 1 read as Billed, yet are
// refused here as cancelled.
std::optional<QString> StoredOrder::refusal(bool billedToo) const
{
    if (!billedToo)
        return state == OrderState::Open ? std::nullopt : std::optional(closedMessage());
    if (firstMark.value_or(0) == 2 || state == OrderState::Cancelled)
        return QString::fromLatin1(kOrderCancelled);
    return std::nullopt;
}

OrderStore::OrderStore(const OrderKind& kind, const db::Books& books) : m_kind(kind), m_books(books)
{
}

db::Result<qint64> OrderStore::nextNumber()
{
    QSqlQuery q(m_books.db());
    q.setForwardOnly(true);
    const db::Result<bool> read = db::firstRow(
        q, QStringLiteral("SELECT MAX(KOT_NO) FROM %1").arg(orderTable(m_books, m_kind)));
    if (!read)
        return db::failureOf(QStringLiteral("The stored numbers"), read.failure());
    // MAX over an empty table is null and reads as 0, so the first number is 1. With 40 as the
    // highest the next is 41; gaps left by deleted orders below it are not filled.
    return (*read ? q.value(0).toLongLong() : 0) + 1;
}

// A failed read also answers false. Where the two must be told apart, as in save(), stored() is
// used.
bool OrderStore::exists(qint64 number)
{
    return stored(number).value_or(false);
}

db::Result<bool> OrderStore::stored(qint64 number)
{
    db::Rows q(m_books.db(),
               QStringLiteral("SELECT 1 FROM %1 WHERE KOT_NO = ?").arg(orderTable(m_books, m_kind)),
               {number});
    const bool found = q.next();
    if (!q.ok())
        return q.failure();
    return found;
}

// Selects every column of the number's rows, not just those the kind writes, so a change to a
// column outside its list can count too.
db::Result<RecallStamp> OrderStore::stamp(qint64 number)
{
    return stampOf(m_books.db(),
                   {{stampedSelect({QStringLiteral("*")}, orderTable(m_books, m_kind),
                                   QStringLiteral("KOT_NO = ?")),
                     {number},
                     "The lines"}},
                   1);
}

db::Result<std::optional<StoredOrder>> OrderStore::load(qint64 number)
{
    // Stamped before it is read: a change between the two reads refuses its save.
    const db::Result<RecallStamp> stamped = stamp(number);
    db::Result<std::optional<StoredOrder>> stored = read(number);
    // An order is handed out only with its stamp, since save() compares against it. A number with
    // no rows comes back as an empty optional, which is no failure.
    if (stored && stamped) {
        if (*stored)
            (*stored)->order.recalledStamp = *stamped;
        return stored;
    }
    // If both reads failed, the failure of the order's own read is the one told.
    return db::Failure{db::unreadableMessage(
        QString::fromLatin1(m_kind.unreadableMessage),
        stored ? stamped.failure() : db::failureOf(QStringLiteral("The lines"), stored.failure()))};
}

// Header fields come from the first row by line number, lines from each row. An invalid number
// gives the same empty result as a number with no rows.
db::Result<std::optional<StoredOrder>> OrderStore::read(qint64 number)
{
    StoredOrder s;
    bool found = false;
    if (!validNumber(number))
        return std::optional<StoredOrder>();
    db::Rows q(m_books.db(),
               QStringLiteral("SELECT * FROM %1 WHERE KOT_NO = ? ORDER BY %2")
                   .arg(orderTable(m_books, m_kind), orderColumn(m_kind, "SL", "SL_no")),
               {number});
    // Kept in a variable because the loop uses its constData() on the first row; the bytes must
    // outlive this statement.
    const QByteArray dateColumn = orderColumn(m_kind, "BILL_DT", "date").toLatin1();
    bool billed = false, cancelled = false;
    Order& o = s.order;
    while (q.next()) {
        // A column the table lacks gives no value, as the driver gives none.
        auto at = [&](const char* c) {
            const int i = q.columnIndex(QLatin1String(c));
            return i < 0 ? QVariant() : q.value(i);
        };
        auto text = [&](const char* c) { return shownText(at(c)); };
        const QVariant mark = at("BLR");
        if (!found) {
            found = true;
            o.number = number;
            o.date = at(dateColumn.constData()).toDate();
            o.table = at("TBL_NO").toLongLong();
            o.time = text("TIME");
            o.staff = text("WT_NAME");
            o.party.name = text("P_NAME");
            o.party.address = {text("ADD1"), text("ADD2"), text("ADD3")};
            o.party.smsMobile = o.party.PARTY_MOBILE = text("D_MOB");
            o.party.PARTY_EMAIL = text("D_EMAIL");
            o.party.PARTY_TIN = text("D_GSTIN");
            // firstMark stays unset for a null or non-numeric BLR, which refusal() then takes as
            // 0.
            bool isNumber = false;
            const qint64 m = mark.toLongLong(&isNumber);
            if (!mark.isNull() && isNumber)
                s.firstMark = m;
        }
        const qint64 m = mark.toLongLong();
        // The bill number is taken from the first row marked 1, which need not be the first row of
        // the order.
        if (m == 1 && !billed) {
            billed = true;
            s.billNo = at("BILL_NO").toLongLong();
        }
        cancelled = cancelled || m == 2;
        o.lines.push_back(readLine(q));
    }
    if (!q.ok())
        return q.failure();
    if (!found)
        return std::optional<StoredOrder>();
    o.recalled = true;
    // One billed row makes the whole order Billed, even beside cancelled ones: marks 0, 2, 1 give
    // Billed, 0, 2 give Cancelled, and 0 or null throughout gives Open.
    s.state = billed ? OrderState::Billed : cancelled ? OrderState::Cancelled : OrderState::Open;
    return std::optional(std::move(s));
}

// Checks what needs no stored order first, then opens the transaction for the checks against
// stored rows and the write. An early return leaves result.saved unset and puts the reason in the
// message. On success the message is empty, or tells the new number, and result.order holds the
// order as stored, with its new stamp.
OrderSaveResult OrderStore::save(const Order& input, const QString& user, const QTime& time)
{
    OrderSaveResult result;
    if (!validNumber(input.number)) {
        result.message = QString::fromLatin1(kNumberNotValid);
        return result;
    }
    const QDate from = m_books.from(), to = m_books.to();
    // Both ends belong to the year. Books without a valid start or end date limit nothing.
    const bool inYear =
        !from.isValid() || !to.isValid() || (input.date >= from && input.date <= to);
    if (!input.date.isValid() || (m_kind.date == OrderDate::InYearAtSave && !inYear)) {
        result.message = QString::fromLatin1(kDateNotCorrect);
        return result;
    }
    if (auto refused = refusedRows(input, m_kind.unpriced == UnpricedLine::PassedOver)) {
        result.message = *refused;
        return result;
    }
    Order o = input;
    // The grid place of each stored line: a ticket passes over its lines without an amount.
    std::vector<int> places;
    // Such a line leaves a gap in the stored line numbers: if row 2 of three has no amount, places
    // holds 1 and 3, and these are written as SL.
    if (m_kind.unpriced == UnpricedLine::PassedOver) {
        std::vector<OrderLine> priced;
        for (size_t i = 0; i < o.lines.size() && i < size_t(Order::kMaxLines); ++i)
            if (o.lines[i].AMOUNT > 0) {
                priced.push_back(o.lines[i]);
                places.push_back(int(i) + 1);
            }
        o.lines = std::move(priced);
    } else {
        o.lines.resize(size_t(o.lineCount()));
        for (size_t i = 0; i < o.lines.size(); ++i)
            places.push_back(int(i) + 1);
    }
    // With no lines, a recalled order the kind does not refuse goes on to the delete below and has
    // nothing inserted after it, which removes it.
    if (o.lines.empty()) {
        if (m_kind.emptySave == EmptySave::Refused ||
            (m_kind.emptySave == EmptySave::MarksTable && o.recalled)) {
            result.message = QString::fromLatin1(kNoLineToSave);
            return result;
        }
        // A new one has no rows to remove, and another's rows under its number stay.
        if (!o.recalled) {
            if (m_kind.emptySave == EmptySave::MarksTable && o.table > 0) {
                if (const db::Result<void> marked = markTable(o.table); !marked) {
                    result.message = failed(marked.error());
                    return result;
                }
            }
            result.saved = true;
            result.order = std::move(o);
            return result;
        }
    }
    // Tested before anything is written, since the marking at the end needs a table number to
    // match.
    if (m_kind.marksTable && o.table < 1) {
        result.message = QString::fromLatin1(kNoTable);
        return result;
    }

    db::Transaction t(m_books.db());
    if (!t.ok()) {
        result.message = failed(t.error());
        return result;
    }
    // Inside the transaction: no other counter can take the number between check and write.
    QString notice;
    // A recalled order is expected to find its own rows under its number, so only a new one is
    // tested for a clash.
    const db::Result<bool> taken = o.recalled ? db::Result<bool>(false) : stored(o.number);
    if (!taken) {
        result.message =
            failed(db::failureOf(QStringLiteral("The stored numbers"), taken.failure()).error);
        return result;
    }
    if (*taken) {
        const db::Result<qint64> next = nextNumber();
        if (!next.ok(&result.message)) {
            result.message = failed(result.message);
            return result;
        }
        // Typed as 12 while 12 exists and 40 is the highest, the order is saved as 41, and the
        // notice tells the user so.
        o.number = *next;
        if (!validNumber(o.number)) {
            result.message = failed(QStringLiteral("The next free number cannot be read."));
            return result;
        }
        notice = QString::fromLatin1(m_kind.savedAsMessage) + QString::number(o.number);
    }
    // A billed order saved again would be billed twice; a cancelled one would reopen.
    const db::Result<std::optional<StoredOrder>> before =
        o.recalled ? read(o.number) : std::optional<StoredOrder>();
    if (!before) {
        result.message =
            failed(db::failureOf(QStringLiteral("The stored order"), before.failure()).error);
        return result;
    }
    // Empty for a new order, and also for a recalled one whose rows have been deleted meanwhile;
    // the stamp check below catches the latter.
    const std::optional<StoredOrder>& stored = *before;
    if (stored && stored->state != OrderState::Open) {
        result.message = stored->closedMessage();
        return result;
    }
    // Nor is one written over rows another window or counter changed or deleted since its
    // recall.
    if (o.recalled) {
        const db::Result<RecallStamp> now = stamp(o.number);
        if (!now) {
            result.message = failed(now.error());
            return result;
        }
        if (const SinceRecall since = sinceRecall(o.recalledStamp, *now, false);
            since != SinceRecall::Unchanged) {
            result.message =
                changedSinceRecall(QString::fromLatin1(m_kind.numberCaption), o.number, since);
            return result;
        }
    }
    // Rows go in with their grid numbers from places, not their position among the stored lines,
    // which differs once a line was passed over.
    if (m_kind.productsHeld) {
        std::vector<NamedRow> rows;
        for (size_t i = 0; i < o.lines.size(); ++i)
            rows.push_back({places[i], format::trimBlanks(o.lines[i].ITEM)});
        const db::Result<std::optional<QString>> refused = productNotHeld(m_books, rows);
        if (!refused || *refused) {
            result.message =
                refused
                    ? **refused
                    : failed(db::failureOf(QStringLiteral("The product master"), refused.failure())
                                 .error);
            return result;
        }
    }
    const QString table = orderTable(m_books, m_kind);
    QStringList names;
    for (const char* c : m_kind.columns)
        names << QString::fromLatin1(c);
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(QStringLiteral(", ")), db::placeholders(names.size()));
    const QString savedAt = time.toString(QStringLiteral("hh:mm:ss"));
    QString error;
    QSqlQuery q(m_books.db());
    // Replaces the order as a whole, so lines the user took out go too. For a new order the number
    // was found free above, and nothing is deleted.
    bool ok = db::run(q, QStringLiteral("DELETE FROM %1 WHERE KOT_NO = ?").arg(table), {o.number},
                      &error);
    // ok stops the loop at the first failed insert, which keeps that error for the message.
    for (size_t i = 0; ok && i < o.lines.size(); ++i) {
        QVariantList values;
        for (const char* c : m_kind.columns)
            values << (m_kind.itemCode == OrderItemCode::Blank && qstricmp(c, "ICODE") == 0
                           ? QVariant(kSpace)
                           : value(c, o, o.lines[i], places[i], savedAt, user));
        ok = db::run(q, insert, values, &error);
    }
    // The ticket's table, and the one a corrected ticket moved away from.
    if (ok && m_kind.marksTable) {
        // Comes after the inserts because BNR is worked out from the rows now in the table. A
        // ticket moved from table 4 to 7 sets 7, then works out 4 again, which stays at 1 if
        // another open ticket is there.
        ok = markRestaurantTable(m_books, table, o.table).ok(&error);
        if (ok && stored && stored->order.table != o.table)
            ok = markRestaurantTable(m_books, table, stored->order.table).ok(&error);
    }
    // Taken before the commit, so it covers exactly the rows written here. Taken after it, a
    // change by another counter could slip into the stamp and go unnoticed at the next save.
    const db::Result<RecallStamp> saved =
        ok ? stamp(o.number) : db::Result<RecallStamp>(RecallStamp());
    if (!ok || !saved) {
        result.message = failed(ok ? saved.error() : error);
        return result;
    }
    if (!t.commit()) {
        result.message = failed(t.error());
        return result;
    }
    // The returned order counts as recalled, so saving it again replaces its rows instead of
    // looking for a free number.
    o.time = savedAt;
    o.recalled = true;
    o.recalledStamp = *saved;
    result.saved = true;
    result.message = notice;
    result.order = std::move(o);
    return result;
}

StoreResult OrderStore::remove(qint64 number)
{
    return change(number, "DELETE FROM %1 WHERE KOT_NO = ?", kBillDeleted);
}

// KeptOpenAtNought leaves the rate and BLR alone, so the order still reads as open. Otherwise BLR
// becomes 2 and later saves and cancels are refused. Neither statement touches BILL_NO, so a
// cancelled billed order keeps it.
StoreResult OrderStore::cancel(qint64 number)
{
    if (m_kind.cancel == OrderCancel::KeptOpenAtNought)
        return change(number, "UPDATE %1 SET QTY = 0, AMOUNT = 0 WHERE KOT_NO = ?",
                      m_kind.cancelledMessage);
    return change(number, "UPDATE %1 SET QTY = 0, RATE = 0, AMOUNT = 0, BLR = 2 WHERE KOT_NO = ?",
                  m_kind.cancelledMessage, m_kind.cancelsBilled);
}

// Runs one statement on an order's rows after checking its state in the same transaction. The
// statement takes the table name as %1 and binds the number to its single placeholder. A null
// doneMessage leaves the message empty on success, so callers go by done.
StoreResult OrderStore::change(qint64 number, const char* statement, const char* doneMessage,
                               bool billedToo)
{
    StoreResult r;
    db::Transaction t(m_books.db());
    if (!t.ok()) {
        r.message = failed(t.error());
        return r;
    }
    // Only an open order changes: a billed one belongs to its bill (unless its cancel keeps the
    // bill's number and date beside it), a cancelled one stays so.
    const db::Result<std::optional<StoredOrder>> before = read(number);
    if (!before) {
        r.message =
            failed(db::failureOf(QStringLiteral("The stored order"), before.failure()).error);
        return r;
    }
    if (!*before) {
        r.message = QString::fromLatin1(kOrderNotFound);
        return r;
    }
    const StoredOrder& stored = **before;
    if (const std::optional<QString> refused = stored.refusal(billedToo)) {
        r.message = *refused;
        return r;
    }
    QSqlQuery q(m_books.db());
    QString error;
    const QString table = orderTable(m_books, m_kind);
    // The ticket's own stored table, whatever the window shows now.
    if (!db::run(q, QString::fromLatin1(statement).arg(table), {number}, &error) ||
        (m_kind.marksTable &&
         !markRestaurantTable(m_books, table, stored.order.table).ok(&error)) ||
        !t.commit()) {
        // A failed statement fills error; when only the commit failed it is still empty, and the
        // transaction has the text.
        r.message = failed(error.isEmpty() ? t.error() : error);
        return r;
    }
    r.done = true;
    if (doneMessage)
        r.message = QString::fromLatin1(doneMessage);
    return r;
}

}  // namespace lekha::entry
