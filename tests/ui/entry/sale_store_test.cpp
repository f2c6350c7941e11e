// The sale window's stored side: the save and what follows it, the recall by number, REPRINT,
// DELETE, an order taken into the bill, the serial frame and the message box.
#include "ui/entry/sale_store_fixture.h"

#include "engine/books/ledger.h"
#include "engine/db/data_folder.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "engine/masters/product.h"
#include "engine/vouchers/voucher_store.h"
#include "exchange/sms/sms_gateway.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "support/answered_save.h"
#include "support/fake_gateway.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/sale_books.h"
#include "support/stocked_serials.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/document_host.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <memory>

namespace lekha::test {
namespace {

// The save is made to fail in its ledger step. The trigger set by failLedgerWrites aborts any
// insert into the ledger, so what the save wrote to the other tables before that point must be
// rolled back with it.
TEST_F(SaleStore, AFailedSaveChangesNothingAndKeepsTheBillOnScreen)
{
    store(twoLines(1));
    // Read before the trigger is set, so the comparison after the failed save is with the figure
    // the first, good save left behind.
    const QVariant storedNet = file.scalar("SELECT NET_AMOUNT FROM \"4DSALE\"");
    recall(1);
    ASSERT_EQ(sale->document().lines.size(), 2u);
    failLedgerWrites();
    // No answer is queued after this, and the save still goes ahead: a question without a queued
    // answer counts as Yes. The delete test further down relies on the same thing.
    messages->clear();
    saveKey();
    const QStringList told = shown();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], "SAVE INVOICE");
    // The database's own text has to reach the user behind the ERROR prefix, so both the prefix
    // and the trigger's words are checked.
    EXPECT_TRUE(told[1].startsWith("ERROR ")) << told[1].toStdString();
    EXPECT_TRUE(told[1].contains("disk is full"));
    EXPECT_EQ(ctl().number->text(), "1");
    EXPECT_EQ(cell(2, 1), "Book");
    EXPECT_EQ(file.scalar("SELECT NET_AMOUNT FROM \"4DSALE\""), storedNet);
    EXPECT_EQ(count("SALES"), 2);
}

// Drives a long bill through the keyboard row by row. Stock has to be counted from the product
// master and from purchases together: 50 SOAP BAR are sold against 40 bought, which passes only if
// the 20 in the master count too.
TEST_F(SaleStore, AHundredLineBillOfAProductWithAnOpeningStockInTheMasterIsSavedByKeys)
{
    // SOAP BAR made with 20 in the master and 40 bought without a batch, 50 of it sold on one
    // bill: more than the purchase alone; COMB with 60.
    for (const auto& [code, name, opening] :
         {std::tuple{"7", "SOAP BAR", "20"}, std::tuple{"8", "COMB", "60"}}) {
        masters::ProductEntry e = product(QString::fromLatin1(code), QString::fromLatin1(name));
        e.opStock = QString::fromLatin1(opening);
        ASSERT_EQ(masters::saveProduct(test::workingBooks(), e).outcome, masters::Outcome::Done);
    }
    // The accounts go in before the purchase is saved, because that save is asserted to succeed
    // and is made through the real store.
    addPurchaseAccounts(file);
    entry::Line bought = saleLine(QStringLiteral("SOAP BAR"), 40, 8, 5, 0, QString());
    // saleBill serves for the purchase as well. The kind given to DocumentStore decides where it
    // is stored, and only the party is changed.
    Document purchase = saleBill(1, {bought});
    purchase.party.name = QStringLiteral("Gupta Traders");
    ASSERT_TRUE(entry::DocumentStore(entry::kPurchaseKind, test::programContext())
                    .save(purchase, kSaleTime)
                    .saved);
    test::settings().d_n_stock_bill = 0;
    test::settings().D_flex = 4;
    test::settings().D_BL_TX_SHOW = 1;
    openSale();
    onItems(1, 1);
    // Odd rows take SOAP BAR and even rows COMB, one unit each, so a hundred rows sell 50 of
    // either product.
    for (int row = 1; row <= 100; ++row) {
        // Checks that the Enter closing the row before really moved on to a new row. Without it, a
        // lost step would show up later as a wrong line count with no hint of where it happened.
        ASSERT_EQ(items()->row(), row);
        takeThroughBox(row % 2 ? QStringLiteral("so") : QStringLiteral("co"));
        keys("1");
        enter();  // QTY. to UNIT, within the stock
        // A stock warning on any row would stop the keys that follow from reaching the grid as
        // intended, so the loop ends at the first message and names the row.
        ASSERT_TRUE(shown().isEmpty()) << row << ": " << shown().join(u'|').toStdString();
        // Seven steps to the right carry the cursor over the remaining columns, and the Enter
        // after them finishes the row.
        for (int c = 5; c <= 11; ++c)
            key(Qt::Key_Right);
        enter();
    }
    saveForRavi();
    EXPECT_EQ(count("SALES"), 100);
    // 20 in the master and 40 bought make 60; the 25 of a half-filled bill or the 50 of this one
    // come off that, so 60 - 50 leaves 10. The sum is taken over the product's stock rows, however
    // many there are.
    EXPECT_EQ(
        file.scalar("SELECT SUM(STOCK) FROM \"4SCHEEMS\" WHERE SG_NAME = 'SOAP BAR'").toDouble(),
        10);
}

