/*
 * Keeps the stored stock figures of the SCHEEMS batch rows in step with the document lines of a
 * year. The table kFeeds ties a kind of line to its line table and its columns, and the SQL
 * builders and the recounts read it. A recount replaces the movement columns with fresh sums and
 * then derives STOCK, so running it twice gives the same result. Single batches go through the
 * prepared statements of BatchRecount, a whole year through a few set-wide updates. Only
 * recomputeAllBatchStock opens a transaction; the other writers rely on the one their caller
 * holds.
 */
#include "engine/years/stock_formula.h"

#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/shell/globals.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <array>
#include <vector>

namespace lekha::years {

namespace {

// The SCHEEMS columns a kind of line feeds: its quantity column and its free column. Where
// both land in one column the free column is empty.
struct Feed {
    StockLines lines;
    const char* table;
    const char* qtyColumn;
    const char* freeColumn;
};

// updateBatchStocks builds its SET list and binds its values by walking these rows in the same
// order. A column added here must also join the reset list in recountBatchStock, or a batch
// without lines would keep its old figure.
constexpr Feed kFeeds[] = {
    {StockLines::StockJournalIn, "ST_PUR", "OP_BAL", nullptr},
    {StockLines::Purchase, "PUR", "PUR", "PUR_FREE"},
    {StockLines::Sale, "SALES", "SALE", "SALE_FREE"},
    {StockLines::PurchaseReturn, "PRR", "PUR_RET", "PUR_RET_FREE"},
    {StockLines::SaleReturn, "SRR", "SALE_RET", "SALE_RET_FREE"},
    {StockLines::StockOut, "ST_RET", "D_QTY_OUT", nullptr},
};

const Feed& feedOf(StockLines lines)
{
    for (const Feed& f : kFeeds)
        if (f.lines == lines)
            return f;
    // The return is a reference, so a value that no row lists gets the first row.
    return kFeeds[0];
}

// A sale or purchase line typed with a minus is a return: it moves stock as the return lines
// do, and its quantity is stored without the sign.
std::optional<StockLines> minusLinesCountAs(StockLines lines)
{
    // A minus sale of 3 adds 3 to SALE_RET; SALE itself is not lowered by it.
    if (lines == StockLines::Sale)
        return StockLines::SaleReturn;
    if (lines == StockLines::Purchase)
        return StockLines::PurchaseReturn;
    return std::nullopt;
}

// The stock journals' quantity comes on top of the opening stock typed for the batch.
QString assignment(const Feed& f, const QString& qtyValue, const QString& freeValue)
{
    const QString column = QString::fromLatin1(f.qtyColumn);
    // Starting from D_OP_STOCK and not from OP_BAL keeps a second recount from adding the journals
    // twice: a typed opening of 5 and journals of 10 give 15 each time.
    if (f.lines == StockLines::StockJournalIn)
        return QStringLiteral("OP_BAL = COALESCE(D_OP_STOCK, 0) + %1 + %2")
            .arg(qtyValue, freeValue);
    // Both values are used even without a free column, so a caller binds two values for each kind.
    if (!f.freeColumn)
        return QStringLiteral("%1 = %2 + %3").arg(column, qtyValue, freeValue);
    return QStringLiteral("%1 = %2, %3 = %4")
        .arg(column, qtyValue, QString::fromLatin1(f.freeColumn), freeValue);
}

// The recount of batch rows for the kinds `lines`, its three statements prepared once for as
// many batches as a save touches.
class BatchRecount {
public:
    // With an empty `lines` no movement column is written and m_update stays unprepared; the sums
    // and the formula still work.
    BatchRecount(QSqlDatabase& db, std::initializer_list<StockLines> lines)
        : m_sums(db), m_update(db), m_formula(db), m_lines(lines)
    {
        m_sums.setForwardOnly(true);
        const QString sumsSql =
            stockSumsSql(db, QStringLiteral("ITEM = ? AND D_batch = ?"), &m_arms);
        QStringList sets;
        for (StockLines kind : m_lines)
            sets << assignment(feedOf(kind), QStringLiteral("?"), QStringLiteral("?"));
        const QString scheems = db::yt("SCHEEMS");
        // A statement with no text is not prepared: the sums when the year has no line table, the
        // update when no kind was asked for. Neither counts as an error.
        m_ok = (m_arms == 0 || m_sums.prepare(sumsSql)) &&
               (sets.isEmpty() ||
                m_update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE SG_NAME = ? AND BATCH = ?")
                                     .arg(scheems, sets.join(QStringLiteral(", "))))) &&
               // Apart: within one UPDATE the formula would read the columns as they were.
               m_formula.prepare(QStringLiteral("UPDATE %1 SET STOCK = %2 "
                                                "WHERE SG_NAME = ? AND BATCH = ?")
                                     .arg(scheems, QString::fromLatin1(kStockFormula)));
        if (!m_ok)
            m_error = firstError();
    }

