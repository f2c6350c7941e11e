#include "engine/editions/payroll/returns/esi_half_year.h"

#include "engine/db/database.h"
#include "engine/editions/payroll/salary_month.h"
#include "engine/shell/money.h"
#include "engine/shell/typed_number.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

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

QString rebuildEsiRegister(const QString& yearText, bool aprilHalf, std::vector<EsiLine>* out)
{
    std::vector<EsiLine> lines;
    const EsiHalfYear half = esiHalfYear(yearText, aprilHalf);
    db::Transaction tx;
    if (!tx.ok())
        return tx.error();
    QString error;
    QSqlQuery people(db::connection());
    people.setForwardOnly(true);
    // The register runs in the order of the insurance numbers read as numbers.
    if (!db::run(people, QStringLiteral("SELECT EMP_CODE, EMP_NAME, INSURANCE_NUMBER FROM EMPMAST "
                                        "WHERE esr > 0 ORDER BY CAST(INSURANCE_NUMBER AS REAL), EMP_CODE"),
                 {}, &error))
        return error;
    QHash<qint64, size_t> byCode;
    while (people.next()) {
        EsiLine l;
        l.code = people.value(0).toLongLong();
        l.name = people.value(1).toString();
        l.insurance = people.value(2).isNull() ? QStringLiteral("0") : people.value(2).toString();
        l.tin = int(lines.size()) + 1;
        byCode.insert(l.code, lines.size());
        lines.push_back(std::move(l));
    }
    // One read of the half-year's salary rows; the first row of an employee's month counts.
    QSqlQuery pay(db::connection());
    pay.setForwardOnly(true);
    QVariantList values;
    QStringList months;
    for (int i = 0; i < 6; ++i) {
        months << QStringLiteral("(SYEAR = ? AND SMONTH = ?)");
        values << half.years[i] << half.months[i];
    }
    if (!db::run(pay, QStringLiteral("SELECT EMP_CODE, SYEAR, SMONTH, WORK_DAY, EL, CL, SPCL, medl, "
                                     "grand_total, esi_employer, esi_employee_share FROM PAY WHERE ") +
                          months.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY rowid"),
                 values, &error))
        return error;
    std::vector<std::array<bool, 6>> taken(lines.size(), std::array<bool, 6>{});
    while (pay.next()) {
        const auto at = byCode.constFind(pay.value(0).toLongLong());
        if (at == byCode.constEnd())
            continue;
        for (int i = 0; i < 6; ++i) {
            // SYEAR and SMONTH compare without case in the table; a month is its exact name.
            if (taken[*at][i] || pay.value(1).toString() != half.years[i] ||
                pay.value(2).toString() != half.months[i])
                continue;
            auto n = [&](int c) { return pay.value(c).toDouble(); };
            lines[*at].months[i] = esiMonth(n(3), n(4), n(5), n(6), n(7), n(8), n(9), n(10));
            taken[*at][i] = true;
        }
    }
    if (!db::exec(QStringLiteral("DELETE FROM ESI"), {}, &error))
        return error;
    QStringList columns = {"emp_code", "emp_name", "insurance_number", "tin"};
    for (const char* prefix : {"work_days", "total", "monthye", "monthyr"})
        for (int i = 1; i <= 6; ++i)
            columns << QString::fromLatin1(prefix) + QString::number(i);
    columns << "work_total" << "total_total" << "employee_total" << "employer_total" << "avg_work";
    QSqlQuery insert(db::connection());
    if (!insert.prepare(QStringLiteral("INSERT INTO ESI (%1) VALUES (%2)")
                            .arg(columns.join(QStringLiteral(", ")), db::placeholders(columns.size()))))
        return insert.lastError().text();
    for (EsiLine& l : lines) {
        completeLine(l);
        QVariantList row = {l.code, l.name, l.insurance, l.tin};
        for (int part = 0; part < 4; ++part)
            for (const EsiMonth& m : l.months)
                row << (part == 0 ? m.days : part == 1 ? m.wages : part == 2 ? m.employeeShare : m.employerShare);
        row << l.workTotal << l.wagesTotal << l.employeeTotal << l.employerTotal << l.avgWork;
        for (int i = 0; i < row.size(); ++i)
            insert.bindValue(i, row[i]);
        if (!insert.exec())
            return insert.lastError().text();
    }
    if (!tx.commit())
        return tx.error();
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
