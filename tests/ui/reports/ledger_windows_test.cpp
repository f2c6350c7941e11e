/*
 * Drives the ledger reports as a user would, from the options window or date dialog to the filled
 * report, and reads back what the grid, labels, message list, text file, export sheet and print
 * preview hold. Each test first builds its own LedgerBooks, so the expected figures rest on the
 * same few postings: an opening 100.00 Dr., a sale of 500, a challan of 50 and a receipt of 200
 * for Ravi Traders. The usual order is to open the options, choose an account, click OK, then look
 * the report up by its window name. Keys go to the focused widget, so windows are made active
 * before typing.
 */
#include "ui/kit/report_window.h"
#include "ui/reports/ledger_options_window.h"

#include "exchange/textprint/ledger_text.h"
#include "print/engine/preview_window.h"
#include "support/exports.h"
#include "support/ledger_books.h"
#include "support/ledger_fixture.h"
#include "support/page_texts.h"
#include "support/pick_lists.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

using Books = LedgerBooks;

// Finds the options window already open for a mode and makes it active, ready for keys; it opens
// nothing itself. A miss is recorded as a test failure and null is returned.
LedgerOptionsWindow* options(LedgerOptionsWindow::Mode mode = LedgerOptionsWindow::Mode::Report)
{
    LedgerOptionsWindow* w = LedgerOptionsWindow::find(mode);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that returns a pointer. The test runs on after a miss, hence the null check before
    // waitActive.
    EXPECT_NE(w, nullptr);
    if (w)
        waitActive(w);
    return w;
}

// The report menu's ledger options, handed the account ledger as its report.
LedgerOptionsWindow* accountLedgerOptions()
{
    LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Report,
                              dialogs::ReportCaller::AccountLedger);
    return options();
}

// Picks an account by keyboard alone: the typed part narrows the pick list and Return takes the
// match. The part may come from inside the name and in another case, as "avi t" gives "Ravi
// Traders". Return also moves the focus on to the starting date.
void chooseAccount(LedgerOptionsWindow* w, const char* typed)
{
    // Must come first: type and press are given no widget, so the keys would otherwise land
    // wherever the focus was left.
    w->controls().account.setFocus();
    type(QString::fromLatin1(typed));
    press(Qt::Key_Return);
}

// Stands in for the sale window's way in: counts the bills it was asked to open.
struct SaleOpener {
    std::vector<qint64> opened;
    // The opener that was registered before, kept so that the destructor can put it back.
    DocumentOpeners::Opener old;
    SaleOpener()
    {
        // set returns the opener it replaces. The lambda holds this object's address, so the
        // object has to stay where it was built for as long as it is registered.
        old = DocumentOpeners::set(books::DocumentKind::Sale,
                                   [this](qint64 number) { opened.push_back(number); });
    }
    // Restores the earlier opener before the vector goes, so no later Enter calls into a dead
    // object and the next test meets the usual sale window.
    ~SaleOpener() { DocumentOpeners::set(books::DocumentKind::Sale, old); }
};

}  // namespace

