// Every report of the books over a wholesaler's year of 100,000 postings and 100,000 bill lines
// and over ten times as much (ShopYear), each beside raw SQLite reading the same figures from
// the same file: the ledgers of one account among many and of the account that holds every
// posting, the day book, the trial balance, the final accounts, the stock statement of all
// products, the bill-wise and HSN GST registers, the sale list, the item summary and the
// bill-wise outstanding. The report and its raw reads are timed in turn, by thread CPU, in three
// rounds at each size, the sizes taken in turn; each is its median of the three. The argument is
// the larger size: at 1,000,000 both sizes are timed in the same run, and `growth` is the
// report's time at 1,000,000 over its time at 100,000.
#include "engine/books/bill_outstanding.h"
#include "engine/books/final_accounts.h"
#include "engine/books/statement_rows.h"
#include "engine/books/statements.h"
#include "engine/books/stock.h"
#include "engine/books/trial_balance.h"
#include "engine/books/trial_balance_rows.h"
#include "engine/entry/doc_kinds.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/hsn_register.h"
#include "engine/registers/item_reports.h"
#include "engine/registers/lists/transaction_list.h"

#include "bench_support.h"
#include "shop_year.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace lekha;

namespace {

const books::Period kYear{bench::kShopYearStart, bench::kShopYearEnd};

// Which kept file a pair reads.
enum class Kept { Shop, OneAccount };

QString keptFolder(Kept kept, int postings, QString* failure)
{
    return kept == Kept::Shop ? bench::shopYearFolder(postings, failure)
                              : bench::oneAccountFolder(postings, failure);
}

// A report on the open file: false when it failed (its error told, not an empty report).
using Report = std::function<bool()>;
using Raw = std::function<void()>;

struct Timed {
    std::vector<double> reports;
    std::vector<double> raws;
};

// One round on the open file: the raw reads and the report once untimed, so that the file's
// pages are in, then timed one after the other; false when the report failed.
bool timedRound(const Report& report, const Raw& raw, Timed& timed)
{
    raw();
    if (!report())
        return false;
    const double start = bench::threadCpuMs();
    raw();
    const double between = bench::threadCpuMs();
    if (!report())
        return false;
    const double end = bench::threadCpuMs();
    timed.raws.push_back(between - start);
    timed.reports.push_back(end - between);
    return true;
}

std::string sizeName(int postings)
{
    return postings == 1000000 ? "1m" : std::to_string(postings / 1000) + "k";
}

// Three rounds at each size, the sizes in turn, so that both sizes meet the machine at one speed
// as the report and its raw reads do.
void besideRaw(benchmark::State& state, Kept kept, const Report& report, const Raw& raw)
{
    const int largest = int(state.range(0));
    std::vector<int> sizes{100000};
    if (largest > 100000)
        sizes.push_back(largest);
    std::map<int, QString> folders;
    for (int postings : sizes) {
        QString failure;
        folders[postings] = keptFolder(kept, postings, &failure);
        if (folders[postings].isEmpty()) {
            state.SkipWithError(failure.toUtf8().constData());
            return;
        }
    }
    std::map<int, Timed> at;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round)
            for (int postings : sizes) {
                bench::KeptFile file(folders[postings]);
                if (!timedRound(report, raw, at[postings])) {
                    state.SkipWithError("the report failed");
                    return;
                }
            }
    }
    std::map<int, std::pair<double, double>> medians;  // report, raw
    for (const auto& [postings, t] : at) {
        const double ms = bench::median(t.reports);
        const double rawMs = bench::median(t.raws);
        medians[postings] = {ms, rawMs};
        const std::string size = sizeName(postings);
        state.counters["ms_" + size] = ms;
        state.counters["raw_ms_" + size] = rawMs;
        state.counters["ratio_" + size] = rawMs > 0 ? ms / rawMs : 0;
    }
    if (medians.size() == 2 && medians.begin()->second.first > 0) {
        const auto& [small, large] = std::pair(medians.begin()->second, medians.rbegin()->second);
        state.counters["growth"] = large.first / small.first;
        state.counters["raw_growth"] = large.second / small.second;
    }
}

