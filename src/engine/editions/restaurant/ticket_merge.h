#pragma once

#include "engine/db/books.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/order_kind.h"

#include <QString>

#include <optional>
#include <vector>

namespace lekha::restaurant {

// One open kitchen-order line of a restaurant table (KOT).
struct OpenTicketLine {
    qint64 SL = 0;
    QString ICODE;
    QString ITEM;
    double RATE = 0;
    double QTY = 0;
    double AMOUNT = 0;
    double TAX = 0;
    QString WT_NAME;
    qint64 KOT_NO = 0;
};

// The table's lines that are not billed yet (BLR 0) and have a quantity above 0, in stored
// order, from the kind's table: the kitchen tickets, or (the customer-number merge of the order
// and claim windows, which no control calls) the year's orders or claims.
db::Result<std::vector<OpenTicketLine>> openTicketLines(const db::Books& books, qint64 tableNumber,
                                                        const entry::OrderKind& kind = kKotKind);

// One merged row of a table bill: every line of one item (names compared without letter case)
// at one rate as one row with the first line's serial, code, rate, tax, waiter and ticket, the
// quantities and the stored amounts added; an item at another rate is a row of its own. Listed
// in the first lines' serial order, SL numbered 1, 2, 3. IR is "*" on a taxed row, else a blank.
struct MergedTicketRow : OpenTicketLine {
    QString IR;
};

// The table bill: the merged rows and their totals. The VAT starts from 0 on every bill; the
// rate of the last taxed row is charged on the taxed rows' amounts, added in whole rupees (by
// money::rupees) row by row.
struct TicketBill {
    std::vector<MergedTicketRow> rows;
    double TOT = 0;
    // The discount per cent typed, when its text begins with a number above 0 and is one
    // number as a whole ("5%" is none); else 0.
    double DISP = 0;
    double DISPAM = 0;  // TOT x DISP / 100
    double vatp = 0;    // the tax per cent of the last taxed row
    double vaton = 0;   // the taxed rows' amounts, whole rupees after each
    double vatam = 0;   // vatp x vaton / 100
    double net = 0;     // TOT + vatam - DISPAM, whole rupees
    QString TXTTOT;     // "##,###.00"
    QString TXTTXP;     // vatp, plain
    QString txtnet;     // "##,###.00"
    QString waiter;     // the waiter of the first listed row
};
TicketBill mergeTicketLines(const std::vector<OpenTicketLine>& lines, const QString& discountText);

// A product looked up by its exact name in the year's product table: its
// code, name, price (0 when it has none) and tax (0 when none) into `line`, whose quantity
// stays. Not found: "ITEM  NOT FOUND", and the line is left as it was; the same with the
// failure when the products cannot be read.
inline constexpr const char* kItemNotFound = "ITEM  NOT FOUND";
db::Result<std::optional<QString>> productLineByName(const db::Books& books, const QString& name,
                                                     entry::Line& line);

}  // namespace lekha::restaurant
