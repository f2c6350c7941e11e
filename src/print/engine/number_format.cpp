/*
 * Formats numbers by a layout's mask and reads numbers back out of text. formatNumber() rounds
 * first and then builds its result as text, from bare digits through padding and commas to the
 * sign. The two readers differ in strictness: readWholeNumber() decides whether formatValue() may
 * reformat a text, while isFigure() also takes commas and leading zeros, so that figureValue() can
 * add up text that is already formatted.
 */
#include "print/engine/number_format.h"

#include <cmath>

namespace lekha::print {

namespace {

struct Mask {
    bool grouped = false;
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// Counts the signs on each side of the point without regard to their order. "#,##0.0#" gives
// grouping, at least one whole digit and one to two decimals; "#" has no 0 and so asks for no
// whole digit at all.
Mask readMask(const QString& format)
{
    Mask m;
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? format : format.left(point);
    m.grouped = whole.contains(QLatin1Char(','));
    m.minWhole = static_cast<int>(whole.count(QLatin1Char('0')));
    if (point >= 0) {
        const QString decimals = format.mid(point + 1);
        m.minDecimals = static_cast<int>(decimals.count(QLatin1Char('0')));
        m.maxDecimals = m.minDecimals + static_cast<int>(decimals.count(QLatin1Char('#')));
    }
    return m;
}

double roundHalfAway(double value, int decimals)
{
    // 15 significant digits first: the binary value of 1.005 lies just below it.
    const double scaled = QString::number(value * std::pow(10.0, decimals), 'g', 15).toDouble();
    // For 1.005 and two decimals the product 100.49999999999999 has become 100.5 by now, so
    // round() gives 101 and the result is 1.01.
    return std::round(scaled) / std::pow(10.0, decimals);
}

QString grouped(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts from the right, so 1234567 gets its commas before the 2 and the 5; i > 0 keeps a
        // comma from leading 123456.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

}  // namespace

QString formatNumber(double value, const QString& format)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Mask m = readMask(format);
    const double rounded = roundHalfAway(value, m.maxDecimals);
    // Takes the absolute value, since the padding and grouped() expect digits alone.
    QString text = QString::number(std::fabs(rounded), 'f', m.maxDecimals);
    qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    QString decimals = point < 0 ? QString() : text.mid(point + 1);
    while (decimals.size() > m.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    // With this, 0.5 through "#.0" shows .5 and 0 through "#" shows nothing.
    if (whole == QLatin1String("0") && m.minWhole == 0)
        whole.clear();
    // Padding comes before the commas, so 7 through "0,000" becomes 0007 and then 0,007.
    while (whole.size() < m.minWhole)
        whole.prepend(QLatin1Char('0'));
    if (m.grouped)
        whole = grouped(whole);
    QString out = decimals.isEmpty() ? whole : whole + QLatin1Char('.') + decimals;
    // Asks the rounded value: -0.004 through "0.00" has become zero and shows no minus.
    if (rounded < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

std::optional<double> readWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    const qsizetype wholeStart = i;
    // isDigit() also accepts the digits of other scripts; the limit of 128 keeps to 0 to 9.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    qsizetype decimalDigits = 0;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype start = i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        decimalDigits = i - start;
    }
    if (i != t.size() || wholeDigits + decimalDigits == 0)
        return std::nullopt;
    // Refuses "0401" but lets "0" and "0.5" through.
    if (wholeDigits > 1 && t[wholeStart] == QLatin1Char('0'))
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

bool isFigure(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    auto digit = [&](qsizetype at) {
        return at < t.size() && t[at].isDigit() && t[at].unicode() < 128;
    };
    const qsizetype wholeStart = i;
    // A comma counts only between two digits, and the group sizes are not checked: "1,23,456"
    // passes, "1,,2" does not.
    while (digit(i) || (i > wholeStart && i < t.size() && t[i] == QLatin1Char(',') && digit(i + 1)))
        ++i;
    const bool whole = i > wholeStart;
    bool decimals = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (digit(i)) {
            ++i;
            decimals = true;
        }
    }
    return i == t.size() && (whole || decimals);
}

namespace {

bool isNumber(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
           type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong;
}

}  // namespace

std::optional<double> figureValue(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    if (isNumber(value))
        return value.toDouble();
    QString text = value.toString();
    if (!isFigure(text))
        return std::nullopt;
    bool ok = false;
    const double v = text.remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString formatValue(const QVariant& value, const QString& format, bool isCode)
{
    if (value.isNull() || !value.isValid())
        return {};
    const bool number = isNumber(value);
    // Comes before the number test, so a code is left alone even when its value is numeric.
    if (format.isEmpty() || isCode)
        return value.toString();
    if (number)
        return formatNumber(value.toDouble(), format);
    const QString text = value.toString();
    if (const auto v = readWholeNumber(text))
        return formatNumber(*v, format);
    return text;
}

}  // namespace lekha::print
