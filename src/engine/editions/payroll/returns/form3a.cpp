/*
 * Reads one month's salary rows of the permanent employees from PAY, once with the statement's
 * columns for a grid and once with the print's, and adds up the statement. Both readers pass their
 * own column list to permanentRows, which builds the query and keeps the list's order in every
 * row. form3aTotals runs no query: it takes the records form3aRows returned and finds its columns
 * in them by name. The code writes nothing to the database. A read that fails comes back as a text
 * in the records' error, with no rows.
 */
#include "engine/editions/payroll/returns/form3a.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlQuery>

namespace lekha::payroll {

namespace {

// The names go into the SELECT text as they stand, so each must be a column of PAY, and their
// order is the order of the cells in a row. form3aTotals looks them up by exact spelling, so a
// name changed here has to change in summed() too.
const QStringList& statementColumns()
{
    static const QStringList columns = {
        "emp_code",  "emp_name",     "days",         "absent",      "work_day",     "basic",
        "current_basic", "da",       "da_amt",       "daar",        "daar_amt",     "in_ariear",
        "total",     "hra",          "hra_amt",      "medical",     "special",      "ta",
        "other_alowance", "pf_employer", "Grand_total", "epf_employer", "epf_employe", "epf_contri",
        "lic",       "gic",          "adv_deduct",   "loan_deduct", "income_tax",   "other_adjust",
        "total_deduct", "net_amount", "emplrbar",    "emplybar",    "pf",           "epf",
        "fpf"};
    return columns;
}

// Each total and the statement column it adds up.
const std::vector<std::pair<const char*, const char*>>& summed()
{
    // An entry without a column (da, hra) keeps its place in the totals row and stays blank. The
    // order here is the order of the totals.
    static const std::vector<std::pair<const char*, const char*>> sums = {
        {"days_total", "days"},          {"absent_total", "absent"},
        {"work_total", "work_day"},      {"basic_total", "basic"},
        {"cbasic_total", "current_basic"}, {"da", nullptr},
        {"da_total", "da_amt"},          {"dar_total", "daar_amt"},
        {"inEr_total", "in_ariear"},     {"total_total", "total"},
        {"hra", nullptr},                {"hra_total", "hra_amt"},
        {"medical_total", "medical"},    {"special_total", "special"},
        {"ta_total", "ta"},              {"other_total", "other_alowance"},
        {"pf_total", "pf_employer"},     {"gd_total", "Grand_total"},
        {"epfYr_total", "epf_employer"}, {"epfYE_total", "epf_employe"},
        {"contri_total", "epf_contri"},  {"lic_total", "lic"},
        {"gic_total", "gic"},            {"adv_total", "adv_deduct"},
        {"loan_total", "loan_deduct"},   {"income_total", "income_tax"},
        {"otherad_total", "other_adjust"}, {"deduct_total", "total_deduct"},
        {"net_total", "net_amount"}};
    return sums;
}

// The year and the month are bound as values, but the column names are pasted into the SQL, so
// pass fixed lists and no typed text. When the query cannot start, the result has the error and
// not even its columns.
PayRecords permanentRows(const db::Books& books, const QStringList& columns,
                         const QString& yearText, const QString& month)
{
    PayRecords out;
    QStringList select;
    for (const QString& c : columns)
        select << (c == QLatin1String("Grand_total") ? QStringLiteral("grand_total AS Grand_total") : c);
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT SMONTH, %1 FROM PAY WHERE emp_type = 'Permanent' AND SYEAR = ? "
                                   "AND SMONTH = ? ORDER BY emp_code").arg(select.join(QStringLiteral(", "))),
                 {yearText, month}, &out.error))
        return out;
    out.columns = columns;
    // The two text columns are known by these exact spellings; any other column is marked as not
    // text.
    for (const QString& c : columns)
        out.isText.push_back(c == QLatin1String("emp_name") || c == QLatin1String("design"));
    while (q.next()) {
        // SMONTH compares without case in the table; a month is its exact name.
        if (q.value(0).toString() != month)
            continue;
        // SMONTH is value 0 of the query, so column i of the list is value i + 1.
        QVariantList row;
        for (int i = 1; i <= columns.size(); ++i)
            row << q.value(i);
        out.rows.push_back(std::move(row));
    }
    // Part of the month is no return for it.
    if (!db::allRead(q, &out.error))
        out.rows.clear();
    return out;
}

}  // namespace

