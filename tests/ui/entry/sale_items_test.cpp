// The sale window's item lines driven by keys: the product box and list, the cell editor, the
// stock check, the earlier sales, the row delete and the line dialogs.
#include "engine/entry/document_store.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/alternate_unit_dialog.h"
#include "ui/dialogs/batch_dialog.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::SaleWindow;

// Every test stores its products, parties and earlier bills in the books first, then calls
// openSale and types as a clerk would. It checks both the text in the grid's cells and the fields
// of sale->document(), since the two can differ: a refused quantity stays in the cell while the
// line keeps 0.
class SaleItems : public EntryWindowTest {
protected:
    SaleWindow* sale = nullptr;

    // These settings are in place before any window opens, and a test that needs others changes
    // them in its own body. With D_flex at 4 a product taken through the box leaves the cursor in
    // column 4, QTY., so tests can type the quantity straight after takeThroughBox. D_BL_TX_SHOW
    // at 1 makes such a line show its tax rate in column 8.
    SaleItems()
    {
        auto& g = test::settings();
        g.D_flex = 4;
        g.D_BL_TX_SHOW = 1;
        g.D_OTH_FLD1 = QStringLiteral("MRP");
        g.D_OTH_FLD3 = QStringLiteral("STOCK");
    }
    // The defaults of 45 for the price and 10 for the stock are what many expected amounts below
    // rest on, such as 5 x 45 = 225.00. Changing them breaks those checks.
    void addProduct(const QString& code, const QString& name, double price = 45, double stock = 10,
                    const char* stockItem = "Y")
    {
        // The qualification is needed: inside the class the member of the same name hides the
        // namespace's function, so a plain call would look only at this member and not compile.
        test::addProduct(taxedProduct(code, name, price, stock, stockItem));
    }
    // A product in PCS at `price`, 18 % tax, M R P 50, reorder level 10.
    static MadeProduct taxedProduct(const QString& code, const QString& name, double price,
                                    double stock, const char* stockItem = "Y")
    {
        MadeProduct p = madeProduct(code, name);
        p.price = price;
        p.tax = 18;
        p.opening = stock;
        p.stockItem = QString::fromLatin1(stockItem);
        p.mrp = 50;
        p.reorder = 10;
        return p;
    }
    // PENCIL sold by the BOX of 12 PCS, with its batch P1 in stock; lines go to the batch list.
    void addPencilsInBoxesOfTwelve()
    {
        // With this setting on, Enter on UNIT opens the batch list before any other dialog of the
        // line.
        test::settings().D_batch_w_s = 1;
        // Its stock in the batch alone: the master's opening would stand in a blank batch.
        addBoxedProduct("1", "PENCIL", 120, 0, 5, 12, 0, "PCS/BOX");
        addPricedBatch({QStringLiteral("PENCIL"), QStringLiteral("P1"), 6, 150, 130});
    }
    // Tests call this once their masters are stored. The window is made active before the cursor
    // is placed, because key presses go to the focus widget and only an active window has one. The
    // cursor starts on row 1, DESCRIPTION.
    void openSale()
    {
        masterOpeningsInBatchRows();
        sale = SaleWindow::open();
        activate(sale);
        onItems(1, 1);
    }
};

// The product goes in through the master's own save, with the price as text, so the whole way from
// that text to the bill is covered. The line holds the plain number 12345678, while the cell
// groups it in lakhs and crores as 1,23,45,678.
TEST_F(SaleItems, APriceOfEightDigitsSavedByTheMasterIsTheLinesRate)
{
    masters::ProductEntry e = product("1", "Soap");
    e.price = QStringLiteral("12345678");
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), e).outcome, masters::Outcome::Done);
    openSale();
    takeThroughBox("so");
    EXPECT_EQ(sale->document().lines[0].BFD_RATE, 12345678);
    EXPECT_EQ(cell(1, 6), "1,23,45,678");
}

// While the typed letters still begin a product the focus stays on the item grid, MF2, and only
// the highlight in the list moves. The first letter that matches nothing sends the focus to the
// product box, which holds the letters accepted so far, "aB", without the x.
TEST_F(SaleItems, ManualTypingSearchesFromTheGridThenMovesToTheProductBox)
{
    int code = 0;
    for (const char* name : {"Apple", "Abacus", "Bread"})
        addProduct(QString::number(++code), QString::fromLatin1(name));
    openSale();
    ctl().items.manual->setChecked(true);
    onItems(1, 1);
    keys("a");
    EXPECT_EQ(highlighted(ctl().products), "Abacus") << "the list is in name order";
    EXPECT_EQ(focusName(), "MF2");
    keys("B");
    EXPECT_EQ(highlighted(ctl().products), "Abacus") << "case ignored";
    EXPECT_EQ(focusName(), "MF2");
    keys("x");
    EXPECT_EQ(focusName(), "TXT_PRODUCT") << "x matched nothing";
    EXPECT_EQ(ctl().items.productBox->text(), "aB");
    key(Qt::Key_Backspace);  // the clerk puts the name right after the refused x
    // The Backspace cut "aB" to "a", which still begins Abacus, the first such name in the list's
    // order, so Enter takes it.
    enter();
    EXPECT_EQ(cell(1, 1), "Abacus");
}

