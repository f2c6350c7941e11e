// The KOT entry window driven by keys and buttons: a ticket typed by code, saved with its table
// marked and printed, recalled, corrected, cancelled, and refused with the window's texts.
#include "ui/editions/restaurant/kot_window.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/ticket_merge.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/entry/order_to_bill.h"
#include "print/fills/label_places_small.h"
#include "support/test_settings.h"
#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/deleted_masters.h"
#include "support/page_texts.h"
#include "support/process_books.h"
#include "support/recording_output.h"
#include "support/store_rows.h"
#include "support/stored_masters.h"
#include "support/working_books.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::KotWindow;

class KotWindowTest : public MasterWindowTest {
protected:
    KotWindow* kot = nullptr;
    RecordingOutput output;

    KotWindowTest()
    {
        addPricedProduct("7", "TEA", 12.5, 5);
        addPricedProduct("8", "VADA", 20, 0);
        addPricedProduct("12", "NOPRICE", 0, 0);
        // A product without price or tax, as older files hold it.
        file.exec(QStringLiteral("UPDATE %1 SET PRICE = NULL, TAX = NULL WHERE SG_CODE = '12'")
                      .arg(db::yt("SCHEEM")));
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}, {6, "T6"}});
        kot = KotWindow::open();
        kot->setPrintOutput(&output);
        activate(kot);
    }
    const KotWindow::Controls& ctl() const { return kot->controls(); }
    Grid* grid() const { return &ctl().grid; }
    // A line by its code and quantity; Enter walks the rest of the line.
    void line(const char* code, const char* qty)
    {
        keys(QString::fromLatin1(code));
        enter();  // the code: the product's name, rate and tax
        enter();  // the item, filled
        keys(QString::fromLatin1(qty));
        enter();  // the quantity: a priced line moved off adds the next, the cursor on its number
        if (grid()->col() != 0)
            enters(2);  // the rate and the amount: onto the tax, back to the line's number
    }
    QStringList cells(int row) const
    {
        QStringList out;
        for (int c = 1; c <= 6; ++c)
            out << grid()->text(row, c);
        return out;
    }
    void clickCell(int row, int col)
    {
        const QRect at = grid()->visualRect(grid()->model()->index(row - 1, col));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at.center());
    }
    QStringList rows()
    {
        return queryRows(file.db(),
                         QStringLiteral("SELECT KOT_NO, TBL_NO, WT_NAME, SL_no, ICODE, ITEM, QTY, "
                                        "PRICE, AMOUNT, TAX, BLR FROM kot ORDER BY rowid"));
    }
    int mark(int table)
    {
        return file.scalar(QStringLiteral("SELECT BNR FROM TBL WHERE TBL_NO = ?"), {table}).toInt();
    }
};

