/*
 * Drives the register and item report windows as a user would, through the hub's options, dates,
 * boxes and buttons, and checks the grids, headings, exports and windows that follow. The usual
 * path is: a Registers fixture sets up the data file and working year, storeTyped puts bills in,
 * openHub and choose prepare the hub, and fromHub clicks a button and hands back the report. The
 * hub, the session and the open windows are shared by name, so a test that needs a fresh window
 * closes the old one and often flushes Qt's deferred deletes first. Several tests change the hub
 * after the fill, which separates what a window fixed when it was filled from what it still reads
 * from the hub.
 */
#include "ui/reports/registers/register_windows.h"

#include "support/exports.h"
#include "support/fake_window.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/page_texts.h"
#include "support/process_books.h"
#include "support/recording_output.h"
#include "support/register_books.h"
#include "support/report_windows.h"
#include "support/sale_books.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "support/window_places.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/date_box.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"
#include "ui/reports/registers/graph_window.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/reports/registers/register_hub_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Searches the whole tree below w by object name and type. findChild gives null when either does
// not match, and choose and fromHub use the result at once, so the names passed to them must exist
// on the hub.
template <class T = QLineEdit>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// One test's world: a data file, scripted message boxes and a reset of the report windows. Members
// are destroyed in reverse order, so reset goes first, while the messages and the data file still
// exist; keep that order when adding a member.
struct Registers {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    Registers()
    {
        // The working year every default period comes from: titles that read 01/04/2024 TO
        // 31/03/2025 rest on these two dates, and so does the graph's first month, April. They
        // must be set before the hub or a register opens.
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().COMP_N = QStringLiteral("Ganesh Stores");
        test::session().USER_TYPE = QStringLiteral("SADM");
    }

    // The group decides the side the party trades on: the purchase tests pass "Sundry Creditors",
    // the sale tests keep the default debtors. The two zeros are passed on as they are, so an
    // account here starts without figures of its own.
    void account(const char* name, const char* group = "Sundry Debtors")
    {
        addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
    }
    // The account of Gupta Traders, who buys on credit unless told otherwise.
    void gupta(const char* group = "Sundry Debtors") { account("Gupta Traders", group); }
};

// Stands in for the entry windows' ways in: records each kind and number asked for. The
// purchase's and the returns' rows open their edit windows themselves.
struct BillOpeners {
    // Kind and number are kept together because bills of different kinds may share a number, as
    // purchase 7 and sale 7 do in the first test.
    std::vector<books::DocumentRef> opened;
    // The openers that were registered before, each with its kind, kept so that the destructor can
    // put them back.
    std::vector<std::pair<books::DocumentKind, DocumentOpeners::Opener>> old;
    BillOpeners()
    {
        // set returns the opener it replaces, so one call both installs the recorder and saves the
        // old one. The lambda holds this, so the recorder must not be copied or moved while it is
        // registered.
        for (auto kind : {books::DocumentKind::Sale, books::DocumentKind::Purchase,
                          books::DocumentKind::SaleReturn, books::DocumentKind::PurchaseReturn})
            old.emplace_back(kind, DocumentOpeners::set(kind, [this, kind](qint64 number) {
                                 opened.push_back({kind, number});
                             }));
    }
    // Puts the earlier openers back, since the registered lambdas point into this object and would
    // dangle once it is gone.
    ~BillOpeners()
    {
        for (auto& [kind, opener] : old)
            DocumentOpeners::set(kind, opener);
    }
};

// Waits until the hub is active before returning, because the tests go on to set focus and send
// keys, which Qt delivers to the active window.
RegisterHubWindow* openHub()
{
    RegisterHubWindow* w = RegisterHubWindow::open();
    waitActive(w);
    return w;
}

// Clicks the radio button rather than setting it checked, so handlers tied to a click run as they
// do for a user.
void choose(RegisterHubWindow* hub, const char* option)
{
    child<QRadioButton>(hub, option)->click();
}

// Clicks a hub button and looks the report up by its name. Null means no such window opened; it is
// passed on instead of waited for, which is why callers assert on the result before they use it.
ReportWindow* fromHub(RegisterHubWindow* hub, const char* button, const char* report)
{
    child<QPushButton>(hub, button)->click();
    ReportWindow* w = test::report(report);
    if (w)
        waitActive(w);
    return w;
}

}  // namespace

