#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/order_kind.h"

#include <QStringList>

#include <vector>

namespace lekha::entry {

// One row of the open-orders list under an order window's grid: a line of an open order (the
// date and customer on an order's first row only) or the total row after an order's lines.
struct OpenListRow {
    enum Kind { FirstLine, FurtherLine, Total };
    Kind kind = FirstLine;
    bool last = false;  // the list's last total row
    // Columns 1 on: DATE, CUSTOMER NAME, number, ITEM, M R P, SERIAL NO, UNIT, PRICE, then
    // STAFF, or a claim's LAB, WARRANTY NO and VERFICATION CODE.
    QStringList cells;
};

// The open lines (BLR below 1) of the working year's orders of the kind, by number, each order
// closed by "TOTAL ITEM = n". A staff name equal to the order's customer is left out. None when
// nothing is open; the failure (heading the kind's unreadableMessage) when the table cannot be
// read.
db::Result<std::vector<OpenListRow>> openListRows(const db::Books& books, const OrderKind& kind);

}  // namespace lekha::entry
