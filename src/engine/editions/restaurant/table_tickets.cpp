/*
 * Ties a table bill to the kitchen ticket rows it charges. On a save, takeTableTickets compares
 * the rows the bill was merged from with those stored now; for a new bill it then marks them with
 * the bill's number and renews the table's mark. On a recall, readTableTickets finds the rows
 * again by that number and mark. The check and the marking are separate statements, so they belong
 * in the one transaction of the save.
 */
#include "engine/editions/restaurant/table_tickets.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/order_store.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <tuple>

namespace lekha::restaurant {

namespace {

using entry::TicketRow;

// The tie holds references, so a key must not outlive its row. It starts with the ticket and line
// numbers and goes on through the figures, which gives equal sets of rows the same order after
// sorting.
auto key(const TicketRow& r)
{
    return std::tie(r.KOT_NO, r.SL_no, r.TBL_NO, r.ICODE, r.ITEM, r.QTY, r.PRICE, r.AMOUNT, r.TAX);
}

void sortRows(std::vector<TicketRow>& rows)
{
    std::sort(rows.begin(), rows.end(),
              [](const TicketRow& a, const TicketRow& b) { return key(a) < key(b); });
}

// The mark and the bill number stay outside the row, so comparing rows looks at the ticket's own
// data alone.
struct StoredRow {
    TicketRow row;
    qint64 mark = 0, billNo = 0;
};

// The ticket rows the condition selects, with their billed mark and bill.
db::Result<std::vector<StoredRow>> storedRows(const db::Books& books, const QString& where,
                                              const QVariantList& values)
{
    // The condition becomes part of the SQL text, so callers pass fixed wording with placeholders
    // and hand the figures over in values.
    db::Rows q(books.db(),
               QStringLiteral("SELECT KOT_NO, SL_no, TBL_NO, ICODE, ITEM, QTY, PRICE, AMOUNT, "
                              "TAX, COALESCE(BLR, 0), BILL_NO FROM %1 WHERE %2 ORDER BY rowid")
                   .arg(entry::orderTable(books, kKotKind), where),
               values);
    std::vector<StoredRow> rows;
    while (q.next()) {
        StoredRow s;
        // Filled by position: the selected columns and the fields of TicketRow must keep the same
        // order.
        s.row = {q.valueInteger(0), q.valueInteger(1), q.valueInteger(2),
                 q.valueText(3),    q.valueText(4),    q.valueReal(5),
                 q.valueReal(6),    q.valueReal(7),    q.valueReal(8)};
        s.mark = q.valueInteger(9);
        s.billNo = q.valueInteger(10);
        rows.push_back(std::move(s));
    }
    // Asked after the loop, since a failed read ends it just as the last row does.
    if (!q.ok())
        return q.failure();
    return rows;
}

std::vector<qint64> ticketsOf(const std::vector<TicketRow>& rows)
{
    std::vector<qint64> tickets;
    for (const TicketRow& r : rows)
        if (std::find(tickets.begin(), tickets.end(), r.KOT_NO) == tickets.end())
            tickets.push_back(r.KOT_NO);
    return tickets;
}

// Appends to values rather than replacing them, so whatever the caller put there binds first. The
// list must not be empty; both uses come after the check for merged rows.
QString inList(const std::vector<qint64>& tickets, QVariantList& values)
{
    for (const qint64 t : tickets)
        values << t;
    return QStringLiteral("KOT_NO IN (%1)").arg(db::placeholders(qsizetype(tickets.size())));
}

// The result is false each time, so a caller can set the text and leave in one statement.
bool refuse(QString* refusal, const QString& text)
{
    *refusal = text;
    return false;
}

}  // namespace

// False stops the save, with the reason in refusal when the bill itself is turned down and in
// error when the database fails.
bool takeTableTickets(const db::Books& books, const entry::Document& doc, QString* refusal,
                      QString* error)
{
    const std::vector<TicketRow>& merged = doc.header.ticketRows;
    // A bill without a table number counts as 0 here, and validNumber decides whether a table is
    // named.
    const qint64 box = doc.header.tableNo ? entry::parseNumber(*doc.header.tableNo) : 0;
    const bool named = entry::validNumber(box);
    const bool resave = doc.state != entry::DocState::New;
    if (merged.empty()) {
        // Lines typed by hand are billed as typed.
        if (!named || resave)
            return true;
        // A new bill typed by hand is held back while its table has unbilled rows; those with a
        // quantity of 0 or less do not count.
        const auto open = storedRows(
            books, QStringLiteral("TBL_NO = ? AND COALESCE(BLR, 0) = 0 AND QTY > 0"), {box});
        if (!open.ok(error))
            return false;
        if (!open->empty())
            return refuse(refusal, QString::fromLatin1(kTableHasOpenTickets));
        return true;
    }
    // The first row speaks for them all, as a merge reads a single table.
    const qint64 table = merged.front().TBL_NO;
    if (!named || box != table)
        return refuse(refusal, QString::fromLatin1(kTableNotMerged));
    // A re-saved bill holds the rows its first save marked; a new one every row of the tickets
    // it merged, none billed meanwhile.
    QVariantList values;
    const auto stored =
        resave ? storedRows(books, QStringLiteral("BILL_NO = ? AND BLR = 1"), {doc.header.number})
               : storedRows(books, inList(ticketsOf(merged), values), values);
    if (!stored.ok(error))
        return false;
    std::vector<TicketRow> now;
    for (const StoredRow& s : *stored) {
        // Checked before the rows are compared, so the refusal can name the bill that took the
        // ticket.
        if (!resave && s.mark == 1)
            return refuse(refusal, QString::fromLatin1(kTicketsBilled) + QString::number(s.billNo));
        now.push_back(s.row);
    }
    std::vector<TicketRow> expected = merged;
    sortRows(now);
    sortRows(expected);
    // Any difference refuses the save: two rows merged from ticket 7 no longer match once a third
    // was added to it or a quantity was changed.
    if (now != expected)
        return refuse(refusal, QString::fromLatin1(kTicketsChanged));
    // The first save has already marked these rows.
    if (resave)
        return true;
    QSqlQuery q(books.db());
    // The bill number comes first to match BILL_NO = ?: bill 31 over tickets 7 and 9 binds 31, 7,
    // 9.
    values = {doc.header.number};
    const QString tickets = inList(ticketsOf(merged), values);
    if (!db::run(q,
                 QStringLiteral("UPDATE %1 SET BILL_NO = ?, BLR = 1 WHERE %2 AND "
                                "COALESCE(BLR, 0) = 0")
                     .arg(entry::orderTable(books, kKotKind), tickets),
                 values, error))
        return false;
    // Comes after the update, when the rows just billed no longer count as open for the table.
    return entry::markRestaurantTable(books, entry::orderTable(books, kKotKind), table).ok(error);
}

db::Result<void> readTableTickets(const db::Books& books, entry::Document& doc)
{
    // Cleared first, so a failed read does not leave the rows of an earlier bill behind.
    doc.header.ticketRows.clear();
    doc.header.tickets.clear();
    const auto stored =
        storedRows(books, QStringLiteral("BILL_NO = ? AND BLR = 1"), {doc.header.number});
    if (!stored)
        return stored.failure();
    for (const StoredRow& s : *stored) {
        // Every marked row is kept, whatever its quantity, because a later save compares the full
        // set.
        doc.header.ticketRows.push_back(s.row);
        // A cancelled row an older bill took charges nothing.
        if (s.row.QTY > 0 && std::find(doc.header.tickets.begin(), doc.header.tickets.end(),
                                       s.row.KOT_NO) == doc.header.tickets.end())
            doc.header.tickets.push_back(s.row.KOT_NO);
    }
    // The rows arrive in the order they were stored, so the ticket numbers are sorted here.
    std::sort(doc.header.tickets.begin(), doc.header.tickets.end());
    return {};
}

}  // namespace lekha::restaurant
