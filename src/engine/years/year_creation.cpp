#include "engine/years/year_creation.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/db/database.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"
#include "engine/years/working_year.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <utility>
#include <vector>

namespace lekha::years {

namespace {

QString withoutCaption(const QString& text, const char* caption)
{
    const QString c = QString::fromLatin1(caption);
    return text.startsWith(c) ? text.mid(c.size()) : text;
}

// The number the last four characters of a date text start with (the calendar year).
int yearOfText(const QString& text)
{
    const QString tail = text.right(4).trimmed();
    int value = 0;
    for (QChar c : tail) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

QString escaped(const db::Books& books, const QString& name)
{
    return books.db().driver()->escapeIdentifier(name, QSqlDriver::TableName);
}

QString insertYearRow(const db::Books& books, qint16 code, const NewYear& year, const QDate& first,
                      const QDate& last, const CompanyLines& c)
{
    const int year1 = yearOfText(year.startText);
    const int year2 = yearOfText(year.endText);
    const QVariantList values{int(code),
                              year1,
                              year2,
                              QStringLiteral("%1 - %2").arg(year1).arg(year2),
                              first,
                              last,
                              yearLabel(year.startText, year.endText, year.shortName),
                              c.cadd2,
                              c.cadd3,
                              c.cadd4,
                              c.cadd5,
                              c.cadd6,
                              c.cadd7,
                              c.cadd8,
                              c.cadd9,
                              c.cadd10,
                              c.compN,
                              c.compLogo,
                              QStringLiteral(" "),  // a new year starts without an invoice series
                              c.tm1,
                              c.tm2,
                              c.tm3,
                              c.tm4,
                              c.distState};
    QSqlQuery q(books.db());
    QString error;
    db::run(q, QStringLiteral("INSERT INTO FFYR VALUES (%1)").arg(db::placeholders(values.size())),
            values, &error);
    return error;
}

}  // namespace

QString yearLabel(const QString& startText, const QString& endText, const QString& shortName)
{
    QString label = startText + QStringLiteral(" - ") + endText;
    const QString name = format::trimLeadingBlanks(shortName);
    if (!name.isEmpty())
        label += QStringLiteral("( ") + name + QStringLiteral(" )");
    return label;
}

db::Result<CompanyLines> companyForNewYear(const db::Books& books, const shell::Session& s)
{
    CompanyLines c{s.CADD2,
                   s.CADD3,
                   s.CADD4,
                   withoutCaption(s.CADD5, "Ph. No. : "),
                   withoutCaption(s.CADD6, "Email : "),
                   s.CADD7,
                   s.CADD8,
                   s.CADD9,
                   s.CADD10,
                   s.COMP_N,
                   s.COMP_LOGO,
                   s.D_TM1,
                   s.D_TM2,
                   s.D_TM3,
                   s.D_TM4,
                   s.CMP_DIST_STATE};
    // The stored lines, where the working year has its row, are the ones to carry.
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found =
        db::firstRow(q, QStringLiteral("SELECT cadd5, cadd6 FROM FFYR WHERE YCODE = ?"),
                     {int(books.yearCode())});
    if (!found)
        return db::failureOf(QStringLiteral("The working year's company row"), found.failure());
    if (*found) {
        c.cadd5 = q.value(0).toString();
        c.cadd6 = q.value(1).toString();
    }
    return c;
}

db::Result<void> copyIndexes(const db::Books& books, const QString& fromTable,
                             const QString& toTable)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                "tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL ORDER BY name"),
                 {fromTable}, &error))
        return db::Failure{error};
    std::vector<std::pair<QString, QString>> indexes;
    while (q.next())
        indexes.emplace_back(q.value(0).toString(), q.value(1).toString());
    if (!db::allRead(q, &error))
        return db::Failure{error};
    q.finish();

    for (const auto& [name, sql] : indexes) {
        // "CREATE [UNIQUE] INDEX name ON table (columns ...)": keep the head and the columns.
        const qsizetype indexWord = sql.indexOf(QStringLiteral("INDEX"), 0, Qt::CaseInsensitive);
        const qsizetype on = sql.indexOf(QStringLiteral(" ON "), 0, Qt::CaseInsensitive);
        const qsizetype columns = on < 0 ? -1 : sql.indexOf(u'(', on);
        if (indexWord < 0 || columns < 0)
            return db::Failure{QStringLiteral("The index %1 cannot be read: %2").arg(name, sql)};
        const QString newName = name.startsWith(fromTable, Qt::CaseInsensitive)
                                    ? toTable + name.mid(fromTable.size())
                                    : toTable + u'_' + name;
        const QString create = sql.left(indexWord + 5) + u' ' + escaped(books, newName) +
                               QStringLiteral(" ON ") + escaped(books, toTable) + u' ' +
                               sql.mid(columns);
        if (!db::run(q, create, {}, &error))
            return db::Failure{error};
    }
    return {};
}

CreateYearResult createYear(const db::Books& source, const NewYear& year,
                            const CompanyLines& company)
{
    const db::Books& books = source;
    const qint16 sourceCode = source.yearCode();
    const auto first = readDate(year.startText);
    const auto last = readDate(year.endText);
    if (!first || !last)
        return {false, 0, QString::fromLatin1(kDateNotCorrect)};
    // The window checks the order only on Enter; a click on OK comes here all the same.
    if (*last < *first)
        return {false, 0, QString::fromLatin1(kEndBeforeStart)};

    const qint16 code = qint16(sourceCode + 1);
    const QString label = yearLabel(year.startText, year.endText, year.shortName);

    db::Transaction t(books.db());
    if (!t.ok())
        return {false, 0, t.error()};
    // Years are picked by their label, so two years may not share one.
    const db::Result<std::optional<qint16>> sameLabel = yearCodeOfLabel(books, label);
    if (!sameLabel)
        return {false, 0, sameLabel.error()};
    if (sameLabel->has_value())
        return {false, 0, QString::fromLatin1(kYearLabelExists)};
    const db::Result<bool> next = db::yearExists(books.db(), code);
    if (!next)
        return {false, 0, next.error()};
    if (*next)
        return {false, 0, QString::fromLatin1(kNextYearExists)};

    const QString from = QString::number(sourceCode);
    const QString to = QString::number(code);
    const auto copyYearTable = [&](const db::YearTable& table) {
        const QString base = QString::fromLatin1(table.base);
        if (db::tableExists(books.db(), to + base))
            return db::Result<void>{};
        db::Result<void> copied =
            db::copyTable(books.db(), from + base, to + base, table.copiesRows);
        if (copied)
            copied = copyIndexes(books, from + base, to + base);
        return copied;
    };
    for (const db::YearTable& table : db::yearTables())
        if (const db::Result<void> copied = copyYearTable(table); !copied)
            return {false, 0, copied.error()};
    for (const db::YearTable& table : db::schoolYearTables()) {
        if (!db::tableExists(books.db(), from + QString::fromLatin1(table.base)))
            continue;
        if (const db::Result<void> copied = copyYearTable(table); !copied)
            return {false, 0, copied.error()};
    }
    const QString error = insertYearRow(books, code, year, *first, *last, company);
    if (!error.isEmpty())
        return {false, 0, error};
    if (!t.commit())
        return {false, 0, t.error()};
    shell::setTransferTarget(code);
    return {true, code, QString::fromLatin1(kYearCreated)};
}

}  // namespace lekha::years
