// The ESI register of a half-year for 500 insured employees with six saved months each, rebuilt
// again and again, beside raw SQLite reading the same rows and inserting the same register.
#include "engine/db/database.h"
#include "engine/editions/payroll/returns/esi_half_year.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace lekha;

namespace {

// Seeds 500 insured employees and times two ways of building their half-year register: the
// engine's rebuildEsiRegister and hand-written SQL on the raw handle, first alone and then side by
// side. A new employee is a copy from EMPMSAT, found by EMP_CODE 0 until the update gives it its
// own code. A new PAY row is found by its empty SMONTH until it is named. Each insert must
// therefore be followed by its update before the next insert, or one update would catch several
// rows.
void fillInsured()
{
    db::Transaction t(db::connection());
    for (int code = 1; code <= 500; ++code) {
        db::exec(QStringLiteral("INSERT INTO EMPMAST SELECT * FROM EMPMSAT"), {}, nullptr,
                 db::connection());
        db::exec(QStringLiteral("UPDATE EMPMAST SET EMP_CODE = ?, esr = 1, INSURANCE_NUMBER = ? "
                                "WHERE EMP_CODE = 0"),
                 {code, QString::number(1000 + code)}, nullptr, db::connection());
        for (const char* month : {"April", "May", "June", "July", "August", "September"}) {
            db::exec(QStringLiteral("INSERT INTO PAY SELECT * FROM EMPMAST WHERE EMP_CODE = ?"),
                     {code}, nullptr, db::connection());
            // Wages differ by employee but not by month: code 7 has 5007 in all six. The
            // employer's figure is a percentage that still has to be applied to the wages, while
            // the employee's 91 is already an amount.
            db::exec(QStringLiteral("UPDATE PAY SET SYEAR = '2016', SMONTH = ?, WORK_DAY = 26, "
                                    "grand_total = ?, esi_employer = 4.75, esi_employee_share = 91 "
                                    "WHERE EMP_CODE = ? AND SMONTH = ''"),
                     {month, 5000 + code, code}, nullptr, db::connection());
        }
    }
    t.commit();
}

struct InsuredFile : bench::KeptYear {
    InsuredFile() : KeptYear("insured 500", fillInsured) {}
};

void BM_EsiHalfYear500(benchmark::State& state)
{
    InsuredFile file;
    for (auto _ : state) {
        std::vector<payroll::EsiLine> lines;
        const db::Result<void> rebuilt =
            payroll::rebuildEsiRegister(bench::benchBooks(), "2016", true, &lines);
        // The 500 is the employee count of fillInsured, so a rebuild that reports success with
        // another number of lines is also an error.
        if (!rebuilt || lines.size() != 500)
            state.SkipWithError("the register was not rebuilt");
    }
}
BENCHMARK(BM_EsiHalfYear500)->Unit(benchmark::kMillisecond);

// The insured read, their six months' salary rows read, and the register's every column
// inserted for each of them: code, name, insurance number and serial, the days, wages and
// both shares of each month, and the totals and the average.
class RawEsiRegister {
public:
    // Prepares the three statements once, so run() only binds, steps and resets them and their
    // compilation stays outside the timed loop.
    RawEsiRegister() : m_h(bench::rawHandle())
    {
        // The cast sorts the text numbers by value, "999" before "1001", and EMP_CODE settles
        // ties. The serials are handed out in this order.
        sqlite3_prepare_v2(m_h,
                           "SELECT EMP_CODE, EMP_NAME, INSURANCE_NUMBER FROM EMPMAST WHERE esr > 0 "
                           "ORDER BY CAST(INSURANCE_NUMBER AS REAL), EMP_CODE",
                           -1, &m_people, nullptr);
        // In rowid order, the later of two rows for the same employee and month overwrites the
        // earlier one in run().
        sqlite3_prepare_v2(m_h,
                           "SELECT EMP_CODE, SMONTH, WORK_DAY, EL, CL, SPCL, medl, grand_total, "
                           "esi_employer, esi_employee_share FROM PAY WHERE SYEAR = '2016' AND "
                           "SMONTH IN ('April', 'May', 'June', 'July', 'August', 'September') "
                           "ORDER BY rowid",
                           -1, &m_read, nullptr);
        // The order of these columns is the order of binding in run(): 4 for the person, 4 x 6 for
        // the months, 4 totals and the average make 33, the number of marks built below.
        std::string columns = "emp_code, emp_name, insurance_number, tin";
        for (const char* prefix : {"work_days", "total", "monthye", "monthyr"})
            for (int i = 1; i <= 6; ++i)
                columns += std::string(", ") + prefix + std::to_string(i);
        columns += ", work_total, total_total, employee_total, employer_total, avg_work";
        std::string marks = "?";
        for (int i = 1; i < 33; ++i)
            marks += ", ?";
        sqlite3_prepare_v2(m_h,
                           ("INSERT INTO ESI (" + columns + ") VALUES (" + marks + ")").c_str(), -1,
                           &m_insert, nullptr);
    }
    ~RawEsiRegister()
    {
        sqlite3_finalize(m_people);
        sqlite3_finalize(m_read);
        sqlite3_finalize(m_insert);
    }
    // A copy would hold the same statement pointers and finalize them a second time.
    RawEsiRegister(const RawEsiRegister&) = delete;
    RawEsiRegister& operator=(const RawEsiRegister&) = delete;

