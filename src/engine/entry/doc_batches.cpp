/*
 * Keeps the SCHEEMS batch rows in step with the stored lines of a document. The document's lines
 * must be in their table first, since missing batches are found by reading it. prepareBatchRows
 * makes the rows that are lacking and counts them; moveBatches then adjusts the other batches by
 * the difference between two storedMovements lists, one read before the lines changed and one
 * after. What cannot be adjusted exactly is recounted through updateBatchStocks.
 */
#include "engine/entry/doc_batches.h"

#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_rows.h"

#include <QSqlError>
#include <QSqlQuery>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace lekha::entry {

namespace {

bool fail(const db::Rows& r, QString* error)
{
    if (error)
        *error = r.qtError();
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
bool makeMissingRows(const db::Books& books, const DocKind& kind, qint64 number, QString* error)
{
    return db::write(
        books.db(),
        QStringLiteral(
            "INSERT INTO %1 (%3) SELECT l.ITEM, 0, l.D_SALE_PR, 0, l.D_MRP, 0, ' ', l.D_batch, "
            "l.D_exp_dt, 0, l.D_PACKING, l.D_MFG_DT, 0, 0, 0, 0, l.dcnvf, 0, 0, 0, 0, 0, 0, "
            "l.D_SCH_DEALS, l.D_SCH_QTY, 0 FROM %2 AS l WHERE l.BILL_NO = ? AND NOT EXISTS "
            "(SELECT 1 FROM %1 AS s WHERE s.SG_NAME = l.ITEM AND s.BATCH = l.D_batch) AND NOT "
            "EXISTS (SELECT 1 FROM %2 AS m WHERE m.BILL_NO = l.BILL_NO AND m.SL < l.SL AND "
            "m.ITEM = l.ITEM AND m.D_batch = l.D_batch)")
            .arg(books.table(QStringLiteral("SCHEEMS")),
                 books.table(QString::fromLatin1(kind.lineTable)), QLatin1String(kRowColumns)),
        {number}, error);
}

// The empty rows of the stock items the stored lines of a document name without their product
// having any row: a kind that takes stock out brings no prices for them.
bool makeStockItemRows(const db::Books& books, const DocKind& kind, qint64 number, QString* error)
{
    // The test for an existing row goes by product alone, so a product that has a row under some
    // other batch gets none here. DISTINCT keeps two lines of the same product and batch from
    // making two rows.
    return db::write(
        books.db(),
        QStringLiteral(
            "INSERT INTO %1 (%3) SELECT DISTINCT l.ITEM, 0, 0, 0, 0, 0, ' ', l.D_batch, ' ', 0, "
            "' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM %2 AS l WHERE l.BILL_NO = ? "
            "AND NOT EXISTS (SELECT 1 FROM %1 AS s WHERE s.SG_NAME = l.ITEM) AND EXISTS "
            "(SELECT 1 FROM %4 AS p WHERE p.SG_NAME = l.ITEM AND p.D_PD_TY = 'Y')")
            .arg(books.table(QStringLiteral("SCHEEMS")),
                 books.table(QString::fromLatin1(kind.lineTable)), QLatin1String(kRowColumns),
                 books.table(QStringLiteral("SCHEEM"))),
        {number}, error);
}

}  // namespace

namespace {

// The purchase branch works from the lines in `doc`, while makeMissingRows reads the stored ones
// by bill number, so both must describe the same document.
bool makeRows(const db::Books& books, const DocKind& kind, const Document& doc, QString* error)
{
    // Only a purchase prices its batches; the other kinds just make the rows they lack.
    if (kind.pricing != PricingSide::Purchase)
        return makeMissingRows(books, kind, doc.header.number, error);
    const QString table = books.table(QStringLiteral("SCHEEMS"));
    const QString find =
        QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? AND BATCH = ? LIMIT 1").arg(table);
    // The values follow the order of kRowColumns. A column added or moved there has to be changed
    // here, in the two INSERT ... SELECT statements above and in the values bound below.
    const QString insert = QStringLiteral(
                               "INSERT INTO %1 (%2) VALUES (?, 0, ?, 0, ?, 0, ' ', ?, ?, 0, "
                               "?, ?, 0, 0, 0, 0, ?, 0, 0, 0, 0, 0, ?, ?, ?, 0)")
                               .arg(table, QLatin1String(kRowColumns));
    const QString update = QStringLiteral("UPDATE %1 SET SALE_PRICE = ?, MRP = ?, EXPIRY = ?, "
                                          "MFGDT = ?, PACK = ? WHERE SG_NAME = ? AND BATCH = ?")
                               .arg(table);
    // Each statement is prepared once for all the lines.
    db::Repeated finds(books.db(), find);
    db::Repeated updates(books.db(), update);
    db::Repeated inserts(books.db(), insert);
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        // The lookup, the update and the insert all use this one form of the batch, so a row made
        // for one line is found again by the next.
        const QString batch = storedText(l.BATCH);
        bool exists = false;
        if (l.QTY_SIN) {
            // A minus line only asks whether the row is there, so it leaves the prices of an
            // existing row alone.
            db::Rows& found = finds.with({l.ITEM, batch});
            exists = found.next();
            // No row and a failed read both end next() with false. They are told apart here,
            // before a failure could be taken for a missing row and lead to an insert.
            if (!found.ok())
                return fail(found, error);
        } else {
            // A plain line's prices on its row; no row changed: it has none yet.
            db::Rows& changed =
                updates.with({l.sale_price, l.MRP, storedText(l.EXP_DT), storedText(l.MFG_DT),
                              storedText(l.PACKING), l.ITEM, batch});
            if (!changed.run())
                return fail(changed, error);
            // SQLite counts a matched row as changed even when the new values equal the old, so 0
            // really means that no such row exists.
            exists = changed.changes() > 0;
        }
        if (exists)
            continue;
        // With two plain lines of one new batch at MRP 10 and 12, the first inserts the row at 10
        // and the second updates it to 12. The purchase price and scheme figures are not in the
        // update, so they stay those of the first line.
        db::Rows& made =
            inserts.with({l.ITEM, l.sale_price, l.MRP, batch, storedText(l.EXP_DT),
                          storedText(l.PACKING), storedText(l.MFG_DT), l.CNVF > 0 ? l.CNVF : 0,
                          l.PR_A_F_S > 0 ? l.PR_A_F_S : 0, l.DEALS, l.DQTY});
        if (!made.run())
            return fail(made, error);
    }
    return true;
}

}  // namespace