// Enter takes only the product that the keys typed into the box name: SUGAR, which begins no
// product ("A" of it stays in the box), an empty box, or a scanned code no product carries
// put nothing on the line, and the cursor is back on DESCRIPTION; a first letter typed on the
// grid finds its product as the box's own keys do.
TEST_F(SaleItems, AProductNameNoProductCarriesPutsNothingOnTheLine)
{
    addProduct("1", "APPLE");
    addProduct("2", "BREAD");
    openSale();
    const struct {
        const char* typed;  // on DESCRIPTION, then Enter; empty: Enter, Enter
        // The last two cases reach the same product by different ways: "b" begins the name BREAD,
        // and "2" is its code. "8901" looks like a code too but belongs to no product, so the line
        // stays empty.
        const char* item;
    } cases[] = {{"SUGAR", ""}, {"", ""}, {"s", ""}, {"8901", ""}, {"b", "BREAD"}, {"2", "BREAD"}};
    for (const auto& c : cases) {
        onItems(1, 1);
        if (*c.typed)
            keys(QString::fromLatin1(c.typed));
        else
            enter();
        enter();
        EXPECT_EQ(cell(1, 1), c.item) << c.typed;
        // A refused name may leave the document without any line at all, so the vector is tested
        // for emptiness before its first element is read.
        EXPECT_EQ(sale->document().lines.empty() ? QString() : sale->document().lines[0].ITEM,
                  c.item)
            << c.typed;
        EXPECT_EQ(messages->texts(), QStringList()) << c.typed;
        if (*c.item) {
            onItems(1, 1);
            // Without this the taken product would stay on row 1 and the next case would not start
            // from an empty line.
            key(Qt::Key_F7);  // the line off again
            continue;
        }
        // After a refusal the box has to be closed and the cursor still on DESCRIPTION, so the
        // clerk can type another name at once.
        EXPECT_EQ(items()->col(), 1) << c.typed;
        EXPECT_FALSE(ctl().items.productFrame->isVisible()) << c.typed;
    }
}

// Taking the product fills the M R P, rate and tax but leaves the quantity blank. With 10 in
// stock, 11 is refused and 5 is accepted, giving 5 x 45 = 225.00 in the amount cell and in the sub
// total.
TEST_F(SaleItems, AProductAndAQuantityMakeALineWithinTheStock)
{
    addProduct("7", "SOAP", 45, 10);
    openSale();
    takeThroughBox("so");
    EXPECT_EQ(cell(1, 1), "SOAP");
    EXPECT_EQ(cell(1, 2), "50") << "the M R P cell";
    EXPECT_EQ(cell(1, 4), "") << "the quantity is typed later";
    EXPECT_EQ(cell(1, 6), "45") << "as the cell editor writes the fill's rate";
    EXPECT_EQ(cell(1, 8), "18");
    EXPECT_EQ(ctl().items.stock->text(), "STOCK   10");
    EXPECT_EQ(items()->col(), 4) << "D_flex 4: on at QTY.";
    EXPECT_FALSE(ctl().items.productFrame->isVisible());

    keys("11");
    enter();
    EXPECT_EQ(shown(), QStringList({"QTY MUST BE LESS THAN OR EQUAL TO STOCK"}));
    EXPECT_EQ(cell(1, 4), "11") << "the typed text stays to be put right";
    // The refusal concerns the document only: the cell shows 11, but the line's quantity is still
    // 0, so nothing refused can reach the totals.
    EXPECT_EQ(sale->document().lines[0].QTY, 0);
    EXPECT_EQ(items()->col(), 4);

    // Typing starts the cell afresh: the 5 replaces the refused 11 and is not added to it, and the
    // accepted number is then written with two decimals.
    keys("5");
    enter();
    EXPECT_EQ(cell(1, 4), "5.00");
    EXPECT_EQ(cell(1, 7), "225.00");
    EXPECT_EQ(items()->col(), 5) << "on to UNIT";
    EXPECT_EQ(ctl().summary.subTotal->text(), "225.00");
}

// Price 100 less the product's 10 % discount gives the 90 in the rate cell, and the amount stays 0
// until a quantity is typed. Enter in the product box and Enter in the list opened with Down must
// fill the line alike, so both are run.
TEST_F(SaleItems, ATakenProductsRateCellShowsItsPriceLessItsDiscount)
{
    MadeProduct apple = taxedProduct(QStringLiteral("A1"), QStringLiteral("APPLE"), 100, 10);
    apple.discount = 10;
    test::addProduct(apple);
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "list" : "box");
        openSale();
        enter();
        keys("app");
        if (fromList) {
            key(Qt::Key_Down);
            ASSERT_EQ(focusName(), "List1");
        }
        enter();
        EXPECT_EQ(cell(1, 1), "APPLE");
        EXPECT_EQ(cell(1, 4), "") << "the quantity is typed later";
        EXPECT_EQ(cell(1, 6), "90");
        EXPECT_EQ(cell(1, 7), "0");
        sale->close();
        // Qt destroys objects given to deleteLater only when their deferred delete event is
        // handled. Sending those events here clears away what the closed window left before the
        // next pass opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The stock check adds up the lines of one item. Of 10 in stock, 6 on the first line leave 4 for
// the second, so 6 is refused there and 4, which makes exactly 10, passes.
TEST_F(SaleItems, LinesOfOneItemShareTheStockAndGoodsTakenBackPassIt)
{
    addProduct("7", "SOAP", 45, 10);
    openSale();
    takeThroughBox("so");
    keys("6");
    enter();
    onItems(2, 1);
    takeThroughBox("so");
    keys("6");
    enter();
    EXPECT_EQ(shown(), QStringList({"QTY MUST BE LESS THAN OR EQUAL TO STOCK"}))
        << "6 of the 10 are on the first line";
    // The messages pile up during a test, so the refusal has to be cleared before the next check
    // can expect none.
    messages->clear();
    keys("4");
    enter();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(sale->document().lines[1].QTY, 4);

    onItems(3, 1);
    takeThroughBox("so");
    keys("-12");
    enter();
    EXPECT_EQ(shown(), QStringList()) << "a customer returns more than the shop has left";
    // A minus sign marks goods taken back. The line keeps the quantity as 12 without a sign and
    // records the direction in QTY_SIN, so code that reads QTY alone would take a return for a
    // sale.
    EXPECT_EQ(sale->document().lines[2].QTY, 12);
    EXPECT_TRUE(sale->document().lines[2].QTY_SIN);
}

