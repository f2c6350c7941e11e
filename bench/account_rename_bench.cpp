// Renaming an account that 100,000 postings and 50,000 sale lines name: the whole carry into
// the books, in the one transaction the account master's save runs. Beside it, the rename of
// an everyday account: 100 of the 200,000 postings and 50 of the sale lines.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace lekha;

namespace {

// Times account renames over a data file built just before. Each benchmark makes its own
// RenameFile, which opens a new year, saves the account as Name 0 and writes the rows that name
// it. The timed loop then loads the account, gives it the next name and saves it over the old one.
// The loop's counter and the name in the books move on together, so each rename starts from the
// name the last one stored.
constexpr int kPostings = 100000;
constexpr int kSaleLines = 50000;

// Two turns in every ownEvery of the posting loop name the account, and each turn adds a second
// posting for a numbered party. With 2, that is 100,000 of 200,000 postings; with 2000, 50 + 50 =
// 100. ownEvery must be at least 2, since the sale loop takes a remainder by ownEvery / 2.
struct RenameFile : bench::FreshYear {
    // Every `ownEvery`-th posting and sale line is the renamed account's.
    explicit RenameFile(int ownEvery)
    {
        bench::addAccount(QStringLiteral("Name 0"), QStringLiteral("Sundry Debtors"));

        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.prepare(QStringLiteral("INSERT INTO %1 (NAME, ac_name1, debit, credit, LRDATE) "
                                 "VALUES (?, ?, 10, 0, '2025-04-01')")
                      .arg(db::yt("LEDGER")));
        for (int i = 0; i < kPostings; ++i) {
            // Half as the account posted, half as the opposite account, among other parties'
            // postings as many again.
            const int slot = i % ownEvery;
            const QString other = QStringLiteral("Party %1").arg(i % 499);
            q.addBindValue(slot == 0   ? QStringLiteral("Name 0")
                           : slot == 1 ? QStringLiteral("CASH")
                                       : other);
            q.addBindValue(slot == 0   ? QStringLiteral("CASH")
                           : slot == 1 ? QStringLiteral("Name 0")
                                       : QStringLiteral("CASH"));
            q.exec();
            q.addBindValue(QStringLiteral("Party %1").arg(i % 500));
            q.addBindValue(QStringLiteral("CASH"));
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO %1 (BILL_NO, SL, WT_NAME, DFNAME, ITEM, QTY) "
                                 "VALUES (?, ?, ?, 'Market Road', 'Rice', 1)")
                      .arg(db::yt("SALES")));
        for (int i = 0; i < kSaleLines; ++i) {
            // One turn in ownEvery / 2 is the account's: 2 / 2 = 1 takes all 50,000 turns, 2000 /
            // 2 = 1000 takes 50.
            const QString own = i % (ownEvery / 2) == 0 ? QStringLiteral("Name 0")
                                                        : QStringLiteral("Party %1").arg(i % 499);
            for (const QString& party : {own, QStringLiteral("Party %1").arg(i % 500)}) {
                q.addBindValue(i / 10 + 1);
                q.addBindValue(i % 10 + 1);
                q.addBindValue(party);
                q.exec();
            }
        }
        t.commit();
    }
};

void renameAgainAndAgain(benchmark::State& state, int ownEvery)
{
    RenameFile file(ownEvery);
    int n = 0;
    for (auto _ : state) {
        const auto loaded =
            masters::loadAccount(bench::workingBooks(), QStringLiteral("Name %1").arg(n));
        // The read may fail, or succeed and hold no account; **loaded below needs both ruled out.
        if (!loaded || !*loaded) {
            state.SkipWithError("the account could not be read");
            return;
        }
        masters::AccountEntry e = masters::entryFromStored(**loaded);
        e.name = QStringLiteral("Name %1").arg(n + 1);
        e.mobile = QStringLiteral("98450%1").arg(n);
        const db::Result<void> saved = masters::saveAccount(
            bench::workingBooks(), masters::accountFromEntry(masters::preparedForSave(e)),
            QStringLiteral("Name %1").arg(n));
        if (!saved) {
            state.SkipWithError(saved.error().toUtf8().constData());
            break;
        }
        ++n;
    }
}

void AccountRename(benchmark::State& state)
{
    renameAgainAndAgain(state, 2);
}

void AccountRenameEveryday(benchmark::State& state)
{
    renameAgainAndAgain(state, 2000);
}

}  // namespace

// The fixed count keeps the library from calling the function again with larger counts, each call
// building the 300,000 rows anew.
BENCHMARK(AccountRename)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AccountRenameEveryday)->Unit(benchmark::kMillisecond)->Iterations(5);
