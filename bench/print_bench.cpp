// Laying out and writing to PDF a 500-line bill on a full-page layout: the longest printout a
// shop makes in one go.
#include "print/engine/layout_json.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

using namespace lekha::print;

namespace {

// Measures how long a 500-line bill takes to go from parsed layout to pages, and from there to PDF
// bytes. Each benchmark parses kFullPage and builds the rows from lines() once, before its timed
// loop, then paginates the same two objects again in each iteration. The first benchmark also
// writes the pages to a memory buffer, so the gap between the two figures is roughly the cost of
// writing the PDF. The layout and the rows meet through field names alone: a "field" in the detail
// section has to match a field of the record set.
constexpr int kLines = 500;

// An A4 invoice: heading, party block and column heads on every page, eight columns a line with
// a growing item name, a page foot rule, and the totals block.
const char* const kFullPage = R"({
  "name": "BENCH_A4", "width": 10466, "page": {"width": 11906, "height": 16838},
  "margins": {"left": 720, "top": 720, "right": 720, "bottom": 720},
  "font": {"family": "Arial", "size": 8.25},
  "sections": {
    "page_header": {"height": 2600, "controls": [
      {"name": "LBLHD1", "kind": "label", "left": 0, "top": 0, "width": 10466, "height": 500,
       "align": "centre", "font": {"family": "Arial", "size": 18, "bold": true},
       "caption": "SHREE GANESH TRADERS"},
      {"name": "LBLHD2", "kind": "label", "left": 0, "top": 520, "width": 10466, "height": 250,
       "align": "centre", "caption": "MAIN ROAD, KOTTAYAM - PHONE 0481 2560000"},
      {"name": "LBLHD3", "kind": "label", "left": 0, "top": 780, "width": 10466, "height": 250,
       "align": "centre", "font": {"family": "Arial", "size": 9, "underline": true},
       "caption": "GSTIN : 32ABCDE1234F1Z5"},
      {"name": "LBLPHD1", "kind": "label", "left": 0, "top": 1200, "width": 6000, "height": 250,
       "font": {"family": "Calibri", "size": 9.75, "bold": true}, "caption": "RAJAN P"},
      {"name": "lblkot", "kind": "label", "left": 7000, "top": 1200, "width": 3400, "height": 250,
       "align": "right", "caption": "Invoice No 1042   Date 15/07/2025"},
      {"name": "Line2", "kind": "line", "left": 0, "top": 2250, "width": 10466, "height": 0},
      {"name": "Label8", "kind": "label", "left": 0, "top": 2300, "width": 500, "height": 250,
       "caption": "Sl."},
      {"name": "Label6", "kind": "label", "left": 500, "top": 2300, "width": 4000, "height": 250,
       "caption": "Particulars"},
      {"name": "Label7", "kind": "label", "left": 4600, "top": 2300, "width": 1000, "height": 250,
       "caption": "HSN CODE"},
      {"name": "Label10", "kind": "label", "left": 5700, "top": 2300, "width": 900, "height": 250,
       "align": "right", "caption": "Qty."},
      {"name": "Label13", "kind": "label", "left": 6700, "top": 2300, "width": 1100, "height": 250,
       "align": "right", "caption": "Rate"},
      {"name": "Label15", "kind": "label", "left": 7900, "top": 2300, "width": 700, "height": 250,
       "align": "right", "caption": "GST %"},
      {"name": "Label14", "kind": "label", "left": 8700, "top": 2300, "width": 1700, "height": 250,
       "align": "right", "caption": "Amount"},
      {"name": "Line3", "kind": "line", "left": 0, "top": 2580, "width": 10466, "height": 0}]},
    "detail": {"height": 225, "controls": [
      {"name": "Text2", "kind": "text", "left": 0, "top": 0, "width": 450, "height": 225,
       "field": "SL", "format": "#,##0"},
      {"name": "Text3", "kind": "text", "left": 500, "top": 0, "width": 4000, "height": 225,
       "field": "ITEM", "grows": true},
      {"name": "Text7", "kind": "text", "left": 4600, "top": 0, "width": 1000, "height": 225,
       "field": "HSN_CODE", "format": "#,##0.00"},
      {"name": "Text4", "kind": "text", "left": 5700, "top": 0, "width": 900, "height": 225,
       "align": "right", "field": "QTY", "format": "#,##0.0"},
      {"name": "Text5", "kind": "text", "left": 6700, "top": 0, "width": 1100, "height": 225,
       "align": "right", "field": "PR_A_F_S", "format": "#,##0.00"},
      {"name": "Text8", "kind": "text", "left": 7900, "top": 0, "width": 700, "height": 225,
       "align": "right", "field": "TAXP", "format": "#,##0.00"},
      {"name": "Text6", "kind": "text", "left": 8700, "top": 0, "width": 1700, "height": 225,
       "align": "right", "field": "AMT_A_F_S", "format": "#,##0.00"}]},
    "page_footer": {"height": 300, "controls": [
      {"name": "Line18", "kind": "line", "left": 0, "top": 0, "width": 10466, "height": 0}]},
    "report_footer": {"height": 2400, "controls": [
      {"name": "LBL_G_TOT_C", "kind": "label", "left": 6000, "top": 100, "width": 2400,
       "height": 250, "font": {"family": "Calibri", "size": 9.75, "bold": true},
       "caption": "TOTAL"},
      {"name": "LBL_G_TOT2", "kind": "label", "left": 8700, "top": 100, "width": 1700,
       "height": 250, "align": "right", "font": {"family": "Calibri", "size": 12, "bold": true},
       "caption": "2,50,000.00"},
      {"name": "LBL_NET_C", "kind": "label", "left": 6000, "top": 500, "width": 2400,
       "height": 250, "font": {"family": "Calibri", "size": 12, "bold": true},
       "caption": "NET AMOUNT"},
      {"name": "lblnump", "kind": "label", "left": 0, "top": 900, "width": 6000, "height": 300,
       "grows": true, "font": {"family": "Arial Narrow", "size": 9, "bold": true, "italic": true},
       "caption": "Rupees Two Lakh Fifty Thousand only."}]}
  }
})";

