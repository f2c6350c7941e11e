// The table bill window driven by keys: a bill typed from the item list, a bill merged from
// the table's open tickets, the save with its print, the recall, the reprint and the delete.
#include "ui/editions/restaurant/table_bill_window.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/table_tickets.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/registers/register_admin.h"
#include "print/fills/label_places_small.h"
#include "print/pdf_words.h"
#include "support/cheap_passwords.h"
#include "support/code_masters.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/page_texts.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/stored_masters.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/entry/order_window.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::TableBillWindow;

class TableBillWindowTest : public MasterWindowTest {
protected:
    CheapPasswords cheap;
    TableBillWindow* bill = nullptr;
    RecordingOutput output;

    TableBillWindowTest()
    {
        // A data file whose VAT per cent is 5, set where the shop sets it.
        EXPECT_EQ(test::told(registers::updateRegisterSettings(
                      test::workingBooks(), QStringLiteral("0"), QStringLiteral("Admin1"),
                      QStringLiteral("5"))),
                  QString());
        test::session().USER_TYPE = QStringLiteral("ADM");
        addPricedProduct("7", "TEA", 10, 5);
        addPricedProduct("8", "VADA", 20, 0);
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    }
    void open()
    {
        bill = TableBillWindow::open();
        bill->setPrintOutput(&output);
        activate(bill);
    }
    const TableBillWindow::Controls& ctl() const { return bill->controls(); }
    Grid* grid() const { return &ctl().grid; }
    static void press(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
    QStringList stored(const char* table)
    {
        return queryRows(file.db(), QStringLiteral("SELECT * FROM %1").arg(table));
    }
    // Every row of the bills and tickets.
    QStringList all() { return stored("SALES") + stored("DSALE") + stored("kot") + stored("TBL"); }
    // The table in the hidden table box, as a recall leaves it there; no key reaches the box.
    void tableInBox(const char* table) { ctl().table.setText(QString::fromLatin1(table)); }
    // Table 5's tickets merged by the window's merge, which no key runs; the focus goes to the
    // discount box.
    void merge()
    {
        tableInBox("5");
        bill->billcal();
        ASSERT_EQ(focusName(), "TXTDISP");
    }
    void recall(const char* number)
    {
        ctl().number.setFocus();
        retype(QString::fromLatin1(number));
        enter();
    }
    // The delete's question, naming today's bill.
    static QString deleteQuestion(qint64 number, const char* party, const char* net)
    {
        return QStringLiteral(
                   "ARE YOU SURE TO DELETE INVOICE\nBILL NO %1  DATE %2  PARTY %3  "
                   "NET %4")
            .arg(QString::number(number), QDate::currentDate().toString("dd/MM/yyyy"),
                 QString::fromLatin1(party), QString::fromLatin1(net));
    }
    void ticket(qint64 number, const char* item, double qty, double rate, double tax)
    {
        entry::Order o;
        o.number = number;
        o.date = QDate(2024, 6, 15);
        o.table = 5;
        o.staff = QStringLiteral("Ramu");
        entry::OrderLine l;
        l.ITEM = QString::fromLatin1(item);
        l.QTY = qty;
        l.RATE = rate;
        l.AMOUNT = qty * rate;
        l.TAX = tax;
        o.lines = {l};
        ASSERT_TRUE(
            entry::OrderStore(restaurant::kKotKind, test::workingBooks()).save(o, QString()).saved);
    }
};

// The table number is kept in a box the window never shows: the box and its label stay hidden,
// Tab and Enter go from the date past it to the party and from the party to the items, and Up
// in the party box, which would lead there, leaves the cursor where it is.
TEST_F(TableBillWindowTest, TheTableNumberBoxIsNeverShownNorReached)
{
    open();
    EXPECT_FALSE(ctl().table.isVisible());
    EXPECT_FALSE(ctl().tableCaption.isVisible());
    const struct {
        QLineEdit* from;
        Qt::Key key;
        const char* lands;
    } cases[] = {
        {&ctl().number, Qt::Key_Tab, "txtdt"},    {&ctl().date, Qt::Key_Tab, "TXTNAME"},
        {&ctl().date, Qt::Key_Return, "TXTNAME"}, {&ctl().party, Qt::Key_Tab, "MF2"},
        {&ctl().party, Qt::Key_Up, "TXTNAME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString() + " " +
                     QKeySequence(c.key).toString().toStdString());
        c.from->setFocus();
        key(c.key);
        EXPECT_EQ(focusName(), c.lands);
        EXPECT_FALSE(ctl().table.isVisible());
    }
}

// Esc in the party box is typed like any character: the party list shows and the key, which
// no name continues, is refused; nothing is asked and the window stays.
TEST_F(TableBillWindowTest, EscInThePartyBoxShowsThePartyListAndIsRefused)
{
    open();
    ctl().party.setFocus();
    for (const char* typed : {"", "ba"}) {
        SCOPED_TRACE(typed);
        type(QString::fromLatin1(typed));
        ctl().parties.hide();
        key(Qt::Key_Escape);
        EXPECT_TRUE(ctl().parties.isVisible());
        EXPECT_EQ(ctl().party.text(), typed);
        EXPECT_EQ(focusName(), "TXTNAME");
        EXPECT_TRUE(bill->isVisible());
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    }
    EXPECT_EQ(highlighted(&ctl().parties), "BALRAM");
}

TEST_F(TableBillWindowTest, ABillTypedFromTheItemListIsSavedPrintedAndCleared)
{
    open();
    EXPECT_EQ(bill->objectName(), "fmsale");
    EXPECT_EQ(bill->windowTitle(), "SALE ENTRY SYSTEM");
    EXPECT_EQ(ctl().number.text(), "1");
    EXPECT_EQ(ctl().vat.text(), "5");
    ctl().party.setFocus();
    enter();  // the party list on its first name
    enter();  // taken
    EXPECT_EQ(ctl().party.text(), "BALRAM");
    ASSERT_EQ(focusName(), "MF2");
    keys("T");
    enter();  // TEA from the list
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(grid()->text(1, c), (QStringList{"TEA", "1", "10", "10", "5"})[c - 1]) << c;
    keys("3");
    enter();
    EXPECT_EQ(grid()->text(1, 4), "30");
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "TXTDISP");
    keys("10\n");
    ASSERT_EQ(focusName(), "TXTTXP");
    messages->answer(true);  // PRINT INVOICE
    enter();
    EXPECT_EQ(shown(), QStringList{"PRINT INVOICE"});
    // 30 less 3 is 27, and 5% VAT on the taxed 30 is 1.50, 2 in whole rupees.
    EXPECT_EQ(
        queryRows(file.db(), QStringLiteral("SELECT BILL_NO, BILL_DT, TBL_NO, WT_NAME, GROSS, "
                                            "discp, DISCOUNT, SV_AMT, NET_AMOUNT FROM DSALE")),
        QStringList{QStringLiteral("1|%1||BALRAM|30|10|3|2|29")
                        .arg(QDate::currentDate().toString(Qt::ISODate))});
    ASSERT_EQ(output.printed.size(), 1u);
    const QStringList printed = pageTexts(output.printed[0]);
    EXPECT_TRUE(printed.contains("TEA"));
    EXPECT_TRUE(printed.contains("29.00"));
    EXPECT_EQ(ctl().number.text(), "2");
    EXPECT_EQ(grid()->text(1, 1), QString());
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_F(TableBillWindowTest, APickedItemShowsItsPriceAndATypedFigureAddsATenthBeforeTheRupee)
{
    addPricedProduct("9", "ROTI", 12.5, 0);
    open();
    ctl().party.setFocus();
    enter();
    enter();
    ASSERT_EQ(focusName(), "MF2");
    keys("R");
    enter();  // ROTI from the list: the amount is the price as it stands
    EXPECT_EQ(grid()->text(1, 4), "12.5");
    keys("1");
    enter();  // the quantity confirmed: 12.5 and a tenth, made whole
    EXPECT_EQ(grid()->text(1, 4), "13");
    EXPECT_EQ(ctl().total.text(), "13") << "the plain total while lines are typed";
    EXPECT_EQ(ctl().discount.text(), "") << "the footer is left alone until it is reached";
    struct Case {
        const char *qty, *rate, *amount;
    } cases[] = {{"1", "12.4", "12"}, {"1", "13.4", "13"}, {"1", "2.4", "3"}, {"2", "12.45", "25"}};
    int row = 1;
    for (const Case& c : cases) {
        ++row;
        grid()->setCurrentCell(row, 2);
        keys(c.qty);
        enter();
        keys(c.rate);
        enter();
        EXPECT_EQ(grid()->text(row, 4), c.amount) << c.qty << " x " << c.rate;
    }
}

// A typed quantity or rate stands in its cell as typed; the amount is worked out from the
// number it begins with.
TEST_F(TableBillWindowTest, ATypedQuantityOrRateStandsAsTypedBesideItsAmount)
{
    open();
    ctl().party.setFocus();
    enter();
    enter();
    ASSERT_EQ(focusName(), "MF2");
    keys("T");
    enter();  // TEA at 10
    struct Case {
        int col;
        const char *typed, *qty, *rate, *amount;
    } cases[] = {{2, "2 pcs", "2 pcs", "10", "20"},
                 {2, "pcs", "pcs", "10", "0"},
                 {2, "2.0", "2.0", "10", "20"},
                 {3, "12.50", "2.0", "12.50", "25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        grid()->setCurrentCell(1, c.col);
        grid()->setFocus();
        keys(c.typed);
        enter();
        EXPECT_EQ(grid()->text(1, 2), c.qty);
        EXPECT_EQ(grid()->text(1, 3), c.rate);
        EXPECT_EQ(grid()->text(1, 4), c.amount);
    }
}

// The lines' grid: its heading row and number column green, its cells a pale yellow; the cell
// the cursor enters turns red, and every cell it leaves, or stands on when the grid loses the
// focus, keeps a paler yellow.
TEST_F(TableBillWindowTest, TheGridPaintsTheCellsTheCursorLeavesAndStandsOnWhenLeft)
{
    const QString fixed = QColor(0, 255, 0).name(), cells = QColor(255, 255, 192).name(),
                  entered = QColor(255, 100, 100).name(), left = QColor(255, 255, 200).name();
    open();
    Grid* g = grid();
    auto colour = [g](int row, int col) { return g->cellColour(row, col).name(); };
    EXPECT_EQ(g->fixedCellColour().name(), fixed);
    EXPECT_EQ(colour(0, 1), fixed) << "the heading row";
    EXPECT_EQ(colour(7, 0), fixed) << "the line numbers";
    EXPECT_EQ(colour(7, 2), cells);
    ctl().party.setFocus();
    enter();
    enter();  // the party taken: the cursor on line 1's item cell
    ASSERT_EQ(focusName(), "MF2");
    key(Qt::Key_Right);
    EXPECT_EQ(colour(1, 1), left) << "the cell left";
    EXPECT_EQ(colour(1, 2), entered);
    key(Qt::Key_Down);
    EXPECT_EQ(colour(1, 2), left);
    EXPECT_EQ(colour(2, 2), entered);
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "TXTDISP");
    EXPECT_EQ(colour(2, 2), left) << "the current cell as the grid loses the focus";
    EXPECT_EQ(colour(3, 2), cells) << "a cell the cursor never reached";
}

// The lines are the rows down to the first without an amount: a row with an amount and no item
// or no quantity is a line of the bill with what it holds, counted and stored; rows below the
// first without an amount are not the bill's.
TEST_F(TableBillWindowTest, ARowWithAnAmountAndNoItemIsALineOfTheBill)
{
    open();
    ctl().party.setFocus();
    enter();
    enter();  // BALRAM
    ASSERT_EQ(focusName(), "MF2");
    keys("T");
    enter();  // TEA, 1 at 10
    // Row 2 an amount alone; row 3 left empty; row 4 a rate and an amount below that gap.
    const struct {
        int row, col;
        const char* text;
    } typed[] = {{2, 4, "40"}, {4, 3, "20"}, {4, 4, "20"}};
    for (const auto& t : typed) {
        grid()->setCurrentCell(t.row, t.col);
        grid()->setFocus();
        keys(QString::fromLatin1(t.text));
        enter();
    }
    EXPECT_EQ(ctl().total.text(), "50")
        << "the amount without an item counts, the row below the gap not";
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "TXTDISP");
    enter();
    ASSERT_EQ(focusName(), "TXTTXP");
    messages->answer(false);  // PRINT INVOICE
    enter();
    EXPECT_EQ(shown(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(queryRows(file.db(),
                        QStringLiteral("SELECT SL, ICODE, ITEM, QTY, RATE, AMOUNT, TAX FROM SALES "
                                       "ORDER BY SL")),
              (QStringList{"1|0|TEA|1|10|10|5", "2|0||0|0|40|0"}));
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT GROSS FROM DSALE")), QStringList{"50"});
    recall("1");
    EXPECT_EQ(grid()->text(2, 4), "40") << "the bill read back keeps its line without an item";
}

// The number, discount and VAT boxes turn red with the focus and white again as soon as their
// text changes, before they are left.
TEST_F(TableBillWindowTest, TheNumberDiscountAndVatBoxesWhitenOnAChange)
{
    open();
    for (QLineEdit* box : {&ctl().number, &ctl().discount, &ctl().vat}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(ui::FocusPaint::colour(box).name(), QColor(255, 100, 100).name());
        keys("5");
        EXPECT_EQ(ui::FocusPaint::colour(box).name(), QColor(Qt::white).name());
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(TableBillWindowTest, TheTablesOpenTicketsBecomeTheBillAndAreMarkedBilled)
{
    ticket(1, "TEA", 2, 10, 5);
    ticket(2, "TEA", 1, 10, 5);
    open();
    merge();
    EXPECT_EQ(grid()->text(1, 1), "TEA");
    EXPECT_EQ(grid()->text(1, 2), "3");
    EXPECT_EQ(grid()->text(1, 4), "30");
    EXPECT_EQ(ctl().party.text(), "Ramu");
    keys("\n");
    messages->answer(false);
    enter();
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT KOT_NO, BLR, BILL_NO FROM kot")),
              (QStringList{"1|1|1", "2|1|1"}));
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT BNR FROM TBL WHERE TBL_NO = 5")).toInt(), 0);

    // Recalled by its number, reprinted from the store, then deleted: its tickets stay billed
    // under its number, the table stays closed and the window goes on showing the bill.
    messages->clear();
    ctl().number.setFocus();
    retype("1");
    enter();
    EXPECT_EQ(grid()->text(1, 1), "TEA");
    EXPECT_EQ(ctl().table.text(), "5");
    press(ctl().reprint);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_TRUE(pageTexts(output.printed[0]).contains("5"));
    EXPECT_EQ(ctl().number.text(), "2") << "the reprint clears for the next bill";
    press(ctl().reprint);
    EXPECT_EQ(shown(), QStringList{"BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"});

    messages->clear();
    ctl().number.setFocus();
    retype("1");
    enter();
    test::session().USER_TYPE =
        QString();           // a counter clerk: the table bill's DELETE asks nobody's type
    messages->answer(true);  // ARE YOU SURE TO DELETE INVOICE
    press(ctl().remove);
    // 30 and 5% VAT on it, 2 in whole rupees.
    EXPECT_EQ(shown(), (QStringList{deleteQuestion(1, "Ramu", "32.00"),
                                    "BILL HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT KOT_NO, BLR, BILL_NO FROM kot")),
              (QStringList{"1|1|1", "2|1|1"}));
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT BNR FROM TBL WHERE TBL_NO = 5")).toInt(), 0);
    EXPECT_TRUE(stored("SALES").isEmpty());
    EXPECT_TRUE(stored("DSALE").isEmpty());
    EXPECT_EQ(ctl().number.text(), "1");
    EXPECT_EQ(grid()->text(1, 1), "TEA");
    EXPECT_EQ(grid()->text(1, 4), "30");
    EXPECT_EQ(ctl().party.text(), "Ramu");
    EXPECT_EQ(ctl().table.text(), "5");
}

// Tickets that cannot be read, missing or failing part way, are told and merge nothing: never
// part of them as the table's bill, never as a table with no ticket.
TEST_F(TableBillWindowTest, OpenTicketsThatCannotBeReadAreToldAndMergeNothing)
{
    ticket(1, "TEA", 2, 10, 5);
    ticket(2, "VADA", 1, 20, 0);
    open();
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        const QStringList before = all();
        messages->clear();
        {
            test::HiddenTable hidden(file, "kot", /*yearTable=*/false, partWay);
            tableInBox("5");
            bill->billcal();
        }
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(
            shown()[0].startsWith(QString::fromLatin1(restaurant::kOpenTicketsUnreadable) + u'\n'))
            << shown()[0].toStdString();
        EXPECT_EQ(grid()->text(1, 1), "") << "no line merged";
        EXPECT_EQ(ctl().party.text(), "") << "no waiter taken";
        EXPECT_EQ(all(), before);
    }
    messages->clear();
    merge();
    EXPECT_EQ(grid()->text(1, 1), "TEA") << "read whole again, both tickets merge";
    EXPECT_EQ(grid()->text(2, 1), "VADA");
}

// By keys on a data file whose VAT per cent is 5: the table's tickets of TEA at 10 and at 12
// are billed on two lines at what they charged, a bill typed by hand under the table, which has
// no open ticket left, is saved as typed, and the day's bills charge the ticket rows they mark.
TEST_F(TableBillWindowTest, TheDaysTableBillsChargeWhatTheirTicketsCharged)
{
    ticket(1, "TEA", 1, 10, 5);
    ticket(2, "TEA", 1, 12, 5);
    open();
    EXPECT_EQ(ctl().vat.text(), "5") << "the data file's VAT per cent";
    merge();
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(grid()->text(1, c), (QStringList{"TEA", "1", "10", "10", "5"})[c - 1]) << c;
        EXPECT_EQ(grid()->text(2, c), (QStringList{"TEA", "1", "12", "12", "5"})[c - 1]) << c;
    }
    EXPECT_EQ(grid()->text(3, 1), QString());
    EXPECT_EQ(ctl().total.text(), "22");
    enter();  // to the VAT box
    ASSERT_EQ(focusName(), "TXTTXP");
    EXPECT_EQ(ctl().vat.text(), "5");
    messages->answer(false);  // PRINT INVOICE
    enter();
    // 5% of 22 is 1.10, 1 in whole rupees.
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT BILL_NO, TBL_NO, GROSS, SV_AMT, "
                                                  "NET_AMOUNT, TX_PER FROM DSALE")),
              QStringList{"1|5|22|1|23|5"});
    EXPECT_EQ(ctl().vat.text(), "5") << "the next bill starts at the file's per cent";

    // The next bill typed by hand, then put under table 5.
    messages->clear();
    ctl().party.setFocus();
    enter();
    enter();
    ASSERT_EQ(focusName(), "MF2");
    keys("V");
    enter();  // VADA from the list
    keys("2");
    enter();
    ASSERT_EQ(grid()->text(1, 4), "40");
    tableInBox("5");
    bill->billcal();
    EXPECT_EQ(shown(), QStringList{restaurant::kNoOpenTicket});
    EXPECT_EQ(focusName(), "TXTDISP");
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(grid()->text(1, c), (QStringList{"VADA", "2", "20", "40"})[c - 1]) << c;
    // The grid still takes a line.
    grid()->setFocus();
    grid()->setCurrentCell(2, 1);
    keys("T");
    enter();  // TEA from the list
    ASSERT_EQ(grid()->text(2, 1), "TEA");
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "TXTDISP");
    messages->clear();
    enter();  // to the VAT box
    messages->answer(false);
    enter();
    EXPECT_EQ(shown(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT BILL_NO, TBL_NO, WT_NAME, ITEM, QTY, "
                                                  "RATE, AMOUNT FROM SALES ORDER BY BILL_NO, SL")),
              (QStringList{"1|5|Ramu|TEA|1|10|10", "1|5|Ramu|TEA|1|12|12",
                           "2|5|BALRAM|VADA|2|20|40", "2|5|BALRAM|TEA|1|10|10"}));
    // 5% VAT on the taxed 10 is 0.50, 1 in whole rupees.
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT BILL_NO, GROSS, SV_AMT, NET_AMOUNT "
                                                  "FROM DSALE WHERE BILL_NO = 2")),
              QStringList{"2|50|1|51"});

    // Every bill that marks ticket rows charges exactly their amounts.
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT BILL_NO, SUM(AMOUNT) FROM SALES WHERE "
                                                  "BILL_NO IN (SELECT BILL_NO FROM kot WHERE "
                                                  "BLR = 1) GROUP BY BILL_NO")),
              queryRows(file.db(), QStringLiteral("SELECT BILL_NO, SUM(AMOUNT) FROM kot WHERE "
                                                  "BLR = 1 GROUP BY BILL_NO")));
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT KOT_NO, BLR, BILL_NO FROM kot")),
              (QStringList{"1|1|1", "2|1|1"}))
        << "the typed bill takes no ticket";
}

