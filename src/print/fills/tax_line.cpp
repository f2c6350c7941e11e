/*
 * Words the tax line from the sale type and the rate slots. The first four letters decide the rate
 * listing, so "IGST" with any tail takes it, while the other two types must match whole.
 */
#include "print/fills/tax_line.h"

#include "engine/base/format.h"
#include "engine/base/money.h"

namespace lekha::print {

QString TAXPRINT(const QString& saleType, const entry::TaxSummary& summary)
{
    const QString path = saleType.left(4);
    if (path == u"IGST" || path == u"SGST") {
        QString line;
        for (int n = 0; n < entry::TaxSummary::kSlots; ++n) {
            const entry::TaxSlot& s = summary.rates[n];
            // Slot 1 counts by its rate alone, so it prints even with no tax, while a later slot
            // with a rate but no tax is left out.
            const bool takesPart = n == 0 ? s.DTX_PER > 0 : s.DTX_PER > 0 && s.DTX_AMT > 0;
            if (!takesPart)
                continue;
            line += (n == 0 ? QStringLiteral("Sale") : QStringLiteral(",")) +
                    QStringLiteral(" @ ") + money::plainText(s.DTX_PER + s.TXP_PER) +
                    QStringLiteral(" % on ") + format::pointMaskText(s.DTX_ON) +
                    QStringLiteral(" GST = ") + format::pointMaskText(s.DTX_AMT + s.TXP_AMT);
        }
        return line;
    }
    if (saleType == u"STOCK TRANSFER")
        return saleType;
    if (saleType == u"CST")
        return QStringLiteral("Sale Against Form C");
    return {};
}

}  // namespace lekha::print
