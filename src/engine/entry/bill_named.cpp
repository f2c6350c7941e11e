#include "engine/entry/bill_named.h"

#include "engine/shell/format.h"

namespace lekha::entry {

QString billNamed(const Document& doc)
{
    const QString party = doc.party.name.trimmed();
    return QStringLiteral("BILL NO %1  DATE %2  PARTY %3  NET %4")
        .arg(QString::number(doc.header.number),
             doc.header.date.toString(QStringLiteral("dd/MM/yyyy")),
             party.isEmpty() ? QStringLiteral("-") : party, format::amountText(doc.totals.NETTOT));
}

QString questionNaming(const char* question, const Document& doc)
{
    return QString::fromLatin1(question) + u'\n' + billNamed(doc);
}

}  // namespace lekha::entry
