/*
 * Carries salary months between the tables EMPMAST and PAY and rows in memory. A new month is read
 * from EMPMAST and a saved one from PAY, both through readRows, which also sums the stored columns
 * into the totals. Lists pairing fields with columns decide what is read, written and summed.
 * Saving runs in one transaction: an employee's figures go into EMPMAST and his whole record is
 * then copied to PAY, or they go straight into PAY when the master no longer has him. The master
 * thus carries the last saved figures into the next new month.
 */
#include "engine/editions/payroll/month_store.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <utility>

namespace lekha::payroll {

namespace {

// The master or PAY column each field of a month row is read from.
const std::vector<std::pair<SalaryField, const char*>>& readColumns()
{
    // TOTAL fills both TOTAL_BASIC and current_basic, so PAY's own current_basic column reaches
    // only the totals. HRA_AMT, PRV_DUES and GROSS have no entry and stay empty after a read,
    // which is what makes saveMonth turn an unconfirmed row away.
    static const std::vector<std::pair<SalaryField, const char*>> columns = {
        {emp_code, "EMP_CODE"},      {absent, "ABSENT"},       {Otm, "ot_rem"},
        {basic, "BASIC"},            {BASIC_50, "DA_AMT"},     {TOTAL_BASIC, "TOTAL"},
        {current_basic, "TOTAL"},    {CLA, "DAAR"},            {CLA_AMT, "DAAR_AMT"},
        {HRA, "HRA"},                {MA, "MEDICAL"},          {CA, "TA"},
        {IR, "IN_ARIEAR"},           {CONV, "ATNAM"},          {WA, "SPECIAL"},
        {OTHERS, "OTHER_ALOWANCE"},  {GPF, "EPF_CONTRI"},      {CPF, "EMP_CONTRI"},
        {GLI, "LIC"},                {HR, "GIC"},              {WT, "WT"},
        {PAY_ADV, "ADV_DEDUCT"},     {FEST_ADV, "FE_AD"},      {MED_ADV, "ME_AD"},
        {OTHER_DEDUCT, "OTHER_ADJUST"}, {BANK_LOAN, "LOAN_DEDUCT"}, {I_TAX, "INCOME_TAX"},
        {TOTAL_DEDUCT, "TOTAL_DEDUCT"}, {NET_AMOUNT, "NET_AMOUNT"}};
    return columns;
}

// What a saved month adds back: its own day counts. Its leave starts at 0 and its house rent,
// dues and gross empty again, so each row is confirmed afresh before the month is saved.
const std::vector<std::pair<SalaryField, const char*>>& savedColumns()
{
    static const std::vector<std::pair<SalaryField, const char*>> columns = {
        {days, "DAYS"}, {work_day, "WORK_DAY"}};
    return columns;
}

}  // namespace

// The order here is the order of the placeholders in saveMonth: the SET text and bindFigures both
// walk this list. Each field listed is also required, as saveMonth refuses a row that lacks one.
// CLA, HRA, IR and BASIC_50 are read but not listed, so a save leaves their columns as they stand.
const std::vector<std::pair<const char*, SalaryField>>& writeColumns()
{
    static const std::vector<std::pair<const char*, SalaryField>> columns = {
        {"DAYS", days},           {"ABSENT", absent},          {"WORK_DAY", work_day},
        {"BASIC", basic},         {"TOTAL", TOTAL_BASIC},      {"DAAR_AMT", CLA_AMT},
        {"HRA_AMT", HRA_AMT},     {"MEDICAL", MA},             {"SPECIAL", WA},
        {"TA", CA},               {"OTHER_ALOWANCE", OTHERS},  {"GRAND_TOTAL", GROSS},
        {"EPF_CONTRI", GPF},      {"EMP_CONTRI", CPF},         {"LIC", GLI},
        {"GIC", HR},              {"ADV_DEDUCT", PAY_ADV},     {"LOAN_DEDUCT", BANK_LOAN},
        {"INCOME_TAX", I_TAX},    {"OTHER_ADJUST", OTHER_DEDUCT}, {"TOTAL_DEDUCT", TOTAL_DEDUCT},
        {"NET_AMOUNT", NET_AMOUNT}, {"EL", el},                {"CL", cl},
        {"SPCL", spcl},           {"ATNAM", CONV},             {"medl", med},
        {"WT", WT},               {"FE_AD", FEST_ADV},         {"ME_AD", MED_ADV},
        {"PRV_DUE", PRV_DUES},    {"current_basic", current_basic}};
    return columns;
}

namespace {

// The stored column each total adds up; `da`, `CA` and `WT` add up none, `CPF` is fixed.
const std::vector<std::pair<TotalField, const char*>>& summedColumns()
{
    static const std::vector<std::pair<TotalField, const char*>> columns = {
        {days_total, "DAYS"},        {absent_total, "ABSENT"},    {work_total, "WORK_DAY"},
        {basic_total, "BASIC"},      {cbasic_total, "current_basic"}, {T_CLA, "DAAR_AMT"},
        {T_HRA, "HRA_AMT"},          {T_MA, "MEDICAL"},           {T_IR, "IN_ARIEAR"},
        {T_WA, "SPECIAL"},           {T_OTHERS, "OTHER_ALOWANCE"}, {T_GROSS, "GRAND_TOTAL"},
        {T_GPF, "EPF_CONTRI"},       {T_GLI, "LIC"},              {T_HR, "GIC"},
        {T_ADV, "ADV_DEDUCT"},       {T_OTHER, "OTHER_ADJUST"},   {T_BANK, "LOAN_DEDUCT"},
        {T_I_TAX, "INCOME_TAX"},     {T_TOTAL_DEDUCT, "TOTAL_DEDUCT"}, {NET_TOTAL, "NET_AMOUNT"}};
    return columns;
}

// A column the record lacks gives an invalid QVariant, which is null too, so a lacking column, a
// NULL and a text that is no number all read as no figure. StoredSums must tell them apart and so
// looks at the record first.
std::optional<double> figure(const QSqlRecord& record, const char* column)
{
    const QVariant value = record.value(QString::fromLatin1(column));
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Running sums of the stored columns: an empty stored value empties its total for good; a
// column the table lacks, or a text that is no number, adds nothing.
struct StoredSums {
    SalaryTotals sums{};
    // Kept apart from the sums so that a later number cannot bring an emptied total back: 100,
    // NULL and 50 leave 150 in `sums`, yet totals() gives nothing.
    std::array<bool, kTotalFieldCount> emptied{};

    void add(const QSqlRecord& record)
    {
        for (const auto& [total, column] : summedColumns()) {
            const int at = record.indexOf(QString::fromLatin1(column));
            if (at < 0)
                continue;
            if (record.isNull(at))
                emptied[total] = true;
            else if (const std::optional<double> number = figure(record, column))
                sums[total] = money::r2(sums[total].value_or(0) + *number);
        }
    }
    SalaryTotals totals() const
    {
        SalaryTotals out = sums;
        for (int t = 0; t < kTotalFieldCount; ++t)
            if (emptied[t])
                out[t].reset();
        out[T_CPF] = 0;
        return out;
    }
};

SalaryRow rowFrom(const QSqlRecord& record)
{
    SalaryRow row;
    row.name = record.value(QStringLiteral("EMP_NAME")).toString();
    for (const auto& [field, column] : readColumns())
        row.v[field] = figure(record, column);
    // WT is among the figures saveMonth insists on, so a blank one becomes 0 here.
    if (!row.v[WT])
        row.v[WT] = 0;
    for (SalaryField f : {Hrs, el, cl, spcl, med, Ot_Hrs})
        row.v[f] = 0;
    return row;
}

// Replaces whatever `values` held, in placeholder order. A code of 0 means the whole month: code 7
// gives three conditions, 0 gives two.
QString monthWhere(const MonthKey& key, QVariantList& values)
{
    values = {key.year, key.month};
    QString where = QStringLiteral(" WHERE SYEAR = ? AND SMONTH = ?");
    if (key.code > 0) {
        where += QStringLiteral(" AND EMP_CODE = ?");
        values << key.code;
    }
    return where;
}

// A saved month is its exact year and month texts, whatever collation a file's PAY columns carry.
MonthRows readRows(const db::Books& books, const QString& sql, const QVariantList& values,
                   const MonthKey* exactMonth)
{
    MonthRows out;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, sql, values, &out.error))
        return out;
    // A month read in part is no month: a row that fails to come ends the read as a failure.
    const auto failed = [&] {
        out.rows.clear();
        out.error = q.lastError().text();
        return out;
    };
    StoredSums sums;
    while (q.next()) {
        const QSqlRecord record = q.record();
        // SQL equality follows the column's collation, so under NOCASE a key of "May" would also
        // fetch "MAY". A skipped row reaches neither the rows nor the sums.
        if (exactMonth && (record.value(QStringLiteral("SYEAR")).toString() != exactMonth->year ||
                           record.value(QStringLiteral("SMONTH")).toString() != exactMonth->month))
            continue;
        out.rows.push_back(rowFrom(record));
        if (exactMonth)
            for (const auto& [field, column] : savedColumns())
                out.rows.back().v[field] = figure(record, column);
        sums.add(record);
    }
    // next() returns false both at the end and on an error; only lastError tells them apart.
    if (q.lastError().isValid())
        return failed();
    out.totals = sums.totals();
    return out;
}

}  // namespace

