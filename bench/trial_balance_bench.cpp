// The trial balances over a year of 100,000 postings on 200 accounts in the 18 groups: by
// groups with the posting-group refresh (nothing to rewrite) and by accounts, beside raw
// SQLite summing the same postings by account.
#include "engine/books/trial_balance.h"
#include "engine/books/trial_balance_rows.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;

using bench::rawHandle;

namespace {

// The benchmarks here share one set of books, filled by fillBooks and handed over by BooksFile
// before the timed loop starts. The engine's side computes balances up to kEnd, by group or by
// account, and turns them into a BalanceView; the raw side stops at the sums per account.
// TrialBalanceGrowth repeats the group run at three sizes, and PostingGroupRefreshAlone times the
// refresh by itself, so its share of the group run can be read off.
constexpr int kPostings = 100000;
constexpr int kAccounts = 200;
const QDate kStart(2024, 4, 1);
const QDate kEnd(2025, 3, 31);

void fillBooks(int postings)
{
    sqlite3* h = rawHandle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    // The recursion yields i from 0 to 199, which has to stay in step with kAccounts. Groups are
    // numbered from 0 in name order and dealt out by i % 18, so Party 20 gets the third group and
    // opens at 200. The first two groups end up with 12 accounts, the others with 11.
    sqlite3_exec(h,
                 "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, OP_BAL, OP_BAL_CR, UN_GROUP) "
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                 "SELECT 'Party ' || i, (SELECT NAME FROM (SELECT NAME, ROW_NUMBER() OVER "
                 "(ORDER BY NAME) - 1 AS k FROM GP) WHERE k = i % 18), "
                 "i * 10, 0, 'Current Assets' FROM n",
                 nullptr, nullptr, nullptr);
    bench::insertSidedPostings(h,
                               "INSERT INTO \"4LEDGER\" (NAME, LRDATE, ETYPE, VOUCHER, DEBIT, "
                               "CREDIT, M_GROUP) VALUES (?, ?, 'SALES', ?, ?, ?, ' ')",
                               QStringLiteral("Party "), kAccounts, postings, kStart);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
    QSqlDatabase db = db::connection();
    // The postings went in with a blank M_GROUP, so the refresh that fills it runs here, during
    // setup. Without it the first timed refresh would carry that work.
    bench::setUp(books::refreshPostingGroups(bench::workingBooks(), {books::GroupColumn::Group}),
                 "the postings' groups");
}

// The name carries the posting count, as in "books 1000", so books of different sizes never share
// a name. The lambda copies the count and does the filling.
struct BooksFile : bench::KeptYear {
    explicit BooksFile(int postings = kPostings)
        : KeptYear("books " + std::to_string(postings), [postings] { fillBooks(postings); })
    {
    }
};

void TrialBalanceByGroups(benchmark::State& state)
{
    BooksFile file;
    QSqlDatabase db = db::connection();
    size_t rows = 0;
    for (auto _ : state) {
        const books::BalanceView v =
            books::trialBalanceView(books::refreshedGroupBalances(bench::workingBooks(), kEnd));
        rows = v.rows.size();
        benchmark::DoNotOptimize(v.rows.data());
    }
    state.counters["rows"] = double(rows);
}

// The trial balance by groups over `state.range(0)` postings: its cost grows with them linearly.
void TrialBalanceGrowth(benchmark::State& state)
{
    BooksFile file(int(state.range(0)));
    QSqlDatabase db = db::connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            books::trialBalanceView(books::refreshedGroupBalances(bench::workingBooks(), kEnd))
                .rows.size());
    // The two flags together give elapsed seconds / (iterations * postings). At 50 ms an iteration
    // over 100,000 postings that is 0.0000005 s, and a figure that stays level across the sizes
    // means linear growth.
    state.counters["s_per_posting"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void PostingGroupRefreshAlone(benchmark::State& state)
{
    BooksFile file;
    QSqlDatabase db = db::connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            books::refreshPostingGroups(bench::workingBooks(), {books::GroupColumn::Group}));
}

void TrialBalanceByAccounts(benchmark::State& state)
{
    BooksFile file;
    QSqlDatabase db = db::connection();
    size_t rows = 0;
    for (auto _ : state) {
        const books::BalanceView v =
            books::trialBalanceView(books::accountBalances(bench::workingBooks(), kEnd));
        rows = v.rows.size();
        benchmark::DoNotOptimize(v.rows.data());
    }
    state.counters["rows"] = double(rows);
}

void RawSumsByAccount(benchmark::State& state)
{
    BooksFile file;
    sqlite3* h = rawHandle();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // The limit is the day after kEnd with a strict comparison, so postings of 31 March count;
        // it has to move with kEnd. Opening balances are not read here.
        sqlite3_prepare_v2(h,
                           "SELECT NAME, SUM(DEBIT), SUM(CREDIT) FROM \"4LEDGER\" "
                           "WHERE LRDATE < ? GROUP BY NAME",
                           -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, "2025-04-01", -1, SQLITE_STATIC);
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
            sum += sqlite3_column_double(stmt, 1) - sqlite3_column_double(stmt, 2);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(TrialBalanceByGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialBalanceGrowth)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PostingGroupRefreshAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialBalanceByAccounts)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSumsByAccount)->Unit(benchmark::kMillisecond);
