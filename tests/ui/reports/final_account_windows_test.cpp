/*
 * Drives the profit and loss account and the balance sheet through their windows, over a small set
 * of books whose results can be worked out by hand. Each test builds `Books`, which sets the
 * company, accounts, postings and dialog period before a window opens, because the statement is
 * read at opening. The tests then read the grid and labels, press Enter on cells to follow the
 * drill-down into other report windows, and press the buttons to compare the printed text file and
 * the exported sheet with what the grid shows.
 */
#include "ui/reports/final_account_windows.h"

#include "exchange/textprint/grid_report.h"
#include "support/deleted_masters.h"
#include "support/exports.h"
#include "support/ledger_fixture.h"
#include "support/master_windows.h"
#include "support/process_books.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <utility>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

const QString kCompany = QStringLiteral("Ganesh General Store");  // 20 characters

// A half year with a purchase, a smaller sale and rent: a gross loss and a net loss.
struct Books {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/04/2024", "30/09/2024"};  // the date dialog's half year

    // The postings balance, with the owner's opening 5000 counted in: debits 1000 + 50 + 4550 and
    // credits 600 + 5000 both make 5600. The expected figures below all follow from these five
    // accounts, so a change to one amount shifts the gross loss, the net loss and the balance
    // sheet together.
    Books()
    {
        test::deleteAccounts();
        test::session().COMP_N = kCompany;
        account("Local Purchase", "Purchase Account", "");
        account("Counter Sales", "Sales Account", "");
        account("Rent", "Expence(Indirect)", "");
        account("Owner", "Capital", "Capital A/C", 5000);
        account("Cash", "Cash in Hand", "Current Assets");
        post(file, {"Local Purchase", QDate(2024, 4, 2), "PURCHASE", 1, 1000, 0});
        post(file, {"Counter Sales", QDate(2024, 5, 2), "SALES", 1, 0, 600});
        post(file, {"Rent", QDate(2024, 6, 2), "PAYMENT", 1, 50, 0});
        post(file, {"Cash", QDate(2024, 6, 2), "PAYMENT", 1, 4550, 0});
    }
    // The primary group goes into UN_GROUP beside the account's own group; the drill-down tests
    // depend on the two being different. An opening balance can only be given on the credit side,
    // the debit one being set to 0.
    void account(const QString& name, const QString& group, const QString& primary,
                 double credit = 0)
    {
        {
            masters::Account a = newAccount(name, group);
            a.UN_GROUP = primary;
            a.OP_BAL = 0;
            a.OP_BAL_CR = credit;
            storeAccount(a);
        }
    }
};

QString cell(ReportWindow* w, int row, int col)
{
    return w->grid()->text(row, col);
}

void enter(ReportWindow* w, int row, int col)
{
    keyOnCell(w, row, col, Qt::Key_Return);
}

// The file is read as binary so that its CR LF pairs survive for the split. A line break at the
// very end leaves one empty last item, which the line count in the print test allows for.
QStringList trailLines()
{
    QFile file(exchange::gridReportPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

}  // namespace

TEST(ProfitAndLossWindow, ShowsTheStatementAndDrillsDownByTheSideOfTheCell)
{
    Books books;
    ASSERT_TRUE(WindowOpeners::open("FRMPL"));
    ReportWindow* w = report("FRMPL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Profit  & loss A/c");
    // A statement cell is one string holding name, padding and amount, so the blanks are part of
    // what is compared. The second number in each sum is the padding in front of the amount, which
    // shrinks as the amount grows: 6 for 1,000.00 and 9 for 400.00.
    EXPECT_EQ(cell(w, 2, 1), "Purchase" + QString(70 + 6, u' ') + "1,000.00");
    EXPECT_EQ(cell(w, 4, 1), "");
    // Purchases of 1000 against sales of 600 lose 400, set on the credit side to even the two; the
    // rent of 50 then takes the net loss to 450.
    EXPECT_EQ(cell(w, 4, 2), "Gross Loss" + QString(65 + 9, u' ') + "400.00");
    EXPECT_EQ(cell(w, 10, 2), "Nett Loss" + QString(68 + 9, u' ') + "450.00");
    EXPECT_EQ(cell(w, 15, 1), "END");
    EXPECT_EQ(w->label("LBLHD1")->text(), QString(30, u' ') + "Profit & Loss A/c");
    EXPECT_EQ(w->label("LBLHD2")->text(), "For the Period Ending 30/09/2024");
    EXPECT_EQ(w->label("LBLHD3")->text(), QString(80, u' ') + kCompany);
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "");
    EXPECT_TRUE(books.messages->texts().isEmpty())
        << books.messages->texts().join('|').toStdString();

    enter(w, 5, 1);
    EXPECT_EQ(ReportWindow::find("FRMTRIALEN"), nullptr) << "a rule row opens nothing";

    // The column picks the side: row 2 holds purchases in column 1 and sales in column 2, so Enter
    // in column 2 has to list the sales group.
    enter(w, 2, 2);
    ReportWindow* group = report("FRMTRIALEN");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->label("LBLHD2")->text().startsWith("GROUP : Sales Account"));
    EXPECT_EQ(group->label("LBLHD1")->text(), "GROUP BALANCE");
    EXPECT_EQ(group->grid()->text(1, 1), "Counter Sales");

    // The same `group` pointer is read again, since a second drill-down refills the open group
    // balance and does not add another window.
    enter(w, 9, 1);
    EXPECT_TRUE(group->label("LBLHD2")->text().startsWith("GROUP : Expence(Indirect)"));
    EXPECT_EQ(group->grid()->text(1, 1), "Rent");

    // A typed letter moves to the row whose text begins with it, here "Purchase" in row 2.
    w->grid()->setFocus();
    QTest::keyClicks(w->grid(), "P");
    EXPECT_EQ(w->grid()->row(), 2);
    QTest::keyClick(w->grid(), Qt::Key_F2);
    EXPECT_NE(ReportWindow::find("FRMTRIALDET"), nullptr);
}

