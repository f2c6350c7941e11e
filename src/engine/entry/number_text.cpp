/*
 * Turns numbers into the texts that grid cells and boxes show, and typed texts back into numbers.
 * Cell amounts go through cellAmountText, which yields nothing when a figure has no cell form.
 * Typed boxes run the other way: digitFilter strips the text, filteredNumber reads it, and paycal
 * or typedQuantity pairs the number with the text to show, falling back to the text in hand where
 * the formatter has none. The functions share no state.
 */
#include "engine/entry/number_text.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"

#include <cmath>

namespace lekha::entry {

namespace {

constexpr int kCellDigits = 8;  // up to 9,99,99,999.99

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Whole rupees with Indian grouping and no decimals.
QString groupedRupees(double wholeRupees)
{
    // Both callers pass an already whole figure, so the three characters cut are the zero
    // decimals; a fraction would be dropped unrounded.
    QString text = format::amountText(wholeRupees);
    text.chop(3);  // ".00"
    return text;
}

}  // namespace

std::optional<QString> cellAmountText(double value)
{
    // The negated test also turns away NaN, which fails every comparison.
    if (!(value >= 0))
        return std::nullopt;
    // The cell's own rule, not money's: only the first three decimals count and a third of
    // 5 is cut (9.995 shows 9.99), so the range is tested once the hundredths are settled.
    money::PaiseDigits p;
    money::toPaiseDigits(value, 6, p);
    if (p.size > kCellDigits)
        return std::nullopt;
    return format::amountText(value);
}

std::optional<QString> cellAmountText(const QString& cellText)
{
    // A cell's text shows its figure grouped: the commas are part of it.
    return cellAmountText(shell::typedFigure(cellText));
}

std::optional<QString> percentSundryText(double rate, double TOT)
{
    if (!(rate > 0))
        return std::nullopt;
    return cellAmountText(money::r2(rate * TOT / 100));
}

QString editorCellText(const QString& text, EditorForm form)
{
    const double v = shell::leadingNumber(text);
    // With LakhsCut, 99999.5 enters here, floors to 99999 and stands as typed, while 99999999.5
    // floors to 99999999 and is still grouped; the Rounded test below would leave that one as
    // typed.
    if (form == EditorForm::LakhsCut && v > 99999) {
        const double whole = std::floor(v);
        return whole >= 100000 && whole <= 99999999 ? groupedRupees(whole) : text;
    }
    if (v < 1000 || v > 99999999)
        return text;
    return groupedRupees(money::rupees(v));
}

QString editorFigure(double value, EditorForm form)
{
    return editorCellText(money::plainText(value), form);
}

QString digitFilter(const QString& source)
{
    QString result;
    for (QChar c : source) {
        if (c == u' ')
            break;
        // Compared by code because QChar::isDigit would also accept the digits of other scripts.
        if ((c.unicode() >= u'0' && c.unicode() <= u'9') || c == u'.')
            result += c;
    }
    return result;
}

double filteredNumber(const QString& source)
{
    return shell::leadingNumber(digitFilter(source));
}

QString jurisdictionWord(const QString& districtState)
{
    QString word;
    for (QChar c : districtState) {
        if (!isAsciiLetter(c))
            break;
        word += c;
    }
    return word;
}

std::optional<QString> paidAmountText(const QString& typed, qint64* rupees)
{
    const double amount = money::rupees(filteredNumber(typed));
    std::optional<QString> text = format::groupedAmountText(amount, format::GroupedForm::Payment);
    // `rupees` is written only when there is a text, so a caller's value stays untouched for an
    // amount too large to show.
    if (text && rupees)
        *rupees = static_cast<qint64>(amount);
    return text;
}

std::optional<TypedQuantity> typedQuantity(const QString& typed)
{
    const std::optional<double> qty = shell::wholeTextNumber(digitFilter(typed));
    if (!qty)
        return std::nullopt;
    return TypedQuantity{*qty, cellAmountText(*qty).value_or(typed)};
}

PaymentBox paycal(const QString& typed, qint64 previous)
{
    double amount = money::rupees(filteredNumber(typed));
    QString source = typed;
    // Tested before the cast below, since converting a double outside qint64's range is undefined;
    // the earlier payment also becomes the source, so number and text still agree.
    if (!(amount < 9.2e18)) {  // beyond a whole number: the box keeps the earlier payment
        amount = static_cast<double>(previous);
        source = QString::number(previous);
    }
    return {static_cast<qint64>(amount), paidAmountText(source).value_or(source)};
}

PaymentBox paymentEnter(const QString& typed, qint64 previous)
{
    PaymentBox box = paycal(typed, previous);
    // Only the text changes, from "0.00" to "0"; PAYAMT is left as paycal gave it.
    if (box.PAYAMT <= 0)
        box.text = QStringLiteral("0");
    return box;
}

DiscountAndCst discountAndCst(const std::vector<double>& lineAmounts, double discountPercent,
                              double CSTP, double CSTON)
{
    DiscountAndCst d;
    for (double a : lineAmounts) {
        if (a > 0)
            d.TOT += a;
    }
    d.TOT = money::r2(d.TOT);
    d.DISP = discountPercent > 0 ? discountPercent : 0;
    d.DISPAM = money::r2(d.DISP * d.TOT / 100);
    // CSTON is the caller's figure and is not lowered by the discount. Lines of 200, -50 and 100
    // with 10 per cent discount and 2 per cent CST on 300 give TOT 300, DISPAM 30, cst_amt 6 and
    // net 276.
    d.cst_amt = money::r2(CSTP * CSTON / 100);
    d.net = money::rupees(d.cst_amt + d.TOT - d.DISPAM);
    d.totalText = format::threesMaskText(d.TOT);
    d.cstAmountText = format::threesMaskText(d.cst_amt);
    d.netText = format::threesMaskText(d.net);
    return d;
}

}  // namespace lekha::entry
