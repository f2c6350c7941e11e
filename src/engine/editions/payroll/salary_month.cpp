#include "engine/editions/payroll/salary_month.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"

#include <cmath>
#include <limits>

namespace lekha::payroll {

using shell::roundHalfEven;

const QStringList& monthNames()
{
    static const QStringList names = {"January", "February", "March",     "April",
                                      "May",     "June",     "July",      "August",
                                      "September", "October", "November", "December"};
    return names;
}

std::optional<int> monthNumber(const QString& month)
{
    const qsizetype at = monthNames().indexOf(month);  // exact: "JANUARY" is no month
    if (at < 0)
        return std::nullopt;
    return int(at) + 1;
}

std::optional<int> monthDays(const QString& month, double year)
{
    const auto n = monthNumber(month);
    if (!n)
        return std::nullopt;
    if (*n == 2) {
        // fmod keeps a year of any size exact, where a cast to int would not.
        const bool leap = std::fmod(year, 4) == 0
                          && (std::fmod(year, 100) != 0 || std::fmod(year, 400) == 0);
        return leap ? 29 : 28;
    }
    static constexpr int kDays[] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[*n - 1];
}

double salaryYear(const QString& yearText)
{
    const double year = roundHalfEven(shell::leadingNumber(yearText));
    return std::isfinite(year) ? year : 0;
}

std::optional<MonthOfYear> monthBefore(const QString& month, const QString& yearText)
{
    const auto n = monthNumber(month);
    if (!n)
        return std::nullopt;
    const qint64 year = qint64(shell::leadingNumber(yearText));
    if (*n == 1)
        return MonthOfYear{monthNames().at(11), QString::number(year - 1)};
    return MonthOfYear{monthNames().at(*n - 2), QString::number(year)};
}

const QStringList& salaryFieldNames()
{
    static const QStringList names = {
        "emp_code", "emp_name", "days",       "absent",    "work_day",    "Hrs",
        "el",       "cl",       "spcl",       "med",       "Ot_Hrs",      "Otm",
        "basic",    "BASIC_50%", "TOTAL_BASIC", "current_basic", "CLA",   "CLA_AMT",
        "HRA",      "HRA_AMT",  "MA",         "CA",        "IR",          "CONV",
        "WA",       "OTHERS",   "PRV_DUES",   "GROSS",     "GPF",         "CPF",
        "GLI",      "HR",       "WT",         "PAY_ADV",   "FEST_ADV",    "MED_ADV",
        "OTHER_DEDUCT", "BANK_LOAN", "I_TAX", "TOTAL_DEDUCT", "NET_AMOUNT"};
    return names;
}

bool cellTakesTyping(SalaryField f)
{
    return f != emp_code;
}

bool typeIntoCell(SalaryRow& row, SalaryField f, const QString& text)
{
    if (!cellTakesTyping(f))
        return false;
    if (f == emp_name) {
        row.name = text;
        return true;
    }
    const std::optional<double> figure = shell::groupedNumber(text);
    if (!figure)
        return false;
    row.v[f] = *figure;
    return true;
}

bool confirmRow(SalaryRow& row)
{
    // The fields whose boxes ENTRY CONFIRMED writes and a blank box gives as 0; a blank bank
    // loan box is no number and leaves its field as it was.
    static const SalaryField zeroWhenBlank[] = {
        work_day, el, cl, med, spcl, OTHERS, PRV_DUES, GPF, CPF, GLI, HR, WT,
        PAY_ADV, FEST_ADV, MED_ADV, OTHER_DEDUCT, I_TAX};
    for (SalaryField f : zeroWhenBlank)
        if (!row.v[f])
            row.v[f] = 0;
    return calculateRow(row);
}

namespace {

using Figure = std::optional<double>;

// A whole-rupee step: a half goes to the even rupee; an amount beyond 32 bits is refused.
Figure whole(const Figure& f)
{
    if (!f)
        return std::nullopt;
    const double w = roundHalfEven(*f);
    if (std::abs(w) > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return w;
}

// The sum of figures that must all be present; nothing when one is blank.
Figure sumOf(std::initializer_list<Figure> figures)
{
    double sum = 0;
    for (const Figure& f : figures) {
        if (!f)
            return std::nullopt;
        sum += *f;
    }
    return sum;
}

void setIf(Figure& target, const Figure& value)
{
    if (value)
        target = value;
}

}  // namespace

bool calculateRow(SalaryRow& row)
{
    auto& v = row.v;
    const bool exceeded = row.value(days) < row.value(work_day) + row.value(el) + row.value(cl) +
                                                row.value(spcl) + row.value(med);

    if (row.value(HRA) > 0) {
        if (v[TOTAL_BASIC])
            setIf(v[HRA_AMT], whole(*v[HRA] * *v[TOTAL_BASIC] / 100));
    } else {
        v[HRA_AMT] = 0;
    }

    if (v[CLA] && *v[CLA] > 0 && v[TOTAL_BASIC])
        setIf(v[CLA_AMT], whole(*v[CLA] / 100 * *v[TOTAL_BASIC]));

    if (const Figure gross = sumOf({whole(v[TOTAL_BASIC]), whole(v[CLA_AMT]), v[HRA_AMT], v[CA],
                                    v[MA], v[IR], v[WA], v[OTHERS], whole(v[PRV_DUES]), v[CONV]}))
        v[GROSS] = money::r2(*gross);

    if (const Figure deduct =
            sumOf({row.value(GPF), v[CPF], v[GLI], v[HR], v[WT], row.value(PAY_ADV),
                   row.value(OTHER_DEDUCT), v[BANK_LOAN], v[I_TAX], v[FEST_ADV], v[MED_ADV]}))
        setIf(v[TOTAL_DEDUCT], whole(*deduct));

    if (const Figure net = sumOf({whole(v[GROSS]), whole(v[TOTAL_DEDUCT])}))
        v[NET_AMOUNT] = *whole(v[GROSS]) - *whole(v[TOTAL_DEDUCT]);
    return exceeded;
}

const QStringList& totalFieldNames()
{
    static const QStringList names = {
        "days_total", "absent_total", "work_total", "basic_total", "cbasic_total", "da",
        "CLA", "HRA", "MA", "CA", "IR", "WA", "OTHERS", "GROSS", "GPF", "CPF", "GLI", "HR", "WT",
        "ADV", "OTHER", "BANK", "I_TAX", "TOTAL_DEDUCT", "NET_TOTAL"};
    return names;
}

std::optional<BasicSplit> basicSplit(double basic)
{
    if (!(basic > 0))
        return std::nullopt;
    const double half = roundHalfEven(basic) * 50 / 100;
    return BasicSplit{half, roundHalfEven(basic + half)};
}

std::optional<RoundOff> roundOff(double payable)
{
    if (!(payable > 0))
        return std::nullopt;
    const double whole = std::floor(payable);
    const double lastTwo = money::r2(std::fmod(whole, 100) + (payable - whole));
    const double step = lastTwo >= 50 ? 100 - lastTwo : 50 - lastTwo;
    return RoundOff{money::r2(payable + step), money::r2(-step)};
}

namespace {

double withFivePaise(double amount, bool up)
{
    const double rupees = std::floor(amount);
    const int paise = static_cast<int>(std::lround((amount - rupees) * 100));
    const int rest = paise % 5;
    const int rounded = rest == 0 ? paise : (up || rest >= 3 ? paise + 5 - rest : paise - rest);
    return money::r2(rupees + rounded / 100.0);
}

}  // namespace

double fivePaiseUp(double amount)
{
    return withFivePaise(amount, true);
}

double fivePaiseNearest(double amount)
{
    return withFivePaise(amount, false);
}

std::vector<std::optional<double>> loanChain(const std::vector<LoanMonth>& months)
{
    std::vector<std::optional<double>> out(months.size());
    if (months.empty())
        return out;
    const LoanMonth& first = months.front();
    Figure balance = sumOf({first.balance, first.grant, first.deduct});
    if (balance)
        balance = *first.balance - *first.grant + *first.deduct;
    for (size_t i = 0; i < months.size() && balance; ++i) {
        const LoanMonth& m = months[i];
        if (!m.grant || !m.deduct)
            break;
        balance = money::r2(*balance + *m.grant - *m.deduct);
        out[i] = balance;
    }
    return out;
}

double bonusAmount(double total, double ratePercent)
{
    return money::rupees(total * ratePercent / 100);
}

int bonusMonthYear(int month, int year, bool aprilToMarch)
{
    if (month == 1 || month == 2)
        return year + 1;
    if (month == 3)
        return aprilToMarch ? year + 1 : year;
    return year;
}

}  // namespace lekha::payroll