// Builds kLines rows carrying the seven fields that the detail controls of kFullPage name. A field
// renamed here has to be renamed in the layout text too, and the reverse. The values depend on the
// row index alone, so both benchmarks lay out identical data on each run.
RecordSet lines()
{
    RecordSet rs({"SL", "ITEM", "QTY", "PR_A_F_S", "TAXP", "AMT_A_F_S"});
    // HSN_CODE is added apart from the six names above because it needs the Code kind. Its control
    // in the layout carries the number format #,##0.00, while its value, such as 8539, is a code
    // and not an amount.
    rs.addField(QStringLiteral("HSN_CODE"), RecordSet::FieldKind::Code);
    for (int i = 0; i < kLines; ++i) {
        // The index that addRow returns is what ties the seven set calls below to this row.
        const int r = rs.addRow();
        rs.set(r, QStringLiteral("SL"), i + 1);
        // Every tenth name is long enough to take two lines.
        rs.set(r, QStringLiteral("ITEM"),
               i % 10 == 0 ? QStringLiteral("STAINLESS STEEL PRESSURE COOKER FIVE LITRE WITH "
                                            "INDUCTION BASE AND SPARE GASKET, ITEM %1")
                                 .arg(i + 1)
                           : QStringLiteral("LED BULB 9W COOL DAY LIGHT %1").arg(i + 1));
        rs.set(r, QStringLiteral("HSN_CODE"), QStringLiteral("8539"));
        // Quantities cycle from 1 to 7: row 0 gives 1, row 6 gives 7 and row 7 gives 1 again.
        rs.set(r, QStringLiteral("QTY"), QStringLiteral("%1").arg(1 + i % 7));
        rs.set(r, QStringLiteral("PR_A_F_S"), QStringLiteral("85.50"));
        rs.set(r, QStringLiteral("TAXP"), QStringLiteral("18"));
        // The quantity above times the rate of 85.50, so row 2 gives 3 x 85.5 = 256.5. The rate is
        // written twice, as text in PR_A_F_S and as a number here, and both have to change
        // together for the line to add up.
        rs.set(r, QStringLiteral("AMT_A_F_S"), (1 + i % 7) * 85.5);
    }
    return rs;
}

void LayOutAndWritePdf500Lines(benchmark::State& state)
{
    // Parsed before the loop, so the time spent reading the layout text stays out of the
    // measurement.
    const LoadedLayout layout = parseLayout(kFullPage, {});
    // A layout that does not parse ends the benchmark here with the parser's own message, before
    // an iteration has run.
    if (!layout.ok()) {
        state.SkipWithError(layout.error.toUtf8().constData());
        return;
    }
    const RecordSet rs = lines();
    // Declared outside the loop because the counters read them after it. Each iteration overwrites
    // them, and since the input does not change, the last one's values stand for the run.
    std::size_t pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const PageDocument doc = paginate(layout.layout, rs);
        // A new buffer for each iteration, so one PDF is not appended to another and size() below
        // gives the bytes of a single printout. Writing to memory keeps the speed of the disk out
        // of the figure.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        // writePdf reports failure through its returned text, and an empty text means success.
        // After SkipWithError the loop has to be left explicitly, which the return does.
        if (const QString error = writePdf(doc, &pdf); !error.isEmpty()) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        pages = doc.pages.size();
        bytes = pdf.size();
    }
    // LEKHA_PRINT_OUT=folder keeps the printout to look at.
    if (const QString out = qEnvironmentVariable("LEKHA_PRINT_OUT"); !out.isEmpty())
        writePdf(paginate(layout.layout, rs), out + QStringLiteral("/bill_500_lines.pdf"));
    state.counters["pages"] = double(pages);
    // Bytes to kilobytes of 1024: a PDF of 51,200 bytes is shown as 50.
    state.counters["pdf_kb"] = double(bytes) / 1024;
}

// The same layout and rows as above without the PDF step. DoNotOptimize makes the paginated
// document count as used, so the compiler cannot drop the work being timed.
void LayOutOnly500Lines(benchmark::State& state)
{
    const LoadedLayout layout = parseLayout(kFullPage, {});
    const RecordSet rs = lines();
    for (auto _ : state)
        benchmark::DoNotOptimize(paginate(layout.layout, rs));
}

}  // namespace

BENCHMARK(LayOutAndWritePdf500Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(LayOutOnly500Lines)->Unit(benchmark::kMillisecond);
