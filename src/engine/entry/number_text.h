#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::entry {

// The texts the entry windows write into their grid cells and boxes, and the readers that
// take such texts back. The document holds the values; these only show them.

// A number as a grid cell shows it: format::amountText (Indian grouping, two decimals; of its
// 15-digit text only the first three decimals count, a third decimal of 6 to 9 raises the
// hundredths and 0 to 5 cuts them: 12.345 shows 12.34, 12.346 shows 12.35) for 0 up to
// 9,99,99,999.99; nothing for a negative number or one that reaches ten crore once its
// hundredths are settled, and the cell then keeps its text. One rule for every cell:
// quantities, rates, amounts, the sundry amounts and the net total.
std::optional<QString> cellAmountText(double value);
// The same for the number a cell's own text begins with (a sundry amount rewritten in place).
std::optional<QString> cellAmountText(const QString& cellText);

// The amount cell of a percentage sundry: rate x TOT / 100 in paise, as cellAmountText;
// nothing when the rate is not above 0.
std::optional<QString> percentSundryText(double rate, double TOT);

// How the cell editor writes a number of six to eight whole digits: in whole rupees like the
// smaller ones, or with its fraction dropped ("123456.75" shows "1,23,456"), a value just above
// 99,999 whose whole part has five digits then standing as typed ("99999.5").
enum class EditorForm { Rounded, LakhsCut };

// What the item grid shows for the cell editor's text: a number from 1,000 up to 9,99,99,999
// in whole rupees (a half away from zero) with Indian grouping ("1234.5" shows "1,235",
// "12345678" "1,23,45,678"), from one lakh up as `form` says; any other text (below 1000,
// negative, not a number, a unit name, larger) as it stands.
QString editorCellText(const QString& text, EditorForm form = EditorForm::Rounded);
// A number as a line fill writes it through the cell editor: its plain text, shown by
// editorCellText (90 is "90", 0.5 "0.5", 1250.5 "1,251", 125000 "1,25,000").
QString editorFigure(double value, EditorForm form = EditorForm::Rounded);

// The digits and points of a text up to its first blank, all else dropped: "1,234.50" gives
// "1234.50", "12 PCS" gives "12", "-50" gives "50", " 5" gives "".
QString digitFilter(const QString& source);
// That text read as a number (0 when empty; reading stops at a second point).
double filteredNumber(const QString& source);

// The run of letters A-Z and a-z at the start of the company's district/state text: the word
// the invoices print in "Subject to ... Jurisdiction". Empty when the text begins otherwise.
QString jurisdictionWord(const QString& districtState);

// The paid-amount box's text for a typed amount: its filtered number in whole rupees, with
// Indian grouping, ".00" up to 99,999 and no decimals from 1,00,000 to 9,99,99,999; nothing
// above that. `rupees` receives the whole amount.
std::optional<QString> paidAmountText(const QString& typed, qint64* rupees = nullptr);

// A quantity typed into a grid cell: its digits and points (digitFilter) read as one number
// ("1,234.5" is 1234.5, "12 kg" 12, "-5" 5); nothing when they make none (an empty text, one
// that begins with a blank, "abc", "1.2.3"), and the line keeps its quantity. `text` is what
// the cell shows: cellAmountText of the quantity, or the typed text when that has none.
struct TypedQuantity {
    double QTY = 0;
    QString text;
};
std::optional<TypedQuantity> typedQuantity(const QString& typed);

// The paid-amount box's routine: the payment in whole rupees (money::rupees of filteredNumber)
// and what the box then shows: paidAmountText ("0.00" for nothing paid), or the typed text
// when that has none (ten crore and more). A number beyond a whole number's range keeps
// `previous`.
struct PaymentBox {
    qint64 PAYAMT = 0;
    QString text;
};
PaymentBox paycal(const QString& typed, qint64 previous = 0);
// Enter in a paid-amount box: paycal, and a payment not above 0 shows "0".
PaymentBox paymentEnter(const QString& typed, qint64 previous = 0);

// A bill-level discount and CST over line amounts: the total of the amounts above 0, the
// discount per cent (0 unless above 0) and its amount, the CST at its rate on CSTON, and
// the net in whole rupees; the texts in the "##,###.00" mask.
struct DiscountAndCst {
    double TOT = 0;
    double DISP = 0;
    double DISPAM = 0;
    double cst_amt = 0;
    double net = 0;
    QString totalText, cstAmountText, netText;
};
DiscountAndCst discountAndCst(const std::vector<double>& lineAmounts, double discountPercent,
                              double CSTP, double CSTON);

}  // namespace lekha::entry