TEST_F(KotWindowTest, ATicketTypedByCodeIsSavedWithItsTableMarkedAndPrinted)
{
    EXPECT_EQ(kot->objectName(), "FRMKOT");
    EXPECT_EQ(kot->windowTitle(), "KOT ENTRY SYSTEM");
    EXPECT_EQ(ctl().number.text(), "1");
    EXPECT_EQ(ctl().date.text(), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(focusName(), "txtkot");
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    ASSERT_EQ(focusName(), "DataGrid1");
    line("7", "3");
    EXPECT_EQ(grid()->text(1, 2), "TEA");
    EXPECT_EQ(grid()->text(1, 5), "38") << "3 x 12.5 in whole rupees";
    line("8", "1");
    EXPECT_EQ(grid()->text(2, 5), "20");

    messages->answer(true);  // PRINT INVOICE
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(rows(),
              (QStringList{"1|5|Mysuru|1|7|TEA|3|12.5|38|5|0", "1|5|Mysuru|2|8|VADA|1|20|20|0|0"}));
    EXPECT_EQ(mark(5), 1);
    ASSERT_EQ(output.printed.size(), 1u) << "straight to the printer";
    const QStringList printed = pageTexts(output.printed[0]);
    for (const char* text : {"Mysuru", "TEA", "VADA", "KOT No.", "Table No", "5", "2"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(ctl().number.text(), "2");
    EXPECT_EQ(ctl().table.currentText(), QString());
    EXPECT_EQ(grid()->text(1, 2), QString());
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_F(KotWindowTest, ATicketWithoutAPricedLineStoresNothingYetAsksToPrintAndStartsAfresh)
{
    const struct {
        const char* what;
        const char* code;  // a line by its code, quantity 0; none when empty
        bool print;
        QStringList said;
    } cases[] = {
        {"no line", "", false, {"PRINT INVOICE"}},
        {"a line of amount 0", "7", false, {"PRINT INVOICE"}},
        {"printed", "", true, {"PRINT INVOICE", "No Data Found to Print "}},
    };
    for (const auto& c : cases) {
        messages->clear();
        file.exec(QStringLiteral("UPDATE TBL SET BNR = 0"));
        pickEntry(&ctl().table, "5");
        pickEntry(&ctl().waiter, "Mysuru");
        if (*c.code)
            line(c.code, "0");
        messages->answer(c.print);  // PRINT INVOICE
        QTest::mouseClick(&ctl().save, Qt::LeftButton);
        EXPECT_EQ(shown(), c.said) << c.what;
        EXPECT_TRUE(rows().isEmpty()) << c.what;
        EXPECT_EQ(mark(5), 1) << c.what << ": the table is marked all the same";
        EXPECT_EQ(mark(6), 0) << c.what;
        EXPECT_TRUE(output.printed.empty()) << c.what;
        EXPECT_EQ(ctl().number.text(), "1") << c.what << ": no number was taken";
        EXPECT_EQ(ctl().table.currentText(), QString()) << c.what;
        EXPECT_EQ(grid()->text(1, 2), QString()) << c.what;
        EXPECT_EQ(focusName(), "txtdt") << c.what;
    }
}

TEST_F(KotWindowTest, TheItemPickerTakesNameRateAndTaxOnlyAndMovesDownAsLinesAreAdded)
{
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    QComboBox* picker = &ctl().items;
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->x(), ui::px(2500));
    EXPECT_EQ(picker->y(), ui::px(2000)) << "over the grid";

    line("7", "3");
    ASSERT_EQ(grid()->row(), 2);
    grid()->setCurrentCell(2, 3);
    keys("2");
    enter();  // a quantity before the item: no rate, no amount yet
    pickEntry(&ctl().items, "VADA");
    EXPECT_EQ(grid()->text(2, 1), "8");
    EXPECT_EQ(grid()->text(2, 2), "VADA");
    EXPECT_EQ(grid()->text(2, 4), "20");
    EXPECT_EQ(kot->ticket().lines[1].QTY, 2) << "the quantity is left alone";
    EXPECT_EQ(kot->ticket().lines[1].AMOUNT, 0) << "the next committed cell works it out";
    EXPECT_EQ(grid()->row(), 2) << "the pick stays on its line";
    EXPECT_EQ(focusName(), "DataGrid1");
    grid()->setCurrentCell(2, 1);

    // Each line added moves the picker 600 down while it stands above 4000.
    const int tops[] = {2600, 3200, 3800, 4400, 4400};
    EXPECT_EQ(picker->y(), ui::px(tops[0]));
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(grid()->row(), i + 1);
        line("8", "1");
        EXPECT_EQ(picker->y(), ui::px(tops[i]));
    }
}

TEST_F(KotWindowTest, NeitherAPickNorARateOf0WorksTheAmountOut)
{
    const struct {
        const char* what;
        std::function<void()> fill;
        const char* rate;
        const char* amount;
    } cases[] = {
        {"a pick", [this] { pickEntry(&ctl().items, "TEA"); }, "12.5", ""},
        {"a code without a price, quantity 3",
         [this] {
             keys("12");
             enters(2);  // the code, then the item filled
             keys("3");
             enter();
         },
         "0", ""},
        {"a pick, then quantity 2",
         [this] {
             pickEntry(&ctl().items, "TEA");
             grid()->setCurrentCell(1, 3);
             keys("2");
             enter();
         },
         "12.5", "25"},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(&ctl().refresh, Qt::LeftButton);  // REFRESH: a fresh ticket
        pickEntry(&ctl().table, "5");
        pickEntry(&ctl().waiter, "Mysuru");
        c.fill();
        EXPECT_EQ(grid()->text(1, 4), c.rate) << c.what;
        EXPECT_EQ(grid()->text(1, 5), c.amount) << c.what;
    }
}

TEST_F(KotWindowTest, TheChecksSpeakInTheirOrderAndARefusedTicketStoresNothing)
{
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    keys("9");
    enter();
    EXPECT_EQ(shown(), QStringList{"CODE NOT FOUND"});
    messages->clear();
    ctl().waiter.setEditText(QString());
    grid()->setFocus();
    key(Qt::Key_Left);
    keys("7");
    enter();
    EXPECT_EQ(shown(), QStringList{"TABLE NO OR WATER NAME IS EMPTY"});
    EXPECT_EQ(grid()->text(1, 2), QString()) << "nothing filled";
    messages->clear();
    pickEntry(&ctl().waiter, "Mysuru");
    line("7", "1");
    ctl().table.setEditText(QString());
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"Table  No is Empty"});
    messages->clear();
    ctl().number.clear();
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"kot No is Empty"});
    EXPECT_TRUE(rows().isEmpty());
    messages->clear();
    QTest::mouseClick(&ctl().reprint, Qt::LeftButton);  // REPRINT: what the window holds
    EXPECT_EQ(output.printed.size(), 1u);
    QTest::mouseClick(&ctl().refresh, Qt::LeftButton);  // REFRESH
    QTest::mouseClick(&ctl().reprint, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"No Data Found to Print "});
    EXPECT_EQ(output.printed.size(), 1u);
}

