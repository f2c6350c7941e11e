#pragma once

#include "engine/db/books.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>

#include <vector>

namespace lekha::entry {

inline constexpr const char* kOrderNotFound = "ORDER NO NOT FOUND";
// Followed by " BILL NO IS " and the bill that took the order.
inline constexpr const char* kOrderBilled = "BILL IS ALREADY EXIT FOR THIS ORDER NO OR CANCELLED ";
// `words` (kOrderBilled unless the kind words it otherwise), " BILL NO IS " and the bill's
// number as stored.
QString orderBilledMessage(const QString& billNo, const char* words = kOrderBilled);

// A customer order (the year's KOT rows of one number) read for a new bill: its open lines
// (BLR below 1) with the lines of one item, names compared without case, merged into one line
// whose quantity is their sum and whose other values are the first line's.
struct [[nodiscard]] OrderLoad {
    enum Status {
        NoNumber,  // nothing typed, or a number not above 0: go on to the customer
        NotFound,  // kOrderNotFound
        Billed,    // every line billed or cancelled: `message`
        Loaded,
        Unreadable,  // the order's rows or its batch stock cannot be read: `message` says why
    };
    Status status = NoNumber;
    QString message;
    qint64 number = 0;
    QString orderDate;  // the order's date as stored
    Party party;        // the order's customer
    std::vector<Line> lines;
};

// Reads the order typed in the Order No box. The lines are priced as the kind prices a line
// for the bill's sale type (a tax-inclusive type takes the tax out of the order's price).
OrderLoad loadOrder(const db::Books& books, const QString& typed, const DocKind& kind,
                    const QString& saleType, qint16 D_TAX_AFD);

// Makes a loaded order the document's customer and its lines the first lines of the bill (the
// lines below them keep what they held), and links the bill to it, so the save marks the order
// billed. Anything else loads nothing.
void takeOrder(Document& doc, const OrderLoad& order);

}  // namespace lekha::entry