// Purchase 7, purchase 8 and sale 7 differ in party or in kind, so a register that missed either
// filter would list a second bill. Column 2 shows the supplier's own reference G-1, not the number
// 7.
TEST(GstRegisterWindow, ListsTheHubsKindAndPartyUnderTheCompanyAndTitle)
{
    Registers r;
    r.gupta("Sundry Creditors");
    r.account("Other", "Sundry Creditors");
    storeTyped(entry::kPurchaseKind, {7, kRegisterDay, "Gupta Traders", "IGST", "G-1"},
               {{"Pen", 1, 100, 18}});
    storeTyped(entry::kPurchaseKind, {8, kRegisterDay, "Other", "SGST"}, {{"Pen", 1, 100, 18}});
    storeTyped(entry::kSaleKind, {7, kRegisterDay, "Gupta Traders", "IGST"}, {{"Pen", 1, 100, 5}});
    RegisterHubWindow* hub = openHub();
    choose(hub, "Option7");
    // The party is typed, not set: "gupta" and Return must pick Gupta Traders from the list for
    // the filter to match the bill, whatever the case typed.
    hub->controls().party.setFocus();
    type("gupta");
    press(Qt::Key_Return);
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "SALE REGISTER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "Ganesh Stores");
    EXPECT_EQ(w->label("LBLHD3")->text(),
              "BILL WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(column(w, 2), QStringList({"", "G-1", "", "", ""}));
    // Thirteen columns are the six leading ones (0 to 5), two for IGST at 18%, four for CGST and
    // SGST at 18%, and OTHER CHARGES in column 12. The SGST columns come from the bill of Other,
    // which is not listed itself; the sale's 5% adds none.
    EXPECT_EQ(w->grid()->cols(), 13) << "the grid grows with the period's rates";
    EXPECT_EQ(w->grid()->text(0, 12), "OTHER CHARGES");
    // With one bill the grid runs: row 1 blank, row 2 the bill, row 3 blank, row 4 TOTAL, row 5
    // END. The bill is 100 plus 18% tax, so the total reads 118, without decimals.
    EXPECT_EQ(w->grid()->text(4, 5), "118") << "the TOTAL row in plain numbers";
    EXPECT_TRUE(r.messages->texts().isEmpty()) << r.messages->texts().join('|').toStdString();
}

// Each fill asks the hub as it stands: the open hub's type and period, then, once it has closed,
// a fresh hub's (the working year's sales), nothing of the closed hub kept.
TEST(GstRegisterWindow, FillsFromTheOpenHubThenFromAFreshHubOnceItCloses)
{
    Registers r;
    r.gupta("Sundry Creditors");
    storeTyped(entry::kPurchaseKind, {7, kRegisterDay, "Gupta Traders", "IGST", "G-1"},
               {{"Pen", 1, 100, 18}});
    storeTyped(entry::kSaleKind, {9, kRegisterDay, "Gupta Traders", "IGST"}, {{"Pen", 1, 100, 5}});
    RegisterHubWindow* hub = openHub();
    choose(hub, "Option7");
    hub->controls().start.setDateText("01/05/2024");
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label("LBLHD3")->text(),
              "BILL WISE PURCHASE DETAILS FROM  01/05/2024 TO 31/03/2025");
    EXPECT_EQ(column(w, 2).value(1), "G-1");

    hub->close();
    // A closed window that is deleted later stays alive until the event loop handles the deletion.
    // Sending those events by hand destroys the hub now, so find() returns null and the refill
    // cannot read the old option or date.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(RegisterHubWindow::find(), nullptr);
    w->refill();
    EXPECT_EQ(w->label("LBLHD3")->text(), "BILL WISE SALE DETAILS FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(column(w, 2).value(1).trimmed(), "9") << "the sale, not the purchase";
}

// The bill shows reference 77 in the grid but carries the number 40000, so a window opened from
// the visible text would show the wrong bill. 40000 is also above 32767, which a signed 16-bit
// number could not hold.
TEST(GstRegisterWindow, EnterOpensTheRowsOwnBillWhateverTheHubHoldsNow)
{
    Registers r;
    BillOpeners openers;
    r.gupta("Sundry Creditors");
    storeTyped(entry::kPurchaseKind, {40000, kRegisterDay, "Gupta Traders", "IGST", "77"},
               {{"Pen", 1, 100, 18}});
    RegisterHubWindow* hub = openHub();
    choose(hub, "Option7");
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    // The hub is moved off purchase after the fill. The row must still open a purchase, since its
    // kind was settled when the register was filled.
    choose(hub, "Option1");
    waitActive(w);
    for (int row : {1, 3, 4, 5})
        enterOnRow(w, row);
    EXPECT_TRUE(openers.opened.empty()) << "rows without a bill open nothing";
    EXPECT_EQ(shownNumberBox("FRMPURN"), "<none>");
    enterOnRow(w, 2);
    EXPECT_TRUE(openers.opened.empty()) << "a purchase opens in its edit window";
    EXPECT_EQ(shownNumberBox("FRMPURN"), "40000");
}

// A kind on the hub that the register does not list opens nothing at Enter; one it lists opens
// the row's own bill.
TEST(GstRegisterWindow, EnterOpensNothingWhileTheHubHoldsAKindTheRegisterDoesNotList)
{
    Registers r;
    BillOpeners openers;
    r.gupta("Sundry Creditors");
    storeTyped(entry::kPurchaseKind, {7, kRegisterDay, "Gupta Traders", "IGST", "77"},
               {{"Pen", 1, 100, 18}});
    RegisterHubWindow* hub = openHub();
    choose(hub, "Option7");
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    const struct {
        const char* option;
        const char* shown;  // the purchase window's number after Enter
    } cases[] = {
        {"Option3", "<none>"},  // STOCK JOURNAL IN
        {"Option4", "<none>"},  // STOCK JOURNAL OUT
        {"Option2", "<none>"},  // PARTY WISE SALE
        {"Option5", "7"},       // SALE RETURN: listed, the row's own bill
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        choose(hub, c.option);
        waitActive(w);
        enterOnRow(w, 2);
        EXPECT_TRUE(openers.opened.empty());
        EXPECT_EQ(shownNumberBox("FRMPURN"), c.shown);
    }
}

// The bill-wise register opens on PRINT below the grid, where Esc closes it; Tab leads to the
// grid, whose cells keep their colour as the cursor moves.
TEST(GstRegisterWindow, OpensOnPrintAndLeavesTheCellColoursAlone)
{
    Registers r;
    r.gupta();
    storeTyped(entry::kSaleKind, {7, kRegisterDay, "Gupta Traders", "IGST"}, {{"Pen", 1, 100, 5}});
    RegisterHubWindow* hub = openHub();
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    QPushButton* print = w->button(QStringLiteral("Command1"));
    EXPECT_EQ(print->geometry().topLeft(), QPoint(ui::px(1920), ui::px(7800)));
    EXPECT_EQ(QApplication::focusWidget(), print);
    // Tab has to reach the grid by the window's own tab order, so focus is checked before the
    // cursor is moved.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->grid());
    // Two moves make row 2 a cell the cursor has left and row 3 the one it stands on. Both must be
    // white, so neither entering nor leaving a cell may paint it.
    w->grid()->setCurrentCell(2, 3);
    w->grid()->setCurrentCell(3, 3);
    for (int row : {2, 3})
        EXPECT_EQ(w->grid()->cellColour(row, 3), QColor(Qt::white)) << row;
    print->setFocus();
    // Closing may delete the window or only hide it. The QPointer turns null on deletion, so the
    // check below accepts both without touching a destroyed object.
    const QPointer<ReportWindow> open = w;
    press(Qt::Key_Escape);
    EXPECT_TRUE(!open || !open->isVisible()) << "Esc on PRINT closes the register";
}

// Esc on the PRINT button closes either register, as Esc on its grid does.
TEST(RegisterWindows, EscOnPrintOrOnTheGridClosesEitherRegister)
{
    Registers r;
    for (const auto& [button, name] :
         {std::pair{"Command5", "FRMSLR4"}, std::pair{"CMD_HSN", "FRMSLR15"}})
        for (const bool onPrint : {true, false}) {
            SCOPED_TRACE(std::string(name) + (onPrint ? ", PRINT" : ", grid"));
            RegisterHubWindow* hub = openHub();
            ReportWindow* w = fromHub(hub, button, name);
            ASSERT_NE(w, nullptr);
            QWidget* on = onPrint ? static_cast<QWidget*>(w->button(QStringLiteral("Command1")))
                                  : static_cast<QWidget*>(w->grid());
            on->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), on);
            const QPointer<ReportWindow> open = w;
            press(Qt::Key_Escape);
            EXPECT_TRUE(!open || !open->isVisible());
            // A window that was hidden, or that failed to close, is closed here so that the next
            // round does not start with it still open.
            if (open)
                open->close();
            hub->close();
        }
}

