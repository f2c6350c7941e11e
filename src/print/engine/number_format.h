#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace lekha::print {

// The number formats of the layouts' text boxes ("#,##0", "#,##0.0", "#,##0.00"): a comma in the
// whole part groups the digits by three, the zeros after the point are the decimals always
// shown (a # there is a decimal shown only when it is not zero). Rounds half away from zero,
// after taking the value to 15 significant digits so that 2.675 gives 2.68.
QString formatNumber(double value, const QString& format);

// The value a text holds when the whole text is one plain number: blanks around it, an
// optional sign, digits, an optional point and decimals. Grouped text ("1,23,456.00") is
// already formatted and a leading zero ("0401") marks a code, so neither reads as a number.
std::optional<double> readWholeNumber(const QString& text);

// True when the text is one figure as printed: an optional sign, digits, optionally grouped
// with commas ("1,23,456"), and decimals after a point ("1,23,456.50", "-0.50").
bool isFigure(const QString& text);

// The number a value holds for a sum: a number, a text that reads wholly as one, or a figure
// as printed ("1,23,456.50"); nothing for an absent value or any other text.
std::optional<double> figureValue(const QVariant& value);

// What a text box shows for a value: empty for an absent value; a number, or a text that
// reads wholly as one, through the format; anything else, and every code, as it stands.
QString formatValue(const QVariant& value, const QString& format, bool isCode = false);

}  // namespace lekha::print