// The list can hold an entry that has no product behind it, so taking an entry means looking its
// product up. When that fails a message is shown, the line stays empty and the focus goes back to
// the item grid.
TEST_F(SaleItems, AnEntryNoProductHoldsIsRefusedFromTheList)
{
    addProduct("7", "SOAP");
    openSale();
    enter();
    appendEntry(ctl().products, QStringLiteral("GHOST"));
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "List1");
    // The list counts its rows from 0: SOAP is row 0 and the appended GHOST is row 1.
    highlightRow(ctl().products, 1);
    enter();
    EXPECT_EQ(shown(), QStringList({"OTHER CHARGES NOT FOUND"}));
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(focusName(), "MF2");
}

// F6 follows the product that was put on a line last and ignores the row the cursor stands on. It
// lists the customer's own bills if there are some, otherwise those of other buyers, and five rows
// at most show for SOAP's seven bills.
TEST_F(SaleItems, F6ShowsTheEarlierSalesOfTheProductPutOnALineLast)
{
    addProduct("7", "SOAP");
    addProduct("8", "OIL");
    test::addAccount(file, QStringLiteral("RAMU"), 0, 0, QStringLiteral("Sundry Debtors"));
    addAccount("SITA", "Sundry Debtors");
    for (qint64 n = 1; n <= 7; ++n)
        storeEarlier(entry::kSaleKind, n, "RAMU", {"SOAP"});
    storeEarlier(entry::kSaleKind, 8, "SITA", {"OIL"});
    openSale();
    // The customer has to be on the bill before F6 is pressed, because the choice between his own
    // earlier sales and those of others depends on the name.
    ctl().party.name->setFocus();
    keys("RAMU");
    enter();
    ASSERT_EQ(sale->document().party.name, "RAMU");
    const auto putOnLine = [this](int row, const char* typed) {
        onItems(row, 1);
        takeThroughBox(QString::fromLatin1(typed));
        keys("1");
        enter();
    };
    putOnLine(1, "oi");
    putOnLine(2, "so");
    // The cursor is put on the OIL row on purpose: SOAP's bills must still appear, as SOAP was
    // taken after OIL.
    onItems(1, 6);
    key(Qt::Key_F6);
    Grid* history = ctl().earlier;
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->text(1, 1), "7")
        << "SOAP, put on a line last, to the customer, highest first";
    EXPECT_EQ(history->text(5, 1), "3") << "five of the seven";
    EXPECT_EQ(history->columnCount(), 6) << "no buyer column for the customer's own";
    putOnLine(3, "oi");
    // Now the cursor is on the SOAP row while OIL was taken last. RAMU never bought OIL, so SITA's
    // bill 8 is listed, with a seventh column for the buyer.
    onItems(2, 6);
    key(Qt::Key_F6);
    EXPECT_EQ(history->text(1, 1), "8") << "OIL, on row 3, whatever row the cursor is on";
    EXPECT_EQ(history->text(1, 6), "SITA") << "another buyer, with the name";
    EXPECT_EQ(focusName(), "MF3");
    enter();
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(items()->col(), 2);
}

