#pragma once

// The restaurant's kitchen tickets as the ticket window makes them, saved by the ticket store.

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/order.h"
#include "engine/entry/order_store.h"
#include "support/made_masters.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include <vector>

namespace lekha::test {

// A ticket's grid row: the item under the code 7, its amount worked out in whole rupees.
inline entry::OrderLine ticketLine(const char* item, double qty, double rate, double tax = 0)
{
    entry::OrderLine l;
    l.ICODE = QStringLiteral("7");
    l.ITEM = QString::fromLatin1(item);
    l.QTY = qty;
    l.RATE = rate;
    l.AMOUNT = entry::wholeRupeeAmount(qty, rate).value_or(0);
    l.TAX = tax;
    return l;
}

// Ticket `number` of table `table` on 15 June 2024, the waiter Ramu, open.
inline void storeTicket(qint64 number, qint64 table, std::vector<entry::OrderLine> lines)
{
    entry::Order o;
    o.number = number;
    o.date = QDate(2024, 6, 15);
    o.table = table;
    o.staff = QStringLiteral("Ramu");
    o.lines = std::move(lines);
    QStringList names;
    for (const entry::OrderLine& l : o.lines)
        names << l.ITEM;
    holdProducts(names);
    const entry::OrderSaveResult saved =
        entry::OrderStore(restaurant::kKotKind, workingBooks()).save(o, QString(), QTime(19, 0));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace lekha::test