// Follows the menu command through to the filled grid. Row 0 is the heading, so the three postings
// take rows 1 to 3, row 4 is blank, TOTAL is row 5 and END row 6. The balance runs 100 + 500 + 50
// - 200 = 450 Dr.
TEST(AccountLedgerWindow, TheMenusLedgerShowsTheChosenAccountsStatement)
{
    Books books;
    ASSERT_EQ(runCommand("rptled"), CommandResult::Opened);
    LedgerOptionsWindow* w = options();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->controls().start.dateText(), "01/04/2024");
    EXPECT_EQ(w->controls().end.dateText(), "31/03/2025");
    EXPECT_EQ(w->controls().calculation->text(), "BOTH");
    chooseAccount(w, "avi t");
    EXPECT_EQ(w->controls().account.text(), "Ravi Traders");
    EXPECT_EQ(focused(), &w->controls().start);
    w->controls().ok.click();

    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->windowTitle(), "LEDGER");
    EXPECT_EQ(column(ledger, 2), QStringList({"SALES", "CHALLAN", "RECEIVE", "", "", ""}));
    EXPECT_EQ(column(ledger, 4),
              QStringList({"Sales Account", "CASH", "State Bank", "", "TOTAL", ""}));
    // The total row counts the opening balance in, 100 + 500 + 50 = 650, whereas the LBLDBTOT
    // label checked below holds the postings alone, 550.00.
    EXPECT_EQ(ledger->grid()->text(5, 5), "650");
    EXPECT_EQ(ledger->grid()->text(6, 1), "END");
    EXPECT_EQ(ledger->grid()->text(3, 7), "450.00");
    EXPECT_TRUE(ledger->label("LBLHD3")->text().endsWith("OPENING BALANCE 100.00 Dr."));
    EXPECT_TRUE(ledger->label("LBLHD4")->text().endsWith("CLOSING BALANCE 450.00 Dr."));
    EXPECT_TRUE(ledger->label("LBLHD2")->text().endsWith("FROM 01-Apr-2024 TO 31-Mar-2025"));
    EXPECT_EQ(ledger->label("LBLDBTOT")->text(), "550.00");
    EXPECT_TRUE(books.messages->texts().isEmpty())
        << books.messages->texts().join('|').toStdString();
}

TEST(AccountLedgerWindow, EnterOpensTheRowsDocumentAndRowsWithoutOneOpenNothing)
{
    Books books;
    LedgerOptionsWindow* w = accountLedgerOptions();
    chooseAccount(w, "Ravi");
    w->controls().ok.click();
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);

    {
        // Lives only inside this block; leaving it brings back the real opener, which the second
        // half of the test relies on.
        SaleOpener sale;
        for (int row : {2, 4, 5, 6})  // a challan, the empty row, "TOTAL", "END"
            enterOnRow(ledger, row);
        EXPECT_TRUE(sale.opened.empty());
        EXPECT_TRUE(books.messages->texts().isEmpty());
        enterOnRow(ledger, 1);
        EXPECT_EQ(sale.opened, std::vector<qint64>{21});
    }
    // Without a stand-in the sale window itself takes the row.
    enterOnRow(ledger, 1);
    auto* sale = ui::Windows::find<ui::SaleWindow>();
    ASSERT_NE(sale, nullptr);
    // Other messages are tolerated here; only one saying that the window is not available would
    // mean the row found no real opener.
    for (const QString& said : books.messages->texts())
        EXPECT_FALSE(said.contains(u"IS NOT AVAILABLE")) << said.toStdString();
    sale->close();
    QTest::keyClick(ledger->grid(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportWindow::find("FRMOLED"), nullptr);
}

// Checks that the report is filled again when it becomes active, with no second OK. Three postings
// become four, so JOURNAL takes row 4 and END moves from row 6 to row 7.
TEST(AccountLedgerWindow, ReturningToItShowsThePostingsAsTheyNowStand)
{
    Books books;
    LedgerOptionsWindow* w = accountLedgerOptions();
    chooseAccount(w, "Ravi");
    w->controls().ok.click();
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    waitActive(ledger);
    // Posted straight into the books file behind the open window. Its date, 9 April, is later than
    // the receipt of 5 April, which places it after the existing rows.
    post(books.file, {"Ravi Traders", QDate(2024, 4, 9), "JOURNAL", 3, 0, 25});
    // The ledger has to lose activation before it can gain it again. The options window serves for
    // that, as the account ledger leaves it open.
    waitActive(w);
    waitActive(ledger);
    EXPECT_EQ(ledger->grid()->text(4, 2), "JOURNAL");
    EXPECT_EQ(ledger->grid()->text(7, 1), "END");
    // Rows 0 to 7, heading and END included, make 8.
    EXPECT_EQ(filledRows(ledger), 8) << "nothing of the earlier fill stays below END";
}

