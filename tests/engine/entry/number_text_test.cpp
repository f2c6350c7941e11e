/*
 * Holds the texts the entry windows show for amounts, quantities and payments to tables of inputs
 * and expected results. Most tests walk a table and put the input into the failure message, so a
 * wrong row can be found. Formatters that may decline return an optional, which one helper folds
 * into the same string column as the formatted texts. The tests share no state and can run in any
 * order.
 */
#include "engine/entry/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

using namespace lekha::entry;

namespace {

// An empty optional means no text was written; "(unchanged)" stands for it, which no formatted
// amount can equal, so one table column holds both outcomes.
std::string shown(const std::optional<QString>& text)
{
    return text ? text->toStdString() : std::string("(unchanged)");
}

}  // namespace

TEST(GridTexts, CellsShowGroupedAmountsAndKeepTheirTextOutOfRange)
{
    // The third decimal decides the hundredths: 0.055 stays 0.05, 0.057 becomes 0.06. The upper
    // limit holds for the rounded figure, so 99999999.99 is written but 99999999.996, which would
    // round to 100000000.00, is not.
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "0.00"},
        {7, "7.00"},
        {0.5, "0.50"},
        {0.055, "0.05"},
        {0.057, "0.06"},
        {999.999, "1,000.00"},
        {1234.5, "1,234.50"},
        {1234.565, "1,234.56"},
        {1234.007, "1,234.01"},
        {1234.997, "1,235.00"},
        {123456.78, "1,23,456.78"},
        {1234567, "12,34,567.00"},
        {12345678.9, "1,23,45,678.90"},
        {99999999.99, "9,99,99,999.99"},
        {99999999.996, "(unchanged)"},
        {100000000, "(unchanged)"},
        {-1, "(unchanged)"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shown(cellAmountText(value)), text) << value;
    EXPECT_EQ(shown(cellAmountText(QStringLiteral("1234.05"))), "1,234.05");
    EXPECT_EQ(shown(cellAmountText(QStringLiteral("500"))), "500.00");
}

// DATASUNDPR, DATA_SUN_CP_PR, data_kot_rt and data_kot_amt: this one rule. A third decimal
// above 5 raises (1234.567 is 1,234.57), an empty cell is 0.00, and 9999.5 is grouped like its
// neighbours instead of falling between two bands.
TEST(GridTexts, ASundryAmountTextIsGroupedAsEveryAmountCell)
{
    // Commas in the text are dropped before the number is read, so formatted text gives itself
    // again. The minus of "-45" counts here, whereas digitFilter drops it.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0", "0.00"},
        {"5", "5.00"},
        {"5.5", "5.50"},
        {"12.5", "12.50"},
        {"999.5", "999.50"},
        {"1234", "1,234.00"},
        {"1234.", "1,234.00"},
        {"1234.05", "1,234.05"},
        {"1234.5", "1,234.50"},
        {"1,234.50", "1,234.50"},
        {"1,23,456.78", "1,23,456.78"},
        {"1234.567", "1,234.57"},
        {"12345.6", "12,345.60"},
        {"123456.78", "1,23,456.78"},
        {"1234567.8", "12,34,567.80"},
        {"12345678.9", "1,23,45,678.90"},
        {"99999999", "9,99,99,999.00"},
        {"9999.5", "9,999.50"},
        {"10000", "10,000.00"},
        {"", "0.00"},
        {"123456789", "(unchanged)"},
        {"-45", "(unchanged)"},
    };
    for (const auto& [typed, text] : cases)
        EXPECT_EQ(shown(cellAmountText(QString::fromLatin1(typed))), text) << typed;
}

TEST(GridTexts, APercentSundryShowsItsShareOfTheLineTotal)
{
    // 10 % of 12345 is 1234.5. A share not above zero gives no text, though cellAmountText writes
    // 0 as 0.00.
    EXPECT_EQ(shown(percentSundryText(10, 12345)), "1,234.50");
    EXPECT_EQ(shown(percentSundryText(0, 12345)), "(unchanged)");
    EXPECT_EQ(shown(percentSundryText(5, -1000)), "(unchanged)");
}

