/*
 * Turns amounts and numbers into display text that does not follow the machine's locale. Most
 * functions take their digits from money, passing the third decimal from which the paise are
 * raised, and add separators and sign here. groupedAmountText works on the double itself and drops
 * the fraction. Infinity and NaN give an empty text, or no value there.
 */
#include "engine/base/format.h"

#include "engine/base/money.h"

#include <bit>
#include <cmath>

namespace lekha::format {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

QString trimBlanks(const QString& text)
{
    return trimTrailingBlanks(trimLeadingBlanks(text));
}

QString trimLeadingBlanks(const QString& text)
{
    qsizetype from = 0;
    while (from < text.size() && text.at(from) == u' ')
        ++from;
    return text.mid(from);
}

// The view points into the caller's characters, which must outlive it.
QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype to = text.size();
    while (to > 0 && text.at(to - 1) == u' ')
        --to;
    return text.left(to);
}

QString trimTrailingBlanks(const QString& text)
{
    return text.left(withoutTrailingBlanks(text).size());
}

namespace {

// Last three digits, then groups of two going left.
QString indianGrouping(const QString& digits)
{
    const qsizetype n = digits.size();
    QString grouped;
    grouped.reserve(n + n / 2);
    for (qsizetype i = 0; i < n; ++i) {
        grouped += digits[i];
        const qsizetype right = n - 1 - i;  // digits still to come
        // 1234567 gets a comma with 5 and with 3 digits still to come: 12,34,567.
        if (right >= 3 && (right - 3) % 2 == 0)
            grouped += u',';
    }
    return grouped;
}

}  // namespace

std::optional<QString> groupedAmountText(double amount, GroupedForm form)
{
    // NaN passes both comparisons, so it needs its own test; the bounds also keep the cast to
    // qint64 in range.
    if (!std::isfinite(amount) || amount < 0 || amount >= 100000000)
        return std::nullopt;
    const auto whole = qint64(std::floor(amount));
    const QString text = indianGrouping(QString::number(whole));
    if (form == GroupedForm::Grid || whole < 100000)
        return text + QStringLiteral(".00");
    return text;
}

QString amountText(double amount)
{
    if (!std::isfinite(amount))
        return {};
    money::PaiseDigits p;
    money::toPaiseDigits(amount, 6, p);
    // Written into one buffer: the ledgers make a text per row.
    char16_t text[sizeof p.whole * 3 / 2 + 4];
    int n = 0;
    // toPaiseDigits has already cleared the sign of an amount that cuts to zero.
    if (p.negative)
        text[n++] = u'-';
    for (int i = 0; i < p.size; ++i) {
        text[n++] = char16_t(p.whole[i]);
        const int right = p.size - 1 - i;  // digits still to come
        if (right >= 3 && (right - 3) % 2 == 0)
            text[n++] = u',';
    }
    text[n++] = u'.';
    text[n++] = char16_t(u'0' + p.paise / 10);
    text[n++] = char16_t(u'0' + p.paise % 10);
    return QString(reinterpret_cast<const QChar*>(text), n);
}

QString numberText(double number)
{
    QString text = money::plainText(number);
    if (text.isEmpty())
        return text;
    // Steps over the minus sign, so "-0.5" loses its zero and becomes "-.5"; a plain "0" has no
    // point and keeps its digit.
    const qsizetype lead = number < 0 ? 1 : 0;
    if (text.mid(lead, 2) == u"0.")
        text.remove(lead, 1);
    return number < 0 ? text : u' ' + text;
}

QString pointMaskText(double amount)
{
    if (!std::isfinite(amount))
        return {};
    const money::Paise p = money::toPaise(amount, 5);
    QString text = p.whole == u"0" ? QString() : p.whole;
    text += u'.';
    if (p.paise != 0) {
        QString decimals = QString::number(p.paise).rightJustified(2, u'0');
        // 50 paise shorten to ".5", while 5 paise, padded to "05", stay ".05".
        if (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += decimals;
    }
    return p.negative ? u'-' + text : text;
}

QString threesMaskText(double amount)
{
    if (!std::isfinite(amount))
        return {};
    const money::Paise p = money::toPaise(amount, 5);
    QString grouped;
    if (p.whole != u"0") {
        qsizetype end = p.whole.size();
        // Stopping at three digits avoids a leading comma: 123456 gives ",456", then "123" in
        // front.
        while (end > 3) {
            grouped.prepend(u',' + p.whole.mid(end - 3, 3));
            end -= 3;
        }
        grouped.prepend(p.whole.left(end));
    }
    const QString text = grouped + u'.' + QString::number(p.paise).rightJustified(2, u'0');
    return p.negative ? u'-' + text : text;
}

QString threesText(double amount)
{
    QString text = threesMaskText(amount);
    // The mask text has its point first only below one rupee: "-.50" takes the zero at index 1.
    // The size test covers the empty text.
    const qsizetype point = text.startsWith(u'-') ? 1 : 0;
    if (text.size() > point && text.at(point) == u'.')
        text.insert(point, u'0');
    return text;
}

const QString& SharedTexts::operator()(double amount)
{
    const auto key = std::bit_cast<quint64>(amount);
    auto it = m_texts.find(key);
    if (it == m_texts.end())
        it = m_texts.emplace(key, m_text(amount)).first;
    // A later insertion may rehash the map, but references to its elements stay valid.
    return it->second;
}

}  // namespace lekha::format
