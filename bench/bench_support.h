#pragma once

#include "engine/base/program_values.h"
#include "engine/base/session.h"
#include "engine/config/settings_for_tests.h"
#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "support/process_books.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QSqlDriver>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lekha::bench {

// Every setting and session value at its start, as a new data file is opened.
inline void resetSettingsAndSession()
{
    config::settingsForTests() = config::Settings{};
    shell::sessionForTests() = shell::Session{};
}

// The open data file in the session's working year, as the windows get them.
inline db::Books workingBooks()
{
    const shell::Session& s = session();
    return db::Books(db::connection(), s.YEAR_CODE, s.FDATE1, s.FDATE2);
}

// The program's context over the working books and the live settings, session and marks.
inline const Context& programContext()
{
    static const Context context(workingBooks, config::settingsForTests(), shell::sessionForTests(),
                                 shell::programMarks());
    return context;
}

// A write the benchmark's data needs: when it fails the run stops and says why, rather than
// time work over data that is not there.
inline void setUp(const db::Result<void>& written, const char* what)
{
    if (!written)
        qFatal("%s: %s", what, qPrintable(written.error()));
}

// A new data file in a temporary data folder, year 4 the working year, open while it lives.
struct FreshYear {
    QTemporaryDir dir;
    FreshYear()
    {
        qputenv("LEKHA_HOME", dir.path().toLocal8Bit());
        bench::resetSettingsAndSession();
        shell::sessionForTests().YEAR_CODE = 4;
        setUp(db::open(db::dataFilePath()), "the data file");
    }
    ~FreshYear() { db::close(); }
};

// A data file made once in the process (`make` fills the open file) and opened anew, as
// FreshYear opens one, by each benchmark that names the same `key`: an engine benchmark and its
// raw pair read one file, one run just after the other, instead of minutes of building apart on
// a machine whose speed drifts.
struct KeptYear {
    KeptYear(const std::string& key, const std::function<void()>& make)
    {
        static std::map<std::string, std::unique_ptr<QTemporaryDir>> made;
        std::unique_ptr<QTemporaryDir>& dir = made[key];
        const bool fresh = !dir;
        if (fresh)
            dir = std::make_unique<QTemporaryDir>();
        const auto open = [&dir] {
            qputenv("LEKHA_HOME", dir->path().toLocal8Bit());
            bench::resetSettingsAndSession();
            shell::sessionForTests().YEAR_CODE = 4;
            setUp(db::open(db::dataFilePath()), "the data file");
        };
        open();
        if (fresh) {
            make();
            // Closed and opened again, so that the first benchmark finds it as the others do.
            db::close();
            open();
        }
    }
    ~KeptYear() { db::close(); }
    KeptYear(const KeptYear&) = delete;
    KeptYear& operator=(const KeptYear&) = delete;
};

// An account as the account master saves it; the store refuses a payment to any other name.
inline bool addAccount(const QString& name, const QString& group)
{
    masters::AccountEntry e;
    e.name = name;
    e.group = group;
    e.entryTy = QString::fromLatin1(masters::kAccountEntryType);
    return masters::saveAccount(bench::workingBooks(),
                                masters::accountFromEntry(masters::preparedForSave(e)), {})
        .ok();
}

