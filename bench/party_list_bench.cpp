// The debtor list over 2,000 accounts and 100,000 postings, beside raw SQLite summing the same
// postings by account.
#include "engine/books/party_list.h"
#include "engine/db/database.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace lekha;

namespace {

// DebtorFile writes the accounts and their postings in one transaction, and both benchmarks build
// it before timing. One then times books::debtors, the other a single grouped join over the same
// two tables, so the gap between them is what the list costs beyond SQLite's own work.
constexpr int kAccounts = 2000;
constexpr int kPostings = 100000;

struct DebtorFile : bench::FreshYear {
    DebtorFile()
    {
        sqlite3* h = bench::rawHandle();
        bench::rawExec(h, "BEGIN");
        const QByteArray accounts =
            QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, OP_BAL_CR, mobile) "
                           "VALUES (?, 'Sundry Debtors', 100, 0, '9800000000')")
                .arg(db::yt("ACCOUNT"))
                .toUtf8();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h, accounts.constData(), -1, &stmt, nullptr);
        for (int i = 0; i < kAccounts; ++i) {
            // Names run from Party 0 to Party 1999. The postings below are given the same prefix
            // and account count, so that they join to these accounts by name, 50 to an account on
            // average.
            const QByteArray name = "Party " + QByteArray::number(i);
            sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        const QByteArray postings =
            QStringLiteral("INSERT INTO %1 (NAME, LRDATE, VOUCHER, DEBIT, CREDIT) "
                           "VALUES (?, ?, ?, ?, ?)")
                .arg(db::yt("LEDGER"))
                .toUtf8();
        bench::insertSidedPostings(h, postings.constData(), QStringLiteral("Party "), kAccounts,
                                   kPostings, QDate(2024, 4, 1));
        bench::rawExec(h, "COMMIT");
        // Run after the commit, so the planner's statistics describe the full tables for both
        // benchmarks.
        bench::rawExec(h, "ANALYZE");
    }
};

void DebtorList2000Accounts(benchmark::State& state)
{
    DebtorFile file;
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const books::PartyList list = books::debtors(bench::workingBooks());
        // A list that failed would time only the failure, so the run is marked as an error and
        // left.
        if (!list.error.isEmpty()) {
            state.SkipWithError(list.error.toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(list.parties.size());
    }
}

void RawDebtorSums2000Accounts(benchmark::State& state)
{
    DebtorFile file;
    // The LEFT JOIN keeps an account without postings, and grouping by rowid rather than name
    // would keep two accounts of one name apart.
    const QByteArray sql =
        QStringLiteral("SELECT A.NAME, A.mobile, SUM(L.DEBIT), SUM(L.CREDIT) FROM %1 A "
                       "LEFT JOIN %2 L ON L.NAME = A.NAME WHERE A.AC_GROUP = 'Sundry Debtors' "
                       "GROUP BY A.rowid ORDER BY A.NAME")
            .arg(db::yt("ACCOUNT"), db::yt("LEDGER"))
            .toUtf8();
    // Points into sql's buffer, so sql must stay alive and unchanged through the loop.
    const char* statements[] = {sql.constData()};
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawRowBytes(bench::rawHandle(), statements, true));
}

}  // namespace

BENCHMARK(DebtorList2000Accounts)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDebtorSums2000Accounts)->Unit(benchmark::kMillisecond);