// A sundry typed in row 3 below an empty row 2 counts in the net the counter sees, is saved
// under its own row beside the one in row 1, and comes back into row 3 with the same net.
TEST_F(SaleStore, ASundryTypedBelowAnEmptySundryRowIsSavedCountedAndRecalledInItsRow)
{
    // Both sundries bring their amounts from the master, 100 and 20, so the test types names and
    // no figures.
    addSundry("PACKING", "Additive", "Absolute", 100);
    addSundry("FREIGHT", "Additive", "Absolute", 20);
    openWithTwoPens();
    // Row 2 is passed over on purpose. Code that stops at the first empty sundry row would lose
    // FREIGHT, and the net would read 120 in place of 140.
    for (const auto& [row, typed] : {std::pair{1, "pa"}, std::pair{3, "fr"}}) {
        onCell(ctl().sundries.grid, row, 1);
        keys(typed);
        enter();
    }
    ASSERT_EQ(cell(ctl().sundries.grid, 3, 1), "FREIGHT");
    EXPECT_EQ(ctl().summary.netTotal->text(), "140.00") << "20 of Pen, 100 and 20";
    saveForRavi();
    // SUN_SL holds the grid row and not a running count: FREIGHT is stored as 3 although it is the
    // second sundry. The recall needs this to leave row 2 empty again.
    EXPECT_EQ(count("SUND", "SUN_SL = 1 AND DES1 = 'PACKING'"), 1);
    EXPECT_EQ(count("SUND", "SUN_SL = 3 AND DES1 = 'FREIGHT'"), 1);
    EXPECT_EQ(count("SUND"), 2);
    // The sundry total is 100 + 20 = 120, and with the 20 of Pen the net is 140.
    EXPECT_EQ(count("DSALE", "NET_AMOUNT = 140 AND D_SUND_TOT = 120"), 1);

    recall(1);
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "PACKING");
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "");
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 1), "FREIGHT");
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 4), "20");
    EXPECT_EQ(ctl().summary.netTotal->text(), "140.00");
}

// Two refusals at the save, one for a date outside the financial year and one for a cancelled
// bill. Each is told after SAVE INVOICE has been asked, and the bill stays in the window.
TEST_F(SaleStore, RefusedBillsStayOnScreen)
{
    store(twoLines(1));
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    recall(1);
    // One day past the end of the year set above, which closes on 31/03/2025. Return is sent to
    // the box so that the typed date is taken over before the save.
    ctl().date->setDateText("01/04/2025");
    QTest::keyClick(ctl().date, Qt::Key_Return);
    messages->clear();
    saveKey();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "DATE FIELD IS NOT CORRECT"}));
    EXPECT_EQ(cell(1, 1), "Pen");

    // The cancel goes straight to the store, behind the open window's back. The window is
    // therefore closed and the bill recalled, so that the cancelled state is read from the file.
    ASSERT_TRUE(
        entry::DocumentStore(entry::kSaleKind, test::programContext()).cancel(1, "SUADM").done);
    ui::Windows::closeAll();
    recall(1);
    EXPECT_TRUE(shown().contains("THIS BILL IS CANCELLED"));
    messages->clear();
    saveKey();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "DATE FIELD IS NOT CORRECT"}));
    EXPECT_EQ(ctl().number->text(), "1");
}

// Covers what a good save leaves behind: an empty bill under the next number, with the information
// fields carried over from the one just saved.
TEST_F(SaleStore, AfterTheSaveThePrintIsOfferedAndTheNextBillKeepsTheInformation)
{
    test::settings().RPT_NO = 5;
    Document bill = twoLines(1);
    bill.information.values[0] = QStringLiteral("CH-7");
    store(bill);
    // Both passes save bill 1 again and add no new bill, so the number offered next is 2 each
    // time. Only the answer to PRINT INVOICE differs, and with it the number of printed copies.
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print);
        recall(1);
        messages->clear();
        messages->answer(true);   // SAVE INVOICE
        messages->answer(print);  // PRINT INVOICE
        saveKey();
        EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_EQ(printer.printed.size(), print ? 1u : 0u);
        EXPECT_EQ(ctl().number->text(), "2");
        EXPECT_TRUE(sale->document().lines.empty());
        // The information values are the exception to the clearing: CH-7 stays while the lines,
        // the customer code and the order mark go.
        EXPECT_EQ(sale->document().information.values[0], "CH-7");
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(ctl().code->text(), "");
        EXPECT_FALSE(sale->document().header.fromOrder);
        EXPECT_EQ(focusName(), "txtdt");
        ui::Windows::closeAll();
        printer.printed.clear();
    }
}