// Here the earlier sales open by themselves when a product is taken. The four products cover the
// four outcomes: more bills to the customer than fit, fewer than fit, bills to other buyers only,
// and no bill at all.
TEST_F(SaleItems, TakingAProductShowsItsEarlierSalesToTheCustomerOrElseToAnyone)
{
    for (const auto& [code, name] :
         {std::pair{"7", "SOAP"}, {"6", "TEA"}, {"8", "OIL"}, {"9", "SALT"}}) {
        addProduct(code, name);
        addBatch(file, name, "B1", 10);
    }
    for (const char* party : {"RAMU", "SITA", "GITA", "HARI"})
        test::addAccount(file, QString::fromLatin1(party), 0, 0, QStringLiteral("Sundry Debtors"));
    const auto sell = [](qint64 bill, const QDate& date, const char* to, const char* item,
                         double deals = 0, double free = 0) {
        // The rate is 40 plus the bill number, so a row's rate shows which bill it came from: bill
        // 7 must show 47.
        entry::Line l = saleLine(QString::fromLatin1(item), 1, 40 + bill, 0);
        l.DEALS = deals;
        l.DQTY = free;
        entry::Document d = saleBill(bill, {l});
        d.header.date = date;
        d.party.name = QString::fromLatin1(to);
        const entry::SaveResult r =
            entry::DocumentStore(entry::kSaleKind, test::programContext()).save(d, kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    };
    // Bill 7 is the customer's earliest: the highest numbers come first, whatever their dates.
    for (qint64 bill = 1; bill <= 7; ++bill)
        sell(bill, bill == 7 ? kSaleDate.addDays(-5) : kSaleDate, "RAMU", "SOAP", 10, 1);
    sell(20, kSaleDate, "RAMU", "TEA");
    sell(21, kSaleDate, "RAMU", "TEA");
    sell(30, kSaleDate, "SITA", "OIL");
    sell(31, kSaleDate, "GITA", "OIL");
    sell(32, kSaleDate, "HARI", "OIL");
    openSale();
    ctl().party.name->setFocus();
    keys("RAMU");
    enter();
    const struct {
        const char* typed;
        QStringList bills;   // column 1 of rows 1 to 5
        QStringList buyers;  // column 6, none when the grid keeps six columns
        // SALT was never sold, so its grid has the buyer column but no rows filled, and the focus
        // stays on the items as there is nothing to look through. The other three hand the focus
        // to the earlier sales, MF3.
        const char* focus;
    } cases[] = {
        {"so", {"7", "6", "5", "4", "3"}, {}, "MF3"},
        {"te", {"21", "20", "", "", ""}, {}, "MF3"},
        {"oi", {"32", "31", "30", "", ""}, {"HARI", "GITA", "SITA", "", ""}, "MF3"},
        {"sa", {"", "", "", "", ""}, {"", "", "", "", ""}, "MF2"},
    };
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(row, 1);
        takeThroughBox(QString::fromLatin1(c.typed));
        Grid* history = ctl().earlier;
        ASSERT_TRUE(history);
        EXPECT_TRUE(history->isVisible());
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(history->columnCount(), c.buyers.isEmpty() ? 6 : 7);
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(history->text(r, 1), c.bills[r - 1]) << r;
            if (!c.buyers.isEmpty()) {
                EXPECT_EQ(history->text(r, 6), c.buyers[r - 1]) << r;
            }
        }
        // With bills of other buyers the cursor must start on the first of them, and not where the
        // previous product's list left it.
        if (!c.buyers.isEmpty() && !c.bills[0].isEmpty()) {
            EXPECT_EQ(std::pair(history->row(), history->col()), std::pair(1, 1));
        }
        if (row == 1) {
            // Bill 7 is five days older than the rest and still stands first, which proves the
            // order goes by number. Its scheme of 10 with 1 free is written as "10 + 1".
            EXPECT_EQ(history->text(1, 2), kSaleDate.addDays(-5).toString("dd/MM/yyyy"));
            EXPECT_EQ(history->text(1, 3), "47");
            EXPECT_EQ(history->text(1, 5), "10 + 1");
        }
        if (QString::fromLatin1(c.focus) == "MF3") {
            enter();
            EXPECT_FALSE(history->isVisible());
            EXPECT_EQ(focusName(), "MF2");
            // Enter closes the earlier sales and puts the cursor in column 2 of the same row, not
            // in the QTY. column that D_flex names.
            EXPECT_EQ(std::pair(items()->row(), items()->col()), std::pair(row, 2));
        }
        ++row;
    }
}

// The quantities are 1, 2 and 3 at 45 each. With BETA's line gone GAMMA moves up to row 2, and the
// sub total must be worked out again: (1 + 3) x 45 = 180.00.
TEST_F(SaleItems, F7TakesTheWholeLineOut)
{
    addProduct("1", "ALPHA");
    addProduct("2", "BETA");
    addProduct("3", "GAMMA");
    openSale();
    for (int row = 1; row <= 3; ++row) {
        onItems(row, 1);
        takeThroughBox(QStringList({"al", "be", "ga"})[row - 1]);
        keys(QString::number(row));
        enter();
    }
    // The key is pressed from UNIT, which shows that F7 removes the line from a cell other than
    // DESCRIPTION.
    onItems(2, 5);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(1, 1), "ALPHA");
    EXPECT_EQ(cell(2, 1), "GAMMA");
    EXPECT_EQ(cell(2, 4), "3") << "its quantity came up with it, a plain number";
    EXPECT_EQ(cell(3, 1), "");
    EXPECT_EQ(sale->document().lineCount(), 2);
    EXPECT_EQ(ctl().summary.subTotal->text(), "180.00");
}

// The dialog has to remember the row it was opened for and write its results there, even when the
// grid's current row changes in the meantime. Otherwise the scheme and discount of ALPHA would
// land on BETA.
TEST_F(SaleItems, ThePriceDialogWritesTheRowItWasOpenedFor)
{
    addProduct("1", "ALPHA", 100);
    addProduct("2", "BETA", 20);
    openSale();
    takeThroughBox("al");
    keys("2");
    enter();
    onItems(2, 1);
    takeThroughBox("be");
    keys("1");
    enter();
    onItems(1, 5);
    enter();
    ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
    QWidget* price = QApplication::focusWidget();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->objectName(), "TXTPRICE");
    EXPECT_EQ(qobject_cast<QLineEdit*>(price)->text(), "100");
    keys("2");  // digits type over the price from the caret on
    EXPECT_EQ(qobject_cast<QLineEdit*>(price)->text(), "200");
    // The caret stands after the typed 2, so Home is needed before the 1 can overtype it and bring
    // the price back from 200 to 100.
    key(Qt::Key_Home);
    keys("1");
    // The user clicks another row of the bill while the dialog is open.
    items()->setCurrentCell(2, 3);
    // From here four Enters pass the price, the scheme quantity 10, its free quantity 2 and the
    // discount 10. The first is sent to the price box itself, so it arrives there whatever the
    // click on the grid did to the focus.
    QTest::keyClick(price, Qt::Key_Return);
    keys("10");
    enter();
    keys("2");
    enter();
    keys("10");
    enter();
    const auto& lines = sale->document().lines;
    EXPECT_EQ(lines[0].SDISP, 10);
    EXPECT_EQ(lines[0].DEALS, 10);
    EXPECT_EQ(lines[1].SDISP, 0) << "the other row is not touched";
    // Ten paid out of twelve given: 100 x 10 / 12 = 83.33, and two of them make 166.67. The amount
    // is worked out from the unrounded rate, since 2 x 83.33 would give 166.66. The 10 % discount
    // is kept in SDISP and does not lower this cell.
    EXPECT_EQ(cell(1, 6), "83.33") << "price after the scheme";
    EXPECT_EQ(cell(1, 7), "166.67");
    // The focus widget can be checked only once the window is active again, and activation after a
    // dialog closes may come later, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(sale));
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 7);
}

