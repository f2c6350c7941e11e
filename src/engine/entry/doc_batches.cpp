#include "engine/entry/doc_batches.h"

#include "engine/db/database.h"
#include "engine/entry/doc_rows.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lekha::entry {

namespace {

bool failed(QSqlQuery& q, QString* error)
{
    if (error)
        *error = q.lastError().text();
    return false;
}

}  // namespace

bool prepareBatchRows(QSqlDatabase& db, const DocKind& kind, const Document& doc, QString* error)
{
    const bool bought = kind.pricing == PricingSide::Purchase;
    const QString table = db::yt(QStringLiteral("SCHEEMS"));
    QSqlQuery find(db);
    find.setForwardOnly(true);
    QSqlQuery insert(db);
    QSqlQuery update(db);
    if (!find.prepare(
            QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? AND BATCH = ? LIMIT 1").arg(table)))
        return failed(find, error);
    // The movements and STOCK follow from the stock formula's recount of the year's lines.
    if (!insert.prepare(
            QStringLiteral(
                "INSERT INTO %1 (SG_NAME, OP_BAL, SALE_PRICE, PTR, MRP, PUR_PRICE, MANUF, BATCH, "
                "EXPIRY, STOCK, PACK, MFGDT, PUR, SALE, PUR_RET, SALE_RET, packing2, PUR_FREE, "
                "SALE_FREE, PUR_RET_FREE, SALE_RET_FREE, D_QTY_OUT, D_PUR_PRICE, D_SCH_DEALS, "
                "D_SCH_QTY, D_OP_STOCK) VALUES (?, 0, ?, 0, ?, 0, ' ', ?, ?, 0, ?, ?, 0, 0, 0, 0, "
                "?, 0, 0, 0, 0, 0, ?, ?, ?, 0)")
                .arg(table)))
        return failed(insert, error);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET SALE_PRICE = ?, MRP = ?, EXPIRY = ?, "
                                       "MFGDT = ?, PACK = ? WHERE SG_NAME = ? AND BATCH = ?")
                            .arg(table)))
        return failed(update, error);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        const QString batch = storedText(l.BATCH);
        bool exists = false;
        if (l.QTY_SIN || !bought) {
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
                                  bought && l.PR_A_F_S > 0 ? l.PR_A_F_S : 0,
                                  l.DEALS,
                                  l.DQTY};
        for (int k = 0; k < values.size(); ++k)
            insert.bindValue(k, values[k]);
        if (!insert.exec())
            return failed(insert, error);
    }
    return true;
}

}  // namespace lekha::entry
