/*
 * Checks how a month's salary rows are made from the employee master, confirmed, saved in PAY and
 * recalled. The rows come from newMonthRows or savedMonthRows, a test changes some cells,
 * confirmed works out the amounts that depend on them, and saveMonth stores the month and carries
 * figures back to EMPMAST. Confirming has to come after the last edit, or the save is refused or
 * holds old amounts. Later tests take saved months on into Form 3A and the bonus, and check the
 * totals row and saves that must change nothing.
 */
#include "engine/editions/payroll/month_store.h"

#include "support/working_books.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/payroll/returns/form3a.h"

#include "engine/db/database.h"
#include "support/payroll_rows.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;
using lekha::test::confirmed;

namespace {

// Writes straight to the master table without the store. TOTAL is one and a half times the basic,
// so a basic of 1000 gives 1500, and the three deductions come to 100 + 50 + 25 = 175; the amounts
// expected in the fixture's tests rest on these figures.
void addEmployee(TestDataFile& file, qint64 code, const QString& name, double basic,
                 lekha::test::Figures more = {})
{
    more.insert(more.end(), {{"BASIC", basic}, {"TOTAL", basic * 1.5}, {"EPF_CONTRI", 100},
                             {"EMP_CONTRI", 50}, {"LIC", 25}});
    lekha::test::masterRow(file, code, name, more);
}

// An employee added through the employee master's store.
bool storeEmployee(qint64 code, const QString& name, std::map<QString, double> pay, bool pfAndEsi = false)
{
    Employee e;
    e.code = code;
    e.name = name;
    e.pay = std::move(pay);
    // One flag sets both memberships, since the bonus test needs employees who are in the PF and
    // the ESI together.
    e.pf = e.esi = pfAndEsi;
    const db::Result<bool> added = addEmployee(test::workingBooks(), e);
    // True only when the store reported no error and its own answer was true as well; reading the
    // value of a failed result is avoided by the order of the two tests.
    return added && *added;
}

// Three employees, put in as 3, 1, 2 so that rows in code order can't come from the order of
// insertion. Employee 2 has a null WT to show how an empty figure is read.
struct PayrollFile : ::testing::Test {
    TestDataFile file;
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a data file
        // that did not open.
        ASSERT_TRUE(file.ok());
        addEmployee(file, 3, "C. Nair", 3000);
        addEmployee(file, 1, "A. Rao", 1000);
        addEmployee(file, 2, "B. Das", 2000, {{"WT", QVariant()}});
    }
    // Counts the rows of 2024 only; a month of the same name saved under another year text is left
    // out.
    qint64 payRows(const QString& month)
    {
        return file.scalar(QStringLiteral("SELECT COUNT(*) FROM PAY WHERE SYEAR = '2024' AND SMONTH = ?"),
                           {month})
            .toLongLong();
    }
};

}  // namespace

TEST_F(PayrollFile, ANewMonthHasEveryEmployeeInCodeOrderWithTheWholeMonthWorked)
{
    const MonthRows month = newMonthRows(test::workingBooks(), {"2024", "January"}, 31);
    ASSERT_TRUE(month.error.isEmpty()) << month.error.toStdString();
    ASSERT_EQ(month.rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const SalaryRow& row = month.rows[i];
        EXPECT_EQ(row.code(), i + 1);
        EXPECT_EQ(row.v[days], 31);
        EXPECT_EQ(row.v[work_day], 31);
        for (SalaryField f : {el, cl, spcl, med, Hrs, Ot_Hrs})
            EXPECT_EQ(row.v[f], 0);
        // The gross has no value until the rows are confirmed; it is empty, not 0.
        EXPECT_FALSE(row.v[GROSS]);
        // This holds for employee 2 too, whose WT is null in the master: the row shows 0 for it.
        EXPECT_EQ(row.v[WT], 0);
    }
    EXPECT_EQ(month.rows[0].name, "A. Rao");
    // The third part of the key limits the month to one employee. A code that is not in the master
    // gives no rows.
    EXPECT_EQ(newMonthRows(test::workingBooks(), {"2024", "January", 2}, 31).rows.size(), 1u);
    EXPECT_TRUE(newMonthRows(test::workingBooks(), {"2024", "January", 9}, 31).rows.empty());
}

