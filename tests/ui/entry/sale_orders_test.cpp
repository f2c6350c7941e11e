/*
 * Drives the sale window through its order number box and checks what an order does to the bill,
 * the cursor, the stock and the order's own rows. Each test first writes orders, and where needed
 * bills or a purchase, then opens or recalls a bill, types a number and reads back the document,
 * grid cells, focus and messages. The window, the database file and the message recorder come from
 * the fixture and are shared by the helpers. Answers to a save's questions must be queued before
 * the save key is pressed.
 */
#include "ui/entry/sale_store_fixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include "engine/books/ledger.h"
#include "engine/db/data_folder.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "engine/masters/product.h"
#include "engine/vouchers/voucher_store.h"
#include "exchange/sms/sms_gateway.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "support/test_settings.h"
#include "support/fake_gateway.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/sale_books.h"
#include "support/stored_orders.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/cancellation_window.h"
#include "ui/entry/document_host.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"

namespace lekha::test {
namespace {

// Two ways to put an order in the database: `penOrder` goes through the order store, so its rows
// look as the program writes them, while `olderOrder` inserts a row directly to reach states the
// store does not produce. `orderNo` then plays the clerk typing the number.
class SaleOrders : public SaleStore {
protected:
    // Order 12 of Ravi Stores saved by its store: one line of `qty` Pen at `rate`.
    static void penOrder(double qty, double rate)
    {
        storeOrder(entry::kOrderKind, {12, kSaleDate, QStringLiteral("Ravi Stores")},
                   {{"Pen", qty, rate}});
    }
    // An order line in rows of older data: no unit, and maybe an order billed in part, a line
    // billed (`billed` 1 by the bill `billNo`) beside lines still open. A store marks every
    // open line of an order billed at once, and stores a unit, blank or not.
    void olderOrder(int number, int sl, const char* item, double qty, double rate, int billed = 0,
                    int billNo = 0)
    {
        // The table name goes in by `arg` because SQL cannot bind it; the varying values are
        // bound. Customer, phone and BILL_DT are the same in each row, so open and billed lines
        // differ here only by BLR and BILL_NO.
        file.exec(QStringLiteral("INSERT INTO %1 (KOT_NO, SL, ITEM, QTY, RATE, TAX, BLR, BILL_NO, "
                                 "P_NAME, D_MOB, BILL_DT) VALUES (?, ?, ?, ?, ?, 0, ?, ?, "
                                 "'Ravi Stores', '9876543210', '01-06-2024')")
                      .arg(db::yt("KOT")),
                  {number, sl, QString::fromLatin1(item), qty, rate, billed, billNo});
    }
    // Clears the recorder after typing and before Enter, so a following `shown()` lists just what
    // the order lookup itself said.
    void orderNo(const char* typed)
    {
        ctl().code->setFocus();
        retype(QString::fromLatin1(typed));
        messages->clear();
        enter();
    }
};

TEST_F(SaleOrders, AnOrderBecomesTheBillsLines)
{
    olderOrder(12, 1, "Pen", 2, 99.5);
    olderOrder(12, 2, "Book", 1, 50, 1, 40);  // billed before
    olderOrder(12, 3, "PEN", 3, 12);
    olderOrder(57, 1, "Ink", 1, 5, 1, 57);
    openSale();
    // Order 12 exists, so the refusal shows that the text is not cut down to its leading number.
    orderNo("12abc");
    EXPECT_EQ(shown(), QStringList({entry::kOrderNotFound}));
    EXPECT_EQ(focusName(), "MF2");
    // Unlike a number not found, which sends the cursor to the grid, an order already billed keeps
    // it in the code box.
    orderNo("57");
    EXPECT_EQ(shown(), QStringList({QString(entry::kOrderBilled) + " BILL NO IS 57"}));
    EXPECT_EQ(focusName(), "TXTCODE");

    orderNo("12");
    EXPECT_EQ(shown(), QStringList());
    const Document& d = sale->document();
    ASSERT_EQ(d.lineCount(), 1) << "only the open lines, one line per item";
    EXPECT_EQ(d.lines[0].QTY, 5);
    EXPECT_EQ(d.lines[0].PR_A_F_S, 99.5) << "the first line's rate";
    // 5 x 99.5 = 497.50; had the second PEN line kept its rate of 12, the amount would be 235.00.
    EXPECT_EQ(cell(1, 7), "497.50");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(ctl().party.name->text(), "Ravi Stores");
    EXPECT_TRUE(d.header.fromOrder);
    EXPECT_EQ(focusName(), "MF2");
}

TEST_F(SaleOrders, AfterAnOrderTheCursorStandsUnderItsLinesOnTheUnitColumn)
{
    storeOrder(entry::kOrderKind, {12, kSaleDate, QStringLiteral("Ravi Stores")},
               {{"Pen"}, {"Book"}});
    openSale();
    orderNo("12");
    ASSERT_EQ(sale->document().lineCount(), 2);
    EXPECT_EQ(focusName(), "MF2");
    // Row 0 is the heading, so two order lines fill rows 1 and 2 and the cursor goes to row 3.
    EXPECT_EQ(items()->row(), 3) << "one row past the order's last line";
    EXPECT_EQ(items()->col(), 5);
    EXPECT_EQ(cell(0, 5), "UNIT");
    keys("ink");
    enter();
    EXPECT_EQ(cell(1, 1), "Pen") << "what is typed next never replaces the order's first line";
    EXPECT_EQ(cell(2, 1), "Book");
}

// The order's lines take the rows from 1 on; the rows below keep what they held, and the cursor
// stands under the order's lines on the unit column.
TEST_F(SaleOrders, AnOrderTakenAfterTypedLinesKeepsTheRowsBelowIt)
{
    // Bill 3 already fills rows 1 and 2 when the one-line order arrives, so row 1 is overwritten
    // and row 2 shows what the load leaves alone.
    penOrder(2, 99.5);
    store(twoLines(3));
    recall(3);
    orderNo("12");
    EXPECT_EQ(sale->document().lineCount(), 2);
    EXPECT_EQ(cell(1, 1), "Pen");
    EXPECT_EQ(cell(1, 6), "99.5") << "the order's price as plain number text";
    EXPECT_EQ(cell(1, 7), "199.00");
    EXPECT_EQ(cell(2, 1), "Book") << "the load writes rows 1 to N only";
    EXPECT_EQ(cell(2, 7), "50.00");
    // 199.00 from the order's Pen plus 50.00 from the Book that stayed.
    EXPECT_EQ(ctl().summary.subTotal->text(), "249.00") << "the bill is totalled over both";
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 2);
    EXPECT_EQ(items()->col(), 5);
}

// A number no order has: told, nothing loaded, and the cursor on the unit column of the first
// row (the grid's heading row takes none).
TEST_F(SaleOrders, AnOrderNotFoundLeavesTheCursorOnTheUnitColumn)
{
    store(twoLines(3));
    recall(3);
    // Starts away from the expected cell, so that finding the cursor on row 1, column 5 proves the
    // lookup moved it.
    onItems(2, 1);
    orderNo("99");
    EXPECT_EQ(shown(), QStringList({entry::kOrderNotFound}));
    EXPECT_EQ(cell(1, 1), "Pen");
    EXPECT_EQ(cell(2, 1), "Book");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 5);
}

