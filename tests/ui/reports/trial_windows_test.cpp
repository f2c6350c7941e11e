/*
 * Drives the trial balance and day book windows by key, button and menu command, and compares
 * their grids, labels, printouts and exports with figures worked out from one small set of books.
 * Each test makes its own Books before it opens a window, since the fills read that data and its
 * period. Enter and F2 lead from one window to the next, so several tests hold on to a window's
 * pointer and check whether it was refilled in place, kept or replaced. The group balance also
 * remembers how it was last asked, which makes the order of the openings part of what is tested.
 */
#include "ui/reports/trial_windows.h"

#include "exchange/textprint/grid_report.h"
#include "support/changed_masters.h"
#include "support/exports.h"
#include "support/ledger_fixture.h"
#include "support/master_windows.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "support/trial_books.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/single_date_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/reports/final_account_windows.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

const QString kCompany = kTrialCompany;
using Books = TrialBooks;

// Reads name, debit and credit from columns 1 to 3. Column 0 is left out, as it holds the row's
// number and would make empty rows differ.
QStringList row(ReportWindow* w, int r)
{
    return {w->grid()->text(r, 1), w->grid()->text(r, 2), w->grid()->text(r, 3)};
}

QString labelText(ReportWindow* w, const char* name)
{
    return w->label(QString::fromLatin1(name))->text();
}

// Sends the key with the cell in column 1 of the given row current. Rows count from 1 here, so row
// 3 is the third line of the list.
void key(ReportWindow* w, int row, Qt::Key k)
{
    keyOnCell(w, row, 1, k);
}

