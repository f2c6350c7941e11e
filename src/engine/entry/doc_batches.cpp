#include "engine/entry/doc_batches.h"

#include "engine/db/database.h"
#include "engine/entry/doc_rows.h"
#include "engine/years/stock_formula.h"

#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <vector>

namespace lekha::entry {

namespace {

bool failed(QSqlQuery& q, QString* error)
{
    if (error)
        *error = q.lastError().text();
    return false;
}

// A new batch row, in stored order; its movements and STOCK follow from the stock formula's
// recount of the year's lines.
constexpr const char* kRowColumns =
    "SG_NAME, OP_BAL, SALE_PRICE, PTR, MRP, PUR_PRICE, MANUF, BATCH, EXPIRY, STOCK, PACK, MFGDT, "
    "PUR, SALE, PUR_RET, SALE_RET, packing2, PUR_FREE, SALE_FREE, PUR_RET_FREE, SALE_RET_FREE, "
    "D_QTY_OUT, D_PUR_PRICE, D_SCH_DEALS, D_SCH_QTY, D_OP_STOCK";

// The rows the stored lines of a document lack, in one statement, each from the first line of
// its product and batch.
bool makeMissingRows(QSqlDatabase& db, const DocKind& kind, qint64 number, QString* error)
{
    QSqlQuery q(db);
    return db::run(
        q,
        QStringLiteral(
            "INSERT INTO %1 (%3) SELECT l.ITEM, 0, l.D_SALE_PR, 0, l.D_MRP, 0, ' ', l.D_batch, "
            "l.D_exp_dt, 0, l.D_PACKING, l.D_MFG_DT, 0, 0, 0, 0, l.dcnvf, 0, 0, 0, 0, 0, 0, "
            "l.D_SCH_DEALS, l.D_SCH_QTY, 0 FROM %2 AS l WHERE l.BILL_NO = ? AND NOT EXISTS "
            "(SELECT 1 FROM %1 AS s WHERE s.SG_NAME = l.ITEM AND s.BATCH = l.D_batch) AND NOT "
            "EXISTS (SELECT 1 FROM %2 AS m WHERE m.BILL_NO = l.BILL_NO AND m.SL < l.SL AND "
            "m.ITEM = l.ITEM AND m.D_batch = l.D_batch)")
            .arg(db::yt(QStringLiteral("SCHEEMS")), db::yt(QString::fromLatin1(kind.lineTable)),
                 QLatin1String(kRowColumns)),
        {number}, error);
}

}  // namespace

namespace {

bool makeRows(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* error)
{
    // Only a purchase prices its batches; the other kinds just make the rows they lack.
    if (kind.pricing != PricingSide::Purchase)
        return makeMissingRows(db, kind, doc.header.number, error);
    const QString table = db::yt(QStringLiteral("SCHEEMS"));
    QSqlQuery find(db);
    find.setForwardOnly(true);
    QSqlQuery insert(db);
    QSqlQuery update(db);
    if (!find.prepare(
            QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? AND BATCH = ? LIMIT 1").arg(table)))
        return failed(find, error);
    if (!insert.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?, 0, ?, 0, ?, 0, ' ', ?, ?, 0, "
                           "?, ?, 0, 0, 0, 0, ?, 0, 0, 0, 0, 0, ?, ?, ?, 0)")
                .arg(table, QLatin1String(kRowColumns))))
        return failed(insert, error);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET SALE_PRICE = ?, MRP = ?, EXPIRY = ?, "
                                       "MFGDT = ?, PACK = ? WHERE SG_NAME = ? AND BATCH = ?")
                            .arg(table)))
        return failed(update, error);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        const QString batch = storedText(l.BATCH);
        bool exists = false;
        if (l.QTY_SIN) {
            find.bindValue(0, l.ITEM);
            find.bindValue(1, batch);
            if (!find.exec())
                return failed(find, error);
            exists = find.next();
            find.finish();
        } else {
            // A plain line's prices on its row; no row changed: it has none yet.
            const QVariantList values{l.sale_price,
                                      l.MRP,
                                      storedText(l.EXP_DT),
                                      storedText(l.MFG_DT),
                                      storedText(l.PACKING),
                                      l.ITEM,
                                      batch};
            for (int k = 0; k < values.size(); ++k)
                update.bindValue(k, values[k]);
            if (!update.exec())
                return failed(update, error);
            exists = update.numRowsAffected() > 0;
        }
        if (exists)
            continue;
        const QVariantList values{l.ITEM,
                                  l.sale_price,
                                  l.MRP,
                                  batch,
                                  storedText(l.EXP_DT),
                                  storedText(l.PACKING),
                                  storedText(l.MFG_DT),
                                  l.CNVF > 0 ? l.CNVF : 0,
                                  l.PR_A_F_S > 0 ? l.PR_A_F_S : 0,
                                  l.DEALS,
                                  l.DQTY};
        for (int k = 0; k < values.size(); ++k)
            insert.bindValue(k, values[k]);
        if (!insert.exec())
            return failed(insert, error);
    }
    return true;
}

}  // namespace

std::optional<Batches> storedBatches(QSqlDatabase& db, const DocKind& kind, qint64 number,
                                     QString* error, bool missingOnly)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QString sql =
        QStringLiteral("SELECT DISTINCT l.ITEM, l.D_batch FROM %1 AS l WHERE l.BILL_NO = ?")
            .arg(db::yt(QString::fromLatin1(kind.lineTable)));
    if (missingOnly)
        sql += QStringLiteral(
                   " AND NOT EXISTS (SELECT 1 FROM %1 AS s WHERE s.SG_NAME = l.ITEM AND "
                   "s.BATCH = l.D_batch)")
                   .arg(db::yt(QStringLiteral("SCHEEMS")));
    if (!db::run(q, sql, {number}, error))
        return std::nullopt;
    Batches batches;
    while (q.next())
        batches.push_back({q.value(0).toString(), q.value(1).toString()});
    return batches;
}

bool prepareBatchRows(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* error)
{
    // A sale or a return out of a batch that had no row yet was counted nowhere: the new row
    // takes every kind's lines, not only the saving kind's.
    const std::optional<Batches> created =
        storedBatches(db, kind, doc.header.number, error, /*missingOnly=*/true);
    return created && makeRows(db, kind, doc, error) &&
           years::updateBatchStocks(db, *created, std::vector(years::kAllStockLines), error);
}

}  // namespace lekha::entry