// A saved month comes back with its stored days and amounts, its leave at 0 and its house rent,
// dues and gross empty until its rows are confirmed again.
TEST_F(PayrollFile, ASavedMonthComesBackWithItsDaysAndAmountsButNoLeaveDuesOrGross)
{
    MonthRows month = newMonthRows(test::workingBooks(), {"2024", "January"}, 31);
    month.rows[0].v[work_day] = 26;
    month.rows[0].v[el] = 2;
    month.rows[0].v[PRV_DUES] = 500;
    // The dues of 500 are set before confirming, so they enter the gross and the net that are
    // saved.
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "January"}, confirmed(month.rows)), kSaved);
    EXPECT_TRUE(monthSaved(test::workingBooks(), {"2024", "January"}));
    // The month's name is matched letter for letter, capitals included.
    EXPECT_FALSE(monthSaved(test::workingBooks(), {"2024", "JANUARY"}));

    const MonthRows loaded = savedMonthRows(test::workingBooks(), {"2024", "January"});
    ASSERT_EQ(loaded.rows.size(), 3u);
    const SalaryRow& first = loaded.rows[0];
    EXPECT_EQ(first.v[days], 31);
    EXPECT_EQ(first.v[work_day], 26);
    EXPECT_EQ(first.v[el], 0);
    EXPECT_FALSE(first.v[HRA_AMT]);
    EXPECT_FALSE(first.v[PRV_DUES]);
    EXPECT_FALSE(first.v[GROSS]);
    // TOTAL 1500 and dues 500 make a gross of 2000, less the deductions of 175. The net is
    // recalled from PAY even though the dues and the gross behind it are not.
    EXPECT_EQ(first.v[NET_AMOUNT], 2000 - 175);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GRAND_TOTAL FROM PAY WHERE EMP_CODE = 1")).toDouble(),
              1500 + 500);
    // The leave is stored as 2; it is only the recalled row that shows 0.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT EL FROM PAY WHERE EMP_CODE = 1")).toDouble(), 2);
    // January is also stored by its number, 1.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT nm FROM PAY WHERE EMP_CODE = 1")).toInt(), 1);
    // The save writes back to the master as well: PENF is the sum of the three deductions, 100 +
    // 50 + 25, and employee 3 gets it though his row was not edited.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT PENF FROM EMPMAST WHERE EMP_CODE = 3")).toDouble(), 175);
}

TEST_F(PayrollFile, SavingAMonthAgainLeavesOneRowPerEmployee)
{
    MonthRows month = newMonthRows(test::workingBooks(), {"2024", "March"}, 31);
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "March"}, confirmed(month.rows)), kSaved);
    month = savedMonthRows(test::workingBooks(), {"2024", "March"});
    // Row 1 is employee 2, with a TOTAL of 3000, so the second save must give 3100. The count of
    // three shows that the new rows took the place of the old ones.
    month.rows[1].v[OTHERS] = 100;
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "March"}, confirmed(month.rows)), kSaved);
    EXPECT_EQ(payRows("March"), 3);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GRAND_TOTAL FROM PAY WHERE EMP_CODE = 2")).toDouble(),
              3100);
}

TEST_F(PayrollFile, AnEmployeeWhoLeftTheMasterKeepsHisSavedRow)
{
    MonthRows month = newMonthRows(test::workingBooks(), {"2024", "March"}, 31);
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "March"}, confirmed(month.rows)), kSaved);
    // Employee 3 goes from the master after his month was saved. From here his row can come only
    // from PAY, and saving again must neither drop it nor fail for want of a master row.
    lekha::test::leaves(3);
    month = savedMonthRows(test::workingBooks(), {"2024", "March"});
    month.rows[2].v[OTHERS] = 40;
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "March"}, confirmed(month.rows)), kSaved);
    EXPECT_EQ(payRows("March"), 3);
    // TOTAL 4500 and the 40 typed after he left.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GRAND_TOTAL FROM PAY WHERE EMP_CODE = 3")).toDouble(),
              4540);
}

