// The order window driven by keys: the customer, the staff, the lines, the save with its slip,
// the recall, the open-orders list, the SMS and the cancel mode.
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/working_books.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

// Drives the order, cancel and claim windows with simulated keys and clicks, then checks cells,
// boxes, messages, previewed slips and stored rows. Each test opens a window through the fixture's
// open(), which sets `order`, sends printing to `output` and activates the window; controls(),
// grid() and cell() read whichever window was opened last. An answer must be queued on `messages`
// before the key that raises its question, and shown() lists what was asked since the last
// clear(). Loops over several windows close one before opening the next, often delivering the
// pending deferred deletes by hand.
TEST_F(OrderWindowTest, AnOrderTypedAndSavedIsStoredPrintedAndListed)
{
    open();
    EXPECT_EQ(order->objectName(), "FRMNKOT");
    EXPECT_EQ(order->windowTitle(), "ORDER");
    // No order is stored yet, so the first free number is 1.
    EXPECT_EQ(controls().number.text(), "1");
    EXPECT_EQ(focus(), &controls().number);
    // "bal" is enough to find BALRAM. header() then takes the first name of the staff list, which
    // is Mandya.
    header("bal");
    EXPECT_EQ(controls().staff.text(), "Mandya");
    ASSERT_EQ(focus(), grid());
    typeLine("CR", "11", "A2", "1");
    EXPECT_EQ(cell(1, 1), "CROWN");
    EXPECT_EQ(cell(1, 5), "12.5");
    // Entering the quantity works the amount out again and rounds it to a whole number: 1 x 12.5 =
    // 12.5 shows as 13.
    EXPECT_EQ(cell(1, 6), "13");
    EXPECT_EQ(grid()->row(), 2);
    typeLine("BR", "21", "B1", "2");
    EXPECT_EQ(cell(2, 6), "300");
    // Each finished line adds one piece to the SMS text: product, quantity, unit and shade, joined
    // by a comma.
    EXPECT_EQ(controls().message.text(), "CROWN-1 NOS SHADE A2, BRIDGE-2 NOS SHADE B1");

    // Queued before F5 because the question comes up while the key is being handled.
    messages->answer(true);  // PRINT ORDER
    key(Qt::Key_F5);
    EXPECT_EQ(shown(), QStringList{"PRINT ORDER"});
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(rowCount(file, "KOT"), 2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT P_NAME || '|' || WT_NAME || '|' || D_SHADE FROM "
                                         "%1 WHERE SL = 2")
                              .arg(db::yt("KOT")))
                  .toString(),
              "BALRAM|Mandya|B1");
    // Ready for the next order.
    EXPECT_EQ(controls().number.text(), "2");
    // The next number is already filled in, so the cursor starts on the date and not on the number
    // as it does when the window opens.
    EXPECT_EQ(focus(), &controls().date);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(controls().message.text(), QString());
    // The list is refilled by the save: one row for each line, then a total row, so two lines put
    // the total in row 3.
    EXPECT_EQ(openCell(1, 1), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(openCell(1, 2), "BALRAM");
    EXPECT_EQ(openCell(2, 4), "BRIDGE");
    EXPECT_EQ(openCell(3, 4), "TOTAL ITEM = 2");
}

// A product the master keeps without an MRP leaves the M R P cell empty, even over an MRP
// picked before; the order is stored, printed, recalled, listed and billed with it empty.
TEST_F(OrderWindowTest, AProductWithoutAnMrpLeavesTheMrpCellEmptyWhereverTheOrderGoes)
{
    // Built by hand because the fixture's addProduct() gives every product an MRP of 20.
    MadeProduct zircon = madeProduct(QStringLiteral("Z9"), QStringLiteral("ZIRCON"));
    zircon.price = 40;
    zircon.tax = 5;
    zircon.unit = QStringLiteral("NOS");
    zircon.hsn = QStringLiteral("9021");
    test::addProduct(zircon);
    // The master stores an empty M R P as 0: a row brought from elsewhere may have none.
    file.exec(QStringLiteral("UPDATE %1 SET D_MRP = NULL WHERE SG_NAME = 'ZIRCON'")
                  .arg(db::yt("SCHEEM")));
    open();
    header("bal");
    // The same cell is picked over four times. ZIRCON after CROWN shows that the 20 left by the
    // earlier pick is cleared, and CROWN after ZIRCON that it comes back.
    const struct {
        const char* typed;
        const char* product;
        const char* mrp;
    } picks[] = {
        {"CR", "CROWN", "20"}, {"ZI", "ZIRCON", ""}, {"CR", "CROWN", "20"}, {"ZI", "ZIRCON", ""}};
    for (const auto& p : picks) {
        SCOPED_TRACE(p.product);
        typeInCell(1, 1, QString::fromLatin1(p.typed));
        ASSERT_EQ(cell(1, 1), QString::fromLatin1(p.product));
        EXPECT_EQ(cell(1, 2), QString::fromLatin1(p.mrp));
        // Straight after a pick the amount is the bare price, so 12.5 is not yet rounded to 13.
        EXPECT_EQ(cell(1, 6), p.product == QLatin1String("ZIRCON") ? "40" : "12.5");
        // The pick stops on the M R P cell whether or not it filled it.
        EXPECT_EQ(grid()->col(), 2);
    }
    enters(1);  // the empty M R P
    keys("A1");
    enter();
    keys("1");
    enter();
    // The empty tooth text types nothing over the M R P, so the line keeps the 20 its pick wrote.
    typeLine("CR", "", "B1", "1");

    messages->answer(true);  // PRINT ORDER
    key(Qt::Key_F5);
    ASSERT_EQ(output.previewed.size(), 1u);
    // The M R P cell is stored in D_TOOTH_NO. The inner query sorts by SL so that the joined text
    // follows the order of the lines.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT group_concat(D_TOOTH_NO, '|') FROM "
                                         "(SELECT D_TOOTH_NO FROM %1 ORDER BY SL)")
                              .arg(db::yt("KOT")))
                  .toString(),
              " |20")
        << "an empty cell is stored as a single space";
    // Both lines are drawn, which shows that the single "20" below comes from a missing MRP and
    // not from a missing line.
    EXPECT_EQ(drawnText(output.previewed[0], "Text2"), "ZIRCON|CROWN");
    EXPECT_EQ(drawnText(output.previewed[0], "Text4"), "20") << "nothing under MRP for ZIRCON";

    EXPECT_EQ(openCell(1, 5), QString());
    EXPECT_EQ(openCell(2, 5), "20");
    // The save moved the box on to number 2, so order 1 has to be typed to recall it.
    controls().number.setFocus();
    retype("1");
    messages->answer(false);  // PRINT ORDER
    // The stored single space has to come back as an empty cell, not as a blank that looks like
    // text.
    enter();
    EXPECT_EQ(cell(1, 1), "ZIRCON");
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(cell(2, 2), "20");
    for (const char* item : {"CROWN", "BRIDGE", "ZIRCON"})  // to sell
        changeProduct(QString::fromLatin1(item),
                      [](masters::ProductEntry& e) { e.opStock = QStringLiteral("10"); });
    billOrder(1, 57);
    // Billing marks both rows of the order, the one without an MRP included.
    EXPECT_EQ(rowCount(file, "KOT", "KOT_NO = 1 AND BLR = 1"), 2);
}

// The slip's MRP column prints a figure whole and grouped in threes; any other text as typed.
TEST_F(OrderWindowTest, TheSlipPrintsTheMrpWholeAndGroupedInThrees)
{
    open();
    header("bal");
    // 12.50 rounds up to 13 and 125000.4 down to 125,000. "21-23" is not a number as a whole, so
    // it is printed untouched.
    const struct {
        const char* typed;
        const char* printed;
    } mrps[] = {{"1250", "1,250"}, {"12.50", "13"}, {"125000.4", "125,000"}, {"21-23", "21-23"}};
    // One line for each case, so row n of the grid and of the slip belongs to entry n - 1 of the
    // table.
    for (const auto& m : mrps)
        typeLine("CR", m.typed, "A2", "1");
    ASSERT_EQ(cell(2, 2), "12.50") << "the cell keeps what was typed";
    messages->answer(true);  // PRINT ORDER
    key(Qt::Key_F5);
    ASSERT_EQ(output.previewed.size(), 1u);
    QStringList printed;
    for (const auto& m : mrps)
        printed << QString::fromLatin1(m.printed);
    // The drawn texts come joined by a bar, which makes the expected text 1,250|13|125,000|21-23.
    EXPECT_EQ(drawnText(output.previewed[0], "Text4"), printed.join(u'|'));
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT D_TOOTH_NO FROM %1 WHERE SL = 2").arg(db::yt("KOT")))
            .toString(),
        "12.50")
        << "stored as typed";
}