// In each row of the table a preview setting of 0 sends the bill to the printer and a setting of 1
// or 2 to the preview, whatever the format and layout setting. Exactly one of the two happens per
// click.
TEST_F(SaleStore, ReprintSendsTheStoredBillByItsFormatAndPreviewSetting)
{
    store(twoLines(1));
    const struct {
        qint16 format, layoutSetting, preview;
        size_t printed, previewed;
        const char* message;
    } cases[] = {
        {6, 0, 0, 1, 0, nullptr}, {6, 0, 1, 0, 1, nullptr}, {5, 0, 0, 1, 0, nullptr},
        {5, 0, 1, 0, 1, nullptr}, {3, 0, 0, 1, 0, nullptr}, {3, 0, 2, 0, 1, nullptr},
        {0, 1, 0, 1, 0, nullptr}, {1, 1, 1, 0, 1, nullptr}, {8, 1, 0, 1, 0, nullptr},
        {0, 0, 1, 0, 1, nullptr}, {2, 0, 0, 1, 0, nullptr},
    };
    // The bill is recalled once, before any setting is changed. The button must therefore read the
    // settings at the click and not keep those from the time the window was opened.
    recall(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.layoutSetting << " " << c.preview);
        test::settings().RPT_NO = c.format;
        test::settings().D_ST_AD_SALE = c.layoutSetting;
        test::settings().D_RPT_PV = c.preview;
        // Both lists are emptied on each pass, since the sizes checked below are those of a single
        // click.
        printer.printed.clear();
        printer.previewed.clear();
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(printer.printed.size(), c.printed);
        EXPECT_EQ(printer.previewed.size(), c.previewed);
        EXPECT_EQ(shown(), c.message ? QStringList({c.message}) : QStringList());
        EXPECT_EQ(ctl().number->text(), "1") << "a print clears nothing";
    }
}

TEST_F(SaleStore, ReprintPrintsTheBillAsStoredNotAsEdited)
{
    store(twoLines(1));
    test::settings().RPT_NO = 6;
    recall(1);
    QTest::mouseClick(ctl().party.others, Qt::LeftButton);
    type("WALKIN");
    enter();
    // Makes sure the edit reached the document. If it had not, finding the stored name on paper
    // would prove nothing.
    ASSERT_EQ(sale->document().party.name, "WALKIN");
    click(ctl().reprint);
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto words = printedWords(printer.printed[0]);
    EXPECT_TRUE(findWord(words, "Ravi"));
    EXPECT_FALSE(findWord(words, "WALKIN"));

    // The box is set without Enter, so nothing is recalled; REPRINT goes by the number standing in
    // the box. An empty box, letters, zero and a number with no stored bill get the same message.
    for (const char* typed : {"", "abc", "0", "2"}) {
        SCOPED_TRACE(typed);
        ctl().number->setText(QString::fromLatin1(typed));
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(shown(), QStringList({print::kBillNotSaved}));
    }
    // Still the one copy from before the loop: the four refused clicks sent nothing to the
    // printer.
    EXPECT_EQ(printer.printed.size(), 1u);
}