    // The totals of one batch, indexed by the number of the kind. Every kind is summed, whatever
    // m_lines holds. A year without line tables gives zeros; nullopt means a statement failed and
    // error() has the reason.
    std::optional<std::array<MovementSums, 6>> sums(const QString& item, const QString& batch)
    {
        std::array<MovementSums, 6> sums{};
        if (!m_ok || m_arms == 0)
            return m_ok ? std::optional(sums) : std::nullopt;
        // The filter is repeated in each arm with its own two placeholders. With all six line
        // tables there are eight arms, since sales and purchases give two each, and so 16 values
        // to bind.
        for (int i = 0; i < m_arms; ++i) {
            m_sums.bindValue(2 * i, item);
            m_sums.bindValue(2 * i + 1, batch);
        }
        if (!m_sums.exec()) {
            m_error = m_sums.lastError().text();
            return std::nullopt;
        }
        while (m_sums.next()) {
            const int k = m_sums.value(0).toInt();
            // The kind comes back from SQL as a number and is checked before it indexes the array.
            if (k >= 0 && k < int(sums.size())) {
                // Added, not assigned, because a return kind can come from two arms: 3 in SRR and
                // a minus line of 2 in SALES make a sale return of 5.
                sums[size_t(k)].qty += m_sums.value(1).toDouble();
                sums[size_t(k)].free += m_sums.value(2).toDouble();
            }
        }
        // Ends the read before the updates write; the statement stays prepared for the next batch.
        m_sums.finish();
        return sums;
    }

    // Reads the sums, writes the columns of the chosen kinds, then derives STOCK from the row as
    // it now stands. A failure in the formula step comes after the columns were written, so
    // undoing that is up to the caller's transaction.
    bool run(const QString& item, const QString& batch)
    {
        const auto s = sums(item, batch);
        if (!s)
            return false;
        if (m_lines.size() > 0) {
            int i = 0;
            // Same order as the SET list built in the constructor, quantity before free, with the
            // two keys of the WHERE last.
            for (StockLines kind : m_lines) {
                m_update.bindValue(i++, (*s)[size_t(kind)].qty);
                m_update.bindValue(i++, (*s)[size_t(kind)].free);
            }
            m_update.bindValue(i++, item);
            m_update.bindValue(i, batch);
            if (!m_update.exec()) {
                m_error = m_update.lastError().text();
                return false;
            }
        }
        m_formula.bindValue(0, item);
        m_formula.bindValue(1, batch);
        if (!m_formula.exec()) {
            m_error = m_formula.lastError().text();
            return false;
        }
        return true;
    }

    const QString& error() const { return m_error; }

private:
    QString firstError() const
    {
        for (const QSqlQuery* q : {&m_sums, &m_update, &m_formula})
            if (q->lastError().isValid())
                return q->lastError().text();
        return {};
    }

