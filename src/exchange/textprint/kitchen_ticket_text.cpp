#include "exchange/textprint/kitchen_ticket_text.h"

#include "exchange/textprint/text_file.h"

namespace lekha::exchange {
namespace {

// d x hundredths / 100 to a whole number, a half to the even one: worked in whole numbers so
// that 10 x 1.85 is 18.5 exactly and goes to 18.
int evenRounded(int d, int hundredths)
{
    const int n = d * hundredths;
    int whole = n / 100;
    const int rest = n % 100;
    if (rest > 50 || (rest == 50 && whole % 2 != 0))
        ++whole;
    return whole;
}

// The blanks before the tooth number after a description of `length` characters (up to 22).
int shortPad(int length)
{
    const int d = 22 - length;
    if (d >= 19)
        return evenRounded(d, 175);
    if (d >= 13)
        return evenRounded(d, 170);
    if (d >= 8)
        return evenRounded(d, 185);
    if (d >= 4)
        return evenRounded(d, 285);
    if (d >= 1)
        return evenRounded(d, 300);
    return 1;  // 0.52 rounded
}

// The blanks after the first 22 characters of a longer description cut at a blank.
int longPad(int length)
{
    const int d = length - 22;
    if (d >= 13)
        return evenRounded(d, 170);
    if (d >= 8)
        return evenRounded(d, 185);
    if (d >= 4)
        return evenRounded(d, 200);
    return 1;
}

}  // namespace

QStringList kitchenTicketLines(const KitchenTicketText& ticket)
{
    const QString rule(30, QLatin1Char('='));
    QStringList lines;
    lines << blanks(12) + QStringLiteral("KOT") << QString()
          << blanks(5) + QStringLiteral("Kot No") + blanks(2) + ticket.number + blanks(10) +
                 QStringLiteral("Table") + blanks(2) + ticket.table
          << QString()
          << blanks(5) + QStringLiteral("Date  ") + ticket.date + QLatin1Char(' ') + ticket.time
          << rule
          << blanks(5) + QStringLiteral("Sl.") + blanks(5) + QStringLiteral("Particulars") +
                 blanks(22) + QStringLiteral("Qty")
          << rule;
    int r = 0;
    for (const QStringList& row : ticket.rows) {
        const QString text = row.value(0);
        if (text.trimmed().isEmpty())
            break;
        ++r;
        const QString tooth = row.value(1);
        const QString lead = blanks(5) + QString::number(r) + blanks(4);
        const int length = int(text.size());
        if (length <= 22) {
            lines << lead + text + blanks(5) + blanks(shortPad(length)) + tooth;
            continue;
        }
        const bool cutAtBlank = text.at(21) == QLatin1Char(' ');
        lines << lead + text.left(22) + blanks(5) + (cutAtBlank ? blanks(longPad(length)) : QString()) +
                     tooth;
        lines << blanks(11) + text.mid(22);
    }
    lines << rule;
    return lines;
}

}  // namespace lekha::exchange