// Follows the order of the checks in DELETE: first the user type, then whether the bill exists,
// then the question, and the deletion last.
TEST_F(SaleStore, OnlyAnAdministratorDeletesAndOnlyWhenSure)
{
    Document bill = twoLines(5);
    bill.notes.lines[0] = QStringLiteral("Deliver Monday");
    store(bill);
    QSqlDatabase db = file.db();
    // A posting with the same number 5 but of type CHALLAN. A delete that matched by bill number
    // alone would take it along with the bill's own postings.
    ASSERT_TRUE(books::writePostings(test::workingBooks(), {books::LedgerKey::Sale, 5, "CHALLAN"},
                                     {{.date = kSaleDate, .account = "Breakage", .debit = 1}}));
    recall(5);
    // The type has to match ADM exactly. Lower case is refused, and so are the longer types that
    // merely contain those letters.
    for (const char* type : {"SUADM", "SADM", "adm", ""}) {
        test::session().USER_TYPE = QString::fromLatin1(type);
        messages->clear();
        click(ctl().remove);
        EXPECT_EQ(shown(), QStringList({"You are not Autorised"})) << type << ": nothing asked";
    }
    test::session().USER_TYPE = QStringLiteral("ADM");
    messages->clear();
    messages->answer(false);
    click(ctl().remove);
    // The question identifies the bill by number, date, party and net. The net is 2 x 10 + 1 x 50
    // = 70.
    const QString asked = QStringLiteral(
        "ARE YOU SURE TO DELETE INVOICE\nBILL NO 5  DATE 15/06/2024  PARTY Ravi Stores  NET 70.00");
    EXPECT_EQ(shown(), QStringList({asked}));
    EXPECT_EQ(count("SALES"), 2);
    EXPECT_EQ(ctl().number->text(), "5");

    // With no answer queued the question counts as Yes, so this click deletes what the one before
    // left in place.
    messages->clear();
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList({asked, "BILL HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(count("SALES") + count("DSALE") + count("SUND"), 0);
    EXPECT_EQ(count("DNOTE_SALE", "DNT1 = 'Deliver Monday'"), 1) << "the notes stay";
    EXPECT_EQ(count("LEDGER", "ETYPE = 'CHALLAN'"), 1) << "the challan's posting stays";
    EXPECT_EQ(count("LEDGER"), 1);
    // No bill is left in the file, so the window offers number 1 again and not 6.
    EXPECT_EQ(ctl().number->text(), "1");
    EXPECT_EQ(cell(1, 1), "");

    ctl().number->setText("5");
    messages->clear();
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList({"SALE BILL_NO NOT FOUND  "})) << "no bill, nothing asked";
}

TEST_F(SaleStore, ANumberInTheBillNoBoxBringsTheStoredBillBack)
{
    // A payment is posted to its account: the bank is one of the master.
    test::addAccount(file, QStringLiteral("SBI"), 0, 0, QStringLiteral("Bank Accounts"),
                     QStringLiteral("D"));
    // Two payments of different groups, 20 and 10 against a net of 70. They are kept beside the
    // total and do not lower NETTOT, and the second one's group must come back with it.
    Document bill = twoLines(7);
    bill.header.date = QDate(2024, 11, 5);
    bill.payments = {{"CASH", 20, "Cash in Hands"}, {"SBI", 10, "Bank Accounts"}};
    store(bill);
    recall(7);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(dateShown(), "05/11/2024");
    EXPECT_EQ(ctl().party.name->text(), "Ravi Stores");
    EXPECT_EQ(ctl().party.address[0]->text(), "12 Market Road");
    EXPECT_EQ(cell(1, 1), "Pen");
    EXPECT_EQ(cell(2, 7), "50.00");
    EXPECT_EQ(cell(saleCtl().payments, 2, 1), "SBI");
    EXPECT_EQ(sale->document().payments[1].AC_GROUP, "Bank Accounts");
    EXPECT_EQ(sale->document().totals.NETTOT, 70);
    EXPECT_EQ(focusName(), "txtdt");

    // The next bill recalled fills an emptied payment grid.
    store(twoLines(8));
    // The recall left the cursor in the date box, and Up leads from there to the number box. Bill
    // 8 is thus loaded into the same window, over bill 7.
    key(Qt::Key_Up);
    retype("8");
    enter();
    EXPECT_EQ(cell(saleCtl().payments, 1, 1), "CASH");
    // Bill 8 has one payment where bill 7 had two, so row 2 would still show SBI if the grid were
    // filled without being emptied first.
    EXPECT_EQ(cell(saleCtl().payments, 2, 1), "");
    EXPECT_EQ(cell(saleCtl().payments, 2, 2), "");
}

TEST_F(SaleStore, ARecalledBillShowsWhatItStillOwesAfterItsReceiptsToThePaisa)
{
    struct Case {
        qint64 bill;
        double paidAtCounter;
        double received;
        const char* dues;
    };
    // Each bill is 1 unit at 1000. For bill 1 nothing is paid at the counter and 250.55 is
    // received later, so 749.45 is still owed. Bill 3 gets neither payment and shows the whole
    // 1000, without decimals.
    const Case cases[] = {{1, 0, 250.55, "749.45"}, {2, 333.33, 666.55, "0.45"}, {3, 0, 0, "1000"}};
    vouchers::VoucherStore receipts(vouchers::VoucherKindId::Receipt, test::workingBooks());
    for (const Case& c : cases) {
        Document bill = saleBill(c.bill, {saleLine("Pen", 1, 1000, 0)});
        if (c.paidAtCounter > 0)
            bill.payments = {{"CASH", c.paidAtCounter, "Cash in Hands"}};
        entry::calculate(bill, entry::kSaleKind);
        store(bill);
        if (c.received > 0) {
            // The receipt line carries the bill number, which ties the money to that bill and not
            // just to the party. All three bills have the same party, so a mix-up would change
            // more than one figure.
            vouchers::Voucher v = makeVoucher(vouchers::VoucherKindId::Receipt, c.bill, kSaleDate,
                                              {vouchers::receiptLine("CASH", c.received, c.bill)});
            v.receipt.party = "Ravi Stores";
            v.receipt.payMode = "CASH";
            const vouchers::StoreResult r = receipts.save(v);
            ASSERT_TRUE(r.ok) << r.message.toStdString();
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bill);
        recall(c.bill);
        EXPECT_EQ(ctl().dues->text(), c.dues);
        // The box is compared with the DUES column as text, so the receipt must have brought the
        // stored bill up to date and the window must show that value unrounded.
        EXPECT_EQ(
            file.scalar(
                    QStringLiteral("SELECT DUES FROM %1 WHERE BILL_NO = ?").arg(db::yt("DSALE")),
                    {c.bill})
                .toString(),
            c.dues)
            << "as the bill stores it";
        ui::Windows::closeAll();
    }
}

TEST_F(SaleStore, ABillRecalledAfterALongerOneShowsItsOwnLinesAndNothingBelowThem)
{
    // Three lines here against one in the bill recalled next, so two rows of old text are at risk
    // of staying behind.
    Document longer = twoLines(7);
    longer.lines.push_back(saleLine("Ink", 3, 5, 0));
    store(longer);
    Document shorter = saleBill(8, {saleLine("Book", 4, 50, 0)});
    shorter.payments = {{"CASH", 20, "Cash in Hands"}};
    store(shorter);
    recall(7);
    ASSERT_EQ(cell(3, 1), "Ink");
    // The second bill is recalled in the window that already shows the first. A freshly opened
    // window would have nothing to clear and would hide the failure.
    key(Qt::Key_Up);
    retype("8");
    enter();
    EXPECT_EQ(sale->document().lineCount(), 1);
    EXPECT_EQ(cell(1, 1), "Book");
    EXPECT_EQ(cell(1, 4), "4.00");
    EXPECT_EQ(cell(1, 7), "200.00");
    for (int row : {2, 3})
        for (int col = 1; col < ctl().items.grid->cols(); ++col)
            EXPECT_EQ(cell(row, col), "") << row << "," << col;
}

// The recall clears the grid it finds and marks where the lines it cleared ended; the bill
// recalled then shows its own lines, and none of the other bill's figures stays beside them.
// The sundry's type alone says which way its amount goes: a minus typed before an additive
// amount is no deduction, on the screen, in the saved bill and after its recall.
TEST_F(SaleStore, AMinusTypedBeforeAnAdditiveSundrysAmountStillAddsIt)
{
    // The master holds 0 for this sundry, so the amount comes wholly from what is typed in column
    // 4.
    addSundry("FREIGHT", "Additive", "Absolute", 0);
    openWithTwoPens();
    onCell(ctl().sundries.grid, 1, 1);
    keys("fr");
    enter();
    onCell(ctl().sundries.grid, 1, 4);
    keys("-50");
    enter();
    EXPECT_EQ(ctl().summary.netTotal->text(), "70.00") << "20 of Pen and 50";
    saveForRavi();
    // The row keeps the text -50 while the total counts 50. That lets the recall show the minus
    // again and still arrive at 20 + 50 = 70.
    EXPECT_EQ(count("SUND", "DES1 = 'FREIGHT' AND DES4 = '-50' AND DES5 = 'Additive'"), 1)
        << "the amount as shown";
    EXPECT_EQ(count("DSALE", "NET_AMOUNT = 70 AND D_SUND_TOT = 50"), 1);

    recall(1);
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "-50");
    EXPECT_EQ(ctl().summary.netTotal->text(), "70.00");
}