// Raw SQLite preparing each statement, stepping every row and reading every column as stored,
// nothing made of them.
void touchRows(std::initializer_list<QString> statements)
{
    sqlite3* h = bench::rawHandle();
    double total = 0;
    for (const QString& sql : statements) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &stmt, nullptr);
        total += bench::rawTouchRows(stmt);
        sqlite3_finalize(stmt);
    }
    benchmark::DoNotOptimize(total);
}

// A year table's quoted name.
QString yt(const char* base)
{
    return QStringLiteral("\"4%1\"").arg(QLatin1String(base));
}

// A line's sign, as the books count it: nothing for a line of a cancelled bill, negative for a
// minus line.
#define SIGN "(CASE WHEN BL_REM = 'CANCEL' THEN 0 WHEN D_QTY_SIN = '-' THEN -1 ELSE 1 END)"
#define L_SIGN "(CASE WHEN l.BL_REM = 'CANCEL' THEN 0 WHEN l.D_QTY_SIN = '-' THEN -1 ELSE 1 END)"

// --- The ledgers -------------------------------------------------------------------------

bool ledger(const QString& account)
{
    books::Statement s = books::accountLedger(bench::workingBooks(), account, kYear);
    if (!s.error.isEmpty())
        return false;
    const books::StatementView v = books::accountLedgerView(std::move(s), true);
    benchmark::DoNotOptimize(v.rows.size());
    return true;
}

// The account's openings, its postings before the year summed, and every posting of the year
// in date and voucher order with every column the ledger shows.
void rawLedger(const QString& account)
{
    const QString name = QStringLiteral("'%1'").arg(account);
    touchRows({QStringLiteral("SELECT OP_BAL, OP_BAL_CR FROM %1 WHERE NAME = %2")
                   .arg(yt("ACCOUNT"), name),
               QStringLiteral("SELECT SUM(DEBIT), SUM(CREDIT) FROM %1 WHERE NAME = %2 AND "
                              "LRDATE < '2024-04-01'")
                   .arg(yt("LEDGER"), name),
               QStringLiteral("SELECT LRDATE, ETYPE, VOUCHER, NAME, ac_name1, DEBIT, CREDIT, "
                              "DESCRIPTION FROM %1 WHERE NAME = %2 AND LRDATE >= '2024-04-01' "
                              "AND LRDATE <= '2025-03-31' ORDER BY LRDATE, VOUCHER")
                   .arg(yt("LEDGER"), name)});
}

void LedgerOneAccountAmongMany(benchmark::State& state)
{
    const QString account = bench::shopCustomer(0);
    besideRaw(
        state, Kept::Shop, [&] { return ledger(account); }, [&] { rawLedger(account); });
}

void LedgerOneAccountHoldsAll(benchmark::State& state)
{
    const QString account = QStringLiteral("Busy Account");
    besideRaw(
        state, Kept::OneAccount, [&] { return ledger(account); }, [&] { rawLedger(account); });
}

// --- The day book, the trial balance and the final accounts --------------------------------

// The postings that `dates` selects summed by account, and those sums with the accounts' openings
// summed by the accounts' groups: the figures of the lists by groups.
void rawSumsByGroup(const char* dates)
{
    touchRows({QStringLiteral("SELECT a.AC_GROUP, SUM(a.OP_BAL), SUM(a.OP_BAL_CR), SUM(p.ld), "
                              "SUM(p.lc) FROM %2 a LEFT JOIN (SELECT NAME, SUM(DEBIT) AS ld, "
                              "SUM(CREDIT) AS lc FROM %1 WHERE %3 GROUP BY NAME) p ON p.NAME = "
                              "a.NAME GROUP BY a.AC_GROUP")
                   .arg(yt("LEDGER"), yt("ACCOUNT"), QLatin1String(dates))});
}

void DayBook(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            const books::BalanceList l =
                books::refreshedGroupMovements(bench::workingBooks(), kYear);
            if (!l.error.isEmpty())
                return false;
            benchmark::DoNotOptimize(books::dayBookView(l, books::DayBookList::Summary).rows);
            return true;
        },
        [] { rawSumsByGroup("LRDATE >= '2024-04-01' AND LRDATE < '2025-04-01'"); });
}

