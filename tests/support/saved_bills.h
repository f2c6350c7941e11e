#pragma once

// Documents of any kind typed as their windows type them, worked out and saved through the
// kind's store: the lines priced by the kind's rules, a negative quantity a minus line.

#include "engine/entry/entry_lists.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/settled_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lekha::test {

struct TypedLine {
    const char* item;
    double qty;  // below 0: a minus line
    double price;
    double tax = 5;
    double free = 0;
    const char* hsn = "9608";
    const char* unit = "PCS";
    const char* batch = "B1";
    QStringList serials = {};
};

// Who and when of a typed document; no sale type: the kind's own (BREAKAGE on a stock out).
struct TypedHead {
    qint64 number;
    QDate date;
    QString party;
    QString saleType = QString();
    QString partyBill = QString();  // the supplier's own bill number
    double paid = 0;                // at the counter in CASH
};

// The document typed with `typed`'s lines in their batches and worked out, as the window would
// save it.
inline entry::Document typedDocument(const entry::DocKind& kind, const TypedHead& head,
                                     const std::vector<TypedLine>& typed)
{
    const QString saleType = head.saleType.isEmpty() ? saleTypeOf(kind) : head.saleType;
    std::vector<entry::Line> lines;
    for (const TypedLine& t : typed) {
        entry::Line l = saleLine(QString::fromLatin1(t.item), std::abs(t.qty), t.price, t.tax, 0,
                                 QString::fromLatin1(t.batch), saleType);
        l.QTY_SIN = t.qty < 0;
        l.FREE_QTY = t.free;
        l.HSN_CODE = QString::fromLatin1(t.hsn);
        l.IST_UNIT = QString::fromLatin1(t.unit);
        l.serials = t.serials;
        entry::priceLine(l, entry::pricingRules(kind, saleType, 0));
        lines.push_back(l);
    }
    entry::Document d = saleBill(head.number, std::move(lines), saleType);
    d.party.name = head.party;
    // A name no account holds is typed, as the window takes it.
    if (readValue(entry::partyKindOf(workingBooks(), head.party)) == entry::PartyKind::Others)
        d.party.kind = entry::PartyKind::Others;
    d.header.date = head.date;
    d.header.partyBill = head.partyBill;
    if (head.paid > 0)
        d.payments = {{QStringLiteral("CASH"), head.paid, QStringLiteral("Cash in Hands")}};
    EXPECT_EQ(entry::calculate(d, kind), std::nullopt);
    return d;
}

// That document saved by the kind's store; without `post`, as a challan the user chose not to
// post.
inline entry::Document storeTyped(const entry::DocKind& kind, const TypedHead& head,
                                  const std::vector<TypedLine>& typed, bool post = true)
{
    const entry::Document typedDoc = typedDocument(kind, head, typed);
    holdProductsOf(typedDoc);
    const entry::SaveResult saved =
        entry::DocumentStore(kind, test::programContext()).save(typedDoc, kSaleTime, post);
    EXPECT_TRUE(saved.saved) << saved.message.toStdString();
    return saved.document;
}

struct SavedBills : SettledBooks {
    entry::Document save(const entry::DocKind& kind, qint64 number, const QDate& date,
                         std::vector<TypedLine> typed, const QString& saleType = "SGST")
    {
        return storeTyped(kind, {number, date, partyOf(kind), saleType}, typed);
    }

    // The four fixed rates of the bill-wise register.
    void rates(double r1, double r2, double r3, double r4)
    {
        file.exec("UPDATE TAX_MAST SET dtx1_per = ?, dtx2_per = ?, dtx3_per = ?, DTx4_PER = ?",
                  {r1, r2, r3, r4});
    }
};

}  // namespace lekha::test
