// Saving a 104-line table bill through the document store (old rows deleted, lines, header,
// the table's tickets marked billed, the table's mark), beside raw sqlite3 doing the same
// statements in one transaction.
#include "bench_support.h"

#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/document_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSqlQuery>

using namespace lekha;

namespace {

// Times saving one table bill over its own earlier rows, through the document store and through
// raw SQL. Both sides start from a Restaurant, which holds one table and kLines unbilled ticket
// rows. The store side merges those tickets into a bill and saves it once untimed, then saves it
// again in each iteration, handing on the stamp from the save before. The raw side deletes and
// reinserts the bill's rows and updates the tickets and the table inside one transaction.
constexpr int kLines = 104;

// The base class is built first, so the year's file is ready when this constructor adds table 5
// and its tickets. They go in under one transaction, committed at the end.
struct Restaurant : bench::FreshYear {
    Restaurant()
    {
        db::Transaction t(db::connection());
        QSqlQuery q(db::connection());
        q.exec(QStringLiteral("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (5, 'T5', 1)"));
        q.prepare(
            QStringLiteral("INSERT INTO kot (KOT_NO, date, TBL_NO, WT_NAME, time, SL_no, "
                           "ICODE, ITEM, QTY, PRICE, AMOUNT, TAX, BLR, BILL_NO) VALUES "
                           "(?, '2024-06-15', 5, 'Ramu', '19:00:00', 1, '7', ?, 2, 10, 20, "
                           "5, 0, 0)"));
        for (int i = 0; i < kLines; ++i) {
            // Four dishes to a ticket by whole-number division: rows 0 to 3 are ticket 1, and row
            // 103 is ticket 26.
            q.addBindValue(i / 4 + 1);
            q.addBindValue(QStringLiteral("Dish %1").arg(i));
            q.exec();
        }
        t.commit();
    }
};

void TableBillSave(benchmark::State& state)
{
    Restaurant r;
    entry::DocumentStore store(restaurant::kTableBillKind, bench::workingBooks());
    entry::Document bill;
    bill.header.number = 1;
    bill.header.date = QDate(2024, 6, 15);
    const auto merge = restaurant::mergeTableTickets(bench::benchBooks(), 5);
    if (!merge) {
        state.SkipWithError("the tickets could not be read");
        return;
    }
    restaurant::takeMerge(bill, 5, *merge);
    // The footer has to be given a value before its fields can be set through the arrow.
    bill.footer = entry::BillFooter{};
    bill.footer->DISP = 5;
    bill.footer->TX_PER = 5;
    // The first save is tried only if the merge brought in all 104 lines, so a shorter bill is not
    // timed by mistake.
    const entry::SaveResult first = int(bill.lines.size()) == kLines
                                        ? store.save(bill, QTime(20, 0), false)
                                        : entry::SaveResult{};
    if (!first.saved) {
        state.SkipWithError("the bill was not saved");
        return;
    }
    // Saved again over the rows its last save stored, as the window that saved it holds it.
    bill.state = entry::DocState::Loaded;
    bill.recalledStamp = first.document.recalledStamp;
    for (auto _ : state) {
        const entry::SaveResult s = store.save(bill, QTime(20, 0), false);
        if (!s.saved) {
            state.SkipWithError("the bill was not saved again");
            return;
        }
        // Each save returns a new stamp for the rows it stored, and the next save has to present
        // that one.
        bill.recalledStamp = s.document.recalledStamp;
    }
}

void RawTableBillRows(benchmark::State& state)
{
    Restaurant r;
    sqlite3* h = bench::rawHandle();
    auto run = [&](const char* sql) { sqlite3_exec(h, sql, nullptr, nullptr, nullptr); };
    for (auto _ : state) {
        run("BEGIN IMMEDIATE");
        // The bill's old rows go first, so each iteration replaces bill 1 and does not pile up
        // copies. The first iteration finds nothing to delete.
        run("DELETE FROM SALES WHERE BILL_NO = 1");
        run("DELETE FROM DSALE WHERE BILL_NO = 1");
        sqlite3_stmt* line = nullptr;
        // No columns are named, so the values have to follow the table's own column order.
        sqlite3_prepare_v2(h,
                           "INSERT INTO SALES VALUES (1, '2024-06-15', '20:00:00', '5', "
                           "'Ramu', ?, '7', ?, 2, 10, 20, 5)",
                           -1, &line, nullptr);
        for (int i = 0; i < kLines; ++i) {
            const QByteArray item = QStringLiteral("Dish %1").arg(i).toUtf8();
            sqlite3_bind_int(line, 1, i + 1);
            sqlite3_bind_text(line, 2, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
        sqlite3_finalize(line);
        // 104 lines at 20 each come to 2080, and 5 per cent of that is 104.
        run("INSERT INTO DSALE VALUES (1, '2024-06-15', '5', '20:00:00', 'Ramu', 2080, 5, 104, "
            "104, 2080)");
        // The first iteration marks all 104 ticket rows; later ones run the statement too but find
        // none left with BLR = 0.
        run("UPDATE kot SET BILL_NO = 1, BLR = 1 WHERE TBL_NO = 5 AND BLR = 0");
        run("UPDATE TBL SET BNR = 0 WHERE TBL_NO = 5");
        run("COMMIT");
    }
}

}  // namespace

BENCHMARK(TableBillSave)->Unit(benchmark::kMillisecond);
BENCHMARK(RawTableBillRows)->Unit(benchmark::kMillisecond);