TEST_F(KotWindowTest, ARecalledTicketIsCorrectedInPlaceAndCancelledWithItsRows)
{
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    line("7", "2");
    messages->answer(false);
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    messages->clear();

    messages->answer(true);
    QTest::mouseClick(&ctl().update, Qt::LeftButton);  // UPDATE
    EXPECT_EQ(shown(),
              QStringList{"Please Enter Kot No. Then Press Tab after correction press save "});
    EXPECT_EQ(focusName(), "txtkot");
    retype("1");
    key(Qt::Key_Tab);  // leaving the box recalls the ticket
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), "DataGrid1") << "the recalled lines take the focus";
    EXPECT_EQ(grid()->text(1, 2), "TEA");
    EXPECT_EQ(ctl().table.currentText(), "5");
    EXPECT_EQ(ctl().waiter.currentText(), "Mysuru");
    messages->clear();
    messages->answer(false);
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    EXPECT_EQ(rows(), QStringList{"1|5|Mysuru|1|7|TEA|2|12.5|25|5|0"}) << "saved again: once";

    messages->clear();
    ctl().number.setFocus();
    retype("1");
    QTest::mouseClick(&ctl().cancel, Qt::LeftButton);  // CANCEL
    EXPECT_EQ(shown(), QStringList{restaurant::kKotCancelled});
    EXPECT_EQ(rows(), QStringList{"1|5|Mysuru|1|7|TEA|0|12.5|0|5|0"});
    EXPECT_EQ(mark(5), 0);
    EXPECT_EQ(ctl().number.text(), "2");
}

