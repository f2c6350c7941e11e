#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/entry/order_kind.h"
#include "engine/registers/lists/grouped_rows.h"

#include <QString>

namespace lekha::registers {

// One of the two lists of orders: the order list (FRMODLIST) or the warranty-claim list
// (FRMWRLIST), the kind of document it lists and opens.
struct OrderListKind {
    const entry::OrderKind* kind;
    const char* tag;      // "FRMODLIST", also the window's name
    const char* caption;  // the window's title: "REPORT"
    const char* heading;  // "LIST OF ORDER"
    bool claims;          // columns 9 to 11 hold the lab, warranty and verification numbers
};

// The list a caller tag names, compared exactly; nullptr for any other tag.
const OrderListKind* orderListKindOf(const QString& callerForm);

// An order or claim list as its grid shows it: `totalRows` are the TOTAL rows (coloured in
// columns 1 to 11), `grandTotalRow` and `summaryTotalRow` the rows of the GRAND TOTAL and of
// the summary's TOTAL.
struct OrderSheet {
    GroupedSheet grouped;
    int grandTotalRow = 0;
    int summaryTotalRow = 0;
};

// The lines of the period (of one party when `party`, trimmed, is not empty) by number, a
// document's lines together: date, billing mark and number (two blanks between them, one on
// the party box's rebuild) and customer on its first row, a TOTAL row after each, the last one
// below an empty row, then the GRAND TOTAL; then the item-wise summary: every product of the
// master by name, zeros too (a line of a name the master does not hold counts in no row and in
// no TOTAL); then END. Each first row opens its document, unless the document is cancelled.
// Quantities are whole and grouped, rates and amounts in the mask "#,##,###.00", the totals
// and the summary's figures plain number text (no TOTAL of a list without lines nor of a
// summary without products).
OrderSheet orderList(const db::Books& books, const OrderListKind& list, const books::Period& period,
                     const QString& party, bool ascending, ListBuild build = ListBuild::Load);

}  // namespace lekha::registers
