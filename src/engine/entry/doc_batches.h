#pragma once

#include "engine/books/stock_formula.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace lekha::entry {

using Batches = std::vector<std::pair<QString, QString>>;  // item and batch, as stored

// The batches the stored lines of a document name; with `missingOnly` only those that have no
// SCHEEMS row yet.
db::Result<Batches> storedBatches(const db::Books& books, const DocKind& kind, qint64 number,
                                  bool missingOnly = false);

// What one stored line of a document moves: its product and batch, its sign, and its quantity
// and free quantity with their storage types (typeof), as the stock recount reads them.
struct LineMovement {
    QString item;
    QString batch;
    bool minus = false;
    QString qtyType;
    double qty = 0;
    QString freeType;
    double free = 0;
};
using Movements = std::vector<LineMovement>;

// The movements of the stored lines of a document.
db::Result<Movements> storedMovements(const db::Books& books, const DocKind& kind, qint64 number);

// A batch as the batch rows match it: names compared without regard to letter case (ASCII
// letters, as the columns compare).
QString batchMatchKey(const QString& item, const QString& batch);

// The batches whose lines moved something other before than after: a batch's sums come out
// the same when the values summed are the same, so only these need counting again. A value
// stored other than as a number or null counts as a change.
Batches changedBatches(const Movements& before, const Movements& after);

// The batch rows of a document that brings goods in (DocKind::createsBatchRows), before its
// batches are counted by the stock formula: a line whose product and batch have no SCHEEMS
// row makes one with the line's prices, expiry, packing and scheme (its movements follow from
// the recount: a row it makes is counted at once from all six line tables, since lines of the
// kinds that take stock out may name it already). On the purchase side a plain line (not a minus
// line) also gives an existing row its sale price, MRP, expiry, manufacturing date and packing, so
// the row carries those of the last line bought, and a new row its purchase price. A kind that
// takes stock out makes only the rows of stock items that have none, with nothing in them. Runs
// in the caller's transaction; the failure is the driver's text. `created` gets the batches
// whose rows it made, counted already with the document's lines.
db::Result<void> prepareBatchRows(const db::Books& books, const DocKind& kind, const Document& doc,
                                  Batches* created);

// The batch rows of the batches whose lines changed (changedBatches), but those in `counted`:
// each takes back what the document's `before` lines moved and takes what its `after` lines
// move, kind by kind (`own` the kind of its table), so that a save costs the same however many
// lines the year holds of its items. A batch whose values are not all exact quantities
// (years::exactQuantity), or a value stored other than as a number, and a stock journal's,
// is recounted from its lines instead. Runs in the caller's transaction.
db::Result<void> moveBatches(const db::Books& books, years::StockLines own, const Movements& before,
                             const Movements& after, const Batches& counted);

}  // namespace lekha::entry
