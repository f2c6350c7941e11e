/*
 * Loads a month's salary rows of the PF members and works out from them the totals, the account
 * amounts, the captions and the return record. loadPfMonth comes first and is the one step that
 * uses the database, by way of the table TEMP_PAY. Its rows and rates go to pfTotals, the totals
 * to pfAccounts, and the results to pfCaptions and pfReturnRecord. Figures stay optional on the
 * way, because a blank and a zero are treated differently in some sums.
 */
#include "engine/editions/payroll/returns/pf_month.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/editions/payroll/establishment.h"
#include "engine/editions/payroll/salary_month.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::payroll {

namespace {

// A null, a text that is no number and a column the record lacks all come out blank; a stored 0
// stays 0. A misspelt column name therefore shows up as blanks and not as an error.
std::optional<double> figure(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isNull() || !ok ? std::nullopt : std::optional<double>(d);
}

// Fields are found by name, whatever their letter case, so the order of the table's columns does
// not matter here.
PfRow rowFrom(const QSqlRecord& r)
{
    PfRow row;
    row.code = r.value(QStringLiteral("EMP_CODE")).toLongLong();
    row.name = r.value(QStringLiteral("EMP_NAME")).toString();
    row.account = r.value(QStringLiteral("ACCOUNT_NUMBER")).toString();
    row.type = r.value(QStringLiteral("EMP_TYPE")).toString();
    row.total = figure(r, "total");
    row.penf = figure(r, "penf");
    row.epfEmploye = figure(r, "epf_employe");
    row.epfAmt = figure(r, "epf_amt");
    row.fpfAmt = figure(r, "fpf_amt");
    row.epfEmployer = figure(r, "epf_employer");
    row.insAmt = figure(r, "ins_amt");
    row.adm = figure(r, "adm");
    row.ir = figure(r, "ir");
    row.fpf = figure(r, "fpf");
    row.grandTotal = figure(r, "grand_total");
    row.esiEmployeeShare = figure(r, "esi_employee_share");
    row.esiEmployer = figure(r, "esi_employer");
    row.esi = r.value(QStringLiteral("esr")).toDouble() > 0;
    return row;
}

// The flag is needed because an empty sum also means that nothing was added yet. With 100, blank
// and 50 the sum must end blank; without the flag the 50 would start it afresh and give 50.
void addTo(std::optional<double>& sum, const std::optional<double>& v, bool& broken)
{
    if (broken)
        return;
    if (!v) {
        broken = true;
        sum.reset();
        return;
    }
    sum = money::r2(sum.value_or(0) + *v);
}

// A rate on the wages in whole rupees, a half going up.
double onWages(const std::optional<double>& rate, double wages)
{
    // 0.5 % of 12500 is 62.5 and gives 63. A blank rate charges nothing.
    return rate ? money::rupees(*rate * wages / 100) : 0;
}

QString plain(double v)
{
    return money::plainText(v);
}

// A blank rate becomes an empty text in the captions, not "0".
QString plain(const std::optional<double>& v)
{
    return v ? money::plainText(*v) : QString();
}

}  // namespace

bool pfYearAccepted(const QString& yearText)
{
    return !yearText.isEmpty() && shell::leadingNumber(yearText) > 2000;
}

std::optional<QString> pfMonthCode(const QString& month)
{
    const auto n = monthNumber(month);
    if (!n)
        return std::nullopt;
    return QStringLiteral("%1").arg(*n, 2, 10, QChar(u'0'));
}

