#include "engine/editions/payroll/returns/esi_half_year.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/editions/payroll/salary_month.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <array>
#include <optional>

namespace lekha::payroll {

bool esiYearAccepted(const QString& yearText)
{
    return shell::leadingNumber(yearText) > 2000;
}

EsiHalfYear esiHalfYear(const QString& yearText, bool aprilHalf)
{
    EsiHalfYear h;
    const QStringList& names = monthNames();
    const int first = aprilHalf ? 3 : 9;  // April or October
    const QString next = QString::number(qint64(shell::leadingNumber(yearText)) + 1);
    for (int i = 0; i < 6; ++i) {
        h.months[i] = names[(first + i) % 12];
        h.years[i] = !aprilHalf && i >= 3 ? next : yearText;
    }
    h.from = h.months[0];
    h.to = h.months[5];
    return h;
}

EsiMonth esiMonth(double workDays, double el, double cl, double spcl, double medl,
                  double grandTotal, double employerRate, double employeeShare)
{
    return {workDays + el + cl + spcl + medl, grandTotal, employeeShare,
            employerRate * grandTotal / 100};
}

void completeLine(EsiLine& l)
{
    l.workTotal = l.wagesTotal = l.employeeTotal = l.employerTotal = 0;
    for (const EsiMonth& m : l.months) {
        l.workTotal += m.days;
        l.wagesTotal = money::r2(l.wagesTotal + m.wages);
        l.employeeTotal = money::r2(l.employeeTotal + m.employeeShare);
        l.employerTotal += m.employerShare;
    }
    l.avgWork = l.workTotal > 0 ? l.wagesTotal / l.workTotal : 0;
}

db::Result<void> rebuildEsiRegister(const db::Books& books, const QString& yearText, bool aprilHalf,
                                    std::vector<EsiLine>* out)
{
    std::vector<EsiLine> lines;
    const EsiHalfYear half = esiHalfYear(yearText, aprilHalf);
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{tx.error()};
    QString error;
    // The half's months under each of its years (one, or two from October): one search of the
    // month index for each year, with no merging of six.
    QVariantList values;
    QStringList years;
    for (int i = 0; i < 6;) {
        const QString& year = half.years[i];
        values << year;
        QStringList marks;
        for (; i < 6 && half.years[i] == year; ++i) {
            marks << QStringLiteral("?");
            values << half.months[i];
        }
        years << QStringLiteral("(SYEAR = ? AND SMONTH IN (%1))").arg(marks.join(u','));
    }
    const QString inHalf = years.join(QStringLiteral(" OR "));
    // The insured of today, and whoever was insured in a month of the half and is not today (an
    // employee who left, or whose insurance ended), by his last row of the half; in the order
    // of the insurance numbers read as numbers. The half's rows of those not insured today are
    // found in the month index alone: only theirs are read whole.
    db::Rows people(books.db(),
                    QStringLiteral("SELECT EMP_CODE, EMP_NAME, INSURANCE_NUMBER FROM ("
                                   "SELECT EMP_CODE, EMP_NAME, INSURANCE_NUMBER, 0 AS last "
                                   "FROM EMPMAST WHERE esr > 0 UNION ALL "
                                   "SELECT EMP_CODE, EMP_NAME, INSURANCE_NUMBER, MAX(rowid) "
                                   "FROM PAY WHERE rowid IN (SELECT rowid FROM PAY WHERE "
                                   "(%1) AND EMP_CODE NOT IN "
                                   "(SELECT EMP_CODE FROM EMPMAST WHERE esr > 0)) "
                                   "AND esr > 0 GROUP BY EMP_CODE) "
                                   "ORDER BY CAST(INSURANCE_NUMBER AS REAL), EMP_CODE")
                        .arg(inHalf),
                    values);
    QHash<qint64, size_t> byCode;
    while (people.next()) {
        EsiLine l;
        l.code = people.valueInteger(0);
        l.name = people.valueText(1);
        // No insurance number, stored or blank, is registered as 0.
        l.insurance = people.valueText(2);
        if (l.insurance.trimmed().isEmpty())
            l.insurance = QStringLiteral("0");
        l.tin = int(lines.size()) + 1;
        byCode.insert(l.code, lines.size());
        lines.push_back(std::move(l));
    }
    if (!people.ok())
        return people.failure();
    // One read of the half-year's salary rows; the first row of an employee's month counts, and
    // only a month saved with his insurance on has ESI wages.
    db::Rows pay(books.db(),
                 QStringLiteral("SELECT EMP_CODE, SYEAR, SMONTH, WORK_DAY, EL, CL, SPCL, medl, "
                                "grand_total, esi_employer, esi_employee_share FROM PAY "
                                "WHERE esr > 0 AND (%1) ORDER BY rowid")
                     .arg(inHalf),
                 values);
    std::vector<std::array<bool, 6>> taken(lines.size(), std::array<bool, 6>{});
    // The half's years and months as the rows hold their texts, matched with no string made.
    std::array<QByteArray, 6> years8, months8;
    for (int i = 0; i < 6; ++i) {
        years8[i] = half.years[i].toUtf8();
        months8[i] = half.months[i].toUtf8();
    }
    while (pay.next()) {
        const auto at = byCode.constFind(pay.valueInteger(0));
        if (at == byCode.constEnd())
            continue;
        const QByteArrayView year = pay.utf8(1);
        const QByteArrayView month = pay.utf8(2);
        for (int i = 0; i < 6; ++i) {
            // SYEAR and SMONTH compare without case in the table; a month is its exact name.
            if (taken[*at][i] || year != years8[i] || month != months8[i])
                continue;
            auto n = [&](int c) { return pay.valueReal(c); };
            lines[*at].months[i] = esiMonth(n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10));
            taken[*at][i] = true;
        }
    }
    if (!pay.ok())
        return pay.failure();
    if (!db::write(books.db(), QStringLiteral("DELETE FROM ESI"), {}, &error))
        return db::Failure{error};
    QStringList columns = {"emp_code", "emp_name", "insurance_number", "tin"};
    for (const char* prefix : {"work_days", "total", "monthye", "monthyr"})
        for (int i = 1; i <= 6; ++i)
            columns << QString::fromLatin1(prefix) + QString::number(i);
    columns << "work_total" << "total_total" << "employee_total" << "employer_total" << "avg_work";
    const QString insertSql = QStringLiteral("INSERT INTO ESI (%1) VALUES (%2)")
                                  .arg(columns.join(QStringLiteral(", ")), db::placeholders(columns.size()));
    std::optional<db::Rows> insert;
    QVariantList row;
    for (EsiLine& l : lines) {
        completeLine(l);
        row = {l.code, l.name, l.insurance, l.tin};
        for (int part = 0; part < 4; ++part)
            for (const EsiMonth& m : l.months)
                row << (part == 0 ? m.days : part == 1 ? m.wages : part == 2 ? m.employeeShare : m.employerShare);
        row << l.workTotal << l.wagesTotal << l.employeeTotal << l.employerTotal << l.avgWork;
        if (!insert)
            insert.emplace(books.db(), insertSql, row);
        else
            insert->rebind(row);
        if (!insert->run())
            return db::Failure{insert->qtError()};
    }
    if (!tx.commit())
        return db::Failure{tx.error()};
    if (out)
        *out = std::move(lines);
    return {};
}