TEST(GridTexts, TheCellEditorsNumbersAreGroupedInWholeRupees)
{
    // Rounding to rupees sets in at 1000 together with the grouping: 1234.5 becomes 1,235, but
    // 999.75 keeps its decimals. Words, negatives and nine-digit numbers come back as typed.
    const std::vector<std::pair<const char*, const char*>> cases = {{"999", "999"},
                                                                    {"1000", "1,000"},
                                                                    {"99999", "99,999"},
                                                                    {"100000", "1,00,000"},
                                                                    {"999999", "9,99,999"},
                                                                    {"1000000", "10,00,000"},
                                                                    {"9999999", "99,99,999"},
                                                                    {"10000000", "1,00,00,000"},
                                                                    {"99999999", "9,99,99,999"},
                                                                    {"100000000", "100000000"},
                                                                    {"1234.5", "1,235"},
                                                                    {"1234.4", "1,234"},
                                                                    {"999.75", "999.75"},
                                                                    {"PCS", "PCS"},
                                                                    {"", ""},
                                                                    {"-4500", "-4500"}};
    for (const auto& [typed, text] : cases)
        EXPECT_EQ(editorCellText(QString::fromLatin1(typed)).toStdString(), text) << typed;
}

TEST(DigitFilters, KeepDigitsAndPointsUpToTheFirstBlank)
{
    // The scan ends at the first blank, so a leading blank leaves nothing. Before it other
    // characters are skipped, not taken as an end: "12abc3" joins to 123. The kept text may hold
    // two points; the number is then read up to the second, 1.2 from "1.2.3".
    const std::vector<std::tuple<const char*, const char*, double>> cases = {
        {"", "", 0},
        {" 12", "", 0},
        {"1,234.50", "1234.50", 1234.5},
        {"12 PCS", "12", 12},
        {"12 34", "12", 12},
        {"-50", "50", 50},
        {"Rs50", "50", 50},
        {"1.2.3", "1.2.3", 1.2},
        {"1,23,456.50", "123456.50", 123456.5},
        {"12abc3", "123", 123},
        {"9,99,99,999.99", "99999999.99", 99999999.99}};
    for (const auto& [source, kept, number] : cases) {
        EXPECT_EQ(digitFilter(QString::fromLatin1(source)).toStdString(), kept) << source;
        EXPECT_EQ(filteredNumber(QString::fromLatin1(source)), number) << source;
    }
}

TEST(Jurisdiction, TheFirstRunOfLettersOfTheDistrictIsTheWord)
{
    // The word must start at the first character, so a leading blank or digit gives an empty word
    // even with letters after it.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Kozhikode Kerala", "Kozhikode"},
        {"Malappuram Dist", "Malappuram"},
        {"THRISSUR-680001", "THRISSUR"},
        {"Delhi,India", "Delhi"},
        {"Pune.", "Pune"},
        {"Goa1", "Goa"},
        {" Kochi", ""},
        {"1 Nagar", ""},
        {"", ""},
        {"abcXYZ", "abcXYZ"}};
    for (const auto& [text, word] : cases)
        EXPECT_EQ(jurisdictionWord(QString::fromLatin1(text)).toStdString(), word) << text;
}

TEST(PaidAmountBox, ShowsTheWholeRupeesPaidGroupedByTheirSize)
{
    // Halves go up, 100.5 to 101. Below 100000 the text ends in .00 and from there on it has no
    // decimals, so 99999 shows 99,999.00 and 100000 shows 1,00,000. The sign is dropped.
    const std::vector<std::tuple<const char*, const char*, qint64>> cases = {
        {"", "0.00", 0},
        {"7", "7.00", 7},
        {"999", "999.00", 999},
        {"1000", "1,000.00", 1000},
        {"9999", "9,999.00", 9999},
        {"10000", "10,000.00", 10000},
        {"99999", "99,999.00", 99999},
        {"100000", "1,00,000", 100000},
        {"999999", "9,99,999", 999999},
        {"1000000", "10,00,000", 1000000},
        {"9999999", "99,99,999", 9999999},
        {"10000000", "1,00,00,000", 10000000},
        {"99999999", "9,99,99,999", 99999999},
        {"100.5", "101.00", 101},
        {"101.5", "102.00", 102},
        {"1,234.40", "1,234.00", 1234},
        {"-42", "42.00", 42}};
    for (const auto& [typed, text, whole] : cases) {
        // No row expects -1, so a call that leaves the number unwritten fails the check below.
        qint64 rupees = -1;
        EXPECT_EQ(shown(paidAmountText(QString::fromLatin1(typed), &rupees)), text) << typed;
        EXPECT_EQ(rupees, whole) << typed;
    }
    EXPECT_EQ(shown(paidAmountText(QStringLiteral("100000000"))), "(unchanged)");
}

