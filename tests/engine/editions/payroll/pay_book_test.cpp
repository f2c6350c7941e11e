/*
 * Checks the employee master's store and the three runs that work on months already saved: loans,
 * rounding off and bonus. Each test opens its own data file, adds the employees first, puts rows
 * into PAY with savedRow, starts one run and reads the columns back with plain SQL. Loan balances
 * and closing balances pass from one month to the next, so the expected figures depend on the
 * calendar order of the months and on the order in which the runs are made.
 */
#include "engine/editions/payroll/employee_store.h"
#include "support/working_books.h"
#include "engine/editions/payroll/pay_book.h"

#include "engine/db/database.h"
#include "support/found.h"
#include "support/payroll_rows.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::found;
using lekha::test::TestDataFile;

namespace {

Employee employee(qint64 code, const QString& name)
{
    Employee e;
    e.code = code;
    e.name = name;
    e.pay["BASIC"] = 1003;
    // The half rupee shows what is rounded on saving: the allowance is stored as 502, while TOTAL
    // stays at the 1504 given here and is not added up again as 1003 + 502.
    e.pay["DA_AMT"] = 501.5;
    e.pay["TOTAL"] = 1504;
    e.pay["PRV_DUE"] = 250;
    return e;
}

// A saved month row of one employee with the loan and pay figures a test needs: the loan
// balance and grant, the bank loan instalment, the net pay and the current basic. The balance
// and the grant no window writes: they come with the data file.
void savedRow(TestDataFile& file, qint64 code, const QString& year, const QString& month,
              const QVariantList& figures)
{
    // The figures are taken by position, so a caller must give all five, with 0 for those it
    // doesn't need.
    test::savedPayRow(file, code, year, month,
                      {{"LOAN_DEDUCT", figures[2]}, {"NET_AMOUNT", figures[3]}, {"current_basic", figures[4]}});
    test::fromTheDataFile(file, code, year, month, {{"loan_balance", figures[0]}, {"loan_grant", figures[1]}});
}

// Does not ask for an employee, so it suits only tests that keep one employee's row in a month.
double payFigure(TestDataFile& file, const char* column, const QString& year, const QString& month)
{
    return file.scalar(QStringLiteral("SELECT %1 FROM PAY WHERE SYEAR = ? AND SMONTH = ?").arg(column),
                       {year, month})
        .toDouble();
}

}  // namespace

TEST(EmployeeMaster, AnAddKeepsTheTemplatesOtherValuesAndTheLoadShowsTheDue)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The address is set in the template alone; finding it later on the new employee shows that
    // the add copies what the Employee doesn't carry.
    test::templateRow(file, {{"ADDRESS", "Main Road"}, {"pfr", 1}});
    EXPECT_EQ(nextEmployeeCode(test::workingBooks()), 1);
    // The code is too large for 32 bits, so it would come back changed if any step on the way used
    // a plain int.
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(5000000000LL, "D'Souza"))), "");
    EXPECT_EQ(nextEmployeeCode(test::workingBooks()), 5000000001LL);
    EXPECT_EQ(file.scalar("SELECT DA_AMT FROM EMPMAST").toDouble(), 502);
    EXPECT_EQ(file.scalar("SELECT TOTAL FROM EMPMAST").toDouble(), 1504);
    EXPECT_EQ(file.scalar("SELECT ADDRESS FROM EMPMAST").toString(), "Main Road");
    // The new employee's name must not be left behind in the template row.
    EXPECT_EQ(file.scalar("SELECT EMP_NAME FROM EMPMSAT").toString(), "");
    const auto loaded = found(loadEmployee(test::workingBooks(), 5000000000LL));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "D'Souza");
    EXPECT_EQ(loaded->pay.at("PRV_DUE"), 250);
    EXPECT_EQ(loaded->type, "Teaching");

    // A code already in use is refused, and the count below shows that no second row was made.
    EXPECT_TRUE(test::told(addEmployee(test::workingBooks(), employee(5000000000LL, "Again")))
                    .startsWith("error:"));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST").toInt(), 1);
}

TEST(EmployeeMaster, UpdateAndDeleteOfAnUnknownCodeChangeNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(1, "A"))), "");
    Employee e = employee(1, "A. Rao");
    e.type = "None Teaching";
    EXPECT_EQ(updateEmployee(test::workingBooks(), e), kUpdated);
    EXPECT_EQ(found(loadEmployee(test::workingBooks(), 1))->type, "None Teaching");
    // An update must not add the employee it can't find: the result is a failure that carries
    // kNoRecords.
    const db::Result<QString> updated = updateEmployee(test::workingBooks(), employee(2, "B"));
    EXPECT_EQ(test::told(updated), kNoRecords);
    EXPECT_FALSE(updated);
    EXPECT_EQ(test::told(deleteEmployee(test::workingBooks(), 2)), kNoRecords);
    EXPECT_EQ(deleteEmployee(test::workingBooks(), 1), kDeleted);
    // Once deleted, the employee loads as no value, which callers must tell apart from a loaded
    // one.
    EXPECT_EQ(loadEmployee(test::workingBooks(), 1), std::nullopt);
}