TEST_F(SaleStore, ARecallMarksTheFirstRowTheClearedLinesLeftEmptyLightYellow)
{
    Document five = twoLines(5);
    for (const char* item : {"Ink", "Pad", "Pen"})
        five.lines.push_back(saleLine(item, 1, 5, 18));
    store(five);
    store(twoLines(2));
    recall(5);
    ASSERT_EQ(cell(5, 1), "Pen");
    key(Qt::Key_Up);
    retype("2");
    enter();
    ASSERT_EQ(sale->document().lineCount(), 2);
    // Bill 5 filled rows 1 to 5, so the mark lands on row 6. It follows the length of the bill
    // that was cleared: going by the two lines of the new bill it would be row 3.
    EXPECT_EQ(ctl().items.grid->cellColour(6, 1), QColor(255, 255, 200));
    for (int row : {3, 4, 5})
        for (int col = 1; col < ctl().items.grid->cols(); ++col)
            EXPECT_EQ(cell(row, col), "") << row << "," << col;
}

TEST_F(SaleStore, AListOpensTheStoredBillInItsKindsWindow)
{
    store(twoLines(7));
    // No purchase 7 is stored, only a sale with that number, and the purchase window still opens.
    // The kind picks the window, not the presence of the bill.
    EXPECT_NE(qobject_cast<ui::PurchaseWindow*>(ui::openDocument(entry::kPurchaseKind, 7)), nullptr)
        << "a purchase opens in the purchase window";
    ui::Windows::closeAll();
    sale = qobject_cast<SaleWindow*>(ui::openDocument(entry::kSaleKind, 7));
    ASSERT_NE(sale, nullptr);
    activate(sale);
    EXPECT_EQ(ctl().number->text(), "7");
    EXPECT_EQ(cell(2, 1), "Book");
    EXPECT_EQ(sale->document().state, entry::DocState::Loaded);
}

TEST_F(SaleStore, OnlyAStoredNumberRecallsAndNothingRecallsOnItsOwn)
{
    store(twoLines(7));
    openSale();
    // A copy of the untouched document. Comparing the entries with it after each try shows that a
    // refused number has changed nothing.
    const Document fresh = sale->document();
    // The first three are not bill numbers and are passed over in silence. 8 is a proper number
    // without a bill, so it is the one that brings a message.
    for (const char* typed : {"0", "-5", "abc", "8"}) {
        SCOPED_TRACE(typed);
        key(Qt::Key_Up);
        retype(QString::fromLatin1(typed));
        messages->clear();
        enter();
        EXPECT_EQ(shown(),
                  QString(typed) == "8" ? QStringList({entry::kBillNotFound}) : QStringList());
        EXPECT_TRUE(sale->document().sameEntries(fresh));
        EXPECT_EQ(focusName(), "txtdt");
    }

    key(Qt::Key_Up);
    retype("7");
    enter();
    ASSERT_EQ(cell(1, 1), "Pen");
    // Back in the number box by Up, the bill is not loaded again over the changes.
    ctl().party.address[0]->setFocus();
    retype("NEW ROAD");
    ctl().date->setFocus();
    messages->clear();
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "txtkot");
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(sale->document().party.address[0], "NEW ROAD");

    // Asked before the changes give way; No keeps them.
    messages->answer(false);
    enter();
    EXPECT_EQ(shown(), QStringList({QString(ui::kDropChanges) + "7"}));
    EXPECT_EQ(sale->document().party.address[0], "NEW ROAD");
    // Answering No put the cursor back in the date box, so Up is needed again. This time no answer
    // is queued, which counts as Yes, and the stored address replaces the typed one.
    key(Qt::Key_Up);
    messages->clear();
    enter();
    EXPECT_EQ(sale->document().party.address[0], "12 Market Road");
}

class SaleSerials : public SaleStore {
protected:
    // Serial `number` of Pen bought on a purchase of its own and, when `soldOn`, sold on that
    // bill.
    void serial(const char* number, qint64 soldOn = 0)
    {
        // The counter does two jobs. At the first call it is 0, so the accounts are added once;
        // after the increment it is the number of the purchase, 1 for the first serial, 2 for the
        // second and so on.
        if (!bought++)
            addPurchaseAccounts(file);
        buySerials(QStringLiteral("Pen"), {QString::fromLatin1(number)}, bought);
        if (soldOn)
            sellSerials(QStringLiteral("Pen"), {QString::fromLatin1(number)}, soldOn);
    }
    // Starts at 0 for each test, because the fixture is built anew for each one.
    int bought = 0;
    void typeSerial(const char* number)
    {
        ctl().serials.box->clear();
        QTest::keyClicks(ctl().serials.box, QString::fromLatin1(number));
        // Cleared after the typing and just before Return, so shown() then holds what Return
        // itself brought up.
        messages->clear();
        QTest::keyClick(ctl().serials.box, Qt::Key_Return);
    }
};