// Both registers come back on lavender, behind their headings and total labels too, each time
// they become active.
TEST(RegisterWindows, BothRegistersStandOnLavenderBehindTheirLabels)
{
    Registers r;
    RegisterHubWindow* hub = openHub();
    for (const auto& [button, name] :
         {std::pair{"Command5", "FRMSLR4"}, std::pair{"CMD_HSN", "FRMSLR15"}}) {
        SCOPED_TRACE(name);
        ReportWindow* w = fromHub(hub, button, name);
        ASSERT_NE(w, nullptr);
        // The colours are checked after this return step and not straight after opening, because
        // the window has to take them on again each time it is activated.
        placeAfterReturn(*w);
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(230, 230, 249));
        for (const char* label : {"LBLHD1", "LBLHD2", "LBLHD3", "LBLDBTOT", "LBLCBTOT"})
            EXPECT_EQ(w->label(QString::fromLatin1(label))->palette().color(QPalette::Window),
                      QColor(230, 230, 249))
                << label;
        w->close();
        // The same loop opens the next register from the same hub, so the closed one is destroyed
        // first and cannot be mistaken for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The option changes between the fill and the click on PRINT. The export must keep the purchase
// title, or it would put a heading of one kind over rows of another.
TEST(GstRegisterWindow, ItsPrintIsTitledByTheTypeItWasFilledForWhateverTheHubHoldsNow)
{
    Registers r;
    r.gupta("Sundry Creditors");
    storeTyped(entry::kPurchaseKind, {7, kRegisterDay, "Gupta Traders", "IGST"},
               {{"Pen", 1, 100, 18}});
    RegisterHubWindow* hub = openHub();
    choose(hub, "Option7");
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    choose(hub, "Option1");
    test::OpenedExports exports;
    w->button("Command1")->click();
    EXPECT_EQ(exports.last().cell(3, 3).text,
              "BILL WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025");
}

// A refused period still opens the window, with one message and an unfilled grid. The message
// texts are compared letter for letter, so their spelling is part of what is checked.
TEST(GstRegisterWindow, BothHubDatesAreCheckedBeforeItFills)
{
    Registers r;
    r.account("Ravi Stores");
    storeTyped(entry::kSaleKind, {1, kRegisterDay, "Ravi Stores", "IGST"}, {{"Pen", 1, 100, 5}});
    RegisterHubWindow* hub = openHub();
    // An empty end date is refused on its own, even though the start date is still good and a bill
    // lies in the year.
    hub->controls().end.clearDate();
    ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(r.messages->texts(), QStringList({"DATE IS NOT VALIED"}));
    EXPECT_EQ(filledRows(w), 1) << "only the row numbers";
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    r.messages->clear();
    // Both dates are readable now, but 1 March lies before the hub's start of 1 April 2024. This
    // goes through the other register, which shows that it makes the same check; the earlier
    // message was cleared so that the list holds this one alone.
    hub->controls().end.setDateText("01/03/2024");
    ASSERT_NE(fromHub(hub, "CMD_HSN", "FRMSLR15"), nullptr);
    EXPECT_EQ(r.messages->texts(), QStringList({"END DATE MUST BE >= STARTING DATE"}));
}

TEST(GstRegisterWindow, AFailedStatementIsToldOverAnEmptyGrid)
{
    Registers r;
    // Without the table the fill's query fails. Exactly one message is expected, so a failure must
    // not be reported again by each later step of the fill.
    r.file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("DSALE")));
    openGstRegister();
    ReportWindow* w = test::report("FRMSLR4");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(r.messages->texts().size(), 1);
    EXPECT_TRUE(r.messages->texts()[0].startsWith("ERROR "))
        << r.messages->texts()[0].toStdString();
    EXPECT_EQ(filledRows(w), 1) << "only the row numbers";
}

