#pragma once

#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace lekha::entry {

// The save checks the stock where the kind's item grid does (the sale, the purchase return, the
// stock out), unless the settings allow billing beyond the stock: whatever way the lines came,
// an order loaded into a bill or stock sold in another window meanwhile, no batch the document
// takes from goes below 0. Both steps run in the save's transaction; the refusal is the grid's
// text (kQtyOverStock) after the row that goes beyond the stock.
bool savesCheckStock(const DocKind& kind);

// The batch stock of the products the document's lines name, by batchMatchKey, before the save.
using BatchStocks = QHash<QString, double>;
std::optional<BatchStocks> batchStocks(QSqlDatabase& db, const Document& doc, QString* error);

// After the save has counted its batches again: a batch of a stock item that the document's
// stored lines name, below 0 and lower than `before` (a batch below 0 already may stay so). The
// refusal names the first row of the batch that the stock before the save, its own stored lines
// given back, cannot hold, the rows above it counted. False with it in `refusal` (`error`
// empty), or with `error` when the read failed.
bool batchesInStock(QSqlDatabase& db, const DocKind& kind, const Document& doc,
                    const BatchStocks& before, QString* refusal, QString* error);

}  // namespace lekha::entry