// Returns the whole printout with its \r\n line ends kept, so a test can check that a text closes
// its line. Call it after the click on PRINT. A file that can't be opened fails the test but still
// returns, with an empty text.
QString trailText()
{
    QFile file(exchange::gridReportPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

}  // namespace

TEST(TrialBalanceWindow, ListsTheGroupsUpToTheEndDate)
{
    Books books;
    ASSERT_TRUE(WindowOpeners::open("FRMTRIAL"));
    ReportWindow* w = report("FRMTRIAL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "TRIAL BALANCE");
    EXPECT_EQ(row(w, 1), QStringList({"Bank Accounts", "650.00", ""}));
    EXPECT_EQ(row(w, 2), QStringList({"Sundry Creditors", "", "800.00"}));
    EXPECT_EQ(row(w, 3), QStringList({"Sundry Debtors", "1,184.50", ""}));
    // Debits are 650.00 + 1,184.50 = 1,834.50 against credits of 800.00, so 1,034.50 goes on the
    // credit side, the smaller one.
    EXPECT_EQ(row(w, 4), QStringList({"DIFFERENCE IN OB", "", "1,034.50"}));
    EXPECT_EQ(row(w, 5), QStringList({"END", "", ""}));
    // One more than the last row in use: five rows are filled here, and an empty grid gives 1.
    EXPECT_EQ(filledRows(w), 6);
    // Both totals are taken with the difference row counted in, 800.00 + 1,034.50 = 1,834.50 on
    // the credit side, so they agree even where the books don't.
    EXPECT_EQ(labelText(w, "LBLDBTOT"), "1,834.50");
    EXPECT_EQ(labelText(w, "LBLCBTOT"), "1,834.50");
    EXPECT_EQ(labelText(w, "LBLHD1"), "TRAIL BALANCE");
    EXPECT_EQ(labelText(w, "LBLHD3"), QString(80, u' ') + kCompany);
    EXPECT_EQ(labelText(w, "LBLHD2"),
              " ALL GROUP : " + QString(150, u' ') + "FROM :01/04/2024 TO 05/04/2025");
    EXPECT_EQ(w->grid()->row(), 1);
    EXPECT_EQ(books.file.scalar(QStringLiteral("SELECT M_GROUP FROM %1 WHERE NAME = 'Sita Stores'")
                                    .arg(db::yt("LEDGER"))),
              "Sundry Debtors");

    // Every activation fills afresh: a posting made meanwhile shows, the cursor back on row 1.
    post(books.file, {"Mohan Agencies", QDate(2024, 5, 1), "PAYMENT", 5, 800, 0});
    // Moves the cursor off row 1 first, or the check below would pass even if the refill left it
    // alone.
    w->grid()->setCurrentCell(3, 1);
    w->refill();
    // The payment of 800 cancels the 800.00 in credit. The group stays listed, with 0.00 in the
    // credit column, so the rows after it don't move up.
    EXPECT_EQ(row(w, 2), QStringList({"Sundry Creditors", "", "0.00"}));
    EXPECT_EQ(w->grid()->row(), 1);
    EXPECT_TRUE(books.messages->texts().isEmpty())
        << books.messages->texts().join('|').toStdString();
}

TEST(TrialBalanceWindow, EnterOpensTheGroupsBalanceAndF2TheTrialBalanceByAccounts)
{
    Books books;
    openTrialBalance();
    ReportWindow* trial = report("FRMTRIAL");
    ASSERT_NE(trial, nullptr);
    key(trial, 3, Qt::Key_Return);
    ReportWindow* group = report("FRMTRIALEN");
    ASSERT_NE(group, nullptr);
    // The group's 1,184.50 splits into 1,234.50 in debit for Sita Stores and 50.00 in credit for
    // Ravi Traders; the closing balance in LBLHD4 is the net of the two.
    EXPECT_EQ(row(group, 1), QStringList({"Ravi Traders", "", "50.00"}));
    EXPECT_EQ(row(group, 2), QStringList({"Sita Stores", "1,234.50", ""}));
    // The row for a difference stays empty here although the totals are 1,234.50 and 50.00, and
    // END still comes after it.
    EXPECT_EQ(row(group, 3), QStringList({"", "", ""}));
    EXPECT_EQ(row(group, 4), QStringList({"END", "", ""}));
    EXPECT_EQ(labelText(group, "LBLHD1"), "TRAIL BALANCE");
    EXPECT_EQ(labelText(group, "LBLHD2"),
              "GROUP : Sundry Debtors" + QString(150, u' ') + "From 01/04/2024 To 05/04/2025");
    EXPECT_EQ(labelText(group, "LBLHD4"), QString(190, u' ') + "CLOSING BALANCE 1,184.50");
    EXPECT_EQ(labelText(group, "LBLDBTOT"), "1,234.50");
    EXPECT_EQ(labelText(group, "LBLCBTOT"), "50.00");

    key(trial, 1, Qt::Key_F2);
    ReportWindow* accounts = report("FRMTRIALDET");
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(row(accounts, 1), QStringList({"Mohan Agencies", "", "800.00"}));
    EXPECT_EQ(row(accounts, 3), QStringList({"Sita Stores", "1,234.50", ""}));
    // Account by account the sums are 1,884.50 and 850.00, each 50.00 higher than by groups
    // because Ravi's credit is no longer netted against Sita's debit. The difference is 1,034.50
    // either way.
    EXPECT_EQ(row(accounts, 5), QStringList({"DIFFERENCE IN OB", "", "1,034.50"}));
    EXPECT_EQ(labelText(accounts, "LBLHD1"), QString(125 + 10 - 13, u' ') + "TRAIL BALANCE");

    // Its Enter hands the account's name on in the mode the group balance was last asked in,
    // here the balance sheet's: the accounts whose primary group bears the name, under
    // "GROUP BALANCE".
    changeAccount(QStringLiteral("State Bank"), [](masters::Account& a) { a.UN_GROUP = a.NAME; });
    openBalanceSheet();
    key(report("FRMABL"), 2, Qt::Key_Return);
    EXPECT_TRUE(labelText(group, "LBLHD2").startsWith("GROUP : Capital A/C"));
    // Row 4 is State Bank. The group window opened earlier is still up and is filled again in
    // place, so the same pointer shows the new list.
    key(accounts, 4, Qt::Key_Return);
    EXPECT_EQ(row(group, 1), QStringList({"State Bank", "650.00", ""}));
    EXPECT_EQ(labelText(group, "LBLHD1"), "GROUP BALANCE");

    // Enter on an account opens its ledger.
    key(group, 1, Qt::Key_Return);
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(labelText(ledger, "LBLHD2").startsWith(" ACCOUNT : State Bank"));
}

TEST(TrialBalanceWindow, AReversedPeriodListsAsAnyOtherAndABadDateIsRefused)
{
    Books books;
    // The start lies after the end, yet the debtors' balance is the same 1,184.50 as with the
    // usual start: these balances run up to the end date and the start doesn't limit them.
    books.period.set("01/06/2025", "05/04/2025");
    openTrialBalance();
    ReportWindow* w = report("FRMTRIAL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(row(w, 3), QStringList({"Sundry Debtors", "1,184.50", ""}));
    EXPECT_TRUE(books.messages->texts().isEmpty());

    books.period.set("01/04/2024", "  /  /    ");
    w->refill();
    // value(0) gives an empty string when no message came, so the check fails cleanly instead of
    // reading past the end of the list.
    EXPECT_EQ(books.messages->texts().value(0), "DATE IS NOT VALIED");
    EXPECT_EQ(filledRows(w), 1);
}

TEST(TrialBalanceWindow, AFailedStatementIsToldOverAnEmptyGrid)
{
    Books books;
    // Takes the ledger table away before the window opens, so its fill must fail. One message is
    // expected, and the window still opens.
    books.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("LEDGER")));
    openTrialBalanceByAccounts();
    ReportWindow* w = report("FRMTRIALDET");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(filledRows(w), 1);
    ASSERT_EQ(books.messages->texts().size(), 1);
    EXPECT_TRUE(books.messages->texts()[0].startsWith("ERROR "))
        << books.messages->texts()[0].toStdString();
}

TEST(TrialBalanceWindow, PrintWritesTrailTxtFromTheListShownAndItsPeriod)
{
    Books books;
    openTrialBalance();
    ReportWindow* w = report("FRMTRIAL");
    ASSERT_NE(w, nullptr);
    // Dates typed into the dialog after the fill do not reach the printout.
    books.period.set("01/01/2025", "31/01/2025");
    w->button("Command1")->click();
    const QString text = trailText();
    EXPECT_TRUE(text.contains("TRAIL BALANCE\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("From 01/04/2024 to 05/04/2025\r\n"));
    EXPECT_TRUE(text.contains("          ALL GROUP\r\n"));
    EXPECT_TRUE(text.contains("|  DIFFERENCE IN OB | "));
    // The TOTAL cells are padded to their column widths, so this also checks the alignment of the
    // columns.
    EXPECT_TRUE(text.contains("|  TOTAL            | 1,834.50        | 1,834.50         |"));
    TextViewer* viewer = Windows::findNamed<TextViewer>("TEXTVIEW " + exchange::gridReportPath());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->text().count("CREDIT"), 1);

    // The group balance prints the group it was built for.
    key(w, 3, Qt::Key_Return);
    // Puts the trial balance's cursor back on Bank Accounts before the group prints. A printout
    // that took its name from that cursor, and not from the group window itself, would then show
    // the wrong group.
    w->grid()->setCurrentCell(1, 1);
    report("FRMTRIALEN")->button("Command1")->click();
    EXPECT_TRUE(trailText().contains("          Sundry Debtors\r\n"));
    EXPECT_TRUE(trailText().contains("TRAIL BALANCE"));
}

TEST(DayBookWindow, TheUtilityDayBookListsThePeriodsMovementsByGroup)
{
    Books books;
    ASSERT_EQ(runCommand("UDTS"), CommandResult::Opened);
    auto* dialog = qobject_cast<ui::SingleDateDialog*>(shownWindow("FRMDTS"));
    ASSERT_NE(dialog, nullptr);
    dialog->okButton()->click();
    ReportWindow* w = report("FRMDB");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "DAY BOOK");
    EXPECT_EQ(row(w, 1), QStringList({"Bank Accounts", "650.00", ""}));
    // This is 100.00 less than the trial balance's 1,184.50, because only the movement of the
    // period counts. Sundry Creditors is missing for the same reason: its 800.00 is an opening
    // balance.
    EXPECT_EQ(row(w, 2), QStringList({"Sundry Debtors", "1,084.50", ""}));
    // All the movement is in debit, 650.00 + 1,084.50 = 1,734.50, so the whole sum is the
    // difference. It is written as a plain number, while the total below is masked.
    EXPECT_EQ(row(w, 3), QStringList({"DIFFERENCE IN TOTAL", "", "1734.5"}));
    EXPECT_EQ(filledRows(w), 4);
    EXPECT_EQ(labelText(w, "LBLCBTOT"), "1,734.50");
    EXPECT_EQ(labelText(w, "LBLHD3"), QString(105, u' ') + kCompany);
    EXPECT_EQ(labelText(w, "LBLHD1"), QString(127, u' ') + "DAY BOOK");
    EXPECT_TRUE(labelText(w, "LBLHD2").endsWith("FROM :01/04/2024 TO 05/04/2025"));

    // Built once: showing it again keeps the figures of its opening.
    post(books.file, {"Sita Stores", QDate(2024, 4, 2), "SALES", 9, 1, 0});
    openDayBook();
    EXPECT_EQ(row(w, 2), QStringList({"Sundry Debtors", "1,084.50", ""}));

    // A reversed period is refused where the start counts.
    w->close();
    // Carries out the pending deletion now, so that the next opening builds a new window and
    // checks the period again. The pointer w must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    books.period.set("06/04/2025", "05/04/2025");
    openDayBook();
    EXPECT_TRUE(books.messages->texts().contains("END DATE MUST BE >= STARTING DATE"));
}

TEST(DayBookWindow, DrillsDownToAGroupsAccountsAndToEveryAccount)
{
    Books books;
    // The group balance last asked by the profit and loss account.
    openProfitAndLoss();
    // Leaves the group balance in the mode the profit and loss account asks for. The Enter on an
    // account near the end of this test depends on it for its "GROUP BALANCE" heading.
    key(report("FRMPL"), 2, Qt::Key_Return);
    ASSERT_NE(ReportWindow::find("FRMTRIALEN"), nullptr);
    books.messages->clear();
    openDayBook();
    ReportWindow* w = report("FRMDB");
    ASSERT_NE(w, nullptr);
    key(w, 2, Qt::Key_Return);
    ReportWindow* group = report("FRMDBEN");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(row(group, 1), QStringList({"Ravi Traders", "", "50"}));
    EXPECT_EQ(row(group, 2), QStringList({"Sita Stores", "1234.5", ""}));
    EXPECT_EQ(filledRows(group), 3);
    EXPECT_EQ(labelText(group, "LBLHD1"), "DAY BOOK");
    EXPECT_EQ(labelText(group, "LBLDBTOT"), "1,234.50");
    EXPECT_EQ(labelText(group, "LBLCBTOT"), "50.00");
    group->button("Command1")->click();
    const QString text = trailText();
    EXPECT_TRUE(text.contains("          Sundry Debtors\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("|  Sita Stores   | 1234.5          |"));

    // Another group while it is open brings it forward with the list it holds; closed with
    // Esc and opened again, it lists the other group.
    key(w, 1, Qt::Key_Return);
    // Runs any pending deletion before the pointers are compared, so a window that had been closed
    // and replaced would not pass for the one still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(report("FRMDBEN"), group);
    EXPECT_EQ(row(group, 1), QStringList({"Ravi Traders", "", "50"}));
    EXPECT_TRUE(labelText(group, "LBLHD2").startsWith("GROUP : Sundry Debtors"));
    key(group, 1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ReportWindow::find("FRMDBEN"), nullptr);
    key(w, 1, Qt::Key_Return);
    group = report("FRMDBEN");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(row(group, 1), QStringList({"State Bank", "650", ""}));

    key(w, 1, Qt::Key_F2);
    ReportWindow* accounts = report("FRMDBDET");
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->windowTitle(), "TRIAL BALANCE");
    EXPECT_EQ(row(accounts, 2), QStringList({"Ravi Traders", "", "50.00"}));
    // 1,884.50 - 850.00 = 1,034.50, shown without a thousands separator or a trailing zero, unlike
    // the balances above it.
    EXPECT_EQ(row(accounts, 5), QStringList({"DIFFERENCE IN TOTAL", "", "1034.5"}));
    accounts->button("Command1")->click();
    EXPECT_TRUE(trailText().contains("DAY BOOK\r\n"));
    EXPECT_TRUE(trailText().contains("          ALL GROUP\r\n"));

    // Enter: the group balance for the account's name, asked as it was last asked.
    key(accounts, 2, Qt::Key_Return);
    ReportWindow* balance = report("FRMTRIALEN");
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(labelText(balance, "LBLHD1"), "GROUP BALANCE");
    // The name handed on is Ravi Traders, which no account has as its group. Nothing is listed, so
    // the empty difference row is row 1 and END is row 2.
    EXPECT_EQ(row(balance, 1), QStringList({"", "", ""})) << "no account's group is so named";
    EXPECT_EQ(row(balance, 2), QStringList({"END", "", ""}));
    key(accounts, 1, Qt::Key_F2);
    EXPECT_NE(ReportWindow::find("FRMTRIALDET"), nullptr);
}

// An empty row hands on an empty group name: the accounts saved without a group are listed.
TEST(TrialBalanceWindow, EnterOnAnEmptyRowListsTheAccountsWithoutAGroup)
{
    const struct {
        void (*open)();
        const char* window;
        const char* opens;
    } cases[] = {
        {openDayBook, "FRMDB", "FRMDBEN"},
        {openDayBookByAccounts, "FRMDBDET", "FRMTRIALEN"},
        {openTrialBalance, "FRMTRIAL", "FRMTRIALEN"},
        {openTrialBalanceByAccounts, "FRMTRIALDET", "FRMTRIALEN"},
    };
    // The books are made inside the loop, so each case starts from the same data and the added
    // account is never there twice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Books books;
        addAccount(books.file, "No Group Acc", 0, 0, "", "D");
        // Gives the account a movement inside the period; the day book windows list movements, so
        // a zero opening balance alone would not do.
        post(books.file, {"No Group Acc", QDate(2024, 4, 5), "SALES", 5, 5, 0});
        // Sets the asking mode anew for each case. It outlasts the window that asked, and a mode
        // left behind could match the name against primary groups instead.
        askGroupBalanceAs(GroupBalanceCaller::None);
        c.open();
        ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr);
        // Makes sure that row 30 really is past the list before Enter is pressed on it; otherwise
        // the case would hand on a real name.
        ASSERT_EQ(w->grid()->text(30, 1), "");
        key(w, 30, Qt::Key_Return);
        ReportWindow* opened = report(c.opens);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->grid()->text(1, 1), "No Group Acc");
        EXPECT_TRUE(QStringList({"", "END"}).contains(opened->grid()->text(2, 1)))
            << "only the accounts without a group";
    }
}