// A ticket recalled by its number after the kitchen was told to drop it comes back like an open
// one, its lines at 0, to be corrected and saved again; one the table bill took is shown but
// locked, since saving it again would put it on a second bill.
TEST_F(KotWindowTest, ACancelledTicketRecalledIsCorrectedAndABilledOneStaysAsBilled)
{
    enum class Closed { ByCancel, ByTableBill };
    struct Case {
        Closed closed;
        Qt::Key leaveBy;   // the number box left by this key
        QStringList said;  // on the recall
        const char* qty;   // line 1 as recalled
        const char* amount;
        const char* amountAfterThree;  // after 3 is typed over the quantity
        QStringList after;             // the ticket's rows after SAVE
        int tableMark;                 // table 5 after SAVE
    } cases[] = {
        {Closed::ByCancel,
         Qt::Key_Return,
         {},
         "0",
         "0",
         "38",
         {"1|5|Mysuru|1|7|TEA|3|12.5|38|5|0"},
         1},
        {Closed::ByTableBill,
         Qt::Key_Tab,
         {entry::orderBilledMessage("1")},
         "2",
         "25",
         "25",
         {"1|5|Mysuru|1|7|TEA|2|12.5|25|5|1"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closed == Closed::ByCancel ? "cancelled" : "billed");
        file.exec("DELETE FROM kot");
        file.exec("DELETE FROM SALES");
        file.exec("DELETE FROM DSALE");
        QTest::mouseClick(&ctl().refresh, Qt::LeftButton);  // REFRESH: ticket 1 again
        ASSERT_EQ(ctl().number.text(), "1");
        pickEntry(&ctl().table, "5");
        pickEntry(&ctl().waiter, "Mysuru");
        line("7", "2");
        messages->answer(false);  // PRINT INVOICE
        QTest::mouseClick(&ctl().save, Qt::LeftButton);
        messages->clear();
        if (c.closed == Closed::ByCancel) {
            ctl().number.setFocus();
            retype("1");
            QTest::mouseClick(&ctl().cancel, Qt::LeftButton);
            ASSERT_EQ(shown(), QStringList{restaurant::kKotCancelled});
        } else {
            entry::Document bill;
            bill.header.number = 1;
            bill.header.date = QDate::currentDate();
            const auto merge = restaurant::mergeTableTickets(test::workingBooks(), 5);
            ASSERT_TRUE(merge.ok()) << merge.error().toStdString();
            restaurant::takeMerge(bill, 5, *merge);
            bill.footer = entry::BillFooter{};
            ASSERT_TRUE(entry::DocumentStore(restaurant::kTableBillKind, test::programContext())
                            .save(bill, QTime(20, 0), false)
                            .saved);
        }
        messages->clear();

        ctl().number.setFocus();
        retype("1");
        key(c.leaveBy);
        QCoreApplication::processEvents();
        EXPECT_EQ(focusName(), "DataGrid1") << "the recalled lines take the focus";
        EXPECT_EQ(shown(), c.said);
        EXPECT_EQ(grid()->text(1, 2), "TEA");
        EXPECT_EQ(grid()->text(1, 3), c.qty);
        EXPECT_EQ(grid()->text(1, 5), c.amount);
        grid()->setFocus();
        grid()->setCurrentCell(1, 3);
        keys("3");
        enter();
        EXPECT_EQ(grid()->text(1, 5), c.amountAfterThree);
        messages->clear();
        messages->answer(false);
        QTest::mouseClick(&ctl().save, Qt::LeftButton);
        EXPECT_EQ(rows(), c.after);
        EXPECT_EQ(mark(5), c.tableMark);
    }
}

// The first line of a ticket stands blank; each line the grid adds reads 0 in its quantity,
// rate, amount and tax until something is typed; the line after a recalled ticket is blank.
TEST_F(KotWindowTest, EachAddedLineStartsAtNoughtUnderItsNumber)
{
    const QStringList blank{"", "", "", "", "", ""};
    const QStringList added{"", "", "0", "0", "0", "0"};
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    EXPECT_EQ(cells(1), blank) << "the first line";
    const struct {
        const char* code;
        const char* qty;
        QStringList cells;
    } typed[] = {
        {"7", "2", {"7", "TEA", "2", "12.5", "25", "5"}},
        {"8", "1", {"8", "VADA", "1", "20", "20", "0"}},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(typed[i].code);
        line(typed[i].code, typed[i].qty);
        EXPECT_EQ(cells(i + 1), typed[i].cells);
        EXPECT_EQ(grid()->row(), i + 2);
        EXPECT_EQ(grid()->text(i + 2, 0), QString::number(i + 2));
        EXPECT_EQ(cells(i + 2), added);
    }
    messages->answer(false);  // PRINT INVOICE
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    EXPECT_EQ(rows().size(), 2) << "the added line is not stored";

    ctl().number.setFocus();
    retype("1");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(cells(2), typed[1].cells);
    EXPECT_EQ(cells(3), blank) << "the line after the recalled ones";
}

TEST_F(KotWindowTest, EmptyTableAndWaiterListsSayWhichMasterFillsThem)
{
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::deleteCodes(masters::CodeMaster::PaymentType);
    test::deleteCodes(masters::CodeMaster::District);
    kot = KotWindow::open();
    activate(kot);
    ctl().date.setFocus();
    enter();  // on to the table list
    ASSERT_EQ(focus(), &ctl().table);
    EXPECT_EQ(shown(), QStringList{restaurant::kNoTables});
    messages->clear();
    ctl().waiter.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(shown(), QStringList{restaurant::kNoWaiters});

    // A table made from its master meanwhile is offered without reopening the window.
    messages->clear();
    addCoded(masters::CodeMaster::PaymentType, {{3, "T3"}});
    ctl().table.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(ctl().table.findText("3"), 0);
}

TEST_F(KotWindowTest, EachControlStandsAtItsPlaceWithItsText)
{
    struct Place {
        const char* name;
        const char* text;  // nullptr: a box
        QRect twips;
    };
    const Place places[] = {{"Label1", "KOT NO.", {480, 120, 852, 372}},
                            {"txtkot", nullptr, {1800, 120, 972, 372}},
                            {"Label2", "Date", {4320, 120, 612, 372}},
                            {"txtdt", nullptr, {5640, 120, 1332, 372}},
                            {"Label3", "Table No", {360, 720, 972, 252}},
                            {"tcombo", nullptr, {1800, 720, 972, 336}},
                            {"Label4", "Waiter Name", {4200, 720, 1332, 252}},
                            {"wcombo", nullptr, {5640, 720, 3252, 336}},
                            {"DataGrid1", nullptr, {360, 1200, 10332, 4332}},
                            {"Frame1", nullptr, {1080, 5640, 6012, 732}},
                            {"Command1", "SAVE", {240, 240, 1092, 372}},
                            {"Command2", "REPRINT", {1320, 240, 972, 372}},
                            {"Command6", "UPDATE", {2280, 240, 852, 372}},
                            {"Command3", "REFRESH", {3120, 240, 1092, 372}},
                            {"Command4", "EXIT", {4200, 240, 852, 372}},
                            {"Command5", "CANCEL", {5040, 240, 852, 372}}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QWidget* w = find<QWidget>(p.name);
        const QRect& t = p.twips;
        EXPECT_EQ(w->geometry(), ui::pxRect(t.x(), t.y(), t.width(), t.height()));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), p.text);
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), p.text);
        }
    }
}

