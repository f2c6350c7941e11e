// The registers and the transaction list over a year's documents: the bill-wise GST register
// over 50,000 bills, the HSN register over 200,000 lines, the sale list over 100,000 lines, each
// beside raw SQLite reading the same rows and columns on the same file.
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/hsn_register.h"
#include "engine/registers/lists/transaction_list.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace lekha;

using bench::rawExec;
using bench::rawHandle;

namespace {

// Times the GST register, the HSN register and the sale list against raw SQL that reads the same
// stored data. Each benchmark first opens a RegisterFile of a given size, which fillRegisters
// writes through the raw handle, then loops over either the register function or rawRead. A pair
// asks for the same size, so both sides read equal data. This period, the dates that fillRegisters
// spreads and the date literals in the raw queries describe one year and have to change together.
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// Writes the bills, each with its lines, through two statements prepared once and reused, all
// inside one transaction. Columns that do not vary are constants in the SQL, which leaves four
// values to bind for a header and five for a line.
void fillRegisters(int bills, int linesPerBill)
{
    sqlite3* h = rawHandle();
    rawExec(h, "BEGIN");
    sqlite3_stmt* head = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO \"4DSALE\" (BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT, "
                       "BREMARK, DCLASS, LST, D_SUND_TOT, DTX1_PER, DTX1_ON, DTX1_AMT, "
                       "DTX11_AMT, DTX2_PER, DTX2_ON, DTX2_AMT, DTX22_AMT) VALUES (?, ?, "
                       "'Ravi Stores', 1180, ' ', ?, '29ABCDE', 0, ?, 1000, 90, 90, 2.5, 100, "
                       "2.5, 2.5)",
                       -1, &head, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO \"4SALES\" (BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, "
                       "DIST_unit, TAX, DTAX_AMT, RATE, DBFD_RATE, AMOUNT, DDIS_AMT, DCLASS, "
                       "DPR_EX_TX_AMT, D_CGST_AMT, D_SGST_AMT, D_HSN_CODE) VALUES (?, ?, "
                       "'Ravi Stores', ?, 2, 'PCS', 18, 18, 50, 50, 100, 0, ?, 100, 9, 9, ?)",
                       -1, &line, nullptr);
    for (int b = 1; b <= bills; ++b) {
        // The offset runs from 0 to 364, so the dates stay within 1 April 2024 to 31 March 2025:
        // bill 364 falls on the last day and bill 365 is back on the first.
        const QByteArray date =
            QDate(2024, 4, 1).addDays(b % 365).toString(Qt::ISODate).toUtf8();
        // Each third bill is IGST and the others are SGST. The pointer is to a string literal,
        // which outlives the statement, so it is bound as SQLITE_STATIC; the date, item and code
        // are temporary buffers, so SQLite is told to copy them.
        const char* type = b % 3 == 0 ? "IGST" : "SGST";
        sqlite3_bind_int(head, 1, b);
        sqlite3_bind_text(head, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(head, 3, type, -1, SQLITE_STATIC);
        sqlite3_bind_double(head, 4, b % 3 == 0 ? 18 : 9);
        sqlite3_step(head);
        sqlite3_reset(head);
        for (int l = 0; l < linesPerBill; ++l) {
            // Names repeat after 500 products and codes after 200, so the registers have rows to
            // group. The second line of bill 499 has b + l = 500, which gives Product 0 and code
            // 1100.
            const QByteArray item = QStringLiteral("Product %1").arg((b + l) % 500).toUtf8();
            const QByteArray hsn = QByteArray::number(1000 + (b + l) % 200);
            sqlite3_bind_int(line, 1, b);
            sqlite3_bind_text(line, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 3, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 4, type, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 5, hsn.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
    }
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    rawExec(h, "COMMIT");
    // Run after the commit, once the rows are in place, so that the query planner has statistics
    // on the filled tables.
    rawExec(h, "ANALYZE");
}

// The name handed to KeptYear carries both sizes, as in "registers 50000 4", so years of different
// sizes never share a name. The fill is passed as a function that holds its own copies of the two
// numbers.
struct RegisterFile : bench::KeptYear {
    RegisterFile(int bills, int linesPerBill)
        : KeptYear("registers " + std::to_string(bills) + " " + std::to_string(linesPerBill),
                   [bills, linesPerBill] { fillRegisters(bills, linesPerBill); })
    {
    }
};

// The statements prepared on the open file, each stepped through every row and column.
void rawRead(benchmark::State& state, std::initializer_list<const char*> statements)
{
    // The statements are prepared before the loop and finalized after it, so the raw figure covers
    // stepping through the rows and not the parsing of the SQL.
    sqlite3* h = rawHandle();
    std::vector<sqlite3_stmt*> prepared;
    for (const char* sql : statements) {
        sqlite3_stmt* s = nullptr;
        // SQL that does not prepare, for instance after a column is renamed, ends the benchmark
        // with SQLite's message before anything is timed.
        if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(h));
            return;
        }
        prepared.push_back(s);
    }
    for (auto _ : state) {
        double total = 0;
        // The values that rawTouchRows returns are added up and handed to DoNotOptimize, so the
        // reads count as used.
        for (sqlite3_stmt* s : prepared)
            total += bench::rawTouchRows(s);
        benchmark::DoNotOptimize(total);
    }
    for (sqlite3_stmt* s : prepared)
        sqlite3_finalize(s);
}

// A line's sign, as the bill counts a minus line.
#define SIGN "(CASE WHEN D_QTY_SIN = '-' THEN -1 ELSE 1 END)"

void GstRegister50000Bills(benchmark::State& state)
{
    // Zero lines per bill: only headers are filled in, and the raw counterpart likewise reads
    // nothing but "4DSALE".
    RegisterFile file(50000, 0);
    const db::Books books = bench::benchBooks();
    for (auto _ : state) {
        const auto sheet = registers::gstRegister(books, registers::ReportType::Sale, kYear, {});
        benchmark::DoNotOptimize(sheet.rows.size());
    }
}

// Every bill of the year with the columns the register shows and its three tax slots.
void RawGstRegister50000Bills(benchmark::State& state)
{
    RegisterFile file(50000, 0);
    // The dates are stored as ISO text, whose alphabetical order is also date order, so BETWEEN on
    // strings picks out the year, both end days included.
    rawRead(state, {"SELECT BILL_NO, BILL_DT, BREMARK, WT_NAME, LST, NET_AMOUNT, D_SUND_TOT, "
                    "DCLASS, DTX1_PER, DTX1_ON, DTX1_AMT, DTX11_AMT, DTX2_PER, DTX2_ON, DTX2_AMT, "
                    "DTX22_AMT, DTX3_PER, DTX3_ON, DTX3_AMT, DTX33_AMT FROM \"4DSALE\" WHERE "
                    "BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' ORDER BY BILL_NO"});
}

void HsnRegister200000Lines(benchmark::State& state)
{
    // 50,000 bills of 4 lines make the 200,000 lines.
    RegisterFile file(50000, 4);
    const db::Books books = bench::benchBooks();
    for (auto _ : state) {
        const auto sheet = registers::hsnRegister(books, registers::ReportType::Sale, kYear);
        benchmark::DoNotOptimize(sheet.rows.size());
    }
}

// The year's lines summed by code, the sale type's first four letters and the rate, signed;
// the products' descriptions.
void RawHsnRegister200000Lines(benchmark::State& state)
{
    RegisterFile file(50000, 4);
    // SIGN is a string literal that the compiler joins into the SQL; a NULL sign falls to its ELSE
    // and counts as 1. With 200 codes, two sale types and a single tax rate, the first statement
    // returns at most 400 groups.
    rawRead(state, {"SELECT D_HSN_CODE, substr(DCLASS, 1, 4), TAX, SUM(" SIGN " * QTY), "
                    "SUM(" SIGN " * DPR_EX_TX_AMT), SUM(" SIGN " * DTAX_AMT), "
                    "SUM(" SIGN " * D_CGST_AMT), SUM(" SIGN " * D_SGST_AMT) FROM \"4SALES\" "
                    "WHERE BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' "
                    "GROUP BY D_HSN_CODE, substr(DCLASS, 1, 4), TAX",
                    "SELECT DHSN, SG_NAME FROM \"4SCHEEM\" ORDER BY rowid"});
}

void SaleList100000Lines(benchmark::State& state)
{
    // 25,000 bills of 4 lines make the 100,000 lines.
    RegisterFile file(25000, 4);
    const db::Books books = bench::benchBooks();
    for (auto _ : state) {
        const auto list = registers::transactionList(books, &entry::kSaleKind, kYear, {}, {});
        benchmark::DoNotOptimize(list.sheet.rows.size());
    }
}

// The year's lines, signed, each with its bill's stored net, in bill order; the products' sums
// with their master's code, tax and unit.
void RawSaleList100000Lines(benchmark::State& state)
{
    RegisterFile file(25000, 4);
    // In the first statement the inner SELECT looks up the net for each line, and LIMIT 1 holds it
    // to one value even if a bill number has several headers. The second sums by item before
    // joining the master, so a product listed twice there cannot inflate the sums. The LEFT JOIN
    // keeps items that have no master row, and s.q > 0 drops those whose net quantity is zero or
    // less.
    rawRead(state,
            {"SELECT l.BILL_NO, l.BILL_DT, l.BL_REM, l.WT_NAME, l.ITEM, " SIGN " * l.QTY, "
             "l.DIST_unit, l.TAX, " SIGN " * l.DTAX_AMT, l.RATE, l.DBFD_RATE, " SIGN
             " * l.AMOUNT, " SIGN " * COALESCE(l.DDIS_AMT, 0), " SIGN " * l.DDIS_AMT, "
             "(SELECT h.NET_AMOUNT FROM \"4DSALE\" h WHERE h.BILL_NO = l.BILL_NO ORDER BY "
             "h.rowid LIMIT 1) FROM \"4SALES\" l WHERE l.BILL_DT BETWEEN '2024-04-01' AND "
             "'2025-03-31' ORDER BY l.BILL_NO, l.rowid",
             "SELECT s.ITEM, s.q, s.f, s.a, s.t, m.DHSN, m.TAX, m.DUN FROM (SELECT ITEM, "
             "SUM(" SIGN " * QTY) AS q, SUM(" SIGN " * DIT_SL) AS f, SUM(" SIGN
             " * DBFD_RATE * QTY) AS a, SUM(" SIGN " * DTAX_AMT) AS t FROM \"4SALES\" WHERE "
             "BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' GROUP BY ITEM) s LEFT JOIN "
             "\"4SCHEEM\" m ON m.SG_NAME = s.ITEM WHERE s.q > 0 ORDER BY s.ITEM"});
}

}  // namespace

BENCHMARK(GstRegister50000Bills)->Unit(benchmark::kMillisecond);
BENCHMARK(RawGstRegister50000Bills)->Unit(benchmark::kMillisecond);
BENCHMARK(HsnRegister200000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawHsnRegister200000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleList100000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSaleList100000Lines)->Unit(benchmark::kMillisecond);