void TrialBalance(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            const books::BalanceList l =
                books::refreshedGroupBalances(bench::workingBooks(), kYear.to);
            if (!l.error.isEmpty())
                return false;
            benchmark::DoNotOptimize(books::trialBalanceView(l).rows);
            return true;
        },
        [] { rawSumsByGroup("LRDATE < '2025-04-01'"); });
}

// The postings summed by group, the products' openings, and the four trading line tables summed
// by product, as the closing stock values them.
void rawFinalAccounts()
{
    touchRows(
        {QStringLiteral("SELECT M_GROUP, UN_GROUP, SUM(DEBIT), SUM(CREDIT) FROM %1 WHERE "
                        "LRDATE < '2025-04-01' GROUP BY M_GROUP, UN_GROUP")
             .arg(yt("LEDGER")),
         QStringLiteral("SELECT AC_GROUP, UN_GROUP, SUM(OP_BAL), SUM(OP_BAL_CR) FROM %1 "
                        "GROUP BY AC_GROUP, UN_GROUP")
             .arg(yt("ACCOUNT")),
         QStringLiteral("SELECT SG_NAME, OP_BAL, DOP_AMT FROM %1").arg(yt("SCHEEM")),
         QStringLiteral("SELECT ITEM, SUM(QTY + DIT_SL), SUM(AMOUNT) FROM %1 GROUP BY ITEM")
             .arg(yt("PUR")),
         QStringLiteral("SELECT ITEM, SUM(QTY + DIT_SL) FROM %1 GROUP BY ITEM").arg(yt("SALES")),
         QStringLiteral("SELECT ITEM, SUM(QTY + DIT_SL) FROM %1 GROUP BY ITEM").arg(yt("SRR")),
         QStringLiteral("SELECT ITEM, SUM(QTY + DIT_SL) FROM %1 GROUP BY ITEM").arg(yt("PRR"))});
}

void ProfitAndLossAccount(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            const auto pl = books::profitAndLoss(bench::workingBooks(), kYear, nullptr);
            if (!pl)
                return false;
            benchmark::DoNotOptimize(books::profitAndLossView(*pl).rows);
            return true;
        },
        rawFinalAccounts);
}

void BalanceSheet(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            const auto bs = books::balanceSheet(bench::workingBooks(), kYear, nullptr);
            if (!bs)
                return false;
            benchmark::DoNotOptimize(books::balanceSheetView(*bs).rows);
            return true;
        },
        rawFinalAccounts);
}

// --- The stock statement -------------------------------------------------------------------

constexpr size_t kScreenRows = 30;

void StockStatementAllProducts(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            const auto products =
                books::stockProducts(bench::workingBooks(), QStringLiteral("ALL ITEM"), {}, nullptr);
            if (!products)
                return false;
            const auto figures = books::stockFigures(bench::workingBooks(), *products, kYear,
                                                     QStringLiteral("MAIN UNIT"), nullptr);
            if (!figures)
                return false;
            const auto shown =
                books::stockStatementRows(*products, *figures, "MAIN UNIT", "Y", "N");
            // The texts of the rows a window paints first.
            for (size_t r = 0; r < std::min(shown.size(), kScreenRows); ++r)
                benchmark::DoNotOptimize(shown[r].cells.constData());
            return true;
        },
        [] {
            std::vector<QString> statements{
                QStringLiteral("SELECT SG_NAME, DUN, DAUN, DCNV_TY, DCNVF, OP_BAL FROM %1 "
                               "ORDER BY SG_NAME")
                    .arg(yt("SCHEEM"))};
            for (const char* table : {"PUR", "SALES", "PRR", "SRR", "ST_PUR", "ST_RET"})
                statements.push_back(
                    QStringLiteral("SELECT ITEM, SUM(CASE WHEN BILL_DT < '2024-04-01' THEN "
                                   "QTY + DIT_SL END), SUM(CASE WHEN BILL_DT BETWEEN "
                                   "'2024-04-01' AND '2025-03-31' THEN QTY + DIT_SL END) FROM "
                                   "%1 GROUP BY ITEM")
                        .arg(yt(table)));
            sqlite3* h = bench::rawHandle();
            double total = 0;
            for (const QString& sql : statements) {
                sqlite3_stmt* stmt = nullptr;
                sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &stmt, nullptr);
                total += bench::rawTouchRows(stmt);
                sqlite3_finalize(stmt);
            }
            benchmark::DoNotOptimize(total);
        });
}

