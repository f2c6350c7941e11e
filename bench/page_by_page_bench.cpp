// A 500-row sale bill printed page by page (100 lines, each with 16 serials on four rows):
// filled, laid out and written to PDF, on each route that reaches a page-by-page print.
#include "invoice_bill.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/layout_g_bill.h"

#include <benchmark/benchmark.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// longBill makes the bill and writeBill fills and prints it at every iteration. A nonzero family
// goes through PRT1 and zero through PRT_G; the same value is stored in D_ST_AD_SALE, so setting
// and route change together. With the igst flag this gives the four benchmarks.
PrintInput longBill(bool igst, qint16 family)
{
    PrintInput in = bench::invoiceBill(4, igst);
    in.settings.D_ST_AD_SALE = family;
    in.settings.dbDl = 40;
    in.settings.D_PG_BT_AD = 0;
    in.settings.D_SL_HD = QStringLiteral("SERIAL NO :");
    // Exactly 100 lines whatever invoiceBill supplied: its first lines are kept and the rest are
    // default-made.
    in.doc.lines.resize(100);
    for (int i = 0; i < 100; ++i) {
        in.doc.lines[i].P_SL_NO = true;
        for (int s = 0; s < 16; ++s)
            in.doc.lines[i].serials << QStringLiteral("SN%1-%2").arg(i).arg(s);
    }
    return in;
}

void writeBill(benchmark::State& state, bool igst, qint16 family)
{
    bench::ShopFile shop;
    const PrintInput in = longBill(igst, family);
    std::size_t pages = 0;
    int rows = 0;
    for (auto _ : state) {
        // Held as an optional so that both routes share one check: no bill at all and a bill that
        // is not ok end the run alike.
        const std::optional<BillPrint> p = family ? PRT1(in) : PRT_G(in);
        if (!p || !p->ok()) {
            state.SkipWithError("no invoice");
            return;
        }
        // Counted from the filled bill, so the counter shows whether it still comes to 500 rows:
        // 100 lines of one row plus four of serials.
        rows = p->lines.rowCount();
        pages = bench::printToPdf(p->layout, p->lines);
    }
    state.counters["pages"] = double(pages);
    state.counters["rows"] = rows;
}

void IgstDotMatrixPageByPage500RowsToPdf(benchmark::State& state)
{
    writeBill(state, true, 1);
}
void IgstLayoutGPageByPage500RowsToPdf(benchmark::State& state)
{
    writeBill(state, true, 0);
}
void SgstDotMatrixPageByPage500RowsToPdf(benchmark::State& state)
{
    writeBill(state, false, 1);
}
void SgstLayoutGPageByPage500RowsToPdf(benchmark::State& state)
{
    writeBill(state, false, 0);
}

}  // namespace

BENCHMARK(IgstDotMatrixPageByPage500RowsToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(IgstLayoutGPageByPage500RowsToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(SgstDotMatrixPageByPage500RowsToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(SgstLayoutGPageByPage500RowsToPdf)->Unit(benchmark::kMillisecond);
