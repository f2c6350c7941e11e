// Bringing a stored 104-line sale bill back into the sale window by its number (the store's
// load of lines, serials, notes, sundries, payments and totals, then every box and grid drawn),
// the store's load alone, and beside them raw sqlite3 reading the same bill's rows.
#include "bench_support.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QSqlDriver>
#include <QSqlQuery>

using namespace lekha;

namespace {

constexpr int kLines = 104;
constexpr qint64 kBill = 7;

// A year with earlier bills and bill 7 of 104 lines, two sundries, notes and two payments.
struct StoredBill : bench::FreshYear {
    bool ok = false;
    StoredBill()
    {
        {
            db::Transaction t(db::connection());
            QSqlQuery q(db::connection());
            q.prepare(QStringLiteral("INSERT INTO %1 (BILL_NO, ITEM, D_batch, QTY, DIT_SL) "
                                     "VALUES (?, ?, 'B1', 1, 0)")
                          .arg(db::yt("SALES")));
            for (int i = 0; i < 5000; ++i) {
                q.addBindValue(1000 + i / 50);
                q.addBindValue(QStringLiteral("Product %1").arg(i % kLines));
                q.exec();
            }
            // The products are the master's: a save refuses a line of a product it does not hold.
            bench::insertProducts(bench::rawHandle(), kLines);
            t.commit();
        }
        // The customer and the bank through the account master: the store posts to no other.
        if (!bench::addAccount(QStringLiteral("Ravi Stores"), QStringLiteral("Sundry Debtors")) ||
            !bench::addAccount(QStringLiteral("SBI"), QStringLiteral("Bank Accounts")))
            return;
        entry::Document d;
        d.header.number = kBill;
        d.header.date = QDate(2024, 6, 15);
        d.header.saleType = QStringLiteral("SGST");
        d.party.name = QStringLiteral("Ravi Stores");
        d.party.address = {QStringLiteral("12 Market Road"), QString(), QStringLiteral("Mysuru")};
        const auto rules = entry::pricingRules(entry::kSaleKind, d.header.saleType, 0);
        for (int i = 0; i < kLines; ++i) {
            entry::Line l;
            l.ITEM = QStringLiteral("Product %1").arg(i);
            l.QTY = 2;
            l.BFD_RATE = l.BFD_SCHEME = 10.5 + i;
            l.TAXP = l.IGST_RATE = i % 2 ? 5 : 18;
            l.CGST_RATE = l.SGST_RATE = l.TAXP / 2;
            l.BATCH = QStringLiteral("B1");
            l.IST_UNIT = QStringLiteral("PCS");
            entry::priceLine(l, rules);
            d.lines.push_back(l);
        }
        d.sundries = {{QStringLiteral("Freight"),
                       0,
                       {},
                       50,
                       QStringLiteral("Additive"),
                       QStringLiteral("Absolute"),
                       {},
                       {}},
                      {QStringLiteral("Discount"),
                       0,
                       {},
                       20,
                       QStringLiteral("Substractive"),
                       QStringLiteral("Absolute"),
                       {},
                       {}}};
        d.notes.lines[0] = QStringLiteral("Deliver by Monday");
        d.payments = {{QStringLiteral("CASH"), 500, QStringLiteral("Cash in Hands")},
                      {QStringLiteral("SBI"), 300, QStringLiteral("Bank Accounts")}};
        ok = entry::DocumentStore(entry::kSaleKind, bench::workingBooks()).save(d).saved;
    }
};

void SaleRecall104Lines(benchmark::State& state)
{
    StoredBill bill;
    if (!bill.ok) {
        state.SkipWithError("the bill was not stored");
        return;
    }
    ui::ScriptedMessagesScope messages;
    ui::SaleWindow* w = ui::SaleWindow::open();
    QApplication::processEvents();
    for (auto _ : state) {
        ui::SaleWindow::open(kBill);
        benchmark::DoNotOptimize(w->document().totals.NETTOT);
    }
    if (w->document().lineCount() != kLines)
        state.SkipWithError("the bill did not come back whole");
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SaleStoreLoad104Lines(benchmark::State& state)
{
    StoredBill bill;
    entry::DocumentStore store(entry::kSaleKind, bench::workingBooks());
    for (auto _ : state) {
        const db::Result<std::optional<entry::Document>> r = store.load(kBill);
        if (!r || !*r) {
            state.SkipWithError("the bill could not be read");
            break;
        }
        benchmark::DoNotOptimize((*r)->totals.NETTOT);
    }
}

// The rows the load reads, every column, without making anything of them.
void RawSqliteBillRows(benchmark::State& state)
{
    StoredBill bill;
    auto* handle = bench::rawHandle();
    const char* statements[] = {
        "SELECT * FROM \"4SALES\" WHERE BILL_NO = 7 ORDER BY SL",
        "SELECT * FROM \"4DSALE\" WHERE BILL_NO = 7",
        "SELECT * FROM \"4SUND\" WHERE BILL_NO = 7",
        "SELECT * FROM \"4BILL_INFO\" WHERE BILL_NO = 7",
        "SELECT * FROM \"4DNOTE_SALE\" WHERE BILL_NO = 7",
        "SELECT * FROM \"4SCHEEM_SL\" WHERE S_BILL_NO = 7",
        "SELECT * FROM \"4LEDGER\" WHERE BILL_NO = 7 AND ETYPE = 'SALES'",
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawRowBytes(handle, statements, true));
}

}  // namespace

BENCHMARK(SaleRecall104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleStoreLoad104Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteBillRows)->Unit(benchmark::kMillisecond);
