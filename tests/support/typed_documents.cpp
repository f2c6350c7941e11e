/*
 * Fills a bill of the given kind and works out its totals, ready to be saved.
 */
#include "support/typed_documents.h"

#include "engine/entry/doc_kind.h"

namespace lekha::test {

entry::Document TypedBooks::typed(const entry::DocKind& kind, const QString& saleType, bool serial)
{
    entry::Document d = kindBill(kind, 1, typedLines(kind, saleType, serial));
    d.header.saleType = saleType;
    fillPartyDetails(d.party);
    d.header.partyBill = QStringLiteral("R-17");
    d.sundries = {freight(10)};
    // A kind with a payment grid gets two payments, 150 in all; the others take only the 100 in
    // cash.
    if (kind.payment.grid)
        d.payments = {{QStringLiteral("CASH"), 100, QStringLiteral("Cash in Hands")},
                      {QString::fromLatin1(kBank), 50, QStringLiteral("Bank Accounts")}};
    else
        d.payments = {{QStringLiteral("CASH"), 100, QStringLiteral("Cash in Hands")}};
    d.notes.lines[0] = QStringLiteral("Deliver by noon");
    d.notes.lines[1] = QStringLiteral("Fragile");
    for (int i = 0; i < entry::BillInformation::kValues; ++i)
        d.information.values[size_t(i)] = QStringLiteral("INFO %1").arg(i + 1);
    // Comes after the lines and the sundry, which the totals take in: an SGST sale gives 350 - 20
    // discount + 28 tax + 10 freight = 368.
    EXPECT_EQ(entry::calculate(d, kind), std::nullopt);
    return d;
}

}  // namespace lekha::test
