// The payment details over a year of 10,000 sale bills (30,000 lines, 10,000 receipts) and the
// bill-wise outstanding of 1,000 debtors, beside raw SQLite reading the same rows.
#include "engine/books/bill_outstanding.h"
#include "engine/books/payment_details.h"
#include "engine/db/database.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace lekha;

namespace {

// SalesYear supplies one year of bills, receipts and ledger credits to all the benchmarks here.
// Two of them time the payment details and the plain reads of their tables; two more time the
// outstanding list and the raw statements for it. The last runs that second pair alternately and
// reports their ratio. The raw SQL writes out the dates of kYear, so a change of period has to be
// made in both places.
constexpr int kBills = 10000;
constexpr int kParties = 1000;
const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

// Writes the accounts first, then for each bill three sale lines, a header, a receipt and a ledger
// credit, all in one transaction so that SQLite does not commit row by row.
void fillSales()
{
    sqlite3* h = bench::rawHandle();
    bench::rawExec(h, "BEGIN");
    // The UTF-8 temporary lives until the prepare call returns, which is long enough because
    // SQLite keeps no pointer to the SQL text.
    const auto prepare = [h](const QString& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &s, nullptr);
        return s;
    };
    sqlite3_stmt* account = prepare(
        QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, OP_BAL_CR) VALUES "
                       "(?, 'Sundry Debtors', 0, 0)")
            .arg(db::yt("ACCOUNT")));
    // The fixed amounts agree with the header's: a line is 100 plus 9 and 9 of tax, 118, and three
    // lines make the net 354. With 100 paid, 254 is left as dues.
    sqlite3_stmt* line = prepare(
        QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, RATE, QTY, DIST_unit, "
                       "AMOUNT, D_CGST_AMT, D_SGST_AMT, DTAX_AMT, DCLASS, DDIS_AMT) VALUES "
                       "(?, ?, ?, 'Pen', 50, 2, 'PCS', 100, 9, 9, 18, 'SGST', 0)")
            .arg(db::yt("SALES")));
    sqlite3_stmt* header = prepare(
        QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT, PAYMENT, DUES) "
                       "VALUES (?, ?, ?, 354, 100, 254)")
            .arg(db::yt("DSALE")));
    sqlite3_stmt* receipt = prepare(
        QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, AMOUNT, D_SALE_BILL) VALUES "
                       "(?, ?, 100, ?)")
            .arg(db::yt("RECEIVE")));
    sqlite3_stmt* credit = prepare(
        QStringLiteral("INSERT INTO %1 (NAME, LRDATE, DEBIT, CREDIT) VALUES (?, ?, 0, 100)")
            .arg(db::yt("LEDGER")));
    for (int p = 0; p < kParties; ++p) {
        const QByteArray name = "Party " + QByteArray::number(p);
        sqlite3_bind_text(account, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(account);
        sqlite3_reset(account);
    }
    for (int b = 1; b <= kBills; ++b) {
        // Bills go round the parties, ten to each: Party 1 gets bills 1, 1001 and so on to 9001,
        // while bill 1000 wraps to Party 0.
        const QByteArray name = "Party " + QByteArray::number(b % kParties);
        const QByteArray date = kYear.from.addDays(b % 365).toString(Qt::ISODate).toUtf8();
        // The line statement stands three times to insert three equal lines. It can share the loop
        // with the header only because both take bill number, date and party as their first three
        // parameters; reordering either column list would break this.
        for (sqlite3_stmt* s : {line, line, line, header}) {
            sqlite3_bind_int(s, 1, b);
            sqlite3_bind_text(s, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        // The receipt carries the bill number twice, as its own number and as the sale bill it
        // settles, so each bill has exactly one receipt of 100.
        sqlite3_bind_int(receipt, 1, b);
        sqlite3_bind_text(receipt, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(receipt, 3, b);
        sqlite3_step(receipt);
        sqlite3_reset(receipt);
        sqlite3_bind_text(credit, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(credit, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(credit);
        sqlite3_reset(credit);
    }
    for (sqlite3_stmt* s : {account, line, header, receipt, credit})
        sqlite3_finalize(s);
    bench::rawExec(h, "COMMIT");
    bench::rawExec(h, "ANALYZE");
}

struct SalesYear : bench::KeptYear {
    SalesYear() : KeptYear("sales year", fillSales) {}
};

void PaymentDetailsYear(benchmark::State& state)
{
    SalesYear file;
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        // Read again at every iteration, since paymentDetailsRows takes the listing by move.
        // Reading and row building are therefore timed together.
        books::DetailsListing l = books::readPaymentDetails(
            bench::workingBooks(), books::DetailsMode::Sale, kYear, std::nullopt, true);
        benchmark::DoNotOptimize(
            books::paymentDetailsRows(std::move(l), books::DetailsMode::Sale).size());
    }
}

// Reads the three tables one after the other without joining them, so matching headers and
// receipts to their lines is not part of the raw figure.
void RawPaymentDetailsRows(benchmark::State& state)
{
    SalesYear file;
    const QByteArray lines =
        QStringLiteral("SELECT * FROM %1 WHERE BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' "
                       "ORDER BY BILL_NO, rowid")
            .arg(db::yt("SALES"))
            .toUtf8();
    const QByteArray headers = QStringLiteral("SELECT BILL_NO, NET_AMOUNT, PAYMENT FROM %1")
                                   .arg(db::yt("DSALE"))
                                   .toUtf8();
    const QByteArray receipts =
        QStringLiteral("SELECT D_SALE_BILL, BILL_DT, AMOUNT FROM %1").arg(db::yt("RECEIVE")).toUtf8();
    // The pointers borrow from the three byte arrays above, which must outlive the loop.
    const char* statements[] = {lines.constData(), headers.constData(), receipts.constData()};
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawRowBytes(bench::rawHandle(), statements, true));
}

// The debtors with their openings and credits to the year's end, and their bills with what
// vouchers settled on each, as the list reads them.
struct RawOutstandingReads {
    sqlite3_stmt* parties = nullptr;
    sqlite3_stmt* bills = nullptr;

    explicit RawOutstandingReads(sqlite3* h)
    {
        // The date limit belongs to the join, so a debtor with no credits still gives a row, with
        // 0 from COALESCE. In this year each party has ten credits of 100, a sum of 1,000.
        sqlite3_prepare_v2(h,
                           "SELECT A.NAME, COALESCE(A.OP_BAL, 0) - COALESCE(A.OP_BAL_CR, 0), "
                           "COALESCE(SUM(L.CREDIT), 0) FROM \"4ACCOUNT\" A LEFT JOIN \"4LEDGER\" L "
                           "ON L.NAME = A.NAME AND L.LRDATE <= '2025-03-31' WHERE A.AC_GROUP = "
                           "'Sundry Debtors' GROUP BY A.rowid ORDER BY A.NAME, A.rowid",
                           -1, &parties, nullptr);
        // Receipts are summed per bill before the join. Joined directly, a bill with two receipts
        // would come out as two rows and its net amount would be read twice.
        sqlite3_prepare_v2(h,
                           "SELECT D.WT_NAME, D.BILL_NO, D.BILL_DT, COALESCE(D.NET_AMOUNT, 0), "
                           "COALESCE(D.PAYMENT, 0), COALESCE(R.settled, 0) FROM \"4DSALE\" D "
                           "LEFT JOIN (SELECT D_SALE_BILL AS bill, SUM(AMOUNT) AS settled FROM "
                           "\"4RECEIVE\" WHERE AMOUNT > 0 GROUP BY D_SALE_BILL) R ON R.bill = "
                           "D.BILL_NO JOIN \"4ACCOUNT\" A ON A.NAME = D.WT_NAME WHERE D.BILL_DT <= "
                           "'2025-03-31' AND A.AC_GROUP = 'Sundry Debtors' ORDER BY D.BILL_NO",
                           -1, &bills, nullptr);
    }
    ~RawOutstandingReads()
    {
        sqlite3_finalize(parties);
        sqlite3_finalize(bills);
    }
    // Runs both prepared statements to their end and gives their combined result, so that the
    // caller has a value to keep from being optimized away.
    size_t touch() { return bench::rawTouchRows(parties) + bench::rawTouchRows(bills); }
};

// Takes the list's whole path, reading the parties and then making their rows, so both benchmarks
// that call it time the same work.
size_t outstandingOfEveryDebtor(QSqlDatabase& db)
{
    const books::OwingParties p = books::readOwingParties(bench::workingBooks(), kYear, QString());
    return books::outstandingRows(p.parties, kYear, 0).size();
}

void BillOutstanding1000Debtors(benchmark::State& state)
{
    SalesYear file;
    QSqlDatabase db = db::connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(outstandingOfEveryDebtor(db));
}

void RawBillOutstanding1000Debtors(benchmark::State& state)
{
    SalesYear file;
    // Declared after file and so destroyed before it: the statements are finalized while the year
    // is still in place.
    RawOutstandingReads raw(bench::rawHandle());
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.touch());
}

// The two above one right after the other at every iteration, so both meet the machine at one
// speed: `ratio` is the list's thread CPU over the raw reads'.
void BillOutstandingBesideRaw(benchmark::State& state)
{
    SalesYear file;
    QSqlDatabase db = db::connection();
    RawOutstandingReads raw(bench::rawHandle());
    double listed = 0;
    double read = 0;
    for (auto _ : state) {
        // Three clock readings bound two stretches, the middle one ending the raw read and
        // starting the list, so no work falls between them.
        const double start = bench::threadCpuMs();
        benchmark::DoNotOptimize(raw.touch());
        const double between = bench::threadCpuMs();
        benchmark::DoNotOptimize(outstandingOfEveryDebtor(db));
        const double end = bench::threadCpuMs();
        read += between - start;
        listed += end - between;
    }
    const auto times = double(state.iterations());
    state.counters["list_ms"] = listed / times;
    state.counters["raw_ms"] = read / times;
    // Taken from the totals, as dividing both by the iterations would change nothing: 900 ms
    // listed over 300 ms read is 3. A raw time too small to measure gives 0 instead of a division
    // by zero.
    state.counters["ratio"] = read > 0 ? listed / read : 0;
}

}  // namespace

BENCHMARK(PaymentDetailsYear)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPaymentDetailsRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BillOutstanding1000Debtors)->Unit(benchmark::kMillisecond);
BENCHMARK(RawBillOutstanding1000Debtors)->Unit(benchmark::kMillisecond);
BENCHMARK(BillOutstandingBesideRaw)->Unit(benchmark::kMillisecond);
