/*
 * Loads, prepares and stores the company columns of one year's FFYR row, with a single column
 * table tying each database name to its struct member. Loading and preparing walk that table,
 * while saving follows its own order and looks each name up in it. saveCompanyDetails does not
 * call preparedForSave, so a caller that wants blanks stored as spaces must run it first. A save
 * reads the row back before it commits, and the session takes that row only after the commit.
 */
#include "engine/shell/company_details.h"

#include "engine/db/database.h"
#include "engine/shell/startup.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::config {

namespace {

using CD = CompanyDetails;

// Column order of the stored UPDATE; the values come from the boxes of the same column.
const char* const kSaveOrder[] = {"remarks", "cadd2",     "cadd3",         "cadd4", "cadd5",
                                  "cadd6",   "cadd7",     "cadd8",         "cadd9", "cadd10",
                                  "comp_N",  "COMP_LOGO", "D_INV_SER",     "D_TM1", "D_TM2",
                                  "D_TM3",   "D_TM4",     "CMP_DIST_STATE"};

// The name must be in companyColumns(): a miss reaches Q_UNREACHABLE, which is undefined
// behaviour, not an error. A name added to kSaveOrder therefore needs its entry there as well.
const CompanyColumn& columnNamed(const char* name)
{
    for (const CompanyColumn& c : companyColumns())
        if (qstrcmp(c.name, name) == 0)
            return c;
    Q_UNREACHABLE();
}

}  // namespace

// Built on the first call and kept for the whole run, so references to its entries stay valid. The
// two flags in each entry are blankStaysEmpty, then nullShowsSpace.
const std::vector<CompanyColumn>& companyColumns()
{
    static const std::vector<CompanyColumn> columns = {
        {"comp_N", &CD::comp_N, true, false},
        {"remarks", &CD::remarks, true, false},
        {"cadd2", &CD::cadd2, false, false},
        {"cadd3", &CD::cadd3, false, false},
        {"cadd4", &CD::cadd4, false, false},
        {"CMP_DIST_STATE", &CD::CMP_DIST_STATE, false, false},
        {"cadd5", &CD::cadd5, false, false},
        {"cadd6", &CD::cadd6, false, false},
        {"cadd7", &CD::cadd7, false, false},
        {"cadd8", &CD::cadd8, false, false},
        {"cadd9", &CD::cadd9, false, false},
        {"cadd10", &CD::cadd10, false, false},
        {"COMP_LOGO", &CD::COMP_LOGO, false, true},
        {"D_INV_SER", &CD::D_INV_SER, false, true},
        {"D_TM1", &CD::D_TM1, false, false},
        {"D_TM2", &CD::D_TM2, false, false},
        {"D_TM3", &CD::D_TM3, false, false},
        {"D_TM4", &CD::D_TM4, false, false},
    };
    return columns;
}

db::Result<std::optional<CompanyDetails>> loadCompanyDetails(const db::Books& books)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found = db::firstRow(
        q, QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"), {int(books.yearCode())});
    if (!found)
        return db::failureOf(QStringLiteral("The company details"), found.failure());
    if (!*found)
        return std::optional<CompanyDetails>();
    CompanyDetails details;
    const QSqlRecord row = q.record();
    for (const CompanyColumn& c : companyColumns()) {
        // Looked up by name, so the column order of SELECT * does not matter. A column the table
        // lacks gives an invalid value, which counts as null here.
        const QVariant v = row.value(QString::fromLatin1(c.name));
        details.*c.member =
            v.isNull() ? (c.nullShowsSpace ? QStringLiteral(" ") : QString()) : v.toString();
    }
    return std::optional(details);
}

CompanyDetails preparedForSave(CompanyDetails details)
{
    // isEmpty() holds for null and for empty text alike, so both become one space; text that is
    // already spaces is left as it is.
    for (const CompanyColumn& c : companyColumns())
        if (!c.blankStaysEmpty && (details.*c.member).isEmpty())
            details.*c.member = QStringLiteral(" ");
    return details;
}

db::Result<void> saveCompanyDetails(const db::Books& books, const CompanyDetails& details)
{
    const int yearCode = books.yearCode();
    QStringList sets;
    QVariantList values;
    for (const char* name : kSaveOrder) {
        sets << QString::fromLatin1(name) + QStringLiteral(" = ?");
        // An empty QString binds as NULL; the year label and name are stored as empty text.
        const QString& value = details.*columnNamed(name).member;
        values << (value.isNull() ? QStringLiteral("") : value);
    }
    // Last, because the placeholder of the WHERE clause follows those of the SET list.
    values << yearCode;

    QSqlDatabase& db = books.db();
    db::Transaction transaction(db);
    if (!transaction.ok())
        return db::Failure{transaction.error()};
    QSqlQuery q(db);
    QString error;
    if (!db::run(q, QStringLiteral("UPDATE FFYR SET %1 WHERE YCODE = ?").arg(sets.join(u", ")),
                 values, &error))
        return db::Failure{error};
    // SQLite counts the rows matched, even when the new values equal the old, so 0 means the year
    // has no row rather than that nothing changed.
    if (q.numRowsAffected() != 1)
        return db::Failure{
            QStringLiteral("The working year %1 has no row in the year table.").arg(yearCode)};
    q.finish();
    // Read inside the transaction: if the row cannot be read back, the update is not committed
    // either.
    const db::Result<bool> stored =
        db::firstRow(q, QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"), {yearCode});
    if (!stored)
        return stored.failure();
    if (!*stored)
        return db::Failure{
            QStringLiteral("The working year %1 has no row in the year table.").arg(yearCode)};
    // The record is a copy, so it outlives the finish() that ends the query before the commit.
    const QSqlRecord row = q.record();
    q.finish();
    // The session is filled only past this point, so a failed commit leaves it with the values it
    // had.
    if (!transaction.commit())
        return db::Failure{transaction.error()};
    // Phone and e-mail as typed: the start-up's captions are not put in front here.
    shell::readYearRecord(row, shell::PhoneLines::AsStored);
    return {};
}

}  // namespace lekha::config
