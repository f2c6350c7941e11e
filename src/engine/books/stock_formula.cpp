#include "engine/books/stock_formula.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/db/year_tables.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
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

// A line table that `kind` is read from, and the condition on its lines (empty: all of them).
struct KindSource {
    QString table;
    QString condition;
};

// The line tables of the books' year (of `tables`, the data file's) whose lines count as
// `kind`, in the order of kFeeds: its own table, and for a return also the minus lines of the sale
// or purchase before it. A year made before a kind of document existed has nothing of it to count.
std::vector<KindSource> kindSources(const db::Books& books, const QStringList& tables,
                                    StockLines kind)
{
    std::vector<KindSource> sources;
    for (const Feed& f : kFeeds) {
        const QString base = QString::fromLatin1(f.table);
        if (!tables.contains(QString::number(books.yearCode()) + base, Qt::CaseInsensitive))
            continue;
        const auto minus = minusLinesCountAs(f.lines);
        if (f.lines == kind)
            sources.push_back(
                {books.table(base),
                 minus ? QStringLiteral("COALESCE(D_QTY_SIN, '') <> '-'") : QString()});
        else if (minus && *minus == kind)
            sources.push_back({books.table(base), QStringLiteral("D_QTY_SIN = '-'")});
    }
    return sources;
}

// The movement columns of a batch row.
constexpr const char* kMovementColumns[] = {"OP_BAL",       "PUR",      "PUR_FREE",      "SALE",
                                            "SALE_FREE",    "SALE_RET", "SALE_RET_FREE", "PUR_RET",
                                            "PUR_RET_FREE", "D_QTY_OUT"};

// A sum of quantities in thousandths stands as the double nearest its decimal value, however
// its lines were added up: a move and a recount then leave the same value. `v` is the value's
// expression.
QString thousandthsOf(const QString& v)
{
    return QStringLiteral(
               "CASE WHEN %1 = ROUND(%1) OR ABS(%1 * 1000 - ROUND(%1 * 1000)) >= 1e-6 "
               "THEN %1 ELSE ROUND(%1, 3) END")
        .arg(v);
}

// The sum of the line values `v` (an expression) that a recount stores: the lines' whole
// thousandths added apart from what each holds beyond them, so that the sum comes to one figure
// in any order and over any number of lines, which the thousandths statement then takes to its
// decimal as a move does. Added up as they stand, 105,000 lines of 0.1 miss 10,500 by more than
// the thousandths allow, and the row would be recounted at every save of the item. A value off
// the thousandths (1/12, a piece of a dozen) keeps its part beyond them. Whole thousandths add
// up exactly as doubles below 2^53; a sum over no lines is 0.
QString summedInThousandths(const QString& v)
{
    return QStringLiteral(
               "COALESCE((SUM(ROUND(%1 * 1000)) + SUM(%1 * 1000 - ROUND(%1 * 1000))) / 1000.0, 0)")
        .arg(v);
}

QString thousandthsStatement(const QString& table, const QString& rowsWhere)
{
    QStringList sets;
    for (const char* c : kMovementColumns)
        sets << QStringLiteral("%1 = %2").arg(QString::fromLatin1(c),
                                              thousandthsOf(QString::fromLatin1(c)));
    return QStringLiteral("UPDATE %1 SET %2%3")
        .arg(table, sets.join(QStringLiteral(", ")),
             rowsWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + rowsWhere);
}

