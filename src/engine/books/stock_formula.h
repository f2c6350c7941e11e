#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace lekha::years {

// Batch stock of the working year: one `SCHEEMS` row per product (`SG_NAME`) and batch (`BATCH`)
// holding what each kind of document moved, and `STOCK` from those by the stock formula.
//
// Every document save calls updateBatchStock for the product and batch of each line it saved or
// removed, inside its own transaction; the STOCK UPDATION window calls recomputeAllBatchStock.
// Names compare as the columns do, without regard to case.
//
// Opening stock typed for a batch (the batch opening-stock window) is kept in `D_OP_STOCK` as
// well as in `OP_BAL`: `OP_BAL` is that typed stock plus what the stock journals brought in, so
// recounting the journals never loses it. Writers that create a row give `D_OP_STOCK` 0 unless
// the user typed an opening stock for the batch.

// The document lines that move batch stock.
enum class StockLines {
    StockJournalIn,  // ST_PUR: adds to OP_BAL
    Purchase,        // PUR: PUR and PUR_FREE
    Sale,            // SALES: SALE and SALE_FREE
    PurchaseReturn,  // PRR: PUR_RET and PUR_RET_FREE
    SaleReturn,      // SRR: SALE_RET and SALE_RET_FREE
    StockOut,        // ST_RET (breakage and expiry): D_QTY_OUT
};

inline constexpr std::initializer_list<StockLines> kAllStockLines = {
    StockLines::StockJournalIn, StockLines::Purchase,   StockLines::Sale,
    StockLines::PurchaseReturn, StockLines::SaleReturn, StockLines::StockOut};

// STOCK from the stored columns; free goods move stock like paid ones. A null column gives a
// null stock, as the database evaluates it.
inline constexpr const char* kStockFormula =
    "(OP_BAL+PUR+SALE_RET+PUR_FREE+SALE_RET_FREE) - "
    "(SALE+PUR_RET+SALE_FREE+PUR_RET_FREE+D_QTY_OUT)";

// The message of the STOCK UPDATION window after a full recomputation (with its leading blank).
inline constexpr const char* kStockUpdated = " Stock Updated Successfully";

// Base name of the line table of a kind ("ST_PUR", "PUR", "SALES", "PRR", "SRR", "ST_RET").
const char* lineTable(StockLines lines);

// Whether a kind's lines bring stock in (stock journal in, purchase, sales return).
bool receives(StockLines lines);

// The one movement rule of batch stock and of every stock figure: each line of the six line
// tables of the books' year as a row (k, ITEM, D_batch, BILL_DT, QTY, DIT_SL, BILL_NO,
// WT_NAME, t), k the StockLines it counts as, t the StockLines of its own table. A sale or purchase
// line marked with a minus (D_QTY_SIN "-") counts as a sales or purchase return. `where`, with ?
// placeholders, filters every arm, so its values are bound once per arm; `arms` gets the number of
// arms (a year without a table has none of it). Empty when no line table exists.
QString stockMovementsSql(const db::Books& books, const QString& where, int* arms);

// The same rule line by line, for the sums per product: one statement per line table, rows
// (ITEM, the sign text or NULL where minus lines do not count as returns, k, then the values
// `values` gives for the table's own kind), in the order of the table's item index, read from
// that index alone. `values` is asked once for each statement, in their order, so that the
// caller can list the values to bind. `where` as above.
struct ItemLines {
    StockLines own;
    QString sql;
    bool signs = false;  // the second column is the sign text
};
std::vector<ItemLines> stockItemLinesSql(const db::Books& books,
                                         const std::function<QString(StockLines own)>& values,
                                         const QString& where);

// The same rule summed: rows (k, sum of QTY, sum of DIT_SL), one or two per line table (a kind
// may come twice; add them up), each read from the line index where `where` allows.
QString stockSumsSql(const db::Books& books, const QString& where, int* arms);

// Sum of QTY and of DIT_SL of the working year's lines of one product and batch that count as
// `lines` (minus lines as their return); a sum over no lines is 0. None when the lines cannot be
// read (the error text in `error`).
struct MovementSums {
    double qty = 0;
    double free = 0;
};
std::optional<MovementSums> movementSums(const db::Books& books, StockLines lines,
                                         const QString& item, const QString& batch, QString* error);

// Sets the columns that `lines` feed on the batch row of `item` and `batch` from their sums,
// then its STOCK by the stock formula. A batch without a row gets none. Runs in the caller's
// transaction; on failure the caller rolls back.
db::Result<void> updateBatchStock(const db::Books& books, const QString& item, const QString& batch,
                                  std::initializer_list<StockLines> lines);
inline db::Result<void> updateBatchStock(const db::Books& books, const QString& item,
                                         const QString& batch)
{
    return updateBatchStock(books, item, batch, kAllStockLines);
}

// updateBatchStock of the kinds `lines` for each of `batches` (item, batch) once, as a document
// save needs for the batches of its old and new lines, with its statements prepared once.
db::Result<void> updateBatchStocks(const db::Books& books,
                                   const std::vector<std::pair<QString, QString>>& batches,
                                   const std::vector<StockLines>& lines);

// What a save moves on one batch row for one kind: its new lines' sums less its old lines'.
struct BatchMove {
    StockLines lines;
    double qty = 0;
    double free = 0;
};

// Whether `x` is a quantity the grid takes, in thousandths, below a billion. The batch rows keep
// a sum of such quantities as the double nearest its decimal value (a recount as a move, its
// lines added in whole thousandths however many there are), so taking a document's old
// quantities back and adding its new ones leaves a batch row exactly as a recount of all its
// lines would, whatever order they were saved in.
bool exactQuantity(double x);

// Adds `moves` to the columns their kinds feed on the batch row of `item` and `batch`, then
// sets its STOCK by the stock formula, when every column moved holds a quantity in thousandths
// (exactQuantity); the caller has checked the moves. Whether a row took them: false for a batch
// without a row, or whose columns are not exact (the caller recounts it).
db::Result<bool> moveBatchStock(const db::Books& books, const QString& item, const QString& batch,
                                const std::vector<BatchMove>& moves);

// The kinds a document's lines feed: its own, and the return its minus lines count as.
std::vector<StockLines> kindsFedBy(StockLines lines);

// STOCK by the stock formula for the batch row of `item` and `batch` only.
db::Result<void> applyStockFormula(const db::Books& books, const QString& item,
                                   const QString& batch);

// Every batch row of the books' year recounted from all six line tables, then STOCK for all,
// in one transaction. A row without lines ends with every movement 0 and its typed opening
// stock; lines whose product and batch have no row count nowhere and make none. Nothing
// changed on failure.
db::Result<void> recomputeAllBatchStock(const db::Books& books);

// The same recount for the books' year, in the caller's transaction.
db::Result<void> recountBatchStock(const db::Books& books);

}  // namespace lekha::years