// DELETE shows the stored bill it acts on and names it in the question; No keeps it.
// The merge charges one VAT per cent, its last taxed line's, on every taxed amount: the VAT box
// shows it, and the net box the total with that VAT, grouped.
TEST_F(TableBillWindowTest, TheMergesVatIsItsLastTaxedLinesPerCentOnEveryTaxedAmount)
{
    ticket(1, "TEA", 1, 100, 5);
    ticket(2, "VADA", 1, 200, 12.5);
    open();
    merge();
    EXPECT_EQ(ctl().vat.text(), "12.5");
    EXPECT_EQ(ctl().netBox.text(), "338.00") << "300 and 12.5 % of 300";
    enter();  // to the VAT box
    ASSERT_EQ(focusName(), "TXTTXP");
    messages->answer(false);  // PRINT INVOICE
    enter();
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT GROSS, SV_AMT, TX_PER FROM DSALE")),
              QStringList{"300|38|12.5"});
}

TEST_F(TableBillWindowTest, DeleteNamesTheStoredBillItActsOn)
{
    ticket(1, "TEA", 2, 10, 5);
    open();
    merge();
    enter();
    messages->answer(false);
    enter();  // bill 1: 20 and 1 of VAT
    ASSERT_EQ(ctl().number.text(), "2");
    const QStringList before = all();

    messages->clear();
    ctl().number.setText("1");  // written, not left: the screen still holds the new bill
    messages->answer(false);
    bill->remove();
    EXPECT_EQ(shown(), QStringList{deleteQuestion(1, "Ramu", "21.00")});
    EXPECT_EQ(grid()->text(1, 1), "TEA") << "the bill is on the screen before the question";
    EXPECT_EQ(ctl().party.text(), "Ramu");
    EXPECT_EQ(all(), before);

    messages->clear();
    ctl().number.setText("7");
    bill->remove();
    EXPECT_EQ(shown(), QStringList{entry::kBillNotFound});
    EXPECT_EQ(all(), before);
}