TEST(LedgerOptionsWindow, OkChecksThePeriodBeforeAnyLedgerOpens)
{
    Books books;
    LedgerOptionsWindow* w = accountLedgerOptions();
    auto* start = &w->controls().start;
    auto* end = &w->controls().end;
    struct Case {
        const char* start;
        const char* end;
        const char* message;
    };
    // Each case breaks one rule. The reversed period is off by a single day, and the impossible 31
    // February is paired with a later, valid end, so the order check cannot be what answers.
    for (const Case& c : {Case{"", "31/03/2025", "STARTING DATE IS EMPTY"},
                          Case{"01/04/2024", "", "ENDING DATE IS EMPTY"},
                          Case{"02/04/2024", "01/04/2024", "END DATE MUST BE >= STARTING DATE"},
                          Case{"31/02/2024", "01/04/2024", "DATE IS NOT VALIED"}}) {
        // The boxes and messages are shared by all the cases, so both are emptied first; the
        // comparison below then sees this case's message alone.
        books.messages->clear();
        start->clearDate();
        end->clearDate();
        start->setDateText(c.start);
        end->setDateText(c.end);
        w->controls().ok.click();
        EXPECT_EQ(books.messages->texts(), QStringList({c.message})) << c.start << " " << c.end;
        EXPECT_EQ(ReportWindow::find("FRMOLED"), nullptr);
    }
}

TEST(LedgerOptionsWindow, EnterInADateBoxAcceptsOnlyTheWorkingYear)
{
    Books books;
    LedgerOptionsWindow* w = accountLedgerOptions();
    auto* start = &w->controls().start;
    auto* end = &w->controls().end;
    struct Case {
        DateBox* box;
        const char* text;
        const char* message;
        QWidget* next;
    };
    // Both ends of the working year are accepted and the day beyond either is refused: 31/03/2024
    // and 01/04/2025 fail, 01/04/2024 and 31/03/2025 pass. A refused box keeps the focus; a null
    // message marks an accepted date, after which the focus moves on.
    for (const Case& c : {Case{start, "", "DATE IS NOT VALIED", start},
                          Case{start, "31/03/2024", "DATE MUST BE01/04/2024 AND 31/03/2025", start},
                          Case{start, "01/04/2024", nullptr, end},
                          Case{end, "01/04/2025", "DATE MUST BE01/04/2024 AND 31/03/2025", end},
                          Case{end, "31/03/2025", nullptr, w->controls().calculation}}) {
        books.messages->clear();
        c.box->clearDate();
        c.box->setDateText(c.text);
        c.box->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(books.messages->texts(), c.message ? QStringList({c.message}) : QStringList())
            << c.text;
        EXPECT_EQ(focused(), c.next) << c.text;
    }
}

TEST(LedgerOptionsWindow, TabTakesItsOwnWayAndDownLeavesAHiddenListHidden)
{
    Books books;
    struct Case {
        LedgerOptionsWindow::Mode mode;
        std::vector<const char*> tabs;  // from the account box round to it again
    };
    // The tab order differs by mode: Report goes through both dates before OK, while Party goes to
    // OK first and has no TXT_C_TY stop, having no calculation box.
    for (const Case& c :
         {Case{LedgerOptionsWindow::Mode::Report,
               {"txtdt1", "TXTDT2", "Command1", "TXT_C_TY", "TXTNAME"}},
          Case{LedgerOptionsWindow::Mode::Party, {"Command1", "txtdt1", "TXTDT2", "TXTNAME"}}}) {
        LedgerOptionsWindow* w = LedgerOptionsWindow::open(c.mode);
        waitActive(w);
        auto* list = w->controls().accounts.list();
        const QString name = LedgerOptionsWindow::windowName(c.mode);
        ASSERT_EQ(focused(), &w->controls().account) << name.toStdString();
        // Before any key matched, Down takes the second entry; the hidden list stays hidden.
        QTest::keyClick(focused(), Qt::Key_Down);
        // Rows count from 0, so 1 is the second entry.
        EXPECT_EQ(highlightedRow(list), 1) << name.toStdString();
        EXPECT_FALSE(list->isVisible()) << name.toStdString();
        EXPECT_EQ(focused(), &w->controls().account) << name.toStdString();
        for (const char* next : c.tabs) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            EXPECT_EQ(focused()->objectName(), next) << name.toStdString();
        }
        // A key shows the list; Down then steps into it.
        type("s");
        ASSERT_TRUE(list->isVisible()) << name.toStdString();
        QTest::keyClick(focused(), Qt::Key_Down);
        EXPECT_EQ(focused(), list) << name.toStdString();
        // Closed before the next mode is opened, so that the two windows do not contend for the
        // focus.
        w->close();
    }
}

