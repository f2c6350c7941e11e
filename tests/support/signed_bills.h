#pragma once

// The bills whose stored lines the registers and lists misread: a sale with a minus line and a
// line discount on either pricing side, built as the windows build them and saved by the stores.

#include "engine/entry/pricing.h"
#include "support/made_masters.h"
#include "support/settled_books.h"
#include "support/working_books.h"

namespace lekha::test {

// A line of `item` priced as the kind's window prices it (a GST sale type, tax on the amount
// before discount): `tax` per cent, `discount` per cent off, a minus line when `minus`.
inline entry::Line pricedLine(const entry::DocKind& kind, const QString& item, double qty,
                              double price, double tax, double discount = 0, bool minus = false)
{
    entry::Line l = saleLine(item, qty, price, tax, discount);
    l.QTY_SIN = minus;
    entry::priceLine(l, entry::pricingRules(kind, saleTypeOf(kind), 0));
    return l;
}

struct SignedBills : SettledBooks {
    SignedBills()
    {
        MadeProduct rice = madeProduct(QStringLiteral("RIC"), QStringLiteral("Rice"));
        rice.unit = QStringLiteral("KG");
        rice.hsn = QStringLiteral("1006");
        rice.tax = 18;
        addProduct(rice);
        addBatch(file, QStringLiteral("Rice"), QStringLiteral("B1"), 1000000);
    }

    // Pen 10 x 100 at 18 % with a minus line of 2: taxable 800, tax 72 + 72, net 944.
    entry::SaveResult penWithMinusLine(const entry::DocKind& kind, qint64 number)
    {
        const QString pen = QStringLiteral("Pen");
        return saveBill(kind, kindBill(kind, number,
                                       {pricedLine(kind, pen, 10, 100, 18),
                                        pricedLine(kind, pen, 2, 100, 18, 0, true)}));
    }

    // Rice 10 x 100 less 10 % at 18 %: taxable 900, tax 162, stored net 1,062.
    entry::SaveResult riceLessTenPerCent(const entry::DocKind& kind, qint64 number)
    {
        entry::Line rice = pricedLine(kind, QStringLiteral("Rice"), 10, 100, 18, 10);
        rice.HSN_CODE = QStringLiteral("1006");
        rice.IST_UNIT = QStringLiteral("KG");
        return saveBill(kind, kindBill(kind, number, {rice}));
    }

    double storedNet(const entry::DocKind& kind, qint64 number)
    {
        return file
            .scalar(QStringLiteral("SELECT NET_AMOUNT FROM %1 WHERE BILL_NO = ?")
                        .arg(entry::kindTable(test::workingBooks(), kind, kind.headerTable)),
                    {number})
            .toDouble();
    }
};

}  // namespace lekha::test