// The price dialog of a line of one unit names that unit; a line of two units opened straight
// into it leaves the dialog's own caption.
TEST_F(SaleItems, ThePriceDialogNamesTheUnitOfALineOfOneUnit)
{
    // Without batch selling, Enter on UNIT goes straight to the price dialog, which is what lets
    // one loop serve all three products.
    test::settings().D_batch_w_s = 0;
    addProduct("1", "APPLE", 100);
    MadeProduct rice = madeProduct(QStringLiteral("2"), QStringLiteral("RICE"));
    rice.price = 60;
    rice.tax = 5;
    rice.unit = QStringLiteral("KG");
    rice.opening = 10;
    test::addProduct(rice);
    addBoxedProduct("3", "PENCIL", 120, 0, 5, 12, 10, "PCS/BOX");
    const struct {
        const char* typed;
        const char* caption;
        const char* price;
    } cases[] = {
        {"ap", "Price/ PCS", "100"},
        {"ri", "Price/ KG", "60"},
        {"pe", "SALE PRICE", "120"},
    };
    openSale();
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(row, 1);
        takeThroughBox(c.typed);
        keys("3");
        enter();  // QTY.
        enter();  // UNIT
        auto* price = opened<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->findChild<QLabel*>("LBL1")->text(), c.caption);
        EXPECT_EQ(price->findChild<QLineEdit*>("TXTPRICE")->text(), c.price);
        price->close();
        // The dialog of this pass must be gone before the next one looks for its own, or the
        // caption of the previous line could be read. The sale window is then made active again to
        // receive the keys.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate(sale);
        ++row;
    }
}

// The FREE cell keeps what was typed; the line's free quantity is its leading number.
TEST_F(SaleItems, TheFreeCellKeepsTheTextAsTyped)
{
    addProduct("1", "APPLE", 10, 50);
    openSale();
    takeThroughBox("ap");
    keys("2");
    enter();
    const struct {
        const char* typed;
        const char* shown;
        double free;
    } cases[] = {{"2.50", "2.50", 2.5}, {"1x", "1x", 1}, {"3", "3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(1, 9);
        keys(c.typed);
        enter();
        EXPECT_EQ(cell(1, 9), c.shown);
        EXPECT_EQ(sale->document().lines[0].FREE_QTY, c.free);
        EXPECT_EQ(cell(1, 4), "2.00") << "nothing else of the line changes";
    }
}

// There is one price dialog for the window's lines. When row 2 asks for it while it still serves
// row 1, it must show row 2's price of 20 and write to row 2, and row 1, whose entry was never
// finished, keeps its 100.00.
TEST_F(SaleItems, ASecondLineHandedOverWhileThePriceDialogIsOpenTakesTheDialog)
{
    addProduct("1", "ALPHA", 100);
    addProduct("2", "BETA", 20);
    openSale();
    for (int row = 1; row <= 2; ++row) {
        onItems(row, 1);
        takeThroughBox(row == 1 ? "al" : "be");
        keys("1");
        enter();
    }
    onItems(1, 5);
    enter();
    ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
    // Only the activation changes here; the dialog is deliberately left open on row 1.
    activate(sale);
    onItems(2, 5);
    enter();  // row 2's UNIT while the dialog still serves row 1
    auto* price = opened<ui::PriceDiscountDialog>();
    ASSERT_NE(price, nullptr) << "the dialog is there for the new line";
    EXPECT_TRUE(price->isVisible());
    auto* box = price->findChild<QLineEdit*>(QStringLiteral("TXTPRICE"));
    EXPECT_EQ(box->text(), "20") << "row 2's price";
    box->setFocus();
    // Digits overtype from the caret on, so the whole text is selected first to make 30 replace
    // the old price whatever its length.
    box->selectAll();
    keys("30");
    enters(4);
    EXPECT_EQ(cell(2, 7), "30.00");
    EXPECT_EQ(cell(1, 7), "100.00") << "row 1 as it was";
}

// When a quantity uses up the stock exactly it is accepted without a message, but the cursor stays
// on QTY. A second Enter, with nothing being edited, moves on to UNIT as in any grid.
TEST_F(SaleItems, AQuantityThatTakesTheWholeStockKeepsTheCursorOnTheQuantity)
{
    addProduct("7", "SOAP", 45, 10);
    openSale();
    takeThroughBox("so");
    keys("10");
    enter();
    EXPECT_EQ(shown(), QStringList()) << "the whole stock is within it";
    EXPECT_EQ(cell(1, 4), "10.00");
    EXPECT_EQ(items()->col(), 4);
    enter();
    EXPECT_EQ(items()->col(), 5) << "the grid's own Enter goes on";
    // Every other cell the editor finishes on the line leads back to QTY., the last aside.
    const struct {
        int col;
        const char* typed;
        int row, to;
    } cells[] = {{2, "99", 1, 4}, {8, "5", 1, 4}, {9, "0", 1, 4}, {10, "3", 1, 4}, {11, "3", 2, 1}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.col);
        onItems(1, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(items()->row(), c.row);
        EXPECT_EQ(items()->col(), c.to);
    }
    // The setting is changed with the window already open and must work at once, so it has to be
    // read when a quantity is entered and not kept from the opening.
    test::settings().d_n_stock_bill = 1;
    onItems(1, 4);
    keys("10");
    enter();
    EXPECT_EQ(items()->col(), 5) << "billing beyond the stock: always on";
}

// A product can reach a line in three ways, and they do not fill it alike. Only the product box
// follows D_Sale_un, here the second unit PCS; the pick list and the master's hand-back both give
// the main unit BOX.
TEST_F(SaleItems, ThePickListAndTheMastersHandBackSellInTheMainUnit)
{
    test::settings().D_Sale_un = 2;
    test::settings().D_BL_TX_SHOW = 0;
    auto addPencil = [](const char* name) {
        MadeProduct p = madeProduct(QString::fromLatin1(name).left(2), QString::fromLatin1(name));
        p.price = 120;
        p.tax = 5;
        p.unit = QStringLiteral("BOX");
        p.altUnit = QStringLiteral("PCS");
        p.factor = 12;
        p.convType = QStringLiteral("PCS/BOX");
        p.opening = 10;
        p.mrp = 150;
        test::addProduct(p);
    };
    addPencil("PENCIL");
    openSale();
    takeThroughBox("pe");
    EXPECT_EQ(cell(1, 5), "PCS") << "the box: the unit the setting names";
    EXPECT_EQ(cell(1, 2), "150");
    onItems(2, 1);
    keys("p");
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "List1");
    enter();
    EXPECT_EQ(cell(2, 1), "PENCIL");
    EXPECT_EQ(cell(2, 5), "BOX") << "the pick list: always the main unit";
    onItems(3, 1);
    key(Qt::Key_F3);
    // The product is stored after F3 and before the hand-back, in the order the master works:
    // takeProduct receives only the name, so the product must already be in the books.
    addPencil("CRAYON");
    static_cast<ui::ProductTaker*>(sale->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("CRAYON"), true);
    EXPECT_EQ(cell(3, 1), "CRAYON");
    EXPECT_EQ(cell(3, 5), "BOX") << "the hand-back: the main unit";
    EXPECT_EQ(cell(3, 2), "") << "nor the M R P";
    EXPECT_EQ(cell(3, 8), "5") << "its tax rate whatever D_BL_TX_SHOW says";
    EXPECT_EQ(cell(1, 8), "0") << "the box's line follows D_BL_TX_SHOW";
}