// The tax box holds the shop's VAT per cent from its settings as the window opens, whichever
// window (if any) was opened before it.
TEST_F(OrderWindowTest, TheTaxBoxReadsTheSettingsAtItsOwnLoad)
{
    // Set before either window opens, since the box is filled at opening.
    setBillVat(5);
    for (const entry::OrderKind* kind : {&entry::kOrderKind, &entry::kClaimKind}) {
        SCOPED_TRACE(kind->windowName);
        open(OrderWindow::Mode::Entry, *kind);
        EXPECT_EQ(controls().tax.text(), "5");
        order->close();
        // close() may leave the window waiting for a deferred delete. Sending it here removes the
        // first window before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A filled header alone does not count as an order: F5 asks no print question and writes no row.
TEST_F(OrderWindowTest, NoLineIsNoOrderAndNothingIsAsked)
{
    open();
    header("bal");
    key(Qt::Key_F5);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(rowCount(file, "KOT"), 0);
}

// Up in the date box disables the number box. A second Up must not enable it again, and Enter must
// still lead on to the customer.
TEST_F(OrderWindowTest, UpInTheDateGreysOutTheNumberForGoodAndEnterStillGoesOn)
{
    struct Case {
        OrderWindow::Mode mode;
        const char* what;
    };
    for (const Case& c : {Case{OrderWindow::Mode::Entry, "the order"},
                          Case{OrderWindow::Mode::Cancel, "the cancellation"}}) {
        // In Cancel mode open() ignores its kind argument, so the default one does no harm here.
        open(c.mode);
        controls().number.setFocus();
        // Enter on the number is what brings the cursor into the date box.
        enter();
        ASSERT_EQ(focus(), &controls().date) << c.what;
        key(Qt::Key_Up);
        EXPECT_EQ(focus(), &controls().date) << c.what << ": the focus stays in the date";
        EXPECT_FALSE(controls().number.isEnabled()) << c.what;
        key(Qt::Key_Up);
        EXPECT_FALSE(controls().number.isEnabled()) << c.what;
        // With the number box disabled, going forward from the date must not depend on it.
        enter();
        EXPECT_EQ(focus(), &controls().name) << c.what;
        EXPECT_FALSE(controls().number.isEnabled()) << c.what << ": until the window loads again";
        EXPECT_EQ(shown(), QStringList()) << c.what;
        order->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The search matches inside a name and highlights the first hit; picking a customer fills the
// address and the net balance.
TEST_F(OrderWindowTest, TheCustomerIsFoundByAnyPartOfTheNameAndShowsItsDues)
{
    open();
    controls().name.setFocus();
    // "ram" occurs in both BALRAM and RAMESH, and the earlier entry wins. The added "e" leaves
    // only RAMESH.
    type("ram");
    EXPECT_EQ(highlighted(list("List2")), "BALRAM");
    type("e");
    EXPECT_EQ(highlighted(list("List2")), "RAMESH");
    enter();
    EXPECT_EQ(controls().name.text(), "RAMESH");
    EXPECT_EQ(controls().address1.text(), "MG Road");
    // Opening debit 200 less credit 700 is -500. The box shows the figure without its sign and the
    // side box tells it is a credit.
    EXPECT_EQ(controls().dueAmount.text(), "500");
    EXPECT_EQ(controls().dueSide.text(), "Cr.");
    EXPECT_EQ(focus(), &controls().staff);

    controls().name.setFocus();
    // Six Backspaces, one for each letter of RAMESH.
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Backspace);
    type("CASH");
    enter();
    // A balance of zero is shown on the debit side.
    EXPECT_EQ(controls().dueAmount.text(), "0");
    EXPECT_EQ(controls().dueSide.text(), "Dr.");
    EXPECT_EQ(focus(), &controls().address1) << "the walk-in customer types an address";
}

// The three windows of orders: the order, its cancel window and the warranty claim.
struct OrderWindowKind {
    OrderWindow::Mode mode;
    // A reference and not a copy, so that the address of `kind` can be compared with
    // &entry::kClaimKind to tell which window is meant.
    const entry::OrderKind& kind;
};
// In the cancel row the kind serves for the trace text only, since open() does not look at it in
// that mode.
const OrderWindowKind kOrderWindows[] = {{OrderWindow::Mode::Entry, entry::kOrderKind},
                                         {OrderWindow::Mode::Cancel, entry::kOrderCancelKind},
                                         {OrderWindow::Mode::Entry, entry::kClaimKind}};

// F3 pressed inside the list must register the same caller as F3 in the name box, in the three
// windows alike.
TEST_F(OrderWindowTest, F3InTheCustomerListOpensTheAccountMasterAsInTheNameBox)
{
    for (const OrderWindowKind& w : kOrderWindows) {
        SCOPED_TRACE(w.kind.windowName);
        open(w.mode, w.kind);
        controls().name.setFocus();
        type("ra");
        // Down leaves the name box for the list itself, which handles its own keys.
        key(Qt::Key_Down);
        ASSERT_EQ(focus(), controls().customers.list());
        // Nothing may be waiting beforehand, or the check after F3 would prove nothing.
        ASSERT_EQ(accountMasterWaitsFor(), std::nullopt);
        key(Qt::Key_F3);
        EXPECT_EQ(accountMasterWaitsFor(), masters::AccountCaller::Order)
            << "the new customer comes back to this window";
        // F3 may have opened the account master as well, so every window is closed and not just
        // `order`.
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Any key but Enter in the customer list, Backspace among them, leaves for the staff box: the
// list stays shown and nothing is picked.
TEST_F(OrderWindowTest, AnyOtherKeyInTheCustomerListGoesToTheStaffBoxTakingNothing)
{
    // One letter and one editing key: neither may edit the name or take the highlighted entry.
    const Qt::Key keysInList[] = {Qt::Key_Q, Qt::Key_Backspace};
    for (const OrderWindowKind& w : kOrderWindows) {
        for (const Qt::Key k : keysInList) {
            SCOPED_TRACE(std::string(w.kind.windowName) + " key " + std::to_string(k));
            open(w.mode, w.kind);
            controls().name.setFocus();
            type("ra");
            key(Qt::Key_Down);
            ASSERT_EQ(focus(), controls().customers.list());
            key(k);
            EXPECT_EQ(focus(), &controls().staff);
            EXPECT_TRUE(list("List2")->isVisible());
            // The name box keeps the two typed letters and the address stays empty, so no customer
            // was taken.
            EXPECT_EQ(controls().name.text(), "ra");
            EXPECT_EQ(controls().address1.text(), "");
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The window keeps one last matched row for all its lists: the staff and customer lists and
// the product list. A refused key highlights that row again, whichever list matched it, and
// Down steps on from it.
TEST_F(OrderWindowTest, ARefusedKeyHighlightsTheRowAnyListOfTheWindowMatchedLast)
{
    for (const OrderWindowKind& w : kOrderWindows) {
        SCOPED_TRACE(w.kind.windowName);
        open(w.mode, w.kind);
        // The rows are looked up in the lists as filled, so the test does not depend on how many
        // names the fixture adds.
        const QStringList customers = entries(list("List2"));
        const QStringList staff = entries(list("wlist"));
        const QStringList products = entries(list("List1"));
        const int cash = int(customers.indexOf("CASH"));
        const int salem = int(staff.indexOf("Salem"));
        const int code7 = int(products.indexOf("7"));
        // A row above 0 can be told from a list that simply highlights its first entry. The upper
        // bounds make sure that the row number also exists in the other list where it is expected
        // next.
        ASSERT_GT(cash, 0);
        ASSERT_LT(cash, staff.size());
        ASSERT_GT(salem, 0);
        ASSERT_LT(salem, products.size());
        ASSERT_LT(code7, customers.size());

        controls().name.setFocus();
        // This match sets the shared row to that of CASH.
        type("cas");
        ASSERT_EQ(highlighted(list("List2")), "CASH");
        controls().staff.setFocus();
        // No staff name matches "x", so the key is refused and the staff list highlights the row
        // that the customer list matched.
        type("x");
        EXPECT_EQ(highlightedRow(list("wlist")), cash) << "the customer list's match";
        // The refused "x" was not kept, so "sa" is searched on its own and moves the shared row to
        // Salem.
        type("sa");
        ASSERT_EQ(highlighted(list("wlist")), "Salem");
        controls().name.setFocus();
        // "casq" matches nobody. The box goes back to "cas", but the highlight goes to Salem's row
        // number and not to CASH.
        type("q");
        EXPECT_EQ(controls().name.text(), "cas") << "refused";
        EXPECT_EQ(highlightedRow(list("List2")), salem) << "the staff list's match";
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        // The product list is the third to use the shared row, here for a first key that matches
        // nothing.
        keys("q");
        EXPECT_EQ(highlightedRow(list("List1")), salem) << "the staff list's match";
        key(Qt::Key_Down);
        EXPECT_EQ(focus(), &controls().items.list());
        EXPECT_EQ(highlightedRow(list("List1")), salem + 1) << "Down steps on from it";
        // Escape leaves the pick list, so that a cell can be typed in again.
        key(Qt::Key_Escape);

        grid()->setCurrentCell(1, 1);
        // The product list holds codes as well as names, so "7" matches the code of CROWN and
        // becomes the shared row.
        keys("7");
        ASSERT_EQ(highlighted(list("List1")), "7");
        key(Qt::Key_Escape);
        controls().name.setFocus();
        type("q");
        EXPECT_EQ(highlightedRow(list("List2")), code7) << "the product list's match";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A recall replaces what was typed, after asking, and then offers the slip. A billed order can be
// recalled and printed, but F5 refuses to save it.
TEST_F(OrderWindowTest, ARecalledOrderFillsAFreshWindowAndOffersItsSlip)
{
    storeOrder(5, {1, 2, 3});
    open();
    grid()->setFocus();
    typeLine("CR", "11", "A2", "1");  // typed in the grid before the recall
    controls().number.setFocus();
    retype("5");
    // Answers are used up in the order of the questions: Yes to discarding first, No to printing
    // second.
    messages->answer(true);   // DISCARD THE UNSAVED LINES
    messages->answer(false);  // PRINT ORDER
    enter();
    EXPECT_EQ(shown(), (QStringList{"DISCARD THE UNSAVED LINES", "PRINT ORDER"}));
    // The recalled lines L1 to L3 take the place of the typed CROWN line.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(cell(r, 1), QStringLiteral("L%1").arg(r));
    // Order 5 has three lines, so anything in row 4 would be left over from before.
    EXPECT_EQ(cell(4, 1), QString());
    EXPECT_EQ(controls().name.text(), "RAMESH");
    EXPECT_EQ(controls().staff.text(), "Mysuru");
    EXPECT_EQ(controls().date.text(), "15/06/2024");
    EXPECT_TRUE(output.previewed.empty());

    // A billed order is shown, asked about, and never saved again.
    storeOrder(6, {1});
    billOrder(6, 57);
    messages->clear();
    controls().number.setFocus();
    retype("6");
    messages->answer(true);
    enter();
    // Order 5 was not changed on the screen, so no question about unsaved lines comes before this
    // one.
    EXPECT_EQ(shown(), QStringList{"PRINT ORDER"});
    EXPECT_EQ(output.previewed.size(), 1u);
    grid()->setFocus();
    messages->clear();
    key(Qt::Key_F5);
    // The refusal names the sale bill, 57, that the order went into.
    EXPECT_EQ(shown(), QStringList{entry::orderBilledMessage("57")});
    EXPECT_EQ(rowCount(file, "KOT", "KOT_NO = 6 AND BLR = 1"), 1);
}

// Recalling in the cancel window asks whether to cancel. No leaves the stored rows alone, and Yes
// marks them and sets quantities and amounts to zero.
TEST_F(OrderWindowTest, TheCancelModeShowsTheOrderAndCancelsItOnlyWhenToldTo)
{
    // storeOrder gives line n an M R P of 10 + n, so these lines carry 12, 15 and 19.
    storeOrder(8, {2, 5, 9});
    open(OrderWindow::Mode::Cancel);
    EXPECT_EQ(order->objectName(), "FRMNKOTCN");
    EXPECT_EQ(order->windowTitle(), "ORDER CANCEL");
    EXPECT_EQ(cell(0, 2), "MRP");
    EXPECT_EQ(openCell(1, 3), "8") << "the open orders are listed";
    controls().number.setFocus();
    retype("8");
    // No to CANCEL ORDER: the lines are shown all the same.
    messages->answer(false);
    enter();
    EXPECT_EQ(shown(), QStringList{"CANCEL ORDER"});
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(cell(r, 2), QString::number(10 + QList<int>{2, 5, 9}[r - 1]));
    EXPECT_EQ(rowCount(file, "KOT", "BLR = 0"), 3) << "No changes nothing";

    // The lines are typed over like new ones, and nothing of it is stored.
    grid()->setFocus();
    grid()->setCurrentCell(1, 4);
    type("9");
    enter();
    // The typed quantity is worked out on the screen only: 9 x 10 = 90.
    EXPECT_EQ(cell(1, 4), "9");
    EXPECT_EQ(cell(1, 6), "90");
    EXPECT_EQ(rowCount(file, "KOT", "QTY = 9"), 0);

    messages->clear();
    controls().number.setFocus();
    // This time Yes: the Enter that reads the number again also carries out the cancellation.
    messages->answer(true);
    enter();
    // The rows are not deleted. All three stay with BLR 2 and with quantity and amount 0.
    EXPECT_EQ(rowCount(file, "KOT", "BLR = 2 AND QTY = 0 AND AMOUNT = 0"), 3);
    messages->clear();
    controls().number.setFocus();
    enter();
    // An order already cancelled gets this message in place of the question.
    EXPECT_EQ(shown(), QStringList{entry::kOrderCancelled});
}

// The cancel window's lines: typed as the order window's, but the grid's own Enter walks on
// from the quantity, the list's pick leaves the MRP cell and the pieces carry no shade.
TEST_F(OrderWindowTest, TheCancelWindowsLinesAreTypedWithoutMrpOrShadeAndStoredNowhere)
{
    open(OrderWindow::Mode::Cancel);
    EXPECT_EQ(grid()->columnWidth(6), ui::px(1000));
    EXPECT_EQ(openCell(0, 5), "MRP");
    // The label is missing altogether, not merely hidden.
    EXPECT_EQ(order->findChild<QLabel*>("Label15"), nullptr) << "F5 prints nothing here";
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys("CR");
    enter();
    EXPECT_EQ(cell(1, 1), "CROWN");
    EXPECT_EQ(cell(1, 2), QString()) << "the pick writes no MRP";
    EXPECT_EQ(cell(1, 4), "1");
    // As in the order window the pick writes the price unrounded.
    EXPECT_EQ(cell(1, 6), "12.5") << "the pick's amount is the price";
    EXPECT_EQ(grid()->col(), 2);

    struct Step {
        // With a text the Enter goes to the cell's edit box; without one it goes to the grid, and
        // the two move on differently from the quantity.
        const char* typed;  // nothing: Enter on the grid itself
        int col, nextRow, nextCol;
    };
    // The walk runs along row 1: column 2 to 3, 3 to 4, 4 to 5, and from the rate in column 5 to
    // the first cell of row 2.
    for (const Step& s : {Step{"A1", 2, 1, 3}, Step{"X9", 3, 1, 4}, Step{nullptr, 4, 1, 5},
                          Step{nullptr, 5, 2, 1}}) {
        // The cell is set again for each step, so a wrong move in one step does not carry over
        // into the next.
        grid()->setCurrentCell(1, s.col);
        grid()->setFocus();
        if (s.typed)
            keys(QString::fromLatin1(s.typed));
        enter();
        EXPECT_EQ(grid()->row(), s.nextRow) << "Enter on column " << s.col;
        EXPECT_EQ(grid()->col(), s.nextCol) << "Enter on column " << s.col;
    }
    EXPECT_EQ(cell(1, 2), "A1");
    EXPECT_EQ(controls().message.text(), QString()) << "the grid's own Enter adds no piece";

    // Now a quantity is typed. Its Enter finishes the line, going to row 2 and adding the piece,
    // where the bare Enter above only went to column 5.
    grid()->setCurrentCell(1, 4);
    grid()->setFocus();
    keys("2");
    enter();
    // 2 x 12.5 = 25, which needs no rounding.
    EXPECT_EQ(cell(1, 6), "25");
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(grid()->col(), 1);
    // Column 3 holds "X9" by now, yet the piece names no shade.
    EXPECT_EQ(controls().message.text(), "CROWN-2 NOS");

    // F5 with a filled line raises no question and stores no row in this window.
    key(Qt::Key_F5);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(rowCount(file, "KOT"), 0);
}

// The order, cancel and claim windows write a typed quantity or rate into its cell exactly as
// typed and work the amount out from the number it begins with (none: 0); the pick's figures,
// a worked-out amount and the lines F7 moves up show plain numbers.
TEST_F(OrderWindowTest, AQuantityOrRateCellKeepsItsTypedTextBesideTheAmountOfItsNumber)
{
    struct Typed {
        int col;
        const char* text;
        // The quantity and rate expected after a step include what earlier steps left behind,
        // since all steps work on the same row.
        const char *qty, *rate, *amount;  // the cells after it
    };
    // The amounts are 2 x 12.5 = 25, 0 x 12.5 = 0, 1.5 x 12.5 = 18.75 rounded to 19, and 1.5 x 10
    // = 15. The last step relies on the 1.50 typed just before it.
    const Typed steps[] = {
        {4, "2 pcs", "2 pcs", "12.5", "25"},
        {4, "pcs", "pcs", "12.5", "0"},
        {4, "1.50", "1.50", "12.5", "19"},
        {5, "10 rs", "1.50", "10 rs", "15"},
    };
    struct Window {
        OrderWindow::Mode mode;
        const entry::OrderKind& kind;
    };
    for (const Window& w : {Window{OrderWindow::Mode::Entry, entry::kOrderKind},
                            Window{OrderWindow::Mode::Cancel, entry::kOrderCancelKind},
                            Window{OrderWindow::Mode::Entry, entry::kClaimKind}}) {
        SCOPED_TRACE(w.kind.windowName);
        open(w.mode, w.kind);
        typeInCell(1, 1, "CR");
        ASSERT_EQ(cell(1, 1), "CROWN");
        EXPECT_EQ(cell(1, 4), "1");
        EXPECT_EQ(cell(1, 5), "12.5");
        for (const Typed& t : steps) {
            SCOPED_TRACE(t.text);
            typeInCell(1, t.col, QString::fromLatin1(t.text));
            EXPECT_EQ(cell(1, 4), t.qty);
            EXPECT_EQ(cell(1, 5), t.rate);
            EXPECT_EQ(cell(1, 6), t.amount);
        }
        // F7 writes the lines it moves up again from their numbers.
        typeInCell(2, 1, "BR");
        typeInCell(2, 4, "3 box");
        ASSERT_EQ(cell(2, 4), "3 box");
        // F7 takes out the line the cursor is on, so row 2 moves up into row 1.
        grid()->setCurrentCell(1, 1);
        grid()->setFocus();
        key(Qt::Key_F7);
        EXPECT_EQ(cell(1, 1), "BRIDGE");
        // "3 box" loses its words on the way up, and the amount is 3 x 150 = 450.
        EXPECT_EQ(cell(1, 4), "3");
        EXPECT_EQ(cell(1, 6), "450");
        ui::Windows::closeAll();
    }
}
// The cancel window lists every line's staff, and its recall leaves the staff box as it was.
TEST_F(OrderWindowTest, TheCancelWindowListsEveryStaffAndItsRecallKeepsTheStaffBox)
{
    // The staff name equals the customer name on purpose, to show that such a line is not left
    // blank in the list.
    test::storeOrder(entry::kOrderKind,
                     {1, kOrderDay, QStringLiteral("RAMESH"), QStringLiteral("RAMESH")},
                     {{"CROWN"}});
    // The staff list is filled from this master. With ANIL as its only entry, the first name
    // offered is known.
    test::deleteCodes(masters::CodeMaster::District);
    addDistrict(1, "ANIL", "29", "Karnataka");
    open(OrderWindow::Mode::Cancel);
    EXPECT_EQ(openCell(1, 9), "RAMESH") << "the staff who is the customer is listed too";

    controls().staff.setFocus();
    // Staff is chosen before the recall, so that there is something a recall could overwrite.
    enters(2);  // the staff list opens on its first name, then takes it
    ASSERT_EQ(controls().staff.text(), "ANIL");
    controls().number.setFocus();
    retype("1");
    messages->answer(false);  // CANCEL ORDER
    enter();
    EXPECT_EQ(shown(), QStringList{"CANCEL ORDER"});
    // The customer does come from the stored order, so it was really read.
    EXPECT_EQ(controls().name.text(), "RAMESH");
    EXPECT_EQ(controls().staff.text(), "ANIL") << "the order's staff is not shown";
}

// Up and Down do not leave the staff box or open its list, a key that matches nothing is undone,
// and a name must still be in the master when Enter takes it.
TEST_F(OrderWindowTest, TheCancelWindowsStaffBoxKeepsToItsListOnEveryKey)
{
    test::deleteCodes(masters::CodeMaster::District);
    qint64 code = 0;
    // ANIL and ANITA share the prefix typed below, so the highlight shows that the first match
    // wins.
    for (const char* staff : {"ANIL", "ANITA", "BALU"})
        addDistrict(++code, staff, "29", "Karnataka");
    open(OrderWindow::Mode::Cancel);
    controls().staff.setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focus(), &controls().staff) << "Up leads to the customer number box, never shown";
    key(Qt::Key_Down);
    EXPECT_FALSE(list("wlist")->isVisible()) << "Down does not show the list";
    EXPECT_EQ(focus(), &controls().staff);

    type("ani");
    EXPECT_EQ(highlighted(list("wlist")), "ANIL");
    enter();
    EXPECT_EQ(controls().staff.text(), "ANIL");
    EXPECT_EQ(focus(), grid());
    controls().staff.setFocus();
    type("z");
    // The box goes back to the letters typed last and not to the full name "ANIL" that Enter had
    // put there.
    EXPECT_EQ(controls().staff.text(), "ani") << "a refused key goes back to the typed prefix";

    // A name taken out of the staff master since the window opened is not taken.
    test::deleteCode(masters::CodeMaster::District, QStringLiteral("BALU"));
    // Clears the three letters of "ani".
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    type("b");
    // The list was filled before the deletion, so it still offers BALU. It is Enter that finds the
    // name gone.
    ASSERT_EQ(highlighted(list("wlist")), "BALU");
    enter();
    EXPECT_EQ(focus(), controls().staffs.list()) << "the list is offered again";
    EXPECT_EQ(highlighted(list("wlist")), "ANIL");
    EXPECT_EQ(controls().staff.text(), "b");
}

// SEND posts to the gateway address in the settings. The text must arrive form-encoded, and both a
// missing mobile and an unreachable gateway must be told to the user.
TEST_F(OrderWindowTest, TheMessageGoesToTheMobileEncoded)
{
    FakeGateway gateway("OK");
    // The settings point at a local fake gateway, so nothing leaves the machine.
    db::installSettings().setValue("sms/address", gateway.address());
    db::installSettings().setValue("sms/authkey", "KEY1");
    open();
    controls().mobile.setText("9876543210");
    controls().message.setText("CROWN-2 NOS, CAP");
    click("SEND");
    // The answer arrives through the event loop, so the test waits for the message, up to 5
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains(exchange::kMessageSent); }, 5000));
    // The hyphen becomes %2D, the comma %2C and the blanks become plus signs.
    EXPECT_TRUE(gateway.body().contains("message=CROWN%2D2+NOS%2C+CAP")) << gateway.body().data();
    EXPECT_TRUE(gateway.body().contains("mobiles=919876543210"));

    messages->clear();
    controls().mobile.clear();
    click("SEND");
    EXPECT_EQ(shown(), QStringList{exchange::kNoValidMobile});

    // A gateway that cannot be reached is told, never passed off as sent.
    QString closed;
    {
        // The gateway lives only in this block. Its address outlives it, which gives an address
        // nobody answers on.
        FakeGateway gone("OK");
        closed = gone.address();
    }
    // The address is changed while the window is open, so this relies on SEND reading the settings
    // at each click.
    db::installSettings().setValue("sms/address", closed);
    messages->clear();
    controls().mobile.setText("9876543210");
    click("SEND");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown().isEmpty(); }, 5000));
    // Only the beginning is compared, since the rest depends on the network error.
    EXPECT_TRUE(shown().first().startsWith("ERROR ")) << shown().join(u'|').toStdString();
    // Removing the group takes both the address and the key with it, so later tests find no
    // gateway.
    db::installSettings().remove("sms");
}

// The order window sends "91" and the box's text without the blanks around it, checking
// nothing else of its form; a box of blanks only sends nothing.
TEST_F(OrderWindowTest, TheOrderWindowSendsNinetyOneAndTheMobileAsTyped)
{
    FakeGateway gateway("OK");
    db::installSettings().setValue("sms/address", gateway.address());
    db::installSettings().setValue("sms/authkey", "KEY1");
    open();
    const struct {
        const char* typed;
        // The neighbouring fields are part of the expected text, so the whole number is compared
        // and not just a part of it.
        const char* sent;  // nullptr: nothing goes out
    } cases[] = {{" 9845012345 ", "&mobiles=919845012345&message=Sorry&"},
                 {"98450", "&mobiles=9198450&message=Sorry&"},
                 {"09845012345", "&mobiles=9109845012345&message=Sorry&"},
                 {"919845012345", "&mobiles=91919845012345&message=Sorry&"},
                 {"98450 12345", "&mobiles=9198450+12345&message=Sorry&"},
                 {"+44 20 7946", "&mobiles=91%2B44+20+7946&message=Sorry&"},
                 {"   ", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        // The gateway keeps every body it received, so a new one is recognised by the count going
        // up.
        const auto before = gateway.bodies().size();
        controls().mobile.setText(QString::fromLatin1(c.typed));
        controls().message.setText("Sorry");
        click("SEND");
        if (!c.sent) {
            // The refusal comes at once, without a wait, and the gateway must have received
            // nothing.
            EXPECT_EQ(shown(), QStringList{exchange::kNoValidMobile});
            EXPECT_EQ(gateway.bodies().size(), before);
            continue;
        }
        // The answer's wait fails the test, where Qt's own wait would only leave it.
        if (!QTest::qWaitFor([&] { return gateway.bodies().size() > before; }, 5000)) {
            ADD_FAILURE() << "nothing sent; shown: " << shown().join(u'|').toStdString();
            continue;
        }
        // 91 is added even where the number already begins with it, as 919845012345 goes out as
        // 91919845012345. An inner blank becomes a plus sign and a leading plus sign %2B.
        EXPECT_TRUE(gateway.bodies().last().contains(c.sent)) << gateway.bodies().last().data();
        // The body reaching the gateway comes before the answer is shown, so this needs a second
        // wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown().isEmpty(); }, 5000));
        EXPECT_EQ(shown(), QStringList{exchange::kMessageSent});
        EXPECT_EQ(controls().mobile.text(), QString::fromLatin1(c.typed)) << "the box keeps it";
    }
    db::installSettings().remove("sms");
}

// The cancel and claim windows' SEND SMS put nothing in front of the number: it goes as typed,
// the blanks around it taken off, whatever its length; only an empty box sends nothing.
TEST_F(OrderWindowTest, TheCancelAndClaimWindowsSendTheMobileAsTyped)
{
    FakeGateway gateway("OK");
    db::installSettings().setValue("sms/address", gateway.address());
    db::installSettings().setValue("sms/authkey", "KEY1");
    // The same cases run in the cancel window first and in the claim window second.
    for (const bool claim : {false, true}) {
        if (claim)
            open(OrderWindow::Mode::Entry, entry::kClaimKind);
        else
            open(OrderWindow::Mode::Cancel);
        const struct {
            const char* typed;
            const char* sent;
        } cases[] = {{"9876543210", "&mobiles=9876543210&message=Sorry&"},
                     {"  9876543210 ", "&mobiles=9876543210&message=Sorry&"},
                     {"09876543210", "&mobiles=09876543210&message=Sorry&"},
                     {"919876543210", "&mobiles=919876543210&message=Sorry&"},
                     {"98765 43210", "&mobiles=98765+43210&message=Sorry&"},
                     {"12345", "&mobiles=12345&message=Sorry&"},
                     {" 0044207946095  ", "&mobiles=0044207946095&message=Sorry&"}};
        for (const auto& c : cases) {
            messages->clear();
            controls().mobile.setText(QString::fromLatin1(c.typed));
            controls().message.setText("Sorry");
            click("SEND");
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return shown().contains(exchange::kMessageSent); }, 5000))
                << order->objectName().toStdString() << " [" << c.typed << "] "
                << shown().join(u'|').toStdString();
            EXPECT_TRUE(gateway.bodies().last().contains(c.sent))
                << order->objectName().toStdString() << " " << c.typed << " "
                << gateway.bodies().last().data();
            EXPECT_EQ(controls().mobile.text(), QString::fromLatin1(c.typed)) << "the box keeps it";
        }
        // A box of blanks is empty once trimmed, so both texts must end in the same refusal.
        for (const char* empty : {"", "   "}) {
            messages->clear();
            const qsizetype sent = gateway.bodies().size();
            controls().mobile.setText(QString::fromLatin1(empty));
            click("SEND");
            EXPECT_EQ(shown(), QStringList{exchange::kNoValidMobile}) << "[" << empty << "]";
            EXPECT_EQ(gateway.bodies().size(), sent) << "nothing goes out";
        }
    }
    db::installSettings().remove("sms");
}

// The open list must not be cut short at a fixed number of rows, which would lose the newest
// orders at its end.
TEST_F(OrderWindowTest, TheOpenListHoldsTheNewestOrdersPastFiveThousandRows)
{
    // 2600 one-line orders: 5200 list rows with their totals.
    for (qint64 k = 1; k <= 2600; ++k)
        test::storeOrder(entry::kOrderKind, {k, kOrderDay, QStringLiteral("RAMESH")}, {{"CAP"}});
    open();
    // Order k fills rows 2k - 1 and 2k, so order 2600 has its line in row 5199 and its total in
    // row 5200.
    EXPECT_EQ(openCell(5199, 3), "2600");
    EXPECT_EQ(openCell(5200, 4), "TOTAL ITEM = 1");
}

// DELETE asks nobody's type. The order it takes is the stored one of the number box, shown and
// named in the question before anything goes; it leaves the window as it stands.
TEST_F(OrderWindowTest, DeleteShowsAndNamesTheStoredOrderAndRemovesItOnYesWhoeverAsks)
{
    // Two lines of 2 at 75 make 2 x 150 = 300, the total named in the question. Different
    // customers and items tell which order is on the screen.
    for (const auto& [number, customer, item] :
         {std::tuple{5, "RAMESH", "CROWN"}, std::tuple{6, "BALRAM", "BRIDGE"}}) {
        test::storeOrder(entry::kOrderKind,
                         {number, kOrderDay, QString::fromLatin1(customer), "Mysuru"},
                         {{item, 2, 75}, {item, 2, 75}});
    }
    open();
    controls().number.setFocus();
    retype("5");
    messages->answer(false);  // PRINT ORDER
    enter();
    ASSERT_EQ(cell(1, 1), "CROWN");
    // %1 takes the order number and %2 the customer; date and total are the same for both orders.
    const QString question = QStringLiteral(
        "ARE YOU SURE TO DELETE ORDER\nORDER NO %1  DATE 15/06/2024  PARTY %2  TOTAL 300.00");

    // A number written over the recalled one: that order comes up first, unprinted.
    test::session().USER_TYPE = QStringLiteral("SADM");
    // setText changes the box without an Enter, so the window still shows order 5 when the button
    // is clicked.
    controls().number.setText("6");
    messages->clear();
    messages->answer(false);
    button("Command5")->click();  // on the hidden frame
    // This is the only question: bringing order 6 up asks neither about printing nor about unsaved
    // lines.
    EXPECT_EQ(shown(), QStringList{question.arg("6", "BALRAM")});
    EXPECT_EQ(cell(1, 1), "BRIDGE") << "the order is on the screen before the question";
    EXPECT_EQ(controls().name.text(), "BALRAM");
    EXPECT_TRUE(output.previewed.empty());
    // The answer was No, so both rows are still there.
    EXPECT_EQ(rowCount(file, "KOT", "KOT_NO = 6"), 2);

    // Together with SADM above, an empty type and ADM show that the user type changes nothing.
    // Order 6 goes first and order 5 last, which is why order 5 is left on the screen below.
    const struct {
        const char* userType;
        const char* number;
        const char* customer;
    } deletes[] = {{"", "6", "BALRAM"}, {"ADM", "5", "RAMESH"}};
    for (const auto& d : deletes) {
        SCOPED_TRACE(d.userType);
        test::session().USER_TYPE = QString::fromLatin1(d.userType);
        controls().number.setText(QString::fromLatin1(d.number));
        messages->clear();
        messages->answer(true);
        button("Command5")->click();
        // The question comes first and the notice that the order is gone second.
        EXPECT_EQ(shown(), QStringList({question.arg(d.number, d.customer), entry::kBillDeleted}));
        EXPECT_EQ(rowCount(file, "KOT", QStringLiteral("KOT_NO = %1").arg(d.number)), 0);
    }
    // The window keeps its boxes and grid as they stood; the open list loses the order.
    EXPECT_EQ(controls().number.text(), "5");
    EXPECT_EQ(controls().name.text(), "RAMESH");
    EXPECT_EQ(cell(1, 1), "CROWN");
    // Both stored orders are deleted by now, so even the first row of the list is empty.
    EXPECT_EQ(openCell(1, 3), QString());

    messages->clear();
    // No order 9 is stored, so there is a message but no question.
    controls().number.setText("9");
    button("Command5")->click();
    EXPECT_EQ(shown(), QStringList{entry::kOrderNotFound});
    // Zero, nothing and letters do not name an order, so the button stays silent.
    for (const char* nothing : {"0", "", "ab"}) {
        messages->clear();
        controls().number.setText(QString::fromLatin1(nothing));
        button("Command5")->click();
        EXPECT_EQ(shown(), QStringList()) << nothing;
    }
}

// A customer found by the name the box shows rather than by the list's entry (a recalled
// order's) opens the bill information when the setting asks for it, in the order, the cancel
// and the claim windows alike; its finish puts the cursor on the first item cell. Without the
// setting the cursor goes on to the item grid, which keeps its cell.
TEST_F(OrderWindowTest, ACustomerFoundByTheShownNameOpensTheBillInformationWhenTheSettingSaysSo)
{
    storeOrder(5, {1, 2});
    // Orders and claims are kept in separate tables, so both can have a number 5.
    test::storeOrder(entry::kClaimKind,
                     typedOrder({5, kOrderDay, QStringLiteral("RAMESH")}, {{"CROWN"}}));
    struct Window {
        OrderWindow::Mode mode;
        const entry::OrderKind* kind;
    };
    for (const Window& w : {Window{OrderWindow::Mode::Entry, &entry::kOrderKind},
                            Window{OrderWindow::Mode::Cancel, &entry::kOrderKind},
                            Window{OrderWindow::Mode::Entry, &entry::kClaimKind}}) {
        for (const double show : {1.0, 0.0}) {
            // Set before the window opens, and tried both ways in each window.
            test::settings().D_BILL_INFO_SHOW = show;
            open(w.mode, *w.kind);
            SCOPED_TRACE(order->objectName().toStdString() + (show > 0 ? " shown" : " not shown"));
            controls().number.setFocus();
            retype("5");
            // A default answer is used because the question differs between the three windows and
            // No suits them all.
            messages->setDefaultAnswer(false);  // no slip, no cancel, no invoice
            enter();
            ASSERT_EQ(controls().name.text(), "RAMESH");
            // A cell away from the first one, so that "back to the first cell" and "cell kept" can
            // be told apart afterwards.
            grid()->setCurrentCell(2, 3);
            controls().name.setFocus();
            // Enter with nothing typed: the customer is looked up by the name the recall put into
            // the box.
            enter();
            EXPECT_EQ(controls().dueAmount.text(), "500");
            auto* info = ui::Windows::find<ui::BillInformationDialog>();
            if (show > 0) {
                ASSERT_NE(info, nullptr);
                ASSERT_TRUE(info->isVisible());
                OrderWindow* opener = order;
                activate(info);
                // A window becomes active some time after it is asked to, so this waits in steps
                // of 5 ms, 250 ms at the most.
                for (int i = 0; i < 50 && QApplication::activeWindow() != info; ++i)
                    QTest::qWait(5);
                EXPECT_EQ(focusName(), "TXTCHALLAN");
                // Nine Enters go through the boxes of the dialog and finish it.
                enters(9);
                // The dialog may be closed but not yet deleted. Sending the deferred deletes
                // settles that before it is looked for.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(ui::Windows::find<ui::BillInformationDialog>(), nullptr);
                activate(opener);
                EXPECT_EQ(focus(), grid());
                EXPECT_EQ(grid()->row(), 1);
                EXPECT_EQ(grid()->col(), 1);
            } else {
                EXPECT_EQ(info, nullptr);
                EXPECT_EQ(focus(), grid());
                EXPECT_EQ(grid()->row(), 2);
                EXPECT_EQ(grid()->col(), 3);
            }
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The settings object is shared by the tests, so the value is put back.
    test::settings().D_BILL_INFO_SHOW = 0;
}

// Leaving the number box reads the order it names every time, the one on the screen too: the
// question comes again, and an order cancelled meanwhile shows its lines as they are stored now.
TEST_F(OrderWindowTest, EnterOnTheNumberOfTheOrderOnTheScreenReadsItAgain)
{
    storeOrder(5, {1, 2});
    test::storeOrder(entry::kClaimKind,
                     typedOrder({5, kOrderDay, QStringLiteral("RAMESH")}, {{"CROWN"}}));
    struct Case {
        const entry::OrderKind* kind;
        const char* question;
        // Only the order case is cancelled between the two reads. The claim case shows the same
        // repeat with unchanged data.
        bool cancelledMeanwhile;
    };
    for (const Case& c : {Case{&entry::kOrderKind, "PRINT ORDER", true},
                          Case{&entry::kClaimKind, "PRINT WARRANTY INVOICE", false}}) {
        open(OrderWindow::Mode::Entry, *c.kind);
        SCOPED_TRACE(order->objectName().toStdString());
        controls().number.setFocus();
        retype("5");
        messages->clear();
        messages->setDefaultAnswer(false);
        enter();
        ASSERT_EQ(shown(), QStringList{c.question});
        ASSERT_EQ(cell(1, 4), "1");
        if (c.cancelledMeanwhile) {
            // Cancelled through a separate store, so the open window is not told about it.
            ASSERT_TRUE(entry::OrderStore(*c.kind, test::workingBooks()).cancel(5).done);
        }
        controls().number.setFocus();
        // The number is not retyped: Enter on the unchanged box must read the order again.
        enter();
        // The messages were not cleared in between, so the same question appears twice.
        EXPECT_EQ(shown(), (QStringList{c.question, c.question}));
        EXPECT_EQ(controls().number.text(), "5");
        // Cancelling sets stored quantity and amount to 0. Seeing 0 here and not 1 and 10 shows
        // that the lines came from the file.
        EXPECT_EQ(cell(1, 4), c.cancelledMeanwhile ? "0" : "1");
        EXPECT_EQ(cell(1, 6), c.cancelledMeanwhile ? "0" : "10");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Coming back to the window gives it its own size and place again, however it was left.
TEST_F(OrderWindowTest, EveryActivationGivesTheWindowItsSizeAndPlace)
{
    open();
    // Both size and place are spoilt first, since activation has to restore both.
    order->resize(400, 300);
    order->move(200, 150);
    QWidget other;
    other.show();
    // Another window has to become active first, because only a change of activation reaches the
    // order window.
    activate(&other);
    activate(order);
    // The given size is that of the whole window with its frame.
    EXPECT_EQ(order->frameGeometry().size(), ui::pxSize(20500, 11000));
    EXPECT_LE(order->pos().x(), 1);
    EXPECT_LE(order->pos().y(), 1);
}

// Billing an order takes it out of the open list. When the shorter list is written over the longer
// one, the rows past its end must be emptied.
TEST_F(OrderWindowTest, TheOpenListRefilledShorterKeepsNothingOfTheLongerOne)
{
    storeOrder(5, {1, 2, 3});
    storeOrder(6, {1});
    open();
    // Order 5 fills rows 1 to 3 with its total in row 4, order 6 has row 5 and its total in row 6.
    ASSERT_EQ(openCell(4, 4), "TOTAL ITEM = 3");
    ASSERT_EQ(openCell(6, 4), "TOTAL ITEM = 1");
    // Billed through the store, so the window's list changes only when the save below refills it.
    billOrder(5, 3);
    header("bal");
    typeLine("CR", "11", "A2", "1");
    messages->answer(false);  // PRINT ORDER
    key(Qt::Key_F5);
    ASSERT_EQ(rowCount(file, "KOT", "KOT_NO = 7"), 1);
    // Now order 6 has rows 1 and 2 and order 7 rows 3 and 4, so the list has become two rows
    // shorter.
    EXPECT_EQ(openCell(1, 3), "6");
    EXPECT_EQ(openCell(3, 3), "7");
    EXPECT_EQ(openCell(4, 4), "TOTAL ITEM = 1");
    for (int r : {5, 6})
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(openCell(r, c), QString()) << r << "," << c;
}

// The same window class with the claim kind: other titles, extra columns and its own number
// series. The tax of 5 was set by the fixture's constructor, before the window opened.
TEST_F(ClaimWindowTest, OpensAsTheWarrantyClaimWithItsOwnColumnsAndTheSettingsTaxInItsHiddenBox)
{
    openClaims();
    EXPECT_EQ(order->objectName(), "FRMNKOT_WR");
    EXPECT_EQ(order->windowTitle(), "WARRANTY CLAIM");
    EXPECT_EQ(find<QLabel>("Label1")->text(), "CASE NO");
    EXPECT_EQ(find<QLabel>("Label10")->text(), "PRESS F5 TO PRINT KOT");
    EXPECT_EQ(controls().number.text(), "1");
    EXPECT_EQ(grid()->cols(), 14);
    EXPECT_EQ(cell(0, 2), "TOOTH NO.");
    EXPECT_EQ(cell(0, 12), "VERFICATION CODE");
    EXPECT_EQ(openCell(0, 3), "CASE NO");
    EXPECT_EQ(openCell(0, 11), "VERFICATION CODE");
    EXPECT_EQ(controls().tax.text(), "5") << "the settings' tax per cent";
    EXPECT_EQ(controls().discount.text(), QString());
    for (const char* hidden : {"TXTTXP", "TXTDISP"})
        EXPECT_FALSE(box(hidden)->isVisible()) << hidden;
}

// ZIRCONIA has a price of 0, so the claim totals nothing. It must still be stored and listed, but
// without the receipt question.
TEST_F(ClaimWindowTest, AClaimWithoutAnAmountIsSavedWithoutAReceiptAndListed)
{
    openClaims();
    header("bal");
    keys("ZI");
    enter();
    EXPECT_EQ(grid()->col(), 2) << "on TOOTH NO.";
    // TOOTH NO., shade and quantity, each finished by its own Enter.
    for (const char* typed : {"11", "A2", "1"}) {
        keys(QString::fromLatin1(typed));
        enter();
    }
    EXPECT_EQ(grid()->row(), 2) << "the quantity finishes the line";
    EXPECT_EQ(controls().message.text(), "ZIRCONIA-1 NOS SHADE A2");
    // Back up to the line's LAB, then Enter walks on to the verification code.
    key(Qt::Key_Up);
    // Nine steps to the right lead from column 1 to column 10, the LAB.
    for (int col = 1; col < 10; ++col)
        key(Qt::Key_Right);
    ASSERT_EQ(grid()->col(), 10);
    // Each Enter moves one column on: LAB in 10, the warranty number in 11, then the verification
    // code in 12.
    for (const char* typed : {"Smile Lab", "W-77"}) {
        keys(QString::fromLatin1(typed));
        enter();
    }
    ASSERT_EQ(grid()->col(), 12);
    keys("V9");
    enter();
    // Enter on the verification code ends the line and goes to the next row, as the quantity does.
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(controls().message.text(), "ZIRCONIA-1 NOS SHADE A2") << "one piece a line";
    key(Qt::Key_F5);
    EXPECT_EQ(shown(), QStringList()) << "no line has an amount: no receipt is offered";
    EXPECT_TRUE(output.previewed.empty());
    // The amount is stored as a real number, so SQLite joins it into the text as 0.0.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT ITEM || '|' || AMOUNT || '|' || D_LAB || '|' || "
                                         "D_WAR_NO || '|' || D_VERI_NO || '|' || WT_NAME FROM %1")
                              .arg(db::yt("KOT_WR")))
                  .toString(),
              "ZIRCONIA|0.0|Smile Lab|W-77|V9|Mandya");
    EXPECT_EQ(controls().number.text(), "2");
    EXPECT_EQ(controls().tax.text(), "5") << "the settings' tax per cent again after the save";
    EXPECT_EQ(controls().discount.text(), QString());
    EXPECT_EQ(openCell(1, 4), "ZIRCONIA");
    EXPECT_EQ(openCell(1, 9), "Smile Lab");
    EXPECT_EQ(openCell(2, 4), "TOTAL ITEM = 1");
    EXPECT_EQ(controls().open.cellColour(2, 7), QColor(239, 228, 170)) << "the closing total";
    EXPECT_EQ(controls().open.cellColour(2, 9), QColor(Qt::white)) << "the lab is no staff cell";
}

// Total cells start out beige and turn white one by one as the cursor leaves them, so a walk over
// both total rows must leave them all white.
TEST_F(ClaimWindowTest, EachTotalCellTheCursorLeavesInTheOpenListTurnsWhite)
{
    // Orders 5 (two lines) and 7 (one), claims 5 and 7 (one line each): a total line between
    // two and the closing one, walked across by the arrow keys.
    struct Case {
        const entry::OrderKind& kind;
        int between;  // the total line between the two
        int closing;  // the closing total line
        int lastCol;
        // The columns that are beige in the row between. They are checked before the walk, or
        // cells that were white from the start would pass unnoticed.
        std::vector<int> beigeBetween;
    };
    const QColor beige(239, 228, 170);
    // Order 5 has rows 1 and 2 with its total in 3, order 7 row 4 with its total in 5. The claims
    // have one line each, so their totals are in rows 2 and 4.
    const std::vector<Case> cases = {
        {entry::kOrderKind, 3, 5, 9, {1, 2, 3, 4, 5, 9}},
        {entry::kClaimKind, 2, 4, 11, {1, 2, 3, 4, 5}},
    };
    storeOrder(5, {1, 2});
    storeOrder(7, {1});
    storeClaim(5);
    storeClaim(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastCol);
        open(OrderWindow::Mode::Entry, c.kind);
        Grid* list = &controls().open;
        // The total between counts the lines above it: 3 - 1 = 2 for the order and 2 - 1 = 1 for
        // the claim.
        ASSERT_EQ(openCell(c.between, 4), QStringLiteral("TOTAL ITEM = %1").arg(c.between - 1));
        ASSERT_EQ(openCell(c.closing, 4), "TOTAL ITEM = 1");
        for (int col : c.beigeBetween)
            ASSERT_EQ(list->cellColour(c.between, col), beige) << col;
        ASSERT_EQ(list->cellColour(c.closing, 7), beige);
        list->setFocus();
        // The cursor goes right along the first total row, down two rows to the closing one and
        // back left to column 1, which touches each cell of both rows.
        list->setCurrentCell(c.between, 1);
        for (int col = 1; col < c.lastCol; ++col)
            key(Qt::Key_Right);
        ASSERT_EQ(list->col(), c.lastCol);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        ASSERT_EQ(list->row(), c.closing);
        for (int col = c.lastCol; col > 1; --col)
            key(Qt::Key_Left);
        // A cell changes only when it is left, so the last cell of the walk needs one more step
        // away from it.
        key(Qt::Key_Up);  // onto a claim's or an order's line, which is white
        for (int row : {c.between, c.closing})
            for (int col = 1; col <= c.lastCol; ++col)
                EXPECT_EQ(list->cellColour(row, col), QColor(Qt::white)) << row << "," << col;
        ui::Windows::closeAll();
    }
}

// Enter on the quantity is what adds the piece, 2 at 12.5 making 25. Moving on with the arrow keys
// must not add it again.
TEST_F(ClaimWindowTest, TheQuantitysEnterFinishesTheLineAndAddsItsPieceToTheMessage)
{
    openClaims();
    header("bal");
    typeLine("CR", "11", "A2", "2");
    EXPECT_EQ(cell(1, 1), "CROWN");
    EXPECT_EQ(cell(1, 6), "25");
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(grid()->col(), 1);
    EXPECT_EQ(controls().message.text(), "CROWN-2 NOS SHADE A2");
    key(Qt::Key_Down);
    EXPECT_EQ(controls().message.text(), "CROWN-2 NOS SHADE A2");
}

// A picked product's amount is one times its price as it stands, a third decimal kept, by the
// cell box's Enter and by the pick list's alike; the claim stores it so.
TEST_F(ClaimWindowTest, APickedProductsAmountIsItsPriceUnrounded)
{
    // Prices with a third decimal show whether anything on the way rounds to two places or to
    // whole numbers.
    const struct {
        const char* code;
        const char* name;
        double price;
        const char* amount;
    } products[] = {{"P1", "POST", 10.125, "10.125"},
                    {"Q1", "QUARTZ", 0.333, "0.333"},
                    {"H1", "HALF", 99.5, "99.5"}};
    for (const auto& p : products)
        addProduct(p.code, p.name, p.price);
    for (const OrderWindowKind& w : kOrderWindows) {
        SCOPED_TRACE(w.kind.windowName);
        open(w.mode, w.kind);
        grid()->setFocus();
        int row = 1;
        for (const auto& p : products) {
            // The first two letters, PO, QU and HA, each lead to the wanted product.
            const QString typed = QString::fromLatin1(p.name).left(2);
            grid()->setCurrentCell(row, 1);
            keys(typed);
            enter();  // the cell box's Enter
            EXPECT_EQ(cell(row, 1), p.name);
            EXPECT_EQ(cell(row, 6), p.amount) << "by the cell box";
            ++row;
            grid()->setCurrentCell(row, 1);
            keys(typed);
            // Down goes into the list one row past the match, and Up comes back to it, so Enter
            // takes the same product as in the cell box.
            key(Qt::Key_Down);
            key(Qt::Key_Up);
            ASSERT_EQ(focus(), &controls().items.list());
            enter();  // the pick list's Enter
            EXPECT_EQ(cell(row, 1), p.name);
            EXPECT_EQ(cell(row, 6), p.amount) << "by the pick list";
            ++row;
        }
        // Comparing addresses tells the claim window apart; only there is the result saved and
        // read back.
        if (&w.kind == &entry::kClaimKind) {
            messages->answer(false);  // no receipt
            key(Qt::Key_F5);
            const std::optional<entry::StoredOrder> stored =
                test::found(entry::OrderStore(entry::kClaimKind, test::workingBooks()).load(1));
            ASSERT_TRUE(stored.has_value()) << shown().join(u'|').toStdString();
            // Three products, each picked in two ways, make six lines.
            ASSERT_EQ(stored->order.lines.size(), 6u);
            for (size_t i = 0; i < 6; ++i)
                EXPECT_DOUBLE_EQ(stored->order.lines[i].AMOUNT, products[i / 2].price) << i;
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The invoice question depends on the stored mark: none for an empty or a negative one, while a
// claim saved by the store gets it.
TEST_F(ClaimWindowTest, ARecalledClaimOffersItsInvoiceOnlyWhenItsMarkIsANumber)
{
    // A QVariant without a value is bound as NULL.
    olderClaim(5, QVariant());
    storeClaim(6);
    olderClaim(7, -1);
    openClaims();
    controls().number.setFocus();
    retype("5");
    enter();
    EXPECT_EQ(shown(), QStringList()) << "an empty mark asks nothing";
    // No question comes up, yet the claim itself is recalled in full.
    EXPECT_EQ(cell(1, 10), "Smile Lab");
    controls().number.setFocus();
    retype("7");
    enter();
    EXPECT_EQ(shown(), QStringList()) << "a negative mark asks nothing";
    EXPECT_EQ(controls().number.text(), "7");
    EXPECT_EQ(cell(1, 1), "CROWN");
    controls().number.setFocus();
    retype("6");
    // Set to 0 so that the preview below cannot be owed to this setting.
    test::settings().D_RPT_PV = 0;
    messages->answer(true);
    enter();
    EXPECT_EQ(shown(), QStringList{"PRINT WARRANTY INVOICE"});
    EXPECT_EQ(output.previewed.size(), 1u) << "the receipt is previewed whatever D_RPT_PV says";
}

// The box is never shown, but it decides which customer number a second save writes. It must
// follow the claim and ignore text put into it.
TEST_F(ClaimWindowTest, TheHiddenCustomerNumberFollowsTheRecalledClaim)
{
    storeClaim(5, 7);
    openClaims();
    QLineEdit* table = &controls().table;
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(table->text(), QString());
    controls().number.setFocus();
    retype("5");
    enter();
    EXPECT_EQ(table->text(), "7");
    table->setText(QStringLiteral("99"));
    EXPECT_EQ(table->text(), "7")
        << "the box shows the claim's customer number whatever is written into it";
    EXPECT_FALSE(table->isVisible()) << "never shown";
    grid()->setFocus();
    // Declines the receipt that the save of a claim with an amount offers.
    messages->answer(false);
    key(Qt::Key_F5);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT TBL_NO FROM %1").arg(db::yt("KOT_WR"))).toInt(), 7)
        << "saved again under its own customer number";
    EXPECT_EQ(table->text(), QString()) << "the save clears it for the next claim";
}

// The fixture sets the year from 1 April 2024 to 31 March 2099. The save refuses 1 January 2020,
// writes nothing and keeps the typed lines.
TEST_F(ClaimWindowTest, AClaimDatedOutsideTheYearStaysInTheWindowUnsaved)
{
    openClaims();
    header("bal");
    keys("BR");
    enter();
    controls().date.setFocus();
    // Typed as plain digits, without the slashes the box shows.
    retype("01012020");
    grid()->setFocus();
    key(Qt::Key_F5);
    EXPECT_EQ(shown(), QStringList{entry::kDateNotCorrect});
    EXPECT_EQ(rowCount(file, "KOT_WR"), 0);
    EXPECT_EQ(cell(1, 1), "BRIDGE") << "the claim is kept";
}

// The pick list is filled when the window opens, so it can offer a name the master no longer has.
// The pick looks the product up again and reports that it is not found.
TEST_F(ClaimWindowTest, AProductRenamedSinceTheWindowOpenedIsNotFound)
{
    openClaims();
    changeProduct(QStringLiteral("CROWN"),
                  [](masters::ProductEntry& e) { e.name = QStringLiteral("CROWN X"); });
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys("CR");
    // Down and then Up put the focus into the list with the highlight back on the matched name.
    key(Qt::Key_Down);
    ASSERT_EQ(focus(), &controls().items.list());
    key(Qt::Key_Up);
    EXPECT_EQ(highlighted(list("List1")), "CROWN");
    enter();
    EXPECT_EQ(shown(), QStringList{"BARCODE NOT FOUND"});
    EXPECT_EQ(cell(1, 1), QString());
}

// data_flex of the claim window: the order grid's hand-back (ProductTaker::takeProduct).
TEST_F(ClaimWindowTest, F3HandsTheNewProductBackToTheClaimRowThatAsked)
{
    // F3 makes the product master remember which window asked. The new product is then handed back
    // to the row that had the cursor.
    openClaims();
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    key(Qt::Key_F3);
    const auto caller = productMasterWaitsFor();
    ASSERT_EQ(caller, masters::ProductCallerId::Warranty);
    EXPECT_EQ(QString::fromLatin1(masters::productCaller(*caller).window), "FRMNKOT_WR");
    // The item grid is the object that takes the product, and the test plays the master's part by
    // calling it directly.
    auto* taker = order->findChild<ui::OrderGrid*>();
    ASSERT_NE(taker, nullptr);
    // The product must exist in the master before it is handed back, since the row also needs its
    // price.
    addProduct("N1", "NEWCAP", 40);
    static_cast<ui::ProductTaker*>(taker)->takeProduct(QStringLiteral("NEWCAP"), false);
    EXPECT_EQ(cell(1, 1), "NEWCAP");
    EXPECT_EQ(cell(1, 6), "40");
    // The first hand-back used up the request, so a second one without a new F3 changes nothing.
    static_cast<ui::ProductTaker*>(taker)->takeProduct(QStringLiteral("BRIDGE"), false);
    EXPECT_EQ(cell(1, 1), "NEWCAP") << "a hand-back goes once";
}

// F3 works in the cell box but not in the pick list, and the row is fixed at the moment of the
// key, not at the hand-back.
TEST_F(ClaimWindowTest, ThePickListsF3OpensNothingAndTheCellBoxsF3HandsTheProductToItsRowAlone)
{
    openClaims();
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys("BR");
    enter();
    ASSERT_EQ(cell(1, 1), "BRIDGE");
    // Row 2 asks while row 1 already holds BRIDGE, so a product put into the wrong row would be
    // seen.
    grid()->setCurrentCell(2, 1);
    keys("CR");
    key(Qt::Key_Down);
    ASSERT_EQ(focus(), &controls().items.list());
    key(Qt::Key_F3);
    EXPECT_EQ(ui::Windows::find<ui::ProductMasterWindow>(), nullptr)
        << "F3 in the pick list opens no window";
    EXPECT_EQ(focus(), &controls().items.list());
    // Back from the list to the cell, where the letters are typed again to have the cell box open
    // for F3.
    key(Qt::Key_Escape);
    keys("CR");
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Warranty);
    activate(order);
    grid()->setCurrentCell(1, 3);  // the cursor moved on meanwhile
    addProduct("N1", "NEWCAP", 40);
    static_cast<ui::ProductTaker*>(order->findChild<ui::OrderGrid*>())
        ->takeProduct(QStringLiteral("NEWCAP"), false);
    // The cursor stands in row 1 by now, yet the product goes to row 2, from which F3 was pressed.
    EXPECT_EQ(cell(2, 1), "NEWCAP");
    EXPECT_EQ(cell(1, 1), "BRIDGE");
    EXPECT_EQ(cell(1, 6), "150");
}

// The cancel window saves nothing, and the claim's save tells a date that cannot stand: the date
// box of both takes whatever is typed and goes on to the customer, by Enter or by a click
// elsewhere, without a word.
TEST_F(OrderWindowTest, TheCancelAndClaimDatesTakeAnyTextAndGoOnToTheCustomer)
{
    for (const bool claim : {false, true}) {
        if (claim)
            open(OrderWindow::Mode::Entry, entry::kClaimKind);
        else
            open(OrderWindow::Mode::Cancel);
        struct Case {
            const char* typed;
            bool byClick;
        };
        // An impossible date, a day February does not have, an empty box, and the first text again
        // with the box left by a click.
        for (const Case& c : {Case{"99/99/9999", false}, Case{"31/02/2024", false}, Case{"", false},
                              Case{"99/99/9999", true}}) {
            messages->clear();
            controls().date.setFocus();
            retype(QString::fromLatin1(c.typed));
            if (c.byClick)
                QTest::mouseClick(&controls().staff, Qt::LeftButton);
            else
                enter();
            // The box may move the focus on only after the click is handled, so pending events are
            // run before the check.
            QCoreApplication::processEvents();
            // Even a click on the staff box ends in the customer's name, because leaving the date
            // decides where the cursor goes.
            EXPECT_EQ(focus(), &controls().name) << order->objectName().toStdString() << " "
                                                 << c.typed << (c.byClick ? " click" : "");
            EXPECT_EQ(shown(), QStringList())
                << order->objectName().toStdString() << " " << c.typed;
        }
    }
}

// The date box of the order, the cancellation and the claim windows turns red with the focus
// and white again on a change or when it is left.
TEST_F(OrderWindowTest, TheDateBoxTakesTheFocusColourAndLosesItOnAChangeOrLeaving)
{
    const QColor red = ui::kFocusColour;
    const QColor white = Qt::white;
    for (const int window : {0, 1, 2}) {
        if (window == 0)
            open();
        else if (window == 1)
            open(OrderWindow::Mode::Cancel);
        else
            open(OrderWindow::Mode::Entry, entry::kClaimKind);
        SCOPED_TRACE(order->objectName().toStdString());
        QLineEdit* date = &controls().date;
        date->setFocus();
        EXPECT_EQ(ui::FocusPaint::colour(date), red) << "on focus";
        // Home only moves the cursor to the start, so that the typed "1" has room and counts as
        // the change.
        QTest::keyClick(date, Qt::Key_Home);
        type("1");
        EXPECT_EQ(ui::FocusPaint::colour(date), white) << "on a change";
        // The change turned the box white, so it has to be left and entered again to show red
        // before the leaving is tested.
        controls().number.setFocus();
        date->setFocus();
        EXPECT_EQ(ui::FocusPaint::colour(date), red) << "on focus again";
        key(Qt::Key_Tab);
        EXPECT_NE(focus(), &controls().date);
        EXPECT_EQ(ui::FocusPaint::colour(date), white) << "left";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