db::Result<Batches> storedBatches(const db::Books& books, const DocKind& kind, qint64 number,
                                  bool missingOnly)
{
    QString sql =
        QStringLiteral("SELECT DISTINCT l.ITEM, l.D_batch FROM %1 AS l WHERE l.BILL_NO = ?")
            .arg(books.table(QString::fromLatin1(kind.lineTable)));
    if (missingOnly)
        sql += QStringLiteral(
                   " AND NOT EXISTS (SELECT 1 FROM %1 AS s WHERE s.SG_NAME = l.ITEM AND "
                   "s.BATCH = l.D_batch)")
                   .arg(books.table(QStringLiteral("SCHEEMS")));
    db::Rows r(books.db(), sql, {number});
    Batches batches;
    while (r.next())
        batches.push_back({r.text(0), r.text(1)});
    if (!r.ok())
        return r.failure();
    return batches;
}

// Reads one entry per stored line, without merging lines of the same batch. Comparing a null sign
// gives null, which COALESCE turns into 0, so such a line counts as plain. The selected columns
// stand in the order of LineMovement's fields.
db::Result<Movements> storedMovements(const db::Books& books, const DocKind& kind, qint64 number)
{
    // Only the kinds that store a sign have minus lines.
    db::Rows r(books.db(),
               QStringLiteral("SELECT ITEM, D_batch, %1, typeof(QTY), QTY, typeof(DIT_SL), DIT_SL "
                              "FROM %2 WHERE BILL_NO = ?")
                   .arg(storesSign(kind) ? QStringLiteral("COALESCE(D_QTY_SIN = '-', 0)")
                                         : QStringLiteral("0"),
                        books.table(QString::fromLatin1(kind.lineTable))),
               {number});
    Movements lines;
    while (r.next())
        lines.push_back({r.text(0), r.text(1), r.integer(2) != 0, r.text(3), r.real(4), r.text(5),
                         r.real(6)});
    if (!r.ok())
        return r.failure();
    return lines;
}

