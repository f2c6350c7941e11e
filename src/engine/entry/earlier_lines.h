#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace lekha::entry {

// One earlier line of a product: what the party was charged on a stored document.
struct EarlierLine {
    qint64 billNo = 0;
    QDate date;
    double rate = 0;
    double discount = 0;  // Dsdisp, percent
    QString scheme;       // "10 + 1" (deals + quantity given); empty when either is not stored
    QString party;        // WT_NAME; shown only when the party has no line of the product
};

struct EarlierLines {
    std::vector<EarlierLine> lines;  // highest document number first
    bool toOthers = false;           // the party had none: these are the product's lines to anyone
};

// The last `limit` lines of `item` to `party` in the working year's line table `lineTable`
// ("SALES" for the sale and the sales return, "PUR" for the purchase and purchase return,
// "ST_PUR", "ST_RET"); when the party has none, the last lines of the item to anyone. Empty
// when nothing is found; the failure (heading kEarlierLinesUnreadable) when the rows cannot be
// read.
db::Result<EarlierLines> earlierLines(const db::Books& books, const QString& lineTable,
                                      const QString& party, const QString& item, int limit = 5);
inline constexpr char kEarlierLinesUnreadable[] = "THE EARLIER BILLS COULD NOT BE READ";

}  // namespace lekha::entry