// The list shows batches that still have stock and a total row below them. B3's single unit was
// written off, so B1, B2 and B4 remain and the total is 20 + 8 + 5 = 33.
TEST_F(SaleItems, TheBatchListTakesBatchRowsOnly)
{
    test::settings().D_batch_w_s = 1;
    // The stock in the batches alone; B3's one unit written off as broken.
    addProduct("1", "ALPHA", 100, 0);
    for (const auto& [batch, stock] :
         std::vector<std::pair<const char*, double>>{{"B1", 20}, {"B2", 8}, {"B3", 1}, {"B4", 5}})
        addPricedBatch({QStringLiteral("ALPHA"), QString::fromLatin1(batch), stock, 60, 55,
                        QStringLiteral("12/40")});
    addParty({QStringLiteral("BREAKAGE"), QStringLiteral("Indirect Expenses")});
    entry::Line broken = typedLine(QStringLiteral("ALPHA"), 1, 55);
    broken.BATCH = QStringLiteral("B3");
    storeDocument(entry::kStockOutKind,
                  todays(1, QStringLiteral("BREAKAGE"), {broken}, QStringLiteral("BREAKAGE")));
    openSale();
    takeThroughBox("al");
    keys("1");
    enter();
    enter();  // UNIT: the batch list first
    QWidget* pick = ui::Windows::find<ui::PickBatchDialog>();
    ASSERT_NE(pick, nullptr);
    auto* batches = pick->findChild<Grid*>(QStringLiteral("MF2"));
    EXPECT_EQ(batches->text(1, 5), "B1");
    EXPECT_EQ(batches->text(2, 5), "B2");
    EXPECT_EQ(batches->text(3, 5), "B4") << "a batch without stock is not listed";
    EXPECT_EQ(batches->text(6, 2), "Total");
    EXPECT_EQ(batches->text(6, 4), "33");
    // Five steps down from row 1 end on row 6, the total, passing the empty rows 4 and 5. Enter
    // there must leave the line without a batch.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(batches, Qt::Key_Down);
    EXPECT_EQ(batches->row(), 6);
    QTest::keyClick(batches, Qt::Key_Return);
    EXPECT_EQ(sale->document().lines[0].BATCH, "") << "the total row is no batch";
    batches->setCurrentCell(1, 1);  // a click far up moves the bar one row
    EXPECT_EQ(batches->row(), 5);
    // The bar is on row 5 after the click, so three steps up reach row 2, which is B2.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(batches, Qt::Key_Up);
    QTest::keyClick(batches, Qt::Key_Return);
    // B2 holds 8, under the product's reorder level of 10, though all batches together hold 33.
    // The message is a warning only: the batch is taken and the price dialog follows with the
    // batch's 55.
    EXPECT_EQ(shown(), QStringList({" YOUR STOCK IS NEAR TO REORDER LEVEL"}));
    EXPECT_EQ(sale->document().lines[0].BATCH, "B2");
    EXPECT_EQ(sale->document().lines[0].sale_price, 55);
    ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
    EXPECT_EQ(focusName(), "TXTPRICE");
    EXPECT_EQ(box("TXTPRICE"), nullptr) << "the price dialog is a window of its own";
    EXPECT_EQ(qobject_cast<QLineEdit*>(focus())->text(), "55");
}