// 0 stands for no code, which monthWhere and newMonthRows take as every employee. A fraction is
// cut off: a leading number of 12.7 gives 12, and 0.5 gives 0. The upper bound lies just below the
// largest qint64 (about 9.22e18), since converting a double beyond that is undefined.
qint64 codeOf(const QString& codeText)
{
    const double code = shell::leadingNumber(codeText);
    return code >= 1 && code < 9.2e18 ? qint64(code) : 0;
}

db::Result<QStringList> listedMonths(const db::Books& books)
{
    return db::firstColumnTexts(
        "The months",
        QStringLiteral("SELECT month FROM MONTHD WHERE month IS NOT NULL ORDER BY rowid"), {},
        books.db());
}

// A failed read counts as saved, so an unreadable month is not taken for a new one. The rows are
// fetched rather than counted in SQL because readRows makes the exact match on year and month.
bool monthSaved(const db::Books& books, const MonthKey& key)
{
    const MonthRows saved = savedMonthRows(books, key);
    return !saved.error.isEmpty() || !saved.rows.empty();
}

MonthRows newMonthRows(const db::Books& books, const MonthKey& key, int monthDays)
{
    QVariantList values;
    QString sql = QStringLiteral("SELECT * FROM EMPMAST");
    if (key.code > 0) {
        sql += QStringLiteral(" WHERE EMP_CODE = ?");
        values << key.code;
    }
    MonthRows out = readRows(books, sql + QStringLiteral(" ORDER BY EMP_CODE"), values, nullptr);
    // The totals were summed from EMPMAST's stored columns before this loop, so `monthDays` does
    // not enter them. Without a positive day count both fields stay empty, and saveMonth refuses
    // the row until they are filled.
    for (SalaryRow& row : out.rows) {
        if (monthDays > 0) {
            row.v[days] = monthDays;
            row.v[work_day] = monthDays;
        } else {
            row.v[days].reset();
            row.v[work_day].reset();
        }
    }
    return out;
}