TEST_F(SaleOrders, AnOrderLineOfAProductWithTwoBatchesOpensTheBatchPickAndTheSaveLowersThePicked)
{
    addPurchaseAccounts(file);
    // Pen bought in B1 and in B2 (sold at 12)
    entry::Line b2 = saleLine("Pen", 20, 9, 0, 0, "B2");
    // Differs from the purchase rate of 9 and the order's rate of 10, so a proposed price of 12
    // can only have come from the batch.
    b2.sale_price = 12;
    // The sale-bill helper only builds the document; saving it under the purchase kind is what
    // brings the two batches into stock.
    Document purchase = saleBill(1, {saleLine("Pen", 30, 8, 0, 0, "B1"), b2});
    purchase.party.name = QStringLiteral("Gupta Traders");
    ASSERT_TRUE(entry::DocumentStore(entry::kPurchaseKind, test::programContext())
                    .save(purchase, kSaleTime)
                    .saved);
    olderOrder(12, 1, "Pen", 5, 10);
    const auto stockOf = [this](const char* batch) {
        return file
            .scalar("SELECT STOCK FROM \"4SCHEEMS\" WHERE SG_NAME = 'Pen' AND BATCH = ?",
                    {QString::fromLatin1(batch)})
            .toDouble();
    };
    // B1 is compared later with this reading, as it must not change; B2 needs its exact figure,
    // since 20 less the 5 sold must leave 15.
    const double b1 = stockOf("B1");
    ASSERT_EQ(stockOf("B2"), 20);
    openSale();
    orderNo("12");
    auto* pick = ui::Windows::find<ui::PickBatchDialog>();
    ASSERT_NE(pick, nullptr) << "two batches in stock: the clerk picks";
    auto* batches = pick->findChild<Grid*>(QStringLiteral("MF2"));
    ASSERT_EQ(batches->text(2, 5), "B2");
    // B2 stands in the list's second row, so one Down from the first reaches it and Return picks
    // it.
    QTest::keyClick(batches, Qt::Key_Down);
    QTest::keyClick(batches, Qt::Key_Return);
    EXPECT_EQ(sale->document().lines[0].BATCH, "B2");
    ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr) << "on to the price, as the grid goes";
    EXPECT_EQ(qobject_cast<QLineEdit*>(focus())->text(), "12") << "B2's sale price";
    // Enter is pressed until the focus is back in the sale window. The limit of six keeps a dialog
    // that never closes from hanging the test; the check for a missing dialog below then fails
    // instead.
    for (int i = 0; i < 6 && focus() && focus()->window() != sale; ++i)
        enter();  // price, schemes, discount
    // Qt destroys an object given to `deleteLater` only when this event is delivered, so it is
    // sent by hand before looking for leftover dialogs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(sale);
    ASSERT_EQ(ui::Windows::find<ui::PriceDiscountDialog>(), nullptr);
    EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr) << "one line to pick";
    ctl().party.account->setChecked(true);
    messages->clear();
    // Answers are used in the order the questions come: yes to the save, no to the print.
    messages->answer(true);   // SAVE INVOICE
    messages->answer(false);  // PRINT INVOICE
    saveKey();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(stockOf("B1"), b1);
    EXPECT_EQ(stockOf("B2"), 15);
}