TEST_F(TableBillWindowTest, F3InTheOrderWindowsBoxesShowsTheTableBill)
{
    auto shown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("fmsale") && w->isVisible())
                return true;
        return false;
    };
    for (const bool inNumber : {true, false}) {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::OrderWindow* order = ui::OrderWindow::open();
        activate(order);
        ASSERT_FALSE(shown());
        const ui::OrderWindow::Controls boxes = order->controls();
        (inNumber ? boxes.number : boxes.staff).setFocus();
        key(Qt::Key_F3);
        EXPECT_TRUE(shown()) << (inNumber ? "the number box" : "the name box");
    }
}

TEST_F(TableBillWindowTest, ARecalledBillShowsPrintsAndSavesAgainAtItsOwnVat)
{
    ticket(1, "TEA", 3, 10, 5);
    open();
    merge();
    enter();  // to the VAT box
    retype("12");
    messages->answer(false);  // PRINT INVOICE
    enter();
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT GROSS, SV_AMT, NET_AMOUNT, TX_PER "
                                                  "FROM DSALE")),
              QStringList{"30|4|34|12"});
    ASSERT_EQ(ctl().vat.text(), "5") << "the next bill starts at the default";

    recall("1");
    EXPECT_EQ(ctl().vat.text(), "12");
    EXPECT_EQ(ctl().vatAmount.text(), "4.00");
    EXPECT_EQ(ctl().net.text(), "34.00");
    const QStringList before = all();
    ctl().vat.setFocus();
    messages->answer(false);
    enter();  // saved again as it stands
    EXPECT_EQ(all(), before) << "no stored figure changes";

    // Reprinted while the box holds another per cent: the bill's own.
    recall("1");
    ctl().vat.setFocus();
    retype("5");
    press(ctl().reprint);
    ASSERT_EQ(output.printed.size(), 1u);
    QStringList words;
    for (const PdfWord& w : printedWords(output.printed[0]))
        words << w.text;
    const QString printed = words.join(u' ');
    EXPECT_TRUE(printed.contains("Vat 12 %")) << printed.toStdString();
    EXPECT_TRUE(words.contains("4.00"));
    EXPECT_TRUE(words.contains("34.00"));
    EXPECT_EQ(all(), before);
}

