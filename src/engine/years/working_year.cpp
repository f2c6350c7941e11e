#include "engine/years/working_year.h"

#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/shell/startup.h"

#include <QSqlQuery>

namespace lekha::years {

db::Result<std::vector<YearEntry>> yearList(const db::Books& books)
{
    std::vector<YearEntry> years;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT YCODE, remarks FROM FFYR WHERE remarks IS NOT NULL "
                                "ORDER BY YCODE"),
                 {}, &error))
        return db::failureOf(QStringLiteral("The financial years"), {error});
    while (q.next())
        years.push_back({qint16(q.value(0).toInt()), q.value(1).toString()});
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The financial years"), {error});
    return years;
}

db::Result<std::optional<qint16>> yearCodeOfLabel(const db::Books& books, const QString& label)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found = db::firstRow(
        q, QStringLiteral("SELECT YCODE FROM FFYR WHERE remarks = ? ORDER BY YCODE"), {label});
    if (!found)
        return db::failureOf(QStringLiteral("The financial years"), found.failure());
    bool ok = false;
    const int code = *found ? q.value(0).toInt(&ok) : 0;
    if (!ok)
        return std::optional<qint16>();
    return std::optional(qint16(code));
}

db::Result<bool> reloadWorkingContext(const db::Books& books, qint16 code)
{
    const db::Result<bool> exists = db::yearExists(books.db(), code);
    if (!exists || !*exists)
        return exists;
    // The selection takes the phone and e-mail lines as stored, without the start-up's captions.
    return shell::loadWorkingYear(books.db(), code, shell::PhoneLines::AsStored);
}

db::Result<bool> selectWorkingYear(const db::Books& books, const QString& label)
{
    const db::Result<std::optional<qint16>> code = yearCodeOfLabel(books, label);
    if (!code)
        return code.failure();
    if (!code->has_value())
        return false;
    return reloadWorkingContext(books, **code);
}

}  // namespace lekha::years
