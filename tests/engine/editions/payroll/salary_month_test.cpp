/*
 * Checks the salary arithmetic on values held in memory, with no data file. Most tests are tables
 * of input and expected figures; those of calculateRow start from rowOf, change a few fields and
 * read the results back from the same row. The fields of a row are optional, and a blank one
 * differs from a zero. The rounding rule also differs between figures, some taking a half to the
 * even rupee and others upward, so the cases sit on the halves where the rules part.
 */
#include "engine/editions/payroll/salary_month.h"

#include <gtest/gtest.h>

using namespace lekha::payroll;

namespace {

// A confirmed-looking row: every figure the calculation reads is present.
SalaryRow rowOf(double totalBasic)
{
    SalaryRow row;
    // Each field is set to zero because a blank allowance would leave the gross uncalculated. The
    // days worked then equal the days of the month, so a plain row raises no warning.
    for (auto& f : row.v)
        f = 0;
    row.v[emp_code] = 1;
    row.v[days] = 31;
    row.v[work_day] = 31;
    row.v[TOTAL_BASIC] = totalBasic;
    return row;
}

}  // namespace

TEST(PayrollMonth, MonthDaysFollowTheCalendarAndNamesCompareExactly)
{
    // The year is taken as given, with no century added: 24 is a leap year as 24, and so is 0.
    // 2100 is not, being divisible by 100 but not by 400, while 2000 is.
    const std::vector<std::tuple<const char*, int, std::optional<int>>> cases = {
        {"January", 2024, 31},  {"February", 2024, 29}, {"February", 2023, 28},
        {"February", 2100, 28}, {"February", 2000, 29}, {"February", 0, 29},
        {"February", 24, 29},   {"April", 2024, 30},
        {"December", 2024, 31}, {"JANUARY", 2024, std::nullopt}, {"", 2024, std::nullopt}};
    for (const auto& [month, year, expected] : cases)
        EXPECT_EQ(monthDays(month, year), expected) << month << " " << year;
    EXPECT_EQ(monthNumber("March"), 3);
    EXPECT_EQ(monthNumber("march"), std::nullopt);
}

TEST(PayrollMonth, TheYearIsTheNumberItsBoxBeginsWithRoundedHalfToEven)
{
    // Text with no number at its start counts as 0. The two halves show the rule: 2024.5 goes down
    // to 2024 and 2023.5 up to 2024.
    const std::vector<std::pair<const char*, double>> cases = {
        {"2000", 2000},  {"2001", 2001},  {" 2024 ", 2024}, {"", 0},       {"0", 0},
        {"abc", 0},      {"2024'", 2024}, {"2024abc", 2024}, {"24", 24},   {"2024.5", 2024},
        {"2023.5", 2024}};
    for (const auto& [text, year] : cases)
        EXPECT_EQ(salaryYear(text), year) << text;
}

TEST(PayrollMonth, TheMonthBeforeJanuaryIsDecemberOfTheYearBefore)
{
    const auto jan = monthBefore("January", "2024");
    ASSERT_TRUE(jan);
    EXPECT_EQ(jan->month, "December");
    EXPECT_EQ(jan->year, "2023");
    const auto aug = monthBefore("August", "2024");
    EXPECT_EQ(aug->month, "July");
    EXPECT_EQ(aug->year, "2024");
    // The month must be named exactly, so there is no month before "august".
    EXPECT_FALSE(monthBefore("august", "2024"));
}

TEST(PayrollCalculation, HouseRentRoundsAHalfToTheEvenRupee)
{
    // 10 % of 12,345 is 1234.5 and goes down to 1234; 10 % of 12,355 is 1235.5 and goes up to
    // 1236. A rate of zero or less writes 0 over the stored 77.
    const std::vector<std::tuple<double, double, double>> cases = {
        {10, 12345, 1234}, {10, 12355, 1236}, {0, 12345, 0}, {-5, 12345, 0}};
    for (const auto& [rate, totalBasic, hra] : cases) {
        SalaryRow row = rowOf(totalBasic);
        row.v[HRA] = rate;
        row.v[HRA_AMT] = 77;
        calculateRow(row);
        EXPECT_EQ(row.v[HRA_AMT], hra) << rate << " " << totalBasic;
    }
}

TEST(PayrollCalculation, ClaOfZeroOrLessKeepsTheStoredAmount)
{
    SalaryRow row = rowOf(10000);
    // Unlike the house rent, a zero rate here leaves the stored 450. A positive one replaces it:
    // 12 % of 10,000 is 1200.
    row.v[CLA] = 0;
    row.v[CLA_AMT] = 450;
    calculateRow(row);
    EXPECT_EQ(row.v[CLA_AMT], 450);
    row.v[CLA] = 12;
    calculateRow(row);
    EXPECT_EQ(row.v[CLA_AMT], 1200);
}

