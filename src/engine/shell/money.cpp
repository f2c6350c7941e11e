/*
 * Rounds money by its decimal text of 15 significant digits instead of its binary value, so 1.005,
 * held as slightly less, still becomes 1.01. plainText writes that text and toPaise cuts it into
 * whole and paise; r2, rupees and paise build on the two. paise works in binary where the result
 * cannot be in doubt and turns to the text near a half.
 */
#include "engine/shell/money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace lekha::money {

namespace {

// Adds one to a string of decimal digits.
void increment(QString& digits)
{
    // Trailing nines turn to 0 and carry left: 199 becomes 200, and 999 runs out of digits and
    // gets a 1 in front, 1000.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = u'0';
    }
    digits.prepend(u'1');
}

}  // namespace

QString plainText(double amount)
{
    if (!std::isfinite(amount))
        return {};
    if (amount == 0)
        return QStringLiteral("0");

    // "d.dddddddddddddde+XX": the value correctly rounded to 15 significant digits, never in
    // the machine's locale (printf would write a "," in some).
    char buf[40] = {};
    std::to_chars(buf, buf + sizeof buf - 1, std::fabs(amount), std::chars_format::scientific, 14);
    QString digits = QChar(QLatin1Char(buf[0]));
    digits += QLatin1String(buf + 2, 14);
    // The digit, the point, 14 decimals and the "e" fill places 0 to 16, so the exponent's sign is
    // at 17; the zeroed last byte ends the text for atoi.
    const int exponent = std::atoi(buf + 17);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const int point = exponent + 1;  // digits before the decimal point
    QString text;
    // For 0.05 the digits are "5" and point is -1, giving "0." + "0" + "5"; 1500 is "15" with
    // point 4, so two zeros follow; 12.5 is "125" split after 2.
    if (point <= 0)
        text = QStringLiteral("0.") + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), u'0');
    else
        text = digits.left(point) + u'.' + digits.mid(point);
    return amount < 0 ? u'-' + text : text;
}

// The third decimal decides: with roundUpFrom 5 a half goes away from zero, with 10 no digit
// reaches it and the rest is cut.
Paise toPaise(double amount, int roundUpFrom)
{
    QString text = plainText(amount);
    Paise p;
    if (text.isEmpty()) {
        p.whole = QStringLiteral("0");
        return p;
    }
    if (text.startsWith(u'-')) {
        p.negative = true;
        text.remove(0, 1);
    }
    const qsizetype dot = text.indexOf(u'.');
    p.whole = dot < 0 ? text : text.left(dot);
    const QString decimals = (dot < 0 ? QString() : text.mid(dot + 1)) + QStringLiteral("000");
    p.paise = (decimals[0].digitValue() * 10) + decimals[1].digitValue();
    // 0.995 gives 99 paise and a third digit of 5; the 100 becomes 0 paise and carries into the
    // whole, 1.00.
    if (decimals[2].digitValue() >= roundUpFrom && ++p.paise == 100) {
        p.paise = 0;
        increment(p.whole);
    }
    // -0.001 rounds to nothing and must not keep its minus.
    if (p.paise == 0 && p.whole == u"0")
        p.negative = false;
    return p;
}

double r2(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    // below 2^53 paise the quotient is the double nearest the decimal text, as the text path gives
    if (std::fabs(amount) < 1e13)
        return double(paise(amount)) / 100;
    const Paise p = toPaise(amount, 5);
    const double value =
        QString(p.whole + u'.' + QString::number(p.paise).rightJustified(2, u'0')).toDouble();
    return p.negative ? -value : value;
}

double rupees(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    // the paise cut, never raised: rounding twice would take 0.495 to 0.50 and then to 1
    const Paise p = toPaise(amount, 10);
    double value = p.whole.toDouble();
    if (p.paise >= 50)
        value += 1;
    // Keeps -0.3 from coming back as a negative zero.
    if (value == 0)
        return 0;
    return p.negative ? -value : value;
}

bool isAmount(double amount)
{
    return std::isfinite(amount) && std::fabs(amount) < kAmountLimit;
}

qint64 paise(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    const double x = amount * 100;
    if (std::fabs(x) < 1e15) {
        // Near a half the product may fall on the wrong side. The margin grows with x, as the
        // error of a double does; from about 5e12 paise it covers every fraction, so the text
        // decides.
        const double fraction = std::fabs(x - std::trunc(x));
        if (std::fabs(fraction - 0.5) > 1e-9 + std::fabs(x) * 1e-13)
            return std::llround(x);
    }
    const Paise p = toPaise(amount, 5);
    const qint64 n = p.whole.toLongLong() * 100 + p.paise;
    return p.negative ? -n : n;
}

}  // namespace lekha::money
