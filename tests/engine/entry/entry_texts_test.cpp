/*
 * Checks, with tables of input and expected result, how quantities and payments turn into the text
 * of an entry window and how typed text is read back. Formatting or reading a quantity can end
 * without a result, an empty optional. The payment reader gives a figure for each text tried: 0
 * where no number starts it, or the fallback passed as its second argument where the number is too
 * large. The tests share no state and need no data file.
 */
#include "engine/entry/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

using namespace lekha::entry;

namespace {

std::string shown(const std::optional<QString>& text)
{
    return text ? text->toStdString() : std::string("(unchanged)");
}

}  // namespace

TEST(GroupedQuantity, EveryQuantityShowsInPaiseRoundedHalfAwayFromZero)
{
    // 2.675 is held in binary as slightly less, yet must show 2.68. Rounding is done in one step:
    // 1234.5549 gives 1,234.55, where going through 1234.555 would give 1,234.56. Negatives and
    // 100000000 get no text.
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "0.00"},
        {0.5, "0.50"},
        {0.05, "0.05"},
        {0.006, "0.01"},
        {0.00005, "0.00"},
        {12.5, "12.50"},
        {12.057, "12.06"},
        {12.0549, "12.05"},
        {9.995, "10.00"},
        {2.675, "2.68"},
        {99.999, "100.00"},
        {999.996, "1,000.00"},
        {1234.555, "1,234.56"},
        {1234.556, "1,234.56"},
        {1234.5549, "1,234.55"},
        {9999.996, "10,000.00"},
        {12345.678, "12,345.68"},
        {100000, "1,00,000.00"},
        {9999999, "99,99,999.00"},
        {9999999.891, "99,99,999.89"},
        {10000000.12, "1,00,00,000.12"},
        {99999999.5, "9,99,99,999.50"},
        {12.9999999, "13.00"},
        {5.0000001, "5.00"},
        {0.1 + 0.2, "0.30"},
        {-0.5, "(unchanged)"},
        {-1234, "(unchanged)"},
        {100000000, "(unchanged)"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shown(cellAmountText(value)), text) << value;
}

TEST(TypedQuantity, TheDigitsAndPointsUpToABlankMustMakeOneNumber)
{
    // Letters, commas and the minus are skipped, so "12abc3" reads 123, but a blank ends the
    // reading. 100000000 is still a quantity, shown as plain digits.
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
    for (const char* none : {"", " 12", "abc", ".", "1.2.3", "-"})
        EXPECT_FALSE(typedQuantity(QString::fromLatin1(none))) << '"' << none << '"';
}

TEST(PaymentBox, TheWholeRupeesPaidAndTheirText)
{
    // The amount is rounded before its text is chosen: "99999.5" becomes 100000 and so loses the
    // paise that smaller amounts show. Nine digits are no longer grouped.
    const std::vector<std::tuple<const char*, qint64, const char*>> cases = {
        {"", 0, "0"},
        {"0.4", 0, "0"},
        {"0.5", 1, "1.00"},
        {"2.5", 3, "3.00"},
        {"3.5", 4, "4.00"},
        {"1,234.56", 1235, "1,235.00"},
        {"99999.5", 100000, "1,00,000"},
        {"1,00,000", 100000, "1,00,000"},
        {"12345678", 12345678, "1,23,45,678"},
        {"1.2.3", 1, "1.00"},
        {"500 Rs", 500, "500.00"},
        {" 500", 0, "0"},
        {"Rs. 500", 0, "0"},
        {"-75", 75, "75.00"},
        {"123456789", 123456789, "123456789"},
    };
    for (const auto& [typed, rupees, text] : cases) {
        const PaymentBox box = paycal(QString::fromLatin1(typed), 42);
        EXPECT_EQ(box.PAYAMT, rupees) << typed;
        EXPECT_EQ(box.text.toStdString(), text) << typed;
    }
    // Twenty nines do not fit a qint64, so the second argument, 2500, takes the place of the typed
    // amount.
    const PaymentBox tooLarge = paycal(QStringLiteral("99999999999999999999"), 2500);
    EXPECT_EQ(tooLarge.PAYAMT, 2500);
    EXPECT_EQ(tooLarge.text, u"2,500.00");
}
