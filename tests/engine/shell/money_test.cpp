/*
 * Feeds tables of amounts to the text and rounding functions and compares the results. Amounts
 * count by their fifteen-digit decimal value, so the noise of binary fractions must be gone before
 * a half is judged.
 */
#include "engine/shell/money.h"

#include <gtest/gtest.h>

using namespace lekha::money;

TEST(MoneyText, AmountsReadAsTheirFifteenDigitDecimalText)
{
    // 0.1 + 0.2 is held as 0.30000000000000004 and must still read 0.3. Twelve digits before the
    // point leave room for three after it.
    const std::vector<std::pair<double, const char*>> cases = {
        {1234.5, "1234.5"},
        {0.5, "0.5"},
        {1234567, "1234567"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-0.0, "0"},
        {-12.25, "-12.25"},
        {1e9, "1000000000"},
        {0.000125, "0.000125"},
        {1.25499999999999989, "1.255"},
        {123456789012.345678, "123456789012.346"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(plainText(amount).toStdString(), text) << amount;
}

TEST(MoneyRounding, PaiseRoundHalfAwayFromZeroAfterTheNoiseIsGone)
{
    const std::vector<std::pair<double, double>> cases = {
        {1.005, 1.01},    {1.004, 1.00},
        {-1.005, -1.01},  {2.675, 2.68},
        {0.125, 0.13},    {99.995, 100},
        {1234.5, 1234.5}, {-0.004, 0},
        {0.1 + 0.2, 0.3}, {12345678.994999, 12345678.99}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(r2(amount), rounded) << amount;
}

TEST(MoneyRounding, WholeRupeesRoundHalfAwayFromZeroOnce)
{
    // 0.495 must give 0: rounded to 0.50 first, it would end as 1.
    const std::vector<std::pair<double, double>> cases = {
        {500.5, 501},   {501.5, 502},    {1180.4, 1180}, {100.5, 101},
        {-2.5, -3},     {-0.4, 0},       {0.495, 0},     {2.4999999999999996, 3},
        {0.1 + 0.4, 1}, {1000.49, 1000}, {0, 0}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(rupees(amount), rounded) << amount;
}