    QSqlQuery m_sums;
    QSqlQuery m_update;
    QSqlQuery m_formula;
    std::vector<StockLines> m_lines;
    // The number of SELECTs joined in m_sums, which sets how many key pairs sums() binds.
    int m_arms = 0;
    bool m_ok = false;
    QString m_error;
};

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

const char* lineTable(StockLines lines)
{
    return feedOf(lines).table;
}

// Gives the sign of a movement: these kinds add to stock, the others take from it.
bool receives(StockLines lines)
{
    return lines == StockLines::StockJournalIn || lines == StockLines::Purchase ||
           lines == StockLines::SaleReturn;
}

QString stockMovementsSql(QSqlDatabase& db, const QString& where, int* arms)
{
    return stockMovementsSql(db, where, arms, G().YEAR_CODE);
}

// Gives one row per document line, with its kind as k, where stockSumsSql gives totals. `where` is
// repeated for each table, so its placeholders must be bound once per arm. The text is empty and
// `arms` 0 when the year has no line table.
QString stockMovementsSql(QSqlDatabase& db, const QString& where, int* arms, qint16 yearCode)
{
    QStringList parts;
    // A year made before a kind of document existed has nothing of it to count.
    const QStringList tables = db.isOpen() ? db.tables(QSql::Tables) : QStringList();
    for (const Feed& f : kFeeds) {
        const QString base = QString::fromLatin1(f.table);
        if (!tables.contains(QString::number(yearCode) + base, Qt::CaseInsensitive))
            continue;
        const int k = int(f.lines);
        const auto minus = minusLinesCountAs(f.lines);
        // The kind is decided per row, so one arm covers both signs of a table. A NULL sign fails
        // the comparison and falls to ELSE, the plain kind.
        const QString kind = minus ? QStringLiteral("CASE WHEN D_QTY_SIN = '-' THEN %1 ELSE %2 END")
                                         .arg(int(*minus))
                                         .arg(k)
                                   : QString::number(k);
        parts << QStringLiteral("SELECT %1 AS k, ITEM, D_batch, BILL_DT, QTY, DIT_SL FROM %2%3")
                     .arg(kind, db::yt(base, yearCode),
                          where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    }
    // Counts the tables found, not the kinds that their rows can yield.
    if (arms)
        *arms = int(parts.size());
    return parts.join(QStringLiteral(" UNION ALL "));
}

QString stockSumsSql(QSqlDatabase& db, const QString& where, int* arms)
{
    QStringList parts;
    const QStringList tables = db.isOpen() ? db.tables(QSql::Tables) : QStringList();
    // The sign conditions below start with AND, so there must be a condition before them.
    const QString filter = where.isEmpty() ? QStringLiteral("1 = 1") : where;
    // Without GROUP BY an arm returns one row even when no line matches; SUM is then NULL and
    // COALESCE makes it 0.
    auto arm = [&](int k, const QString& table, const QString& extra) {
        parts << QStringLiteral(
                     "SELECT %1, COALESCE(SUM(QTY), 0), COALESCE(SUM(DIT_SL), 0) "
                     "FROM %2 WHERE %3%4")
                     .arg(QString::number(k), table, filter, extra);
    };
    for (const Feed& f : kFeeds) {
        const QString base = QString::fromLatin1(f.table);
        if (!tables.contains(QString::number(G().YEAR_CODE) + base, Qt::CaseInsensitive))
            continue;
        const auto minus = minusLinesCountAs(f.lines);
        if (!minus) {
            arm(int(f.lines), db::yt(base), QString());
            continue;
        }
        // COALESCE keeps lines with a NULL sign in the plain total; a bare <> would drop them from
        // both arms.
        arm(int(f.lines), db::yt(base), QStringLiteral(" AND COALESCE(D_QTY_SIN, '') <> '-'"));
        arm(int(*minus), db::yt(base), QStringLiteral(" AND D_QTY_SIN = '-'"));
    }
    if (arms)
        *arms = int(parts.size());
    return parts.join(QStringLiteral(" UNION ALL "));
}

std::optional<MovementSums> movementSums(QSqlDatabase& db, StockLines lines, const QString& item,
                                         const QString& batch, QString* error)
{
    BatchRecount recount(db, {});
    const auto sums = recount.sums(item, batch);
    if (!sums) {
        fail(error, recount.error());
        return std::nullopt;
    }
    // All kinds were summed; only the asked one is handed out, minus lines included for the return
    // kinds.
    return (*sums)[size_t(lines)];
}

// Only the columns of the kinds in `lines` are rewritten. A minus sale line counts as a sale
// return, so passing Sale alone leaves the SALE_RET columns as they were.
bool updateBatchStock(QSqlDatabase& db, const QString& item, const QString& batch,
                      std::initializer_list<StockLines> lines, QString* error)
{
    BatchRecount recount(db, lines);
    return recount.run(item, batch) || fail(error, recount.error());
}

bool updateBatchStocks(QSqlDatabase& db, const std::vector<std::pair<QString, QString>>& batches,
                       QString* error)
{
    // Every movement column is set, so the stock formula over the new row is the typed opening
    // plus what came in less what went out: one write per batch.
    BatchRecount sums(db, {});
    QStringList sets;
    for (const Feed& f : kFeeds)
        sets << assignment(f, QStringLiteral("?"), QStringLiteral("?"));
    sets << QStringLiteral("STOCK = COALESCE(D_OP_STOCK, 0) + ?");
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE SG_NAME = ? AND BATCH = ?")
                            .arg(db::yt("SCHEEMS"), sets.join(QStringLiteral(", ")))))
        return fail(error, update.lastError().text());
    QSet<QString> done;
    for (const auto& [item, batch] : batches) {
        // Each batch once, whatever the letter case: the rows compare without it.
        const QString key = item.toCaseFolded() + QChar(0) + batch.toCaseFolded();
        // The zero character between the parts keeps pairs such as "AB", "C" and "A", "BC" apart.
        if (done.contains(key))
            continue;
        done.insert(key);
        const auto s = sums.sums(item, batch);
        if (!s)
            return fail(error, sums.error());
        int i = 0;
        double net = 0;
        for (const Feed& f : kFeeds) {
            const MovementSums& m = (*s)[size_t(f.lines)];
            update.bindValue(i++, m.qty);
            update.bindValue(i++, m.free);
            // With a typed opening of 5, a purchase of 10 plus 2 free and a sale of 4 plus 1 free,
            // net is 7 and STOCK becomes 12.
            net += receives(f.lines) ? m.qty + m.free : -(m.qty + m.free);
        }
        update.bindValue(i++, net);
        update.bindValue(i++, item);
        update.bindValue(i, batch);
        if (!update.exec())
            return fail(error, update.lastError().text());
    }
    return true;
}

