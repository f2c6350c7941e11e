#include "engine/entry/doc_stock.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_batches.h"
#include "engine/entry/item_keys.h"
#include "engine/entry/item_line.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"

#include <QSet>

namespace lekha::entry {

namespace {

constexpr double kNothing = 1e-9;  // what two stock figures may part by and still be equal

QString lineKey(const Line& line)
{
    return batchMatchKey(format::trimBlanks(line.ITEM), format::trimBlanks(line.BATCH));
}

double taken(const Line& line)
{
    const double quantity = line.QTY + line.FREE_QTY;
    return line.QTY_SIN ? -quantity : quantity;  // goods taken back give stock
}

// The refusal for the batch `key` left at `after`: what the document's lines of it take in
// all came out of `after` and that, so the first row whose lines up to it take more is named.
QString overStock(const Document& doc, const QString& key, double after)
{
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
        if (!line.QTY_SIN && upTo > after + all + kNothing)
            row = i;
    }
    const QString text = QString::fromLatin1(kQtyOverStock);
    return row < 0 ? text : QStringLiteral("ROW %1: ").arg(row + 1) + text;
}

}  // namespace

bool savesCheckStock(const DocKind& kind)
{
    return kind.batchStock.quantity && itemGridOf(kind.id).quantityStockTest &&
           G().d_n_stock_bill < 1;
}

std::optional<BatchStocks> batchStocks(QSqlDatabase& db, const Document& doc, QString* error)
{
    QSet<QString> seen;
    QVariantList items;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const QString& item = doc.lines[size_t(i)].ITEM;
        if (!seen.contains(item.toCaseFolded())) {
            seen.insert(item.toCaseFolded());
            items << item;
        }
    }
    BatchStocks stocks;
    if (items.isEmpty())
        return stocks;
    db::Rows r(db,
               QStringLiteral("SELECT SG_NAME, BATCH, STOCK FROM %1 WHERE SG_NAME IN (%2)")
                   .arg(db::yt(QStringLiteral("SCHEEMS")), db::placeholders(int(items.size()))),
               items);
    while (r.next())
        stocks.insert(batchMatchKey(format::trimBlanks(r.text(0)), format::trimBlanks(r.text(1))),
                      r.real(2));
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return stocks;
}

bool batchesInStock(QSqlDatabase& db, const DocKind& kind, const Document& doc,
                    const BatchStocks& before, QString* refusal, QString* error)
{
    db::Rows r(db,
               QStringLiteral("SELECT s.SG_NAME, s.BATCH, s.STOCK FROM %1 s WHERE s.STOCK < 0 AND "
                              "(s.SG_NAME, s.BATCH) IN (SELECT ITEM, D_batch FROM %2 WHERE "
                              "BILL_NO = ?) AND EXISTS (SELECT 1 FROM %3 p WHERE p.SG_NAME = "
                              "s.SG_NAME AND p.D_PD_TY = 'Y')")
                   .arg(db::yt(QStringLiteral("SCHEEMS")), kindTable(kind, kind.lineTable),
                        db::yt(QStringLiteral("SCHEEM"))),
               {doc.header.number});
    while (r.next()) {
        const QString key =
            batchMatchKey(format::trimBlanks(r.text(0)), format::trimBlanks(r.text(1)));
        if (r.real(2) < before.value(key, 0) - kNothing) {
            *refusal = overStock(doc, key, r.real(2));
            return false;
        }
    }
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return false;
    }
    return true;
}

}  // namespace lekha::entry