TEST(PayrollCalculation, GrossIsRoundedToPaiseAndNetStartsFromItsWholeRupees)
{
    SalaryRow row = rowOf(12000);
    // The gross is 12,000 + 345.456 = 12,345.456, kept as 12,345.46. The net is 12,345 - 1200 =
    // 11,145, with no paise carried in from the gross.
    row.v[CA] = 345.456;
    row.v[GPF] = 1000;
    row.v[CPF] = 200.5;
    EXPECT_FALSE(calculateRow(row));
    EXPECT_DOUBLE_EQ(*row.v[GROSS], 12345.46);
    EXPECT_EQ(row.v[TOTAL_DEDUCT], 1200);  // 1200.5 to the even rupee
    EXPECT_EQ(row.v[NET_AMOUNT], 12345 - 1200);
}

TEST(PayrollCalculation, TooManyDaysWarnButTheFiguresAreStillMade)
{
    SalaryRow row = rowOf(1000);
    // Worked days and leave come to 28 + 2 + 1 = 31 in a month of 30. The true returned is only a
    // warning.
    row.v[days] = 30;
    row.v[work_day] = 28;
    row.v[el] = 2;
    row.v[cl] = 1;
    EXPECT_TRUE(calculateRow(row));
    EXPECT_EQ(row.v[GROSS], 1000);
}

TEST(PayrollCalculation, ABlankAllowanceLeavesTheGrossAsItWas)
{
    SalaryRow row = rowOf(1000);
    // One blank part is enough to leave the gross unmade; it is not read as zero.
    row.v[CA].reset();
    row.v[GROSS].reset();
    calculateRow(row);
    EXPECT_FALSE(row.v[GROSS]);
    row.v[CA] = 0;  // once the row has it
    calculateRow(row);
    EXPECT_EQ(row.v[GROSS], 1000);
    EXPECT_EQ(row.v[NET_AMOUNT], 1000);
}

// A cell stores its typed text as the number it is; the worked-out amounts' own "##,###.00"
// texts read back as their figures.
TEST(PayrollGridTyping, ATypedCellHoldsTheNumberItsTextIsAndKeepsItsFigureOtherwise)
{
    // field, text typed, the number it is (none: the field keeps its figure, 40)
    const std::vector<std::tuple<SalaryField, const char*, std::optional<double>>> cases = {
        {HRA, "10", 10},         {CA, "12,345.50", 12345.5}, {MA, " 250 ", 250},
        {CLA, "-5", -5},         {IR, ".5", 0.5},            {GROSS, "1,23,456.00", 123456},
        {WA, "ten", {}},         {CONV, "", {}},             {CA, "10abc", {}},
        {HRA, "1 0", {}},        {MA, "12,34", {}}};
    for (const auto& [field, text, number] : cases) {
        SalaryRow row = rowOf(12345);
        // The 40 shows that refused text leaves the field alone rather than storing 0 or a blank.
        row.v[field] = 40;
        EXPECT_EQ(typeIntoCell(row, field, text), number.has_value()) << text;
        EXPECT_EQ(row.v[field], number.value_or(40)) << text;
    }
    SalaryRow row = rowOf(12345);
    EXPECT_TRUE(typeIntoCell(row, emp_name, "Asha Rao"));
    EXPECT_EQ(row.name, "Asha Rao");
    EXPECT_FALSE(cellTakesTyping(emp_code)) << "a row saved under a typed code is another's month";
    EXPECT_FALSE(typeIntoCell(row, emp_code, "9"));
    EXPECT_EQ(row.code(), 1);
    for (SalaryField f : {HRA, CLA, MA, CA, IR, WA, CONV, emp_name})
        EXPECT_TRUE(cellTakesTyping(f)) << f;
}

TEST(PayrollMaster, HalfAndTotalBasicFromTheTypedBasic)
{
    // The total is the basic and its half, rounded to the even rupee: 1001 + 500.5 = 1501.5 gives
    // 1502, and 1003 + 501.5 = 1504.5 gives 1504. The half keeps its paise.
    const auto a = basicSplit(1001);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->half, 500.5);
    EXPECT_EQ(a->total, 1502);
    const auto b = basicSplit(1003);
    EXPECT_EQ(b->half, 501.5);
    EXPECT_EQ(b->total, 1504);
    EXPECT_FALSE(basicSplit(0));
    EXPECT_FALSE(basicSplit(-5));
}

