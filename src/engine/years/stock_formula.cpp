#include "engine/years/stock_formula.h"

#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/shell/globals.h"

#include <QSqlQuery>
#include <QStringList>

#include <array>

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
    return kFeeds[0];
}

// A sale or purchase line typed with a minus is a return: it moves stock as the return lines
// do, and its quantity is stored without the sign.
std::optional<StockLines> minusLinesCountAs(StockLines lines)
{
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
    if (f.lines == StockLines::StockJournalIn)
        return QStringLiteral("OP_BAL = COALESCE(D_OP_STOCK, 0) + %1 + %2")
            .arg(qtyValue, freeValue);
    if (!f.freeColumn)
        return QStringLiteral("%1 = %2 + %3").arg(column, qtyValue, freeValue);
    return QStringLiteral("%1 = %2, %3 = %4")
        .arg(column, qtyValue, QString::fromLatin1(f.freeColumn), freeValue);
}

// The sums of one product and batch per kind, in one statement.
std::optional<std::array<MovementSums, 6>> allSums(QSqlDatabase& db, const QString& item,
                                                   const QString& batch, QString* error)
{
    int arms = 0;
    const QString movements =
        stockMovementsSql(db, QStringLiteral("ITEM = ? AND D_batch = ?"), &arms);
    std::array<MovementSums, 6> sums{};
    if (arms == 0)
        return sums;
    QVariantList values;
    for (int i = 0; i < arms; ++i)
        values << item << batch;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT k, COALESCE(SUM(QTY), 0), COALESCE(SUM(DIT_SL), 0) "
                                "FROM (%1) AS m GROUP BY k")
                     .arg(movements),
                 values, error))
        return std::nullopt;
    while (q.next()) {
        const int k = q.value(0).toInt();
        if (k >= 0 && k < int(sums.size()))
            sums[size_t(k)] = {q.value(1).toDouble(), q.value(2).toDouble()};
    }
    return sums;
}

}  // namespace

const char* lineTable(StockLines lines)
{
    return feedOf(lines).table;
}

bool receives(StockLines lines)
{
    return lines == StockLines::StockJournalIn || lines == StockLines::Purchase ||
           lines == StockLines::SaleReturn;
}

QString stockMovementsSql(QSqlDatabase& db, const QString& where, int* arms)
{
    return stockMovementsSql(db, where, arms, G().YEAR_CODE);
}

QString stockMovementsSql(QSqlDatabase& db, const QString& where, int* arms, qint16 yearCode)
{
    QStringList parts;
    for (const Feed& f : kFeeds) {
        const QString base = QString::fromLatin1(f.table);
        // A year made before a kind of document existed has nothing of it to count.
        if (!db::tableExists(db, QString::number(yearCode) + base))
            continue;
        const int k = int(f.lines);
        const auto minus = minusLinesCountAs(f.lines);
        const QString kind = minus ? QStringLiteral("CASE WHEN D_QTY_SIN = '-' THEN %1 ELSE %2 END")
                                         .arg(int(*minus))
                                         .arg(k)
                                   : QString::number(k);
        parts << QStringLiteral("SELECT %1 AS k, ITEM, D_batch, BILL_DT, QTY, DIT_SL FROM %2%3")
                     .arg(kind, db::yt(base, yearCode),
                          where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    }
    if (arms)
        *arms = int(parts.size());
    return parts.join(QStringLiteral(" UNION ALL "));
}

std::optional<MovementSums> movementSums(QSqlDatabase& db, StockLines lines, const QString& item,
                                         const QString& batch, QString* error)
{
    const auto sums = allSums(db, item, batch, error);
    if (!sums)
        return std::nullopt;
    return (*sums)[size_t(lines)];
}

bool updateBatchStock(QSqlDatabase& db, const QString& item, const QString& batch,
                      std::initializer_list<StockLines> lines, QString* error)
{
    const auto sums = allSums(db, item, batch, error);
    if (!sums)
        return false;
    QStringList sets;
    QVariantList values;
    for (StockLines kind : lines) {
        sets << assignment(feedOf(kind), QStringLiteral("?"), QStringLiteral("?"));
        values << (*sums)[size_t(kind)].qty << (*sums)[size_t(kind)].free;
    }
    if (!sets.isEmpty()) {
        values << item << batch;
        QSqlQuery q(db);
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE SG_NAME = ? AND BATCH = ?")
                                .arg(db::yt("SCHEEMS"), sets.join(QStringLiteral(", ")));
        if (!db::run(q, sql, values, error))
            return false;
    }
    // Apart: within one UPDATE the formula would read the columns as they were.
    return applyStockFormula(db, item, batch, error);
}

bool applyStockFormula(QSqlDatabase& db, const QString& item, const QString& batch, QString* error)
{
    QSqlQuery q(db);
    return db::run(q,
                   QStringLiteral("UPDATE %1 SET STOCK = %2 WHERE SG_NAME = ? AND BATCH = ?")
                       .arg(db::yt("SCHEEMS"), QString::fromLatin1(kStockFormula)),
                   {item, batch}, error);
}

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
        sums << QStringLiteral(
                    "COALESCE(SUM(CASE WHEN k = %1 THEN QTY END), 0) AS %2, "
                    "COALESCE(SUM(CASE WHEN k = %1 THEN DIT_SL END), 0) AS %3")
                    .arg(k)
                    .arg(q, fr);
        sets << assignment(f, QStringLiteral("m.") + q, QStringLiteral("m.") + fr);
    }
    // The typed opening stock stays; every movement starts again from nothing.
    QStringList resets{QStringLiteral("OP_BAL = COALESCE(D_OP_STOCK, 0)")};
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
    if (const QString error = recountBatchStock(db, G().YEAR_CODE); !error.isEmpty())
        return error;
    if (!t.commit())
        return t.error();
    return {};
}

}  // namespace lekha::years