TEST_F(SaleSerials, TheFrameListsSerialsTheLineCanTakeAndCountsThem)
{
    for (const char* s : {"S1", "S2", "S3", "S4"})
        serial(s);
    // Bought like the others but already sold on bill 12, which makes it the case of a serial gone
    // to another bill.
    serial("S9", 12);
    store(twoLines(1));
    recall(1);
    Grid* items = ctl().items.grid;
    items->setFocus();
    items->setCurrentCell(1, 3);
    QTest::keyClicks(items, "S");  // a key in the line's SERIAL NO cell
    ASSERT_TRUE(ctl().serials.frame->isVisible());
    EXPECT_EQ(focusName(), "TXT_SL");
    EXPECT_EQ(ctl().serials.box->text(), "S") << "the key starts the first serial";

    const QString sold = QString::fromLatin1(entry::kSerialSold);
    // S1 goes in first so that it can be refused as a repeat below. The message then names bill 1,
    // the bill being edited, as the one it is sold on.
    typeSerial("S1");
    const std::pair<const char*, QString> refused[] = {
        {"NOPE", QString::fromLatin1(entry::kSerialNotInStock)},
        {"S9", sold + "12"},
        {"S1", sold + "1"}};
    for (const auto& [number, message] : refused) {
        typeSerial(number);
        EXPECT_EQ(shown(), QStringList({message})) << number;
    }
    for (const char* s : {"S2", "S3", "S4"})
        typeSerial(s);
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(cell(ctl().serials.grid, 4, 1), "S4");
    // The quantity follows the number of serials listed: four serials, so the 2 stored for Pen
    // becomes 4, and the amount 4 x 10 = 40.
    EXPECT_EQ(cell(1, 4), "4.00");

    // F7 takes the serial out of the list only: the line still counts it until the next serial
    // recounts the list.
    Grid* list = ctl().serials.grid;
    list->setFocus();
    list->setCurrentCell(2, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(ctl().serials.grid, 1, 1), "S1");
    EXPECT_EQ(cell(ctl().serials.grid, 2, 1), "S3");
    EXPECT_EQ(cell(ctl().serials.grid, 3, 1), "S4");
    EXPECT_EQ(cell(ctl().serials.grid, 4, 1), "");
    EXPECT_EQ(cell(1, 4), "4.00");
    EXPECT_EQ(sale->document().lines[0].QTY, 4);
    EXPECT_EQ(sale->document().lines[0].AMOUNT, 40);
    // Adding a serial makes the line recount. The list is now S1, S3, S4, S2, so the quantity is 4
    // again and this time truly matches.
    typeSerial("S2");
    EXPECT_EQ(cell(ctl().serials.grid, 4, 1), "S2");
    EXPECT_EQ(cell(1, 4), "4.00");
    list->setFocus();
    list->setCurrentCell(4, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(ctl().serials.grid, 4, 1), "");
    EXPECT_EQ(cell(1, 4), "4.00");

    ctl().serials.box->setFocus();
    // Blanks count as an empty box. Return then ends the entry and moves on to the save button
    // rather than looking up a serial.
    ctl().serials.box->setText("   ");
    QTest::keyClick(ctl().serials.box, Qt::Key_Return);
    EXPECT_EQ(focusName(), "CMD_SL");
    messages->answer(true);
    click(ctl().serials.save);
    EXPECT_FALSE(ctl().serials.frame->isVisible());
    // S2 was taken out of the list just before, so three serials reach the line even though its
    // quantity cell still read 4.00.
    EXPECT_EQ(sale->document().lines[0].serials, QStringList({"S1", "S3", "S4"}));
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items->row(), 1);
    EXPECT_EQ(items->col(), 5);

    // The bill's save writes them, and the line with as many units as its serials: three.
    saveKey();
    EXPECT_EQ(count("SCHEEM_SL", "S_BILL_NO = 1"), 3);
    EXPECT_EQ(count("SALES", "ITEM = 'Pen' AND QTY = 3"), 1);
}

