// Opening the sale and the purchase window on a year of 10,000 accounts and 20,000 products, and
// one key typed into its customer box over those accounts; beside them, the raw sqlite3 reads of
// the same five pick lists, apart and in turn with each open. Every other entry window (both
// returns, both stock journals, the vouchers and the notes) opened the same way beside the raw
// reads of its own lists.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/globals.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/kit/messages.h"
#include "ui/vouchers/voucher_window.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <ctime>
#include <span>

using namespace lekha;

namespace {

constexpr int kAccounts = 10000;
constexpr int kProducts = 20000;

// The five pick lists of the sale window as raw SQLite reads them, every column: with the
// codes shown a product's code is an entry of its own.
const char* const kSaleListStatements[] = {
    "SELECT CC_NAME FROM \"4CCAT\" ORDER BY CC_NAME",
    "SELECT SG_NAME, SG_CODE FROM \"4SCHEEM\" ORDER BY SG_NAME",
    "SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP = 'Cash in Hands' OR "
    "AC_GROUP = 'Bank Accounts' ORDER BY rowid",
    "SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP <> 'Income(Revenue)' ORDER BY NAME",
    "SELECT SU_NAME FROM \"4SUBM\" ORDER BY SU_NAME",
};

// The voucher windows' lists as raw SQLite reads them: every account, for the payment (all its
// accounts offered), the journal and the contra; the receipt's parties, its cash and bank
// accounts and the payment types; the notes' parties and accounts, and the payment types.
const char* const kAllAccounts = "SELECT NAME FROM \"4ACCOUNT\" ORDER BY NAME";
const char* const kPaymentTypes = "SELECT TBL_NAME FROM TBL ORDER BY TBL_NAME";
const char* const kVoucherListStatements[] = {kAllAccounts};
const char* const kReceiptListStatements[] = {
    kAllAccounts,
    "SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP = 'Cash in Hands' OR "
    "AC_GROUP = 'Bank Accounts' ORDER BY rowid",
    kPaymentTypes,
};
const char* const kNoteListStatements[] = {kAllAccounts, kAllAccounts, kPaymentTypes};

struct SaleFile : bench::FreshYear {
    SaleFile()
    {
        db::Transaction t;
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, mobile) VALUES (?, ?, ?)")
                      .arg(db::yt(QStringLiteral("ACCOUNT"))));
        for (int i = 0; i < kAccounts; ++i) {
            q.addBindValue(QStringLiteral("CUSTOMER %1 TRADERS").arg(i, 5, 10, QLatin1Char('0')));
            q.addBindValue(i % 100 == 0 ? QStringLiteral("Bank Accounts")
                                        : QStringLiteral("Sundry Debtors"));
            q.addBindValue(QStringLiteral("98450%1").arg(i, 5, 10, QLatin1Char('0')));
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME) VALUES (?, ?)")
                      .arg(db::yt(QStringLiteral("SCHEEM"))));
        for (int i = 0; i < kProducts; ++i) {
            q.addBindValue(QStringLiteral("P%1").arg(i));
            q.addBindValue(QStringLiteral("PRODUCT %1").arg(i, 5, 10, QLatin1Char('0')));
            q.exec();
        }
        for (int i = 0; i < 20; ++i)
            db::exec(QStringLiteral("INSERT INTO %1 (SU_NAME, SU_TYPE, SU_EF, SU_AMT) "
                                    "VALUES (?, 'Additive', 'Absolute', 10)")
                         .arg(db::yt(QStringLiteral("SUBM"))),
                     {QStringLiteral("SUNDRY %1").arg(i)});
        for (int i = 0; i < 20; ++i)
            db::exec(QStringLiteral("INSERT INTO TBL (TBL_NAME) VALUES (?)"),
                     {QStringLiteral("PAYMENT TYPE %1").arg(i)});
        t.commit();
        G().PD_CODE_V_YN = QStringLiteral("Y");
        // The voucher windows offer every account.
        G().SD_V_PAY_YN = QStringLiteral("A");
        G().SC_V_REC_YN = QStringLiteral("A");
    }
};

SaleFile& saleFile()
{
    static SaleFile file;
    return file;
}

