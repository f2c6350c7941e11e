#include "engine/db/schema.h"

#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/db/settings_row.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace lekha::db {

namespace {

// The year codes a data file holds; a migration statement that names {Y} runs once for each.
// A file without the year list yet has no year to migrate; a list read in part would leave
// the years after the failure unmigrated.
Result<QList<int>> yearCodes(QSqlDatabase& db)
{
    QList<int> codes;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT YCODE FROM FFYR ORDER BY YCODE")))
        return codes;
    while (q.next())
        codes << q.value(0).toInt();
    if (QString error; !allRead(q, &error))
        return Failure{error};
    return codes;
}

// A column a step adds that the table has already: a file whose tables were made by a newer
// schema than its version says (SQLite has no ADD COLUMN IF NOT EXISTS). A year that lacks the
// table has nothing to add to, nor an index to make: the year's copy of it is made from the
// template year, columns and indexes and all. Stopping there would leave the file unopenable.
bool nothingToDo(QSqlDatabase& db, const QString& sql)
{
    static const QRegularExpression addColumn(
        QStringLiteral(R"re(ALTER\s+TABLE\s+"?([^"\s]+)"?\s+ADD\s+COLUMN\s+(\w+))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createIndex(
        QStringLiteral(R"re(CREATE\s+(?:UNIQUE\s+)?INDEX\s+.*?\s+ON\s+"?([^"\s(]+)"?\s*\()re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = createIndex.match(sql); m.hasMatch())
        return !tableExists(db, m.captured(1));
    // A change of rows that reads a year table the year lacks: none of its rows to read.
    static const QRegularExpression changeRows(QStringLiteral(R"re(^\s*(UPDATE|INSERT)\b)re"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression yearTable(QStringLiteral(R"re("(\d+[A-Za-z_]\w*)")re"));
    if (changeRows.match(sql).hasMatch())
        for (auto it = yearTable.globalMatch(sql); it.hasNext();)
            if (!tableExists(db, it.next().captured(1)))
                return true;
    const QRegularExpressionMatch m = addColumn.match(sql);
    if (!m.hasMatch())
        return false;
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)")
                       .arg(db.driver()->escapeIdentifier(m.captured(1), QSqlDriver::TableName))))
        return false;
    bool tableThere = false;
    while (info.next()) {
        tableThere = true;
        if (info.value(1).toString().compare(m.captured(2), Qt::CaseInsensitive) == 0)
            return true;
    }
    // Columns read in part tell nothing: the step runs and says what is wrong itself.
    if (!allRead(info, nullptr))
        return false;
    return !tableThere;
}

QString runMigration(QSqlDatabase& db, const QString& script, const QString& source)
{
    const Result<QList<int>> years = yearCodes(db);
    if (!years)
        return QStringLiteral("%1: %2").arg(source, years.error());
    QSqlQuery q(db);
    for (const QString& statement : splitStatements(script)) {
        const bool perYear = statement.contains(QStringLiteral("{Y}"));
        for (int year : perYear ? *years : QList<int>{0}) {
            const QString sql = perYear ? forYear(statement, year) : statement;
            if (nothingToDo(db, sql))
                continue;
            if (!q.exec(sql))
                return QStringLiteral("%1: %2\n%3").arg(source, q.lastError().text(), sql);
        }
    }
    return {};
}

QString readResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList resourceFiles(const QString& folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (QString& f : files)
        f = folder + u'/' + f;
    return files;
}

QString runScript(QSqlDatabase& db, const QString& script, const QString& source)
{
    QSqlQuery q(db);
    for (const QString& statement : splitStatements(script)) {
        if (!q.exec(statement))
            return QStringLiteral("%1: %2\n%3").arg(source, q.lastError().text(), statement);
    }
    return {};
}

// The financial year that holds today: 1 April to 31 March.
void seedTemplateYear(QSqlDatabase& db, QString* error)
{
    const QDate today = QDate::currentDate();
    const int y1 = today.month() >= 4 ? today.year() : today.year() - 1;
    const QDate from(y1, 4, 1), to(y1 + 1, 3, 31);
    const QString label = from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                          to.toString(QStringLiteral("dd/MM/yyyy"));
    QVariantList values{kTemplateYear, y1, y1 + 1, QStringLiteral("%1 - %2").arg(y1).arg(y1 + 1),
                        from,          to, label};
    for (int i = 8; i <= 24; ++i)
        values << QStringLiteral(" ");
    QSqlQuery q(db);
    run(q, QStringLiteral("INSERT INTO FFYR VALUES (%1)").arg(placeholders(values.size())), values,
        error);
}

QString seedSettingsRows(QSqlDatabase& db)
{
    QString error;
    QSqlQuery q(db);
    for (const auto& [table, columns] :
         {std::pair{QStringLiteral("RPTSS"), &config::rptssColumns()},
          std::pair{QStringLiteral("SC"), &config::scColumns()}}) {
        if (!q.exec(config::createTableSql(table, *columns)))
            return q.lastError().text();
        if (!run(q, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table), {}, &error))
            return error;
    }
    return {};
}

void setVersion(QSqlDatabase& db, int version, QString* error)
{
    QSqlQuery q(db);
    if (run(q, QStringLiteral("DELETE FROM schema_version"), {}, error))
        run(q, QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"), {version}, error);
}

}  // namespace

Result<void> createDataFile(QSqlDatabase& db)
{
    Transaction t(db);
    if (!t.ok())
        return Failure{t.error()};
    QString error = seedSettingsRows(db);
    if (!error.isEmpty())
        return Failure{error};
    for (const QString& file : resourceFiles(QStringLiteral(":/db/schema"))) {
        error = runScript(db, forYear(readResource(file), kTemplateYear), file);
        if (!error.isEmpty())
            return Failure{error};
    }
    // After every script: the unprefixed copies take the layouts of the year tables.
    if (const Result<void> copies = makeUnprefixedCopies(db); !copies)
        return copies;
    seedTemplateYear(db, &error);
    if (error.isEmpty())
        setVersion(db, latestVersion(), &error);
    if (error.isEmpty() && !t.commit())
        error = t.error();
    if (!error.isEmpty())
        return Failure{error};
    return {};
}

Result<void> upgrade(QSqlDatabase& db)
{
    if (QString problem = versionProblem(db); !problem.isEmpty())
        return Failure{problem};
    const Result<int> from = schemaVersion(db);
    if (!from)
        return from.failure();
    for (int version = *from + 1, latest = latestVersion(); version <= latest; ++version) {
        const QString file =
            QStringLiteral(":/db/migrations/%1.sql").arg(version, 3, 10, QChar(u'0'));
        if (!QFile::exists(file))
            return Failure{QStringLiteral("The program has no step to version %1 of the data file.")
                               .arg(version)};
        Transaction t(db);
        if (!t.ok())
            return Failure{t.error()};
        QString error = runMigration(db, readResource(file), file);
        if (error.isEmpty())
            setVersion(db, version, &error);
        if (error.isEmpty() && !t.commit())
            error = t.error();
        if (!error.isEmpty())
            return Failure{error};
    }
    return {};
}

Result<int> schemaVersion(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const Result<bool> found = firstRow(q, QStringLiteral("SELECT version FROM schema_version"));
    if (!found) {
        // A file without the table is not ours: version 0, as one whose table is empty.
        if (!db.tables(QSql::AllTables)
                 .contains(QStringLiteral("schema_version"), Qt::CaseInsensitive))
            return 0;
        return failureOf(QStringLiteral("The data file's version"), found.failure());
    }
    return *found ? q.value(0).toInt() : 0;
}

// Each file under db/migrations is named after the version it brings a data file to (002.sql,
// 003.sql, ...); a new data file starts at the newest.
int latestVersion()
{
    int latest = 1;
    for (const QString& name : QDir(QStringLiteral(":/db/migrations")).entryList(QDir::Files))
        latest = std::max(latest, QFileInfo(name).baseName().toInt());
    return latest;
}

QString versionProblem(QSqlDatabase& db)
{
    const Result<int> read = schemaVersion(db);
    if (!read)
        return read.error();
    const int version = *read;
    if (version <= 0)
        return QStringLiteral("The data file is not a Lekha data file (it has no schema version).");
    // An older build would read and write a newer file's tables by rules that no longer hold.
    if (version > latestVersion())
        return QStringLiteral(
                   "The data file was made by a newer version of the program "
                   "(version %1; this one knows up to %2).")
            .arg(version)
            .arg(latestVersion());
    return {};
}

QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString current;
    QChar quote;  // inside '...' or "..." when not null
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QString forYear(const QString& script, int yearCode)
{
    QString s = script;
    return s.replace(QStringLiteral("{Y}"), QString::number(yearCode));
}

}  // namespace lekha::db