MonthRows savedMonthRows(const db::Books& books, const MonthKey& key)
{
    QVariantList values;
    const QString where = monthWhere(key, values);
    return readRows(
        books, QStringLiteral("SELECT * FROM PAY") + where + QStringLiteral(" ORDER BY EMP_CODE"),
        values, &key);
}

// `rows` must be the full set for `key`: the saved rows of master employees under that key are
// deleted first, and only those in `rows` are copied back. With key.code at 0 that is the whole
// month, otherwise one employee. Any failure returns before the commit.
db::Result<QString> saveMonth(const db::Books& books, const MonthKey& key,
                              const std::vector<SalaryRow>& rows)
{
    if (rows.empty())
        return db::Failure{QString::fromLatin1(kNothingToSave)};
    const QString failed = QStringLiteral("ERROR :");
    // Every row is saved as ENTRY CONFIRMED left it. A row never confirmed lacks its gross, house
    // rent and dues, so a row without any figure it writes back stops the save before anything
    // is written.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SalaryRow& row = rows[r];
        for (const auto& [column, field] : writeColumns())
            if (!row.v[field])
                return db::Failure{failed + QStringLiteral("ROW %1 (EMP_CODE %2) HAS NO %3")
                                                .arg(r + 1)
                                                .arg(row.code())
                                                .arg(salaryFieldNames().at(field))};
    }

    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{failed + tx.error()};
    QString error;
    QVariantList values;
    const QString where = monthWhere(key, values);
    // Rows of employees still in the master are copied again from it; the others stay and
    // take the new figures below.
    if (!db::exec(QStringLiteral("DELETE FROM PAY") + where +
                      QStringLiteral(" AND EMP_CODE IN (SELECT EMP_CODE FROM EMPMAST)"),
                  values, &error, books.db()))
        return db::Failure{failed + error};

    QString set;
    for (const auto& [column, field] : writeColumns())
        set += QString::fromLatin1(column) + QStringLiteral(" = ?, ");
    // PENF from the row itself: in one UPDATE SQLite would read the columns' old values.
    set += QStringLiteral("SMONTH = ?, SYEAR = ?, nm = ?, PENF = ?");
    // A month text that monthNumber does not know stores NULL in nm.
    const QVariant nm = monthNumber(key.month) ? QVariant(*monthNumber(key.month)) : QVariant();

    // The copy goes by position, so PAY must have as many columns as EMPMAST, in the same order.
    // Preparing stops at the first failure, and a query not reached has no error text, so the
    // joined text is that of the one that failed.
    QSqlQuery master(books.db()), leaver(books.db()), copy(books.db());
    if (!master.prepare(QStringLiteral("UPDATE EMPMAST SET ") + set + QStringLiteral(" WHERE EMP_CODE = ?")) ||
        !leaver.prepare(QStringLiteral("UPDATE PAY SET ") + set +
                        QStringLiteral(" WHERE SYEAR = ? AND SMONTH = ? AND EMP_CODE = ?")) ||
        !copy.prepare(QStringLiteral("INSERT INTO PAY SELECT * FROM EMPMAST WHERE EMP_CODE = ?")))
        return db::Failure{failed + master.lastError().text() + leaver.lastError().text() +
                           copy.lastError().text()};

    // Binds in the order of `set` and returns the index of the first WHERE placeholder. Positions
    // count from 0: the 32 figures take 0 to 31, then SMONTH, SYEAR, nm and PENF take 32 to 35, so
    // it returns 36.
    auto bindFigures = [&](QSqlQuery& q, const SalaryRow& row) {
        int at = 0;
        for (const auto& [column, field] : writeColumns())
            q.bindValue(at++, row.v[field] ? QVariant(*row.v[field]) : QVariant());
        q.bindValue(at++, key.month);
        q.bindValue(at++, key.year);
        q.bindValue(at++, nm);
        q.bindValue(at++, row.value(GPF) + row.value(CPF) + row.value(GLI));
        return at;
    };
    std::vector<qint64> copied;
    for (const SalaryRow& row : rows) {
        const int at = bindFigures(master, row);
        master.bindValue(at, row.code());
        if (!master.exec())
            return db::Failure{failed + master.lastError().text()};
        // SQLite counts the rows an UPDATE matched even when no value changed, so 0 means the
        // master has no such employee.
        if (master.numRowsAffected() > 0) {
            copied.push_back(row.code());
            continue;
        }
        // The DELETE above spared this employee's PAY row, so it is changed in place, and the
        // columns outside `set` keep what that month stored.
        const int next = bindFigures(leaver, row);
        leaver.bindValue(next, key.year);
        leaver.bindValue(next + 1, key.month);
        leaver.bindValue(next + 2, row.code());
        if (!leaver.exec())
            return db::Failure{failed + leaver.lastError().text()};
    }
    // Covers the whole master, also employees not in `rows`, and runs before the copies because
    // they take each record as it stands, PENF included. A NULL in one of the three columns makes
    // the sum NULL.
    if (!db::exec(QStringLiteral("UPDATE EMPMAST SET PENF = EPF_CONTRI + EMP_CONTRI + LIC"), {},
                  &error, books.db()))
        return db::Failure{failed + error};
    for (qint64 code : copied) {
        copy.bindValue(0, code);
        if (!copy.exec())
            return db::Failure{failed + copy.lastError().text()};
    }
    if (!tx.commit())
        return db::Failure{failed + tx.error()};
    return QString::fromLatin1(kSaved);
}

