/*
 * Turns typed text into numbers by the C locale, so the decimal mark is a point whatever the
 * system's language. What cannot be read gives 0 from leadingNumber but nothing from
 * wholeTextNumber.
 */
#include "engine/shell/typed_number.h"

#include <QLocale>

#include <cmath>

namespace lekha::shell {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

double leadingNumber(const QString& text)
{
    QString number;
    bool point = false;
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        if ((c == u'-' || c == u'+') && number.isEmpty())
            number += c;
        else if (c.isDigit() && c.unicode() < 128)
            number += c;
        else if (c == u'.' && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    bool ok = false;
    // An empty text or a lone "-" or "." fails here and gives 0.
    const double value = QLocale::c().toDouble(number, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

std::optional<double> wholeTextNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfEven(double value)
{
    const double nearest = std::round(value);  // halves away from zero
    // Halving first finds the even neighbour: 2.5 gives round(1.25) = 1, doubled 2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

std::optional<qint16> toInt16(double value)
{
    const double whole = roundHalfEven(value);
    // Negated so that NaN, which fails both comparisons, is refused too; 32767.5 becomes 32768 and
    // is refused.
    if (!(whole >= -32768.0 && whole <= 32767.0))
        return std::nullopt;
    return static_cast<qint16>(whole);
}

}  // namespace lekha::shell