TEST(DiscountAndCst, TotalsThePositiveAmountsAndRoundsTheNetToRupees)
{
    // The -50 isn't counted: 1000 + 234.5 = 1234.5. DISPAM is 10 % of that, 123.45, and cst_amt is
    // 2 % of the last argument, 20. The net 1234.5 - 123.45 + 20 = 1131.05 is rounded to 1131.
    const DiscountAndCst d = discountAndCst({1000, 0, -50, 234.5}, 10, 2, 1000);
    EXPECT_EQ(d.TOT, 1234.5);
    EXPECT_EQ(d.DISPAM, 123.45);
    EXPECT_EQ(d.cst_amt, 20);
    EXPECT_EQ(d.net, 1131);
    EXPECT_EQ(d.totalText, u"1,234.50");
    EXPECT_EQ(d.netText, u"1,131.00");

    // A negative discount rate is taken as 0, not as a surcharge; the net 100.5 rounds its half up
    // to 101.
    const DiscountAndCst none = discountAndCst({100.5}, -5, 0, 0);
    EXPECT_EQ(none.DISP, 0);
    EXPECT_EQ(none.DISPAM, 0);
    EXPECT_EQ(none.net, 101);
}

// The quantity cell: the 15-digit text's first three decimals alone count; a third decimal of
// 6 to 9 raises the hundredths, 0 to 5 cuts them. The item grids' own tables.
TEST(GroupedQuantity, TheHundredthsAreCutUnlessTheThirdDecimalIsAboveFive)
{
    // Some rows tell this rule from ordinary rounding: 1234.5559 has the third decimal 5 and is
    // cut to 1,234.55 whatever follows. A raised hundredth carries on, so 999.996 becomes 1,000.00
    // and gains a comma. The 15-digit text also removes binary residue, so 0.1 + 0.2 shows 0.30.
    const std::vector<std::pair<double, const char*>> purchaseGrid = {
        {0, "0.00"},
        {0.5, "0.50"},
        {0.05, "0.05"},
        {0.006, "0.01"},
        {0.00005, "0.00"},
        {5, "5.00"},
        {12.5, "12.50"},
        {123.4, "123.40"},
        {12.05, "12.05"},
        {12.057, "12.06"},
        {12.0549, "12.05"},
        {9.995, "9.99"},
        {9.996, "10.00"},
        {99.999, "100.00"},
        {999.995, "999.99"},
        {999.996, "1,000.00"},
        {2.675, "2.67"},
        {1000, "1,000.00"},
        {1234.05, "1,234.05"},
        {1234.5, "1,234.50"},
        {1234.555, "1,234.55"},
        {1234.556, "1,234.56"},
        {1234.5559, "1,234.55"},
        {1234.996, "1,235.00"},
        {9999.5, "9,999.50"},
        {9999.996, "10,000.00"},
        {12345.678, "12,345.68"},
        {99999.5, "99,999.50"},
        {100000, "1,00,000.00"},
        {123456.78, "1,23,456.78"},
        {1000000, "10,00,000.00"},
        {9999999, "99,99,999.00"},
        {9999999.891, "99,99,999.89"},
        {10000000.12, "1,00,00,000.12"},
        {10000000.5, "1,00,00,000.50"},
        {99999999, "9,99,99,999.00"},
        {99999999.5, "9,99,99,999.50"},
        {12.9999999, "13.00"},
        {5.0000001, "5.00"},
        {0.1 + 0.2, "0.30"},
        {100000000, "(unchanged)"},
        {-0.5, "(unchanged)"},
        {-1234, "(unchanged)"},
    };
    // 1.2359999999999998 shows why the digits come from the 15-digit text: that text is 1.236,
    // whose 6 raises the result to 1.24, while the digits of the stored value would give a 5 and
    // cut it to 1.23.
    const std::vector<std::pair<double, const char*>> breakageGrid = {
        {7.25, "7.25"},
        {12.345, "12.34"},
        {12.346, "12.35"},
        {99.996, "100.00"},
        {1234.567, "1,234.57"},
        {1234.565, "1,234.56"},
        {123456.7, "1,23,456.70"},
        {1234567.891, "12,34,567.89"},
        {12345678.12, "1,23,45,678.12"},
        {12345678, "1,23,45,678.00"},
        {99999.25, "99,999.25"},
        {1.2359999999999998, "1.24"},
        {4566.9999, "4,567.00"},
        {2.9999999, "3.00"},
        {0.00001, "0.00"},
        {0.005, "0.00"},
    };
    for (const auto* table : {&purchaseGrid, &breakageGrid})
        for (const auto& [value, text] : *table)
            EXPECT_EQ(shown(cellAmountText(value)), text) << value;
}

