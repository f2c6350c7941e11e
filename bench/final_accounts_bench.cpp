// The profit and loss account and the balance sheet over a year of 100,000 postings on 200
// accounts and 100,000 purchase, sale and return lines of 500 products, beside raw SQLite
// summing the same postings by group and the same lines by item.
#include "bench_support.h"
#include "engine/books/final_accounts.h"
#include "engine/books/trial_balance.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlDriver>

using namespace lekha;

using bench::rawExec;
using bench::rawHandle;

namespace {

// Builds a year of postings and stock lines once per benchmark, then times the engine's profit and
// loss account, balance sheet and closing stock over it, with plain grouped sums in SQLite for
// comparison. The fixture writes accounts, products, postings and lines through the raw handle in
// one transaction, commits, gathers statistics and only then has the engine refresh the postings'
// groups. The timed loops only read, so every iteration meets the same data.
constexpr int kPostings = 100000;
constexpr int kLines = 100000;
constexpr int kProducts = 500;
const QDate kStart(2024, 4, 1);
// Ends three months before the seeded dates do: they run 365 days from kStart, to 31 March 2025,
// and the first 275 of them lie inside this period.
const books::Period kPeriod{kStart, QDate(2024, 12, 31)};

struct FinalAccountsFile : bench::FreshYear {
    FinalAccountsFile()
    {
        sqlite3* h = rawHandle();
        rawExec(h, "BEGIN");
        // Leaves the 200 accounts inserted next as the only ones in the table.
        rawExec(h, "DELETE FROM \"4ACCOUNT\"");
        // 200 accounts over the six profit and loss groups and the four balance sheet groups.
        rawExec(h,
                "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, UN_GROUP, OP_BAL, OP_BAL_CR) "
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                "SELECT 'Account ' || i, CASE WHEN i % 2 = 0 THEN (SELECT GP_NAME FROM PL_DATA "
                "WHERE D_GP_SL = 1 + i % 6) ELSE 'Sundry' END, CASE WHEN i % 2 = 1 THEN "
                "(SELECT GP_NAME FROM bL_DATA WHERE D_GP_SL = 2 + i % 4) ELSE '' END, "
                "i * 10, i * 5 FROM n");
        // Opening stock repeats every 20 products: Product 27 opens with 7 units worth 87.5. The
        // bound of 499 gives products 0 to 499, so it has to change together with kProducts.
        rawExec(h,
                "INSERT INTO \"4SCHEEM\" (SG_NAME, OP_BAL, DOP_AMT) "
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499) "
                "SELECT 'Product ' || i, i % 20, (i % 20) * 12.5 FROM n");
        // The prefix and the count of 200 repeat the account names inserted above. Both group
        // columns start as a single space, to be dealt with by refreshPostingGroups at the end.
        bench::insertSidedPostings(h,
                                   "INSERT INTO \"4LEDGER\" (NAME, LRDATE, ETYPE, VOUCHER, DEBIT, "
                                   "CREDIT, M_GROUP, UN_GROUP) VALUES (?, ?, 'SALES', ?, ?, ?, "
                                   "' ', ' ')",
                                   QStringLiteral("Account "), 200, kPostings, kStart);
        // Lines: three purchases, five sales, one return each way in every ten.
        const char* tables[] = {"PUR",   "PUR",   "PUR",   "SALES", "SALES",
                                "SALES", "SALES", "SALES", "SRR",   "PRR"};
        // One statement for each remainder of i by 10, so a table's share of the lines is the
        // number of times it is listed above.
        sqlite3_stmt* insert[10] = {};
        for (int t = 0; t < 10; ++t)
            sqlite3_prepare_v2(h,
                               QStringLiteral("INSERT INTO \"4%1\" (ITEM, BILL_DT, QTY, DIT_SL, "
                                              "AMOUNT, BILL_NO, D_batch) "
                                              "VALUES (?, ?, ?, 0, ?, ?, 'B1')")
                                   .arg(QString::fromLatin1(tables[t]))
                                   .toUtf8()
                                   .constData(),
                               -1, &insert[t], nullptr);
        for (int i = 0; i < kLines; ++i) {
            sqlite3_stmt* s = insert[i % 10];
            const QByteArray item = QStringLiteral("Product %1").arg(i % kProducts).toUtf8();
            const QByteArray date = kStart.addDays(i % 365).toString(Qt::ISODate).toUtf8();
            // A binding survives sqlite3_reset, while this buffer dies with the iteration, so
            // SQLite is told to keep its own copy.
            sqlite3_bind_text(s, 1, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(s, 3, 1 + i % 7);
            sqlite3_bind_double(s, 4, (1 + i % 7) * 40.0);
            sqlite3_bind_int(s, 5, i + 1);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        for (sqlite3_stmt* s : insert)
            sqlite3_finalize(s);
        rawExec(h, "COMMIT");
        // Gives the query planner statistics of the filled tables, which it could not have before
        // the rows were in.
        rawExec(h, "ANALYZE");
        QSqlDatabase db = db::connection();
        bench::setUp(
            books::refreshPostingGroups(bench::workingBooks(), {books::GroupColumn::Group,
                                                                books::GroupColumn::PrimaryGroup}),
            "the postings' groups");
    }
};

// Times the account and the view made from it together; the rows' address is handed to
// DoNotOptimize so the compiler cannot drop the work.
void ProfitAndLossAccount(benchmark::State& state)
{
    FinalAccountsFile file;
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const auto pl = books::profitAndLoss(bench::workingBooks(), kPeriod, nullptr);
        const books::FinalAccountView v = books::profitAndLossView(pl.value());
        benchmark::DoNotOptimize(v.rows.data());
    }
}

void BalanceSheet(benchmark::State& state)
{
    FinalAccountsFile file;
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const auto bs = books::balanceSheet(bench::workingBooks(), kPeriod, nullptr);
        const books::FinalAccountView v = books::balanceSheetView(bs.value());
        benchmark::DoNotOptimize(v.rows.data());
    }
}