// The statements that set the batch rows `rowsWhere` names from their own lines, each column a
// correlated sum read from the line index: the movement columns of `lines`, their thousandths,
// then STOCK (apart: within one UPDATE the formula would read the columns as they were).
QStringList correlatedRecount(const db::Books& books, const std::vector<StockLines>& lines,
                              const QString& rowsWhere)
{
    const QString scheems = books.table("SCHEEMS");
    const QStringList tables = db::tableNames(books.db());
    const QString own = QStringLiteral("ITEM = %1.SG_NAME AND D_batch = %1.BATCH").arg(scheems);
    // The lines that count as `kind`: one FROM clause per line table.
    auto source = [&](StockLines kind) {
        QStringList arms;
        for (const KindSource& from : kindSources(books, tables, kind))
            arms << QStringLiteral("FROM %1 WHERE %2%3")
                        .arg(from.table, own,
                             from.condition.isEmpty() ? QString()
                                                      : QStringLiteral(" AND ") + from.condition);
        return arms;
    };
    QStringList sets;
    for (StockLines kind : lines) {
        const Feed& f = feedOf(kind);
        const QStringList arms = source(kind);
        // One arm is read straight from its index; more are summed over their union.
        QString from = arms.isEmpty() ? QString() : arms.front();
        if (arms.size() > 1) {
            QStringList selects;
            for (const QString& arm : arms)
                selects << QStringLiteral("SELECT QTY, DIT_SL ") + arm;
            from =
                QStringLiteral("FROM (%1) AS m").arg(selects.join(QStringLiteral(" UNION ALL ")));
        }
        const QString qty = summedInThousandths(QStringLiteral("QTY"));
        const QString free = summedInThousandths(QStringLiteral("DIT_SL"));
        const QString both = QStringLiteral("(SELECT %1, %2 %3)").arg(qty, free, from);
        const QString total = QStringLiteral("(SELECT %1 + %2 %3)").arg(qty, free, from);
        const QString column = QString::fromLatin1(f.qtyColumn);
        if (arms.isEmpty())
            sets << assignment(f, QStringLiteral("0"), QStringLiteral("0"));
        else if (f.lines == StockLines::StockJournalIn)
            sets << QStringLiteral("OP_BAL = COALESCE(D_OP_STOCK, 0) + %1").arg(total);
        else if (!f.freeColumn)
            sets << QStringLiteral("%1 = %2").arg(column, total);
        else
            sets << QStringLiteral("(%1, %2) = %3")
                        .arg(column, QString::fromLatin1(f.freeColumn), both);
    }
    QStringList statements;
    if (!sets.isEmpty())
        statements << QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(scheems, sets.join(QStringLiteral(", ")), rowsWhere)
                   << thousandthsStatement(scheems, rowsWhere);
    statements << QStringLiteral("UPDATE %1 SET STOCK = %2 WHERE %3")
                      .arg(scheems, QString::fromLatin1(kStockFormula), rowsWhere);
    return statements;
}

}  // namespace

const char* lineTable(StockLines lines)
{
    return feedOf(lines).table;
}

std::vector<StockLines> kindsFedBy(StockLines lines)
{
    std::vector<StockLines> kinds{lines};
    if (const auto minus = minusLinesCountAs(lines))
        kinds.push_back(*minus);
    return kinds;
}

bool receives(StockLines lines)
{
    return lines == StockLines::StockJournalIn || lines == StockLines::Purchase ||
           lines == StockLines::SaleReturn;
}

namespace {

// One arm per line table of the books' year: `arm` gets the table and what its lines count as
// (k). A year made before a kind of document existed has nothing of it to count.
QStringList movementArms(
    const db::Books& books,
    const std::function<QString(const QString& kind, const QString& table, int own)>& arm)
{
    QStringList parts;
    const QStringList tables = db::tableNames(books.db());
    for (const Feed& f : kFeeds) {
        const QString base = QString::fromLatin1(f.table);
        if (!tables.contains(QString::number(books.yearCode()) + base, Qt::CaseInsensitive))
            continue;
        const int k = int(f.lines);
        const auto minus = minusLinesCountAs(f.lines);
        const QString kind = minus ? QStringLiteral("CASE WHEN D_QTY_SIN = '-' THEN %1 ELSE %2 END")
                                         .arg(int(*minus))
                                         .arg(k)
                                   : QString::number(k);
        parts << arm(kind, books.table(base), k);
    }
    return parts;
}

QString whereClause(const QString& where)
{
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
}

}  // namespace

QString stockMovementsSql(const db::Books& books, const QString& where, int* arms)
{
    const QStringList parts =
        movementArms(books, [&](const QString& kind, const QString& table, int k) {
            return QStringLiteral(
                       "SELECT %1 AS k, ITEM, D_batch, BILL_DT, QTY, DIT_SL, BILL_NO, WT_NAME, "
                       "%4 AS t FROM %2%3")
                .arg(kind, table, whereClause(where), QString::number(k));
        });
    if (arms)
        *arms = int(parts.size());
    return parts.join(QStringLiteral(" UNION ALL "));
}

std::vector<ItemLines> stockItemLinesSql(const db::Books& books,
                                         const std::function<QString(StockLines own)>& values,
                                         const QString& where)
{
    std::vector<ItemLines> statements;
    movementArms(books, [&](const QString& kind, const QString& table, int own) {
        // In the order of the line index (item, the sign text, bill date, quantities, the
        // purchases' amount), all of it, so that no sort is needed and the order is that index's.
        const auto lines = StockLines(own);
        const bool signs = minusLinesCountAs(lines).has_value();
        const QString sql =
            QStringLiteral(
                "SELECT ITEM, %1, %2 AS k, %3 FROM %4%5 ORDER BY ITEM%6, BILL_DT, QTY, "
                "DIT_SL%7")
                .arg(signs ? QStringLiteral("D_QTY_SIN") : QStringLiteral("NULL"), kind,
                     values(lines), table, whereClause(where),
                     signs ? QStringLiteral(", D_QTY_SIN") : QString(),
                     lines == StockLines::Purchase ? QStringLiteral(", AMOUNT") : QString());
        statements.push_back({lines, sql, signs});
        return sql;
    });
    return statements;
}

