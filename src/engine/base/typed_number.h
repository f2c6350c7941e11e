#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::shell {

// How far the number at the start of a text reaches.
enum class NumberText {
    // A typed amount or quantity: blanks anywhere in it are skipped ("1 2" is 12), then an
    // optional sign, digits and at most one point are read up to the first other character.
    Typed,
    // One part of a typed date: from the very first character, an optional minus and digits
    // only, read until the value passes 99999.
    DatePart,
};

// The number a text begins with, by `rule`. A text that begins with no number gives 0
// ("5 days" is 5, "five" is 0).
double leadingNumber(const QString& text, NumberText rule = NumberText::Typed);

// leadingNumber of a typed text, where that reading can be trusted: nothing when the text
// begins with no number at all ("five", "x5", "-") or the digits of its number are split by a
// blank ("1 2", "1 250"), since 0 or 12 there would be a guess. A text of blanks only is 0;
// letters after the number are left unread ("5 days" is 5).
std::optional<double> trustedLeadingNumber(const QString& text);

// The whole text, blanks around it removed, read as one number; nothing when it is not one.
std::optional<double> wholeTextNumber(const QString& text);

// The whole text, blanks around it removed, read as one plain number: a sign, digits with
// grouping commas where Indian ("12,34,567") or Western ("1,234,567") grouping puts them, a
// point and decimals. Nothing for any other text: letters, an exponent ("1e308"), a sign after
// the digits ("5-"), commas out of place ("1,2"), blanks inside.
std::optional<double> groupedNumber(const QString& text);

// A typed figure: one with its grouping commas in place is read whole ("1,250" is 1250), any
// other text by the number it begins with.
double typedFigure(const QString& text);

// Why the text typed into the box captioned `box` is no amount the program takes: not one
// plain number (groupedNumber), or not below 10^13 either way. Empty when it is one; an empty
// box is 0.
QString amountProblem(const QString& box, const QString& text);

// amountProblem for a box of rupees and paise: a figure with more than two decimals
// ("0.001000") is refused as well, since it would be read as another amount than it shows.
QString paiseAmountProblem(const QString& box, const QString& text);

// What a payment box makes of a second point ("1.2.3"): refuses the text, or reads the figure
// up to it (1.2), passing over the rest as it does a word.
enum class SecondPoint { Refused, EndsFigure };

// paiseAmountProblem for a payment box, which reads a figure followed by a word ("500 Rs",
// "250 abc") by the figure: only the figure the text begins with is checked, and the text is
// refused when it begins with none ("Rs. 500", "abc") or holds digits after the word or a
// blank ("1 250").
QString paymentProblem(const QString& box, const QString& text,
                       SecondPoint secondPoint = SecondPoint::Refused);

// The amount a typed text begins with, grouping commas allowed: "250 abc" is 250, "1,500 Dr"
// 1500, "5-" 5. Nothing when it begins with none ("abc", "Rs. 500") or holds digits after a
// word or blank ("1 250", "1e308"). A text of blanks is 0.
std::optional<double> leadingAmount(const QString& text);

// amountProblem for a box read by the amount its text begins with (leadingAmount).
QString leadingAmountProblem(const QString& box, const QString& text);

// Why `amount`, read from `text` in the box captioned `box`, is no amount: not below 10^13.
QString amountLimitProblem(const QString& box, const QString& text, double amount);

// Why `rate`, from the box captioned `box`, is no tax rate: rates are 0 to 100 per cent.
QString taxRateProblem(const QString& box, const QString& text, double rate);

// Nearest whole number, a half going to the even neighbour (2.5 is 2, 3.5 is 4).
double roundHalfEven(double value);

// roundHalfEven for a 16-bit setting; nothing when the result does not fit.
std::optional<qint16> toInt16(double value);

}  // namespace lekha::shell
