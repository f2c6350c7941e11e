#include "engine/entry/number_text.h"
#include "engine/shell/globals.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace lekha::entry;

namespace {

std::string shown(const std::optional<QString>& text)
{
    return text ? text->toStdString() : std::string("(unchanged)");
}

}  // namespace

TEST(GridTexts, CellsShowGroupedAmountsAndKeepTheirTextOutOfRange)
{
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "0.00"},
        {7, "7.00"},
        {0.5, "0.50"},
        {0.055, "0.06"},
        {0.057, "0.06"},
        {999.999, "1,000.00"},
        {1234.5, "1,234.50"},
        {1234.565, "1,234.57"},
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

TEST(GridTexts, APercentSundryShowsItsShareOfTheLineTotal)
{
    EXPECT_EQ(shown(percentSundryText(10, 12345)), "1,234.50");
    EXPECT_EQ(shown(percentSundryText(0, 12345)), "(unchanged)");
    EXPECT_EQ(shown(percentSundryText(5, -1000)), "(unchanged)");
}

TEST(GridTexts, TheCellEditorsNumbersAreGroupedInWholeRupees)
{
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
    const std::vector<std::tuple<const char*, const char*, double>> cases = {
        {"", "", 0},
        {" 12", "", 0},
        {"1,234.50", "1234.50", 1234.5},
        {"12 PCS", "12", 12},
        {"12 34", "12", 12},
        {"-50", "50", 50},
        {"Rs50", "50", 50},
        {"1.2.3", "1.2.3", 1.2},
        {"9,99,99,999.99", "99999999.99", 99999999.99}};
    for (const auto& [source, kept, number] : cases) {
        EXPECT_EQ(digitFilter(QString::fromLatin1(source)).toStdString(), kept) << source;
        EXPECT_EQ(filteredNumber(QString::fromLatin1(source)), number) << source;
    }
}

TEST(Jurisdiction, TheFirstRunOfLettersOfTheDistrictIsTheWord)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Kozhikode Kerala", "Kozhikode"},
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

    lekha::G().reset();
    lekha::G().CMP_DIST_STATE = QStringLiteral("Malappuram Dist");
    lekha::jur_call();
    EXPECT_EQ(lekha::G().JURISDICTION, u"Malappuram");
}

TEST(PaidAmountBox, ShowsTheWholeRupeesPaidGroupedByTheirSize)
{
    const std::vector<std::tuple<const char*, const char*, qint64>> cases = {
        {"", "0.00", 0},
        {"7", "7.00", 7},
        {"999", "999.00", 999},
        {"1000", "1,000.00", 1000},
        {"99999", "99,999.00", 99999},
        {"100000", "1,00,000", 100000},
        {"999999", "9,99,999", 999999},
        {"1000000", "10,00,000", 1000000},
        {"99999999", "9,99,99,999", 99999999},
        {"100.5", "101.00", 101},
        {"101.5", "102.00", 102},
        {"1,234.40", "1,234.00", 1234},
        {"-42", "42.00", 42}};
    for (const auto& [typed, text, whole] : cases) {
        qint64 rupees = -1;
        EXPECT_EQ(shown(paidAmountText(QString::fromLatin1(typed), &rupees)), text) << typed;
        EXPECT_EQ(rupees, whole) << typed;
    }
    EXPECT_EQ(shown(paidAmountText(QStringLiteral("100000000"))), "(unchanged)");
}

TEST(DiscountAndCst, TotalsThePositiveAmountsAndRoundsTheNetToRupees)
{
    const DiscountAndCst d = discountAndCst({1000, 0, -50, 234.5}, 10, 2, 1000);
    EXPECT_EQ(d.TOT, 1234.5);
    EXPECT_EQ(d.DISPAM, 123.45);
    EXPECT_EQ(d.cst_amt, 20);
    EXPECT_EQ(d.net, 1131);
    EXPECT_EQ(d.totalText, u"1,234.50");
    EXPECT_EQ(d.netText, u"1,131.00");

    const DiscountAndCst none = discountAndCst({100.5}, -5, 0, 0);
    EXPECT_EQ(none.DISP, 0);
    EXPECT_EQ(none.DISPAM, 0);
    EXPECT_EQ(none.net, 101);
}
