// The full batch-stock recount (STOCK UPDATION) over a busy year: 10,000 batches and 100,000
// document lines spread over the six kinds of line.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/globals.h"
#include "engine/years/stock_formula.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;

namespace {

constexpr int kProducts = 2000;
constexpr int kBatchesPerProduct = 5;
constexpr int kLines = 100000;

struct BusyYear : bench::FreshYear {
    BusyYear()
    {
        db::Transaction t;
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
        db::exec(QStringLiteral("ANALYZE"));
    }
};

void FullBatchStockRecount(benchmark::State& state)
{
    BusyYear year;
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const QString error = years::recomputeAllBatchStock(db);
        if (!error.isEmpty())
            state.SkipWithError(error.toStdString().c_str());
    }
}

// Raw SQLite: one UPDATE setting the movements and STOCK of every batch from the six line
// tables summed by product and batch (minus lines as their returns), in one transaction.
void RawSetBasedRecount(benchmark::State& state)
{
    BusyYear year;
    sqlite3* h = bench::rawHandle();
    const char* sql =
        "UPDATE \"4SCHEEMS\" SET OP_BAL = COALESCE(D_OP_STOCK, 0) + m.q0, PUR = m.q1, "
        "PUR_FREE = m.f1, SALE = m.q2, SALE_FREE = m.f2, PUR_RET = m.q3, PUR_RET_FREE = m.f3, "
        "SALE_RET = m.q4, SALE_RET_FREE = m.f4, D_QTY_OUT = m.q5, "
        "STOCK = (COALESCE(D_OP_STOCK, 0) + m.q0 + m.q1 + m.q4 + m.f1 + m.f4) - "
        "(m.q2 + m.q3 + m.f2 + m.f3 + m.q5) "
        "FROM (SELECT ITEM, D_batch, "
        "TOTAL(CASE WHEN k = 0 THEN QTY + COALESCE(DIT_SL, 0) END) AS q0, "
        "TOTAL(CASE WHEN k = 1 THEN QTY END) AS q1, TOTAL(CASE WHEN k = 1 THEN DIT_SL END) AS f1, "
        "TOTAL(CASE WHEN k = 2 THEN QTY END) AS q2, TOTAL(CASE WHEN k = 2 THEN DIT_SL END) AS f2, "
        "TOTAL(CASE WHEN k = 3 THEN QTY END) AS q3, TOTAL(CASE WHEN k = 3 THEN DIT_SL END) AS f3, "
        "TOTAL(CASE WHEN k = 4 THEN QTY END) AS q4, TOTAL(CASE WHEN k = 4 THEN DIT_SL END) AS f4, "
        "TOTAL(CASE WHEN k = 5 THEN QTY + COALESCE(DIT_SL, 0) END) AS q5 FROM ("
        "SELECT 0 AS k, ITEM, D_batch, QTY, DIT_SL FROM \"4ST_PUR\" UNION ALL "
        "SELECT CASE WHEN D_QTY_SIN = '-' THEN 3 ELSE 1 END, ITEM, D_batch, QTY, DIT_SL "
        "FROM \"4PUR\" UNION ALL "
        "SELECT CASE WHEN D_QTY_SIN = '-' THEN 4 ELSE 2 END, ITEM, D_batch, QTY, DIT_SL "
        "FROM \"4SALES\" UNION ALL "
        "SELECT 3, ITEM, D_batch, QTY, DIT_SL FROM \"4PRR\" UNION ALL "
        "SELECT 4, ITEM, D_batch, QTY, DIT_SL FROM \"4SRR\" UNION ALL "
        "SELECT 5, ITEM, D_batch, QTY, DIT_SL FROM \"4ST_RET\") GROUP BY ITEM, D_batch) AS m "
        "WHERE SG_NAME = m.ITEM AND BATCH = m.D_batch";
    for (auto _ : state) {
        bench::rawExec(h, "BEGIN IMMEDIATE");
        char* error = nullptr;
        if (sqlite3_exec(h, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            state.SkipWithError(error);
            sqlite3_free(error);
        }
        bench::rawExec(h, "COMMIT");
    }
}

void OneBatchAfterASave(benchmark::State& state)
{
    BusyYear year;
    QSqlDatabase db = db::connection();
    int i = 0;
    for (auto _ : state) {
        db::Transaction t;
        years::updateBatchStock(db, QStringLiteral("Product %1").arg(i++ % kProducts),
                                QStringLiteral("B1"));
        t.commit();
    }
}

}  // namespace

BENCHMARK(FullBatchStockRecount)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSetBasedRecount)->Unit(benchmark::kMillisecond);
BENCHMARK(OneBatchAfterASave)->Unit(benchmark::kMicrosecond);
