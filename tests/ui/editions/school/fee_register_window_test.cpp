// The fee collection register window: the date dialog's period, the bills' rows, and PRINT
// writing BILL.txt into the data folder.

#include "ui/editions/school/fee_register_window.h"

#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "engine/entry/fee_bill_store.h"
#include "exchange/textprint/fee_register_text.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/open_period.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>

using namespace lekha;

// One bill is followed the whole way: saved through FeeBillStore, listed by the window, then read
// back from the text file PRINT writes. The fee head, the account and the bill go in before
// openFeeRegister, which takes no arguments, so period and company name have to be set by then
// too.
TEST(FeeRegisterWindow, ListsThePeriodsBillsAndPrintsThemAsBillTxt)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::addProductGroup("BUS");
    test::addAccount(file, QStringLiteral("Ravi"), 0, 0, QStringLiteral("Sundry Debtors"));
    entry::FeeBill fees;
    fees.number = 1;
    // The bill is dated on the period's last day, 30/04/2024, so the listing has to count the end
    // date in.
    fees.date = QDate(2024, 4, 30);
    fees.name = QStringLiteral("Ravi");
    fees.lines = {{"BUS", {2024, 4, 1}, {2024, 4, 30}, "", 1, 300, 300}};
    const entry::FeeSaveResult saved = entry::FeeBillStore(test::workingBooks()).save(fees);
    // An unsaved bill would leave the grid without its row and fail the checks below for the wrong
    // reason, so the test stops here with the store's own message.
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    test::OpenPeriod dates{"01/04/2024", "30/04/2024"};  // the date dialog's
    test::session().COMP_N = QStringLiteral("SUNRISE SCHOOL");
    ui::ReportWindow* w = ui::openFeeRegister();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "RMSLR4");
    ui::ReportGrid* grid = w->grid();
    ASSERT_NE(grid, nullptr);
    // With one fee head the columns run SL, DATE, NAME, BILL NO, BUS, TOTAL, so column 4 is the
    // head and column 5 the bill's total.
    EXPECT_EQ(grid->text(0, 4), "BUS");
    EXPECT_EQ(grid->text(1, 0), "1");
    EXPECT_EQ(grid->text(1, 1), "30/04/2024");
    EXPECT_EQ(grid->text(1, 5), "300");
    // The one bill fills row 1; TOTAL comes two rows below the last bill, in row 3, and END in the
    // row after it.
    EXPECT_EQ(grid->text(3, 1), "TOTAL");
    EXPECT_EQ(grid->text(4, 1), "END");
    w->button(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    QFile bill(exchange::feeRegisterPath());
    // Opened without text mode, so Qt leaves the line ends alone and the CR LF in the expected row
    // is compared as written.
    ASSERT_TRUE(bill.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(bill.readAll());
    // The period line puts the month first, 04/01/2024 for 1 April, while the bill's row puts the
    // day first, 30/04/2024; both orders are fixed here.
    EXPECT_TRUE(text.contains("From 04/01/2024 to 04/30/2024"));
    EXPECT_TRUE(text.contains("1    | 30/04/2024 | Ravi | 1       | 300    | 300    | \r\n"))
        << text.toStdString();
    // The window came as a bare pointer that nothing here owns, so whatever still stands open is
    // closed before the next test.
    for (QWidget* top : QApplication::topLevelWidgets())
        top->close();
    // The session is shared between tests, so the company name set above is taken out again.
    test::session().COMP_N.clear();
}

// The grid has a column for each of the year's k fee heads between BILL NO and TOTAL, k + 5 in
// all, each as wide as its place says whatever it holds, and 5000 rows, every one numbered.
TEST(FeeRegisterWindow, TheGridHasAColumnPerFeeHeadAndFiveThousandNumberedRows)
{
    struct Case {
        QStringList heads;
        QStringList headings;  // columns 4 on
    };
    // Heads are given in the order they are entered and headings in the order shown: sorted, and
    // cut to six letters, so TUITION FEE comes last as TUITIO after BUS and LAB.
    const Case cases[] = {
        {{}, {"TOTAL"}},  // and no bill to list
        {{"TUITION FEE", "BUS", "LAB"}, {"BUS", "LAB", "TUITIO", "TOTAL"}},
        {{"A1", "A2", "A3", "A4", "A5", "A6"}, {"A1", "A2", "A3", "A4", "A5", "A6", "TOTAL"}},
    };
    // The widths by column number (twips); 0: the grid's own.
    const int widths[] = {500, 1500, 4000, 1000, 1500, 1000, 1000, 1000, 1500, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heads.join(',').toStdString());
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        ui::ScriptedMessagesScope messages;
        for (const QString& head : c.heads)
            test::addProductGroup(head);
        test::addAccount(file, QStringLiteral("Ravi"), 0, 0, QStringLiteral("Sundry Debtors"));
        // A bill line needs a fee head, and heads[0] does not exist in the first case, so that
        // case runs with no bill and expects zeros and blanks.
        const int bills = c.heads.isEmpty() ? 0 : 1;
        if (bills) {
            entry::FeeBill fees;
            fees.number = 1;
            fees.date = QDate(2024, 4, 30);
            fees.name = QStringLiteral("Ravi");
            fees.lines = {{c.heads[0], {2024, 4, 1}, {2024, 4, 30}, "", 1, 300, 300}};
            const entry::FeeSaveResult saved = entry::FeeBillStore(test::workingBooks()).save(fees);
            ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        }
        test::OpenPeriod dates{"01/04/2024", "30/04/2024"};  // the date dialog's
        ui::ReportWindow* w = ui::openFeeRegister();
        ASSERT_NE(w, nullptr);
        ui::ReportGrid* grid = w->grid();
        ASSERT_NE(grid, nullptr);
        const QStringList headings = QStringList{"SL", "DATE", "NAME", "BILL NO"} + c.headings;
        ASSERT_EQ(grid->cols(), c.heads.size() + 5);
        for (int col = 0; col < grid->cols(); ++col) {
            EXPECT_EQ(grid->text(0, col), headings[col]) << "column " << col;
            // Six heads make 11 columns, which is also the length of widths; a case with more
            // heads would need more entries. Columns 9 and 10 carry 0 and are not compared.
            if (widths[col] > 0) {
                EXPECT_EQ(grid->columnWidth(col), ui::px(widths[col])) << "column " << col;
            }
        }
        // The count takes in the heading row, so the last numbered row is 4999, and it does not
        // depend on how many bills are listed.
        EXPECT_EQ(grid->rows(), 5000);
        for (int row : {1, 2, 3, 4, 5, 4999})
            EXPECT_EQ(grid->text(row, 0), QString::number(row)) << "row " << row;
        EXPECT_EQ(grid->text(1, 3), bills ? "1" : "");
        EXPECT_EQ(grid->text(bills + 2, 1), "TOTAL");
        // The TOTAL column follows the heads, at 4 + k: three heads and one bill put 300 in row 3,
        // column 7, and no heads and no bill put 0 in row 2, column 4.
        EXPECT_EQ(grid->text(bills + 2, 4 + c.heads.size()), bills ? "300" : "0");
        EXPECT_EQ(grid->text(bills + 3, 1), "END");
        // The row after END has its number in column 0 like the others but nothing in the date
        // column.
        EXPECT_EQ(grid->text(bills + 4, 1), "");
        for (QWidget* top : QApplication::topLevelWidgets())
            top->close();
    }
}
