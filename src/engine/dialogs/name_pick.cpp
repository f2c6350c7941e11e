#include "engine/dialogs/name_pick.h"

#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::dialogs {

namespace {

std::optional<QString> lookUp(const PickSource& source, const char* column, const QString& value)
{
    QSqlQuery q(db::connection());
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                            .arg(QLatin1String(source.nameColumn),
                                 db::yt(QString::fromLatin1(source.table)), QLatin1String(column));
    if (!db::run(q, sql, {value}) || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

}  // namespace

QStringList pickEntries(const PickSource& source)
{
    QStringList entries;
    QSqlQuery q(db::connection());
    const QString columns = source.codeColumn
                                ? QStringLiteral("%1, %2").arg(QLatin1String(source.codeColumn),
                                                               QLatin1String(source.nameColumn))
                                : QString::fromLatin1(source.nameColumn);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(columns, db::yt(QString::fromLatin1(source.table)),
                                 QLatin1String(source.nameColumn));
    if (!db::run(q, sql))
        return entries;
    while (q.next()) {
        for (int i = 0; i < (source.codeColumn ? 2 : 1); ++i) {
            const QString entry = q.value(i).toString();
            if (!entry.isEmpty())
                entries << entry;
        }
    }
    if (!db::allRead(q))
        return {};
    return entries;
}

std::optional<QString> resolvePick(const PickSource& source, const QString& highlighted,
                                   const QString& typed)
{
    if (source.codeColumn) {
        if (highlighted.isEmpty())
            return std::nullopt;
        if (auto name = lookUp(source, source.codeColumn, highlighted))
            return name;
        return lookUp(source, source.nameColumn, highlighted);
    }
    if (!highlighted.isEmpty())
        if (auto name = lookUp(source, source.nameColumn, highlighted))
            return name;
    if (typed.isEmpty())
        return std::nullopt;
    return lookUp(source, source.nameColumn, typed);
}

}  // namespace lekha::dialogs