TEST_F(KotWindowTest, AnEmptyHeaderBoxIsNamedAndTakesTheFocus)
{
    struct Case {
        const char* emptied;
        const char* said;
    };
    const Case cases[] = {{"txtkot", "kot No is Empty"},
                          {"txtdt", "Date is Empty"},
                          {"tcombo", "Table  No is Empty"},
                          {"wcombo", "Waiter name is Empty"}};
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    line("7", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptied);
        const QString number = ctl().number.text();
        const QString date = ctl().date.text();
        if (QComboBox* list = kot->findChild<QComboBox*>(QString::fromLatin1(c.emptied)))
            list->setEditText(QString());
        else
            box(c.emptied)->clear();
        messages->clear();
        ctl().save.setFocus();
        QTest::mouseClick(&ctl().save, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.said)});
        EXPECT_EQ(focusName(), c.emptied);
        ctl().number.setText(number);
        ctl().date.setText(date);
        ctl().table.setEditText("5");
        ctl().waiter.setEditText("Mysuru");
    }
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(KotWindowTest, TabRunsTheBoxesTheGridTheButtonsInTheirNumbersOrderThenThePickerAndUpdate)
{
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");  // the item picker shows
    ctl().number.setFocus();
    for (const char* next : {"txtdt", "tcombo", "wcombo", "DataGrid1"}) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), next);
    }
    ctl().save.setFocus();
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "DataGrid1") << "the grid comes before SAVE";
    ctl().save.setFocus();
    for (const char* next :
         {"Command2", "Command3", "Command4", "Command5", "icombo", "Command6"}) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), next);
    }
}