TEST(DayBookWindow, TypingALetterMovesToTheFirstNameBeginningWithIt)
{
    Books books;
    openDayBookByAccounts();
    ReportWindow* w = report("FRMDBDET");
    ASSERT_NE(w, nullptr);
    w->grid()->setFocus();
    QTest::keyClicks(w->grid(), "S");
    // Sita Stores is third, after Mohan Agencies and Ravi Traders. The small "s" that follows
    // matches no name, as a small letter doesn't find a capital, and the cursor goes to the grid's
    // last row.
    EXPECT_EQ(w->grid()->row(), 3);
    QTest::keyClicks(w->grid(), "s");
    EXPECT_EQ(w->grid()->row(), w->grid()->rows() - 1);
}

TEST(TrialBalanceWindow, TheMenusTrailBalanceOpensFromTheDateDialogsOkAndASecondOkRefills)
{
    Books books;
    test::settings().D_FNY_DT = 1;
    test::session().FDATE1 = QDate(2024, 4, 1);
    ASSERT_EQ(runCommand("trb"), CommandResult::Opened);
    auto* dialog = qobject_cast<ui::DateRangeDialog*>(shownWindow("FRMDT"));
    ASSERT_NE(dialog, nullptr);
    DateBox* end = dialog->endBox();
    end->setDateText("05/04/2025");
    dialog->okButton()->click();
    ReportWindow* w = report("FRMTRIAL");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(row(w, 3), QStringList({"Sundry Debtors", "1,184.50", ""}));
    end->setDateText("06/04/2025");
    dialog->okButton()->click();
    // One more day brings in a net 99.00 for the debtors: 1,184.50 + 99.00 = 1,283.50. It is read
    // through the same w, so the second OK must refill the open window.
    EXPECT_EQ(row(w, 3), QStringList({"Sundry Debtors", "1,283.50", ""}));
}