QString stockSumsSql(const db::Books& books, const QString& where, int* arms)
{
    QStringList parts;
    const QStringList tables = db::tableNames(books.db());
    const QString filter = where.isEmpty() ? QStringLiteral("1 = 1") : where;
    auto arm = [&](int k, const QString& table, const QString& extra) {
        parts << QStringLiteral(
                     "SELECT %1, COALESCE(SUM(QTY), 0), COALESCE(SUM(DIT_SL), 0) "
                     "FROM %2 WHERE %3%4")
                     .arg(QString::number(k), table, filter, extra);
    };
    for (const Feed& f : kFeeds) {
        const QString base = QString::fromLatin1(f.table);
        if (!tables.contains(QString::number(books.yearCode()) + base, Qt::CaseInsensitive))
            continue;
        const auto minus = minusLinesCountAs(f.lines);
        if (!minus) {
            arm(int(f.lines), books.table(base), QString());
            continue;
        }
        // One pass over the item's lines, minus lines summed apart (a row per sign text, in
        // the order of an index that holds it).
        parts << QStringLiteral(
                     "SELECT CASE WHEN D_QTY_SIN = '-' THEN %1 ELSE %2 END, "
                     "SUM(QTY), SUM(DIT_SL) FROM %3 WHERE %4 GROUP BY D_QTY_SIN")
                     .arg(QString::number(int(*minus)), QString::number(int(f.lines)),
                          books.table(base), filter);
    }
    if (arms)
        *arms = int(parts.size());
    return parts.join(QStringLiteral(" UNION ALL "));
}

std::optional<MovementSums> movementSums(const db::Books& books, StockLines lines,
                                         const QString& item, const QString& batch, QString* error)
{
    int arms = 0;
    const QString sql = stockSumsSql(books, QStringLiteral("ITEM = ? AND D_batch = ?"), &arms);
    MovementSums sums;
    if (arms == 0)
        return sums;
    QVariantList values;
    for (int i = 0; i < arms; ++i)
        values << item << batch;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q, sql, values, error))
        return std::nullopt;
    while (q.next()) {
        if (q.value(0).toInt() == int(lines)) {
            sums.qty += q.value(1).toDouble();
            sums.free += q.value(2).toDouble();
        }
    }
    if (!db::allRead(q, error))
        return std::nullopt;
    return sums;
}

db::Result<void> updateBatchStock(const db::Books& books, const QString& item, const QString& batch,
                                  std::initializer_list<StockLines> lines)
{
    return updateBatchStocks(books, {{item, batch}}, std::vector<StockLines>(lines));
}

db::Result<void> updateBatchStocks(const db::Books& books,
                                   const std::vector<std::pair<QString, QString>>& batches,
                                   const std::vector<StockLines>& lines)
{
    if (batches.empty())
        return {};
    const QStringList sql =
        correlatedRecount(books, lines, QStringLiteral("SG_NAME = ? AND BATCH = ?"));
    QSet<QString> done;
    for (const auto& [item, batch] : batches) {
        // Each batch once, whatever the letter case: the rows compare without it.
        const QString key = item.toCaseFolded() + QChar(0) + batch.toCaseFolded();
        if (done.contains(key))
            continue;
        done.insert(key);
        for (const QString& text : sql) {
            db::Rows r(books.db(), text, {item, batch});
            if (!r.run())
                return db::Failure{r.qtError()};
        }
    }
    return {};
}

bool exactQuantity(double x)
{
    return std::fabs(x) < 1e9 && std::fabs(x * 1000 - std::round(x * 1000)) < 1e-6;
}