// This thread's CPU time in milliseconds, for the pairs timed one right after the other at
// every iteration.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The middle one of a few times: one round slowed by the machine's other work moves it least.
inline double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The wall clock in milliseconds, for pairs whose halves also wait on the disk.
inline double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// `save` and `raw` one right after the other at every iteration, so both halves meet the
// machine, and its disk, at one speed: measured seconds apart, as two benchmarks are, each
// commit's wait on the disk can differ several times. `ratio` is the save's thread CPU over the
// raw writes', `wall_ratio` the same of the wall clock. `save` returns false when it failed.
template <class Save, class Raw>
void saveBesideRaw(benchmark::State& state, Save save, Raw raw)
{
    double saveCpu = 0, rawCpu = 0, saveWall = 0, rawWall = 0;
    for (auto _ : state) {
        const double cpu0 = threadCpuMs(), wall0 = wallMs();
        const bool saved = save();
        const double cpu1 = threadCpuMs(), wall1 = wallMs();
        raw();
        const double cpu2 = threadCpuMs(), wall2 = wallMs();
        if (!saved) {
            state.SkipWithError("the save failed");
            return;
        }
        saveCpu += cpu1 - cpu0;
        rawCpu += cpu2 - cpu1;
        saveWall += wall1 - wall0;
        rawWall += wall2 - wall1;
    }
    const auto times = double(state.iterations());
    state.counters["save_ms"] = saveCpu / times;
    state.counters["raw_ms"] = rawCpu / times;
    state.counters["ratio"] = rawCpu > 0 ? saveCpu / rawCpu : 0;
    state.counters["wall_ratio"] = rawWall > 0 ? saveWall / rawWall : 0;
}

// The bench file's books: its connection in the working year every bench sets (year 4).
inline db::Books benchBooks()
{
    return db::Books(db::connection(), 4, {}, {});
}

// The open data file's own SQLite connection, for the raw baselines beside our code: their
// commits pay what every commit on the data file pays, the log synced and then written into
// the file itself, as the program's saves do.
inline sqlite3* rawHandle()
{
    return *static_cast<sqlite3**>(db::connection().driver()->handle().data());
}

inline void rawExec(sqlite3* h, const char* sql)
{
    sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
}

// `count` products "Product 0" … in PCS, inside the caller's transaction.
inline void insertProducts(sqlite3* h, int count)
{
    sqlite3_stmt* product = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO \"4SCHEEM\" (SG_NAME, DUN) VALUES (?, 'PCS')", -1, &product,
                       nullptr);
    for (int p = 0; p < count; ++p) {
        const QByteArray name = QStringLiteral("Product %1").arg(p).toUtf8();
        sqlite3_bind_text(product, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(product);
        sqlite3_reset(product);
    }
    sqlite3_finalize(product);
}

// `count` postings a day apart from `start` over `accounts` accounts named `prefix` and a number:
// odd ones 100.50 debit, even ones 100.25 credit. `insertSql` binds name, date, voucher, debit,
// credit.
inline void insertSidedPostings(sqlite3* h, const char* insertSql, const QString& prefix,
                                int accounts, int count, QDate start)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(h, insertSql, -1, &stmt, nullptr);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = (prefix + QString::number(i % accounts)).toUtf8();
        const QByteArray date = start.addDays(i % 365).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 3, i + 1);
        sqlite3_bind_double(stmt, 4, i % 2 ? 100.5 : 0);
        sqlite3_bind_double(stmt, 5, i % 2 ? 0 : 100.25);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

// Raw SQLite reading every row of each statement, the first column or every column, and
// nothing made of them: the bytes read.
inline std::size_t rawRowBytes(sqlite3* h, std::span<const char* const> statements,
                               bool everyColumn)
{
    std::size_t bytes = 0;
    for (const char* sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int columns = everyColumn ? sqlite3_column_count(stmt) : 1;
            for (int c = 0; c < columns; ++c)
                bytes += std::size_t(sqlite3_column_bytes(stmt, c));
        }
        sqlite3_finalize(stmt);
    }
    return bytes;
}

// Raw SQLite stepping every row of a prepared statement and reading every column as its stored
// type gives it (a text's bytes, a number as a double), nothing made of them; reset after.
inline double rawTouchRows(sqlite3_stmt* stmt)
{
    double total = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            total += sqlite3_column_type(stmt, c) == SQLITE_TEXT
                         ? double(sqlite3_column_bytes(stmt, c))
                         : sqlite3_column_double(stmt, c);
    sqlite3_reset(stmt);
    return total;
}

}  // namespace lekha::bench
