#include "engine/base/money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace lekha::money {

namespace {

// The significant digits of a finite, non-zero amount's size, correctly rounded to 15 and
// without trailing zeros, never in the machine's locale (printf would write a "," in some).
struct Digits {
    char digits[15];
    int size;
    int point;  // digits before the decimal point; zero or less below one
    char at(int i) const { return i >= 0 && i < size ? digits[i] : '0'; }
};

Digits digitsOf(double amount)
{
    // "d.dddddddddddddde+XX"
    char buf[40] = {};
    std::to_chars(buf, buf + sizeof buf - 1, std::fabs(amount), std::chars_format::scientific, 14);
    Digits d;
    d.digits[0] = buf[0];
    std::memcpy(d.digits + 1, buf + 2, 14);
    d.size = 15;
    while (d.size > 1 && d.digits[d.size - 1] == '0')
        --d.size;
    d.point = std::atoi(buf + 17) + 1;
    return d;
}

}  // namespace

QString plainText(double amount)
{
    if (!std::isfinite(amount))
        return {};
    if (amount == 0)
        return QStringLiteral("0");

    const Digits d = digitsOf(amount);
    const QString digits = QString::fromLatin1(d.digits, d.size);
    QString text;
    if (d.point <= 0)
        text = QStringLiteral("0.") + QString(-d.point, u'0') + digits;
    else if (d.point >= d.size)
        text = digits + QString(d.point - d.size, u'0');
    else
        text = digits.left(d.point) + u'.' + digits.mid(d.point);
    return amount < 0 ? u'-' + text : text;
}

void toPaiseDigits(double amount, int roundUpFrom, PaiseDigits& p)
{
    p.negative = false;
    p.paise = 0;
    p.size = 1;
    p.whole[0] = '0';
    if (!std::isfinite(amount) || amount == 0)
        return;
    // Read off the digits themselves: the ledgers cut every running balance.
    const Digits d = digitsOf(amount);
    p.negative = amount < 0;
    if (d.point > 0) {
        p.size = d.point;
        for (int i = 0; i < d.point; ++i)
            p.whole[i] = d.at(i);
    }
    p.paise = (d.at(d.point) - '0') * 10 + (d.at(d.point + 1) - '0');
    if (d.at(d.point + 2) - '0' >= roundUpFrom && ++p.paise == 100) {
        p.paise = 0;
        int i = p.size - 1;
        for (; i >= 0 && p.whole[i] == '9'; --i)
            p.whole[i] = '0';
        if (i >= 0) {
            ++p.whole[i];
        } else {
            std::memmove(p.whole + 1, p.whole, size_t(p.size));
            p.whole[0] = '1';
            ++p.size;
        }
    }
    if (p.paise == 0 && p.size == 1 && p.whole[0] == '0')
        p.negative = false;
}

Paise toPaise(double amount, int roundUpFrom)
{
    PaiseDigits d;
    toPaiseDigits(amount, roundUpFrom, d);
    return {d.negative, QString::fromLatin1(d.whole, d.size), d.paise};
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
    // Away from a half rupee the 15-digit normalisation cannot change the result: no text.
    if (const double a = std::fabs(amount); a < 1e13) {
        const double whole = std::trunc(a);
        if (std::fabs(a - whole - 0.5) > 1e-9 + a * 1e-13) {
            const double value = a - whole > 0.5 ? whole + 1 : whole;
            return value == 0 ? 0 : amount < 0 ? -value : value;
        }
    }
    // the paise cut, never raised: rounding twice would take 0.495 to 0.50 and then to 1
    const Paise p = toPaise(amount, 10);
    double value = p.whole.toDouble();
    if (p.paise >= 50)
        value += 1;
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
        const double fraction = std::fabs(x - std::trunc(x));
        if (std::fabs(fraction - 0.5) > 1e-9 + std::fabs(x) * 1e-13)
            return std::llround(x);
    }
    const Paise p = toPaise(amount, 5);
    const qint64 n = p.whole.toLongLong() * 100 + p.paise;
    return p.negative ? -n : n;
}

double single(double figure)
{
    return QString::number(double(float(figure)), 'g', 7).toDouble();
}

}  // namespace lekha::money