// Three outcomes: a failure when soft cannot be read, an empty optional when it has no row,
// otherwise one flag per switched column. Flags go by column position, not name; when the table
// has fewer columns than kSwitchedColumns the rest stay on, and further columns are ignored.
db::Result<std::optional<std::vector<bool>>> gridSwitches(const db::Books& books)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> read = db::firstRow(q, QStringLiteral("SELECT * FROM soft"));
    if (!read)
        return db::failureOf(QStringLiteral("The grid's columns"), read.failure());
    if (!*read)
        return std::optional<std::vector<bool>>();
    const QSqlRecord record = q.record();
    std::vector<bool> on(kSwitchedColumns, true);
    for (int i = 0; i < kSwitchedColumns && i < record.count(); ++i) {
        const QVariant value = record.value(i);
        // Only a text "T" switches on: "t", "T " and a number do not.
        on[i] = value.metaType().id() == QMetaType::QString && value.toString() == QLatin1String("T");
    }
    return std::optional(std::move(on));
}

// Column 1 gives 2500, and one out of range, such as -1, gives 0. The array is sized by
// kSwitchedColumns, so raising that without adding widths leaves the new columns at 0.
int switchedColumnWidth(int column)
{
    static constexpr int widths[kSwitchedColumns] = {
        400, 2500, 400, 600, 600, 400, 400, 400, 400, 400, 400, 400, 900, 1200, 600, 600, 600, 600, 600,
        900, 600, 600, 600, 600, 600, 600, 600, 600, 1200, 600, 1200, 600, 600, 1200, 1200, 1200, 1200, 1200};
    return column >= 0 && column < kSwitchedColumns ? widths[column] : 0;
}

}  // namespace lekha::payroll
