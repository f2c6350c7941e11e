// One account's ledger over `state.range(0)` postings, the account holding them all: its cost
// grows with them linearly.
#include "engine/books/statement_rows.h"
#include "engine/books/statements.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace lekha;

namespace {

// Times the statement and its view together over a ledger filled before the loop, so the inserts
// stay out of the measurement. The ANALYZE after the commit gives SQLite's planner statistics on
// the finished table.
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

void LedgerGrowth(benchmark::State& state)
{
    bench::FreshYear file;
    sqlite3* h = bench::rawHandle();
    bench::rawExec(h, "BEGIN");
    bench::insertSidedPostings(h,
                               "INSERT INTO \"4LEDGER\" (NAME, LRDATE, ETYPE, VOUCHER, DEBIT, "
                               "CREDIT, ac_name1) VALUES (?, ?, 'SALES', ?, ?, ?, 'Sales Account')",
                               QStringLiteral("Party "), 1, int(state.range(0)), kYear.from);
    bench::rawExec(h, "COMMIT");
    bench::rawExec(h, "ANALYZE");
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        // Built anew at every iteration because the view takes the statement by move.
        books::Statement s =
            books::accountLedger(bench::workingBooks(), QStringLiteral("Party 0"), kYear);
        benchmark::DoNotOptimize(books::accountLedgerView(std::move(s), true).rows.size());
    }
    // Inverted rate: time over iterations times postings. An iteration of 0.2 s over 100,000
    // postings gives 0.000002, and linear cost keeps the figure level across the three sizes.
    state.counters["s_per_posting"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(LedgerGrowth)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
