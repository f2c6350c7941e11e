#include "engine/years/working_year.h"

#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/shell/startup.h"

#include <QSqlQuery>

namespace lekha::years {

std::vector<YearEntry> yearList(QSqlDatabase& db)
{
    std::vector<YearEntry> years;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT YCODE, remarks FROM FFYR WHERE remarks IS NOT NULL "
                                   "ORDER BY YCODE")))
        return years;
    while (q.next())
        years.push_back({qint16(q.value(0).toInt()), q.value(1).toString()});
    if (!db::allRead(q))
        return {};
    return years;
}

std::optional<qint16> yearCodeOfLabel(QSqlDatabase& db, const QString& label)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT YCODE FROM FFYR WHERE remarks = ? ORDER BY YCODE"),
                 {label}) ||
        !q.next())
        return std::nullopt;
    bool ok = false;
    const int code = q.value(0).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return qint16(code);
}

bool reloadWorkingContext(QSqlDatabase& db, qint16 code)
{
    if (!db::yearExists(db, code))
        return false;
    // The selection takes the phone and e-mail lines as stored, without the start-up's captions.
    return shell::loadWorkingYear(db, code, shell::PhoneLines::AsStored);
}

bool selectWorkingYear(QSqlDatabase& db, const QString& label)
{
    const auto code = yearCodeOfLabel(db, label);
    return code && reloadWorkingContext(db, *code);
}

}  // namespace lekha::years