// The print is the trial balance's: its title, its "From ... to ..." line and "ALL GROUP", not
// the window's captions.
TEST(ProfitAndLossWindow, PrintsEveryRowOfAGrossLossAccountUnderTheTrialBalancesHeadEachTime)
{
    Books books;
    openProfitAndLoss();
    ReportWindow* w = report("FRMPL");
    ASSERT_NE(w, nullptr);
    w->button("Command1")->click();
    const QStringList lines = trailLines();
    EXPECT_EQ(lines.value(2).trimmed(), "TRAIL BALANCE");
    EXPECT_EQ(lines.value(4).trimmed(), "From 01/04/2024 to 30/09/2024");
    EXPECT_EQ(lines.value(6), QString(10, u' ') + "ALL GROUP");
    // The head, then three lines a row for all 15 rows, the totals line and its rule.
    ASSERT_EQ(lines.size(), 10 + 15 * 3 + 2 + 1);
    // Each column as wide as its longest text.
    qsizetype widths[3] = {0, 0, 0};
    // The widths are measured from the grid and not written down as numbers, so the expected frame
    // follows the captions. Column 0 is left out because the print does not carry the serial
    // numbers.
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 2; ++c)
            widths[c] = std::max(widths[c], cell(w, r, c).trimmed().size());
    const QString credit = cell(w, 4, 2);
    EXPECT_EQ(lines.value(10 + 3 * 3), "          |  " + QString(widths[1], u' ') + " | " + credit +
                                           QString(widths[2] - credit.size(), u' ') + "  |")
        << "the gross loss stands on the credit side, the debit side blank";
    EXPECT_TRUE(lines.value(10 + 14 * 3).startsWith("          |  END "));
    EXPECT_TRUE(lines.value(10 + 9 * 3).contains("Nett Loss"));
    // Every framed line is as wide as the rule.
    EXPECT_EQ(lines.value(10).size(), lines.value(7).size());

    // A second print must replace the file; if it were appended, the lines would double and the
    // comparison fail.
    w->button("Command1")->click();
    EXPECT_EQ(trailLines(), lines);
}

