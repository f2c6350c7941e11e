// The item lines of the sale window on a busy year: one key typed into the product box over
// 20,000 products (their codes listed too), in the begins-with and the contains search; and
// the stock of a product on the bill date over 100,000 stored lines of the six kinds, beside
// the raw sqlite3 sums of the same lines.
#include "engine/books/item_stock.h"
#include "engine/config/settings_for_tests.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;

namespace {

// Times two things over one temporary data file: a refused key in the product box of the sale
// window, and the stock of one product up to a date. The file is filled once, on first use, and
// shared; each benchmark starts with busyItems(), which opens it again and resets settings and
// session, as those are global. The stock benchmark and the raw one step through the same products
// to the same date, so their times can be set side by side.
constexpr int kProducts = 20000;
constexpr int kLines = 100000;
const char* const kLineTables[] = {"PUR", "SALES", "PRR", "SRR", "ST_PUR", "ST_RET"};

struct BusyItems {
    QTemporaryDir dir;
    QString path;
    BusyItems()
    {
        // Set before the path is asked for and the file opened, so the data lands in the temporary
        // folder.
        qputenv("LEKHA_HOME", dir.path().toLocal8Bit());
        path = db::dataFilePath();
        reopen();
        // One transaction holds all 120,000 inserts; otherwise SQLite would commit each by itself.
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME, OP_BAL, D_PD_TY, PRICE) "
                                 "VALUES (?, ?, 10, 'Y', 45)")
                      .arg(db::yt(QStringLiteral("SCHEEM"))));
        for (int i = 0; i < kProducts; ++i) {
            q.addBindValue(QStringLiteral("P%1").arg(i));
            q.addBindValue(QStringLiteral("PRODUCT %1").arg(i, 5, 10, QLatin1Char('0')));
            q.exec();
        }
        for (int i = 0; i < kLines; ++i) {
            if (i % (kLines / 6 + 1) == 0)
                q.prepare(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, D_batch, QTY, "
                                         "DIT_SL) VALUES (?, ?, ?, 'B1', ?, ?)")
                              .arg(db::yt(QString::fromLatin1(kLineTables[i / (kLines / 6 + 1)]))));
            q.addBindValue(i);
            // Dates run from 1 April 2026 to 25 January 2027, so 25 of every 300 fall after the 31
            // December the benchmarks ask for.
            q.addBindValue(QDate(2026, 4, 1).addDays(i % 300));
            q.addBindValue(
                QStringLiteral("PRODUCT %1").arg((i * 7919) % kProducts, 5, 10, QLatin1Char('0')));
            q.addBindValue(double(1 + i % 9));
            q.addBindValue(double(i % 3 == 0));
            q.exec();
        }
        t.commit();
        db::exec(QStringLiteral("ANALYZE"), {}, nullptr, db::connection());
    }
    // Each benchmark works on this file, whichever file another benchmark opened last.
    void reopen()
    {
        bench::resetSettingsAndSession();
        // The raw statements spell this year out as the 4 before their table names; change both
        // together.
        shell::sessionForTests().YEAR_CODE = 4;
        config::settingsForTests().PD_CODE_V_YN = QStringLiteral("Y");
        bench::setUp(db::open(path), "the data file");
    }
};

BusyItems& busyItems()
{
    static BusyItems file;
    file.reopen();
    return file;
}

// A character no product holds: the list is searched to its end and the key refused.
void ProductBoxKey(benchmark::State& state)
{
    busyItems();
    ui::ScriptedMessagesScope messages;
    ui::SaleWindow w;
    w.show();
    auto* grid = w.findChild<ui::Grid*>(QStringLiteral("MF2"));
    grid->setFocus();
    grid->setCurrentCell(1, 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(grid, &enter);
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("TXT_PRODUCT"));
    // Argument 1 presses F9 first, to time the other search.
    if (state.range(0) == 1) {
        QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(box, &f9);
    }
    // Events still waiting are handled here, outside the timing.
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(box, &press);
    }
}

void StockOnTheBillDate(benchmark::State& state)
{
    busyItems();
    QSqlDatabase db = db::connection();
    int i = 0;
    for (auto _ : state) {
        const QString item =
            QStringLiteral("PRODUCT %1").arg((i++ * 37) % kProducts, 5, 10, QLatin1Char('0'));
        benchmark::DoNotOptimize(
            books::stockOnDate(bench::workingBooks(), item, QDate(2026, 12, 31)));
    }
}

void RawSqliteStockSums(benchmark::State& state)
{
    busyItems();
    auto* handle = bench::rawHandle();
    std::vector<sqlite3_stmt*> statements;
    for (const char* table : kLineTables) {
        const QByteArray sql = QStringLiteral(
                                   "SELECT SUM(QTY), SUM(DIT_SL) FROM \"4%1\" "
                                   "WHERE ITEM = ? AND BILL_DT <= '2026-12-31'")
                                   .arg(QString::fromLatin1(table))
                                   .toUtf8();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
        statements.push_back(stmt);
    }
    int i = 0;
    for (auto _ : state) {
        const QByteArray item = QStringLiteral("PRODUCT %1")
                                    .arg((i++ * 37) % kProducts, 5, 10, QLatin1Char('0'))
                                    .toUtf8();
        double sum = 0;
        for (sqlite3_stmt* stmt : statements) {
            sqlite3_bind_text(stmt, 1, item.constData(), -1, SQLITE_TRANSIENT);
            // A sum over no rows still gives one row, of NULLs read as 0: PRODUCT 00000 has no
            // line in ST_RET. Purchases and sales are added alike, so the total only stands for
            // the reading, not for a stock.
            while (sqlite3_step(stmt) == SQLITE_ROW)
                sum += sqlite3_column_double(stmt, 0) + sqlite3_column_double(stmt, 1);
            // A statement must be reset before the next product can be bound to it.
            sqlite3_reset(stmt);
        }
        benchmark::DoNotOptimize(sum);
    }
    for (sqlite3_stmt* stmt : statements)
        sqlite3_finalize(stmt);
}

}  // namespace

BENCHMARK(ProductBoxKey)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StockOnTheBillDate)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteStockSums)->Unit(benchmark::kMillisecond);
