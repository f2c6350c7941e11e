// A 10-line sale bill saved again and again on a year whose postings and lines grow: once of
// ten best-selling items with about 10,500 earlier lines each (at 100,000 postings), once of
// ten items the year has never sold. A save's cost should not grow with its items' history.
// The pairs also run at 1,000,000 postings, ten years of a busy shop.
#include "bench_support.h"

#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace lekha;

namespace {

constexpr int kItems = 10;

// `earlier` is the quantity of each of the busy items' earlier lines.
void makeYear(int postings, double earlier = 1)
{
    sqlite3* h = bench::rawHandle();
    bench::rawExec(h, "BEGIN");
    bench::rawExec(h,
                   "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, ADC, OP_BAL, OP_BAL_CR) "
                   "VALUES ('Ravi Stores', 'Sundry Debtors', 'D', 0, 0)");
    sqlite3_stmt* batch = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO \"4SCHEEMS\" (SG_NAME, BATCH, OP_BAL, D_OP_STOCK, PUR, "
                       "PUR_FREE, PUR_RET, PUR_RET_FREE, SALE, SALE_FREE, SALE_RET, "
                       "SALE_RET_FREE, D_QTY_OUT, STOCK) "
                       "VALUES (?, 'B1', 1e7, 1e7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e7)",
                       -1, &batch, nullptr);
    // The items are the product master's too: a save refuses a line of a product it does not
    // hold.
    sqlite3_stmt* product = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO \"4SCHEEM\" (SG_NAME) VALUES (?)", -1, &product, nullptr);
    for (const char* prefix : {"Busy ", "Fresh "})
        for (int i = 0; i < kItems; ++i) {
            const std::string name = prefix + std::to_string(i);
            for (sqlite3_stmt* row : {batch, product}) {
                sqlite3_bind_text(row, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(row);
                sqlite3_reset(row);
            }
        }
    sqlite3_finalize(batch);
    sqlite3_finalize(product);
    // The busy items' earlier bills: ten lines each, about one line for each posting.
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO \"4SALES\" (BILL_NO, BILL_DT, ITEM, D_batch, QTY, DIT_SL, "
                       "AMOUNT) VALUES (?, ?, ?, 'B1', ?, 0, 10)",
                       -1, &line, nullptr);
    const int lines = postings + postings / 20;
    for (int i = 0; i < lines; ++i) {
        const std::string item = "Busy " + std::to_string(i % kItems);
        const QByteArray date =
            QDate(2024, 4, 1).addDays((i / kItems) % 365).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_int(line, 1, 100 + i / kItems);
        sqlite3_bind_text(line, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 3, item.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 4, earlier);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
    // Each earlier bill's postings carry its number, as its save wrote them.
    bench::insertSidedPostings(h,
                               "INSERT INTO \"4LEDGER\" (NAME, LRDATE, ETYPE, VOUCHER, DEBIT, "
                               "CREDIT, ac_name1, BILL_NO) "
                               "VALUES (?, ?, 'SALES', ?3, ?, ?, 'Sales Account', 100 + ?3 / 10)",
                               QStringLiteral("Party "), 200, postings, QDate(2024, 4, 1));
    bench::rawExec(h, "COMMIT");
}

entry::Document tenLines(const char* prefix, double qty)
{
    const entry::DocKind& kind = entry::kSaleKind;
    entry::Document d;
    d.header.number = 1;
    d.header.date = QDate(2025, 3, 15);
    d.header.saleType = QStringLiteral("SGST");
    d.party.name = QStringLiteral("Ravi Stores");
    const auto rules = entry::pricingRules(kind, d.header.saleType, 0);
    for (int i = 0; i < kItems; ++i) {
        entry::Line l;
        l.ITEM = QString::fromLatin1(prefix) + QString::number(i);
        l.QTY = qty;
        l.BFD_RATE = 10.5 + i;
        l.TAXP = l.IGST_RATE = 18;
        l.CGST_RATE = l.SGST_RATE = 9;
        l.BATCH = QStringLiteral("B1");
        entry::priceLine(l, rules);
        d.lines.push_back(l);
    }
    return d;
}