TEST_F(PayrollFile, NothingToSaveSaysSoAndAFailedCopyKeepsTheSavedMonth)
{
    std::vector<SalaryRow> none;
    // An empty list is turned down with its own message and not reported as a saved month.
    EXPECT_EQ(test::told(saveMonth(test::workingBooks(), {"2024", "May"}, none)), kNothingToSave);

    MonthRows month = newMonthRows(test::workingBooks(), {"2024", "May"}, 31);
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "May"}, confirmed(month.rows)), kSaved);
    // The trigger makes each later insert into PAY fail, so it has to be created after the first
    // save. The second save then breaks off part way, and whatever it had already changed must be
    // undone.
    file.exec(QStringLiteral("CREATE TRIGGER pay_full BEFORE INSERT ON PAY "
                             "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
    month = savedMonthRows(test::workingBooks(), {"2024", "May"});
    month.rows[0].v[OTHERS] = 999;
    const db::Result<QString> saved =
        saveMonth(test::workingBooks(), {"2024", "May"}, confirmed(month.rows));
    EXPECT_FALSE(saved);
    const QString message = test::told(saved);
    EXPECT_TRUE(message.startsWith("ERROR :")) << message.toStdString();
    EXPECT_TRUE(message.contains("disk is full")) << message.toStdString();
    EXPECT_EQ(payRows("May"), 3);
    // The gross of the first save; had the failed one gone through it would be 1500 + 999 = 2499.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GRAND_TOTAL FROM PAY WHERE EMP_CODE = 1")).toDouble(),
              1500);
    // The master is held to the same rule: the 999 must not stay there when the month itself was
    // not stored.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT OTHER_ALOWANCE FROM EMPMAST WHERE EMP_CODE = 1"))
                  .toDouble(),
              0);
}

TEST_F(PayrollFile, OneEmployeesSaveReplacesOnlyHisRowAndQuotesAreJustText)
{
    MonthRows month = newMonthRows(test::workingBooks(), {"2024", "June"}, 30);
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "June"}, confirmed(month.rows)), kSaved);
    month = newMonthRows(test::workingBooks(), {"2024", "June", 2}, 30);
    month.rows[0].v[OTHERS] = 10;
    // The key carries code 2 here as it did when the rows were made. Saving one row under it must
    // leave the rows of employees 1 and 3 in place, which the count of three checks.
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024", "June", 2}, confirmed(month.rows)), kSaved);
    EXPECT_EQ(payRows("June"), 3);
    // If the year were joined into the SQL text, its OR would match rows of other years, and the
    // save could replace them. Passed as a value it is just an odd year, and June 2024 keeps its
    // three rows.
    month = newMonthRows(test::workingBooks(), {"2024' OR '1'='1", "June"}, 30);
    EXPECT_EQ(saveMonth(test::workingBooks(), {"2024' OR '1'='1", "June"}, confirmed(month.rows)), kSaved);
    EXPECT_EQ(payRows("June"), 3);
    // Text that is no number gives 0, the same code that stands for all employees in a month's
    // key, so an empty code box means everyone.
    EXPECT_EQ(codeOf("0"), 0);
    EXPECT_EQ(codeOf("abc"), 0);
    EXPECT_EQ(codeOf(""), 0);
    EXPECT_EQ(codeOf("7"), 7);
}