// The bound itself is refused: "2000" fails and "2001" passes.
bool form3aYearAccepted(const QString& yearText)
{
    return !yearText.isEmpty() && shell::leadingNumber(yearText) > 2000;
}

// Counts employees of any type, so a true here does not promise rows from form3aRows, which takes
// the permanent ones alone. The first exact match ends the search.
db::Result<bool> monthHasPay(const db::Books& books, const QString& yearText, const QString& month)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, QStringLiteral("SELECT SMONTH FROM PAY WHERE SYEAR = ? AND SMONTH = ?"),
                 {yearText, month}, &error))
        return db::failureOf(QStringLiteral("The salaries"), {error});
    while (q.next())
        if (q.value(0).toString() == month)
            return true;
    // Reached when no row matched: a read that broke off cannot prove the month has no pay, so it
    // is told as a failure and not as false.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The salaries"), {error});
    return false;
}

PayRecords form3aRows(const db::Books& books, const QString& yearText, const QString& month)
{
    return permanentRows(books, statementColumns(), yearText, month);
}

// These columns are still read and stand in the rows. None of them is summed by form3aTotals.
const QStringList& form3aHiddenColumns()
{
    static const QStringList hidden = {"da", "hra", "pf", "epf", "fpf", "emplrbar", "emplybar", "daar"};
    return hidden;
}

const QStringList& form3aLockedColumns()
{
    static const QStringList locked = {"emp_code", "emp_name", "basic"};
    return locked;
}

std::vector<std::pair<QString, std::optional<double>>> form3aTotals(const PayRecords& rows)
{
    std::vector<std::pair<QString, std::optional<double>>> totals = {{"TOTAL ", std::nullopt},
                                                                     {QString(7, u' '), std::nullopt}};
    for (const auto& [name, column] : summed()) {
        std::optional<double> sum;
        if (column) {
            // The search minds letter case and gives -1 for a column the records lack; the check
            // in the loop then leaves that total blank.
            const qsizetype at = rows.columns.indexOf(QString::fromLatin1(column));
            // The column's own figures added as they stand: a total agrees with the column
            // above it to its last decimal.
            for (const QVariantList& row : rows.rows)
                if (at >= 0 && !row[at].isNull())
                    sum = sum.value_or(0) + row[at].toDouble();
        }
        totals.emplace_back(QString::fromLatin1(name), sum);
    }
    return totals;
}

// SQL takes column names in either letter case, but the records keep the spelling given here.
// These rows are not for form3aTotals, which would not find daar_amt under "DAAR_AMT".
PayRecords form3aPrintRows(const db::Books& books, const QString& yearText, const QString& month)
{
    return permanentRows(books,
                         {"emp_code",
                          "emp_name",
                          "design",
                          "basic",
                          "work_day",
                          "current_basic",
                          "da_amt",
                          "DAAR_AMT",
                          "IN_ARIEAR",
                          "total",
                          "medical",
                          "hra_amt",
                          "pf_employer",
                          "Grand_total",
                          "epf_employer",
                          "epf_employe",
                          "epf_contri",
                          "income_tax",
                          "other_adjust",
                          "net_amount",
                          "ESI_EMPLOYER_SHARE",
                          "ESI_DEMPLOYER_SHARE",
                          "ESI_EMPLOYEE_SHARE",
                          "ESI_CONTRI"},
                         yearText, month);
}

}  // namespace lekha::payroll
