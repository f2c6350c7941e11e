#include "engine/editions/restaurant/table_tickets.h"

#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/order_store.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <tuple>

namespace lekha::restaurant {

namespace {

using entry::TicketRow;

auto key(const TicketRow& r)
{
    return std::tie(r.KOT_NO, r.SL_no, r.TBL_NO, r.ICODE, r.ITEM, r.QTY, r.PRICE, r.AMOUNT, r.TAX);
}

void sortRows(std::vector<TicketRow>& rows)
{
    std::sort(rows.begin(), rows.end(),
              [](const TicketRow& a, const TicketRow& b) { return key(a) < key(b); });
}

struct StoredRow {
    TicketRow row;
    qint64 mark = 0, billNo = 0;
};

// The ticket rows the condition selects, with their billed mark and bill.
std::optional<std::vector<StoredRow>> storedRows(QSqlDatabase& db, const QString& where,
                                                 const QVariantList& values, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT KOT_NO, SL_no, TBL_NO, ICODE, ITEM, QTY, PRICE, AMOUNT, "
                                "TAX, COALESCE(BLR, 0), BILL_NO FROM %1 WHERE %2 ORDER BY rowid")
                     .arg(entry::orderTable(kKotKind), where),
                 values, error))
        return std::nullopt;
    std::vector<StoredRow> rows;
    while (q.next()) {
        StoredRow s;
        s.row = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                 q.value(3).toString(),   q.value(4).toString(),   q.value(5).toDouble(),
                 q.value(6).toDouble(),   q.value(7).toDouble(),   q.value(8).toDouble()};
        s.mark = q.value(9).toLongLong();
        s.billNo = q.value(10).toLongLong();
        rows.push_back(std::move(s));
    }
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

QString inList(const std::vector<qint64>& tickets, QVariantList& values)
{
    for (const qint64 t : tickets)
        values << t;
    return QStringLiteral("KOT_NO IN (%1)").arg(db::placeholders(qsizetype(tickets.size())));
}

bool refuse(QString* refusal, const QString& text)
{
    *refusal = text;
    return false;
}

}  // namespace

bool takeTableTickets(QSqlDatabase& db, const entry::Document& doc, QString* refusal,
                      QString* error)
{
    const std::vector<TicketRow>& merged = doc.header.ticketRows;
    const qint64 box = doc.header.tableNo ? entry::parseNumber(*doc.header.tableNo) : 0;
    const bool named = entry::validNumber(box);
    const bool resave = doc.state != entry::DocState::New;
    if (merged.empty()) {
        // Lines typed by hand are billed as typed.
        if (!named || resave)
            return true;
        const auto open = storedRows(
            db, QStringLiteral("TBL_NO = ? AND COALESCE(BLR, 0) = 0 AND QTY > 0"), {box}, error);
        if (!open)
            return false;
        if (!open->empty())
            return refuse(refusal, QString::fromLatin1(kTableHasOpenTickets));
        return true;
    }
    const qint64 table = merged.front().TBL_NO;
    if (!named || box != table)
        return refuse(refusal, QString::fromLatin1(kTableNotMerged));
    // A re-saved bill holds the rows its first save marked; a new one every row of the tickets
    // it merged, none billed meanwhile.
    QVariantList values;
    const auto stored = resave ? storedRows(db, QStringLiteral("BILL_NO = ? AND BLR = 1"),
                                            {doc.header.number}, error)
                               : storedRows(db, inList(ticketsOf(merged), values), values, error);
    if (!stored)
        return false;
    std::vector<TicketRow> now;
    for (const StoredRow& s : *stored) {
        if (!resave && s.mark == 1)
            return refuse(refusal, QString::fromLatin1(kTicketsBilled) + QString::number(s.billNo));
        now.push_back(s.row);
    }
    std::vector<TicketRow> expected = merged;
    sortRows(now);
    sortRows(expected);
    if (now != expected)
        return refuse(refusal, QString::fromLatin1(kTicketsChanged));
    if (resave)
        return true;
    QSqlQuery q(db);
    values = {doc.header.number};
    const QString tickets = inList(ticketsOf(merged), values);
    if (!db::run(q,
                 QStringLiteral("UPDATE %1 SET BILL_NO = ?, BLR = 1 WHERE %2 AND "
                                "COALESCE(BLR, 0) = 0")
                     .arg(entry::orderTable(kKotKind), tickets),
                 values, error))
        return false;
    return entry::markRestaurantTable(db, entry::orderTable(kKotKind), table, error);
}

void readTableTickets(QSqlDatabase& db, entry::Document& doc)
{
    doc.header.ticketRows.clear();
    doc.header.tickets.clear();
    const auto stored =
        storedRows(db, QStringLiteral("BILL_NO = ? AND BLR = 1"), {doc.header.number}, nullptr);
    if (!stored)
        return;
    for (const StoredRow& s : *stored) {
        doc.header.ticketRows.push_back(s.row);
        // A cancelled row an older bill took charges nothing.
        if (s.row.QTY > 0 && std::find(doc.header.tickets.begin(), doc.header.tickets.end(),
                                       s.row.KOT_NO) == doc.header.tickets.end())
            doc.header.tickets.push_back(s.row.KOT_NO);
    }
    std::sort(doc.header.tickets.begin(), doc.header.tickets.end());
}

}  // namespace lekha::restaurant