TEST(PayrollMonthSave, TwelveSavedMonthsGiveTheBonusTheirCurrentBasicAndFormThreeAItsSum)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The bonus is for members of both the PF and the ESI; B's net is his basic less 300.
    ASSERT_TRUE(storeEmployee(1, "A. Rao", {{"BASIC", 10000}, {"TOTAL", 10000}}, true));
    // His net is 10000 - 300 = 9700, which differs from his basic; that lets the bonus checks tell
    // which of the two a month took.
    ASSERT_TRUE(storeEmployee(2, "B. Das", {{"BASIC", 10000}, {"TOTAL", 10000}, {"EPF_CONTRI", 300}}, true));
    auto read = allParticulars(test::workingBooks());
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    auto particulars = *read;
    for (Particulars& p : particulars)
        p.type = "Permanent";
    ASSERT_EQ(test::told(updateParticulars(test::workingBooks(), particulars)), "");

    double basicSum = 0;
    for (int i = 0; i < 12; ++i) {
        const int m = kBonusMonths[i];
        // With the last argument true the bonus year runs from April 2024 to March 2025, so
        // January to March get the year 2025. Month numbers start at 1 and the list of names at 0,
        // hence the m - 1.
        const MonthKey key{QString::number(bonusMonthYear(m, 2024, true)), monthNames().at(m - 1)};
        MonthRows month = newMonthRows(test::workingBooks(), key, *monthDays(key.month, key.year.toInt()));
        ASSERT_EQ(month.rows.size(), 2u);
        // Each new month is made from what the save before it left in the master, so the basic
        // must stay at 10000 through all twelve rounds and not grow or fall.
        EXPECT_EQ(month.rows[0].v[current_basic], 10000);
        ASSERT_EQ(saveMonth(test::workingBooks(), key, confirmed(month.rows)), kSaved);
        const PayRecords form = form3aPrintRows(test::workingBooks(), key.year, key.month);
        ASSERT_EQ(form.rows.size(), 2u);
        // Row 0 is employee 1 alone: twelve months of 10000 give the 120000 expected below.
        basicSum += form.rows[0][form.columns.indexOf("current_basic")].toDouble();
    }
    EXPECT_EQ(basicSum, 120000) << "Form 3A's Basic over the year";
    const PayRecords april = form3aRows(test::workingBooks(), "2024", "April");
    for (const auto& [name, total] : form3aTotals(april)) {
        if (name == "cbasic_total") {
            // Both employees' basic for April, 2 x 10000.
            EXPECT_EQ(total, 20000);
        }
    }
    EXPECT_EQ(calculateBonus(test::workingBooks(), 2024, true, "8.33"), kBonusReady);
    // The column's name is put into the text because SQL can't bind a name as a parameter; the
    // code is bound.
    auto bonus = [&](const char* column, int code) {
        return file.scalar(QStringLiteral("SELECT %1 FROM BONUS WHERE emp_code = ?").arg(column), {code}).toDouble();
    };
    EXPECT_EQ(bonus("jan_net", 1), 10000);
    EXPECT_EQ(bonus("total_net", 1), 120000);
    // 8.33% of 120000 is 9996 exactly, so this amount doesn't depend on rounding; employee 2's
    // does.
    EXPECT_EQ(bonus("bonus_amt", 1), 9996);
    EXPECT_EQ(bonus("jan_net", 2), 9700) << "January takes the net";
    EXPECT_EQ(bonus("ap_net", 2), 10000) << "the other months the basic";
    EXPECT_EQ(bonus("total_net", 2), 9700 + 11 * 10000);
    EXPECT_EQ(bonus("bonus_amt", 2), 9971);  // 9,971.01
}

TEST(PayrollMonthSave, ALeaversSavedRowTakesTheProvidentFundOfItsNewFigures)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(storeEmployee(4, "D. Pillai",
                              {{"TOTAL", 3000}, {"EPF_CONTRI", 100}, {"EMP_CONTRI", 50}, {"LIC", 25}}));
    MonthRows month = newMonthRows(test::workingBooks(), {"2024", "March"}, 31);
    ASSERT_EQ(saveMonth(test::workingBooks(), {"2024", "March"}, confirmed(month.rows)), kSaved);
    // Deleted between the save and the recall, so his other deductions can be read only from the
    // saved row.
    EXPECT_EQ(deleteEmployee(test::workingBooks(), 4), kDeleted);
    month = savedMonthRows(test::workingBooks(), {"2024", "March"});
    month.rows[0].v[GPF] = 300;
    ASSERT_EQ(saveMonth(test::workingBooks(), {"2024", "March"}, confirmed(month.rows)), kSaved);
    // The GPF cell takes the place of the EPF_CONTRI of 100: 300 + 50 + 25 = 375. A result of 175
    // would mean the sum of the first save was kept.
    EXPECT_EQ(file.scalar("SELECT PENF FROM PAY WHERE EMP_CODE = 4").toDouble(), 375);
}

namespace {

using lekha::test::Figures;

// One run of the totals test. The totals list just the fields the case is about, and an empty
// value there means the total itself must be empty; 0 would not match it.
struct TotalsCase {
    const char* what;
    bool saved;   // the rows stand in PAY as a saved January, else in the master
    qint64 code;  // the code box
    std::vector<std::pair<qint64, Figures>> rows;
    std::vector<std::pair<TotalField, std::optional<double>>> totals;
};

}  // namespace