TEST(AccountLedgerWindow, AFailedStatementIsToldOverAnEmptyGrid)
{
    Books books;
    LedgerOptionsWindow* w = accountLedgerOptions();
    chooseAccount(w, "Ravi");
    // Dropped only after the account is chosen, so that the failure falls in the statement query
    // that OK starts.
    books.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("LEDGER")));
    w->controls().ok.click();
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    ASSERT_EQ(books.messages->texts().size(), 1);
    EXPECT_TRUE(books.messages->texts()[0].startsWith("ERROR "))
        << books.messages->texts()[0].toStdString();
    // Only the heading row is left: the report window still opens, but without postings or an END
    // row.
    EXPECT_EQ(filledRows(ledger), 1);
    EXPECT_EQ(ledger->label("LBLHD3")->text(), QString());
}

TEST(AccountLedgerWindow, PrintWritesLedgerTxtFromTheStatementAndShowsIt)
{
    Books books;
    LedgerOptionsWindow* w = accountLedgerOptions();
    chooseAccount(w, "Ravi");
    w->controls().ok.click();
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    // Boxes changed after the fill do not reach the printout.
    w->controls().start.setDateText("05/04/2024");
    ledger->button("Command1")->click();
    QFile file(exchange::ledgerTextPath());
    // Opened without the Text flag, so the line ends arrive as written and the "\r\n" check below
    // holds on each platform.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("ACCOUNT : Ravi Traders")) << text.toStdString();
    EXPECT_TRUE(text.contains("From 01/04/2024 to 31/03/2025"));
    EXPECT_TRUE(text.contains("CLOSING BALANCE 450.00 Dr.\r\n"));
    // END is a marker of the grid alone. The search is case-sensitive but also matches inside
    // words, so book data with these letters in capitals would fail it.
    EXPECT_FALSE(text.contains("END"));
    TextViewer* viewer = Windows::findNamed<TextViewer>("TEXTVIEW " + exchange::ledgerTextPath());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->text().contains("ACCONT LEDGER"));
}

TEST(AccountLedgerWindow, ExportPlacesTheCompanyAndAccountAndCopiesDownToEnd)
{
    Books books;
    test::OpenedExports exports;
    LedgerOptionsWindow* w = accountLedgerOptions();
    chooseAccount(w, "Ravi");
    w->controls().ok.click();
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->button("Command3")->text(), "EXPORT TO EXCEL");
    ledger->button("Command3")->click();
    const exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(2, 3).text, QString(35, u' ') + "Ganesh Stores");
    EXPECT_EQ(sheet.cell(3, 3).text, "   ACCOUNT STATEMENT FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(sheet.cell(4, 3).text, QString(18, u' ') + "ACCOUNT : Ravi Traders");
    EXPECT_EQ(sheet.cell(6, 1).text, " DATE");
    // The grid's heading row 0 lands on sheet row 6, so grid row r is sheet row r + 6; the first
    // posting is on 7 and TOTAL, at grid row 5, on 11.
    EXPECT_EQ(sheet.cell(7, 4).text, ledger->grid()->text(1, 4));
    // Row 0 is the heading, so 0 can stand for "not found", which the assertion after the loop
    // catches.
    int total = 0;
    for (int r = 1; r < ledger->grid()->rows(); ++r)
        if (ledger->grid()->text(r, 4) == "TOTAL")
            total = r;
    ASSERT_GT(total, 0);
    EXPECT_EQ(sheet.cell(total + 6, 4).text, "TOTAL");
    EXPECT_EQ(sheet.rows.rbegin()->first, total + 6) << "the END row after it is not written";
}

