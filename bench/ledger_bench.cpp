// The account ledger over a year of 100,000 postings: the books' statement and its rows, and the
// ledger window shown over them, beside raw SQLite stepping through the same postings.
#include "engine/books/statement_rows.h"
#include "engine/books/statements.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/reports/ledger_windows.h"

#include "bench_support.h"
#include "shop_year.h"
#include "year_dates.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QWidget>

#include <vector>

using namespace lekha;

using bench::rawHandle;

namespace {

constexpr int kPostings = 100000;
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// 100,000 postings over the year: every `busyEvery`-th one to "Busy Account", the others spread
// over 199 more accounts.
void fillLedger(int busyEvery)
{
    sqlite3* h = rawHandle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO \"4LEDGER\" (NAME, LRDATE, ETYPE, VOUCHER, DEBIT, CREDIT, "
                       "ac_name1, DESCRIPTION) VALUES (?, ?, 'SALES', ?, ?, 0, 'Sales Account', "
                       "'counter sale')",
                       -1, &stmt, nullptr);
    for (int i = 0; i < kPostings; ++i) {
        const QByteArray name = i % busyEvery == 0
                                    ? QByteArray("Busy Account")
                                    : QStringLiteral("Party %1").arg(i % 199).toUtf8();
        const QByteArray date = kYear.from.addDays(i % 365).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 3, i + 1);
        sqlite3_bind_double(stmt, 4, 100.5);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
}

using bench::YearDates;

struct LedgerFile : bench::KeptYear {
    explicit LedgerFile(int busyEvery)
        : KeptYear("ledger " + std::to_string(busyEvery), [busyEvery] { fillLedger(busyEvery); })
    {
    }
};

void ledger(benchmark::State& state, int busyEvery)
{
    LedgerFile file(busyEvery);
    QSqlDatabase db = db::connection();
    size_t rows = 0;
    for (auto _ : state) {
        books::Statement s =
            books::accountLedger(bench::workingBooks(), QStringLiteral("Busy Account"), kYear);
        const books::StatementView v = books::accountLedgerView(std::move(s), true);
        rows = size_t(v.postingRows);
        benchmark::DoNotOptimize(v.rows.size());
    }
    state.counters["postings"] = double(rows);
}

const QString kBusy = QStringLiteral("Busy Account");

// Raw SQLite stepping once through the account's postings of the year, every column read; the
// rows stepped.
size_t rawRead(sqlite3* h, double* sum, const QString& account = kBusy)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT LRDATE, ETYPE, VOUCHER, NAME, ac_name1, DEBIT, CREDIT, "
                       "DESCRIPTION FROM \"4LEDGER\" WHERE NAME = ? AND LRDATE >= ? AND "
                       "LRDATE <= ? ORDER BY LRDATE, VOUCHER",
                       -1, &stmt, nullptr);
    const QByteArray name = account.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, "2024-04-01", -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt, 3, "2025-03-31", -1, SQLITE_STATIC);
    size_t rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c : {0, 1, 3, 4, 7})
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        *sum += sqlite3_column_double(stmt, 5) - sqlite3_column_double(stmt, 6) +
                double(sqlite3_column_int64(stmt, 2));
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

void raw(benchmark::State& state, int busyEvery)
{
    LedgerFile file(busyEvery);
    sqlite3* h = rawHandle();
    size_t rows = 0;
    for (auto _ : state) {
        double sum = 0;
        rows = rawRead(h, &sum);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["postings"] = double(rows);
}

// The statement alone, without its rows' texts.
void statementOnly(benchmark::State& state, int busyEvery)
{
    LedgerFile file(busyEvery);
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const books::Statement s =
            books::accountLedger(bench::workingBooks(), QStringLiteral("Busy Account"), kYear);
        benchmark::DoNotOptimize(s.postings.size());
    }
}

// The account ledger window opened on the busy account over the year and shown: its statement,
// rows and grid.
void openLedgerWindow()
{
    ui::openAccountLedger(QStringLiteral("Busy Account"), ui::LedgerPeriod::DateDialog);
    QApplication::processEvents();
}

