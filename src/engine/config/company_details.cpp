/*
 * Loads and saves the company's details, which are columns of the FFYR row whose YCODE is the
 * given year. One table, companyColumns, ties each column name to its CompanyDetails member and
 * serves the load, the preparation for a save and the save itself. A save writes the row and reads
 * it back inside one transaction, then copies what was stored into the live globals once the
 * commit has succeeded. preparedForSave is a separate step that saveCompanyDetails does not call,
 * so the caller applies it first when blank boxes are to be stored as a space.
 */
#include "engine/config/company_details.h"

#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::config {

namespace {

using shell::Globals;
using CD = CompanyDetails;

// Column order of the stored UPDATE; the values come from the boxes of the same column.
const char* const kSaveOrder[] = {"remarks", "cadd2",     "cadd3",         "cadd4", "cadd5",
                                  "cadd6",   "cadd7",     "cadd8",         "cadd9", "cadd10",
                                  "comp_N",  "COMP_LOGO", "D_INV_SER",     "D_TM1", "D_TM2",
                                  "D_TM3",   "D_TM4",     "CMP_DIST_STATE"};

// Names are compared exactly, case included. Every name in kSaveOrder must stand in
// companyColumns, since running off the end is undefined behaviour and not a reported error; a
// column added to the save goes into both.
const CompanyColumn& columnNamed(const char* name)
{
    for (const CompanyColumn& c : companyColumns())
        if (qstrcmp(c.name, name) == 0)
            return c;
    Q_UNREACHABLE();
}

// A null leaves the global as it was, except the terms lines, which become a single space.
void reloadContext(const QSqlRecord& row, Globals& g)
{
    auto text = [&](const char* column, QString& global) {
        const QVariant v = row.value(QString::fromLatin1(column));
        if (!v.isNull())
            global = v.toString();
    };
    // Text that is not a whole number leaves the global as it was.
    auto whole = [&](const char* column, qint32& global) {
        bool ok = false;
        const int value = row.value(QString::fromLatin1(column)).toInt(&ok);
        if (ok)
            global = value;
    };
    auto date = [&](const char* column, QDate& global) {
        const QDate value = row.value(QString::fromLatin1(column)).toDate();
        if (value.isValid())
            global = value;
    };
    auto terms = [&](const char* column, QString& global) {
        const QVariant v = row.value(QString::fromLatin1(column));
        global = v.isNull() ? QStringLiteral(" ") : v.toString();
    };
    whole("year1", g.YEAR1);
    whole("year2", g.YEAR2);
    date("fdate1", g.FDATE1);
    date("fdate2", g.FDATE2);
    text("remarks", g.REMARKS);
    text("comp_N", g.COMP_N);
    // Phone and e-mail as stored: the start-up's captions are not put in front here.
    text("cadd2", g.CADD2);
    text("cadd3", g.CADD3);
    text("cadd4", g.CADD4);
    text("cadd5", g.CADD5);
    text("cadd6", g.CADD6);
    text("cadd7", g.CADD7);
    // Not a stored column: the label follows GST_MODE, which is not read from the row here, so 1
    // gives "GSTIN NO." and 0 the VAT/TIN caption.
    g.TAX_NO_LABEL =
        g.GST_MODE > 0 ? QStringLiteral("GSTIN NO.") : QStringLiteral("Company's VAT/TIN");
    text("cadd10", g.CADD10);
    text("cadd8", g.CADD8);
    text("cadd9", g.CADD9);
    // The same column fills a second global, which would keep the old text if only CADD8 were set.
    text("cadd8", g.CADD8_COPY);
    text("COMP_LOGO", g.COMP_LOGO);
    text("D_INV_SER", g.D_INV_SER);
    terms("D_TM1", g.D_TM1);
    terms("D_TM2", g.D_TM2);
    terms("D_TM3", g.D_TM3);
    terms("D_TM4", g.D_TM4);
    text("CMP_DIST_STATE", g.CMP_DIST_STATE);
}

}  // namespace

const std::vector<CompanyColumn>& companyColumns()
{
    // Built once on the first call and never changed, so the references columnNamed hands out stay
    // valid.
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

std::optional<CompanyDetails> loadCompanyDetails(int yearCode)
{
    QSqlQuery q(db::connection());
    q.setForwardOnly(true);
    // A failed query and a year without a row both give nullopt, so the caller cannot tell them
    // apart.
    if (!db::run(q, QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"), {yearCode}) || !q.next())
        return std::nullopt;
    CompanyDetails details;
    const QSqlRecord row = q.record();
    for (const CompanyColumn& c : companyColumns()) {
        const QVariant v = row.value(QString::fromLatin1(c.name));
        details.*c.member =
            v.isNull() ? (c.nullShowsSpace ? QStringLiteral(" ") : QString()) : v.toString();
    }
    return details;
}

CompanyDetails preparedForSave(CompanyDetails details)
{
    for (const CompanyColumn& c : companyColumns())
        if (!c.blankStaysEmpty && (details.*c.member).isEmpty())
            details.*c.member = QStringLiteral(" ");
    return details;
}

QString saveCompanyDetails(int yearCode, const CompanyDetails& details, Globals& live)
{
    QStringList sets;
    QVariantList values;
    for (const char* name : kSaveOrder) {
        sets << QString::fromLatin1(name) + QStringLiteral(" = ?");
        // An empty QString binds as NULL; the year label and name are stored as empty text.
        const QString& value = details.*columnNamed(name).member;
        values << (value.isNull() ? QStringLiteral("") : value);
    }
    // Bound last, because the placeholder of the WHERE comes after those of the SET list.
    values << yearCode;

    QSqlDatabase db = db::connection();
    db::Transaction transaction(db);
    if (!transaction.ok())
        return transaction.error();
    QSqlQuery q(db);
    QString error;
    if (!db::run(q, QStringLiteral("UPDATE FFYR SET %1 WHERE YCODE = ?").arg(sets.join(u", ")),
                 values, &error))
        return error;
    // SQLite counts a matched row even when its values stay the same, so saving unchanged details
    // passes; a count of 0 means the year has no row.
    if (q.numRowsAffected() != 1)
        return QStringLiteral("The working year %1 has no row in the year table.").arg(yearCode);
    q.finish();
    // Read back before the commit, so that the globals take the values as the table holds them and
    // a failed read returns with nothing committed.
    if (!db::run(q, QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"), {yearCode}, &error))
        return error;
    if (!q.next())
        return QStringLiteral("The working year %1 has no row in the year table.").arg(yearCode);
    // Copied out before finish(), which ends the result the query stands on.
    const QSqlRecord row = q.record();
    q.finish();
    if (!transaction.commit())
        return transaction.error();
    // Reached only after the commit, so a failed save leaves the globals as they were.
    reloadContext(row, live);
    return {};
}

}  // namespace lekha::config
