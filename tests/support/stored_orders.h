#pragma once

// Orders and warranty claims typed as their window types them and saved through their kind's
// store.

#include "engine/entry/order.h"
#include "engine/entry/order_store.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QDate>

#include <optional>
#include <vector>

namespace lekha::test {

// A grid row of an order: the product, quantity and rate, the amount when typed over (else
// worked out from them), the M R P (tooth) cell.
struct OrderItem {
    const char* item;
    double qty = 1;
    double rate = 10;
    std::optional<double> amount = std::nullopt;
    const char* tooth = "";
};

struct OrderHead {
    qint64 number;
    QDate date;
    QString party;
    QString staff = QString();
};

// The order of `head` with one line per item in PCS.
inline entry::Order typedOrder(const OrderHead& head, const std::vector<OrderItem>& items)
{
    entry::Order o;
    o.number = head.number;
    o.date = head.date;
    o.party.name = head.party;
    o.staff = head.staff;
    for (const OrderItem& i : items) {
        entry::OrderLine l;
        l.ITEM = QString::fromLatin1(i.item);
        l.QTY = i.qty;
        l.RATE = i.rate;
        l.AMOUNT = i.amount.value_or(entry::orderLineAmount(i.qty, i.rate));
        l.unit = QStringLiteral("PCS");
        l.toothNo = QString::fromLatin1(i.tooth);
        o.lines.push_back(l);
    }
    return o;
}

inline void storeOrder(const entry::OrderKind& kind, const entry::Order& o)
{
    const entry::OrderSaveResult saved = entry::OrderStore(kind, test::workingBooks())
                                             .save(o, QStringLiteral("admin"), QTime(10, 0));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

inline void storeOrder(const entry::OrderKind& kind, const OrderHead& head,
                       const std::vector<OrderItem>& items)
{
    storeOrder(kind, typedOrder(head, items));
}

}  // namespace lekha::test
