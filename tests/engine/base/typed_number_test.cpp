/*
 * Checks readers of numbers typed into text boxes, from lenient to strict. The lenient ones take
 * the number a text begins with, the stricter ones want a sound figure or a whole text, and return
 * an empty optional when there is none. The problem functions return an empty string for text that
 * is taken, or a message naming the box and quoting what was typed.
 */
#include "engine/base/typed_number.h"

#include <gtest/gtest.h>

using namespace lekha::shell;

TEST(TypedNumber, ABoxIsReadFromTheNumberItBeginsWith)
{
    // Blanks are passed over, so "1 2" is 12, while a comma ends the number and "1,500" is 1. Text
    // with no number gives 0, which cannot be told from a typed 0.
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

TEST(TypedNumber, ALeadingNumberIsTrustedUnlessThereIsNoneOrABlankSplitsIt)
{
    // An empty optional is a refusal and differs from 0.0, which empty and blank texts give. A
    // blank between sign and digits is allowed, so "- 3" is -3, but one inside the figure is not:
    // "1 250" could mean 1 or 1250.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"", 0.0},      {"   ", 0.0},  {"12.7", 12.7}, {" 2 ", 2.0}, {"5 days", 5.0},  {"3x", 3.0},
        {"-3", -3.0},   {"- 3", -3.0}, {"+4", 4.0},    {".5", 0.5},  {"1.2.3", 1.2},   {"2-1", 2.0},
        {"1,500", 1.0}, {"five", {}},  {"x5", {}},     {"-", {}},    {".", {}},        {"--3", {}},
        {"1 2", {}},    {"1 250", {}}, {"1 .5", {}},   {"1. 5", {}}, {"12 5days", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trustedLeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(TypedNumber, ADatePartIsDigitsFromTheFirstCharacterOnly)
{
    // The same text is read in both modes to show where they part. A date part stops at a blank or
    // a point and takes a minus but no plus. It keeps six digits, so 1234567 becomes 123456, yet
    // leading zeros do not use them up: "0000012" is still 12.
    const struct {
        const char* text;
        double typed;
        double datePart;
    } cases[] = {
        {"12", 12, 12},      {"1 2", 12, 1}, {" 5", 5, 0},
        {"12.5", 12.5, 12},  {"+4", 4, 0},   {"-3x", -3, -3},
        {"--3", 0, 0},       {"", 0, 0},     {"1234567", 1234567, 123456},
        {"0000012", 12, 12}, {"-", 0, 0},    {"2024", 2024, 2024},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(text), c.typed) << c.text;
        EXPECT_DOUBLE_EQ(leadingNumber(text, NumberText::DatePart), c.datePart) << c.text;
    }
}

TEST(TypedNumber, AWholeTextMustBeANumberToCount)
{
    // Blanks around the number are allowed, but "5 days" and the empty text are refused here,
    // where leadingNumber gives 5 and 0.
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
    // The value is rounded before its range is checked: 32767.4 becomes 32767 and fits, while
    // -32768.6 becomes -32769 and does not.
    EXPECT_EQ(toInt16(32767.4), qint16(32767));
    EXPECT_FALSE(toInt16(40000));
    EXPECT_FALSE(toInt16(-32768.6));
}

TEST(TypedNumber, AnAmountIsOnePlainNumberWhoseGroupingCommasCount)
{
    // Groups of three and the Indian grouping of twos before a last three both count, so
    // "1,23,45,678.25" is taken. "12,34" fails because its last group has two digits. The exponent
    // form and "inf" are refused even though a general number parser would read them.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12,345.50", 12345.5},
        {"1,23,45,678.25", 12345678.25},
        {"1,234,567", 1234567},
        {" -2,500 ", -2500},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"0", 0},
        {"1e308", std::nullopt},
        {"5-", std::nullopt},
        {"12abc", std::nullopt},
        {"1,2", std::nullopt},
        {"12,34", std::nullopt},
        {"1 500", std::nullopt},
        {"1.2.3", std::nullopt},
        {",500", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupedNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(TypedNumber, AnAmountOrRateOutsideWhatTheProgramTakesIsRefusedNamingTheBox)
{
    EXPECT_EQ(amountProblem("Op. Bal", "12,345.50"), QString());
    EXPECT_EQ(amountProblem("Op. Bal", ""), QString()) << "an empty box is 0";
    EXPECT_EQ(amountProblem("Op. Bal", "9999999999999.99"), QString());
    // The limit is 1e13 on either side of zero: 9999999999999.99 passes, and the grouped negative
    // here is exactly -1e13. The message must quote the text as typed, commas included.
    for (const char* bad : {"1e308", "10000000000000", "-1,00,00,00,00,00,000", "5-"}) {
        const QString problem = amountProblem("Op. Bal", QString::fromLatin1(bad));
        EXPECT_TRUE(problem.startsWith(
            QStringLiteral("The Op. Bal box holds \"%1\"").arg(QString::fromLatin1(bad))))
            << bad << ": " << problem.toStdString();
    }
    struct Paise {
        const char* text;
        const char* problem;  // nullptr: taken
    };
    // Zeros at the end do not count as decimals: "250.500" is 250.50 and passes, but "0.001000"
    // still has a third decimal that is not zero.
    const Paise paise[] = {
        {"1000", nullptr},
        {"1,000.50", nullptr},
        {"250.500", nullptr},
        {"", nullptr},
        {"0.001000",
         "The PAYMENT box holds \"0.001000\": an amount has at most two decimals (paise)."},
        {"12.345", "The PAYMENT box holds \"12.345\": an amount has at most two decimals (paise)."},
        {"1000abc", "The PAYMENT box holds \"1000abc\", which is not a number."},
    };
    for (const Paise& c : paise)
        EXPECT_EQ(paiseAmountProblem("PAYMENT", QString::fromLatin1(c.text)),
                  c.problem ? QString::fromLatin1(c.problem) : QString())
            << c.text;
    // A payment box reads a figure followed by a word by the figure; one that begins with no
    // figure, or has digits after a blank, stays refused.
    const Paise payments[] = {
        {"250 abc", nullptr},
        {"500 Rs", nullptr},
        {"500Rs", nullptr},
        {"1,500.50 only", nullptr},
        {"-75", nullptr},
        {"", nullptr},
        {"abc", "The PAYMENT box holds \"abc\", which is not a number."},
        {"Rs. 500", "The PAYMENT box holds \"Rs. 500\", which is not a number."},
        {"1 250", "The PAYMENT box holds \"1 250\", which is not a number."},
        {"250 abc 5", "The PAYMENT box holds \"250 abc 5\", which is not a number."},
        {"1.2.3 Rs", "The PAYMENT box holds \"1.2.3 Rs\", which is not a number."},
        {"12.345 Rs",
         "The PAYMENT box holds \"12.345 Rs\": an amount has at most two decimals (paise)."},
    };
    for (const Paise& c : payments)
        EXPECT_EQ(paymentProblem("PAYMENT", QString::fromLatin1(c.text)),
                  c.problem ? QString::fromLatin1(c.problem) : QString())
            << c.text;
    // A box that reads its figure up to a second point passes over what follows it, but still
    // refuses digits after a blank or a word.
    const Paise upToSecondPoint[] = {
        {"1.2.3", nullptr},
        {"1.2.3 Rs", nullptr},
        {"1,500.5.9", nullptr},
        {"1.2 3", "The PAYMENT box holds \"1.2 3\", which is not a number."},
        {"1 2.3", "The PAYMENT box holds \"1 2.3\", which is not a number."},
        {"..5", "The PAYMENT box holds \"..5\", which is not a number."},
        {"12.345.6", "The PAYMENT box holds \"12.345.6\": an amount has at most two decimals (paise)."},
    };
    for (const Paise& c : upToSecondPoint)
        EXPECT_EQ(paymentProblem("PAYMENT", QString::fromLatin1(c.text), SecondPoint::EndsFigure),
                  c.problem ? QString::fromLatin1(c.problem) : QString())
            << c.text;
    // The rate is passed both as typed, for the message, and as a number, for the range. Both
    // ends, 0 and 100, are allowed.
    EXPECT_EQ(taxRateProblem("TAX", "18", 18), QString());
    EXPECT_EQ(taxRateProblem("TAX", "0", 0), QString());
    EXPECT_EQ(taxRateProblem("TAX", "100", 100), QString());
    EXPECT_EQ(taxRateProblem("TAX", "101", 101),
              "The TAX box holds \"101\": a tax rate is from 0 to 100 per cent.");
    EXPECT_FALSE(taxRateProblem("TAX", "99999999999999999999", 1e20).isEmpty());
}