// Each save sells one more or one less of every line, so that every batch it names moves.
void saveAgainAndAgain(benchmark::State& state, const char* prefix)
{
    const int postings = int(state.range(0));
    bench::KeptYear year("sale history " + std::to_string(postings), [&] { makeYear(postings); });
    entry::DocumentStore store(entry::kSaleKind, bench::workingBooks());
    entry::Document one = tenLines(prefix, 1);
    entry::Document two = tenLines(prefix, 2);
    const entry::SaveResult first = store.save(one);
    if (!first.saved) {
        state.SkipWithError("the bill was not saved");
        return;
    }
    // Each saved over the rows the last save stored, as the window that saved them holds them.
    one.state = two.state = entry::DocState::Loaded;
    std::optional<QByteArray> stamp = first.document.recalledStamp;
    bool second = false;
    for (auto _ : state) {
        entry::Document& next = second ? two : one;
        next.recalledStamp = stamp;
        const entry::SaveResult r = store.save(next);
        if (!r.saved) {
            state.SkipWithError("the bill was not saved again");
            return;
        }
        stamp = r.document.recalledStamp;
        second = !second;
    }
    if (!store.remove(1, QStringLiteral("ADM")).done)
        state.SkipWithError("the bill was not removed");
}

void SaleSaveItemsWithHistory(benchmark::State& state)
{
    saveAgainAndAgain(state, "Busy ");
}
void SaleSaveItemsWithoutHistory(benchmark::State& state)
{
    saveAgainAndAgain(state, "Fresh ");
}

// Both saves one right after the other at every iteration, so they meet the machine at one
// speed: `ratio` is the busy items' save's thread CPU over the fresh items'. The bills sell
// `one` and `two` of each item in turn, on a year whose busy items' lines sold `earlier` each.
// `deleteFirst`: both bills are deleted and saved again before the timed saves, so that every
// batch they name has been recounted from all its lines, as any delete leaves it.
void saveBesideWithout(benchmark::State& state, double one, double two, double earlier,
                       bool deleteFirst)
{
    const int postings = int(state.range(0));
    const std::string name = earlier == 1 ? "sale history " : "sale history in tenths ";
    bench::KeptYear year(name + std::to_string(postings), [&] { makeYear(postings, earlier); });
    entry::DocumentStore store(entry::kSaleKind, bench::workingBooks());
    entry::Document busy[] = {tenLines("Busy ", one), tenLines("Busy ", two)};
    entry::Document fresh[] = {tenLines("Fresh ", one), tenLines("Fresh ", two)};
    fresh[0].header.number = fresh[1].header.number = 2;
    // Each bill saved over the rows its last save stored, as the window that saved it holds it.
    std::optional<QByteArray> busyStamp, freshStamp;
    const auto save = [&](entry::Document& d, std::optional<QByteArray>& stamp) {
        d.recalledStamp = stamp;
        const entry::SaveResult r = store.save(d);
        stamp = r.document.recalledStamp;
        return r.saved;
    };
    if (!save(busy[0], busyStamp) || !save(fresh[0], freshStamp)) {
        state.SkipWithError("the bills were not saved");
        return;
    }
    if (deleteFirst && (!store.remove(1, QStringLiteral("ADM")).done ||
                        !store.remove(2, QStringLiteral("ADM")).done || !save(busy[0], busyStamp) ||
                        !save(fresh[0], freshStamp))) {
        state.SkipWithError("the bills were not deleted and saved again");
        return;
    }
    for (entry::Document* d : {&busy[0], &busy[1], &fresh[0], &fresh[1]})
        d->state = entry::DocState::Loaded;
    double withHistory = 0;
    double without = 0;
    int second = 0;
    for (auto _ : state) {
        second = 1 - second;
        const double start = bench::threadCpuMs();
        const bool first = save(busy[second], busyStamp);
        const double between = bench::threadCpuMs();
        const bool other = save(fresh[second], freshStamp);
        const double end = bench::threadCpuMs();
        if (!first || !other) {
            state.SkipWithError("the bills were not saved again");
            return;
        }
        withHistory += between - start;
        without += end - between;
    }
    if (!store.remove(1, QStringLiteral("ADM")).done ||
        !store.remove(2, QStringLiteral("ADM")).done)
        state.SkipWithError("the bills were not removed");
    const auto times = double(state.iterations());
    state.counters["with_history_ms"] = withHistory / times;
    state.counters["without_ms"] = without / times;
    state.counters["ratio"] = without > 0 ? withHistory / without : 0;
}

void SaleSaveItemsWithHistoryBesideWithout(benchmark::State& state)
{
    saveBesideWithout(state, 1, 2, 1, false);
}

// Loose goods sold by weight: every batch holds tenths, summed afresh by a delete first.
void SaleSaveTenthsWithHistoryBesideWithout(benchmark::State& state)
{
    saveBesideWithout(state, 0.1, 0.3, 0.1, true);
}

}  // namespace

BENCHMARK(SaleSaveItemsWithHistory)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaleSaveItemsWithoutHistory)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaleSaveItemsWithHistoryBesideWithout)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaleSaveTenthsWithHistoryBesideWithout)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
