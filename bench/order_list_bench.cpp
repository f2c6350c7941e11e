// The order list over a year's orders: 50,000 lines of 12,500 orders and 500 products, beside
// raw SQLite reading the same lines and the same grouped sums.
#include "engine/db/database.h"
#include "engine/registers/lists/order_lists.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lekha;

using bench::rawExec;
using bench::rawHandle;

namespace {

// Two benchmarks fill the same orders through OrderFile before their loops start. One then times
// the registers' order list, the other two hand-written statements that serve as its yardstick.
// The period here and the dates written out in the raw SQL must stay the same, or the two would
// read different lines.
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

struct OrderFile : bench::FreshYear {
    OrderFile(int orders, int linesPerOrder, int products)
    {
        sqlite3* h = rawHandle();
        rawExec(h, "BEGIN");
        bench::insertProducts(h, products);
        sqlite3_stmt* line = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO \"4KOT\" (KOT_NO, BILL_DT, SL, BLR, P_NAME, ITEM, QTY, "
                           "D_UN, D_TOOTH_NO, D_SHADE, BILL_NO, D_BILL_DT, RATE, AMOUNT) VALUES "
                           "(?, ?, ?, ?, 'Ravi Stores', ?, 2, 'PCS', ' ', ' ', 0, ' ', 50, 100)",
                           -1, &line, nullptr);
        for (int o = 1; o <= orders; ++o) {
            // The remainder runs from 0 to 364, so the dates go from 1 April 2024 to 31 March 2025
            // and no order falls outside kYear.
            const QByteArray date =
                QDate(2024, 4, 1).addDays(o % 365).toString(Qt::ISODate).toUtf8();
            for (int l = 0; l < linesPerOrder; ++l) {
                // Consecutive products, wrapping at the end: with 500 products, order 499 takes
                // 499, 0, 1 and 2. Over 12,500 orders of 4 lines each product gets exactly 100
                // lines.
                const QByteArray item = QStringLiteral("Product %1").arg((o + l) % products).toUtf8();
                sqlite3_bind_int(line, 1, o);
                sqlite3_bind_text(line, 2, date.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(line, 3, l + 1);
                sqlite3_bind_int(line, 4, o % 10 == 0 ? 2 : 0);
                sqlite3_bind_text(line, 5, item.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        }
        sqlite3_finalize(line);
        rawExec(h, "COMMIT");
        rawExec(h, "ANALYZE");
    }
};

void OrderList50000Lines(benchmark::State& state)
{
    OrderFile file(12500, 4, 500);
    const db::Books books = bench::benchBooks();
    const auto& kind = *registers::orderListKindOf(QStringLiteral("FRMODLIST"));
    for (auto _ : state) {
        const auto sheet = registers::orderList(books, kind, kYear, {}, false);
        benchmark::DoNotOptimize(sheet.grouped.list.sheet.rows.size());
    }
}

// The same lines and sums read by hand, every column stepped over once.
void RawOrderLines50000(benchmark::State& state)
{
    OrderFile file(12500, 4, 500);
    sqlite3* h = rawHandle();
    // Both statements are prepared once before the loop, so compiling the SQL is not timed.
    sqlite3_stmt* lines = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT KOT_NO, BILL_DT, BLR, P_NAME, ITEM, QTY, D_UN, D_TOOTH_NO, "
                       "D_SHADE, BILL_NO, D_BILL_DT, RATE, AMOUNT FROM \"4KOT\" WHERE BILL_DT "
                       "BETWEEN '2024-04-01' AND '2025-03-31' ORDER BY KOT_NO, rowid",
                       -1, &lines, nullptr);
    sqlite3_stmt* sums = nullptr;
    // The date range stands in the ON clause, not in a WHERE: a product without orders in the year
    // keeps its row, with NULL sums. Here each product sums to quantity 200 and amount 10,000.
    sqlite3_prepare_v2(h,
                       "SELECT m.SG_NAME, m.DUN, SUM(k.QTY), SUM(k.AMOUNT) FROM \"4SCHEEM\" m "
                       "LEFT JOIN \"4KOT\" k ON k.ITEM = m.SG_NAME AND k.BILL_DT BETWEEN "
                       "'2024-04-01' AND '2025-03-31' GROUP BY m.SG_NAME ORDER BY m.SG_NAME",
                       -1, &sums, nullptr);
    for (auto _ : state) {
        double total = 0;
        for (sqlite3_stmt* s : {lines, sums})
            total += bench::rawTouchRows(s);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(lines);
    sqlite3_finalize(sums);
}

}  // namespace

BENCHMARK(OrderList50000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawOrderLines50000)->Unit(benchmark::kMillisecond);