TEST(BalanceSheetWindow, ShowsTheResultAndTheStockAndOpensTheProfitAndLossAccount)
{
    Books books;
    addProduct(madeProduct(QStringLiteral("RICE"), QStringLiteral("Rice")));
    // Bills of the stock alone, saved unposted under numbers of their own: the ledger above
    // holds the half year's purchase and sale.
    storeTyped(entry::kPurchaseKind, {2, QDate(2024, 4, 2), "Cash"}, {{"Rice", 10, 100, 0}}, false);
    // Ten bought less six sold leaves four, and at the rate of 100 that is the closing stock of
    // 400.
    storeTyped(entry::kSaleKind, {2, QDate(2024, 5, 2), "Cash"}, {{"Rice", 6, 100, 0}}, false);
    ASSERT_TRUE(WindowOpeners::open("FRMABL"));
    ReportWindow* w = report("FRMABL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "BALANCE SHEEET");
    // Closing stock 400 and sales 600 against purchases of 1,000: rent is the loss.
    EXPECT_EQ(cell(w, 1, 1), "Loss for the period " + QString(73 + 10, u' ') + "50.00");
    // Capital of 5,000 less the loss of 50 makes 4,950, and so do current assets of 4,550 with
    // stock of 400. The loss is listed on the liabilities side, yet it is taken off the total
    // there and not added.
    EXPECT_EQ(cell(w, 2, 1), "Capital Account" + QString(67 + 6, u' ') + "5,000.00");
    EXPECT_EQ(cell(w, 2, 2), "Current Assets" + QString(68 + 6, u' ') + "4,550.00");
    EXPECT_EQ(cell(w, 3, 2), "Closing Stock" + QString(50 + 9, u' ') + "400.00");
    EXPECT_EQ(cell(w, 4, 1), "END") << "4,950.00 on both sides";
    EXPECT_EQ(w->label("LBLCBTOT")->text(), "4,950.00");
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "4,950.00");
    EXPECT_EQ(w->label("LBLHD1")->text(), QString(88, u' ') + "BALANCE SHEET");
    EXPECT_EQ(w->label("LBLHD2")->text(), QString(110, u' ') + "At End of 30/09/2024");

    w->button("Command1")->click();
    const QStringList lines = trailLines();
    EXPECT_EQ(lines.value(2).trimmed(), "TRAIL BALANCE");
    EXPECT_EQ(lines.value(4).trimmed(), "From 01/04/2024 to 30/09/2024");
    EXPECT_EQ(lines.value(6), QString(10, u' ')) << "no trial balance open: the margin alone";
    EXPECT_TRUE(lines.value(10 + 3 * 3).startsWith("          |  END "));
    EXPECT_TRUE(lines.value(10 + 4 * 3).contains("| 4,950.00 "));
    // The closing line: "TOTAL", then the caption of LBLDBTOT, then that of LBLCBTOT.
    QStringList fields = lines.value(10 + 4 * 3).split(u'|');
    // The split at the bars leaves the margin in front and nothing behind, which become the empty
    // first and last fields once trimmed.
    for (QString& f : fields)
        f = f.trimmed();
    EXPECT_EQ(fields, QStringList({"", "TOTAL", w->label("LBLDBTOT")->text(),
                                   w->label("LBLCBTOT")->text(), ""}));
    EXPECT_TRUE(lines.value(10 + 4 * 3 + 1).trimmed().startsWith("====="));

    // The cell reads "Capital Account" but the group asked for is "Capital A/C", the owner's
    // primary group; his own group is "Capital".
    enter(w, 2, 1);
    ReportWindow* group = report("FRMTRIALEN");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->label("LBLHD2")->text().startsWith("GROUP : Capital A/C"));
    EXPECT_EQ(group->grid()->text(1, 1), "Owner") << "listed by its primary group";

    // The group window is still open from the step before, so an unchanged heading is the proof
    // that this Enter asked for nothing.
    enter(w, 3, 2);
    EXPECT_TRUE(group->label("LBLHD2")->text().startsWith("GROUP : Capital A/C"))
        << "the closing stock opens nothing";
    enter(w, 1, 1);
    EXPECT_NE(ReportWindow::find("FRMPL"), nullptr);
}

// Under the period the balance sheet's print carries the text of the trial balance's current
// cell, as it stands when PRINT is pressed.
TEST(BalanceSheetWindow, ItsPrintCarriesTheTrialBalancesCurrentCellUnderThePeriod)
{
    Books books;
    openBalanceSheet();
    ReportWindow* sheet = report("FRMABL");
    ASSERT_NE(sheet, nullptr);
    openTrialBalance();
    ReportWindow* trial = report("FRMTRIAL");
    ASSERT_NE(trial, nullptr);
    struct Case {
        int row;
        int col;
    };
    // filledRows counts the heading row as well, so the last filled row is one less than its
    // result.
    const Case cases[] = {{1, 1}, {1, 2}, {2, 1}, {filledRows(trial) - 1, 1}};  // the last: "END"
    for (const Case& c : cases) {
        // The current cell moves while the balance sheet stays open, so a text taken once at
        // opening would fail from the second case on.
        trial->grid()->setCurrentCell(c.row, c.col);
        const QString text = cell(trial, c.row, c.col);
        SCOPED_TRACE(text.toStdString());
        // A blank cell would print as the margin alone, just as with no trial balance open, and
        // the check would prove nothing.
        ASSERT_FALSE(text.trimmed().isEmpty());
        sheet->button("Command1")->click();
        const QStringList lines = trailLines();
        EXPECT_EQ(lines.value(2).trimmed(), "TRAIL BALANCE");
        EXPECT_EQ(lines.value(6), QString(10, u' ') + text);
    }
}