TEST(TypedQuantity, TheDigitsAndPointsUpToABlankMustMakeOneNumber)
{
    // The minus of "-5" is lost, as in digitFilter, and a point at either end of the digits is
    // accepted. A quantity of nine digits is still taken, but its text stays ungrouped, where
    // cellAmountText would give none.
    const std::vector<std::tuple<const char*, double, const char*>> cases = {
        {"12", 12, "12.00"},
        {"1,234.5", 1234.5, "1,234.50"},
        {"1,23,456.50", 123456.5, "1,23,456.50"},
        {"12abc3", 123, "123.00"},
        {"12 kg", 12, "12.00"},
        {"-5", 5, "5.00"},
        {".5", 0.5, "0.50"},
        {"5.", 5, "5.00"},
        {"0", 0, "0.00"},
        {"100000000", 100000000, "100000000"},
    };
    for (const auto& [typed, qty, text] : cases) {
        const std::optional<TypedQuantity> q = typedQuantity(QString::fromLatin1(typed));
        ASSERT_TRUE(q) << typed;
        EXPECT_EQ(q->QTY, qty) << typed;
        EXPECT_EQ(q->text.toStdString(), text) << typed;
    }
    // These leave no digits or more than one point. "1.2.3" is refused here, although
    // filteredNumber reads 1.2 from it and paycal takes it as 1.
    for (const char* none : {"", " 12", "abc", ".", "1.2.3", "-"})
        EXPECT_FALSE(typedQuantity(QString::fromLatin1(none))) << '"' << none << '"';
}

// paycal writes every payment in its band's form, nothing paid as "0.00"; Enter in a paid
// box then shows "0" for a payment not above 0.
TEST(PaymentBox, TheWholeRupeesPaidAndTheirText)
{
    // Rounding comes before the choice of form: 99999.5 becomes 100000 and so is written 1,00,000,
    // without decimals. "Rs. 500" gives 0 because the scan ends at the blank, ahead of the digits.
    // Nine digits are written plain, where paidAmountText gives no text.
    const std::vector<std::tuple<const char*, qint64, const char*, const char*>> cases = {
        {"", 0, "0.00", "0"},
        {"0.4", 0, "0.00", "0"},
        {"0.5", 1, "1.00", "1.00"},
        {"2.5", 3, "3.00", "3.00"},
        {"3.5", 4, "4.00", "4.00"},
        {"1,234.56", 1235, "1,235.00", "1,235.00"},
        {"99999.5", 100000, "1,00,000", "1,00,000"},
        {"1,00,000", 100000, "1,00,000", "1,00,000"},
        {"12345678", 12345678, "1,23,45,678", "1,23,45,678"},
        {"1.2.3", 1, "1.00", "1.00"},
        {"500 Rs", 500, "500.00", "500.00"},
        {" 500", 0, "0.00", "0"},
        {"Rs. 500", 0, "0.00", "0"},
        {"-75", 75, "75.00", "75.00"},
        {"123456789", 123456789, "123456789", "123456789"},
    };
    for (const auto& [typed, rupees, text, entered] : cases) {
        // 42 is the payment held before. No row expects it, so it would show up if a readable text
        // failed to replace it.
        const PaymentBox box = paycal(QString::fromLatin1(typed), 42);
        EXPECT_EQ(box.PAYAMT, rupees) << typed;
        EXPECT_EQ(box.text.toStdString(), text) << typed;
        const PaymentBox enter = paymentEnter(QString::fromLatin1(typed), 42);
        EXPECT_EQ(enter.PAYAMT, rupees) << typed;
        EXPECT_EQ(enter.text.toStdString(), entered) << typed;
    }
    // Twenty digits don't fit in a qint64, whose largest value has nineteen, so the earlier
    // payment 2500 stays and the text is written from it.
    const PaymentBox tooLarge = paycal(QStringLiteral("99999999999999999999"), 2500);
    EXPECT_EQ(tooLarge.PAYAMT, 2500);
    EXPECT_EQ(tooLarge.text, u"2,500.00");
}
