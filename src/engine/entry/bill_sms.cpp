#include "engine/entry/bill_sms.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/entry/doc_kind.h"

namespace lekha::entry {

std::optional<QString> billSmsText(const Document& doc, const QString& company, qint16 D_AUTO_SMS,
                                   qint16 D_SMS_PROD, const DocKind& kind)
{
    if (D_AUTO_SMS <= 0)
        return std::nullopt;
    const QString& name = doc.party.name;
    QString text = name == QLatin1String(kWalkInName)
                       ? QStringLiteral("Hi thanks for choosing ") + company
                       : QStringLiteral("Hi ") + format::trimBlanks(name) +
                             QStringLiteral(" thanks for choosing ") + company;
    if (D_SMS_PROD > 0) {
        text += QString::fromLatin1(kind.texts.smsNumberWords) +
                QString::number(doc.header.number) + QStringLiteral(", Product :- ");
        // Every line after the first grid row starts with its comma, also after a first line
        // of no quantity, which adds nothing itself.
        for (int i = 0; i < doc.lineCount(); ++i) {
            const Line& l = doc.lines[size_t(i)];
            if (l.QTY > 0)
                text += (i > 0 ? QStringLiteral(",") : QString()) + l.ITEM + u'-' +
                        money::plainText(l.QTY);
        }
        // "/=" closes a figure in whole rupees: the bill's amount as it was issued.
        text += QString::fromLatin1(kind.texts.smsTotalWords) +
                money::plainText(books::issuedAmount(doc.totals.NETTOT)) + QStringLiteral("/=");
    }
    return text;
}

}  // namespace lekha::entry
