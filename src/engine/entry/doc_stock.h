#pragma once

#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace lekha::entry {

// The save checks the stock as the kind's item grid does (the sale, the purchase return, the
// stock out), unless the settings allow billing beyond the stock: whatever way the lines came,
// an order loaded into a bill or stock sold in another window meanwhile, the shop never goes
// below the stock it has. Both checks run in the save's transaction and refuse with the grid's
// text (kQtyOverStock).
bool savesCheckStock(const DocKind& kind);

// Each line against the stock the grid gives it (availableStock: the stock on the bill date,
// the document's own stored quantity given back, its other lines of the item and batch taken):
// before the save writes. The first line refused gives the text, naming its row.
std::optional<QString> refusedStock(QSqlDatabase& db, const DocKind& kind, const Document& doc);

// The batch stock of the products the document's lines name, by batchMatchKey, before the save.
using BatchStocks = QHash<QString, double>;
std::optional<BatchStocks> batchStocks(QSqlDatabase& db, const Document& doc, QString* error);

// After the save has counted its batches again: a batch of a stock item that the document's
// stored lines name, below 0 and lower than `before` (a batch already below 0 may stay so).
// The grid's text naming the first row of that batch into `refusal` (false, `error` empty);
// false with `error` when the read failed.
bool batchesInStock(QSqlDatabase& db, const DocKind& kind, const Document& doc,
                    const BatchStocks& before, QString* refusal, QString* error);

}  // namespace lekha::entry
