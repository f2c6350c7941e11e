// A workbook of 5,000 new products checked and imported in one transaction, beside raw SQLite
// inserting the same rows in one transaction.
#include "engine/db/database.h"
#include "engine/masters/product_import.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace lekha;

namespace {

// Times the product importer against plain SQLite inserts of the same products, each putting kRows
// rows into a product table emptied beforehand. The importer pulls its cells from bookRow, while
// the raw side binds the code and name and keeps the other values as constants in its SQL. The
// emptying happens with the timer paused.
constexpr int kRows = 5000;

// Sheet rows 2 to 5001 hold the 5,000 products; a row past kRows + 1 gives back empty cells, which
// mark the end of the data. Row 2 becomes PRODUCT 2 with code 2.
masters::ImportCells bookRow(int row)
{
    masters::ImportCells cells;
    if (row > kRows + 1)
        return cells;
    const QString n = QString::number(row);
    const QString texts[] = {QStringLiteral("PRODUCT ") + n, n, QStringLiteral("52.50"),
                             QStringLiteral("60"), QStringLiteral("12"), QStringLiteral("PCS"),
                             QStringLiteral("18"), QStringLiteral("3401"),
                             QStringLiteral("GROCERY"), QStringLiteral("HOUSE")};
    // The texts stand in column order, and there must be at least as many of them as ImportCells
    // has cells.
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i].text = texts[i];
    return cells;
}

void emptyProducts()
{
    db::exec(QStringLiteral("DELETE FROM %1").arg(db::yt("SCHEEM")), {}, nullptr, db::connection());
}

void ProductImport5000Rows(benchmark::State& state)
{
    bench::FreshYear file;
    for (auto _ : state) {
        state.PauseTiming();
        emptyProducts();
        state.ResumeTiming();
        const masters::ImportReport r =
            masters::importProducts(bench::workingBooks(), {2, 100000, {}}, bookRow);
        // The count is checked too, so an import that skipped rows is not timed as a full one.
        if (!r.ok || r.added != kRows) {
            state.SkipWithError(r.message.toUtf8().constData());
            break;
        }
    }
}

void RawSqliteProductRows5000(benchmark::State& state)
{
    bench::FreshYear file;
    sqlite3* h = bench::rawHandle();
    // These constants repeat the texts of bookRow, with the tax of 18 split into 9 and 9. A change
    // there has to be made here too.
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL, SDISP, DUN, "
                       "DBRAND, DRDL, DAUN, DCNVF, DCNV_TY, DALT_OP_BAL, DOP_AMT, DHSN, DCGSTP, "
                       "DSGSTP, D_PD_TY, D_MRP) VALUES (?, ?, 'GROCERY', 52.5, 18, 12, 0, 'PCS', "
                       "'HOUSE', 0, 'PCS', 1, ' ', 0, 0, '3401', 9, 9, 'Y', 60)")
            .arg(db::yt("SCHEEM"))
            .toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        emptyProducts();
        state.ResumeTiming();
        // One transaction around all the rows means one commit, not 5,000.
        bench::rawExec(h, "BEGIN IMMEDIATE");
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h, sql.constData(), -1, &stmt, nullptr);
        for (int row = 2; row <= kRows + 1; ++row) {
            const QByteArray code = QByteArray::number(row);
            const QByteArray name = "PRODUCT " + code;
            sqlite3_bind_text(stmt, 1, code.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            // A stepped statement has to be reset before new values can be bound to it.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        bench::rawExec(h, "COMMIT");
    }
}

}  // namespace

BENCHMARK(ProductImport5000Rows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RawSqliteProductRows5000)->Unit(benchmark::kMillisecond)->Iterations(5);