// Only a name picked from the item picker reads its product: one typed there and left by Tab,
// or typed there as the window is destroyed, reads nothing.
TEST_F(KotWindowTest, AProductNameTypedIntoTheItemPickerPicksNothing)
{
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");  // the item picker shows
    // VADA leaves the product table after the load: a pick of it says so.
    test::deleteProduct(QStringLiteral("VADA"));
    QComboBox* items = &ctl().items;
    items->setFocus(Qt::TabFocusReason);
    items->showPopup();
    items->view()->setCurrentIndex(items->model()->index(items->findText("VADA"), 0));
    key(Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{restaurant::kItemNotFound}) << "picked from the list";
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "left by Tab");
        items->setCurrentIndex(-1);  // no name picked, as after the load
        items->setFocus(Qt::TabFocusReason);
        retype("VADA");
        messages->clear();
        if (destroyed) {
            delete kot;
            kot = nullptr;
        } else {
            key(Qt::Key_Tab);
        }
        EXPECT_TRUE(shown().isEmpty());
    }
}

// Any move of the cursor off the newest line once it has an amount adds the next line, at 0,
// and puts the cursor on its number; the cursor never stands on a line's tax while the lines are
// worked: coming onto it by Enter, the arrow or a click takes it back to the line's number.
TEST_F(KotWindowTest, AMoveOffTheNewestPricedLineAddsTheNextAndTheTaxGoesBackToTheNumber)
{
    const QStringList blank{"", "", "", "", "", ""};
    const QStringList added{"", "", "0", "0", "0", "0"};
    const auto start = [this] {
        QTest::mouseClick(&ctl().refresh, Qt::LeftButton);  // REFRESH
        pickEntry(&ctl().table, "5");
        pickEntry(&ctl().waiter, "Mysuru");
    };
    enum class By { Enter, Arrow, Click };
    for (By by : {By::Enter, By::Arrow, By::Click}) {
        SCOPED_TRACE(int(by));
        start();
        keys("7");
        enters(2);  // the code, then the item filled
        keys("0");
        enter();
        ASSERT_EQ(grid()->col(), 4) << "no amount: no line added";
        if (by == By::Enter) {
            enters(2);
        } else if (by == By::Arrow) {
            key(Qt::Key_Right);
            key(Qt::Key_Right);
        } else {
            clickCell(1, 6);
        }
        EXPECT_EQ(grid()->row(), 1);
        EXPECT_EQ(grid()->col(), 0);
        EXPECT_EQ(focusName(), "DataGrid1");
        EXPECT_EQ(cells(2), blank);
    }

    const struct {
        const char* what;
        std::function<void()> price;
    } priced[] = {
        {"the quantity left by Enter",
         [this] {
             keys("7");
             enters(2);
             keys("2");
             enter();
         }},
        {"the code typed after the quantity",
         [this] {
             grid()->setCurrentCell(1, 3);
             keys("2");
             enter();
             grid()->setCurrentCell(1, 1);
             keys("7");
             enter();
         }},
    };
    for (const auto& c : priced) {
        SCOPED_TRACE(c.what);
        start();
        c.price();
        EXPECT_EQ(cells(1), (QStringList{"7", "TEA", "2", "12.5", "25", "5"}));
        EXPECT_EQ(grid()->row(), 2);
        EXPECT_EQ(grid()->col(), 0);
        EXPECT_EQ(grid()->text(2, 0), "2");
        EXPECT_EQ(focusName(), "DataGrid1");
        EXPECT_EQ(cells(2), added);
        EXPECT_EQ(cells(3), blank);
    }

    // A line above the newest one adds none: its tax goes back to its own number.
    grid()->setCurrentCell(1, 5);
    key(Qt::Key_Right);
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 0);
    EXPECT_EQ(cells(3), blank);
    // The keys work on the line whose number the cursor stands on.
    grid()->setCurrentCell(2, 0);
    keys("8");
    enter();
    EXPECT_EQ(cells(2).mid(0, 2), (QStringList{"8", "VADA"}));
}

