/*
 * Keeps a product's opening stock in its SCHEEM row and in its SCHEEMS batch rows in step.
 * moveMasterOpening carries a change of OP_BAL down to the blank batch row, addBatchOpening
 * carries a batch's own opening up to OP_BAL, and countLinesIntoBatchRows makes rows for batches
 * that the lines name. The first and the last finish with updateBatchStocks, so the stock is
 * counted again after the rows exist. No transaction is opened here: when a later statement fails,
 * the earlier writes stay until the caller drops its own.
 */
#include "engine/masters/master_opening.h"

#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

namespace lekha::years {

namespace {

// One blank, not an empty text: the look-up and the insert in moveMasterOpening must bind the same
// value, or each change would make another row.
const QString kNoBatch = QStringLiteral(" ");

// A batch row made without a line's prices: the product and the batch, then every column from
// OP_BAL to D_SCH_QTY empty, then D_OP_STOCK.
constexpr const char* kEmptyRowColumns =
    "SG_NAME, BATCH, OP_BAL, SALE_PRICE, PTR, MRP, PUR_PRICE, MANUF, EXPIRY, STOCK, PACK, MFGDT, "
    "PUR, SALE, PUR_RET, SALE_RET, packing2, PUR_FREE, SALE_FREE, PUR_RET_FREE, SALE_RET_FREE, "
    "D_QTY_OUT, D_PUR_PRICE, D_SCH_DEALS, D_SCH_QTY, D_OP_STOCK";
// 23 values, one for each column from OP_BAL to D_SCH_QTY. The inserts supply SG_NAME and BATCH
// before them and D_OP_STOCK after them, 26 in all, so a column added to one list needs its value
// at the same place here.
constexpr const char* kEmptyRowValues =
    "0, 0, 0, 0, 0, ' ', ' ', 0, ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";

db::Failure failed(const db::Rows& r)
{
    return {r.qtError()};
}

}  // namespace

db::Result<double> masterOpening(const db::Books& books, const QString& product)
{
    db::Rows r(books.db(),
               QStringLiteral("SELECT COALESCE(OP_BAL, 0) FROM %1 WHERE SG_NAME = ?")
                   .arg(books.table(QStringLiteral("SCHEEM"))),
               {product});
    // A failed read also ends up as 0 here, so ok() has to be asked before the figure is used.
    const double opening = r.next() ? r.real(0) : 0;
    if (!r.ok())
        return r.failure();
    return opening;
}

db::Result<void> addBatchOpening(const db::Books& books, const QString& product, double stock)
{
    if (stock == 0)
        return {};
    db::Rows update(books.db(),
                    QStringLiteral("UPDATE %1 SET OP_BAL = COALESCE(OP_BAL, 0) + ? WHERE "
                                   "SG_NAME = ?")
                        .arg(books.table(QStringLiteral("SCHEEM"))),
                    {stock, product});
    if (!update.run())
        return failed(update);
    return {};
}

db::Result<void> countLinesIntoBatchRows(const db::Books& books, const QString& product)
{
    db::Rows stockItem(books.db(),
                       QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? AND D_PD_TY = 'Y'")
                           .arg(books.table(QStringLiteral("SCHEEM"))),
                       {product});
    if (!stockItem.next()) {
        if (!stockItem.ok())
            return failed(stockItem);
        return {};
    }
    const QString table = books.table(QStringLiteral("SCHEEMS"));
    int arms = 0;
    const QString lines = stockMovementsSql(books, QStringLiteral("ITEM = ?"), &arms);
    // One bound product for each arm of the movements query, between the one the SELECT returns
    // and the one in NOT EXISTS. With 3 arms that is 1 + 3 + 1 = 5 values, in the order the marks
    // stand in the text.
    if (arms > 0) {
        QVariantList values{product};
        for (int i = 0; i < arms; ++i)
            values << product;
        values << product;
        db::Rows insert(
            books.db(),
            QStringLiteral("INSERT INTO %1 (%3) SELECT ?, MIN(m.D_batch), %4, 0 FROM (%2) "
                           "AS m WHERE m.D_batch IS NOT NULL AND NOT EXISTS (SELECT 1 "
                           "FROM %1 AS s WHERE s.SG_NAME = ? AND s.BATCH = m.D_batch) "
                           "GROUP BY m.D_batch COLLATE NOCASE")
                .arg(table, lines, QLatin1String(kEmptyRowColumns), QLatin1String(kEmptyRowValues)),
            values);
        if (!insert.run())
            return failed(insert);
    }
    db::Rows rows(books.db(),
                  QStringLiteral("SELECT SG_NAME, BATCH FROM %1 WHERE SG_NAME = ?").arg(table),
                  {product});
    // The rows that were there before are listed too, not just the new ones, so the recount covers
    // the whole product.
    std::vector<std::pair<QString, QString>> batches;
    while (rows.next())
        batches.push_back({rows.text(0), rows.text(1)});
    if (!rows.ok())
        return failed(rows);
    return updateBatchStocks(books, batches, std::vector(kAllStockLines));
}

db::Result<void> moveMasterOpening(const db::Books& books, const QString& product, double before)
{
    // Reads the master as it stands now, so the caller must have written the new opening already.
    // With 10 before and 15 stored the change is 5; going from 15 to 10 gives -5.
    const db::Result<double> after = masterOpening(books, product);
    if (!after)
        return after.failure();
    const double change = *after - before;
    if (change == 0)
        return {};
    const QString table = books.table(QStringLiteral("SCHEEMS"));
    // The lowest rowid picks a single row, so the change is not added twice when a product has two
    // blank batch rows.
    db::Rows update(books.db(),
                    QStringLiteral("UPDATE %1 SET D_OP_STOCK = COALESCE(D_OP_STOCK, 0) + ? WHERE "
                                   "rowid = (SELECT MIN(rowid) FROM %1 WHERE SG_NAME = ? AND "
                                   "BATCH = ?)")
                        .arg(table),
                    {change, product, kNoBatch});
    if (!update.run())
        return failed(update);
    // No row changed means the product has no blank batch row yet; the new one starts with the
    // change as its opening.
    if (update.changes() == 0) {
        db::Rows insert(
            books.db(),
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, %3, ?)")
                .arg(table, QLatin1String(kEmptyRowColumns), QLatin1String(kEmptyRowValues)),
            {product, kNoBatch, change});
        if (!insert.run())
            return failed(insert);
    }
    // The row counted from its lines: a new one may have been sold from already.
    return updateBatchStocks(books, {{product, kNoBatch}}, std::vector(kAllStockLines));
}

}  // namespace lekha::years