template <class Window>
void openEntryWindow(benchmark::State& state)
{
    saleFile();
    ui::ScriptedMessagesScope messages;
    for (auto _ : state) {
        auto* w = new Window;
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}

void SaleWindowOpen(benchmark::State& state)
{
    openEntryWindow<ui::SaleWindow>(state);
}

// The same lists in the purchase window, put together from the same parts.
void PurchaseWindowOpen(benchmark::State& state)
{
    openEntryWindow<ui::PurchaseWindow>(state);
}

// A character no account holds: the customer list is searched to its end and the key refused.
void SaleCustomerKey(benchmark::State& state)
{
    saleFile();
    ui::ScriptedMessagesScope messages;
    ui::SaleWindow w;
    w.show();
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("TXTNAME"));
    name->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(name, &press);
    }
}

void RawSqliteSaleLists(benchmark::State& state)
{
    saleFile();
    auto* handle = bench::rawHandle();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawRowBytes(handle, kSaleListStatements, true));
}

// The window's open and the raw reads of its lists, one right after the other at every
// iteration, so both halves of the pair meet the machine at one speed: measured seconds apart,
// as the two benchmarks above are, they can meet it at speeds twice apart. `ratio` is the
// open's thread CPU over the raw reads' in the same iterations. `make` makes the window.
template <class Make>
void openBesideRawLists(benchmark::State& state, Make make, std::span<const char* const> statements)
{
    saleFile();
    ui::ScriptedMessagesScope messages;
    auto* handle = bench::rawHandle();
    double raw = 0;
    double open = 0;
    for (auto _ : state) {
        const double start = bench::threadCpuMs();
        benchmark::DoNotOptimize(bench::rawRowBytes(handle, statements, true));
        const double read = bench::threadCpuMs();
        QWidget* w = make();
        w->show();
        QApplication::processEvents();
        const double opened = bench::threadCpuMs();
        raw += read - start;
        open += opened - read;
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    const auto times = double(state.iterations());
    state.counters["raw_ms"] = raw / times;
    state.counters["open_ms"] = open / times;
    state.counters["ratio"] = raw > 0 ? open / raw : 0;
}

template <class Window>
void entryWindowBesideRawLists(benchmark::State& state)
{
    openBesideRawLists(
        state, [] { return new Window; }, kSaleListStatements);
}

void SaleWindowOpenBesideRawLists(benchmark::State& state)
{
    entryWindowBesideRawLists<ui::SaleWindow>(state);
}

void PurchaseWindowOpenBesideRawLists(benchmark::State& state)
{
    entryWindowBesideRawLists<ui::PurchaseWindow>(state);
}

void voucherWindowBesideRawLists(benchmark::State& state, vouchers::VoucherKindId kind,
                                 std::span<const char* const> statements)
{
    openBesideRawLists(
        state, [kind] { return new ui::VoucherWindow(kind); }, statements);
}

}  // namespace

BENCHMARK(SaleWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(RawSqliteSaleLists)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleWindowOpenBesideRawLists)->Unit(benchmark::kMillisecond);
BENCHMARK(PurchaseWindowOpenBesideRawLists)->Unit(benchmark::kMillisecond);
BENCHMARK(SaleCustomerKey)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::SalesReturnWindow)
    ->Name("SalesReturnWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::PurchaseReturnWindow)
    ->Name("PurchaseReturnWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::StockJournalInWindow)
    ->Name("StockJournalInWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(entryWindowBesideRawLists, ui::StockOutWindow)
    ->Name("StockOutWindowOpenBesideRawLists")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideRawLists, Payment, vouchers::VoucherKindId::Payment,
                  kVoucherListStatements)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideRawLists, Receipt, vouchers::VoucherKindId::Receipt,
                  kReceiptListStatements)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideRawLists, Journal, vouchers::VoucherKindId::Journal,
                  kVoucherListStatements)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideRawLists, Contra, vouchers::VoucherKindId::Contra,
                  kVoucherListStatements)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideRawLists, DebitNote, vouchers::VoucherKindId::DebitNote,
                  kNoteListStatements)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(voucherWindowBesideRawLists, CreditNote, vouchers::VoucherKindId::CreditNote,
                  kNoteListStatements)
    ->Unit(benchmark::kMillisecond);
