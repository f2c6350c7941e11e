/*
 * Builds one SQL statement from two selects that cannot give the same serial twice. The first
 * takes the movement with the highest MV_NO of each SL_NO and SG_NAME; the second takes the serial
 * rows without movements and reads their place from the mark columns. `where` stands in both.
 */
#include "engine/books/serial_places.h"

#include "engine/db/database.h"

#include <iterator>

namespace lekha::books {

namespace {

QString column(const char* name)
{
    return QString::fromLatin1(name);
}

}  // namespace

QString serialPlacesSql(const db::Books& books, const QString& where)
{
    const QString condition = where.isEmpty() ? QString() : QStringLiteral("(%1) AND ").arg(where);
    // A row without movements: its latest marked document, in the order of kSerialMarks.
    QString kind, number, date, in;
    // CASE takes the first WHEN that holds, so the marks are walked from last to first: a row with
    // both P_BILL_NO and S_BILL_NO above 0 gives S_BILL_NO, with MV_IN 0.
    for (auto m = std::rbegin(kSerialMarks); m != std::rend(kSerialMarks); ++m) {
        const QString when =
            QStringLiteral(" WHEN COALESCE(s.%1, 0) > 0 THEN ").arg(column(m->number));
        kind += when + QStringLiteral("'%1'").arg(column(m->number));
        number += when + QStringLiteral("s.") + column(m->number);
        date += when + QStringLiteral("s.") + column(m->date);
        in += when + (m->inward ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // All texts go in by one arg call, so a percent sign with a digit inside `where` is not taken
    // for a place to fill.
    return QStringLiteral(
               "SELECT m.SL_NO, m.SG_NAME, m.MV_KIND, m.DOC_NO, m.MV_DT, m.MV_IN FROM %1 m "
               "WHERE %2NOT EXISTS (SELECT 1 FROM %1 x WHERE x.SL_NO = m.SL_NO AND "
               "x.SG_NAME = m.SG_NAME AND "
               "x.MV_NO > m.MV_NO) "
               "UNION ALL SELECT s.SL_NO, s.SG_NAME, CASE%4 ELSE '' END, CASE%5 ELSE 0 END, "
               "CASE%6 ELSE ' ' END, CASE%7 ELSE 1 END FROM %3 s WHERE %2NOT EXISTS "
               "(SELECT 1 FROM %1 x WHERE x.SL_NO = s.SL_NO AND x.SG_NAME = s.SG_NAME) AND NOT "
               "EXISTS (SELECT 1 FROM %3 y WHERE y.SL_NO = s.SL_NO AND y.SG_NAME = s.SG_NAME "
               "AND y.rowid < s.rowid)")
        .arg(books.table(QStringLiteral("SL_MOVE")), condition,
             books.table(QStringLiteral("SCHEEM_SL")), kind, number, date, in);
}

}  // namespace lekha::books