namespace {

// The statements of a move of the columns `movedMask` (bits in the order of kMovementColumns) on
// the batch rows of one product and batch, as the move, the thousandths of every movement
// column (thousandthsStatement) and STOCK by the stock formula would leave them one after the
// other. `move`: the rows whose moved columns all hold a quantity in thousandths take the moves
// (?1 … in the order of kMovementColumns), their thousandths and STOCK, in one writing of each
// row (within one UPDATE every value reads the row as it was: STOCK reads the new values as
// their expressions); the product and the batch follow the moves. `rest`: after a move, the
// other rows of the batch (?1 and ?2) take the thousandths and STOCK alone.
struct MoveStatements {
    QString move;
    QString rest;
};

MoveStatements moveStatements(const QString& table, unsigned movedMask)
{
    QStringList exact;
    QHash<QString, QString> moved;  // column -> its new value before the thousandths
    int place = 0;
    for (size_t k = 0; k < std::size(kMovementColumns); ++k) {
        if (!(movedMask & (1u << k)))
            continue;
        const QString c = QString::fromLatin1(kMovementColumns[k]);
        exact
            << QStringLiteral("ABS(%1 * 1000 - ROUND(%1 * 1000)) < 1e-6 AND ABS(%1) < 1e9").arg(c);
        moved.insert(c, QStringLiteral("(%1 + ?%2)").arg(c).arg(++place));
    }
    const QString exactRow = exact.join(QStringLiteral(" AND "));
    auto settle = [&](const QHash<QString, QString>& values) {
        auto valueOf = [&](const QString& c) { return thousandthsOf(values.value(c, c)); };
        QStringList sets;
        for (const char* column : kMovementColumns) {
            const QString c = QString::fromLatin1(column);
            sets << QStringLiteral("%1 = %2").arg(c, valueOf(c));
        }
        // The stock formula over the values the thousandths leave, column by column.
        QString stock;
        const QString formula = QString::fromLatin1(kStockFormula);
        static const QRegularExpression name(QStringLiteral("[A-Z_]+"));
        qsizetype at = 0;
        for (auto m = name.globalMatch(formula); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            stock += formula.mid(at, found.capturedStart() - at) + u'(' +
                     valueOf(found.captured()) + u')';
            at = found.capturedEnd();
        }
        stock += formula.mid(at);
        return QStringLiteral("UPDATE %1 SET %2, STOCK = %3")
            .arg(table, sets.join(QStringLiteral(", ")), stock);
    };
    return {
        settle(moved) + QStringLiteral(" WHERE SG_NAME = ?%1 AND BATCH = ?%2 AND %3")
                            .arg(place + 1)
                            .arg(place + 2)
                            .arg(exactRow),
        settle({}) +
            QStringLiteral(" WHERE SG_NAME = ?1 AND BATCH = ?2 AND (%1) IS NOT 1").arg(exactRow)};
}

}  // namespace

db::Result<bool> moveBatchStock(const db::Books& books, const QString& item, const QString& batch,
                                const std::vector<BatchMove>& moves)
{
    // What each movement column takes, in the order of kMovementColumns; a column moved twice
    // takes the last.
    std::array<std::optional<double>, std::size(kMovementColumns)> by;
    auto add = [&](const char* column, double x) {
        for (size_t k = 0; k < std::size(kMovementColumns); ++k)
            if (qstrcmp(kMovementColumns[k], column) == 0)
                by[k] = x;
    };
    for (const BatchMove& m : moves) {
        const Feed& f = feedOf(m.lines);
        if (m.lines == StockLines::StockJournalIn)
            add("OP_BAL", m.qty + m.free);
        else if (!f.freeColumn)
            add(f.qtyColumn, m.qty + m.free);
        else {
            add(f.qtyColumn, m.qty);
            add(f.freeColumn, m.free);
        }
    }
    unsigned mask = 0;
    QVariantList values;
    for (size_t k = 0; k < by.size(); ++k) {
        if (!by[k])
            continue;
        mask |= 1u << k;
        // A whole number stays an integer, as the recount's sum of whole quantities is one.
        const double x = *by[k];
        values << (x == std::trunc(x) ? QVariant(qint64(x)) : QVariant(x));
    }
    if (mask == 0)
        return false;
    values << item << batch;
    // Made once for each table and set of moved columns: a save moves its batches alike.
    static QHash<QString, MoveStatements> made;
    const QString table = books.table("SCHEEMS");
    const QString key = table + QChar(u'/') + QString::number(mask);
    auto it = made.constFind(key);
    if (it == made.constEnd())
        it = made.insert(key, moveStatements(table, mask));
    db::Rows update(books.db(), it->move, values);
    if (!update.run())
        return db::Failure{update.qtError()};
    if (update.changes() == 0)
        return false;
    db::Rows rest(books.db(), it->rest, {item, batch});
    if (!rest.run())
        return db::Failure{rest.qtError()};
    return true;
}

