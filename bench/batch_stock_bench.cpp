// The full batch-stock recount (STOCK UPDATION) over a busy year: 10,000 batches and 100,000
// document lines spread over the six kinds of line.
#include "engine/books/stock_formula.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <utility>

using namespace lekha;

namespace {

// Times the engine's recount of all batches, a single SQL statement that works out the same
// figures, and the engine's recount of one batch. Each benchmark first builds its own BusyYear,
// outside the timing, then repeats its work over unchanged lines. The SQL takes its totals from
// the lines and the typed opening stock, not from earlier totals, so each repeat stores the same
// values.
constexpr int kProducts = 2000;
constexpr int kBatchesPerProduct = 5;
constexpr int kLines = 100000;

struct BusyYear : bench::FreshYear {
    BusyYear()
    {
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, D_OP_STOCK) VALUES (?, ?, ?)")
                      .arg(db::yt("SCHEEMS")));
        for (int p = 0; p < kProducts; ++p) {
            for (int b = 0; b < kBatchesPerProduct; ++b) {
                q.addBindValue(QStringLiteral("Product %1").arg(p));
                q.addBindValue(QStringLiteral("B%1").arg(b));
                q.addBindValue(p % 7 == 0 ? 10.0 : 0.0);
                q.exec();
            }
        }
        // The table changes every 10,000 lines, and the ten blocks run past the seven entries to
        // the first three again: SALES gets 40,000 lines, PUR 20,000 and the other four 10,000
        // each.
        const char* tables[] = {"SALES", "SALES", "PUR", "SRR", "PRR", "ST_PUR", "ST_RET"};
        for (int i = 0; i < kLines; ++i) {
            if (i % 10000 == 0)
                q.prepare(QStringLiteral("INSERT INTO %1 (ITEM, D_batch, QTY, DIT_SL) "
                                         "VALUES (?, ?, ?, ?)")
                              .arg(db::yt(QString::fromLatin1(tables[(i / 10000) % 7]))));
            q.addBindValue(QStringLiteral("Product %1").arg((i * 7919) % kProducts));
            q.addBindValue(QStringLiteral("B%1").arg(i % kBatchesPerProduct));
            q.addBindValue(double(1 + i % 9));
            q.addBindValue(double(i % 3 == 0));
            q.exec();
        }
        t.commit();
        // Gives SQLite's query planner statistics of the filled tables before the timing starts.
        db::exec(QStringLiteral("ANALYZE"), {}, nullptr, db::connection());
    }
};

void FullBatchStockRecount(benchmark::State& state)
{
    BusyYear year;
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const db::Result<void> recounted = years::recomputeAllBatchStock(bench::workingBooks());
        if (!recounted)
            state.SkipWithError(recounted.error().toStdString().c_str());
    }
}