void closeLedgerWindow()
{
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ledgerWindow(benchmark::State& state, int busyEvery)
{
    LedgerFile file(busyEvery);
    ui::ScriptedMessagesScope messages;
    YearDates dates;
    for (auto _ : state) {
        openLedgerWindow();
        state.PauseTiming();
        closeLedgerWindow();
        state.ResumeTiming();
    }
}

// The window's open on `account` and the raw read of its postings one right after the other at
// every iteration, so both halves meet the machine at one speed; `ratio` is the open's thread
// CPU over the raw read's, each the median of the iterations.
void windowBesideRaw(benchmark::State& state, const QString& account)
{
    ui::ScriptedMessagesScope messages;
    YearDates dates;
    sqlite3* h = rawHandle();
    std::vector<double> raws, opens, paints;  // paint: of the open, the window's first showing
    size_t rows = 0;
    for (auto _ : state) {
        const double start = bench::threadCpuMs();
        double sum = 0;
        rows = rawRead(h, &sum, account);
        benchmark::DoNotOptimize(sum);
        const double read = bench::threadCpuMs();
        ui::openAccountLedger(account, ui::LedgerPeriod::DateDialog);
        const double made = bench::threadCpuMs();
        QApplication::processEvents();
        const double opened = bench::threadCpuMs();
        raws.push_back(read - start);
        opens.push_back(opened - read);
        paints.push_back(opened - made);
        state.PauseTiming();
        closeLedgerWindow();
        state.ResumeTiming();
    }
    const double raw = bench::median(raws);
    state.counters["raw_ms"] = raw;
    state.counters["open_ms"] = bench::median(opens);
    state.counters["paint_ms"] = bench::median(paints);
    state.counters["ratio"] = raw > 0 ? bench::median(opens) / raw : 0;
    state.counters["postings"] = double(rows);
}

void ledgerWindowBesideRaw(benchmark::State& state, int busyEvery)
{
    LedgerFile file(busyEvery);
    windowBesideRaw(state, kBusy);
}

// The same on the shop's year of `state.range(0)` postings (ShopYear): the ledger of its sales
// account, a posting of every sale bill; and of the account that holds every posting.
void LedgerWindowBesideRawShopYear(benchmark::State& state)
{
    QString failure;
    const QString folder = bench::shopYearFolder(int(state.range(0)), &failure);
    if (folder.isEmpty()) {
        state.SkipWithError(failure.toUtf8().constData());
        return;
    }
    bench::KeptFile file(folder);
    windowBesideRaw(state, QStringLiteral("Sales Account"));
}

void LedgerWindowBesideRawOneAccountHoldsAll(benchmark::State& state)
{
    QString failure;
    const QString folder = bench::oneAccountFolder(int(state.range(0)), &failure);
    if (folder.isEmpty()) {
        state.SkipWithError(failure.toUtf8().constData());
        return;
    }
    bench::KeptFile file(folder);
    windowBesideRaw(state, kBusy);
}

using Body = void (*)(benchmark::State&, int);

// Each body under its own name over one spread of the busy account's postings: 1 (every posting
// is the busy account's: the whole table is its statement), 10 (one in ten: 10,000 postings),
// 200 (one in 200, as a party among many).
struct Run {
    const char* name;
    Body body;
    int busyEvery;
};

const Run kRuns[] = {
    {"LedgerOneAccountHoldsAll", ledger, 1},
    {"RawOneAccountHoldsAll", raw, 1},
    {"StatementOnlyOneAccountHoldsAll", statementOnly, 1},
    {"LedgerWindowOneAccountHoldsAll", ledgerWindow, 1},
    {"LedgerOneInTen", ledger, 10},
    {"RawOneInTen", raw, 10},
    {"StatementOnlyOneInTen", statementOnly, 10},
    {"LedgerWindowOneInTen", ledgerWindow, 10},
    {"LedgerWindowBesideRawOneInTen", ledgerWindowBesideRaw, 10},
    {"LedgerOneAccountAmongMany", ledger, 200},
    {"RawOneAccountAmongMany", raw, 200},
};

[[maybe_unused]] const bool registered = [] {
    for (const Run& r : kRuns)
        benchmark::RegisterBenchmark(r.name, r.body, r.busyEvery)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK(LedgerWindowBesideRawShopYear)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LedgerWindowBesideRawOneAccountHoldsAll)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