TEST(PayrollLoans, AMonthOtherThanJanuaryRechainsTheWholeYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(1, "A"))), "");
    // Saved out of calendar order, so a chain that followed the order of the rows would give wrong
    // balances.
    const QStringList months = {"April", "January", "March", "February", "May"};
    // January holds the opening 10000, and March alone has a grant. The balance of 1 in the other
    // months is a filler that the run must overwrite.
    for (const QString& m : months)
        savedRow(file, 1, "2024", m, {m == "January" ? 10000 : 1, m == "March" ? 5000 : 0, 1000, 0, 0});
    for (const QString& m : months)  // saved without the month's number, but March
        if (m != "March")
            test::savedWithoutMonthNumber(file, "2024", m);
    // Each month is the balance before it plus its grant less the instalment: February 10000 -
    // 1000 = 9000, March 9000 + 5000 - 1000 = 13000, April 12000, May 11000. Asking for March also
    // rebuilds February before it and the months after.
    EXPECT_EQ(updateLoans(test::workingBooks(), "2024", "March"), kLoansUpdated);
    EXPECT_EQ(payFigure(file, "loan_balance", "2024", "January"), 10000);
    EXPECT_EQ(payFigure(file, "loan_balance", "2024", "February"), 9000);
    EXPECT_EQ(payFigure(file, "loan_balance", "2024", "March"), 13000);
    EXPECT_EQ(payFigure(file, "loan_balance", "2024", "May"), 11000);
}

TEST(PayrollLoans, JanuaryStartsFromTheLastDecember)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(1, "A"))), "");
    savedRow(file, 1, "2023", "December", {7000, 0, 0, 0, 0});
    savedRow(file, 1, "2024", "January", {1, 2000, 500, 0, 0});
    // January has no earlier month in its own year, so it goes back to December: 7000 + 2000 - 500
    // = 8500. The 1 stored in January is not used.
    EXPECT_EQ(updateLoans(test::workingBooks(), "2024", "January"), kLoansUpdated);
    EXPECT_EQ(payFigure(file, "loan_balance", "2024", "January"), 8500);
    EXPECT_EQ(payFigure(file, "loan_balance", "2023", "December"), 7000);
}

TEST(PayrollRoundOff, TheMonthTakesTheClosingBalanceOfTheMonthBefore)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(1, "A"))), "");
    savedRow(file, 1, "2024", "July", {0, 0, 0, 12345.60, 0});
    savedRow(file, 1, "2024", "August", {0, 0, 0, 10004.40, 0});
    // July has to be rounded off before August, which reads July's closing balance. 12345.60 is
    // paid as 12350, and the 4.40 paid too much is carried on as -4.40.
    EXPECT_EQ(roundOffMonth(test::workingBooks(), "2024", "July"), kRoundedOff);
    EXPECT_DOUBLE_EQ(payFigure(file, "amount_paid", "2024", "July"), 12350);
    EXPECT_DOUBLE_EQ(payFigure(file, "closing_balance", "2024", "July"), -4.4);
    EXPECT_EQ(roundOffMonth(test::workingBooks(), "2024", "August"), kRoundedOff);
    EXPECT_DOUBLE_EQ(payFigure(file, "op_bal", "2024", "August"), -4.4);
    EXPECT_DOUBLE_EQ(payFigure(file, "NET_OT", "2024", "August"), 10000);
    // 10004.40 less the 4.40 brought forward is 10000, and the amount paid for it is 10050. The 50
    // paid above the net goes to the master as the next opening balance, -50.
    EXPECT_DOUBLE_EQ(payFigure(file, "amount_paid", "2024", "August"), 10050);
    EXPECT_DOUBLE_EQ(file.scalar("SELECT op_bal FROM EMPMAST").toDouble(), -50);
}

TEST(PayrollBonus, JanuaryTakesTheNetPayAndTheOtherMonthsTheCurrentBasic)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(1, "A"))), "");
    EXPECT_EQ(test::told(addEmployee(test::workingBooks(), employee(2, "B"))), "");
    // Only employee 1 gets both switches, so employee 2 must have no row in BONUS.
    test::masterRow(file, 1, QString(), {{"pfr", 1}, {"esr", 1}});
    savedRow(file, 1, "2024", "January", {0, 0, 0, 9500, 10000});
    savedRow(file, 1, "2023", "April", {0, 0, 0, 9000, 2500});
    savedRow(file, 1, "2023", "March", {0, 0, 0, 9000, 777});  // outside April to March
    // The year 2023 with true takes April 2023 and January 2024. The sum is 2500 + 9500 = 12000,
    // and 8.33% of it, 999.60, is rounded to 1000. March is 0 because no row was saved for March
    // 2024.
    EXPECT_EQ(calculateBonus(test::workingBooks(), 2023, true, "8.33"), kBonusReady);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM BONUS").toInt(), 1);
    EXPECT_EQ(file.scalar("SELECT jan_net FROM BONUS").toDouble(), 9500);
    EXPECT_EQ(file.scalar("SELECT ap_net FROM BONUS").toDouble(), 2500);
    EXPECT_EQ(file.scalar("SELECT mar_net FROM BONUS").toDouble(), 0);
    EXPECT_EQ(file.scalar("SELECT total_net FROM BONUS").toDouble(), 12000);
    EXPECT_EQ(file.scalar("SELECT bonus_amt FROM BONUS").toDouble(), 1000);
    // With false the same year takes March from 2023 itself, so the 777 left out before now
    // counts.
    EXPECT_EQ(calculateBonus(test::workingBooks(), 2023, false, "8.33"), kBonusReady);
    EXPECT_EQ(file.scalar("SELECT mar_net FROM BONUS").toDouble(), 777);
}
