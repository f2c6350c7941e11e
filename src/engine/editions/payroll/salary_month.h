#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace lekha::payroll {

// The month names as the month list spells them; saved months compare with them exactly.
const QStringList& monthNames();
// 1 for "January" to 12 for "December"; nothing for any other text ("JANUARY" included).
std::optional<int> monthNumber(const QString& month);
// Days of the month by the Gregorian rule (February of 2100 has 28, of the year 0 29).
std::optional<int> monthDays(const QString& month, double year);

// The year a salary month's days are counted for: the number its box begins with, rounded
// half to even, 0 when there is none. Any text is a year; the month is saved under it as typed.
double salaryYear(const QString& yearText);
// The salary sheet's and the returns' refusal of a year their box will not take.
inline constexpr const char* kYearRefused = "Not valied year";

// The month before `month` and the year text it was saved under: January goes back to
// December of the year before, the year written as its plain digits.
struct MonthOfYear {
    QString month;
    QString year;
};
std::optional<MonthOfYear> monthBefore(const QString& month, const QString& yearText);

// One employee's row of the month, its fields in the grid's column order.
enum SalaryField : int {
    emp_code, emp_name, days, absent, work_day, Hrs, el, cl, spcl, med, Ot_Hrs, Otm, basic,
    BASIC_50, TOTAL_BASIC, current_basic, CLA, CLA_AMT, HRA, HRA_AMT, MA, CA, IR, CONV, WA,
    OTHERS, PRV_DUES, GROSS, GPF, CPF, GLI, HR, WT, PAY_ADV, FEST_ADV, MED_ADV, OTHER_DEDUCT,
    BANK_LOAN, I_TAX, TOTAL_DEDUCT, NET_AMOUNT,
    kSalaryFieldCount
};
// The grid's column headings, "BASIC_50%" included.
const QStringList& salaryFieldNames();

struct SalaryRow {
    QString name;  // emp_name; its number slot stays empty
    std::array<std::optional<double>, kSalaryFieldCount> v{};

    qint64 code() const { return v[emp_code] ? qint64(*v[emp_code]) : 0; }
    double value(SalaryField f) const { return v[f].value_or(0); }
};

// The grid's cells take typing, all but the code's: a row saved under a typed code would be
// written as another employee's month.
bool cellTakesTyping(SalaryField f);
// A text typed into the row's cell: the name as typed; a figure as the number the text is,
// grouping commas allowed, as the worked-out amounts show them ("12,345.50" is 12345.5). Any
// other text, an empty one too, leaves the field as it was. False when the field was kept.
bool typeIntoCell(SalaryRow& row, SalaryField f, const QString& text);


// Works out the row's house rent, CLA, gross, deductions and net pay. Amounts are rounded to
// paise as the grid shows them; whole-rupee steps round a half to the even rupee. A figure
// the row lacks leaves the amount it feeds as it was. True when the work and leave days pass
// the days of the month (the window warns with kDaysExceeded and the figures are still made).
bool calculateRow(SalaryRow& row);
inline constexpr const char* kDaysExceeded =
    "work days +leave is more than dys of month please correct it";
// A row as ENTRY CONFIRMED leaves it when its boxes were left as the row showed them: each
// blank figure a box gives as 0 is 0, and the row is worked out (true as calculateRow says).
bool confirmRow(SalaryRow& row);

// The totals row, made while the month's rows are read: each total adds up a stored column of
// the master (a new month) or of PAY (a saved month), not the rows' fields. One empty stored
// value leaves its total empty; `da`, `CA` and `WT` stay empty and `CPF` is always 0.
enum TotalField : int {
    days_total, absent_total, work_total, basic_total, cbasic_total, da, T_CLA, T_HRA, T_MA,
    T_CA, T_IR, T_WA, T_OTHERS, T_GROSS, T_GPF, T_CPF, T_GLI, T_HR, T_WT, T_ADV, T_OTHER, T_BANK,
    T_I_TAX, T_TOTAL_DEDUCT, NET_TOTAL,
    kTotalFieldCount
};
const QStringList& totalFieldNames();  // "TOTAL " and the blank heading come before these
using SalaryTotals = std::array<std::optional<double>, kTotalFieldCount>;

// Half of the basic and the total basic the employee master shows for a typed basic:
// 1001 gives 500.5 and 1502 (whole rupees, a half to the even rupee). Nothing for 0 or less.
struct BasicSplit {
    double half = 0;
    double total = 0;
};
std::optional<BasicSplit> basicSplit(double basic);

// Round-off of an amount payable: paid is raised to the next multiple of 50 above it (a
// multiple of 50 goes up by 50), and the over-payment is carried as a negative closing
// balance into the next month's opening balance. Nothing for 0 or less.
struct RoundOff {
    double paid = 0;
    double closing = 0;
};
std::optional<RoundOff> roundOff(double payable);

// An amount's paise to a multiple of five: `fivePaiseUp` raises them to the next one (12.31 is
// 12.35, 12.99 is 13.00), `fivePaiseNearest` takes the closer one (12.32 is 12.30, 12.33 is
// 12.35). The rupees are kept; the result is a single-precision figure.
double fivePaiseUp(double amount);
double fivePaiseNearest(double amount);

// One employee's saved months of a year, in month order, for the bank-loan chain.
struct LoanMonth {
    int nm = 0;
    std::optional<double> balance, grant, deduct;
};
// Each month's balance is the month before's plus its grant less its instalment; the first
// month keeps its own. A month with a blank figure ends the chain: it and the months after it
// get nothing.
std::vector<std::optional<double>> loanChain(const std::vector<LoanMonth>& months);

// The bonus on a year's total at `ratePercent`, in whole rupees.
double bonusAmount(double total, double ratePercent);
// The bonus year's twelve months from March, and the year each is read with:
// "April---March" runs April of Y to March of Y+1, "March---April" March of Y to February of
// Y+1. January takes the month's net pay, every other month its current basic.
int bonusMonthYear(int monthNumber, int year, bool aprilToMarch);
inline constexpr std::array<int, 12> kBonusMonths = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};

}  // namespace lekha::payroll
