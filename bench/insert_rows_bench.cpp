// Inserting 100 rows of a year table in one transaction, through the program's data layer and
// through the raw sqlite3 handle, as the yardstick for the document saves.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "ui/kit/app_style.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;

namespace {

// Times the same 100-row insert through QSqlQuery and through the sqlite3 C interface, each on a
// fresh data file with a table made for it. Both prepare their statement inside the iteration and
// commit once per 100 rows, so the difference lies in the layers and not in the number of commits.
// The main function at the end sets up Qt before it runs the registered benchmarks.
constexpr int kRows = 100;

struct BenchFile : bench::FreshYear {
    BenchFile()
    {
        db::exec(QStringLiteral("CREATE TABLE %1 (BILL_NO INTEGER, SL INTEGER, ITEM TEXT COLLATE "
                                "NOCASE, QTY REAL, RATE REAL, AMOUNT REAL, BDATE TEXT)")
                     .arg(db::yt("BENCHLINES")),
                 {}, nullptr, db::connection());
    }
};

void QtSqlInsert(benchmark::State& state)
{
    BenchFile file;
    const QString sql =
        QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)").arg(db::yt("BENCHLINES"));
    int bill = 0;
    for (auto _ : state) {
        // A new bill number for each iteration; earlier rows are kept, so the table grows by 100
        // rows every time.
        ++bill;
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(sql);
        for (int i = 1; i <= kRows; ++i) {
            // Values are bound by position, so these seven calls must follow the column order of
            // the CREATE TABLE.
            q.addBindValue(bill);
            q.addBindValue(i);
            q.addBindValue(QStringLiteral("Item %1").arg(i));
            q.addBindValue(2.0);
            q.addBindValue(10.5);
            q.addBindValue(21.0);
            q.addBindValue(QDate(2025, 4, 1));
            q.exec();
        }
        t.commit();
    }
}

void RawSqliteInsert(benchmark::State& state)
{
    BenchFile file;
    auto* handle = bench::rawHandle();
    const QByteArray sql = QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)")
                               .arg(db::yt("BENCHLINES"))
                               .toUtf8();
    int bill = 0;
    for (auto _ : state) {
        ++bill;
        // Takes the write lock at once instead of at the first insert.
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
        for (int i = 1; i <= kRows; ++i) {
            const QByteArray item = QStringLiteral("Item %1").arg(i).toUtf8();
            sqlite3_bind_int(stmt, 1, bill);
            sqlite3_bind_int(stmt, 2, i);
            sqlite3_bind_text(stmt, 3, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(stmt, 4, 2.0);
            sqlite3_bind_double(stmt, 5, 10.5);
            sqlite3_bind_double(stmt, 6, 21.0);
            // A string literal lives as long as the program, so no copy is needed, unlike the item
            // text above.
            sqlite3_bind_text(stmt, 7, "2025-04-01", -1, SQLITE_STATIC);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }
}

}  // namespace

BENCHMARK(QtSqlInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteInsert)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The print benchmarks measure text, which needs the font database of a GUI application;
    // the window benchmarks need widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen in this constructor, so the variable must be set before it; a value
    // already in the environment is respected.
    QApplication app(argc, argv);
    lekha::ui::useAppStyle();
    // Takes the benchmark flags out of what QApplication left in argv, and must precede the run
    // for filters to apply.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