std::vector<std::pair<QString, QVariant>> esiFrontPage(const std::vector<EsiLine>& lines,
                                                       const EsiFrontInput& in)
{
    std::array<double, 6> month{};
    double employees = 0, employer = 0;
    for (const EsiLine& l : lines) {
        for (int i = 0; i < 6; ++i)
            month[i] += l.months[i].employeeShare + l.months[i].employerShare;
        employees = money::r2(employees + l.employeeTotal);
        employer += l.employerTotal;
    }
    // The employer's share is what the six challans paid for him: the register's shares.
    employer = money::r2(employer);
    const double total = money::rupees(employees + employer);
    std::vector<std::pair<QString, QVariant>> f = {
        {"COMP_CODE", in.esiCode},       {"FACT_NAME", in.factory},
        {"EMPLOYER_NAME", in.employerName}, {"EMPLOYER_DESIG", in.designation},
        {"RD_ADD", in.address},          {"PERF", in.from},
        {"PERTO", in.to},                {"TCONTRI", total},
        {"employee_share", employees},   {"employer_share", employer}};
    for (int i = 0; i < 6; ++i)
        f.emplace_back(QStringLiteral("Amount%1").arg(i + 1), money::rupees(month[i]));
    for (int i = 0; i < 6; ++i)
        f.emplace_back(QStringLiteral("date%1").arg(i + 1), in.dates[i]);
    f.emplace_back(QStringLiteral("DTCONTRI"), total);
    return f;
}

}  // namespace lekha::payroll