TEST(PartyLedgerWindow, OpensOnTheBillsCustomerAndEnterGoesBackToTheBill)
{
    Books books;
    EntryStandIn sale("FRMNKOTO");
    auto* party = new QLineEdit(&sale);
    party->setObjectName("TXTNAME");
    party->setText("Ravi Traders");
    sale.grid->setItem(0, 1, new QTableWidgetItem("Pen"));

    ASSERT_TRUE(WindowOpeners::open("FRMBL_RPL"));
    LedgerOptionsWindow* w = options(LedgerOptionsWindow::Mode::Party);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "FRMBL_RPL");
    EXPECT_EQ(w->controls().calculation, nullptr) << "no calculation choice";
    EXPECT_EQ(w->controls().account.text(), "Ravi Traders");
    w->controls().ok.click();
    QCoreApplication::processEvents();

    ReportWindow* ledger = report("FRMOLED_BL");
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(LedgerOptionsWindow::find(LedgerOptionsWindow::Mode::Party), nullptr)
        << "the fill closes the options";
    EXPECT_EQ(column(ledger, 2), QStringList({"SALES", "CHALLAN", "RECEIVE", "", ""}));
    // With n = 3 postings END is at row 5, one row sooner than in the account ledger, which puts
    // TOTAL before it.
    EXPECT_EQ(ledger->grid()->text(5, 1), "END") << "row n+2, no total row";
    EXPECT_FALSE(column(ledger, 4).contains("TOTAL"));
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ACCOUNT : Ravi Traders"));

    waitActive(ledger);
    // The bill button holds the focus as soon as the ledger is active, which is why a bare Return
    // leads back to the bill.
    EXPECT_EQ(focused(), ledger->button("CMD_BILL"));
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportWindow::find("FRMOLED_BL"), nullptr);
    EXPECT_EQ(focused(), sale.grid);
    EXPECT_EQ(sale.grid->item(0, 1)->text(), "Pen") << "the bill is as it was";
}

// The heading names the group, Bank Accounts, while column 8 names the account of each posting.
// The single receipt of 200 takes the opening 1,000.00 to 1,200.00 Dr.
TEST(BankBookWindow, ListsTheBankAccountsPostingsOverTheDateDialogsPeriod)
{
    Books books;
    test::settings().D_FNY_DT = 1;
    ASSERT_EQ(runCommand("UBR"), CommandResult::Opened);
    auto* dialog = Windows::findNamed<DateRangeDialog>("FRMDT");
    // Two lookups are tried, by name among the application's windows and then among those shown;
    // the assertion fails only if both come back empty.
    if (!dialog)
        dialog = qobject_cast<DateRangeDialog*>(shownWindow("FRMDT"));
    ASSERT_NE(dialog, nullptr);
    dialog->okButton()->click();
    ReportWindow* bank = report("FRMBK");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(column(bank, 8), QStringList({"State Bank"}));
    EXPECT_EQ(bank->grid()->text(1, 7), "1,200.00 Dr.");
    EXPECT_TRUE(bank->label("LBLHD3")->text().endsWith("OPENING BALANCE 1,000.00 Dr."));
    EXPECT_TRUE(bank->label("LBLHD1")->text().endsWith("BANK RECONCILLATION"));
    EXPECT_TRUE(bank->label("LBLHD2")->text().startsWith(" ACCOUNT : Bank Accounts"));
}

