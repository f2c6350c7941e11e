/*
 * Checks that amounts held as doubles are read through their decimal text of fifteen significant
 * digits before they are rounded. Fixed tables pin the text, the rounding to paise and the
 * rounding to whole rupees. Two longer loops rebuild the same results from the parts toPaise
 * returns and compare them with r2, paise and rupees. Their seeds are fixed, so a failing amount
 * comes back on the next run.
 */
#include "engine/base/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>

using namespace lekha::money;

TEST(MoneyText, AmountsReadAsTheirFifteenDigitDecimalText)
{
    // With twelve digits before the point, fifteen leave three after it, so .345678 becomes .346.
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
    // 1.005 is stored just below the half, so rounding its raw value would give 1.00.
    const std::vector<std::pair<double, double>> cases = {
        {1.005, 1.01},    {1.004, 1.00},
        {-1.005, -1.01},  {2.675, 2.68},
        {0.125, 0.13},    {99.995, 100},
        {1234.5, 1234.5}, {-0.004, 0},
        {0.1 + 0.2, 0.3}, {12345678.994999, 12345678.99}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(r2(amount), rounded) << amount;
}

TEST(MoneyRounding, PaiseAndR2AgreeWithTheDecimalTextForEveryKindOfAmount)
{
    // the decimal text of the 15-digit rule, read back: what r2 has always meant
    const auto byText = [](double amount) {
        const Paise p = toPaise(amount, 5);
        // The padding matters: 5 paise must read back as ".05", not ".5".
        const double value =
            QString(p.whole + u'.' + QString::number(p.paise).rightJustified(2, u'0')).toDouble();
        return p.negative ? -value : value;
    };
    std::vector<double> amounts = {0.005, 0.015, 1.005, 2.675, 1.115, 10.075, 1e12 + 0.005, -8.345};
    for (int i = -20000; i <= 20000; ++i)
        amounts.push_back(i / 1000.0);
    std::uint64_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top four bits give 0 to 15, so the scale runs from 0.001 to 1e12.
        const double scale = std::pow(10.0, double(seed >> 60) - 3);
        amounts.push_back(double(seed >> 11) / double(1ULL << 53) * scale * 100);
        // Adding 0.005 to whole paise puts the amount on the half, where stored noise could tip it
        // either way.
        amounts.push_back(std::round(double(seed >> 20) / 10.0) / 100 + 0.005);
    }
    for (double amount : amounts) {
        ASSERT_EQ(r2(amount), byText(amount)) << std::setprecision(17) << amount;
        ASSERT_EQ(paise(amount), std::llround(byText(amount) * 100))
            << std::setprecision(17) << amount;
    }
}

TEST(MoneyRounding, WholeRupeesRoundHalfAwayFromZeroOnce)
{
    // 0.495 shows the single rounding: by way of paise it would become 0.50 and then 1.
    const std::vector<std::pair<double, double>> cases = {
        {500.5, 501},   {501.5, 502},    {1180.4, 1180}, {100.5, 101},
        {-2.5, -3},     {-0.4, 0},       {0.495, 0},     {2.4999999999999996, 3},
        {0.1 + 0.4, 1}, {1000.49, 1000}, {0, 0}};
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(rupees(amount), rounded) << amount;

    // The paise of the 15-digit text decide, half a rupee going up: the same over amounts of
    // every size, near a half rupee and far from it.
    const auto byText = [](double amount) {
        const Paise p = toPaise(amount, 10);
        const double value = p.whole.toDouble() + (p.paise >= 50 ? 1 : 0);
        return value == 0 ? 0 : p.negative ? -value : value;
    };
    std::uint64_t seed = 777;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double scale = std::pow(10.0, double(seed >> 60) - 3);
        // The last amount sits just under a half: 1234.49999999999 fits in fifteen digits and goes
        // down, while 12345.49999999999 needs sixteen, reads as 12345.5 and goes up.
        for (double amount : {double(seed >> 11) / double(1ULL << 53) * scale * 100,
                              std::round(double(seed >> 20) / 100.0) + 0.5,
                              -(std::round(double(seed >> 24) / 100.0) + 0.49999999999)})
            ASSERT_EQ(rupees(amount), byText(amount)) << std::setprecision(17) << amount;
    }
}
