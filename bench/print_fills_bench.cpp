// A sale bill's print line set, its amount in words and a whole compact bill laid out and
// written to PDF; the words' table read through QtSql beside raw sqlite3 reading the same rows.
#include "invoice_bill.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"
#include "print/fills/amount_words.h"
#include "print/fills/compact_bill.h"
#include "print/fills/print_lines.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QBuffer>

using namespace lekha;
using namespace lekha::print;

namespace {

using bench::ShopFile;

// A full bill: 104 lines, each with a name of two rows, a scheme and six serial numbers, so
// the line set runs past 500 rows.
PrintInput fullBill()
{
    PrintInput in;
    in.books = bench::workingBooks();
    in.doc.header.number = 1042;
    in.doc.header.date = QDate(2025, 7, 15);
    in.doc.header.saleType = QStringLiteral("SGST SALE");
    in.settings.DLIPID = 30;
    in.settings.D_PG_CH = 30;
    in.settings.D_PG_BT_AD = 3;
    in.settings.D_SL_HD = QStringLiteral("SERIAL NO :");
    // Fills the document to its line limit. The totals after the loop are worked out with a
    // literal 104, so they agree with the lines while kMaxLines is 104.
    for (int i = 0; i < entry::Document::kMaxLines; ++i) {
        entry::Line l;
        l.ICODE = QStringLiteral("P%1").arg(i);
        l.ITEM = QStringLiteral("MOBILE PHONE 6.5 INCH 128 GB DUAL SIM MODEL %1").arg(i);
        l.QTY = 6;
        l.FREE_QTY = 1;
        l.BFD_RATE = l.PR_A_F_S = l.BFD_SCHEME = 12345.5;
        // Six pieces at 12,345.50 come to 74,073, the same figure that RAFD_2ND_UN is given below.
        l.AMOUNT = l.PR_EX_TX_AMT = 6 * 12345.5;
        l.DEALS = 5;
        l.DQTY = 1;
        l.CGST_RATE = l.SGST_RATE = 9;
        l.CGST_AMOUNT = l.SGST_AMOUNT = 6667.57;
        l.IST_UNIT = QStringLiteral("NOS");
        l.UNIT_2ND = QStringLiteral("BOX");
        l.QTY_2ND = 1;
        l.RAFD_2ND_UN = 74073;
        l.HSN_CODE = QStringLiteral("8517");
        l.d_pd_ty = QStringLiteral("Y");
        l.P_SL_NO = true;
        for (int s = 0; s < 6; ++s)
            l.serials << QStringLiteral("IMEI35%1%2").arg(i, 6, 10, QLatin1Char('0')).arg(s);
        in.doc.lines.push_back(l);
    }
    // The order of these four steps matters, as each later total reads the earlier ones: TOT is
    // 104 x 74,073 = 7,703,592, then the two tax halves, then their sum, then the net.
    in.doc.totals.TOT = 104 * 6 * 12345.5;
    in.doc.totals.TOT1_TX = in.doc.totals.TOT2_TX = 104 * 6667.57;
    in.doc.totals.TOT_TX = 2 * in.doc.totals.TOT1_TX;
    in.doc.totals.NETTOT = in.doc.totals.TOT + in.doc.totals.TOT_TX;
    return in;
}

// The input is built once outside the loop, so the figure covers PRINTDATA alone. The row count is
// taken from the last result and shown as a counter.
void PrintData104LinesWithSerials(benchmark::State& state)
{
    const PrintInput in = fullBill();
    int rows = 0;
    for (auto _ : state) {
        const PrintLines lines = PRINTDATA(in);
        rows = lines.rows.rowCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["rows"] = rows;
}

void CompactBill500LinesToPdf(benchmark::State& state)
{
    // Not named again below, but as a local it lives until the function returns and so spans all
    // the iterations.
    ShopFile shop;
    const PrintInput in = fullBill();
    std::size_t pages = 0;
    int rows = 0;
    for (auto _ : state) {
        const BillPrint bill = compactBill5(in);
        // A bill that could not be filled stops the run with its own message, before its layout
        // and lines are used.
        if (!bill.ok()) {
            state.SkipWithError(bill.error.toUtf8().constData());
            return;
        }
        pages = bench::printToPdf(bill.layout, bill.lines);
        rows = bill.lines.rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["pages"] = double(pages);
}

void AmountWordsThroughQtSql(benchmark::State& state)
{
    ShopFile shop;
    const db::Books books = bench::workingBooks();
    for (auto _ : state)
        benchmark::DoNotOptimize(NTOWORD(books, 98765432.5, nullptr));
}

// Opening the file is left out of the timing, while preparing, stepping and finalizing the
// statement are counted in each iteration.
void RawSqliteNumberWords(benchmark::State& state)
{
    ShopFile shop;
    const QByteArray path = db::dataFilePath().toUtf8();
    sqlite3* handle = nullptr;
    sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(handle, "SELECT num1, num2 FROM num", -1, &q, nullptr);
        // One hundred slots let a number from 1 to 99 be its own index; slot 0 stays empty.
        QString words[100];
        while (sqlite3_step(q) == SQLITE_ROW) {
            const int n = sqlite3_column_int(q, 0);
            // Keeps a row with a number outside 1 to 99 from writing past the array. The text is
            // copied into a QString at once because SQLite's pointer lasts only until the next
            // step.
            if (n >= 1 && n <= 99)
                words[n] =
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
        }
        sqlite3_finalize(q);
        benchmark::DoNotOptimize(words);
    }
    // sqlite3_close refuses a connection that still has open statements, so each iteration
    // finalizes its own first.
    sqlite3_close(handle);
}

}  // namespace

BENCHMARK(PrintData104LinesWithSerials)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompactBill500LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(AmountWordsThroughQtSql)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawSqliteNumberWords)->Unit(benchmark::kMicrosecond);