TEST(LedgerWithItemsWindow, IsOfferedUnderUtilityAsTheLedgerIs)
{
    Books books;
    test::session().USER_TYPE = QStringLiteral("ADM");
    // The refusal is tried first, while the message list is still empty, so the exact comparison
    // below sees only its own message.
    EXPECT_EQ(runCommand("ULEDI"), CommandResult::Refused);
    EXPECT_EQ(books.messages->texts(), QStringList({"YOU ARE NOT AUTHORISED"}));

    test::session().USER_TYPE = QStringLiteral("SADM");
    ASSERT_EQ(runCommand("ULEDI"), CommandResult::Opened);
    LedgerOptionsWindow* w = options();
    chooseAccount(w, "Ravi");
    w->controls().ok.click();
    ReportWindow* items = report("FRMLEDGER");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->windowTitle(), "LEDGER WITH  ITEM");
    // The sale's line on its posting's row, its sums below, its net and balance on Net Amount.
    EXPECT_EQ(column(items, 1),
              QStringList({"02-04-2024", "", "", "03-04-2024", "05-04-2024", "END"}));
    // The sale spreads over three rows, item, sums and net, so the challan starts at row 4 and END
    // is row 6.
    EXPECT_EQ(column(items, 4), QStringList({"Pen", "", "", "CASH", "State Bank", ""}));
    EXPECT_EQ(column(items, 6), QStringList({"10", "TOTAL", "Net Amount", "", "", ""}));
    EXPECT_EQ(column(items, 9), QStringList({"", "", "500", "50.00", "0.00", ""}));
    // The balance stays blank until the bill's net row: 100 + 500 = 600, then 650 after the
    // challan and 450 after the receipt.
    EXPECT_EQ(column(items, 11),
              QStringList({"", "", "600.00 Dr.", "650.00 Dr.", "450.00 Dr.", ""}));
    EXPECT_TRUE(items->label("LBLHD4")->text().endsWith("CLOSING BALANCE 450.00 Dr."));
    {
        SaleOpener sale;
        enterOnRow(items, 1);  // the bill's line leads to the bill
        EXPECT_EQ(sale.opened, std::vector<qint64>{21});
    }

    // The print lists the rows the window shows: the line without amounts, then the sums,
    // whose captions it has no place for, the net's debit and balance on the last of them.
    items->button("Command1")->click();
    print::PreviewWindow* preview = nullptr;
    // The preview is a separate top-level window, so it is searched for by type; hidden ones are
    // passed over.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<print::PreviewWindow*>(top); p && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    const QStringList printed = pageTexts(preview->document());
    const qsizetype pen = printed.indexOf("Pen");
    ASSERT_GE(pen, 0);
    // The texts are read in print order around "Pen": date, kind and number are the three before
    // it, debit and balance the two after, hence a start at pen - 3 and a length of 6.
    EXPECT_EQ(printed.mid(pen - 3, 6),
              QStringList({"02.4.2024", "SALES", "21", "Pen", "500.00", "600.00 Dr."}))
        << printed.join('|').toStdString();
    EXPECT_FALSE(printed.contains("Sales Account")) << "the bill posting prints as its lines";
    preview->close();
}

TEST(PartyLedgerWindow, TheSaleWindowsLedgerButtonOpensItsOptions)
{
    Books books;
    SaleWindow* sale = SaleWindow::open();
    ASSERT_NE(sale, nullptr);
    waitActive(sale);
    // The button is looked up by its object name, CMD_DEL, which on this window is the one that
    // opens the ledger options.
    sale->findChild<QPushButton*>("CMD_DEL")->click();
    LedgerOptionsWindow* w = options(LedgerOptionsWindow::Mode::Party);
    ASSERT_NE(w, nullptr);
    chooseAccount(w, "Ravi");
    w->controls().ok.click();
    ReportWindow* ledger = report("FRMOLED_BL");
    ASSERT_NE(ledger, nullptr);
    ledger->button("CMD_BILL")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportWindow::find("FRMOLED_BL"), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), sale);
}
