// The registers and the transaction list over a year's documents: the bill-wise GST register
// over 50,000 bills, the HSN register over 200,000 lines, the sale list over 100,000 lines.
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/hsn_register.h"
#include "engine/registers/lists/transaction_list.h"
#include "engine/shell/globals.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lekha;

using bench::rawExec;
using bench::rawHandle;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

struct RegisterFile : bench::FreshYear {
    explicit RegisterFile(int bills, int linesPerBill)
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
            const QByteArray date =
                QDate(2024, 4, 1).addDays(b % 365).toString(Qt::ISODate).toUtf8();
            const char* type = b % 3 == 0 ? "IGST" : "SGST";
            sqlite3_bind_int(head, 1, b);
            sqlite3_bind_text(head, 2, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(head, 3, type, -1, SQLITE_STATIC);
            sqlite3_bind_double(head, 4, b % 3 == 0 ? 18 : 9);
            sqlite3_step(head);
            sqlite3_reset(head);
            for (int l = 0; l < linesPerBill; ++l) {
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
        rawExec(h, "ANALYZE");
    }
};

void GstRegister50000Bills(benchmark::State& state)
{
    RegisterFile file(50000, 0);
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const auto sheet = registers::gstRegister(db, registers::ReportType::Sale, kYear, {});
        benchmark::DoNotOptimize(sheet.rows.size());
    }
}

void HsnRegister200000Lines(benchmark::State& state)
{
    RegisterFile file(50000, 4);
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const auto sheet = registers::hsnRegister(db, registers::ReportType::Sale, kYear, {});
        benchmark::DoNotOptimize(sheet.rows.size());
    }
}

void SaleList100000Lines(benchmark::State& state)
{
    RegisterFile file(25000, 4);
    QSqlDatabase db = db::connection();
    for (auto _ : state) {
        const auto list = registers::transactionList(db, &entry::kSaleKind, kYear, {}, {});
        benchmark::DoNotOptimize(list.sheet.rows.size());
    }
}

}  // namespace

BENCHMARK(GstRegister50000Bills)->Unit(benchmark::kMillisecond);
BENCHMARK(HsnRegister200000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleList100000Lines)->Unit(benchmark::kMillisecond);
