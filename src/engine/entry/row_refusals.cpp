/*
 * Builds the refusal texts for an unknown account and a date outside the year, filling in the row
 * number or the two dates.
 */
#include "engine/entry/row_refusals.h"

namespace lekha::vouchers {

QString accountNotFound(int row)
{
    return QStringLiteral("ROW %1: ACCOUNT NOT FOUND").arg(row);
}

QString dateOutsideYear(const QDate& yearStart, const QDate& yearEnd)
{
    const QString form = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("YOUR DATE MUST BE >") + yearStart.toString(form) +
           QStringLiteral(" AND  < ") + yearEnd.toString(form);
}

}  // namespace lekha::vouchers