TEST_F(SaleSerials, TheEarlierLinesAndTheSerialFrameComeHeadedAndInTheirTabPlace)
{
    serial("S1");
    store(twoLines(1));
    recall(1);
    Grid* items = ctl().items.grid;
    items->setFocus();
    items->setCurrentCell(1, 1);
    key(Qt::Key_F6);
    Grid* earlier = ctl().earlier;
    ASSERT_TRUE(earlier && earlier->isVisible());
    const char* heads[] = {"SL", "BILL N0", "DATE", "PRICE", "DIS/BONUS", "SCHEME"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(earlier->text(0, c), heads[c]) << c;
    earlier->hide();

    items->setFocus();
    items->setCurrentCell(1, 3);
    QTest::keyClicks(items, "S");
    ASSERT_TRUE(ctl().serials.frame->isVisible());
    EXPECT_EQ(cell(ctl().serials.grid, 0, 0), "NO");
    EXPECT_EQ(cell(ctl().serials.grid, 0, 1), "SERIAL NO");
    // The row numbers run on to at least 999, so the list is laid out in advance and does not grow
    // as serials are typed.
    EXPECT_EQ(cell(ctl().serials.grid, 999, 0), "999");
    // Where the item area lays them: after Option2 and before the sundries.
    QTest::keyClick(ctl().serials.box, Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "Option2");
    ctl().serials.save->setFocus();
    QTest::keyClick(ctl().serials.save, Qt::Key_Tab);
    EXPECT_EQ(focusName(), "MF6");
}

class SaleMessages : public SaleStore {
protected:
    // Built before the constructor body runs, so its address is known when the settings are
    // written there.
    FakeGateway gateway{"OK"};

    SaleMessages()
    {
        db::installSettings().setValue("sms/address", gateway.address());
        db::installSettings().setValue("sms/authkey", "KEY1");
        test::settings().DMSDR = QStringLiteral("LEKHAS");
    }
    // The installation settings are not part of the test's data file, so the sms group is removed
    // here to keep this gateway's address from reaching later tests.
    ~SaleMessages() override { db::installSettings().remove("sms"); }
    void saveBillOf(const char* name, const char* mobile)
    {
        Document bill = twoLines(1);
        // Pays the net of 70 in full, in place of the 20 that twoLines puts in.
        bill.payments = {{"CASH", 70, "Cash in Hands"}};
        bill.party.name = QString::fromLatin1(name);
        bill.party.smsMobile = bill.party.PARTY_MOBILE = QString::fromLatin1(mobile);
        store(bill);
        saveAgain();
    }
    // Bill 1 recalled and saved again by F2, SAVE INVOICE answered Yes and PRINT INVOICE No.
    void saveAgain()
    {
        recall(1);
        messages->clear();
        messages->answer(true);
        messages->answer(false);
        saveKey();
    }
};

// The saved bill's message goes out first and its answer is told, then PRINT INVOICE is asked;
// meanwhile the window waits for the gateway. A gateway that cannot be reached is told with
// "ERROR " and ends the save there: no print question, and the saved bill stays on the screen
// instead of the next one.
TEST_F(SaleMessages, TheSavedBillsMessageIsAnsweredBeforeThePrintQuestion)
{
    test::settings().D_AUTO_SMS = 1;
    Document bill = twoLines(1);
    bill.party.name = QStringLiteral("Ravi Stores");
    bill.party.smsMobile = bill.party.PARTY_MOBILE = QStringLiteral("9876543210");
    store(bill);
    for (const test::AnsweredSave& c : test::kAnsweredSaves) {
        SCOPED_TRACE(c.what);
        // This local hides the fixture's gateway and lives to the end of the pass, so it is there
        // while the save waits for its answer.
        const auto gateway = test::gatewayFor(c);
        saveAgain();
        test::expectAnsweredBeforePrint(c, sale, [this] { return shown(); });
        EXPECT_EQ(count("SALES"), 2) << "the bill stays saved";
        if (c.printAsked) {
            EXPECT_EQ(ctl().number->text(), "2") << "ready for the next bill";
            EXPECT_EQ(focusName(), "txtdt");
        } else {
            EXPECT_EQ(ctl().number->text(), "1") << "the saved bill stays on the screen";
            EXPECT_EQ(ctl().party.name->text(), "Ravi Stores");
            EXPECT_EQ(cell(2, 1), "Book");
            EXPECT_EQ(ctl().sms.message->text(),
                      "Hi Ravi Stores thanks for choosing LEKHA TRADERS");
        }
        ui::Windows::closeAll();
        // Windows marked for deletion go only when their deferred delete events are handled.
        // Sending those events now keeps the old window from living on into the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SaleMessages, TheMessageGoesInKeyOrderWithOnlyTheMessageEncoded)
{
    test::settings().D_AUTO_SMS = 1;
    saveBillOf("cash", "9876543210");
    // The answer comes in through the event loop, so the test has to keep it running until the
    // last question appears; five seconds is the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains("PRINT INVOICE"); }, 5000));
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", exchange::kMessageSent, "PRINT INVOICE"}));
    // In key order, the number with the country's prefix, only the message encoded.
    EXPECT_EQ(gateway.body(), "authkey=KEY1&mobiles=919876543210&message=" +
                                  exchange::urlEncode("Hi cash thanks for choosing LEKHA TRADERS") +
                                  "&sender=LEKHAS&route=4");
}

TEST_F(SaleMessages, TheMessageStillGoesWhenTheWindowIsClosedAtOnce)
{
    test::settings().D_AUTO_SMS = 1;
    saveBillOf("Ravi Stores", "9876543210");
    ui::Windows::closeAll();
    // Destroys the window at once instead of at some later turn of the event loop, so a message
    // that depended on the living window would be lost.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return gateway.body().contains("&message=Hi+Ravi+Stores+thanks"); }, 5000));
}

// The save and SEND SMS send to the number as the mobile box holds it, only the blanks around
// it taken off, whatever its length; an empty box sends nothing.
TEST_F(SaleMessages, TheNumberGoesOutAsItStandsWithoutTheBlanksAroundIt)
{
    test::settings().D_AUTO_SMS = 1;
    const struct {
        const char* typed;
        const char* sent;  // "mobiles" as the gateway reads it; nullptr: nothing goes out
    } cases[] = {
        {" 98765 43210 ", "9198765 43210"},
        {"98765", "9198765"},
        {"", nullptr},
    };
    Document bill = twoLines(1);
    bill.payments = {{"CASH", 70, "Cash in Hands"}};
    store(bill);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new gateway for each pass, so that its body and asked() speak of this one save and not
        // of an earlier message.
        FakeGateway saved{"OK"};
        db::installSettings().setValue("sms/address", saved.address());
        recall(1);
        // Typed over the customer's stored mobile.
        ctl().sms.mobile->setFocus();
        // The box is emptied by keys first, because the case with the empty number types nothing
        // and would otherwise leave the stored mobile in place.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        keys(c.typed);
        messages->clear();
        messages->answer(true);
        messages->answer(false);
        saveKey();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains("PRINT INVOICE"); }, 5000));
        if (c.sent) {
            EXPECT_EQ(shown(),
                      QStringList({"SAVE INVOICE", exchange::kMessageSent, "PRINT INVOICE"}));
            EXPECT_EQ(formValue(saved.body(), "mobiles"), QString::fromLatin1(c.sent));
        } else {
            EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
            // Nothing signals that a message was not sent. The short wait gives a stray one time
            // to arrive before asked() is read.
            QTest::qWait(100);
            EXPECT_FALSE(saved.asked());
        }

        FakeGateway typed{"OK"};
        db::installSettings().setValue("sms/address", typed.address());
        // The save has moved the window on, so the number is put in again for the SEND SMS button.
        // A second gateway keeps its request apart from the one the save made.
        ctl().sms.mobile->setText(QString::fromLatin1(c.typed));
        messages->clear();
        click(ctl().sms.send);
        if (c.sent) {
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return shown().contains(exchange::kMessageSent); }, 5000));
            EXPECT_EQ(formValue(typed.body(), "mobiles"), QString::fromLatin1(c.sent));
        } else {
            EXPECT_EQ(shown(), QStringList({exchange::kNoValidMobile}));
            QTest::qWait(100);
            EXPECT_FALSE(typed.asked());
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SaleMessages, TheMessageBoxSendsWhatIsTypedAndClears)
{
    openSale();
    ctl().sms.mobile->setText(" 9876543210 ");
    ctl().sms.message->setText("Sale today");
    click(ctl().sms.send);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().contains(exchange::kMessageSent); }, 5000));
    // The ampersand after the text shows that the message ends there and that the next field
    // follows; the blank travels as a plus sign.
    EXPECT_TRUE(gateway.body().contains("&message=Sale+today&"));
    // Sending leaves the text in the box, ready to go to another number. Only the clear button
    // empties it, and it puts the cursor back there.
    EXPECT_EQ(ctl().sms.message->text(), "Sale today");
    click(ctl().sms.clear);
    EXPECT_EQ(ctl().sms.message->text(), "");
    EXPECT_EQ(focusName(), "TXT_MSG");
}