// The two refusals behave differently. A batch without a name is not stored, yet the entry goes on
// to the price; a named batch without stock keeps the dialog open with the cursor in the stock box
// until a stock is given.
TEST_F(SaleItems, ANewBatchNeedsANameAndAStock)
{
    test::settings().D_batch_w_s = 1;
    test::settings().D_ST_AD_SALE = 1;
    addProduct("1", "ALPHA", 100, 0);
    addPricedBatch({QStringLiteral("ALPHA"), QStringLiteral("B1"), 4});
    openSale();
    takeThroughBox("al");
    keys("1");
    enter();
    enter();
    QWidget* pick = ui::Windows::find<ui::PickBatchDialog>();
    ASSERT_NE(pick, nullptr);
    QTest::mouseClick(pick->findChild<QPushButton*>(QStringLiteral("CMDRP")), Qt::LeftButton);
    QWidget* batch = opened<ui::BatchDialog>();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->objectName(), "FRMBATCH_S");
    // The variable is captured by reference so that the helper also works on the second dialog,
    // which is assigned to it further down.
    auto boxIn = [&batch](const char* name) {
        return batch->findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    boxIn("TXT_SP")->setText(QStringLiteral("40"));
    QTest::mouseClick(batch->findChild<QPushButton*>(QStringLiteral("CMDRP")), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"INVALIED BATCH FOUND"}));
    // The one row counted is B1, stored at the start of the test.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SCHEEMS\"").toInt(), 1) << "nothing stored";
    ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr) << "on to the price all the same";
    messages->clear();
    ui::Windows::find<ui::PriceDiscountDialog>()->close();
    activate(sale);
    // The line still has no batch, so going back to UNIT and pressing Enter opens the batch list
    // again for the second try.
    onItems(1, 5);
    enter();
    pick = ui::Windows::find<ui::PickBatchDialog>();
    ASSERT_NE(pick, nullptr);
    QTest::mouseClick(pick->findChild<QPushButton*>(QStringLiteral("CMDRP")), Qt::LeftButton);
    batch = opened<ui::BatchDialog>();
    ASSERT_NE(batch, nullptr);
    boxIn("TXTBATCH")->setText(QStringLiteral("B9"));
    boxIn("TXT_SP")->setText(QStringLiteral("40"));
    QTest::mouseClick(batch->findChild<QPushButton*>(QStringLiteral("CMDRP")), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList({"STOCK MUST BE >0 "}));
    EXPECT_TRUE(boxIn("TXT_STOCK")->hasFocus());
    boxIn("TXT_STOCK")->setText(QStringLiteral("25"));
    QTest::mouseClick(batch->findChild<QPushButton*>(QStringLiteral("CMDRP")), Qt::LeftButton);
    EXPECT_EQ(file.scalar("SELECT STOCK FROM \"4SCHEEMS\" WHERE BATCH = 'B9'").toDouble(), 25);
    EXPECT_EQ(sale->document().lines[0].BATCH, "B9");
    ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
    EXPECT_EQ(focusName(), "TXTPRICE");
}

TEST_F(SaleItems, AHundredLineBillIsTypedByKeysAlone)
{
    // A hundred lines of 2 need 200 pieces and the stock is 10, so billing beyond the stock must
    // be allowed. It also keeps the cursor moving on to UNIT after each quantity.
    test::settings().d_n_stock_bill = 1;
    addProduct("1", "ALPHA", 10);
    openSale();
    for (int row = 1; row <= 100; ++row) {
        // These two checks prove that the last Enter of the previous row led to DESCRIPTION of the
        // next one; the loop never places the cursor itself.
        ASSERT_EQ(items()->row(), row);
        ASSERT_EQ(items()->col(), 1);
        takeThroughBox("al");  // the first Enter of the bill takes the list's first entry
        keys("2");
        enter();  // QTY. to UNIT
        for (int c = 5; c <= 11; ++c)
            key(Qt::Key_Right);
        enter();  // SGST: on to the next row
    }
    EXPECT_EQ(sale->document().lineCount(), 100);
    // 100 lines x 2 x 10 = 2,000.00.
    EXPECT_EQ(ctl().summary.subTotal->text(), "2,000.00");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

}  // namespace
}  // namespace lekha::test

namespace lekha::test {
namespace {

// The row is remembered when F3 is pressed, so the new product lands on row 2 although the clerk
// has moved to row 1 by then. Using the current row would overwrite ALPHA.
TEST_F(SaleItems, AProductMadeWithF3ComesBackToTheRowF3WasPressedOn)
{
    addProduct("1", "ALPHA");
    openSale();
    takeThroughBox("al");
    keys("1");
    enter();
    onItems(2, 1);
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Sale);
    // The user goes back to the first row before the master saves.
    onItems(1, 4);
    addProduct("2", "BETA");
    auto* taker = sale->findChild<ui::ItemGrid*>();
    ASSERT_NE(taker, nullptr);
    static_cast<ui::ProductTaker*>(taker)->takeProduct(QStringLiteral("BETA"), true);
    EXPECT_EQ(cell(1, 1), "ALPHA");
    EXPECT_EQ(cell(2, 1), "BETA");
    EXPECT_EQ(items()->row(), 2);
    EXPECT_EQ(items()->col(), 2);
    // The open window's product list must gain the new name as well, so it can be picked on later
    // lines without opening the window again.
    EXPECT_EQ(lastEntry(ctl().products), "BETA");
}

}  // namespace
}  // namespace lekha::test