TEST_F(SaleOrders, AnOrderLineLeftWithoutItsBatchIsToldByTheWindowInTheStoresWords)
{
    addPurchaseAccounts(file);
    Document purchase =
        saleBill(1, {saleLine("Pen", 30, 8, 0, 0, "B1"), saleLine("Pen", 20, 9, 0, 0, "B2")});
    purchase.party.name = QStringLiteral("Gupta Traders");
    ASSERT_TRUE(entry::DocumentStore(entry::kPurchaseKind, test::programContext())
                    .save(purchase, kSaleTime)
                    .saved);
    penOrder(5, 10);
    openSale();
    orderNo("12");
    auto* pick = ui::Windows::find<ui::PickBatchDialog>();
    ASSERT_NE(pick, nullptr);
    // Escape leaves the pick without a batch, so the order's line stays on the bill incomplete and
    // the save has to refuse it.
    QTest::keyClick(pick->findChild<Grid*>(QStringLiteral("MF2")), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(sale);
    ctl().party.account->setChecked(true);
    messages->clear();
    messages->answer(true);   // SAVE INVOICE
    messages->answer(false);  // PRINT INVOICE
    saveKey();
    EXPECT_TRUE(shown().contains(QStringLiteral("ROW 1: PICK A BATCH OF PEN")))
        << shown().join(" | ").toStdString();
    // The print question follows a successful save, so its absence, with the queued answer left
    // unused, shows the save stopped earlier.
    EXPECT_FALSE(shown().contains(QStringLiteral("PRINT INVOICE"))) << "nothing was saved";
    // The whole table is counted, although a purchase was saved above: its lines are not kept
    // here.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4SALES\"").toInt(), 0);
}

// Bill 5 made from order 12: its DELETE, in the sale window and in the cancellation window,
// leaves the order billed by it; the cancellation window's CANCELLED opens it again, keeping the
// bill's number and date.
TEST_F(SaleOrders, ADeletedBillsOrderStaysBilledByItAndACancelledBillsOpensAgain)
{
    // One way of undoing the bill: the window used, the user type set for it, the button pressed,
    // and the BLR value the order must end with.
    struct Row {
        const char* what;
        bool cancellationWindow;
        const char* userType;
        const char* button;
        const char* blr;
    };
    const Row rows[] = {
        {"the sale window's DELETE", false, "ADM", "Command5", "1"},
        {"the cancellation window's DELETE", true, "SADM", "Command7", "1"},
        {"the cancellation window's CANCELLED", true, "SADM", "Command1", "0"},
    };
    // The part of the order's row that must survive each way, in the column order of the query
    // below. With BLR put in front, a billed order reads "1|5|" and the date, a reopened one
    // "0|5|" and the same date.
    const QString billed = QStringLiteral("|5|") + kSaleDate.toString(Qt::ISODate);
    const QString kot = QStringLiteral("SELECT BLR, BILL_NO, D_BILL_DT FROM %1 WHERE KOT_NO = 12")
                            .arg(db::yt("KOT"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Order 12 is stored anew in each round, so the previous round's rows must go first or the
        // query would return them too.
        file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("KOT")));
        penOrder(1, 10);
        Document bill = saleBill(5, {saleLine("Pen", 1, 10, 0)});
        // The number and the flag together tie the bill to its order; the check after the store
        // confirms that the order was marked before anything is undone.
        bill.header.orderNumber = QStringLiteral("12");
        bill.header.fromOrder = true;
        store(bill);
        ASSERT_EQ(queryRows(file.db(), kot), QStringList{"1" + billed});
        // Set before the cancellation window opens or the bill is recalled, so the window works
        // under this user type from the start.
        test::session().USER_TYPE = QString::fromLatin1(r.userType);
        if (r.cancellationWindow) {
            activate(ui::CancellationWindow::open());
            box("txtkot")->setFocus();
            retype(QStringLiteral("5"));
            enter();
        } else {
            recall(5);
        }
        messages->clear();
        click(r.button);
        // Only CANCELLED leaves a bill row marked CANCEL. The button is compared as a
        // `std::string`, because comparing two `const char*` would compare addresses, not text.
        EXPECT_EQ(count("DSALE", "BILL_NO = 5 AND BREMARK = 'CANCEL'"),
                  r.button == std::string("Command1") ? 1 : 0)
            << shown().join(" | ").toStdString();
        EXPECT_EQ(queryRows(file.db(), kot), QStringList{QString::fromLatin1(r.blr) + billed});
        // Each round starts without the last one's windows; the posted deletions are delivered
        // here so none lingers into the next.
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