TEST(TrialBalanceWindow, ExportsNameTheGroupAndThePeriodTheListWasFilledFor)
{
    Books books;
    books.period.set("01/04/2024", "30/06/2024");
    test::OpenedExports exports;
    openTrialBalance();
    ReportWindow* trial = report("FRMTRIAL");
    ASSERT_NE(trial, nullptr);
    QTest::mouseClick(trial->button("Command2"), Qt::LeftButton);
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(2, 2).text, kCompany);
    EXPECT_EQ(sheet.cell(3, 2).text, "FROM 01/04/2024");
    EXPECT_EQ(sheet.cell(3, 3).text, " TO 30/06/2024") << "the quarter, not the year";
    EXPECT_EQ(sheet.cell(6, 1).text, " ACCOUNT GROUP");
    // Each name is exported with a blank before it. Grid row 1 lands on sheet row 7, so the offset
    // is six rows.
    EXPECT_EQ(sheet.cell(7, 1).text, " " + trial->grid()->text(1, 1));

    key(trial, 3, Qt::Key_Return);
    ReportWindow* group = report("FRMTRIALEN");
    ASSERT_NE(group, nullptr);
    QTest::mouseClick(group->button("Command2"), Qt::LeftButton);
    sheet = exports.last();
    EXPECT_EQ(sheet.cell(4, 1).text, "GROUP : Sundry Debtors");
    EXPECT_EQ(sheet.cell(7, 1).text, " Ravi Traders");
    EXPECT_EQ(sheet.cell(9, 1).text, " ");
    // The rows are kept in order of their number, so the last entry is the lowest row written.
    // Grid row 3, the empty difference row, is sheet row 9; END on grid row 4 would have been
    // sheet row 10.
    EXPECT_EQ(sheet.rows.rbegin()->first, 9) << "nothing from the END row on";
}
