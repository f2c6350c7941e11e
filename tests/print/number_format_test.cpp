/*
 * Checks how formatValue turns a field's value into the printed text. Numbers, and texts that read
 * wholly as one, are rounded and grouped by the format; other texts pass unchanged, and an absent
 * value gives an empty string. The third argument keeps a text as it is even when it looks like a
 * number.
 */
#include "print/engine/number_format.h"

#include <gtest/gtest.h>

using namespace lekha::print;

struct FormatCase {
    QVariant value;
    const char* format;
    const char* shown;
};

TEST(TextBoxNumberFormat, NumbersAndNumberTextsGoThroughTheFormat)
{
    // Halves round away from zero, as 12.5 to 13 and -12.5 to -13. 2.675 must give 2.68 though the
    // double holds slightly less, so rounding goes by the decimal digits. A result of zero loses
    // its minus sign.
    const FormatCase cases[] = {
        {1234567.0, "#,##0", "1,234,567"},
        {12.5, "#,##0", "13"},
        {-12.5, "#,##0", "-13"},
        {2.675, "#,##0.00", "2.68"},
        {1.005, "#,##0.00", "1.01"},
        {0.0, "#,##0.00", "0.00"},
        {-0.001, "#,##0.00", "0.00"},
        {999.95, "#,##0.0", "1,000.0"},
        {7, "#,##0", "7"},
        {QStringLiteral("10"), "#,##0.0", "10.0"},
        {QStringLiteral(" 1234.5 "), "#,##0.00", "1,234.50"},
        {QStringLiteral("-2"), "#,##0.0", "-2.0"},
        {QStringLiteral(".5"), "#,##0.00", "0.50"},
        {QStringLiteral("12345.678"), "", "12345.678"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatValue(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.shown))
            << c.value.toString().toStdString() << " " << c.format;
    }
}

TEST(TextBoxNumberFormat, TextThatIsNotWhollyANumberPrintsAsItIs)
{
    // 0401 passes unchanged despite being all digits: formatted, it would lose its leading zero.
    const char* const texts[] = {"10 + 1",  "1,23,456.00", "PCS",   "12/2025", "0401",
                                 "8471 30", "-",           "1.2.3", "",        "  "};
    for (const char* t : texts) {
        const QString text = QString::fromLatin1(t);
        EXPECT_EQ(formatValue(text, QStringLiteral("#,##0.00")), text) << t;
    }
}

TEST(TextBoxNumberFormat, AnHsnCodePrintsAsItIsEvenWhenItLooksLikeANumber)
{
    EXPECT_EQ(formatValue(QStringLiteral("8471"), QStringLiteral("#,##0.00"), true),
              QStringLiteral("8471"));
    EXPECT_EQ(formatValue(QStringLiteral("8471"), QStringLiteral("#,##0.00")),
              QStringLiteral("8,471.00"));
}

TEST(TextBoxNumberFormat, AnAbsentValuePrintsNothing)
{
    EXPECT_EQ(formatValue(QVariant(), QStringLiteral("#,##0.00")), QString());
    EXPECT_EQ(formatValue(QVariant(QMetaType(QMetaType::QString)), QStringLiteral("#,##0")),
              QString());
}
