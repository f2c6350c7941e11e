/*
 * Names a bill, fee bill or order in one line of text through a shared formatter, and the question
 * functions put that line below the question they are given.
 */
#include "engine/entry/bill_named.h"

#include "engine/base/format.h"

namespace lekha::entry {

namespace {

// A `form` of its own must take number, date, party and amount as %1 to %4. The one arg call fills
// all four together, so a party name that itself holds "%1" is printed as it stands.
QString named(qint64 number, const QDate& date, const QString& partyName, double net,
              const char* form = "BILL NO %1  DATE %2  PARTY %3  NET %4")
{
    // Trimmed first, so a name of blanks alone also gives "-".
    const QString party = partyName.trimmed();
    return QString::fromLatin1(form).arg(
        QString::number(number), date.toString(QStringLiteral("dd/MM/yyyy")),
        party.isEmpty() ? QStringLiteral("-") : party, format::amountText(net));
}

}  // namespace

QString billNamed(const Document& doc)
{
    return named(doc.header.number, doc.header.date, doc.party.name, doc.totals.NETTOT);
}

QString billNamed(const FeeBill& bill)
{
    return named(bill.number, bill.date, bill.name, bill.figures().net);
}

QString orderNamed(const Order& order)
{
    return named(order.number, order.date, order.party.name, orderTotals(order, 0, 0).TOT,
                 "ORDER NO %1  DATE %2  PARTY %3  TOTAL %4");
}

QString questionNaming(const char* question, const Document& doc)
{
    return QString::fromLatin1(question) + u'\n' + billNamed(doc);
}

QString questionNaming(const char* question, const FeeBill& bill)
{
    return QString::fromLatin1(question) + u'\n' + billNamed(bill);
}

QString questionNaming(const char* question, const Order& order)
{
    return QString::fromLatin1(question) + u'\n' + orderNamed(order);
}

}  // namespace lekha::entry
