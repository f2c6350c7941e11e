#include "engine/entry/signed_lines.h"

#include "engine/entry/doc_kinds.h"

namespace lekha::books {

QString lineSign(const entry::DocKind& kind, const QString& alias)
{
    const QString of = alias.isEmpty() ? QString() : alias + u'.';
    // A cancelled bill keeps some figures of its lines (the discount, the split taxes): it
    // counts nothing.
    const QString cancelled = QStringLiteral("%1BL_REM = 'CANCEL' THEN 0").arg(of);
    if (!entry::storesSign(kind))
        return QStringLiteral("(CASE WHEN %1 ELSE 1 END)").arg(cancelled);
    return QStringLiteral("(CASE WHEN %1 WHEN %2D_QTY_SIN = '-' THEN -1 ELSE 1 END)")
        .arg(cancelled, of);
}

QString signedLines(const db::Books& books, const entry::DocKind& kind)
{
    const QString s = lineSign(kind);
    // Where the amount is before the discount the net takes the discount off; elsewhere the
    // amount is the net and the discount was taken inside it.
    const bool amountBeforeDiscount = kindPricing(kind) == entry::PricingSide::Sale;
    const QString discountOff =
        amountBeforeDiscount ? QStringLiteral("COALESCE(DDIS_AMT, 0)") : QStringLiteral("0");
    const QString net = amountBeforeDiscount ? QStringLiteral("(AMOUNT - COALESCE(DDIS_AMT, 0))")
                                             : QStringLiteral("AMOUNT");
    const QString gross = amountBeforeDiscount ? QStringLiteral("AMOUNT")
                                               : QStringLiteral("(AMOUNT + COALESCE(DDIS_AMT, 0))");
    return QStringLiteral(
               "(SELECT rowid AS rowid, *, %1 AS LINE_SIGN, %1 * QTY AS SIGNED_QTY, "
               "%1 * DIT_SL AS SIGNED_FREE, %1 * DPR_EX_TX_AMT AS SIGNED_TAXABLE, "
               "%1 * DTAX_AMT AS SIGNED_TAX, %1 * D_CGST_AMT AS SIGNED_CGST, "
               "%1 * D_SGST_AMT AS SIGNED_SGST, %1 * AMOUNT AS SIGNED_AMOUNT, "
               "%1 * %2 AS SIGNED_DISCOUNT, %1 * %3 AS SIGNED_NET, "
               "%1 * DDIS_AMT AS SIGNED_LINE_DISCOUNT, %1 * %4 AS SIGNED_GROSS, "
               "%1 * DBFD_RATE * QTY AS SIGNED_RATE_AMOUNT FROM %5)")
        .arg(s, discountOff, net, gross, entry::kindTable(books, kind, kindLineTable(kind)));
}

}  // namespace lekha::books