db::Result<void> applyStockFormula(const db::Books& books, const QString& item,
                                   const QString& batch)
{
    QSqlQuery q(books.db());
    QString error;
    return db::outcome(
        db::run(q,
                QStringLiteral("UPDATE %1 SET STOCK = %2 WHERE SG_NAME = ? AND BATCH = ?")
                    .arg(books.table("SCHEEMS"), QString::fromLatin1(kStockFormula)),
                {item, batch}, &error),
        error);
}

db::Result<void> recountBatchStock(const db::Books& books)
{
    const QString scheems = books.table(QStringLiteral("SCHEEMS"));

    // Each kind's lines summed per product and batch on their own (a sort of that kind's lines
    // only, two sums a line), then the kinds side by side, one row per product and batch.
    // Lines are read in the order they were stored (not from the line index), so quantities
    // off the thousandths add up in the order the recount has always added them: a table's
    // lines after those of the table read before it.
    const QStringList tables = db::tableNames(books.db());
    QStringList kinds;
    QStringList sums;
    QStringList sets;
    for (const Feed& f : kFeeds) {
        const int k = int(f.lines);
        const QString q = QStringLiteral("q%1").arg(k);
        const QString fr = QStringLiteral("f%1").arg(k);
        sums << QStringLiteral("COALESCE(SUM(%1), 0) AS %1, COALESCE(SUM(%2), 0) AS %2").arg(q, fr);
        sets << assignment(f, QStringLiteral("m.") + q, QStringLiteral("m.") + fr);
        QStringList lines;
        for (const KindSource& from : kindSources(books, tables, f.lines))
            lines << QStringLiteral("SELECT ITEM, D_batch, QTY, DIT_SL FROM %1 NOT INDEXED%2")
                         .arg(from.table, from.condition.isEmpty()
                                              ? QString()
                                              : QStringLiteral(" WHERE ") + from.condition);
        if (lines.isEmpty())
            continue;
        QStringList columns;
        for (const Feed& other : kFeeds) {
            const bool own = other.lines == f.lines;
            columns << QStringLiteral("%1 AS q%2, %3 AS f%2")
                           .arg(own ? summedInThousandths(QStringLiteral("QTY"))
                                    : QStringLiteral("NULL"))
                           .arg(int(other.lines))
                           .arg(own ? summedInThousandths(QStringLiteral("DIT_SL"))
                                    : QStringLiteral("NULL"));
        }
        kinds << QStringLiteral("SELECT ITEM, D_batch, %1 FROM (%2) GROUP BY ITEM, D_batch")
                     .arg(columns.join(QStringLiteral(", ")),
                          lines.join(QStringLiteral(" UNION ALL ")));
    }
    // The typed opening stock stays; every movement starts again from nothing.
    QStringList resets{QStringLiteral("OP_BAL = COALESCE(D_OP_STOCK, 0)")};
    for (const char* column : {"PUR", "PUR_FREE", "SALE", "SALE_FREE", "SALE_RET", "SALE_RET_FREE",
                               "PUR_RET", "PUR_RET_FREE", "D_QTY_OUT"})
        resets << QString::fromLatin1(column) + QStringLiteral(" = 0");

    QStringList statements;
    statements
        << QStringLiteral("UPDATE %1 SET %2").arg(scheems, resets.join(QStringLiteral(", ")));
    if (!kinds.isEmpty()) {
        // Each row takes the sums of its own product and batch, compared as the columns are.
        statements << QStringLiteral(
                          "UPDATE %1 SET %2 FROM (SELECT ITEM, D_batch, %3 FROM (%4) "
                          "AS kinds GROUP BY ITEM, D_batch) AS m "
                          "WHERE %1.SG_NAME = m.ITEM AND %1.BATCH = m.D_batch")
                          .arg(scheems, sets.join(QStringLiteral(", ")),
                               sums.join(QStringLiteral(", ")),
                               kinds.join(QStringLiteral(" UNION ALL ")));
    }
    statements << thousandthsStatement(scheems, QString())
               << QStringLiteral("UPDATE %1 SET STOCK = %2")
                      .arg(scheems, QString::fromLatin1(kStockFormula));

    QSqlQuery q(books.db());
    QString error;
    for (const QString& sql : statements)
        if (!db::run(q, sql, {}, &error))
            return db::Failure{error};
    return {};
}

db::Result<void> recomputeAllBatchStock(const db::Books& books)
{
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    if (db::Result<void> recounted = recountBatchStock(books); !recounted)
        return recounted;
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

}  // namespace lekha::years