// Opened from the date dialog, the registers still read the hub (a closed hub's working year):
// the dialog's dates are not theirs.
TEST(GstRegisterWindow, FromTheDateDialogItReadsTheHubsPeriodNotTheDialogs)
{
    Registers r;
    r.account("Ravi Stores");
    // One bill in May and one in June. The dialog asks for May alone, so a register that obeyed it
    // would show bill 1 only; both bills appear when the hub's year is used.
    for (const auto& [number, date] :
         {std::pair{1, QDate(2024, 5, 2)}, std::pair{2, QDate(2024, 6, 2)}})
        storeTyped(entry::kSaleKind, {number, date, "Ravi Stores", "IGST"}, {{"Pen", 1, 100, 5}});
    // Goes through the real dialog: opens it for the given caller, fills both dates and confirms.
    // The result is null when no report of that name opened.
    const auto openFromDialog = [](dialogs::ReportCaller caller, const char* name) {
        DateRangeDialog* dialog = DateRangeDialog::open(caller);
        dialog->startBox()->setDateText("01/05/2024");
        dialog->endBox()->setDateText("31/05/2024");
        dialog->openReport();
        return test::report(name);
    };
    ReportWindow* w = openFromDialog(dialogs::ReportCaller::GstRegister, "FRMSLR4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w, 2).mid(0, 4), QStringList({"", "    1", "    2", ""}));
    EXPECT_TRUE(w->label("LBLHD3")->text().endsWith("01/04/2024 TO 31/03/2025"));
    EXPECT_EQ(RegisterHubWindow::find(), nullptr) << "no hidden hub is made";
    test::OpenedExports exports;
    EXPECT_EQ(w->button("Command1")->text(), "PRINT");
    w->button("Command1")->click();
    const exchange::Sheet sheet = exports.last();
    EXPECT_TRUE(exports.paths.last().contains("/exports/QV21 "));
    EXPECT_EQ(sheet.cell(2, 3).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(3, 3).text, "BILL WISE SALE DETAILS FROM  01/04/2024 TO 31/03/2025")
        << "a closed hub's working year and SALE";
    // The sheet carries the grid from row 6, so grid row n stands in sheet row n + 6 and the
    // heading row 0 in row 6. Text in the first column gains a leading blank.
    EXPECT_EQ(sheet.cell(6, 1).text, " DATE");

    ReportWindow* hsn = openFromDialog(dialogs::ReportCaller::HsnRegister, "FRMSLR15");
    ASSERT_NE(hsn, nullptr);
    // One pen from each bill, 1 + 1, falls under a single code, so the summary gives 2 in one row.
    EXPECT_EQ(hsn->grid()->text(1, 3), "2") << "both bills' pens";
    hsn->close();
    w->close();

    // An open hub's June, whatever the dialog's May.
    RegisterHubWindow* hub = openHub();
    // Only the start is moved. The end stays 31/03/2025, so bill 2 of 2 June remains, bill 1 of 2
    // May drops out, and the pens fall from 2 to 1.
    hub->controls().start.setDateText("01/06/2024");
    w = openFromDialog(dialogs::ReportCaller::GstRegister, "FRMSLR4");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(column(w, 2).mid(0, 3), QStringList({"", "    2", ""}));
    hsn = openFromDialog(dialogs::ReportCaller::HsnRegister, "FRMSLR15");
    ASSERT_NE(hsn, nullptr);
    EXPECT_EQ(hsn->grid()->text(1, 3), "1") << "June's pen";
}

// Both registers number their grid's 4999 rows, however few rows the period fills.
TEST(RegisterGrids, NumberAllTheirRowsBelowAShortFill)
{
    // With no bills the two grids end at different rows: the bill-wise one still has its TOTAL in
    // row 3 and END in row 4, the code-wise one has END in row 3.
    for (const auto& [button, name, endRow] :
         {std::tuple{"Command5", "FRMSLR4", 4}, std::tuple{"CMD_HSN", "FRMSLR15", 3}}) {
        Registers r;
        RegisterHubWindow* hub = openHub();
        ReportWindow* w = fromHub(hub, button, name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->grid()->text(endRow, 1), "END") << name;
        // 5000 rows include the heading row 0, so the last numbered row is 4999. The first row
        // after END and the last row are both checked, which catches numbering that stops at the
        // fill.
        EXPECT_EQ(w->grid()->rows(), 5000) << name;
        for (int row : {endRow + 1, 4999})
            EXPECT_EQ(w->grid()->text(row, 0).trimmed(), QString::number(row))
                << name << " " << row;
        w->close();
        hub->close();
    }
}

// The summary for the return is every product's: an item left in the hub's box from an item
// report narrows nothing.
TEST(HsnRegisterWindow, ShowsTheHubsKindByCodeWhateverItemTheHubHoldsAndOpensNothing)
{
    // Each round builds its own data file and hub, so the item text is the only difference. All
    // three must give the same rows, including the one for the item that was not typed.
    for (const char* item : {"", "Pen", "Book"}) {
        Registers r;
        BillOpeners openers;
        r.account("Ravi Stores");
        for (const char* name : {"Pen", "Book"})
            addProduct(madeProduct(QString::fromLatin1(name).left(3), QString::fromLatin1(name)));
        // The pen is entered first but the rows come out by code, 4820 before 9608. The taxable
        // sums are 2 x 50 = 100 for the book and 2 x 6.25 = 12.5 for the pen.
        storeTyped(entry::kSalesReturnKind, {1, kRegisterDay, "Ravi Stores", "IGST"},
                   {{"Pen", 2, 6.25, 18}, {"Book", 2, 50, 18, 0, "4820"}});
        RegisterHubWindow* hub = openHub();
        choose(hub, "Option5");
        hub->controls().item.setFocus();
        type(item);
        ReportWindow* w = fromHub(hub, "CMD_HSN", "FRMSLR15");
        ASSERT_NE(w, nullptr) << item;
        EXPECT_EQ(w->windowTitle(), "HSN CODE WISE SALE REGISTER");
        EXPECT_EQ(column(w, 1), QStringList({"4820", "9608", "", "", "END"})) << item;
        EXPECT_EQ(w->grid()->text(1, 6), "100") << item;
        EXPECT_EQ(w->grid()->text(2, 6), "12.5") << "sums in plain number text";
        EXPECT_EQ(w->grid()->text(0, 7), "Integrated Tax Amount");
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(230, 230, 249));
        // The cursor enters cell (1, 2) and leaves it again. Its colour is then compared with that
        // of row 3 in the same column, which the cursor never visited here.
        w->grid()->setCurrentCell(1, 2);
        w->grid()->setCurrentCell(1, 3);
        EXPECT_EQ(w->grid()->cellColour(1, 2), w->grid()->cellColour(3, 2))
            << "a cell keeps its colour as the cursor comes and goes";
        enterOnRow(w, 1);
        EXPECT_TRUE(openers.opened.empty());
        test::OpenedExports exports;
        w->button("Command1")->click();
        const exchange::Sheet sheet = exports.last();
        EXPECT_EQ(sheet.cell(3, 3).text,
                  "HSN CODE WISE SALE RETURN DETAILS FROM  01/04/2024 TO 31/03/2025");
        EXPECT_EQ(sheet.cell(7, 1).text, " 4820");
        EXPECT_EQ(sheet.cell(8, 1).text, " 9608");
        EXPECT_EQ(sheet.cell(10, 1).text, " ") << "the empty rows before END";
        // END stands in grid row 5, which would be sheet row 11. The last sheet row is 10, so the
        // export stops before END but keeps the blank rows above it.
        EXPECT_EQ(sheet.rows.rbegin()->first, 10);
        w->close();
        hub->close();
    }
}

