#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

namespace lekha::years {

// The opening stock typed in the product master stands in the product's batch rows, so that
// they add up to the stock the statement counts: its blank batch row (" ", made when it has
// none, counted from every kind's lines) keeps the typed opening in D_OP_STOCK, which every
// recount keeps. `before` is the master's opening before the change (0 for a new product); the
// row takes the difference. Runs in the caller's transaction.
db::Result<void> moveMasterOpening(const db::Books& books, const QString& product, double before);

// A batch made with an opening stock of its own (the batch opening-stock window): the master's
// opening rises by it, so that the master's opening stays the sum of its batch rows' openings.
// Runs in the caller's transaction.
db::Result<void> addBatchOpening(const db::Books& books, const QString& product, double stock);

// A stock item made, or flagged a stock item again, after lines of it were saved while it was
// none: each batch its lines name that has no row gets one (empty, as a kind that takes stock out
// makes it), and every batch row of it is counted from its lines as STOCK UPDATION counts them,
// so that its rows hold what the stock statement counts. Nothing for a product that is no stock
// item. Runs in the caller's transaction.
db::Result<void> countLinesIntoBatchRows(const db::Books& books, const QString& product);

// The master's stored opening stock of `product`; 0 when it has none.
db::Result<double> masterOpening(const db::Books& books, const QString& product);

}  // namespace lekha::years