// --- The registers and the lists -----------------------------------------------------------

// A register's sheet, or false when it failed.
template <class Sheet>
bool sheetRead(const Sheet& s)
{
    if (!s.error.isEmpty())
        return false;
    benchmark::DoNotOptimize(s.rows.size());
    return true;
}

void GstRegisterBillWise(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            return sheetRead(registers::gstRegister(bench::benchBooks(),
                                                    registers::ReportType::Sale, kYear, {}));
        },
        [] {
            // The bills with their tax slots, and the rates their lines were taxed at on each
            // path, beside the products' rates: the register has a column for each.
            touchRows({QStringLiteral(
                           "SELECT BILL_NO, BILL_DT, BREMARK, WT_NAME, LST, NET_AMOUNT, "
                           "D_SUND_TOT, DCLASS, DTX1_PER, DTX1_ON, DTX1_AMT, DTX11_AMT, DTX2_PER, "
                           "DTX2_ON, DTX2_AMT, DTX22_AMT, DTX3_PER, DTX3_ON, DTX3_AMT, DTX33_AMT "
                           "FROM %1 WHERE BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' ORDER BY "
                           "BILL_NO")
                           .arg(yt("DSALE")),
                       QStringLiteral("SELECT DISTINCT DCLASS, TAX, D_SGST_P FROM %1 NOT INDEXED "
                                      "WHERE BILL_DT BETWEEN '2024-04-01' AND '2025-03-31'")
                           .arg(yt("SALES")),
                       QStringLiteral("SELECT DISTINCT TAX, DSGSTP FROM %1").arg(yt("SCHEEM"))});
        });
}

void HsnRegister(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            return sheetRead(
                registers::hsnRegister(bench::benchBooks(), registers::ReportType::Sale, kYear));
        },
        [] {
            touchRows(
                {QStringLiteral("SELECT D_HSN_CODE, substr(DCLASS, 1, 4), TAX, SUM(" SIGN
                                " * QTY), "
                                "SUM(" SIGN " * DPR_EX_TX_AMT), SUM(" SIGN " * DTAX_AMT), "
                                "SUM(" SIGN " * D_CGST_AMT), SUM(" SIGN " * D_SGST_AMT) FROM %1 "
                                "WHERE BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' "
                                "GROUP BY D_HSN_CODE, substr(DCLASS, 1, 4), TAX")
                     .arg(yt("SALES")),
                 QStringLiteral("SELECT DHSN, SG_NAME FROM %1 ORDER BY rowid").arg(yt("SCHEEM"))});
        });
}

void SaleList(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            return sheetRead(
                registers::transactionList(bench::benchBooks(), &entry::kSaleKind, kYear, {}, {})
                    .sheet);
        },
        [] {
            touchRows(
                {QStringLiteral(
                     "SELECT l.BILL_NO, l.BILL_DT, l.BL_REM, l.WT_NAME, l.ITEM, " L_SIGN
                     " * l.QTY, l.DIST_unit, l.TAX, " L_SIGN " * l.DTAX_AMT, l.RATE, "
                     "l.DBFD_RATE, " L_SIGN " * l.AMOUNT, " L_SIGN
                     " * COALESCE(l.DDIS_AMT, 0), " L_SIGN " * l.DDIS_AMT, "
                     "(SELECT h.NET_AMOUNT FROM %2 h WHERE h.BILL_NO = l.BILL_NO ORDER BY "
                     "h.rowid LIMIT 1) FROM %1 l WHERE l.BILL_DT BETWEEN '2024-04-01' AND "
                     "'2025-03-31' ORDER BY l.BILL_NO, l.rowid")
                     .arg(yt("SALES"), yt("DSALE")),
                 QStringLiteral(
                     "SELECT s.ITEM, s.q, s.f, s.a, s.t, m.DHSN, m.TAX, m.DUN FROM (SELECT ITEM, "
                     "SUM(" SIGN " * QTY) AS q, SUM(" SIGN " * DIT_SL) AS f, SUM(" SIGN
                     " * DBFD_RATE * QTY) AS a, SUM(" SIGN " * DTAX_AMT) AS t FROM %1 WHERE "
                     "BILL_DT BETWEEN '2024-04-01' AND '2025-03-31' GROUP BY ITEM) s LEFT JOIN "
                     "%2 m ON m.SG_NAME = s.ITEM WHERE s.q > 0 ORDER BY s.ITEM")
                     .arg(yt("SALES"), yt("SCHEEM"))});
        });
}

