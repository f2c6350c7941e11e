/*
 * Fetches the latest lines of a product from one line table, first those of the given party and
 * then, only if there are none, those of anyone. Both passes share one query, and a failed read in
 * either ends the lookup instead of counting as no lines.
 */
#include "engine/entry/earlier_lines.h"

#include "engine/base/money.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::entry {

namespace {

// A null `party` leaves out the WT_NAME condition; an empty name still filters.
db::Result<std::vector<EarlierLine>> query(const db::Books& books, const QString& lineTable,
                                           const QString* party, const QString& item, int limit)
{
    // A journal's lines keep no scheme deal: the column is then none.
    const QString table = books.table(lineTable);
    const bool schemes = books.db().record(table).contains(QStringLiteral("D_SCH_DEALS"));
    // Either form of %2 gives two columns, so WT_NAME stays at index 6 below.
    QString sql = QStringLiteral(
                      "SELECT BILL_NO, BILL_DT, RATE, Dsdisp, %2, WT_NAME "
                      "FROM %1 WHERE ITEM = ?")
                      .arg(table, schemes ? QStringLiteral("D_SCH_DEALS, D_SCH_QTY")
                                          : QStringLiteral("NULL, NULL"));
    QVariantList values{item};
    if (party) {
        sql += QStringLiteral(" AND WT_NAME = ?");
        values << *party;
    }
    // The limit counts lines, not bills: a bill with the item on three rows uses up three of 5.
    sql += QStringLiteral(" ORDER BY BILL_NO DESC LIMIT ?");
    values << limit;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    std::vector<EarlierLine> lines;
    QString error;
    if (!db::run(q, sql, values, &error))
        return db::failureOf(QStringLiteral("The earlier bills"), {error});
    while (q.next()) {
        EarlierLine l;
        l.billNo = q.value(0).toLongLong();
        l.date = q.value(1).toDate();
        l.rate = q.value(2).toDouble();
        l.discount = q.value(3).toDouble();
        // Only a null leaves the scheme empty; a stored 0 is still written out.
        if (!q.value(4).isNull() && !q.value(5).isNull())
            l.scheme = money::plainText(q.value(4).toDouble()) + QStringLiteral(" + ") +
                       money::plainText(q.value(5).toDouble());
        l.party = q.value(6).toString();
        lines.push_back(std::move(l));
    }
    // next() also returns false on an error, so without this check a list cut short would pass as
    // complete.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The earlier bills"), {error});
    return lines;
}

}  // namespace

db::Result<EarlierLines> earlierLines(const db::Books& books, const QString& lineTable,
                                      const QString& party, const QString& item, int limit)
{
    db::Result<std::vector<EarlierLine>> toParty = query(books, lineTable, &party, item, limit);
    if (!toParty)
        return toParty.failure();
    EarlierLines result;
    result.lines = std::move(*toParty);
    if (result.lines.empty()) {
        db::Result<std::vector<EarlierLine>> anyone = query(books, lineTable, nullptr, item, limit);
        if (!anyone)
            return anyone.failure();
        result.lines = std::move(*anyone);
        // Stays false when nobody has a line, so true implies lines to show.
        result.toOthers = !result.lines.empty();
    }
    return result;
}

}  // namespace lekha::entry