// The totals row adds up the stored columns of the rows read, never the rows as they are shown.
TEST(PayrollMonthTotals, EachTotalAddsUpItsStoredColumnAndOneEmptyValueLeavesItEmpty)
{
    // The three sets leave out different columns on purpose, and the first has a null WT. A column
    // that is left out and one that is null are not the same for the totals: HRA_AMT stands in
    // this set alone and still totals 1200.
    const Figures one = {{"DAYS", 30}, {"current_basic", 222}, {"TOTAL", 1000}, {"HRA_AMT", 1200},
                         {"GRAND_TOTAL", 15000}, {"WT", QVariant()}, {"EMP_CONTRI", 50},
                         {"GIC", 5}, {"TA", 11}};
    const Figures two = {{"DAYS", 30}, {"current_basic", 333}, {"TOTAL", 2000}, {"WT", 0},
                         {"EMP_CONTRI", 60}, {"GIC", 6}, {"OTHER_ALOWANCE", 9}, {"TA", 12}};
    const Figures three = {{"DAYS", 30}, {"current_basic", 111}, {"TOTAL", 3000}, {"WT", 150},
                           {"EMP_CONTRI", 40}, {"GIC", 7}, {"OTHER_ADJUST", 4}, {"TA", 13}};
    Figures twoWithoutGic = two;
    // The list now has GIC twice, first 6 and then null. The cases that use it need the later
    // entry to be the one stored.
    twoWithoutGic.emplace_back("GIC", QVariant());
    const std::optional<double> empty;
    // The first row's gross as typed, the others' as confirmed: total basic, CA and others.
    const double gross = 15000 + (2000 + 12 + 9) + (3000 + 13);
    // Days, basic and GIC are plain sums: 90, 222 + 333 + 111 = 666, and 5 + 6 + 7 = 18. T_WT is
    // empty because one of its three values is null. T_CPF is 0 though EMP_CONTRI holds 50, 60 and
    // 40, and T_CA is empty though TA holds 11, 12 and 13, so neither may be taken for the sum of
    // those columns.
    const std::vector<std::pair<TotalField, std::optional<double>>> ofThree = {
        {days_total, 90}, {cbasic_total, 666}, {T_HRA, 1200}, {T_GROSS, gross}, {T_CPF, 0},
        {T_HR, 18}, {T_OTHERS, 9}, {T_OTHER, 4}, {da, empty}, {T_CA, empty}, {T_WT, empty}};
    // Each set of rows is read both as a new month and as a saved one. The cases with an empty GIC
    // show that only its own total is lost. In the cases for employee 7, employee 1 is there to be
    // left out: the days must be 28, not 58.
    const TotalsCase cases[] = {
        {"a new month from three masters", false, 0,
         {{1, one}, {2, two}, {3, three}}, ofThree},
        {"a saved month of three rows", true, 0, {{1, one}, {2, two}, {3, three}}, ofThree},
        {"a new month with one empty GIC", false, 0,
         {{1, one}, {2, twoWithoutGic}, {3, three}},
         {{T_HR, empty}, {days_total, 90}, {T_GROSS, gross}, {T_CPF, 0}}},
        {"a saved month with one empty GIC", true, 0,
         {{1, one}, {2, twoWithoutGic}, {3, three}},
         {{T_HR, empty}, {days_total, 90}, {cbasic_total, 666}}},
        {"a new month of employee 7 alone", false, 7,
         {{1, one}, {7, {{"DAYS", 28}, {"EMP_CONTRI", 60}, {"current_basic", 20}}}},
         {{days_total, 28}, {cbasic_total, 20}, {T_CPF, 0}}},
        {"a saved month of employee 7 alone", true, 7,
         {{1, one}, {7, {{"DAYS", 28}, {"EMP_CONTRI", 60}, {"current_basic", 20}}}},
         {{days_total, 28}, {cbasic_total, 20}, {T_CPF, 0}}},
    };
    for (const TotalsCase& c : cases) {
        // A new data file for each case, so that no rows of an earlier case enter the sums.
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // A new month starts from the figures the month saved before left in the master.
        for (auto [code, figures] : c.rows) {
            // The figures are a copy made by the loop, so adding the name does not change the case
            // itself.
            figures.emplace_back("EMP_NAME", QStringLiteral("E%1").arg(code));
            if (c.saved)
                lekha::test::savedPayRow(file, code, "2024", "January", figures);
            else
                lekha::test::savedPayRow(file, code, "2023", "November", figures);
        }
        const MonthKey key{"2024", "January", c.code};
        const MonthRows month = c.saved ? savedMonthRows(test::workingBooks(), key) : newMonthRows(test::workingBooks(), key, 31);
        ASSERT_TRUE(month.error.isEmpty()) << c.what;
        for (const auto& [field, total] : c.totals)
            EXPECT_EQ(month.totals[field], total) << c.what << ": " << totalFieldNames()[field].toStdString();
    }
}