// After a ticket is printed or recalled the cursor stands on the tax like any cell and adds no
// line, until a waiter is picked again; the line it adds then goes at the end of the lines.
TEST_F(KotWindowTest, AfterAPrintOrARecallTheTaxHoldsTheCursorUntilTheNextWaiterPick)
{
    const QStringList blank{"", "", "", "", "", ""};
    const QStringList added{"", "", "0", "0", "0", "0"};
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    line("7", "2");
    ASSERT_EQ(cells(2), added);
    QTest::mouseClick(&ctl().reprint, Qt::LeftButton);  // REPRINT
    ASSERT_EQ(output.printed.size(), 1u);
    grid()->setFocus();
    grid()->setCurrentCell(2, 1);
    keys("8");
    enters(2);
    keys("1");
    enter();  // the second line priced and moved off: none added
    EXPECT_EQ(cells(2), (QStringList{"8", "VADA", "1", "20", "20", "0"}));
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(grid()->col(), 4) << "printed";
    clickCell(2, 6);
    EXPECT_EQ(grid()->col(), 6) << "printed";
    EXPECT_EQ(cells(3), blank);
    pickEntry(&ctl().waiter, "Mysuru");
    grid()->setCurrentCell(1, 5);
    EXPECT_EQ(grid()->row(), 3) << "picked again: the line added at the end";
    EXPECT_EQ(grid()->col(), 0);
    EXPECT_EQ(cells(3), added);

    messages->answer(false);  // PRINT INVOICE
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    ctl().number.setFocus();
    retype("1");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(cells(2), (QStringList{"8", "VADA", "1", "20", "20", "0"}));
    grid()->setCurrentCell(2, 5);
    key(Qt::Key_Right);
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(grid()->col(), 6) << "recalled";
    EXPECT_EQ(cells(3), blank);
}

// A number without a stored ticket recalls nothing: the boxes and lines stay as they were, and
// finishing a line adds none after it.
TEST_F(KotWindowTest, ANumberWithoutATicketLeavesTheLinesAndFinishingALineAddsNone)
{
    const QStringList blank{"", "", "", "", "", ""};
    const QStringList added{"", "", "0", "0", "0", "0"};
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    line("7", "3");
    ctl().number.setFocus();
    retype("99");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(ctl().number.text(), "99");
    EXPECT_EQ(ctl().table.currentText(), "5");
    EXPECT_EQ(ctl().waiter.currentText(), "Mysuru");
    EXPECT_EQ(cells(1), (QStringList{"7", "TEA", "3", "12.5", "38", "5"}));
    EXPECT_EQ(cells(2), added);
    grid()->setFocus();
    grid()->setCurrentCell(2, 1);
    line("8", "1");
    EXPECT_EQ(cells(2), (QStringList{"8", "VADA", "1", "20", "20", "0"}));
    EXPECT_EQ(cells(3), blank) << "no line is added";
}

// The kitchen ticket as SAVE and REPRINT print it: each label of the order slip's layout at its
// place and in its ink on the page drawn, and the ticket's table, time and line count printed.
TEST_F(KotWindowTest, TheTicketDrawsEachLabelAtItsPlaceFromSaveAndReprint)
{
    pickEntry(&ctl().table, "5");
    pickEntry(&ctl().waiter, "Mysuru");
    line("7", "3");
    messages->answer(true);  // PRINT INVOICE
    QTest::mouseClick(&ctl().save, Qt::LeftButton);
    messages->answer(true);
    QTest::mouseClick(
        &ctl().update,
        Qt::LeftButton);  // UPDATE: the saved ticket recalled by its number, then REPRINT
    retype("1");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    QTest::mouseClick(&ctl().reprint, Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 2u);
    using namespace print::places;
    // The ticket's own labels, which the slip's description leaves without a place.
    const LabelPlace ticketOwn[] = {{PH, "LBLtbl", -1, -1, -1, -1},
                                    {PH, "LBLtm", -1, -1, -1, -1},
                                    {RF, "LBLTO", -1, -1, -1, -1}};
    const std::vector<LabelPlace> rows = overlaid(kRPTKOT, ticketOwn);
    const int margin =
        print::LayoutInstance::open(QStringLiteral("RPTKOT"), nullptr).layout().margins.left();
    PlaceCheck places({});
    places.checkDrawn(output.printed[0], "RPTKOT", margin, rows, {"kot", 0, "SAVE"});
    places.checkDrawn(output.printed[1], "RPTKOT", margin, rows, {"kot", 0, "REPRINT"});
    EXPECT_EQ(places.differing(), 0);
    const QStringList saved = pageTexts(output.printed[0]);
    for (const char* text : {"5", "1"})
        EXPECT_TRUE(saved.contains(QString::fromLatin1(text))) << text;
    RecordProperty("compared", places.compared());
}

}  // namespace
}  // namespace lekha::test
