// The full batch-stock recount (STOCK UPDATION) over a busy year: 10,000 batches and 100,000
// document lines spread over the six kinds of line.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/globals.h"
#include "engine/years/stock_formula.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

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
BENCHMARK(OneBatchAfterASave)->Unit(benchmark::kMicrosecond);
