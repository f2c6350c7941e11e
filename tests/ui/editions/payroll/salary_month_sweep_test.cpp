// The monthly salary window, tables over SAVE by the code box and over the soft row's column
// switches: which employees' saved rows a second save replaces, and which grid columns show
// at which widths.
#include "ui/editions/payroll/salary_month_window.h"

#include "engine/db/database.h"
#include "engine/shell/administration.h"
#include "support/payroll_rows.h"
#include "support/test_data_file.h"
#include "support/written.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

struct SalaryMonthSweep : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ui::SalaryMonthWindow window;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        for (int code : {1, 2, 3})
            test::masterRow(file, code, QStringLiteral("Employee %1").arg(code),
                            {{"BASIC", 1000}, {"TOTAL", 1500}});
    }
    const ui::SalaryMonthWindow::Controls& ctl() const { return window.controls(); }
    QTableWidget* grid() { return ctl().grid; }
    void choose(const QString& year, const QString& month)
    {
        ctl().year->setText(year);
        ctl().month->setCurrentText(month);
        window.chooseMonth();
    }
    // Every row of the grid confirmed with `work` days worked.
    void confirmEvery(const char* work)
    {
        for (int r = 0; r < int(window.rows().size()); ++r) {
            window.showRow(r);
            ctl().workDays->setText(QString::fromLatin1(work));
            window.confirmEntry();
        }
    }
    QString workDaysSaved()
    {
        QStringList out;
        QSqlQuery q(file.db());
        q.exec(
            "SELECT EMP_CODE, WORK_DAY FROM PAY WHERE SYEAR = '2024' AND SMONTH = 'January' "
            "ORDER BY EMP_CODE");
        while (q.next())
            out << q.value(0).toString() + u':' + q.value(1).toString();
        return out.join(u' ');
    }
};

}  // namespace

// A month saved twice holds one row per employee; the code box narrows the second save to its
// employee only when it holds a code above 0.
TEST_F(SalaryMonthSweep, SaveReplacesTheWholeMonthOrOnlyTheCodedEmployee)
{
    const struct {
        const char* code;
        const char* saved;  // EMP_CODE:WORK_DAY of the month in PAY after the second save
    } cases[] = {
        {"", "1:9 2:9 3:9"},
        {"0", "1:9 2:9 3:9"},
        {"abc", "1:9 2:9 3:9"},
        {"2", "1:20 2:9 3:20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(test::told(shell::deletePay(test::workingBooks(), "2024", "January")), QString());
        ASSERT_EQ(workDaysSaved(), "");
        ctl().slipCode->setText(QString());
        choose("2024", "January");
        confirmEvery("20");
        window.save();
        ASSERT_EQ(messages->texts().last(), "Salary is Saved Successfuly");
        ASSERT_EQ(workDaysSaved(), "1:20 2:20 3:20");

        ctl().slipCode->setText(QString::fromLatin1(c.code));
        messages->answer(true);  // the saved month: its rows, not the master's
        choose("2024", "January");
        confirmEvery("9");
        window.save();
        EXPECT_EQ(messages->texts().last(), "Salary is Saved Successfuly");
        EXPECT_EQ(workDaysSaved(), c.saved);
        // Every master row's pension figure is its three contributions.
        EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM EMPMAST WHERE "
                              "IFNULL(PENF, 0) <> IFNULL(EPF_CONTRI, 0) + IFNULL(EMP_CONTRI, 0) + "
                              "IFNULL(LIC, 0)")
                      .toInt(),
                  0);
    }
}

// SAVE before a month is chosen saves nothing and says so.
TEST_F(SalaryMonthSweep, SaveWithNoMonthChosenSavesNothing)
{
    window.save();
    EXPECT_EQ(messages->texts(), QStringList({"No Data Found "}));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM PAY").toInt(), 0);
}

// The soft row's switches, all on or all off: the columns shown, at their widths, and the three
// columns the switches never touch.
TEST_F(SalaryMonthSweep, TheSwitchesShowTheirColumnsAtTheirWidths)
{
    const int widths[38] = {400,  2500, 400,  600, 600,  400, 400, 400,  400,  400,  400,  400, 900,
                            1200, 600,  600,  600, 600,  600, 900, 600,  600,  600,  600,  600, 600,
                            600,  600,  1200, 600, 1200, 600, 600, 1200, 1200, 1200, 1200, 1200};
    QStringList columns;
    {
        QSqlQuery q(file.db());
        q.exec("PRAGMA table_info(soft)");
        while (q.next())
            columns << q.value(1).toString();
    }
    ASSERT_GE(columns.size(), 38);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "all on" : "all off");
        // The switches are the install's own settings row: no window writes them.
        file.exec(QStringLiteral("UPDATE soft SET %1 = '%2'")
                      .arg(columns.mid(0, 38).join(on ? " = 'T', " : " = 'F', "), on ? "T" : "F"));
        choose("2024", "January");
        for (int c = 0; c < 38; ++c) {
            EXPECT_EQ(grid()->isColumnHidden(c), !on) << "column " << c;
            if (on) {
                EXPECT_EQ(grid()->columnWidth(c), ui::px(widths[c])) << "column " << c;
            }
        }
        for (int c : {I_TAX, TOTAL_DEDUCT, NET_AMOUNT})
            EXPECT_FALSE(grid()->isColumnHidden(c)) << "column " << c;
    }
}
