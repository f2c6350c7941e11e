/*
 * Pins the exact texts of the amount and number formatters by tables of input and expected string.
 * amountText gets the closest look: its rounding by the third decimal, its grouping by three
 * digits and then by pairs, its sign and its refusal of non-numbers. The mask formatters follow,
 * differing in grouping, in how a five rounds and in whether a zero stands before the point. The
 * last tests cover groupedAmountText, which drops the paise and gives no value outside its range.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using lekha::format::amountText;

namespace {

struct Case {
    double amount;
    const char* text;
};

// A mismatch does not stop the loop, so one run reports every wrong row. The amount is added to
// the message because the reported line is the one in this helper, the same for all tests.
void expectAll(const std::vector<Case>& cases)
{
    // toStdString() makes this a comparison of contents, a std::string against a C string.
    for (const Case& c : cases)
        EXPECT_EQ(amountText(c.amount).toStdString(), c.text) << "amount " << c.amount;
}

}  // namespace

TEST(AmountText, WritesTheShopsWorkedExamples)
{
    // 12.345 gives 12.34 but 12.346 gives 12.35: a third decimal of five is dropped, six goes up.
    // Grouping takes the last three digits and then pairs, so 1234567 splits into 12, 34 and 567.
    expectAll({{0, "0.00"},
               {0.5, "0.50"},
               {0.006, "0.01"},
               {5, "5.00"},
               {12.345, "12.34"},
               {12.346, "12.35"},
               {123.45, "123.45"},
               {999, "999.00"},
               {1000, "1,000.00"},
               {1234.56, "1,234.56"},
               {1234.565, "1,234.56"},
               {1234.567, "1,234.57"},
               {9999.5, "9,999.50"},
               {12345.678, "12,345.68"},
               {12345.996, "12,346.00"},
               {100000, "1,00,000.00"},
               {123456.789, "1,23,456.79"},
               {1234567, "12,34,567.00"},
               {1234567.05, "12,34,567.05"},
               {1234567.5, "12,34,567.50"},
               {10000000, "1,00,00,000.00"},
               {12345678.25, "1,23,45,678.25"},
               {99999999, "9,99,99,999.00"}});
}

TEST(AmountText, OnlyTheThirdDecimalRoundsAndAFiveIsCut)
{
    // Digits after the third decimal have no say. 1.2559 has a five there and stays at 1.25,
    // although it lies nearer to 1.26; 0.0009 has a zero there and becomes 0.00.
    expectAll({{1.255, "1.25"},
               {1.256, "1.26"},
               {1.2559, "1.25"},
               {1234.5, "1,234.50"},
               {0.0009, "0.00"},
               {0.0001, "0.00"}});
}

TEST(AmountText, RoundingUpCarriesIntoTheRupees)
{
    // In 99.996 the six lifts 99 paise to 100, which becomes one more rupee. Grouping has to come
    // after that carry: 99999.996 would group as 99,999 before it, but is 1,00,000 after it.
    expectAll({{99.996, "100.00"},
               {999.996, "1,000.00"},
               {99999.996, "1,00,000.00"},
               {99999999.996, "10,00,00,000.00"}});
}

TEST(AmountText, GroupsChangeAtTheRightDigits)
{
    // Rows sit on both sides of a new digit, such as 999999 and 1000000. The halves check that
    // paise do not shift the commas, and the .05 rows that the zero in the paise is kept.
    expectAll({{99999, "99,999.00"},
               {999999, "9,99,999.00"},
               {1000000, "10,00,000.00"},
               {9999999, "99,99,999.00"},
               {99999.5, "99,999.50"},
               {999999.5, "9,99,999.50"},
               {9999999.5, "99,99,999.50"},
               {1234567.05, "12,34,567.05"},
               {12345678.05, "1,23,45,678.05"}});
}

TEST(AmountText, FloatingPointNoiseDisappearsInTheFifteenDigitText)
{
    // 0.1 + 0.2 is held as 0.30000000000000004, which reads 0.300000000000000 in fifteen digits.
    // The last row gives 1.25 either way, as its third decimal is 4 in the raw digits and 5 in the
    // rounded ones, and neither goes up.
    expectAll({{1234.5599999999999, "1,234.56"},
               {0.1 + 0.2, "0.30"},
               // 1.2559999999999998 reads as 1.256, so its paise go up although its raw
               // digits would say 1.2559.
               {1.2559999999999998, "1.26"},
               {1.25499999999999989, "1.25"}});
}

TEST(AmountText, ANegativeAmountGetsItsOwnTextWithALeadingMinus)
{
    // The rules work on the size of the amount, so -12.345 is cut to -12.34 just as 12.345 is to
    // 12.34. The minus goes when nothing is left to show: -0.004 and negative zero both give 0.00.
    expectAll({{-5, "-5.00"},
               {-1234.5, "-1,234.50"},
               {-12.346, "-12.35"},
               {-12.345, "-12.34"},
               {-1234567.05, "-12,34,567.05"},
               {-0.004, "0.00"},
               {-0.0, "0.00"}});
}

TEST(AmountText, TenCroreAndMoreGoOnGroupingInPairs)
{
    // 1e12 has thirteen digits: the last three form one group and the other ten make five pairs.
    expectAll({{100000000, "10,00,00,000.00"},
               {1234567890.12, "1,23,45,67,890.12"},
               {1e12, "10,00,00,00,00,000.00"},
               {-100000000, "-10,00,00,000.00"}});
}

TEST(AmountText, ANumberThatIsNoAmountGivesNoText)
{
    // isEmpty() holds for a null QString as well as an empty one, so either passes.
    EXPECT_TRUE(amountText(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_TRUE(amountText(std::numeric_limits<double>::infinity()).isEmpty());
}

TEST(MaskTexts, ThePointMaskDropsTrailingZerosAndKeepsThePoint)
{
    // Here a five goes up, unlike in amountText: 2.675 gives 2.68, even though the stored double
    // lies slightly below 2.675. Zero loses its digits on both sides and leaves the bare point,
    // and -0.001 gives the same without a minus.
    const std::vector<std::pair<double, const char*>> cases = {
        {12, "12."},           {0.5, ".5"},     {0, "."},          {1000, "1000."},
        {1234.567, "1234.57"}, {2.675, "2.68"}, {0.05, ".05"},     {-2.5, "-2.5"},
        {-0.001, "."},         {3500, "3500."}, {17.4567, "17.46"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(lekha::format::pointMaskText(amount).toStdString(), text) << amount;
}

TEST(MaskTexts, ANumbersTextHasABlankBeforeItAndNoZeroBeforeThePoint)
{
    // The blank holds the place of the sign, so 18 and -12 both take three characters. The zero
    // before the point is dropped in .25 and -.5, but the number zero keeps its digit.
    const std::vector<std::pair<double, const char*>> cases = {
        {18, " 18"}, {2.5, " 2.5"}, {0.25, " .25"}, {0, " 0"}, {-0.5, "-.5"}, {-12, "-12"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(lekha::format::numberText(number).toStdString(), text) << number;
}

TEST(MaskTexts, TheThreesMaskGroupsByThreesWithTwoDecimals)
{
    // 1234567 is split as 1,234,567 here, against 12,34,567 in amountText. The five in 999.995
    // goes up and carries into a new group, and 0.5 has no digit before its point.
    const std::vector<std::pair<double, const char*>> cases = {
        {12345.5, "12,345.50"}, {1234567, "1,234,567.00"}, {0.5, ".50"},          {0, ".00"},
        {100, "100.00"},        {999.995, "1,000.00"},     {-1234.5, "-1,234.50"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(lekha::format::threesMaskText(amount).toStdString(), text) << amount;
}

TEST(MaskTexts, TheThreesMaskWithAZeroKeepsADigitBeforeThePoint)
{
    // Same grouping as threesMaskText; the difference shows below one, where 0.5 gives 0.50
    // instead of .50.
    const std::vector<std::pair<double, const char*>> cases = {
        {125000, "125,000.00"}, {1250.5, "1,250.50"}, {0.5, "0.50"},         {0, "0.00"},
        {12, "12.00"},          {-0.5, "-0.50"},      {-1234.5, "-1,234.50"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(lekha::format::threesText(amount).toStdString(), text) << amount;
}

TEST(GroupedAmountText, WritesTheReceiptsTwoFormsOfWholeRupees)
{
    using lekha::format::groupedAmountText;
    using lekha::format::GroupedForm;
    struct Grouped {
        double amount;
        const char* grid;
        const char* payment;
    };
    // The two forms agree up to 99999; from 100000 on the payment form leaves off the .00. Paise
    // are cut and not rounded, so 12.75 gives 12.00.
    const Grouped cases[] = {{0, "0.00", "0.00"},
                             {7, "7.00", "7.00"},
                             {1234, "1,234.00", "1,234.00"},
                             {98765, "98,765.00", "98,765.00"},
                             {99999, "99,999.00", "99,999.00"},
                             {100000, "1,00,000.00", "1,00,000"},
                             {123456, "1,23,456.00", "1,23,456"},
                             {1234567, "12,34,567.00", "12,34,567"},
                             {12345678, "1,23,45,678.00", "1,23,45,678"},
                             {99999999, "9,99,99,999.00", "9,99,99,999"},
                             {12.75, "12.00", "12.00"},
                             {1234.5, "1,234.00", "1,234.00"}};
    for (const Grouped& c : cases) {
        // The formatter may return no value; "none" then stands in and fails against the expected
        // text, with no access to an empty optional.
        EXPECT_EQ(groupedAmountText(c.amount, GroupedForm::Grid).value_or("none").toStdString(),
                  c.grid)
            << c.amount;
        EXPECT_EQ(groupedAmountText(c.amount, GroupedForm::Payment).value_or("none").toStdString(),
                  c.payment)
            << c.amount;
    }
}

TEST(GroupedAmountText, WritesNothingBelowZeroOrFromTenCroreUp)
{
    using lekha::format::groupedAmountText;
    using lekha::format::GroupedForm;
    // The upper limit lies between 99999999, which still has a text in the test above, and
    // 100000000. -0.5 shows that the sign counts before the paise are cut, since cutting first
    // would leave zero.
    for (double amount :
         {-5.0, -0.5, 100000000.0, 123456789.0, std::numeric_limits<double>::quiet_NaN()}) {
        // Tests whether a value is present, not whether the text is empty: an optional holding an
        // empty string would fail here.
        EXPECT_FALSE(groupedAmountText(amount, GroupedForm::Grid)) << amount;
        EXPECT_FALSE(groupedAmountText(amount, GroupedForm::Payment)) << amount;
    }
}
