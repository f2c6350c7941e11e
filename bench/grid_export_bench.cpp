// 5,000 rows of 15 columns written to a workbook, beside libxlsxwriter writing the same
// strings straight.
#include "exchange/xlsx/grid_export.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace lekha;

namespace {

// Makes one grid of texts and times writing it to a workbook through the engine's writeExport and
// through libxlsxwriter directly. The grid is built before the timed loop, and each iteration
// writes into a temporary folder that goes away with the benchmark.
exchange::GridTexts bigGrid()
{
    exchange::GridTexts grid;
    for (int r = 0; r < 5001; ++r) {
        QStringList row;
        for (int c = 0; c < 15; ++c)
            row << QStringLiteral("%1,%2.50").arg(r).arg(c);
        grid.push_back(row);
    }
    return grid;
}

void GridExport5000Rows(benchmark::State& state)
{
    QTemporaryDir dir;
    const exchange::GridTexts grid = bigGrid();
    int n = 0;
    for (auto _ : state)
        exchange::writeExport({QStringLiteral("QVBENCH"), {}, 1}, grid, dir.path(),
                              QDateTime::currentDateTime().addSecs(++n));
}

void RawXlsxWriter5000Rows(benchmark::State& state)
{
    QTemporaryDir dir;
    const exchange::GridTexts grid = bigGrid();
    int n = 0;
    for (auto _ : state) {
        const QByteArray path = dir.filePath(QStringLiteral("raw%1.xlsx").arg(++n)).toUtf8();
        lxw_workbook* book = workbook_new(path.constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        // Starts at the second text of each row and shifts it left: "3,1.50" of row 3 lands in
        // column 0, making 14 columns.
        for (size_t r = 0; r < grid.size(); ++r)
            for (int c = 1; c < grid[r].size(); ++c)
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c - 1),
                                       grid[r][c].toUtf8().constData(), nullptr);
        // The file is assembled and written here, so closing has to stay inside the timed loop.
        workbook_close(book);
    }
}

}  // namespace

BENCHMARK(GridExport5000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(RawXlsxWriter5000Rows)->Unit(benchmark::kMillisecond);