namespace lekha::test {
namespace {

// The dialogs follow one another: batch, second unit, price. Two BOX of 12 make 24 PCS, and a
// price of 11 a PCS becomes 11 x 12 = 132 a BOX, so the line comes to 2 x 132 = 264.00.
TEST_F(SaleItems, ATwoUnitLineGoesFromItsBatchThroughTheSecondUnitToThePrice)
{
    addPencilsInBoxesOfTwelve();
    openSale();
    takeThroughBox("pe");
    keys("2");
    enter();
    enter();
    auto* pick = opened<ui::PickBatchDialog>();
    ASSERT_NE(pick, nullptr);
    QTest::keyClick(pick->findChild<Grid*>(QStringLiteral("MF2")), Qt::Key_Return);
    auto* second = opened<ui::AlternateUnitDialog>();
    ASSERT_NE(second, nullptr) << "a line with two units";
    // The same helper reads edit boxes and labels: it looks for an edit box of that name first and
    // takes the label otherwise, so one of the two must exist.
    auto text = [](QWidget* w, const char* name) {
        auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        return box ? box->text() : w->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(text(second, "TXTAQTY"), "24");
    EXPECT_EQ(text(second, "LBL1"), "No Of PCS per BOX");
    EXPECT_EQ(text(second, "LBL3"), "Qty. in BOX = 2");
    // The first two Enters pass the factor and the quantity unchanged, which brings the cursor to
    // the price per PCS.
    enter();
    enter();
    keys("11");
    enter();
    auto* price = opened<ui::PriceDiscountDialog>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(text(price, "TXTPRICE"), "132") << "11 a PCS at 12 PCS a BOX";
    EXPECT_EQ(text(price, "LBL1"), "Price/ BOX") << "the second unit's price, per first unit";
    EXPECT_EQ(sale->document().lines[0].RATE_2ND_UN, 11);
    EXPECT_EQ(sale->document().lines[0].BATCH, "P1");
    enter();
    enter();
    enter();
    enter();
    EXPECT_EQ(cell(1, 7), "264.00");
}

// The alternate-unit dialog keeps its price in the amount text it wrote (two decimals, grouped,
// a third decimal of 6 to 9 raising the paise), and shows it so when it opens again.
TEST_F(SaleItems, TheAlternatePriceReopensInTheAmountTextTheDialogKeptItIn)
{
    addPencilsInBoxesOfTwelve();
    openSale();
    takeThroughBox("pe");
    keys("2");
    enter();
    // UNIT: the batch list, its batch taken, the alternate-unit dialog on the line.
    auto openAlternate = [this]() -> ui::AlternateUnitDialog* {
        onItems(1, 5);
        enter();
        auto* pick = opened<ui::PickBatchDialog>();
        if (!pick)
            return nullptr;
        QTest::keyClick(pick->findChild<Grid*>(QStringLiteral("MF2")), Qt::Key_Return);
        return opened<ui::AlternateUnitDialog>();
    };
    auto priceBox = [](ui::AlternateUnitDialog* d) {
        return d->findChild<QLineEdit*>(QStringLiteral("TXTAPR"));
    };
    // The price dialog that follows passed by Enter (price, schemes, discount).
    auto passPrice = [this] {
        ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
        // The loop ends as soon as the focus is back in the sale window. The limit of six keeps a
        // dialog that refuses to close from holding the test for ever.
        for (int i = 0; i < 6 && focus() && focus()->window() != sale; ++i)
            enter();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate(sale);
    };
    struct Case {
        const char* typed;
        const char* reopened;
        double RATE_2ND_UN;
    };
    const Case cases[] = {
        {"1234.5", "1,234.50", 1234.5},    {"12.346", "12.35", 12.35},
        {"12.345", "12.34", 12.34},        {"", "0.00", 0},
        {"100000", "1,00,000.00", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::AlternateUnitDialog* d = openAlternate();
        ASSERT_NE(d, nullptr);
        enters(2);  // the factor and the quantity
        // Each case starts with the price the case before it left in the box, so the box is
        // emptied first. For the case that types nothing, this clearing is the whole input.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        keys(QString::fromLatin1(c.typed));
        enter();
        passPrice();
        EXPECT_EQ(sale->document().lines[0].RATE_2ND_UN, c.RATE_2ND_UN);
        d = openAlternate();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(priceBox(d)->text(), c.reopened);
        // Enter through keeps the price as it stood.
        enters(3);
        passPrice();
        EXPECT_EQ(sale->document().lines[0].RATE_2ND_UN, c.RATE_2ND_UN);
    }
}

}  // namespace
}  // namespace lekha::test

namespace lekha::test {
namespace {

// Right on UNIT spares the clerk the list when there is nothing to choose: the only batch is taken
// with its rate of 12 in place of the master's 10. Enter differs, as it opens the list even for a
// single batch.
TEST_F(SaleItems, RightFromTheUnitTakesTheOnlyBatchOrOpensTheBatchList)
{
    test::settings().D_batch_w_s = 1;
    addProduct("1", "PARACETAMOL 500", 10, 0);
    addProduct("2", "ALPHA", 10, 0);
    for (const auto& [item, batch] :
         {std::pair{"PARACETAMOL 500", "B12"}, std::pair{"ALPHA", "A1"}, std::pair{"ALPHA", "A2"}})
        addPricedBatch({QString::fromLatin1(item), QString::fromLatin1(batch), 20, 15, 12,
                        QStringLiteral("12/40")});
    openSale();
    takeThroughBox("pa");
    keys("2");
    enter();
    ASSERT_EQ(items()->col(), 5);
    QTest::keyClick(items(), Qt::Key_Right);
    EXPECT_EQ(sale->document().lines[0].BATCH, "B12");
    EXPECT_EQ(sale->document().lines[0].BFD_RATE, 12) << "the batch's rate, not the master's";
    EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);

    onItems(2, 1);
    takeThroughBox("al");
    keys("2");
    enter();
    ASSERT_EQ(items()->col(), 5);
    QTest::keyClick(items(), Qt::Key_Right);
    // With A1 and A2 both in stock the line cannot decide by itself, so Right opens the same list
    // that Enter does.
    EXPECT_NE(ui::Windows::find<ui::PickBatchDialog>(), nullptr) << "two batches: the clerk picks";
}

}  // namespace
}  // namespace lekha::test
