// A 500-employee salary month saved again and again through the store, beside raw SQLite
// doing the same master updates and whole-row copies in one transaction.
#include "engine/db/database.h"
#include "engine/editions/payroll/month_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lekha;

namespace {

// PayrollFile makes 500 employees with codes 1 to 500, each a copy of EMPMSAT that is given its
// code and pay before the next copy goes in; the update finds the new row by EMP_CODE 0, so the
// two steps must alternate. One benchmark then saves a prepared month through payroll::saveMonth,
// the other does its updates and copies with two prepared statements.
struct PayrollFile : bench::FreshYear {
    PayrollFile()
    {
        db::Transaction t(db::connection());
        for (int code = 1; code <= 500; ++code) {
            db::exec(QStringLiteral("INSERT INTO EMPMAST SELECT * FROM EMPMSAT"), {}, nullptr,
                     db::connection());
            db::exec(
                QStringLiteral("UPDATE EMPMAST SET EMP_CODE = ?, BASIC = ?, TOTAL = ?, HRA = 10 "
                               "WHERE EMP_CODE = 0"),
                {code, 10000 + code, 15000 + code}, nullptr, db::connection());
        }
        t.commit();
    }
};

void BM_PayrollMonthSave500(benchmark::State& state)
{
    PayrollFile file;
    const payroll::MonthKey key{"2024", "January"};
    // Made once before the loop, so each iteration saves the same rows under the same key and only
    // the save is timed.
    std::vector<payroll::SalaryRow> rows = payroll::newMonthRows(bench::benchBooks(), key, 31).rows;
    // Every row confirmed, blank entries as 0, as the window's ENTRY CONFIRMED leaves them.
    for (payroll::SalaryRow& row : rows)
        payroll::confirmRow(row);
    for (auto _ : state) {
        const db::Result<QString> saved = payroll::saveMonth(bench::benchBooks(), key, rows);
        if (!saved)
            state.SkipWithError(saved.error().toUtf8().constData());
    }
}
BENCHMARK(BM_PayrollMonthSave500)->Unit(benchmark::kMillisecond);

void BM_PayrollMonthSave500RawSqlite(benchmark::State& state)
{
    PayrollFile file;
    sqlite3* h = bench::rawHandle();
    sqlite3_stmt* update = nullptr;
    sqlite3_stmt* copy = nullptr;
    sqlite3_prepare_v2(h, "UPDATE EMPMAST SET DAYS = ?, WORK_DAY = ?, GRAND_TOTAL = ?, NET_AMOUNT = ?, "
                          "SYEAR = '2024', SMONTH = 'January' WHERE EMP_CODE = ?", -1, &update, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO PAY SELECT * FROM EMPMAST WHERE EMP_CODE = ?", -1, &copy, nullptr);
    for (auto _ : state) {
        bench::rawExec(h, "BEGIN IMMEDIATE");
        // Clears what the previous iteration copied; without it PAY would grow by 500 rows each
        // time and later iterations would slow down.
        bench::rawExec(h, "DELETE FROM PAY WHERE SYEAR = '2024' AND SMONTH = 'January'");
        for (int code = 1; code <= 500; ++code) {
            sqlite3_bind_int(update, 1, 31);
            sqlite3_bind_int(update, 2, 31);
            sqlite3_bind_double(update, 3, 16500 + code);
            sqlite3_bind_double(update, 4, 16500 + code);
            sqlite3_bind_int(update, 5, code);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        // Has to stand between the two loops: the copies below take whole EMPMAST rows, so PENF
        // must be set before them.
        bench::rawExec(h, "UPDATE EMPMAST SET PENF = EPF_CONTRI + EMP_CONTRI + LIC");
        for (int code = 1; code <= 500; ++code) {
            sqlite3_bind_int(copy, 1, code);
            sqlite3_step(copy);
            sqlite3_reset(copy);
        }
        bench::rawExec(h, "COMMIT");
    }
    // Finalized only after the loop, as each iteration resets and reuses both statements.
    sqlite3_finalize(update);
    sqlite3_finalize(copy);
}
BENCHMARK(BM_PayrollMonthSave500RawSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