// Every listed button is paired with a fake window that counts its openings, and each must be
// opened exactly once. The fake lives for one round only, so the next button starts with its own.
TEST(RegisterHub, AButtonWhoseWindowIsNotBuiltSaysSo)
{
    Registers r;
    RegisterHubWindow* hub = openHub();
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "FRMIT_SALE_SU"}, {"Command6", "FRMBL_OS"},  {"Command8", "FRMPAY_SALE"},
        {"Command9", "FRMPTIT"},       {"Command7", "FRM_GRAPH"},
    };
    for (const auto& [button, window] : buttons) {
        FakeWindow fake(window);
        child<QPushButton>(hub, button)->click();
        EXPECT_EQ(fake.opened, 1) << button;
    }
    r.messages->clear();
    // An empty opener stands for a window that has none registered. set returns the real one,
    // which goes back straight after the click and before the check, so a failed expectation
    // cannot leave it missing for later tests.
    WindowOpeners::Opener old = WindowOpeners::set(QStringLiteral("FRMBL_OS"), {});
    hub->controls().outstanding.click();
    WindowOpeners::set(QStringLiteral("FRMBL_OS"), old);
    EXPECT_EQ(r.messages->texts(), QStringList({QString::fromLatin1(kNotBuilt)}));
}

// Uses SaleBooks and saves a full bill instead of typed rows, because Enter goes on to open the
// sale window itself on the stored bill. The session dates are set here since the Registers
// fixture is not in play.
TEST(GstRegisterWindow, EnterOnASaleRowOpensTheSaleWindowOnThatBill)
{
    SaleBooks books;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    ASSERT_TRUE(books.save(saleBill(40000, {saleLine("Pen", 2, 50, 18)}, "IGST")).saved);
    openGstRegister();
    ReportWindow* w = test::report("FRMSLR4");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    // The number is shown behind four blanks. Enter has to reach bill 40000 all the same, a number
    // too large for a signed 16-bit value.
    EXPECT_EQ(w->grid()->text(2, 2), "    40000");
    enterOnRow(w, 2);
    QWidget* sale = shownWindow("FRMNKOTO");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(shownNumberBox("FRMNKOTO"), "40000");
    EXPECT_NE(test::report("FRMSLR4"), nullptr) << "the register stays";
}

// RICE has stock but no movement, yet it keeps its row beside SOAP. The quantity adds the line's
// 10 and its further 2 to make 12, while the amount counts the 10 alone: 10 x 24 = 240.
TEST(ItemSummaryWindow, TheHubsTypeAndPartyAndEnterOpensTheProductsLedger)
{
    Registers r;
    for (const char* name : {"RICE", "SOAP"}) {
        addProduct(madeProduct(QString::fromLatin1(name).left(3), QString::fromLatin1(name)));
        addBatch(r.file, QString::fromLatin1(name), QStringLiteral("B1"), 100);
    }
    r.gupta();
    storeTyped(entry::kStockOutKind, {3, kRegisterDay, "Gupta Traders"}, {{"SOAP", 10, 24, 0, 2}});
    RegisterHubWindow* hub = openHub();
    choose(hub, "Option4");
    ReportWindow* w = fromHub(hub, "Command1", "FRMIT_SALE_SU");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "STOCK STATEMENTS");
    EXPECT_EQ(w->label("LBLHD1")->text(), "ITEM WISE SUMMERY");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01-Apr-2024 TO 31-Mar-2025");
    // The hub's party box was left empty, so nothing follows CLIENT after the 190 blanks.
    EXPECT_EQ(w->label("LBLHD3")->text(), QString(190, u' ') + "CLIENT ");
    EXPECT_EQ(column(w, 1), QStringList({"RICE", "SOAP", "", "TOTAL", "", "END"}));
    EXPECT_EQ(w->grid()->text(2, 3), "12");
    EXPECT_EQ(w->grid()->text(4, 4), "240");

    // The row is not examined: whatever column 1 holds is the ledger's product.
    enterOnRow(w, 4);
    ReportWindow* ledger = ReportWindow::find("FRMSTLED");
    ASSERT_NE(ledger, nullptr) << "the TOTAL row opens the ledger of \"TOTAL\"";
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : TOTAL "));
    ledger->close();
    // The first ledger has to be destroyed before the next Enter, otherwise the lookup by name
    // could return it with TOTAL still in its heading.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    enterOnRow(w, 2);
    ledger = ReportWindow::find("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : SOAP "));
    EXPECT_EQ(ledger->grid()->text(0, 5), "QTY. IN ( PCS ) ") << "in the row's unit";
}

