// A 104-line sale bill on print format 8 (layout D): filled, laid out and written to PDF.
#include "invoice_bill.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"
#include "print/fills/layout_d_bill.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

using namespace lekha;
using namespace lekha::print;

namespace {

// Both benchmarks run writeBillD, which prepares one bill before the loop and then, at every
// iteration, fills it with PRT_D and writes the result to PDF. The igst flag is all that separates
// them. The page count reported is the one the last iteration gave.
void writeBillD(benchmark::State& state, bool igst)
{
    bench::ShopFile shop;
    PrintInput in = bench::invoiceBill(8, igst);
    in.doc.totals.DIS_TOT = 1500;
    in.settings.dbDl = 20;
    in.settings.DTCU = 60;
    std::size_t pages = 0;
    for (auto _ : state) {
        const BillPrint p = PRT_D(in);
        // A failed fill returns before the counter is set.
        if (!p.ok()) {
            state.SkipWithError("no invoice");
            return;
        }
        pages = bench::printToPdf(p.layout, p.lines);
    }
    state.counters["pages"] = double(pages);
}

void IgstInvoiceD104LinesToPdf(benchmark::State& state)
{
    writeBillD(state, true);
}
void CgstSgstInvoiceD104LinesToPdf(benchmark::State& state)
{
    writeBillD(state, false);
}

}  // namespace

BENCHMARK(IgstInvoiceD104LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(CgstSgstInvoiceD104LinesToPdf)->Unit(benchmark::kMillisecond);