// Works from the movement columns already stored in the row; no document line is read.
bool applyStockFormula(QSqlDatabase& db, const QString& item, const QString& batch, QString* error)
{
    QSqlQuery q(db);
    return db::run(q,
                   QStringLiteral("UPDATE %1 SET STOCK = %2 WHERE SG_NAME = ? AND BATCH = ?")
                       .arg(db::yt("SCHEEMS"), QString::fromLatin1(kStockFormula)),
                   {item, batch}, error);
}

// Runs reset, sums and formula in that order and stops at the first error, returning its text. It
// opens no transaction, so the caller must hold one to keep a half-done recount from staying.
QString recountBatchStock(QSqlDatabase& db, qint16 yearCode)
{
    const QString scheems = db::yt(QStringLiteral("SCHEEMS"), yearCode);

    // One pass over all lines, summed per product and batch, instead of six look-ups per row.
    int armCount = 0;
    const QString movements = stockMovementsSql(db, QString(), &armCount, yearCode);
    QStringList sums;
    QStringList sets;
    for (const Feed& f : kFeeds) {
        const int k = int(f.lines);
        const QString q = QStringLiteral("q%1").arg(k);
        const QString fr = QStringLiteral("f%1").arg(k);
        // Turns the rows of a batch into one row with a pair of columns per kind; a kind without
        // lines gives 0.
        sums << QStringLiteral(
                    "COALESCE(SUM(CASE WHEN k = %1 THEN QTY END), 0) AS %2, "
                    "COALESCE(SUM(CASE WHEN k = %1 THEN DIT_SL END), 0) AS %3")
                    .arg(k)
                    .arg(q, fr);
        sets << assignment(f, QStringLiteral("m.") + q, QStringLiteral("m.") + fr);
    }
    // The typed opening stock stays; every movement starts again from nothing.
    QStringList resets{QStringLiteral("OP_BAL = COALESCE(D_OP_STOCK, 0)")};
    // The update from the sums reaches only batches that have lines, so a batch whose last line
    // was deleted gets its zeros here.
    for (const char* column : {"PUR", "PUR_FREE", "SALE", "SALE_FREE", "SALE_RET", "SALE_RET_FREE",
                               "PUR_RET", "PUR_RET_FREE", "D_QTY_OUT"})
        resets << QString::fromLatin1(column) + QStringLiteral(" = 0");

    QStringList statements;
    statements
        << QStringLiteral("UPDATE %1 SET %2").arg(scheems, resets.join(QStringLiteral(", ")));
    if (armCount > 0) {
        // Each row takes the sums of its own product and batch, compared as the columns are.
        statements << QStringLiteral(
                          "UPDATE %1 SET %2 FROM (SELECT ITEM, D_batch, %3 FROM (%4) "
                          "AS lines GROUP BY ITEM, D_batch) AS m "
                          "WHERE %1.SG_NAME = m.ITEM AND %1.BATCH = m.D_batch")
                          .arg(scheems, sets.join(QStringLiteral(", ")),
                               sums.join(QStringLiteral(", ")), movements);
    }
    // A statement of its own, because it must read the columns that the earlier ones wrote.
    statements << QStringLiteral("UPDATE %1 SET STOCK = %2")
                      .arg(scheems, QString::fromLatin1(kStockFormula));

    QSqlQuery q(db);
    QString error;
    for (const QString& sql : statements)
        if (!db::run(q, sql, {}, &error))
            return error;
    return {};
}

QString recomputeAllBatchStock(QSqlDatabase& db)
{
    db::Transaction t(db);
    if (!t.ok())
        return t.error();
    // Leaves before the commit, so a failed recount is not made permanent.
    if (const QString error = recountBatchStock(db, G().YEAR_CODE); !error.isEmpty())
        return error;
    if (!t.commit())
        return t.error();
    return {};
}

}  // namespace lekha::years
