/*
 * Checks how numbers are read from typed text, leniently from its beginning or strictly from the
 * whole, and how they are rounded and fitted to sixteen bits.
 */
#include "engine/shell/typed_number.h"

#include <gtest/gtest.h>

using namespace lekha::shell;

TEST(TypedNumber, ABoxIsReadFromTheNumberItBeginsWith)
{
    // Blanks are skipped, even between digits, so "1 2" is 12. The first character that cannot
    // continue the number ends it: "1,500" gives 1 and "2-1" gives 2.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},     {"12.7", 12.7}, {"1 2", 12},    {"  -3", -3}, {"5 days", 5},
        {"five", 0}, {"3x", 3},      {"0.5", 0.5},   {"0.", 0},    {"-", 0},
        {".5", 0.5}, {"1,500", 1},   {"1.2.3", 1.2}, {"+4", 4},    {"2-1", 2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(TypedNumber, AWholeTextMustBeANumberToCount)
{
    EXPECT_EQ(wholeTextNumber(" 2.5 "), 2.5);
    EXPECT_EQ(wholeTextNumber("-1"), -1.0);
    EXPECT_FALSE(wholeTextNumber("five"));
    EXPECT_FALSE(wholeTextNumber("5 days"));
    EXPECT_FALSE(wholeTextNumber(""));
}

TEST(TypedNumber, HalvesGoToTheEvenWholeNumberAndOversizedValuesDoNotFit)
{
    const struct {
        double value;
        double whole;
    } cases[] = {{2.5, 2}, {3.5, 4}, {12.7, 13}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {4.51, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, -32768.6 becomes
    // -32769 and does not.
    EXPECT_EQ(toInt16(32767.4), qint16(32767));
    EXPECT_FALSE(toInt16(40000));
    EXPECT_FALSE(toInt16(-32768.6));
}
