#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::shell {

// The number a typed text begins with: blanks anywhere in it are skipped ("1 2" is 12), then
// an optional sign, digits and at most one point are read up to the first other character.
// A text that begins with no number gives 0 ("5 days" is 5, "five" is 0).
double leadingNumber(const QString& text);

// The whole text, blanks around it removed, read as one number; nothing when it is not one.
std::optional<double> wholeTextNumber(const QString& text);

// Nearest whole number, a half going to the even neighbour (2.5 is 2, 3.5 is 4).
double roundHalfEven(double value);

// roundHalfEven for a 16-bit setting; nothing when the result does not fit.
std::optional<qint16> toInt16(double value);

}  // namespace lekha::shell