// Rows and an error are not returned together: wherever the load fails, the rows are empty and the
// error says why, so a caller need test the error alone. A month without rows also counts as an
// error, and by then TEMP_PAY has already been emptied.
PfMonth loadPfMonth(const db::Books& books, const QString& yearText, const QString& month)
{
    PfMonth out;
    {
        db::Transaction tx(books.db());
        if (!tx.ok()) {
            out.error = tx.error();
            return out;
        }
        // SELECT * fills TEMP_PAY by position, so the table must have the columns of PAY in the
        // same order. A column added to one has to be added to the other.
        if (!db::exec(QStringLiteral("DELETE FROM TEMP_PAY"), {}, &out.error, books.db()) ||
            !db::exec(
                QStringLiteral("INSERT INTO TEMP_PAY SELECT * FROM PAY WHERE SYEAR = ? COLLATE "
                               "NOCASE AND SMONTH = ? COLLATE NOCASE AND pfr > 0 AND "
                               "work_day > 0"),
                {yearText, month}, &out.error, books.db()))
            return out;
        if (!tx.commit()) {
            out.error = tx.error();
            return out;
        }
    }
    // The order by code decides figures too: the ESI rate comes from the first insured row, and
    // pfTotals keeps the charge rates of the last row.
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, QStringLiteral("SELECT * FROM TEMP_PAY WHERE SYEAR = ? COLLATE NOCASE AND "
                                   "SMONTH = ? COLLATE NOCASE ORDER BY EMP_CODE"),
                 {yearText, month}, &out.error))
        return out;
    while (q.next())
        out.rows.push_back(rowFrom(q.record()));
    // Part of the month would give totals that are too low, so the rows already read are dropped.
    if (!db::allRead(q, &out.error)) {
        out.rows.clear();
        return out;
    }
    if (out.rows.empty()) {
        out.error = QString::fromLatin1(kNoPfMonth);
        return out;
    }
    // The first insured row settles the rate even when its own rate is blank; later rows are not
    // searched for one.
    for (const PfRow& row : out.rows)
        if (row.esi) {
            out.rates.esiEmployer = row.esiEmployer;
            break;
        }
    const db::Result<CompanyRates> rates = companyRates(books);
    if (!rates.ok(&out.error)) {
        out.rows.clear();
        return out;
    }
    out.rates.epf = rates->epf;
    out.rates.ins = rates->ins;
    return out;
}

// Blanks count in two ways. In the wages, the grand total and the ESI sums a blank adds 0; in the
// four sums made by addTo one blank empties the sum. Without rows the counts and amounts are 0 and
// the optional sums blank.
PfTotals pfTotals(const std::vector<PfRow>& rows, const PfRates& rates)
{
    PfTotals t;
    bool penfBroken = false, employeBroken = false, fpfBroken = false, employerBroken = false;
    for (const PfRow& row : rows) {
        // Overwritten row by row, so a blank rate in the last row leaves the rate blank, and a
        // charge worked out from it is 0.
        t.adm = row.adm;
        t.ir = row.ir;
        t.fpf = row.fpf;
        t.grand = money::r2(t.grand + row.grandTotal.value_or(0));
        t.wages = money::r2(t.wages + row.total.value_or(0));
        addTo(t.penf, row.penf, penfBroken);
        addTo(t.epfEmploye, row.epfEmploye, employeBroken);
        addTo(t.fpfAmt, row.fpfAmt, fpfBroken);
        addTo(t.epfEmployer, row.epfEmployer, employerBroken);
        if (row.esi) {
            ++t.esiPersons;
            t.esiWages = money::r2(t.esiWages + row.grandTotal.value_or(0));
            t.esiEmployee = money::r2(t.esiEmployee + row.esiEmployeeShare.value_or(0));
        }
        ++t.persons;
        if (row.type == QLatin1String("Temp/Casual"))
            ++t.casual;
    }
    // Taken once on the finished wages, hence after the loop. Rounding by row could differ: at 2
    // %, two rows of 120 make 240 and 4.8, so 5, where 2.4 each would round to 2 + 2.
    t.epfTotal = onWages(rates.epf, t.wages);
    t.insTotal = onWages(rates.ins, t.wages);
    return t;
}

// For example, wages of 10000, an employer's EPF of 367, 1200 from the employees and 1200 from the
// employer, with 50 of administrative charges, no extra ones and 50 of insurance: ac1 is 1567, the
// pension 833, the grand total 2500 and the employer's total 1250.
PfAccounts pfAccounts(const PfTotals& t)
{
    PfAccounts a;
    a.admc = onWages(t.adm, t.wages);
    a.eadmc = onWages(t.ir, t.wages);
    a.insurance = t.insTotal;
    const double employees = t.epfEmploye.value_or(0);
    a.ac1 = money::r2(t.epfTotal + employees);
    // The pension is what remains of the employer's contribution, so the rounding of his EPF falls
    // here and the two still add up to the contribution.
    a.pension = money::r2(t.epfEmployer.value_or(0) - t.epfTotal);
    a.grand = money::r2(a.admc + a.eadmc + t.epfTotal + employees + a.insurance + a.pension);
    // Both charges are whole rupees already, so their sum needs no rounding.
    a.admTotal = a.admc + a.eadmc;
    a.employerTotal = money::rupees(t.epfTotal + a.pension + a.insurance);
    return a;
}