// The zero character keeps the two names apart: "AB" with "C" and "A" with "BC" give different
// keys. Only A to Z are folded, so "PEN" matches "pen", while other letters keep their case as
// they do in the columns.
QString batchMatchKey(const QString& item, const QString& batch)
{
    QString key = item + QChar(0) + batch;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

namespace {

// Null passes with the numbers because an SQL sum skips it. Text and blob values do not pass, and
// they send their batch to a recount.
bool numberOrNull(const QString& type)
{
    return type == QLatin1String("real") || type == QLatin1String("integer") ||
           type == QLatin1String("null");
}

using Moved = std::tuple<bool, QString, double, QString, double>;

// The storage types take part in the comparison, so 2 stored as an integer and 2 stored as a real
// count as a change.
Moved moved(const LineMovement& m)
{
    return {m.minus, m.qtyType, m.qty, m.freeType, m.free};
}

}  // namespace

// Groups both lists by match key, sorts each group and compares the movements one by one, not
// their totals. Quantities 2 and 3 becoming 3 and 2 are no change; 2 and 3 becoming a single 5 are
// one, though the sum is equal.
Batches changedBatches(const Movements& before, const Movements& after)
{
    struct Side {
        std::pair<QString, QString> names;
        std::vector<Moved> before;
        std::vector<Moved> after;
        bool odd = false;
    };
    QHash<QString, Side> sides;
    // A QHash has no fixed order, so the keys are also kept as first met. A batch spelled two ways
    // goes out under the spelling met first, that of the before lines if they name it.
    std::vector<QString> order;
    auto add = [&](const Movements& lines, bool isBefore) {
        for (const LineMovement& m : lines) {
            const QString key = batchMatchKey(m.item, m.batch);
            auto it = sides.find(key);
            if (it == sides.end()) {
                it = sides.insert(key, Side{{m.item, m.batch}, {}, {}, false});
                order.push_back(key);
            }
            (isBefore ? it->before : it->after).push_back(moved(m));
            it->odd = it->odd || !numberOrNull(m.qtyType) || !numberOrNull(m.freeType);
        }
    };
    add(before, true);
    add(after, false);
    Batches changed;
    for (const QString& key : order) {
        Side& side = sides[key];
        std::sort(side.before.begin(), side.before.end());
        std::sort(side.after.begin(), side.after.end());
        if (side.odd || side.before != side.after)
            changed.push_back(side.names);
    }
    return changed;
}

db::Result<void> prepareBatchRows(const db::Books& books, const DocKind& kind, const Document& doc,
                                  Batches* created)
{
    QString error;
    // A sale or a return out of a batch that had no row yet was counted nowhere: the new row
    // takes every kind's lines, not only the saving kind's. A kind that takes stock out makes
    // only the row of a stock item that has none (lineWithoutBatch refused the others).
    db::Result<Batches> made = storedBatches(books, kind, doc.header.number, /*missingOnly=*/true);
    // The missing batches are listed before any row is made, since afterwards they would no longer
    // be missing. The chain stops at the first step that fails, with that step's text in `error`.
    const bool ok =
        made.ok(&error) &&
        (kind.stock.createsBatchRows ? makeRows(books, kind, doc, &error)
                                     : makeStockItemRows(books, kind, doc.header.number, &error)) &&
        years::updateBatchStocks(books, *made, std::vector(years::kAllStockLines)).ok(&error);
    if (!ok)
        return db::Failure{error};
    // Filled only on success, so after a failure the caller's list is as it was.
    if (created)
        *created = std::move(*made);
    return {};
}

db::Result<void> moveBatches(const db::Books& books, years::StockLines own, const Movements& before,
                             const Movements& after, const Batches& counted)
{
    const std::vector<years::StockLines> kinds = years::kindsFedBy(own);
    // A journal's quantities sit in OP_BAL on top of the typed opening stock, which other
    // windows set apart: its batches are always recounted.
    const bool journalIn = own == years::StockLines::StockJournalIn;
    QSet<QString> skip;
    for (const auto& [item, batch] : counted)
        skip.insert(batchMatchKey(item, batch));
    // The net movement of one batch, kind by kind. One unfit value on either side clears `exact`
    // for the whole batch, as the net would then rest on it.
    struct Moves {
        std::vector<years::BatchMove> moves;
        bool exact = true;
    };
    QHash<QString, Moves> byBatch;
    auto add = [&](const Movements& lines, double sign) {
        for (const LineMovement& m : lines) {
            Moves& b = byBatch[batchMatchKey(m.item, m.batch)];
            b.exact = b.exact && numberOrNull(m.qtyType) && numberOrNull(m.freeType) &&
                      years::exactQuantity(m.qty) && years::exactQuantity(m.free);
            // This relies on the order kindsFedBy gives: plain lines go to the first kind, minus
            // lines to the second where the table feeds two.
            const years::StockLines k = m.minus && kinds.size() > 1 ? kinds[1] : kinds[0];
            auto it = std::find_if(b.moves.begin(), b.moves.end(),
                                   [&](const years::BatchMove& x) { return x.lines == k; });
            if (it == b.moves.end())
                it = b.moves.insert(b.moves.end(), {k, 0, 0});
            it->qty += sign * m.qty;
            it->free += sign * m.free;
        }
    };
    // The old lines are taken back and the new ones added: a line changed from 5 to 8 nets 3, a
    // deleted line of 5 nets -5. A line moved from batch B1 to B2 takes 5 from one and gives 5 to
    // the other.
    add(before, -1);
    add(after, 1);
    Batches recount;
    for (const auto& [item, batch] : changedBatches(before, after)) {
        const QString key = batchMatchKey(item, batch);
        // These batches were counted with the new lines already, so moving them as well would add
        // the quantities twice.
        if (skip.contains(key))
            continue;
        const Moves& b = byBatch[key];
        bool moved = false;
        if (b.exact && !journalIn) {
            const db::Result<bool> move = years::moveBatchStock(books, item, batch, b.moves);
            if (!move)
                return move.failure();
            moved = *move;
        }
        // A false result from moveBatchStock is not a failure: the batch joins the recount, as do
        // inexact ones and those of a journal.
        if (!moved)
            recount.push_back({item, batch});
    }
    // Only the kinds this document's table feeds are recounted, because the lines of the others
    // have not changed. A newly made row differs: prepareBatchRows counts it from all kinds.
    return years::updateBatchStocks(books, recount, kinds);
}

}  // namespace lekha::entry