TEST(BalanceSheetWindow, ABadPeriodOrAFailedStatementIsToldOverAnEmptyGrid)
{
    Books books;
    // The start is one day after the end. A count of 1 from filledRows then means that only the
    // heading row is there.
    books.period.set("01/10/2024", "30/09/2024");
    openBalanceSheet();
    ReportWindow* w = report("FRMABL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(filledRows(w), 1);
    EXPECT_EQ(books.messages->texts().value(0), "END DATE MUST BE >= STARTING DATE");

    // The good period is put back first, so the next message can only come from the statement
    // itself, which fails for want of its table.
    books.period.set("01/04/2024", "30/09/2024");
    books.file.exec(QStringLiteral("DROP TABLE PL_DATA"));
    openProfitAndLoss();
    ReportWindow* pl = report("FRMPL");
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(filledRows(pl), 1);
    // The list still holds the message about the dates, so the failure is the second entry.
    ASSERT_EQ(books.messages->texts().size(), 2);
    EXPECT_TRUE(books.messages->texts()[1].startsWith("ERROR "))
        << books.messages->texts()[1].toStdString();
}

TEST(FinalAccountWindows, ExportsCarryTheStatementUnderItsLastDay)
{
    Books books;
    test::OpenedExports exports;
    openProfitAndLoss();
    ReportWindow* pl = report("FRMPL");
    ASSERT_NE(pl, nullptr);
    QTest::mouseClick(pl->button("Command2"), Qt::LeftButton);
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(2, 2).text, kCompany);
    EXPECT_EQ(sheet.cell(4, 1).text, "For the Period Ending 30/09/2024");
    // Grid row r lands on sheet row r + 6: the headings on 6, row 2 on 8 and row 14 on 20. Each
    // grid text gets one more blank in front, here ahead of the 35 that the heading already has.
    EXPECT_EQ(sheet.cell(6, 1).text, " " + QString(35, u' ') + "D E B I T         (Rs.)");
    EXPECT_EQ(sheet.cell(8, 1).text, " " + cell(pl, 2, 1)) << "its captions keep their blanks";
    EXPECT_EQ(sheet.cell(20, 1).text, " ") << "grid row 14";
    EXPECT_EQ(sheet.rows.rbegin()->first, 20) << "the marker in grid row 15 ends it";

    openBalanceSheet();
    ReportWindow* bs = report("FRMABL");
    ASSERT_NE(bs, nullptr);
    QTest::mouseClick(bs->button("Command2"), Qt::LeftButton);
    sheet = exports.last();
    // Unlike the profit and loss export, this one drops the leading blanks: 88 go from the title
    // and 35 from the column heading, leaving just the one blank put before each grid text.
    EXPECT_EQ(sheet.cell(3, 1).text, "BALANCE SHEET");
    EXPECT_EQ(sheet.cell(4, 1).text, "At End of 30/09/2024");
    EXPECT_EQ(sheet.cell(6, 1).text, " L I A B I L I T I E S    (Rs.)");
}

TEST(FinalAccountWindows, AnEnterOnEitherStatementSetsHowTheByAccountsListOpensTheGroupBalance)
{
    // Till is of the group "Cash" and the primary group "Owner": the group balance asked by the
    // profit and loss account lists it under "Cash", asked by the balance sheet under "Owner".
    struct Case {
        const char* window;
        int row;
        int col;
        const char* underCash;
        const char* underOwner;
    };
    const Case cases[] = {
        {"FRMPL", 5, 1, "Till", ""},   // a rule row: it opens nothing, and marks the caller still
        {"FRMABL", 1, 1, "", "Till"},  // the result: it opens the profit and loss account
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Fresh books for each case close the windows of the one before, so the caller that counts
        // is the statement entered in this round.
        Books books;
        books.account("Till", "Cash", "Owner");
        ASSERT_TRUE(WindowOpeners::open(c.window));
        enter(report(c.window), c.row, c.col);
        openTrialBalanceByAccounts();
        ReportWindow* accounts = report("FRMTRIALDET");
        ASSERT_NE(accounts, nullptr);
        // The by-accounts list offers account names, and Enter asks for the group of that same
        // name. "Cash" and "Owner" are accounts of these books and also Till's two groups, so one
        // list can ask for both.
        for (const auto& [name, listed] :
             {std::pair{"Cash", c.underCash}, std::pair{"Owner", c.underOwner}}) {
            // A name that is not listed gives index -1 and so row 0, which the check below rejects
            // before Enter is pressed on the heading.
            const int row = int(column(accounts, 1).indexOf(QString::fromLatin1(name))) + 1;
            ASSERT_GT(row, 0) << name;
            enter(accounts, row, 1);
            ReportWindow* group = report("FRMTRIALEN");
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->label("LBLHD1")->text(), "GROUP BALANCE");
            EXPECT_EQ(cell(group, 1, 1), QString::fromLatin1(listed)) << name;
        }
    }
}