TEST_F(TableBillWindowTest, ANumberTypedOverARecalledBillStartsABillWithoutItsLines)
{
    ticket(1, "TEA", 2, 10, 5);
    open();
    merge();
    enter();
    messages->answer(false);
    enter();
    recall("1");
    ASSERT_EQ(grid()->text(1, 1), "TEA");
    recall("9");
    EXPECT_EQ(ctl().number.text(), "9");
    EXPECT_EQ(grid()->text(1, 1), QString());
    EXPECT_EQ(ctl().table.text(), QString());
    const QStringList before = all();
    messages->clear();
    ctl().vat.setFocus();
    enter();
    EXPECT_EQ(shown(), QStringList{restaurant::kNoBillLine});
    EXPECT_EQ(all(), before) << "no second bill of the same tickets";
}

// After the day's last bill is deleted its tickets keep its number, so the next bill of the
// table is drawn past it, and one typed under it is saved under the next free number: either way
// it bills its own ticket alone.
TEST_F(TableBillWindowTest, TheBillAfterADeletedLastBillTakesANewNumberAndOnlyItsOwnTicket)
{
    const struct {
        const char* way;
        const char* typed;  // over the number drawn; nullptr: the drawn number kept
        QStringList said;   // on saving the next bill
    } cases[] = {
        {"the number drawn", nullptr, {"PRINT INVOICE"}},
        {"the deleted bill's number typed",
         "1",
         {"THE BILL NO WAS TAKEN MEANWHILE, SAVED AS BILL NO 2", "PRINT INVOICE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        for (const char* table : {"kot", "SALES", "DSALE"})
            file.exec(QStringLiteral("DELETE FROM %1").arg(table));
        ticket(1, "TEA", 2, 10, 5);
        open();
        merge();
        enter();
        messages->answer(false);  // PRINT INVOICE
        enter();
        recall("1");
        messages->answer(true);  // ARE YOU SURE TO DELETE INVOICE
        press(ctl().remove);
        press(ctl().exit);  // EXIT

        ticket(2, "VADA", 1, 20, 0);
        open();
        EXPECT_EQ(ctl().number.text(), "2") << "ticket 1 still carries bill 1";
        if (c.typed)
            recall(c.typed);
        merge();
        EXPECT_EQ(grid()->text(1, 1), "VADA");
        EXPECT_EQ(grid()->text(2, 1), QString());
        enter();
        messages->clear();
        messages->answer(false);
        enter();
        EXPECT_EQ(shown(), c.said);
        EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT KOT_NO, BLR, BILL_NO FROM kot")),
                  (QStringList{"1|1|1", "2|1|2"}));
        EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT BILL_NO, GROSS FROM DSALE")),
                  QStringList{"2|20"});
        recall("2");
        EXPECT_EQ(grid()->text(1, 1), "VADA");
        EXPECT_EQ(grid()->text(2, 1), QString());
        press(ctl().exit);
    }
}

