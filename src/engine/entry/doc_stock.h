#pragma once

#include "engine/base/settings_values.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace lekha::entry {

// One stock figure: the batch rows. The save checks the stock where the kind's item grid does
// (the sale, the purchase return, the stock out), unless the settings allow billing beyond the
// stock (`settings`): whatever way the lines came, an order loaded into a bill or stock sold in
// another window meanwhile, no batch the document takes from goes below 0. The grid asks the same
// figure (batchStockOf). The steps run in the save's transaction; the refusal is the grid's
// text (kQtyOverStock) after the row that goes beyond the stock.
bool savesCheckStock(const DocKind& kind, const config::Settings& settings);

// What one stock figure allows two sums of the same quantities to part by.
inline constexpr double kStockAllowance = 1e-6;

// The one comparison of a quantity with the stock it is taken from, for the grid and the save
// alike: 0.1 and 0.2 taken from 0.3 leave 0.19999999999999998 for the 0.2, which it does not pass.
inline bool beyondStock(double quantity, double stock)
{
    return quantity > stock + kStockAllowance;
}

// "PICK A BATCH OF ", then the product's name in capitals: a line of a kind that makes no
// batch rows names none of its product's.
inline constexpr const char* kPickABatch = "PICK A BATCH OF ";

// The stock of one product and batch as the save counts it: the STOCK of its batch row (the
// names trimmed, letter case not counting); for a line that names no batch row yet (its batch
// is picked after its quantity) what all the product's batch rows hold, 0 without any; none
// for a product that is no stock item.
db::Result<std::optional<double>> batchStockOf(const db::Books& books, const QString& item,
                                               const QString& batch);

// The batch rows of the products the document's lines name, before the save: each batch's
// STOCK by batchMatchKey, and the stock items among those products with the batches they have.
struct BatchStocks {
    QHash<QString, double> stock;
    QSet<QString> stockItems;       // batchMatchKey(item, {}) of each stock item
    QSet<QString> itemsWithBatches;  // the same, of those that have a batch row
};
db::Result<BatchStocks> batchStocks(const db::Books& books, const Document& doc);

// A kind that makes no batch rows takes a line of a stock item only from a batch row of its
// product: the first line whose batch has none, where the product has some, is refused
// (kPickABatch). A product without any batch row gets one at the save and counts from 0.
std::optional<QString> lineWithoutBatch(const DocKind& kind, const Document& doc,
                                        const BatchStocks& before);

// The item grid's question before the line's price: the save would refuse the line by name
// (lineWithoutBatch), its product's stock standing in named batches only. Its batch is then
// picked first, whatever D_batch_w_s says. False when the rows cannot be read.
bool batchToName(const db::Books& books, const DocKind& kind, const Line& line);

// After the save has counted its batches again: a batch of a stock item that the document's
// stored lines name, below 0 and lower than `before` (a batch below 0 already may stay so). The
// refusal names the first row of the batch that the stock before the save, its own stored lines
// given back, cannot hold, the rows above it counted. False with it in `refusal` (`error`
// empty), or with `error` when the read failed.
[[nodiscard]] bool batchesInStock(const db::Books& books, const DocKind& kind, const Document& doc,
                                  const BatchStocks& before, QString* refusal, QString* error);

// The line's product and batch as the store keeps them: trimmed as the masters trim names, a
// name of blanks alone as `blankNames` says.
void trimLineNames(Document& doc, BlankNames blankNames);

}  // namespace lekha::entry
