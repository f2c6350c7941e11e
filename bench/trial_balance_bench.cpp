// The trial balances over a year of 100,000 postings on 200 accounts in the 18 groups: by
// groups with the posting-group refresh (nothing to rewrite) and by accounts, beside raw
// SQLite summing the same postings by account.
#include "engine/books/trial_balance.h"
#include "engine/books/trial_balance_rows.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/globals.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;

namespace {

constexpr int kPostings = 100000;
constexpr int kAccounts = 200;
const QDate kStart(2024, 4, 1);
const QDate kEnd(2025, 3, 31);

sqlite3* rawHandle()
{
    return *static_cast<sqlite3**>(db::connection().driver()->handle().data());
}

struct BooksFile {
    QTemporaryDir dir;
    BooksFile()
    {
        qputenv("LEKHA_HOME", dir.path().toLocal8Bit());
        G().YEAR_CODE = 4;
        db::open(db::dataFilePath());
        sqlite3* h = rawHandle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(
            h,
            "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, OP_BAL, OP_BAL_CR, UN_GROUP) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "SELECT 'Party ' || i, (SELECT NAME FROM (SELECT NAME, ROW_NUMBER() OVER "
            "(ORDER BY NAME) - 1 AS k FROM GP) WHERE k = i % 18), "
            "i * 10, 0, 'Current Assets' FROM n",
            nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO \"4LEDGER\" (NAME, LRDATE, ETYPE, VOUCHER, DEBIT, CREDIT, "
                           "M_GROUP) VALUES (?, ?, 'SALES', ?, ?, ?, ' ')",
                           -1, &stmt, nullptr);
        for (int i = 0; i < kPostings; ++i) {
            const QByteArray name = QStringLiteral("Party %1").arg(i % kAccounts).toUtf8();
            const QByteArray date = kStart.addDays(i % 365).toString(Qt::ISODate).toUtf8();
            sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(stmt, 3, i + 1);
            sqlite3_bind_double(stmt, 4, i % 2 ? 100.5 : 0);
            sqlite3_bind_double(stmt, 5, i % 2 ? 0 : 100.25);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
        QSqlDatabase db = db::connection();
        books::refreshPostingGroups(db, {books::GroupColumn::Group});
    }
    ~BooksFile() { db::close(); }
};

void TrialBalanceByGroups(benchmark::State& state)
{
    BooksFile file;
    QSqlDatabase db = db::connection();
    size_t rows = 0;
    for (auto _ : state) {
        books::refreshPostingGroups(db, {books::GroupColumn::Group});
        const books::BalanceView v = books::trialBalanceView(books::groupBalances(db, kEnd));
        rows = v.rows.size();
        benchmark::DoNotOptimize(v.rows.data());
    }
    state.counters["rows"] = double(rows);
}

void PostingGroupRefreshAlone(benchmark::State& state)
{
    BooksFile file;
    QSqlDatabase db = db::connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(books::refreshPostingGroups(db, {books::GroupColumn::Group}));
}

void TrialBalanceByAccounts(benchmark::State& state)
{
    BooksFile file;
    QSqlDatabase db = db::connection();
    size_t rows = 0;
    for (auto _ : state) {
        const books::BalanceView v = books::trialBalanceView(books::accountBalances(db, kEnd));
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
BENCHMARK(PostingGroupRefreshAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialBalanceByAccounts)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSumsByAccount)->Unit(benchmark::kMillisecond);