TEST_F(SaleMessages, AGatewayThatNeverAnswersIsToldAsAnErrorAfterTenSecondsAndEndsTheSave)
{
    FakeGateway silent("", false);
    db::installSettings().setValue("sms/address", silent.address());
    test::settings().D_AUTO_SMS = 1;
    saveBillOf("Ravi Stores", "9876543210");
    // The two waits bracket the time-out: after 8 seconds nothing may have been told, and within 5
    // more the error must be there. A time-out of ten seconds falls between them.
    QTest::qWait(8000);
    EXPECT_EQ(shown(), QStringList{"SAVE INVOICE"}) << "not before the time-out";
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown().join('|').contains("ERROR "); }, 5000));
    EXPECT_FALSE(shown().contains("PRINT INVOICE"));
    EXPECT_EQ(ctl().number->text(), "1") << "the saved bill stays on the screen";
    EXPECT_EQ(count("SALES"), 2) << "the bill stays saved";
}

}  // namespace
}  // namespace lekha::test

namespace lekha::test {
namespace {

// A minus line typed on a sale: its quantity with the sign before it, as the cell editor writes
// it, and its amount with the sign after it, as the price dialog writes it; recalled, both with
// the sign before them, as the recall writes them.
TEST_F(SaleStore, AMinusLineShowsItsQuantitysSignBeforeAndItsPricedAmountsAfter)
{
    test::settings().d_n_stock_bill = 1;
    openSale();
    onItems(1, 1);
    takeThroughBox(QStringLiteral("pe"));
    onItems(1, 4);
    typeQtyAtTen(QStringLiteral("-2"), 1);
    // The price dialog takes over while the amount is worked out, so the cells are read once the
    // sale window is active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sale));
    EXPECT_EQ(cell(1, 4), "-2.00");
    EXPECT_EQ(cell(1, 6), "10.00") << "the rate carries no mark";
    EXPECT_EQ(cell(1, 7), "20.00-");
    ui::Windows::closeAll();

    entry::Line back = saleLine(QStringLiteral("Pen"), 2, 100, 0);
    // The stored line keeps a positive quantity of 2 and carries its sign in this flag. The recall
    // turns that into -2.00 and, at 100 each, -200.00.
    back.QTY_SIN = true;
    store(saleBill(5, {saleLine(QStringLiteral("Book"), 3, 100, 0), back}));
    recall(5);
    EXPECT_EQ(cell(2, 4), "-2.00");
    EXPECT_EQ(cell(2, 7), "-200.00");
    // The plain line beside it, 3 x 100, must stay unsigned, so the minus belongs to its own row
    // and does not spread over the bill.
    EXPECT_EQ(cell(1, 7), "300.00");
}

}  // namespace
}  // namespace lekha::test
