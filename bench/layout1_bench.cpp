// A 104-line sale bill on each invoice layout of family 1: filled, laid out and written to PDF.
#include "invoice_bill.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"
#include "print/fills/layout1_bill.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

using namespace lekha;
using namespace lekha::print;

namespace {

// Times an invoice from filled input to finished PDF in memory, for several formats of the same
// 104-line bill. The bill is built once outside the loop; filling, pagination and PDF writing are
// repeated at every iteration. A missing or failed fill ends the benchmark with an error, and the
// page count of the last iteration is reported as a counter.
void writeBill(benchmark::State& state, qint16 format, bool igst)
{
    bench::ShopFile shop;
    const PrintInput in = bench::invoiceBill(format, igst);
    std::size_t pages = 0;
    for (auto _ : state) {
        const std::optional<BillPrint> p = PRT1(in);
        if (!p || !p->ok()) {
            state.SkipWithError("no invoice");
            return;
        }
        pages = bench::printToPdf(p->layout, p->lines);
    }
    state.counters["pages"] = double(pages);
}

void IgstInvoice104LinesToPdf(benchmark::State& state)
{
    writeBill(state, 1, true);
}
// Differs from the IGST run only in the tax: two rates of 9 instead of one of 18.
void RetailInvoice104LinesToPdf(benchmark::State& state)
{
    writeBill(state, 1, false);
}
void DotMatrixInvoice104LinesToPdf(benchmark::State& state)
{
    writeBill(state, 4, false);
}
void A5Invoice104LinesToPdf(benchmark::State& state)
{
    writeBill(state, 0, false);
}

// The bill-head invoice has no fill of this family: its stored layout over the same lines.
void BillHeadInvoice104LinesToPdf(benchmark::State& state)
{
    const PrintInput in = bench::invoiceBill(1, false);
    std::size_t pages = 0;
    for (auto _ : state) {
        // Opening the stored layout and building the rows are inside the loop, so both are timed
        // along with pagination and writing.
        const LayoutInstance layout = LayoutInstance::open(QStringLiteral("RPTZORMW"), nullptr);
        const PageDocument doc = paginate(layout, PRINTDATA(in).rows);
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        writePdf(doc, &pdf);
        pages = doc.pages.size();
    }
    state.counters["pages"] = double(pages);
}

}  // namespace

BENCHMARK(IgstInvoice104LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(RetailInvoice104LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(DotMatrixInvoice104LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(A5Invoice104LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BillHeadInvoice104LinesToPdf)->Unit(benchmark::kMillisecond);