void ItemSummary(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            return sheetRead(registers::itemSummary(bench::benchBooks(),
                                                    registers::ReportType::Sale, kYear, {}, {})
                                 .sheet);
        },
        [] {
            touchRows({QStringLiteral(
                           "SELECT m.SG_NAME, m.DUN, s.q, s.a FROM %2 m LEFT JOIN (SELECT ITEM, "
                           "SUM(" SIGN " * QTY) + SUM(" SIGN " * DIT_SL) AS q, SUM(" SIGN
                           " * AMOUNT) AS a FROM %1 WHERE BILL_DT BETWEEN '2024-04-01' AND "
                           "'2025-03-31' GROUP BY ITEM) s ON s.ITEM = m.SG_NAME ORDER BY "
                           "m.SG_NAME")
                           .arg(yt("SALES"), yt("SCHEEM"))});
        });
}

void BillOutstanding(benchmark::State& state)
{
    besideRaw(
        state, Kept::Shop,
        [] {
            const books::OwingParties p =
                books::readOwingParties(bench::workingBooks(), kYear, QString());
            if (!p.error.isEmpty())
                return false;
            benchmark::DoNotOptimize(books::outstandingRows(p.parties, kYear, 0).size());
            return true;
        },
        [] {
            touchRows(
                {QStringLiteral(
                     "SELECT A.NAME, COALESCE(A.OP_BAL, 0) - COALESCE(A.OP_BAL_CR, 0), "
                     "COALESCE(SUM(L.CREDIT), 0) FROM %1 A LEFT JOIN %2 L ON L.NAME = A.NAME AND "
                     "L.LRDATE <= '2025-03-31' WHERE A.AC_GROUP = 'Sundry Debtors' GROUP BY "
                     "A.rowid ORDER BY A.NAME, A.rowid")
                     .arg(yt("ACCOUNT"), yt("LEDGER")),
                 QStringLiteral(
                     "SELECT D.WT_NAME, D.BILL_NO, D.BILL_DT, COALESCE(D.NET_AMOUNT, 0), "
                     "COALESCE(D.PAYMENT, 0), COALESCE(R.settled, 0) FROM %1 D LEFT JOIN "
                     "(SELECT D_SALE_BILL AS bill, SUM(AMOUNT) AS settled FROM %2 WHERE AMOUNT > "
                     "0 GROUP BY D_SALE_BILL) R ON R.bill = D.BILL_NO JOIN %3 A ON A.NAME = "
                     "D.WT_NAME WHERE D.BILL_DT <= '2025-03-31' AND A.AC_GROUP = 'Sundry "
                     "Debtors' AND COALESCE(D.BREMARK, '') <> 'CANCEL' ORDER BY D.BILL_NO")
                     .arg(yt("DSALE"), yt("RECEIVE"), yt("ACCOUNT"))});
        });
}

}  // namespace

#define SHOP_YEAR_PAIR(name)     \
    BENCHMARK(name)              \
        ->Name("ShopYear" #name) \
        ->Arg(100000)            \
        ->Arg(1000000)           \
        ->Iterations(1)          \
        ->Unit(benchmark::kMillisecond)

SHOP_YEAR_PAIR(LedgerOneAccountAmongMany);
SHOP_YEAR_PAIR(LedgerOneAccountHoldsAll);
SHOP_YEAR_PAIR(DayBook);
SHOP_YEAR_PAIR(TrialBalance);
SHOP_YEAR_PAIR(ProfitAndLossAccount);
SHOP_YEAR_PAIR(BalanceSheet);
SHOP_YEAR_PAIR(StockStatementAllProducts);
SHOP_YEAR_PAIR(GstRegisterBillWise);
SHOP_YEAR_PAIR(HsnRegister);
SHOP_YEAR_PAIR(SaleList);
SHOP_YEAR_PAIR(ItemSummary);
SHOP_YEAR_PAIR(BillOutstanding);
