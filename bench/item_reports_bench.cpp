// The hub's item reports over a year's sales: the item-wise summary of 5,000 products over
// 200,000 lines, beside raw SQLite reading the same grouped sums.
#include "engine/db/database.h"
#include "engine/registers/item_reports.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lekha;

using bench::rawExec;
using bench::rawHandle;

namespace {

// Fills a year with products and sale lines, then times the engine's item summary against one SQL
// statement that joins every product to its grouped sums. Both benchmarks use the same sizes,
// 5,000 products and 200,000 lines, so their times can be compared. The seeded dates run from the
// first to the last day of this range, so no line falls outside it.
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

struct ItemFile : bench::FreshYear {
    ItemFile(int products, int lines, int parties)
    {
        sqlite3* h = rawHandle();
        rawExec(h, "BEGIN");
        bench::insertProducts(h, products);
        sqlite3_stmt* line = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO \"4SALES\" (BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, DIT_SL, "
                           "AMOUNT) VALUES (?, ?, ?, ?, 2, 1, 100)",
                           -1, &line, nullptr);
        for (int l = 0; l < lines; ++l) {
            const QByteArray date =
                QDate(2024, 4, 1).addDays(l % 365).toString(Qt::ISODate).toUtf8();
            const QByteArray party = QStringLiteral("Party %1").arg(l % parties).toUtf8();
            const QByteArray item = QStringLiteral("Product %1").arg(l % products).toUtf8();
            sqlite3_bind_int(line, 1, l / 4 + 1);
            sqlite3_bind_text(line, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 3, party.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 4, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
        sqlite3_finalize(line);
        rawExec(h, "COMMIT");
        rawExec(h, "ANALYZE");
    }
};

void ItemSummary5000Products200000Lines(benchmark::State& state)
{
    ItemFile file(5000, 200000, 300);
    const db::Books books = bench::benchBooks();
    for (auto _ : state) {
        const auto rows = registers::itemSummary(books, registers::ReportType::Sale, kYear, {}, {});
        benchmark::DoNotOptimize(rows.sheet.rows.size());
    }
}

// The same sums by hand: every product with the grouped sums of its lines.
void RawItemSums5000Products200000Lines(benchmark::State& state)
{
    ItemFile file(5000, 200000, 300);
    sqlite3* h = rawHandle();
    sqlite3_stmt* sums = nullptr;
    // Prepared once, so compiling it is not timed. The left join keeps products without lines,
    // whose sums are null and read as 0. With 40 lines of quantity 2 and DIT_SL 1, a product shows
    // 120 and 4000.
    sqlite3_prepare_v2(h,
                       "SELECT m.SG_NAME, m.DUN, s.q, s.a FROM \"4SCHEEM\" m LEFT JOIN "
                       "(SELECT ITEM, SUM(QTY) + SUM(DIT_SL) AS q, SUM(AMOUNT) AS a FROM "
                       "\"4SALES\" WHERE BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' "
                       "GROUP BY ITEM) s ON s.ITEM = m.SG_NAME ORDER BY m.SG_NAME",
                       -1, &sums, nullptr);
    for (auto _ : state) {
        double total = 0;
        while (sqlite3_step(sums) == SQLITE_ROW)
            total += sqlite3_column_double(sums, 2) + sqlite3_column_double(sums, 3) +
                     sqlite3_column_bytes(sums, 0);
        // Rewinds the finished statement so the next iteration reads from the first product again.
        sqlite3_reset(sums);
        benchmark::DoNotOptimize(total);
    }
    // Must come before the function ends, when the destructor of `file` closes the database.
    sqlite3_finalize(sums);
}

}  // namespace

BENCHMARK(ItemSummary5000Products200000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawItemSums5000Products200000Lines)->Unit(benchmark::kMillisecond);