TEST(PayrollRoundOff, PaidIsTheNextFiftyAndTheRestIsCarried)
{
    // The paid amount lies strictly above the payable one, so an exact 12,300 becomes 12,350 and
    // carries the full -50. The closing figure is payable less paid, hence negative.
    const std::vector<std::tuple<double, double, double>> cases = {
        {12345.60, 12350, -4.40}, {12378.25, 12400, -21.75}, {12300, 12350, -50},
        {12350, 12400, -50},      {0.50, 50, -49.50},        {123456789.10, 123456800, -10.9}};
    for (const auto& [payable, paid, closing] : cases) {
        const auto r = roundOff(payable);
        ASSERT_TRUE(r) << payable;
        EXPECT_DOUBLE_EQ(r->paid, paid) << payable;
        EXPECT_DOUBLE_EQ(r->closing, closing) << payable;
    }
    EXPECT_FALSE(roundOff(0));
    EXPECT_FALSE(roundOff(-10));
}

TEST(PayrollFivePaise, UpRaisesToTheNextFiveAndNearestTakesTheCloserOne)
{
    // amount, rounded up, rounded to the nearest five paise
    const std::vector<std::tuple<double, double, double>> cases = {
        {12.31, 12.35, 12.30}, {12.32, 12.35, 12.30}, {12.33, 12.35, 12.35},
        {12.34, 12.35, 12.35}, {12.35, 12.35, 12.35}, {12.99, 13.00, 13.00},
        {5.00, 5.00, 5.00},    {5.01, 5.05, 5.00},    {5.03, 5.05, 5.05}};
    for (const auto& [amount, up, nearest] : cases) {
        EXPECT_FLOAT_EQ(fivePaiseUp(amount), up) << amount;
        EXPECT_FLOAT_EQ(fivePaiseNearest(amount), nearest) << amount;
    }
    // To the paisa, however many rupees come before them.
    const std::vector<std::tuple<double, double, double>> large = {
        {12345.31, 12345.35, 12345.30},
        {1234567.83, 1234567.85, 1234567.85},
        {98765432.11, 98765432.15, 98765432.10}};
    // These are compared as doubles. Near 98 million a float moves in steps of 8 rupees, so a
    // float comparison would hide any error in the paise.
    for (const auto& [amount, up, nearest] : large) {
        EXPECT_EQ(fivePaiseUp(amount), up) << std::fixed << amount;
        EXPECT_EQ(fivePaiseNearest(amount), nearest) << std::fixed << amount;
    }
}

TEST(PayrollLoans, EachMonthCarriesTheBalanceBeforeIt)
{
    // A balance is the one before, less that month's deduction, plus what is newly lent: in month
    // 3, 9000 - 1000 + 5000 = 13,000. The deduction of a month shows only in the next.
    const auto chain = loanChain({{1, 10000, 0, 1000},
                                  {2, 0, 0, 1000},
                                  {3, 0, 5000, 1000},
                                  {4, 0, 0, 1000}});
    EXPECT_EQ(chain, (std::vector<std::optional<double>>{10000, 9000, 13000, 12000}));
    // A blank new loan makes its own balance unknown, and every later one too, since each is built
    // on the last.
    const auto broken = loanChain({{1, 10000, 0, 1000}, {2, 0, std::nullopt, 1000}, {3, 0, 0, 0}});
    EXPECT_EQ(broken, (std::vector<std::optional<double>>{10000, std::nullopt, std::nullopt}));
}

TEST(PayrollBonus, BonusIsWholeRupeesWithNoSixteenBitLimit)
{
    // 8.33 % of 12,000 is 999.6, giving 1000. Halves go up here: 50 % of 5 is 2.5 and gives 3, not
    // the even 2.
    EXPECT_EQ(bonusAmount(12000, 8.33), 1000);
    EXPECT_EQ(bonusAmount(7, 50), 4);
    EXPECT_EQ(bonusAmount(5, 50), 3);
    EXPECT_EQ(bonusAmount(1000000, 8.33), 83300);
}

TEST(PayrollBonus, TheBonusYearReadsEachMonthWithItsYear)
{
    // With true the year runs from April to March, so March belongs to 2024; with false it runs
    // from March to February, so March is still 2023.
    EXPECT_EQ(bonusMonthYear(3, 2023, true), 2024);
    EXPECT_EQ(bonusMonthYear(4, 2023, true), 2023);
    EXPECT_EQ(bonusMonthYear(12, 2023, true), 2023);
    EXPECT_EQ(bonusMonthYear(1, 2023, true), 2024);
    EXPECT_EQ(bonusMonthYear(3, 2023, false), 2023);
    EXPECT_EQ(bonusMonthYear(2, 2023, false), 2024);
}