// Uses the same books and period as the two statements above, so its time can be set against
// theirs.
void ClosingStockAlone(benchmark::State& state)
{
    FinalAccountsFile file;
    QSqlDatabase db = db::connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            books::closingStock(bench::workingBooks(), kPeriod, nullptr).value().closing);
}

// Raw SQLite: the postings summed by group, and the four line tables summed by item.
void RawGroupAndItemSums(benchmark::State& state)
{
    FinalAccountsFile file;
    sqlite3* h = rawHandle();
    // The postings stop where kPeriod ends, on 31 December, but the line tables are summed over
    // all their dates.
    const char* statements[] = {
        "SELECT M_GROUP, SUM(DEBIT), SUM(CREDIT) FROM \"4LEDGER\" WHERE LRDATE < '2025-01-01' "
        "GROUP BY M_GROUP",
        "SELECT ITEM, SUM(QTY), SUM(AMOUNT) FROM \"4PUR\" GROUP BY ITEM",
        "SELECT ITEM, SUM(QTY) FROM \"4SALES\" GROUP BY ITEM",
        "SELECT ITEM, SUM(QTY) FROM \"4SRR\" GROUP BY ITEM",
        "SELECT ITEM, SUM(QTY) FROM \"4PRR\" GROUP BY ITEM",
    };
    for (auto _ : state) {
        double sum = 0;
        for (const char* sql : statements) {
            sqlite3_stmt* stmt = nullptr;
            // Prepared anew at every iteration, so the time includes compiling the five statements
            // as well as running them.
            sqlite3_prepare_v2(h, sql, -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // Reading the name and the first sum of each group makes the loop fetch results,
                // not merely step over them.
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
                sum += sqlite3_column_double(stmt, 1);
            }
            sqlite3_finalize(stmt);
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(ProfitAndLossAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BalanceSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosingStockAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGroupAndItemSums)->Unit(benchmark::kMillisecond);
