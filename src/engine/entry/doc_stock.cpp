/*
 * Weighs what a document's lines take against the STOCK figures of SCHEEMS, before and after a
 * save. The figures batchStocks reads before the save serve twice: lineWithoutBatch uses them to
 * refuse a line whose batch has no row, and batchesInStock uses them once the lines are stored and
 * the stock is counted again. The grid's questions, batchStockOf and batchToName, read the tables
 * afresh and keep nothing between calls. Lines and stored rows meet only through batchMatchKey, so
 * both sides must be keyed by the helpers at the top.
 */
#include "engine/entry/doc_stock.h"

#include "engine/base/format.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_batches.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_rows.h"
#include "engine/entry/item_keys.h"
#include "engine/entry/item_line.h"

namespace lekha::entry {

namespace {

// A batch row as the lines name it: a blank for no batch, as it is stored.
QString rowKey(const QString& item, const QString& batch)
{
    return batchMatchKey(item, storedText(batch));
}

QString lineKey(const Line& line)
{
    return rowKey(format::trimBlanks(line.ITEM), format::trimBlanks(line.BATCH));
}

// The empty batch gives a key of the product alone. stockItems and itemsWithBatches are filled
// with this form, so a lookup in either set must use it too.
QString itemKey(const QString& item)
{
    return batchMatchKey(format::trimBlanks(item), QString());
}

// Free goods leave the stock as sold ones do: QTY 10 with FREE_QTY 2 takes 12, and the same line
// with QTY_SIN set takes -12.
double taken(const Line& line)
{
    const double quantity = line.QTY + line.FREE_QTY;
    return line.QTY_SIN ? -quantity : quantity;  // goods taken back give stock
}

// The refusal for the batch `key` left at `after`: what the document's lines of it take in
// all came out of `after` and that, so the first row whose lines up to it take more is named.
QString overStock(const Document& doc, const QString& key, double after)
{
    // `after` has the whole document taken out already, so `after + all` is what the batch held
    // without it. Say that was 5 and the lines take 3 and 4: `after` is -2 and `all` is 7. The
    // running sum 3 fits into 5, the next one, 7, does not, and the second line is named.
    double all = 0;
    for (int i = 0; i < doc.lineCount(); ++i)
        if (lineKey(doc.lines[size_t(i)]) == key)
            all += taken(doc.lines[size_t(i)]);
    double upTo = 0;
    int row = -1;
    for (int i = 0; i < doc.lineCount() && row < 0; ++i) {
        const Line& line = doc.lines[size_t(i)];
        if (lineKey(line) != key)
            continue;
        upTo += taken(line);
        // A minus line lowers the running sum but is not named itself. When no line qualifies, the
        // text goes out without a row.
        if (!line.QTY_SIN && beyondStock(upTo, after + all))
            row = i;
    }
    const QString text = QString::fromLatin1(kQtyOverStock);
    return row < 0 ? text : QStringLiteral("ROW %1: ").arg(row + 1) + text;
}

bool failed(const db::Rows& r, QString* error)
{
    if (error)
        *error = r.error();
    return false;
}

}  // namespace

bool savesCheckStock(const DocKind& kind, const config::Settings& settings)
{
    return kind.stock.batch.quantity && kind.grid.heldToStock() && settings.d_n_stock_bill < 1;
}

void trimLineNames(Document& doc, BlankNames blankNames)
{
    for (Line& line : doc.lines) {
        const QString name = format::trimBlanks(line.ITEM);
        // An empty name would end the document's lines, so under OneBlank a name of blanks shrinks
        // to one blank and the row stays a line. A name that was empty to begin with stays empty
        // in both modes.
        line.ITEM = name.isEmpty() && !line.ITEM.isEmpty() && blankNames == BlankNames::OneBlank
                        ? QStringLiteral(" ")
                        : name;
        line.BATCH = format::trimBlanks(line.BATCH);
    }
}

db::Result<std::optional<double>> batchStockOf(const db::Books& books, const QString& item,
                                               const QString& batch)
{
    const QString name = format::trimBlanks(item);
    db::Rows product(books.db(),
                     QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? AND D_PD_TY = 'Y'")
                         .arg(books.table(QStringLiteral("SCHEEM"))),
                     {name});
    // next() is false at the end of the rows and on a failed read alike; ok() tells "no stock
    // item" from an error.
    if (!product.next())
        return product.ok() ? db::Result<std::optional<double>>(std::nullopt) : product.failure();
    const QString table = books.table(QStringLiteral("SCHEEMS"));
    db::Rows row(books.db(),
                 QStringLiteral("SELECT STOCK FROM %1 WHERE SG_NAME = ? AND BATCH = ?").arg(table),
                 {name, storedText(format::trimBlanks(batch))});
    if (row.next())
        return std::optional(row.real(0));
    if (!row.ok())
        return row.failure();
    // No batch picked yet: what all of its batches hold, the figure the statement shows.
    db::Rows all(
        books.db(),
        QStringLiteral("SELECT COALESCE(SUM(STOCK), 0) FROM %1 WHERE SG_NAME = ?").arg(table),
        {name});
    // COALESCE turns the sum over no rows into 0, so a stock item without batch rows answers 0,
    // not none.
    const double held = all.next() ? all.real(0) : 0.0;
    if (!all.ok())
        return all.failure();
    return std::optional(held);
}

db::Result<BatchStocks> batchStocks(const db::Books& books, const Document& doc)
{
    // A product named on several lines is bound once, which keeps the placeholders of both queries
    // below in step with `items`.
    QSet<QString> seen;
    QVariantList items;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const QString item = format::trimBlanks(doc.lines[size_t(i)].ITEM);
        const QString key = itemKey(item);
        if (!seen.contains(key)) {
            seen.insert(key);
            items << item;
        }
    }
    BatchStocks stocks;
    // An IN list needs at least one placeholder, so a document without lines returns empty figures
    // before a query is built.
    if (items.isEmpty())
        return stocks;
    db::Rows products(
        books.db(),
        QStringLiteral("SELECT SG_NAME FROM %1 WHERE D_PD_TY = 'Y' AND SG_NAME IN "
                       "(%2)")
            .arg(books.table(QStringLiteral("SCHEEM")), db::placeholders(int(items.size()))),
        items);
    while (products.next())
        stocks.stockItems.insert(itemKey(products.text(0)));
    if (!products.ok())
        return products.failure();
    db::Rows r(
        books.db(),
        QStringLiteral("SELECT SG_NAME, BATCH, STOCK FROM %1 WHERE SG_NAME IN (%2)")
            .arg(books.table(QStringLiteral("SCHEEMS")), db::placeholders(int(items.size()))),
        items);
    while (r.next()) {
        // This query does not filter on D_PD_TY, so `stock` may also hold rows of products that
        // are no stock items. A reader has to ask stockItems separately, as lineWithoutBatch does.
        stocks.stock.insert(rowKey(r.text(0), r.text(1)), r.real(2));
        stocks.itemsWithBatches.insert(itemKey(r.text(0)));
    }
    if (!r.ok())
        return r.failure();
    return stocks;
}