    void run()
    {
        static const char* const kMonths[] = {"April", "May",    "June",
                                              "July",  "August", "September"};
        struct Insured {
            sqlite3_int64 code;
            std::string name, number;
            // First index: 0 days, 1 wages, 2 employee's share, 3 employer's share, as the column
            // prefixes are ordered in the constructor. Months without a pay row stay zero.
            double month[4][6] = {};
        };
        bench::rawExec(m_h, "BEGIN IMMEDIATE");
        std::vector<Insured> insured;
        // Holds positions in the vector, not pointers, because push_back may move the elements.
        std::map<sqlite3_int64, size_t> at;
        while (sqlite3_step(m_people) == SQLITE_ROW) {
            at[sqlite3_column_int64(m_people, 0)] = insured.size();
            insured.push_back({sqlite3_column_int64(m_people, 0),
                               reinterpret_cast<const char*>(sqlite3_column_text(m_people, 1)),
                               reinterpret_cast<const char*>(sqlite3_column_text(m_people, 2))});
        }
        sqlite3_reset(m_people);
        while (sqlite3_step(m_read) == SQLITE_ROW) {
            const auto who = at.find(sqlite3_column_int64(m_read, 0));
            // Pay rows of employees outside the esr > 0 selection are passed over.
            if (who == at.end())
                continue;
            const char* month = reinterpret_cast<const char*>(sqlite3_column_text(m_read, 1));
            int m = 0;
            while (m < 6 && std::strcmp(month, kMonths[m]) != 0)
                ++m;
            double days = 0;
            for (int c = 2; c <= 6; ++c)
                days += sqlite3_column_double(m_read, c);
            const double wages = sqlite3_column_double(m_read, 7);
            Insured& i = insured[who->second];
            i.month[0][m] = days;
            i.month[1][m] = wages;
            i.month[2][m] = sqlite3_column_double(m_read, 9);
            // Wages of 5001 at 4.75 percent give 237.5475, kept unrounded.
            i.month[3][m] = sqlite3_column_double(m_read, 8) * wages / 100;
        }
        sqlite3_reset(m_read);
        // Emptying the table inside the transaction lets every run insert the whole register again
        // without piling up rows.
        bench::rawExec(m_h, "DELETE FROM ESI");
        int tin = 0;
        for (const Insured& i : insured) {
            sqlite3_bind_int64(m_insert, 1, i.code);
            // The strings belong to `insured`, which does not change during this loop, so SQLite
            // can read them without a copy.
            sqlite3_bind_text(m_insert, 2, i.name.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(m_insert, 3, i.number.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(m_insert, 4, ++tin);
            double totals[4] = {};
            for (int part = 0; part < 4; ++part)
                for (int m = 0; m < 6; ++m) {
                    // The employee's share of July, part 2 and month 3, goes to 5 + 12 + 3 = 20,
                    // which is monthye4.
                    sqlite3_bind_double(m_insert, 5 + part * 6 + m, i.month[part][m]);
                    totals[part] += i.month[part][m];
                }
            for (int part = 0; part < 4; ++part)
                sqlite3_bind_double(m_insert, 29 + part, totals[part]);
            // Wages per day over the half-year: 30006 over 156 days is about 192.35. An employee
            // with no days gets 0 instead of a division by zero.
            sqlite3_bind_double(m_insert, 33, totals[0] > 0 ? totals[1] / totals[0] : 0);
            sqlite3_step(m_insert);
            sqlite3_reset(m_insert);
        }
        bench::rawExec(m_h, "COMMIT");
    }

private:
    sqlite3* m_h;
    sqlite3_stmt* m_people = nullptr;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_insert = nullptr;
};

void BM_EsiHalfYear500RawSqlite(benchmark::State& state)
{
    // Declared before `raw` so that it is destroyed after it, once the statements are finalized.
    InsuredFile file;
    RawEsiRegister raw;
    for (auto _ : state)
        raw.run();
}
BENCHMARK(BM_EsiHalfYear500RawSqlite)->Unit(benchmark::kMillisecond);

// The two above one right after the other at every iteration, so both meet the machine at one
// speed: `ratio` is the rebuild's thread CPU over the raw register's, each the median.
void BM_EsiHalfYear500BesideRaw(benchmark::State& state)
{
    InsuredFile file;
    RawEsiRegister raw;
    std::vector<double> raws, rebuilds;
    for (auto _ : state) {
        const double start = bench::threadCpuMs();
        raw.run();
        // One reading ends the raw interval and starts the rebuild's, so nothing between the two
        // goes uncounted.
        const double between = bench::threadCpuMs();
        std::vector<payroll::EsiLine> lines;
        const db::Result<void> rebuilt =
            payroll::rebuildEsiRegister(bench::benchBooks(), "2016", true, &lines);
        const double end = bench::threadCpuMs();
        // Checked after the last clock reading, so the check costs the rebuild nothing.
        if (!rebuilt || lines.size() != 500) {
            state.SkipWithError("the register was not rebuilt");
            return;
        }
        raws.push_back(between - start);
        rebuilds.push_back(end - between);
    }
    state.counters["raw_ms"] = bench::median(raws);
    state.counters["rebuild_ms"] = bench::median(rebuilds);
    state.counters["ratio"] = bench::median(rebuilds) / bench::median(raws);
}
BENCHMARK(BM_EsiHalfYear500BesideRaw)->Unit(benchmark::kMillisecond);

}  // namespace