// The first load and the rebuild after a product is picked lay out their total row differently:
// the load puts the word TOTAL in column 3, the rebuild puts it in column 2 and the summed
// quantity in column 3.
TEST(PartyItemSaleWindow, TheHubsSalesByPartyAndAProductPickedRebuildsIt)
{
    Registers r;
    for (const char* name : {"RICE", "SOAP"}) {
        addProduct(madeProduct(QString::fromLatin1(name).left(3), QString::fromLatin1(name)));
        addBatch(r.file, QString::fromLatin1(name), QStringLiteral("B1"), 100);
    }
    r.gupta();
    storeTyped(entry::kSaleKind, {3, kRegisterDay, "Gupta Traders"},
               {{"RICE", 4, 25, 0}, {"SOAP", 4, 25, 0}});
    RegisterHubWindow* hub = openHub();
    ReportWindow* w = fromHub(hub, "Command9", "FRMPTIT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "PARTY WISE PRODUCT WISE SALE");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALES VOUCHER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01-Apr-2024 TO 31-Mar-2025");
    EXPECT_EQ(column(w, 1), QStringList({"Gupta Traders", "", "", "", "END"}));
    // Two lines of 4 x 25 make 200.00. Rows 1 and 2 are the products, row 3 is blank, row 4 is the
    // total and row 5 END; the party's name stands on its first row only.
    EXPECT_EQ(w->grid()->text(4, 4), "200.00");
    EXPECT_EQ(w->grid()->text(4, 3), "TOTAL") << "the load's TOTAL stands in column 3";

    QLineEdit* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // "oa" sits in the middle of SOAP and nowhere in RICE, so the pick shows that the box matches
    // inside a name and ignores case. The rebuild then leaves one line: quantity 4.00, amount
    // 100.00.
    type("oa");
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "SOAP");
    EXPECT_EQ(column(w, 2), QStringList({"SOAP", "", "TOTAL", ""}));
    EXPECT_EQ(w->grid()->text(3, 4), "100.00");
    EXPECT_EQ(w->grid()->text(3, 3), "4.00") << "the rebuild totals the quantity";
    enterOnRow(w, 1);
    EXPECT_EQ(shownWindow("FRMNKOTO"), nullptr) << "its rows open nothing";
    keyOnCell(w, 3, 4, Qt::Key_Return);
    EXPECT_EQ(w->grid()->row(), 3);
    EXPECT_EQ(w->grid()->col(), 1) << "Enter only goes to the row's first column";

    // Puts the cursor away from the first cell again, so that F2 has to move it and cannot pass
    // because it was already there.
    w->grid()->setCurrentCell(3, 4);
    box->setFocus();
    press(Qt::Key_F2);
    EXPECT_EQ(w->grid()->row(), 1);
    EXPECT_EQ(w->grid()->col(), 1);
    EXPECT_TRUE(w->grid()->hasFocus()) << "F2 goes to the grid's first cell";
}

TEST(PartyItemSaleWindow, F3InTheProductBoxOpensTheAccountMaster)
{
    Registers r;
    RegisterHubWindow* hub = openHub();
    ReportWindow* w = fromHub(hub, "Command9", "FRMPTIT");
    ASSERT_NE(w, nullptr);
    w->controls().nameBox->setFocus();
    press(Qt::Key_F3);
    EXPECT_NE(Windows::find<AccountMasterWindow>(), nullptr);
}

// The sheet has two layouts. A window filled for sale gets the company in row 1 and the letter's
// line in row 10 with no title in row 3; another type gets the title in row 3 and no company in
// row 1. The grid starts in row 12 in both.
TEST(PartyItemSaleWindow, ExportsUnderTheKeroseneLetterForSaleAndTheItemTitleOtherwise)
{
    // each export under the type its window was filled for, whatever the hub holds at the click
    Registers r;
    r.gupta();
    storeTyped(entry::kSaleKind, {3, kRegisterDay, "Gupta Traders"}, {{"SOAP", 4, 25, 0}});
    test::OpenedExports exports;
    RegisterHubWindow* hub = openHub();
    ReportWindow* w = fromHub(hub, "Command9", "FRMPTIT");
    ASSERT_NE(w, nullptr);
    w->button("Command1")->click();
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(1, 2).text, "Ganesh Stores");
    EXPECT_EQ(sheet.cell(10, 1).text, "List of Kerosene Oil sold on  01/04/2024");
    EXPECT_EQ(sheet.cell(12, 1).text, " NAME OF PARTY");
    EXPECT_EQ(sheet.cell(13, 1).text, " Gupta Traders");
    EXPECT_EQ(sheet.cell(2, 3).text, "");

    choose(hub, "Option7");
    w->button("Command1")->click();
    EXPECT_EQ(exports.last().cell(10, 1).text, "List of Kerosene Oil sold on  01/04/2024")
        << "filled for sale, it exports the sale";
    w->close();
    // The hub already holds purchase, but the first window keeps its sale fill. Only a new window
    // takes the new type, so the old one is destroyed before the button is clicked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = fromHub(hub, "Command9", "FRMPTIT");
    ASSERT_NE(w, nullptr);
    choose(hub, "Option1");
    w->button("Command1")->click();
    sheet = exports.last();
    EXPECT_EQ(sheet.cell(1, 2).text, "");
    EXPECT_EQ(sheet.cell(3, 3).text,
              "BILL WISE ITEM WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(sheet.cell(12, 1).text, " NAME OF PARTY") << "the grid from row 12 all the same";
}

