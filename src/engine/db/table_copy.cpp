/*
 * Copies a table within an SQLite data file by running its stored CREATE TABLE text again under
 * another name, so column types, defaults and constraints carry over. createDataFile calls
 * makeUnprefixedCopies once the schema scripts have made the template year's tables. Nothing here
 * opens a transaction, so undoing a half-made copy rests with the caller.
 */
#include "engine/db/table_copy.h"

#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/db/year_tables.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace lekha::db {

namespace {

// Year tables such as 4LEDGER begin with a digit, which SQLite accepts in a name only when it is
// quoted.
QString escaped(QSqlDatabase& db, const QString& table)
{
    return db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

// Where the table name of a stored CREATE TABLE statement ends; -1 when the text has another
// shape. SQLite keeps the statement as written after "CREATE TABLE ", the name quoted or bare.
qsizetype endOfTableName(const QString& sql, qsizetype start)
{
    if (start >= sql.size())
        return -1;
    const QChar open = sql.at(start);
    const QChar close = open == u'[' ? QChar(u']') : open;
    if (open == u'"' || open == u'`' || open == u'[') {
        for (qsizetype i = start + 1; i < sql.size(); ++i) {
            if (sql.at(i) != close)
                continue;
            // Brackets have no doubled form. In "4a""b"( the quotes at 3 and 4 are skipped as a
            // pair, and the one at 6 ends the name, giving 7.
            if (close != u']' && i + 1 < sql.size() && sql.at(i + 1) == close) {
                ++i;  // a doubled quote inside the name
                continue;
            }
            return i + 1;
        }
        return -1;
    }
    qsizetype i = start;
    while (i < sql.size() && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'_'))
        ++i;
    return i > start ? i : -1;
}

}  // namespace

const QStringList& unprefixedCopies()
{
    static const QStringList names = {
        QStringLiteral("AGEN"),    QStringLiteral("ACCOUNT"), QStringLiteral("AGENO"),
        QStringLiteral("CONTRA"),  QStringLiteral("DPRR"),    QStringLiteral("DPUR"),
        QStringLiteral("DSALE"),   QStringLiteral("DSRR"),    QStringLiteral("FEED"),
        QStringLiteral("FEESALE"), QStringLiteral("FRMU"),    QStringLiteral("JOURNAL"),
        QStringLiteral("KOT"),     QStringLiteral("KULA"),    QStringLiteral("LEDGER"),
        QStringLiteral("NFEE"),    QStringLiteral("PAY"),     QStringLiteral("PAYMENT"),
        QStringLiteral("PRR"),     QStringLiteral("PUR"),     QStringLiteral("RECEIVE"),
        QStringLiteral("RESULT"),  QStringLiteral("RESULTA"), QStringLiteral("RESULTM"),
        QStringLiteral("SALES"),   QStringLiteral("SCHEEM"),  QStringLiteral("SRR"),
        QStringLiteral("SUBM"),
    };
    return names;
}

// Indexes and triggers made by statements of their own are not copied. The target must not exist
// yet, or CREATE TABLE fails.
Result<void> copyTable(QSqlDatabase& db, const QString& from, const QString& to, bool withRows)
{
    if (db.driverName() != QLatin1String("QSQLITE"))
        return Failure{
            QStringLiteral("Copying the layout of %1 needs an SQLite data file.").arg(from)};
    QSqlQuery q(db);
    QString error;
    const Result<bool> found =
        firstRow(q,
                 QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? "
                                "COLLATE NOCASE"),
                 {from});
    if (!found)
        return found.failure();
    if (!*found)
        return Failure{QStringLiteral("There is no table %1 to copy.").arg(from)};
    // Taken out before finish(), which gives up the row.
    const QString sql = q.value(0).toString();
    q.finish();

    const QString head = QStringLiteral("CREATE TABLE ");
    const qsizetype nameEnd =
        sql.startsWith(head, Qt::CaseInsensitive) ? endOfTableName(sql, head.size()) : -1;
    // A virtual table also ends here, as its text starts with CREATE VIRTUAL TABLE.
    if (nameEnd < 0)
        return Failure{QStringLiteral("The layout of %1 cannot be read: %2").arg(from, sql)};
    // From CREATE TABLE "4SALES" (...) the name runs from 13 to 21, so the text from 21 on follows
    // the new name.
    const QString create = head + escaped(db, to) + sql.mid(nameEnd);
    if (!run(q, create, {}, &error))
        return Failure{error};
    // SELECT * matches columns by position, which fits because both tables share one layout.
    if (withRows && !run(q,
                         QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                             .arg(escaped(db, to), escaped(db, from)),
                         {}, &error))
        return Failure{error};
    return {};
}

Result<void> makeUnprefixedCopies(QSqlDatabase& db)
{
    const QString templatePrefix = QString::number(kTemplateYear);
    for (const QString& base : unprefixedCopies()) {
        // A table that already exists keeps its layout and rows, and a name without a template
        // table is passed over without failure.
        if (tableExists(db, base) || !tableExists(db, templatePrefix + base))
            continue;
        if (const Result<void> copied = copyTable(db, templatePrefix + base, base, true); !copied)
            return copied;
    }
    return {};
}

}  // namespace lekha::db