// Raw SQLite: one UPDATE of every batch row, doing what the recount does: the six line tables
// read in stored order and summed by product and batch (minus lines as their returns, whole
// thousandths apart from the rest of each line, a sum over no lines 0), a row without lines
// back to its typed opening stock, STOCK from the new columns as they are stored, in one
// transaction.
void RawSetBasedRecount(benchmark::State& state)
{
    BusyYear year;
    sqlite3* h = bench::rawHandle();
    // Each kind's quantities (q) and free quantities (f): whole thousandths apart from the rest.
    QStringList sums;
    // Makes twelve sums, q0 and f0 to q5 and f5. Whole thousandths add up exactly as doubles: ten
    // lines of 0.1 give 10 * 100 / 1000 = 1, where a plain running sum of doubles gives
    // 0.9999999999999999.
    for (int k = 0; k < 6; ++k)
        for (const auto& [column, name] : {std::pair{"QTY", 'q'}, std::pair{"DIT_SL", 'f'}})
            sums << QStringLiteral(
                        "COALESCE((SUM(CASE WHEN k = %1 THEN ROUND(%2 * 1000) END) + "
                        "SUM(CASE WHEN k = %1 THEN %2 * 1000 - ROUND(%2 * 1000) END)) "
                        "/ 1000.0, 0) AS %3%1")
                        .arg(QString::number(k), QLatin1String(column), QChar(name));
    // Right-hand sides in an UPDATE see the row's old values, so STOCK is built from x and not
    // from the columns set beside it. Opening 10, bought 20 with 2 free, sold 5 with 1 free gives
    // 32 - 6 = 26. The LEFT JOIN keeps batches without lines, whose old totals must go back to 0.
    // The 4 in the table names is the working year FreshYear sets.
    const std::string sql =
        "UPDATE \"4SCHEEMS\" SET OP_BAL = x.o, PUR = x.q1, PUR_FREE = x.f1, SALE = x.q2, "
        "SALE_FREE = x.f2, PUR_RET = x.q3, PUR_RET_FREE = x.f3, SALE_RET = x.q4, "
        "SALE_RET_FREE = x.f4, D_QTY_OUT = x.q5, STOCK = "
        "(CAST(x.o AS REAL) + CAST(x.q1 AS REAL) + CAST(x.q4 AS REAL) + CAST(x.f1 AS REAL) + "
        "CAST(x.f4 AS REAL)) - (CAST(x.q2 AS REAL) + CAST(x.q3 AS REAL) + CAST(x.f2 AS REAL) + "
        "CAST(x.f3 AS REAL) + CAST(x.q5 AS REAL)) "
        "FROM (SELECT s.rowid AS id, CASE WHEN m.ITEM IS NULL THEN COALESCE(s.D_OP_STOCK, 0) "
        "ELSE COALESCE(s.D_OP_STOCK, 0) + m.q0 + m.f0 END AS o, "
        "COALESCE(m.q1, 0) AS q1, COALESCE(m.f1, 0) AS f1, COALESCE(m.q2, 0) AS q2, "
        "COALESCE(m.f2, 0) AS f2, COALESCE(m.q3, 0) AS q3, COALESCE(m.f3, 0) AS f3, "
        "COALESCE(m.q4, 0) AS q4, COALESCE(m.f4, 0) AS f4, COALESCE(m.q5 + m.f5, 0) AS q5 "
        "FROM \"4SCHEEMS\" AS s LEFT JOIN (SELECT ITEM, D_batch, " +
        sums.join(QStringLiteral(", ")).toStdString() +
        " FROM ("
        "SELECT 0 AS k, ITEM, D_batch, QTY, DIT_SL FROM \"4ST_PUR\" NOT INDEXED UNION ALL "
        "SELECT CASE WHEN D_QTY_SIN = '-' THEN 3 ELSE 1 END, ITEM, D_batch, QTY, DIT_SL "
        "FROM \"4PUR\" NOT INDEXED UNION ALL "
        "SELECT CASE WHEN D_QTY_SIN = '-' THEN 4 ELSE 2 END, ITEM, D_batch, QTY, DIT_SL "
        "FROM \"4SALES\" NOT INDEXED UNION ALL "
        "SELECT 3, ITEM, D_batch, QTY, DIT_SL FROM \"4PRR\" NOT INDEXED UNION ALL "
        "SELECT 4, ITEM, D_batch, QTY, DIT_SL FROM \"4SRR\" NOT INDEXED UNION ALL "
        "SELECT 5, ITEM, D_batch, QTY, DIT_SL FROM \"4ST_RET\" NOT INDEXED) "
        "GROUP BY ITEM, D_batch) AS m ON s.SG_NAME = m.ITEM AND s.BATCH = m.D_batch) AS x "
        "WHERE \"4SCHEEMS\".rowid = x.id";
    for (auto _ : state) {
        bench::rawExec(h, "BEGIN IMMEDIATE");
        char* error = nullptr;
        // SQLite allocates the message, so it is freed here, after its last use. The COMMIT below
        // runs after a failure too, so that no transaction stays open.
        if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            state.SkipWithError(error);
            sqlite3_free(error);
        }
        bench::rawExec(h, "COMMIT");
    }
}

// Takes B1 of the next product at each iteration, starting over after 2,000, with the commit
// inside the timing.
void OneBatchAfterASave(benchmark::State& state)
{
    BusyYear year;
    QSqlDatabase db = db::connection();
    int i = 0;
    for (auto _ : state) {
        db::Transaction t(db);
        if (!years::updateBatchStock(bench::workingBooks(),
                                     QStringLiteral("Product %1").arg(i++ % kProducts),
                                     QStringLiteral("B1")))
            state.SkipWithError("the batch was not recounted");
        t.commit();
    }
}

}  // namespace

BENCHMARK(FullBatchStockRecount)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSetBasedRecount)->Unit(benchmark::kMillisecond);
BENCHMARK(OneBatchAfterASave)->Unit(benchmark::kMicrosecond);