// The title is set in by 50 blanks in the first column and the client follows in row 4, taken from
// the party picked on the hub. With no client the window's own heading ends after the word, as the
// summary test above shows.
TEST(ItemSummaryWindow, ExportsUnderTheStatementTitleWithItsClient)
{
    Registers r;
    test::OpenedExports exports;
    r.gupta();
    RegisterHubWindow* hub = openHub();
    hub->controls().party.setFocus();
    type("gupta");
    press(Qt::Key_Return);
    ReportWindow* w = fromHub(hub, "Command1", "FRMIT_SALE_SU");
    ASSERT_NE(w, nullptr);
    w->button("Command2")->click();
    const exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(3, 1).text,
              QString(50, u' ') + "ITEM WISE SUMMERY FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(sheet.cell(4, 1).text, "CLIENT : Gupta Traders");
    EXPECT_EQ(sheet.cell(6, 1).text, " ITEM DETAILS");
}

// Calls the print directly with a recording output, so the pages can be read as text. The total is
// 1250.50 + 100.00, shown with a thousands comma as 1,350.50.
TEST(ItemDetailsPrint, TheHubsLinesOnRptitemWithTheirTotal)
{
    Registers r;
    r.gupta();
    for (auto [number, amount] : {std::pair{4, 1250.5}, std::pair{9, 100.0}})
        storeTyped(entry::kSaleKind, {number, kRegisterDay, "Gupta Traders"},
                   {{"SOAP", 1, amount, 0}});
    RegisterHubWindow* hub = openHub();
    ASSERT_NE(&hub->controls().itemDetails, nullptr);
    EXPECT_EQ(hub->controls().itemDetails.text(), "ITEM WISE DETAILS");
    RecordingOutput output;
    printItemDetails(output);
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.captions[0], "ITEM WISE DETAILS");
    const QStringList texts = pageTexts(output.previewed[0]);
    EXPECT_TRUE(texts.contains("Ganesh Stores"));
    EXPECT_TRUE(texts.contains("ITEM WISE SALE FROM 01/04/2024 TO  31/03/2025"));
    EXPECT_TRUE(texts.contains("15/06/2024"));
    EXPECT_TRUE(texts.contains("TOTAL"));
    EXPECT_TRUE(texts.contains("1,350.50")) << texts.join('|').toStdString();

    choose(hub, "Option3");
    // The same output is used again, so a count still at 1 means the second call previewed
    // nothing. It must also stay silent: a kind without details is passed over without a message.
    printItemDetails(output);
    EXPECT_EQ(output.previewed.size(), 1u) << "STOCK JOURNAL IN has no details";
    EXPECT_TRUE(r.messages->texts().isEmpty());
}

// The hub's party box as typed: blanks (one, or the two of the party list's first entry) name
// a party no bill carries, so the register lists no bill and the details print nothing.
TEST(ItemDetailsPrint, AHubPartyOfBlanksListsNoBill)
{
    for (const char* party : {" ", "  "}) {
        Registers r;
        r.gupta();
        storeTyped(entry::kSaleKind, {4, kRegisterDay, "Gupta Traders", "IGST"},
                   {{"SOAP", 1, 100, 5}});
        RegisterHubWindow* hub = openHub();
        hub->controls().party.setFocus();
        type(party);
        ReportWindow* w = fromHub(hub, "Command5", "FRMSLR4");
        ASSERT_NE(w, nullptr);
        // With the bill listed, TOTAL would stand in row 4. In row 3 it shows that the blanks were
        // used as a party name and not trimmed to mean every party.
        EXPECT_EQ(w->grid()->text(3, 1), "TOTAL") << "no bill row";
        RecordingOutput output;
        printItemDetails(output);
        EXPECT_TRUE(output.previewed.empty()) << int(strlen(party));
        w->close();
        hub->close();
    }
}

// The bars follow the working year, April first, so June is index 2. The bill of 1000 with 18% tax
// counts as 1,180.00, and a month without sales shows its bare name.
TEST(GraphWindow, TheYearsSalesOrPurchasesForTheHubsPartyAndProduct)
{
    Registers r;
    r.gupta();
    storeTyped(entry::kSaleKind, {4, kRegisterDay, "Gupta Traders"}, {{"SOAP", 1, 1000, 18}});
    RegisterHubWindow* hub = openHub();
    hub->controls().graph.click();
    auto* graph = Windows::find<GraphWindow>();
    ASSERT_NE(graph, nullptr);
    waitActive(graph);
    EXPECT_EQ(graph->windowTitle(), "GRAPH");
    EXPECT_TRUE(graph->controls().sale.isChecked());
    QChart* chart = graph->chartView()->chart();
    EXPECT_EQ(chart->title(), "");
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 12);
    EXPECT_EQ(bars->barSets()[2]->label(), "June Amount  Rs.1,180.00/=");
    EXPECT_EQ(bars->barSets()[3]->label(), "July");
    EXPECT_EQ(graph->controls().amount.text(), "TOTAL AMOUNT = Rs.1,180.00");

    graph->controls().pie.click();
    // The series is fetched from the chart again because the click replaced the bars with a pie,
    // so the earlier bars pointer must not be used from here on.
    auto* pie = qobject_cast<QPieSeries*>(chart->series()[0]);
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->count(), 12);
    graph->controls().purchase.click();
    EXPECT_EQ(graph->controls().amount.text(), "") << "no purchase: no total";
}