TEST_F(TableBillWindowTest, ABillWhoseTableBoxChangedAfterTheMergeIsRefused)
{
    ticket(1, "TEA", 2, 10, 5);
    addCoded(masters::CodeMaster::PaymentType, {{6, "T6"}});
    open();
    merge();
    tableInBox("6");
    ctl().vat.setFocus();
    const QStringList before = all();
    enter();
    EXPECT_EQ(shown(), QStringList{restaurant::kTableNotMerged});
    EXPECT_EQ(all(), before);
    merge();  // merged again, the bill is saved
    ctl().vat.setFocus();
    messages->answer(false);
    enter();
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT KOT_NO, BLR, BILL_NO FROM kot")),
              QStringList{"1|1|1"});
}

// The table bill as SAVE and REPRINT print it: each label of the compact bill's layout at its
// place and in its ink on the page drawn.
TEST_F(TableBillWindowTest, TheBillDrawsEachLabelAtItsPlaceFromSaveAndReprint)
{
    open();
    ctl().party.setFocus();
    enters(2);  // the party list's first name, taken
    keys("T");
    enter();  // TEA
    keys("3");
    enter();
    key(Qt::Key_F2);
    keys("10\n");
    messages->answer(true);  // PRINT INVOICE
    enter();
    recall("1");
    press(ctl().reprint);  // REPRINT
    ASSERT_EQ(output.printed.size(), 2u);
    using namespace print::places;
    // The table bill's own lines, which the compact bill's description leaves without a place.
    const LabelPlace billOwn[] = {{RF, "LBLdisp", -1, -1, -1, -1},
                                  {RF, "LBLdisam", -1, -1, -1, -1},
                                  {RF, "LBLTxp", -1, -1, -1, -1},
                                  {RF, "LBLsvm", -1, -1, -1, -1},
                                  {RF, "LBLnet", -1, -1, -1, -1}};
    const std::vector<LabelPlace> rows = overlaid(kRPTSALES, billOwn);
    const int margin = print::LayoutInstance::open(QStringLiteral("RPTSALES_EDIT"), nullptr)
                           .layout()
                           .margins.left();
    PlaceCheck places({});
    places.checkDrawn(output.printed[0], "RPTSALES", margin, rows, {"table bill", 0, "SAVE"});
    places.checkDrawn(output.printed[1], "RPTSALES", margin, rows, {"table bill", 0, "REPRINT"});
    EXPECT_EQ(places.differing(), 0);
    RecordProperty("compared", places.compared());
}

}  // namespace
}  // namespace lekha::test
