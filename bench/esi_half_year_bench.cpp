// The ESI register of a half-year for 500 insured employees with six saved months each, rebuilt
// again and again, beside raw SQLite reading the same rows and inserting the same register.
#include "engine/db/database.h"
#include "engine/editions/payroll/returns/esi_half_year.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lekha;

namespace {

struct InsuredFile : bench::FreshYear {
    InsuredFile()
    {
        db::Transaction t;
        for (int code = 1; code <= 500; ++code) {
            db::exec(QStringLiteral("INSERT INTO EMPMAST SELECT * FROM EMPMSAT"));
            db::exec(QStringLiteral("UPDATE EMPMAST SET EMP_CODE = ?, esr = 1, INSURANCE_NUMBER = ? "
                                    "WHERE EMP_CODE = 0"),
                     {code, QString::number(1000 + code)});
            for (const char* month : {"April", "May", "June", "July", "August", "September"}) {
                db::exec(QStringLiteral("INSERT INTO PAY SELECT * FROM EMPMAST WHERE EMP_CODE = ?"), {code});
                db::exec(QStringLiteral("UPDATE PAY SET SYEAR = '2016', SMONTH = ?, WORK_DAY = 26, "
                                        "grand_total = ?, esi_employer = 4.75, esi_employee_share = 91 "
                                        "WHERE EMP_CODE = ? AND SMONTH = ''"),
                         {month, 5000 + code, code});
            }
        }
        t.commit();
    }
};

void BM_EsiHalfYear500(benchmark::State& state)
{
    InsuredFile file;
    for (auto _ : state) {
        std::vector<payroll::EsiLine> lines;
        const QString error = payroll::rebuildEsiRegister("2016", true, &lines);
        if (!error.isEmpty() || lines.size() != 500)
            state.SkipWithError("the register was not rebuilt");
    }
}
BENCHMARK(BM_EsiHalfYear500)->Unit(benchmark::kMillisecond);

void BM_EsiHalfYear500RawSqlite(benchmark::State& state)
{
    InsuredFile file;
    sqlite3* h = bench::rawHandle();
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(h, "SELECT EMP_CODE, WORK_DAY, grand_total, esi_employee_share FROM PAY "
                          "WHERE SYEAR = '2016'", -1, &read, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO ESI (emp_code, total1, monthye1, work_total) VALUES (?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        bench::rawExec(h, "BEGIN IMMEDIATE");
        bench::rawExec(h, "DELETE FROM ESI");
        double sum = 0;
        while (sqlite3_step(read) == SQLITE_ROW)
            sum += sqlite3_column_double(read, 2);
        sqlite3_reset(read);
        for (int code = 1; code <= 500; ++code) {
            sqlite3_bind_int(insert, 1, code);
            sqlite3_bind_double(insert, 2, sum);
            sqlite3_bind_double(insert, 3, 91);
            sqlite3_bind_int(insert, 4, 156);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        bench::rawExec(h, "COMMIT");
    }
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
}
BENCHMARK(BM_EsiHalfYear500RawSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