// The graph's mode follows the hub's party box: a box counts as empty only when it holds
// nothing, so a blank typed there draws the party graph under its title, and no bill matches it.
TEST(GraphWindow, AHubPartyBoxOfBlanksTakesThePartyModeAndItsTitle)
{
    Registers r;
    r.gupta();
    storeTyped(entry::kSaleKind, {4, kRegisterDay, "Gupta Traders"}, {{"SOAP", 1, 1000, 18}});
    // The title joins "PARTY : " and the box's text, so one blank gives two blanks at the end. No
    // bill has a party named by a blank, so June loses its amount and the total line is empty.
    const struct {
        const char* keys;  // typed into the hub's party box
        const char* shown;
        const char* title;
        const char* june;  // June's legend
        const char* total;
    } cases[] = {
        {"", "", "", "June Amount  Rs.1,180.00/=", "TOTAL AMOUNT = Rs.1,180.00"},
        {" ", " ", "PARTY :  ", "June", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.shown + "]");
        RegisterHubWindow* hub = openHub();
        auto* party = &hub->controls().party;
        party->setFocus();
        for (QChar k : QString::fromLatin1(c.keys)) {
            if (k == u'\n')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(k));
        }
        ASSERT_EQ(party->text(), c.shown);
        hub->controls().graph.click();
        auto* graph = Windows::find<GraphWindow>();
        ASSERT_NE(graph, nullptr);
        waitActive(graph);
        QChart* chart = graph->chartView()->chart();
        EXPECT_EQ(chart->title(), c.title);
        ASSERT_EQ(chart->series().size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->count(), 12);
        EXPECT_EQ(bars->barSets()[2]->label(), c.june);
        EXPECT_EQ(graph->controls().amount.text(), c.total);
        // Closes the hub and the graph together and destroys them, so the next case finds its own
        // graph and starts with an empty party box.
        Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The item windows stand where they are placed, on lavender behind their headings, each time
// they become active again; their grids number every row, however few the report fills.
TEST(ItemWindows, ComeBackToTheirPlaceOnLavenderAndNumberAllTheirRows)
{
    Registers r;
    RegisterHubWindow* hub = openHub();
    // Sizes are in twips and pass through pxSize. The row counts include the heading row, so the
    // last number shown is 999 or 4999. The profit window is opened by its own function, the other
    // two by their hub buttons.
    const struct {
        const char* name;
        std::function<void()> open;
        QSize size;
        int rows;
    } cases[] = {
        {"FRMIT_SALE_SU", [hub] { hub->controls().itemSummary.click(); }, pxSize(18000, 10000),
         1000},
        {"FRMPTIT", [hub] { hub->controls().partyItems.click(); }, pxSize(20500, 10000), 5000},
        {"FRMIT_PROF", [] { openItemProfit(); }, pxSize(20000, 10000), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ReportWindow* w = test::report(c.name);
        ASSERT_NE(w, nullptr);
        waitActive(w);
        placeAfterReturn(*w);
        EXPECT_EQ(w->frameGeometry(), QRect(QPoint(px(100), px(600)), c.size));
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(230, 230, 249));
        EXPECT_EQ(w->label("LBLHD1")->palette().color(QPalette::Window), QColor(230, 230, 249));
        EXPECT_EQ(w->grid()->rows(), c.rows);
        EXPECT_EQ(w->grid()->text(c.rows - 1, 0).trimmed(), QString::number(c.rows - 1));
        w->close();
    }
}

// A bill's tax shows in both registers and their exports under the tax kind its entry read
// from its type: a type beginning "IGST" in the IGST columns, any other (a shop's "GST SALE")
// in the CGST/SGST ones.
TEST(RegisterExports, ABillsTaxShowsUnderTheKindItsEntryReadFromItsType)
{
    // 1000 at 18% gives 180 of IGST, or 90 and 90 when split. The bill-wise grid repeats the
    // taxable 1000 for each half of the split; for IGST it has one pair, then OTHER CHARGES of 0,
    // and no column 9. The code-wise grid has the taxable value once and leaves unused taxes
    // blank.
    const struct {
        const char* type;
        // The bill-wise register's columns 6 to 9: an IGST bill's two rate columns are
        // followed by its OTHER CHARGES.
        QStringList billCells;
        QStringList codeCells;  // the HSN-wise one's taxable value and its three taxes
    } cases[] = {
        {"GST SALE", {"1000", "90", "1000", "90"}, {"1000", "", "90", "90"}},
        {"SGST SALE", {"1000", "90", "1000", "90"}, {"1000", "", "90", "90"}},
        {"IGST SALE", {"1000", "180", "0", ""}, {"1000", "180", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Registers r;
        r.account("Ravi Stores");
        storeTyped(entry::kSaleKind, {1, kRegisterDay, "Ravi Stores", c.type},
                   {{"Pen", 1, 1000, 18}});
        RegisterHubWindow* hub = openHub();
        // The bill-wise register has a blank row before its first bill, so its data is in row 2;
        // the code-wise one begins in row 1.
        for (const auto& [button, name, row, cells] :
             {std::tuple{"Command5", "FRMSLR4", 2, c.billCells},
              std::tuple{"CMD_HSN", "FRMSLR15", 1, c.codeCells}}) {
            SCOPED_TRACE(name);
            ReportWindow* w = fromHub(hub, button, name);
            ASSERT_NE(w, nullptr);
            QStringList shown;
            for (int col = 6; col <= 9; ++col)
                shown << w->grid()->text(row, col);
            EXPECT_EQ(shown, cells);
            test::OpenedExports exports;
            w->button("Command1")->click();
            const exchange::Sheet sheet = exports.last();
            QStringList exported;
            // Sheet rows lie 6 below the grid's, so the bill is read from row 8 and the code from
            // row 7. Blanks are trimmed before the cells are compared with the grid's.
            for (int col = 6; col <= 9; ++col)
                exported << sheet.cell(6 + row, col).text.trimmed();
            EXPECT_EQ(exported, cells);
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        hub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