// A save goes through only when every row was confirmed and holds a figure in each field it
// writes back; otherwise it stops with "ERROR :" and the month stored before stays as it was.
TEST(PayrollMonthSave, ARowNeverConfirmedOrLeftWithoutAFigureStopsTheSaveAndKeepsTheStoredMonth)
{
    // The edit works on the recalled rows in place and decides which of them are confirmed before
    // the save.
    struct Case {
        const char* what;
        std::function<void(std::vector<SalaryRow>&)> edit;
        bool saves;
    };
    const Case cases[] = {
        {"every row confirmed", [](std::vector<SalaryRow>& rows) { confirmed(rows); }, true},
        {"the second row never confirmed",
         [](std::vector<SalaryRow>& rows) {
             // Confirms a copy that holds the first row alone and puts it back, so the second row
             // stays as it was recalled.
             std::vector<SalaryRow> first(rows.begin(), rows.begin() + 1);
             rows[0] = confirmed(first)[0];
         },
         false},
        {"no row confirmed", [](std::vector<SalaryRow>&) {}, false},
        {"confirmed with no conveyance, so no gross",
         [](std::vector<SalaryRow>& rows) {
             // Emptied before confirming, because the gross is worked out there and has no value
             // when the conveyance is missing.
             rows[1].v[CA].reset();
             confirmed(rows);
         },
         false},
    };
    for (const Case& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        for (qint64 code : {1, 2}) {
            lekha::test::masterRow(file, code, QStringLiteral("E%1").arg(code), {{"TOTAL", 1000 * code}});
            // The 5 days worked mark the month as stored before; the rows are set to 9 below.
            // Counting fives in PAY and nines in the master then tells whether a save went
            // through.
            lekha::test::savedPayRow(file, code, "2024", "June", {{"TOTAL", 1000 * code}, {"WORK_DAY", 5}});
        }
        // Recalled as the window recalls a saved month, then changed.
        MonthRows month = savedMonthRows(test::workingBooks(), {"2024", "June"});
        ASSERT_EQ(month.rows.size(), 2u) << c.what;
        for (SalaryRow& row : month.rows)
            row.v[work_day] = 9;
        c.edit(month.rows);
        const db::Result<QString> saved =
            saveMonth(test::workingBooks(), {"2024", "June"}, month.rows);
        EXPECT_EQ(saved.ok(), c.saves) << c.what;
        const QString message = test::told(saved);
        const qint64 stored =
            file.scalar("SELECT COUNT(*) FROM PAY WHERE SMONTH = 'June' AND WORK_DAY = 5").toLongLong();
        const qint64 master = file.scalar("SELECT COUNT(*) FROM EMPMAST WHERE WORK_DAY = 9").toLongLong();
        if (c.saves) {
            EXPECT_EQ(message, "Salary is Saved Successfuly") << c.what;
            EXPECT_EQ(stored, 0) << c.what;
            EXPECT_EQ(master, 2) << c.what;
        } else {
            EXPECT_TRUE(message.startsWith("ERROR :")) << c.what << ": " << message.toStdString();
            EXPECT_EQ(stored, 2) << c.what << ": the stored month as it was";
            EXPECT_EQ(master, 0) << c.what << ": the master as it was";
            // The total count also rules out new rows added beside the two old ones.
            EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM PAY").toLongLong(), 2) << c.what;
        }
    }
}
