#pragma once

#include <QString>

#include <unordered_map>

#include <optional>

namespace lekha::format {

// An amount as grids, totals and printouts show it: the whole rupees grouped the Indian way
// (the last three digits, then pairs: 1,23,45,678) and always two decimals, "." and ","
// whatever the machine's regional settings. The paise come from the first three decimals of
// the 15-digit text: a third decimal of 6 to 9 raises them, 5 or less is cut (12.345 gives
// 12.34, 12.346 gives 12.35). That cut is the shop's long-standing display rule and is kept
// deliberately apart from money::r2, which stored amounts go through: an amount already
// rounded to paise shows the same either way.
// A negative amount gets a "-" before its grouped magnitude (no sign when it shows as 0.00),
// and amounts of ten crore and more go on grouping in pairs (1,00,00,00,000.00), so that no
// amount is ever shown with another amount's text. Empty for infinity and NaN.
QString amountText(double amount);

// The mask "#.##" of grids and totals labels: at most two decimals (money::r2), no zero
// before the point, no trailing zeros and the point kept for a whole number: 12 is "12.",
// 0.5 is ".5", 1234.567 is "1234.57", 0 is "." alone, -2.5 is "-2.5".
QString pointMaskText(double amount);

// A number as the summary of the breakage entry writes a rate: a blank before a figure not
// below 0, then its shortest decimal form with no 0 before the point: 18 is " 18", 2.5 is
// " 2.5", 0.25 is " .25", 0 is " 0", -0.5 is "-.5". Empty for infinity and NaN.
QString numberText(double number);

// The masks "##,###.00" and "#,##,###.00": the whole rupees grouped by threes, always two
// decimals (money::r2), no zero before the point: 1234567 is "1,234,567.00", 0.5 is ".50".
QString threesMaskText(double amount);
// The masks "#,##0.00" and "##,#0.00": the same with a 0 before the point below one rupee:
// 125000 is "125,000.00", 0.5 is "0.50", 0 is "0.00", -0.5 is "-0.50".
QString threesText(double amount);

// A whole-rupee amount with Indian grouping, as the receipt writes it: the fraction of a
// rupee is dropped (12.75 is 12). The grid form always ends in ".00"; the payment form only
// below one lakh (98,765.00 but 12,34,567). Nothing below 0 or from ten crore up.
enum class GroupedForm { Grid, Payment };
std::optional<QString> groupedAmountText(double amount, GroupedForm form);

// A fixed text of the program as it stands in the code (Latin-1).
QString latin(const char* text);

// The text without its leading and trailing blanks; tabs and other white space stay.
QString trimBlanks(const QString& text);
QString trimLeadingBlanks(const QString& text);
QString trimTrailingBlanks(const QString& text);
// The same without a string of its own.
QStringView withoutTrailingBlanks(QStringView text);

// The texts of amounts, each made once by `text` and shared by every cell that shows it: a
// report's amounts recur (rates, line amounts, zeros).
class SharedTexts {
public:
    explicit SharedTexts(QString (*text)(double)) : m_text(text) {}
    const QString& operator()(double amount);

private:
    QString (*m_text)(double);
    std::unordered_map<quint64, QString> m_texts;  // by the bits: -0.0 may read otherwise
};

}  // namespace lekha::format
