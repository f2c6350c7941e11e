/*
 * Fills a type-ahead list from a master table and turns the user's pick back into the stored name.
 * pickEntries and resolvePick must be given the same PickSource, since its code column decides
 * both what is listed and how a pick is looked up. Nothing is kept between the two: each pick
 * queries the table again.
 */
#include "engine/dialogs/name_pick.h"

#include "engine/db/database.h"

#include <QSqlQuery>

#include <utility>
#include <vector>

namespace lekha::dialogs {

namespace {

db::Result<std::optional<QString>> lookUp(const db::Books& books, const PickSource& source,
                                          const char* column, const QString& value)
{
    // The table and column names go into the statement as text and only the value is bound.
    // Whichever column matched, the answer is the row's name, and with several matches it is one
    // of them.
    return db::firstText(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
            .arg(QLatin1String(source.nameColumn), books.table(QString::fromLatin1(source.table)),
                 QLatin1String(column)),
        {value}, books.db());
}

}  // namespace

db::Result<QStringList> pickEntries(const db::Books& books, const PickSource& source)
{
    QStringList entries;
    QSqlQuery q(books.db());
    const QString columns = source.codeColumn
                                ? QStringLiteral("%1, %2").arg(QLatin1String(source.codeColumn),
                                                               QLatin1String(source.nameColumn))
                                : QString::fromLatin1(source.nameColumn);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(columns, books.table(QString::fromLatin1(source.table)),
                                 QLatin1String(source.nameColumn));
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, sql, {}, &error))
        return db::Failure{error};
    while (q.next()) {
        // A row with code A1 and name Soap adds A1, then Soap.
        for (int i = 0; i < (source.codeColumn ? 2 : 1); ++i) {
            const QString entry = q.value(i).toString();
            if (!entry.isEmpty())
                entries << entry;
        }
    }
    if (!db::allRead(q, &error))
        return db::Failure{error};
    return entries;
}

db::Result<std::optional<QString>> resolvePick(const db::Books& books, const PickSource& source,
                                               const QString& highlighted, const QString& typed)
{
    // The look-ups in the order they are tried; an empty text is looked up as nothing.
    std::vector<std::pair<const char*, QString>> tries;
    // With a code column the typed text is not tried: an empty highlight leaves no look-up, and
    // the answer is nothing.
    if (!source.codeColumn)
        tries = {{source.nameColumn, highlighted}, {source.nameColumn, typed}};
    else if (!highlighted.isEmpty())
        tries = {{source.codeColumn, highlighted}, {source.nameColumn, highlighted}};
    for (const auto& [column, value] : tries) {
        if (value.isEmpty())
            continue;
        db::Result<std::optional<QString>> read = lookUp(books, source, column, value);
        // A failure ends the search like a hit does; going on could report an unreadable table as
        // no match.
        if (!read || *read)
            return read;
    }
    return std::optional<QString>();
}

}  // namespace lekha::dialogs