// The first text of a pair is the label's name and the second its caption. A blank rate leaves a
// gap before the % sign, while a blank employees' sum is shown as 0.
std::vector<std::pair<QString, QString>> pfCaptions(const PfTotals& t, const PfRates& rates)
{
    const QString adm = plain(t.adm), ir = plain(t.ir), ins = plain(rates.ins),
                  wages = plain(t.wages);
    return {
        {"labelad", "Adminstrative Charges( " + adm + " % ) " + wages + " * " + adm + "/100=    "},
        {"LBLINS", "Insurance ( " + ins + " % ) " + wages + " * " + ins + "/100 =   "},
        {"lBLEAD", "Extra Administrative Charges(" + ir + " % ) " + wages + "*" + ir + "/100 = "},
        {"lbac1", "A/C No. 1"},
        {"Lbec", "Employers Contribution           Rs.  " + plain(t.epfTotal)},
        {"Lbes", "Employees Contribution           Rs.  " + plain(t.epfEmploye.value_or(0))},
        {"Lbac10", "A/C No. 10"},
        {"Lbac10n", "penf ( " + plain(t.fpf) + " % )     Rs.     "},
        {"lbac2", "A/C No. 2"},
        {"Lbac2n", "Adminstrative Charges ( " + adm + " % )      Rs.   "},
        {"Lbac21", "A/C No. 21"},
        {"Lbac21n", "Insurance ( " + ins + " % )     Rs.  "},
        {"Lbac22", "A/C No. 22"},
        {"Lbac22n", "Extra Administrative Charges ( " + ir + " % )     Rs.  "},
        {"lblgd", "Grand Total          Rs.  "}};
}

// Nothing is checked here: a month that is no exact name leaves mm empty, and the year is its
// leading number, so "2024ab" gives yy 2024 and yy1 2025.
std::vector<std::pair<QString, QVariant>> pfReturnRecord(
    const QString& yearText, const QString& month, const QString& statutoryRate,
    const PfCompanyIdentity& company, const PfTotals& t, const PfAccounts& a,
    const PfRates& rates)
{
    const double yy = shell::leadingNumber(yearText);
    // The employer's share is worked out on the summed ESI wages, not added up by row: 4.75 % on
    // 12345 is 586.3875 before r2. A blank rate gives 0. The employees' share is the sum of the
    // rows' own figures.
    const double esiEmployer = money::r2(rates.esiEmployer.value_or(0) * t.esiWages / 100);
    const double esiEmployee = t.esiEmployee;
    return {{"comp_code", company.code},
            {"group_no", company.groupCode},
            {"month", month},
            {"mm", pfMonthCode(month).value_or(QString())},
            {"yy", yy},
            {"yy1", yy + 1},
            {"pay_date", QString()},
            {"tot_person", t.persons},
            {"tot_wages", t.wages},
            {"emplr_ac1", t.epfTotal},
            {"emplr_ac10", a.pension},
            {"emplr_ac21", a.insurance},
            {"emplr_total", a.employerTotal},
            {"emply_ac1", t.epfEmploye.value_or(0)},
            {"emply_ac10", 0},
            {"emply_total", t.epfEmploye.value_or(0)},
            {"adm_ac2", a.admc},
            {"adm_ac22", a.eadmc},
            {"adm_total", a.admTotal},
            {"ac1_total", a.ac1},
            {"ac2_total", a.admc},
            {"ac10_total", a.pension},
            {"ac21_total", a.insurance},
            {"ac22_total", a.eadmc},
            {"total_totalpf", a.grand},
            {"comp_name", company.name},
            {"INS_CODE", company.esiCode},
            {"ESI_EMPLOYER", esiEmployer},
            {"ESI_EMPLOYEE", esiEmployee},
            {"ESI_TOTAL", money::rupees(esiEmployer + esiEmployee)},
            {"contract", t.casual},
            {"rest", t.persons - t.casual},
            {"Bank", QString()},
            {"statu", statutoryRate},
            {"total_total", t.esiWages},
            {"esi_person", t.esiPersons}};
}

// Built from the real record, so that the names and their order cannot drift apart. The values are
// then cleared, since empty arguments would still leave zeros in the amounts.
std::vector<std::pair<QString, QVariant>> emptyPfReturnRecord()
{
    auto fields = pfReturnRecord({}, {}, {}, {}, {}, {}, {});
    for (auto& f : fields)
        f.second = QVariant();
    return fields;
}

}  // namespace lekha::payroll
