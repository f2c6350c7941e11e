// The stock statement of all products (2,000 and 20,000 of them) over 100,000 line rows spread
// over the six line tables, beside raw SQLite reading the product list and summing the same
// lines per product.
#include "engine/books/stock.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QTemporaryDir>

#include <algorithm>

using namespace lekha;

using bench::rawHandle;

namespace {

// Each benchmark builds a StockFile of state.range(0) products before its timed loop, so filling
// the tables is not measured. The first then runs stockProducts, stockFigures and
// stockStatementRows, each fed by the results before it, while the second prepares and steps its
// own SELECTs on the raw handle. Results leave through a counter or DoNotOptimize, so the compiler
// cannot drop the work that made them.
constexpr int kLines = 100000;
// RawStockSumsAllProducts binds these two dates again as text, so a change here has to be made
// there too or the two benchmarks sum different lines.
const books::Period kPeriod{QDate(2024, 7, 1), QDate(2024, 12, 31)};
// StockFile's loops count to 6 and step by 6 as literals, so a table added here needs both
// changed.
const char* const kTables[] = {"PUR", "SALES", "PRR", "SRR", "ST_PUR", "ST_RET"};
constexpr size_t kScreenRows = 30;

struct StockFile : bench::FreshYear {
    explicit StockFile(int products)
    {
        sqlite3* h = rawHandle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* p = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO \"4SCHEEM\" (SG_NAME, OP_BAL, DOP_AMT, DUN, DAUN, "
                           "DCNV_TY, DCNVF, D_PD_TY) VALUES (?, 10, 100, 'PCS', 'BOX', "
                           "'PCS/BOX', 12, 'Y')",
                           -1, &p, nullptr);
        for (int i = 0; i < products; ++i) {
            // Five zero-padded digits, as in Product 00042, make text order the same as number
            // order. The line rows below must build the name in the same way, or they would match
            // no product.
            const QByteArray name = QStringLiteral("Product %1").arg(i, 5, 10, QChar('0')).toUtf8();
            sqlite3_bind_text(p, 1, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(p);
            sqlite3_reset(p);
        }
        sqlite3_finalize(p);
        for (int t = 0; t < 6; ++t) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(h,
                               QStringLiteral("INSERT INTO \"4%1\" (BILL_NO, BILL_DT, ITEM, QTY, "
                                              "DIT_SL, D_batch, WT_NAME) VALUES (?, ?, ?, 3, 1, "
                                              "'B1', 'Ravi Traders')")
                                   .arg(QString::fromLatin1(kTables[t]))
                                   .toUtf8()
                                   .constData(),
                               -1, &stmt, nullptr);
            // Table t takes rows t, t + 6, t + 12 and so on: 16,667 lines in each of the first
            // four tables and 16,666 in the last two. With an even product count, i % products
            // keeps the parity of i, so PUR holds lines of even-numbered products and SALES of
            // odd-numbered ones.
            for (int i = t; i < kLines; i += 6) {
                const QByteArray name =
                    QStringLiteral("Product %1").arg(i % products, 5, 10, QChar('0')).toUtf8();
                // Offsets 0 to 364 run from 2024-04-01 to 2025-03-31: 0 to 90 fall before kPeriod,
                // 91 to 274 inside it and the rest after it.
                const QByteArray date =
                    QDate(2024, 4, 1).addDays(i % 365).toString(Qt::ISODate).toUtf8();
                sqlite3_bind_int(stmt, 1, i + 1);
                sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(stmt, 3, name.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        // The planner then has statistics on the filled tables, for the engine's queries and the
        // raw ones alike.
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
    }
};

// The whole statement: the product list, the figures and the texts of the rows a window
// paints first (a row's texts are made when it is read).
void StockStatementAllProducts(benchmark::State& state)
{
    StockFile file(int(state.range(0)));
    QSqlDatabase db = db::connection();
    size_t rows = 0;
    for (auto _ : state) {
        const auto products =
            books::stockProducts(bench::workingBooks(), QStringLiteral("ALL ITEM"), {}, nullptr);
        const auto figures = books::stockFigures(bench::workingBooks(), *products, kPeriod,
                                                 QStringLiteral("ALT. UNIT"), nullptr);
        const auto shown = books::stockStatementRows(*products, *figures, "ALT. UNIT", "Y", "N");
        rows = shown.size();
        for (size_t r = 0; r < std::min(rows, kScreenRows); ++r)
            benchmark::DoNotOptimize(shown[r].cells.constData());
    }
    state.counters["rows"] = double(rows);
}

// The same reads straight from SQLite: the product list, then per table one statement grouped
// by product. The statement lists every product, one without lines too, each in its unit and
// by its conversion: the columns it shows or converts by are read here as well.
void RawStockSumsAllProducts(benchmark::State& state)
{
    StockFile file(int(state.range(0)));
    sqlite3* h = rawHandle();
    for (auto _ : state) {
        double sum = 0;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(h,
                           "SELECT SG_NAME, DUN, DAUN, DCNV_TY, DCNVF, OP_BAL FROM \"4SCHEEM\" "
                           "ORDER BY SG_NAME",
                           -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW) {
            // Columns 0 to 3 are read as text, DCNVF and OP_BAL as numbers. The sum only keeps
            // those reads alive and is no stock figure.
            for (int c = 0; c < 4; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(list, c));
            sum += sqlite3_column_double(list, 4) + sqlite3_column_double(list, 5);
        }
        sqlite3_finalize(list);
        for (const char* table : kTables) {
            sqlite3_stmt* stmt = nullptr;
            // ISO dates sort as text in date order. A line adds QTY + DIT_SL = 3 + 1 = 4 to the
            // first sum before July, to the second within the period, and to neither after it.
            sqlite3_prepare_v2(
                h,
                QStringLiteral("SELECT ITEM, SUM(CASE WHEN BILL_DT < ?1 THEN QTY + DIT_SL END), "
                               "SUM(CASE WHEN BILL_DT BETWEEN ?1 AND ?2 THEN QTY + DIT_SL END) "
                               "FROM \"4%1\" GROUP BY ITEM")
                    .arg(QString::fromLatin1(table))
                    .toUtf8()
                    .constData(),
                -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, "2024-07-01", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 2, "2024-12-31", -1, SQLITE_STATIC);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
                // A product without lines in one of the ranges has a NULL sum there, which
                // sqlite3_column_double reads as 0.
                sum += sqlite3_column_double(stmt, 1) + sqlite3_column_double(stmt, 2);
            }
            sqlite3_finalize(stmt);
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(StockStatementAllProducts)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawStockSumsAllProducts)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