std::optional<QString> lineWithoutBatch(const DocKind& kind, const Document& doc,
                                        const BatchStocks& before)
{
    if (kind.stock.createsBatchRows || !kind.stock.batch.quantity)
        return std::nullopt;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& line = doc.lines[size_t(i)];
        const QString item = itemKey(line.ITEM);
        if (before.stockItems.contains(item) && before.itemsWithBatches.contains(item) &&
            !before.stock.contains(lineKey(line)))
            return QStringLiteral("ROW %1: ").arg(i + 1) + QString::fromLatin1(kPickABatch) +
                   format::trimBlanks(line.ITEM).toUpper();
    }
    return std::nullopt;
}

bool batchToName(const db::Books& books, const DocKind& kind, const Line& line)
{
    if (kind.stock.createsBatchRows || !kind.stock.batch.quantity || line.isEmpty())
        return false;
    Document one;
    // The shared check works on a document, so the line is wrapped in one. It counts as its first
    // line because the default LinesEnd ends only at an empty item, which was ruled out above.
    one.lines = {line};
    // A failed read asks nothing here: the save reads again and refuses.
    const db::Result<BatchStocks> stocks = batchStocks(books, one);
    return stocks && lineWithoutBatch(kind, one, *stocks).has_value();
}

bool batchesInStock(const db::Books& books, const DocKind& kind, const Document& doc,
                    const BatchStocks& before, QString* refusal, QString* error)
{
    // The batches are found through the stored lines of this bill number, so the lines must be
    // written and STOCK recounted before this runs. The bound is -kStockAllowance, not 0, so that
    // a rounding remainder just below zero does not count as a shortage.
    db::Rows r(
        books.db(),
        QStringLiteral("SELECT s.SG_NAME, s.BATCH, s.STOCK FROM %1 s WHERE s.STOCK < ? AND "
                       "(s.SG_NAME, s.BATCH) IN (SELECT ITEM, D_batch FROM %2 WHERE "
                       "BILL_NO = ?) AND EXISTS (SELECT 1 FROM %3 p WHERE p.SG_NAME = "
                       "s.SG_NAME AND p.D_PD_TY = 'Y')")
            .arg(books.table(QStringLiteral("SCHEEMS")), kindTable(books, kind, kind.lineTable),
                 books.table(QStringLiteral("SCHEEM"))),
        {-kStockAllowance, doc.header.number});
    while (r.next()) {
        const QString key = rowKey(r.text(0), r.text(1));
        // Lower than before the save (a batch the save made starts from nothing).
        if (beyondStock(before.stock.value(key, 0), r.real(2))) {
            *refusal = overStock(doc, key, r.real(2));
            return false;
        }
    }
    return r.ok() || failed(r, error);
}

}  // namespace lekha::entry
