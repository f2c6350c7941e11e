// The bill edit windows driven by keys on a data file the program made: the hand-over from a
// register, the six-column grid, the footer and payment, the save, REPRINT and Esc.
#include "ui/entry/bill_edit_fixture.h"

#include "support/test_settings.h"
#include "support/deleted_masters.h"
#include "support/master_waits.h"
#include "support/sale_books.h"
#include "support/working_books.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"

#include <functional>

namespace lekha::test {
namespace {

// The bill a register opened is its own: the window opened next by its name, once that one is
// shut, begins a new bill under the next free number.
TEST_F(BillEditEntry, ABillARegisterOpenedIsNotTheNextOpeningsBill)
{
    storeEdited(12, 3);
    handOver(entry::kPurchaseEdit, 12);
    edit->close();
    ASSERT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMPURN")));
    edit = ui::Windows::findNamed<BillEditWindow>(QStringLiteral("FRMPURN"));
    ASSERT_NE(edit, nullptr);
    activate(edit);
    EXPECT_EQ(editCtl().number->text(), "13");
    EXPECT_FALSE(editCtl().number->isEnabled()) << "no stored bill on the screen";
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(BillEditEntry, ARegisterHandsOverABillThatIsShownWithTheFocusInTheNumberBox)
{
    storeEdited(12, 3);
    handOver(entry::kPurchaseEdit, 12);
    EXPECT_EQ(edit->windowTitle(), "PURCHASE");
    EXPECT_EQ(edit->objectName(), "FRMPURN");
    EXPECT_EQ(editCtl().number->text(), "12");
    EXPECT_TRUE(editCtl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtkot");
    EXPECT_EQ(cell(1, 1), "BOLT");
    EXPECT_EQ(cell(1, 3), "40.00");
    EXPECT_EQ(cell(1, 4), "120.00");
    EXPECT_EQ(cell(0, 6), "SERIAL");
    EXPECT_EQ(editCtl().footer.total->text(), "120.00");
    EXPECT_EQ(editCtl().footer.net->text(), "126.00") << "5 per cent VAT on 120";
    EXPECT_EQ(edit->pos(), QPoint(ui::px(1), ui::px(1)));
    EXPECT_EQ(edit->frameGeometry().size(), ui::pxSize(16000, 9000));

    // Re-entering the number box reloads nothing over what was typed.
    onItems(1, 2);
    keys("5\n");
    editCtl().number->setFocus();
    EXPECT_EQ(cell(1, 2), "5");
    EXPECT_EQ(cell(1, 4), "200.00");

    // A date that is none is taken on Enter; the save refuses it and stores nothing.
    editCtl().date->setFocus();
    editCtl().date->clearDate();
    keys("31022024");
    enter();
    EXPECT_EQ(focusName(), "TXTCODE");
    onItems(1, 1);
    pay(QString(), "0");
    EXPECT_TRUE(shown().contains("DATE FIELD IS NOT CORRECT")) << shown().join('|').toStdString();
    EXPECT_EQ(header("NET_AMOUNT", 12), "126") << "the stored bill as it was";
}

// Up, F2 or F11 in the date box open the number box drawn shut, for another bill's number. In the
// purchase return the date box, left so, sends the focus on to the code box as its leaving
// always does; the purchase and the sale return keep it in the number box.
TEST_F(BillEditEntry, UpF2AndF11InTheDateBoxOpenTheNumberBox)
{
    const struct {
        const entry::EditMode* mode;
        const char* focus;
    } cases[] = {
        {&entry::kPurchaseEdit, "txtkot"},
        {&entry::kSalesReturnEdit, "txtkot"},
        {&entry::kPurchaseReturnEdit, "TXTCODE"},
    };
    for (const auto& c : cases) {
        for (Qt::Key k : {Qt::Key_Up, Qt::Key_F2, Qt::Key_F11}) {
            SCOPED_TRACE(std::string(c.mode->windowName) + ", key " + std::to_string(k));
            openEdit(*c.mode);
            ASSERT_FALSE(editCtl().number->isEnabled()) << "a new bill's number drawn";
            auto* date = editCtl().date;
            date->setFocus();
            date->clearDate();
            keys("15062024");
            key(k);
            EXPECT_TRUE(editCtl().number->isEnabled());
            EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
            EXPECT_EQ(ui::FocusPaint::colour(date), QColor(Qt::white));
            EXPECT_EQ(date->dateText(), "15/06/2024");
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(BillEditEntry, TheProductListTakesCodesToQuantityAndNamesStayOnTheDescription)
{
    openEdit();
    EXPECT_EQ(entries(editCtl().products),
              QStringList({"AXLE", "A7", "BOLT", "B1", "CLAMP", "C3"}));
    EXPECT_FALSE(editCtl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");

    onItems(1, 1);
    keys("b");
    EXPECT_EQ(highlighted(editCtl().products), "BOLT");
    keys("1");
    EXPECT_EQ(highlighted(editCtl().products), "B1");
    enter();
    EXPECT_EQ(cell(1, 1), "BOLT");
    EXPECT_EQ(edit->document().lines[0].ICODE, "B1");
    EXPECT_EQ(items()->col(), 2) << "a code goes on to QTY.";

    onItems(2, 1);
    keys("cl");
    enter();
    EXPECT_EQ(cell(2, 1), "CLAMP");
    EXPECT_EQ(items()->row(), 2);
    EXPECT_EQ(items()->col(), 2) << "the editor's Enter goes on to QTY.";

    // From the list, a name stays on DESCRIPTION and a code goes on to QTY. with 0.
    onItems(3, 1);
    keys("ax");
    key(Qt::Key_Down);
    EXPECT_EQ(highlighted(editCtl().products), "A7");
    key(Qt::Key_Up);
    EXPECT_EQ(highlighted(editCtl().products), "AXLE");
    enter();
    EXPECT_EQ(cell(3, 1), "AXLE");
    EXPECT_EQ(items()->col(), 1) << "a name picked from the list stays on DESCRIPTION";
    onItems(4, 1);
    keys("ax");
    key(Qt::Key_Down);
    enter();
    EXPECT_EQ(cell(4, 1), "AXLE");
    EXPECT_EQ(cell(4, 2), "0");
    EXPECT_EQ(items()->col(), 2);

    // A letter no entry continues is refused, and the name typed then names no product: Enter
    // takes none, until Backspace puts the name right.
    onItems(5, 1);
    keys("axz");
    EXPECT_EQ(editCtl().editor->text(), "ax");
    messages->clear();
    enter();
    EXPECT_EQ(shown(), QStringList({"OTHER CHARGES NOT FOUND"}));
    EXPECT_EQ(cell(5, 1), "");
    onItems(5, 1);
    keys("axz");
    key(Qt::Key_Backspace);
    enter();
    EXPECT_EQ(cell(5, 1), "AXLE");

    // An entry that is no longer a product: said, the row unchanged.
    test::deleteProduct(QStringLiteral("CLAMP"));
    onItems(6, 1);
    messages->clear();
    keys("cl");
    enter();
    EXPECT_EQ(shown(), QStringList({"OTHER CHARGES NOT FOUND"}));
    EXPECT_EQ(cell(6, 1), "");
    EXPECT_EQ(items()->col(), 2) << "the editor goes on to QTY. all the same";
}

TEST_F(BillEditEntry, ASaleReturnsCodePickedFromTheListComesWithOne)
{
    openEdit(entry::kSalesReturnEdit);
    EXPECT_EQ(editCtl().footer.chequeCaption->text(), "CHQ/DD NO")
        << "the purchase's box is the party's bill no";
    onItems(1, 1);
    keys("bo");
    key(Qt::Key_Down);
    EXPECT_EQ(highlighted(editCtl().products), "B1");
    enter();
    EXPECT_EQ(cell(1, 1), "BOLT");
    EXPECT_EQ(cell(1, 2), "1");
    EXPECT_EQ(cell(1, 3), "40");
    EXPECT_EQ(cell(1, 4), "40") << "one at its rate";
    EXPECT_EQ(items()->col(), 2);
    onItems(2, 1);
    keys("b1");
    enter();
    EXPECT_EQ(cell(2, 2), "0") << "the editor's pick comes with 0";
}

TEST_F(BillEditEntry, TheReturnsShowTheF7HintAndThePurchaseNone)
{
    struct Case {
        const entry::EditMode& mode;
        bool hint;
    };
    for (const Case& c :
         {Case{entry::kSalesReturnEdit, true}, Case{entry::kPurchaseReturnEdit, true},
          Case{entry::kPurchaseEdit, false}}) {
        SCOPED_TRACE(c.mode.windowName);
        openEdit(c.mode);
        QStringList hints;
        for (const QLabel* l : edit->findChildren<QLabel*>())
            if (l->text() == "PRESS F7 TO DELETE ITEMS" && l->isVisible())
                hints << l->objectName();
        EXPECT_EQ(hints, c.hint ? QStringList{"Label12"} : QStringList());
        ui::Windows::closeAll();
    }
}

TEST_F(BillEditEntry, TheEditorPricesTheLineAndTheRowsFollowTheLinesAbove)
{
    openEdit();
    typeLine(1, "a7", "5", "125.5");
    EXPECT_EQ(cell(1, 4), "628.00");
    EXPECT_EQ(cell(1, 3), "125.50");
    const auto* grid = editCtl().items;
    EXPECT_EQ(grid->cellColour(1, 1), QColor(255, 255, 200)) << "a cell left";
    EXPECT_EQ(grid->cellColour(grid->row(), grid->col()), QColor(255, 100, 100)) << "the current";
    typeLine(2, "b1", "2.5", "1234.7");
    EXPECT_EQ(cell(2, 3), "1,234.70");
    EXPECT_EQ(edit->document().lines[1].QTY, 2.5);
    EXPECT_EQ(edit->document().lines[1].AMOUNT, 3087) << "2.5 x 1234.7 in whole rupees";

    // Typing in row 6 with row 5 empty: refused with the number of that row less one.
    typeLine(3, "c3", "1", "0.75");
    EXPECT_EQ(cell(3, 3), "0.75");
    typeLine(4, "b1", "1", "40");
    onItems(6, 1);
    messages->clear();
    keys("b");
    EXPECT_EQ(shown(), QStringList({"INVALID SL.NO4"}));
    EXPECT_EQ(items()->row(), 5);
    EXPECT_FALSE(editCtl().editor->isVisible());

    // F7 on line 2 of five: the lines below move up, the last row empties, totals follow.
    typeLine(5, "a7", "1", "10");
    onItems(2, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(2, 1), "CLAMP");
    EXPECT_EQ(cell(4, 1), "AXLE");
    EXPECT_EQ(cell(5, 1), "");
    EXPECT_EQ(editCtl().footer.total->text(), "679.00") << "628, 1, 40 and 10";

    // Enter in SERIAL of the last row stays on it.
    onItems(104, 6);
    keys("S1\n");
    EXPECT_EQ(items()->row(), 104);
}

// After a line the total shows in whole rupees, grouped as the paid box is; the footer's own
// working out, when a footer box is confirmed, shows it in the "##,###.00" mask. The dues are
// worked out and never entered.
TEST_F(BillEditEntry, TheTotalAfterALineIsGroupedInLakhsAndTheFooterMasksIt)
{
    const struct {
        const char *rate, *afterLine, *afterFooter;
    } totals[] = {
        {"7", "7.00", "7.00"},
        {"999", "999.00", "999.00"},
        {"1234", "1,234.00", "1,234.00"},
        {"99999", "99,999.00", "99,999.00"},
        {"123456", "1,23,456", "123,456.00"},
        {"1234567", "12,34,567", "1,234,567.00"},
        {"12345678", "1,23,45,678", "12,345,678.00"},
        {"123456789", "12,345,678.00", "123,456,789.00"},  // ten crore: the label as it was
    };
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        typeLine(1, "c3", "1", "10");
        for (const auto& t : totals) {
            onItems(1, 3);
            keys(QString::fromLatin1(t.rate) + "\n");
            EXPECT_EQ(editCtl().footer.total->text(), t.afterLine) << t.rate;
            key(Qt::Key_F2);
            ASSERT_EQ(focusName(), "TXTDISP");
            enter();
            EXPECT_EQ(editCtl().footer.total->text(), t.afterFooter) << t.rate;
        }
        onItems(1, 1);
        key(Qt::Key_F7);
        EXPECT_EQ(editCtl().footer.total->text(), "0.00") << "no line left";
        EXPECT_FALSE(editCtl().footer.dues->isEnabled());
        ui::Windows::closeAll();
    }
}

// The dues box takes the focus until the footer is first worked out: by leaving a footer figure
// box, by a bill brought back (or looked for), by the payment; a line typed does not. From then
// on it only shows the dues.
TEST_F(BillEditEntry, TheDuesBoxIsOpenUntilTheFooterIsFirstWorkedOut)
{
    const struct {
        const char* route;
        std::function<void()> workOut;
    } routes[] = {
        {"the discount box left",
         [this] {
             key(Qt::Key_F2);
             ASSERT_EQ(focusName(), "TXTDISP");
             enter();
             EXPECT_EQ(focusName(), "TXTTXP");
         }},
        {"a number looked for",
         [this] {
             editCtl().date->setFocus();
             upToTheNumber();
             retype(QStringLiteral("7"));
             enter();
         }},
    };
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        for (const auto& r : routes) {
            SCOPED_TRACE(std::string(mode->windowName) + ": " + r.route);
            openEdit(*mode);
            EXPECT_TRUE(editCtl().footer.dues->isEnabled());
            editCtl().footer.dues->setFocus();
            EXPECT_EQ(focusName(), "TXTDUES");
            key(Qt::Key_Up);
            EXPECT_EQ(focusName(), "TXTPAYMENT");
            typeLine(1, "c3", "1", "10");
            EXPECT_TRUE(editCtl().footer.dues->isEnabled()) << "a line leaves the footer as it was";
            r.workOut();
            EXPECT_FALSE(editCtl().footer.dues->isEnabled());
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The returns' edit windows show the payment beside the payment mode with no caption of its own,
// and the VAT and CST texts nowhere: their invoice prints them.
TEST_F(BillEditEntry, TheReturnsShowThePaymentWithoutACaptionAndNoTaxLines)
{
    for (const entry::EditMode* mode : {&entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        takeParty("gu");
        typeLine(1, "b1", "2", "40");
        key(Qt::Key_F2);
        enter();
        ASSERT_EQ(focusName(), "TXTTXP");
        retype(QStringLiteral("2"));
        enter();
        EXPECT_EQ(editCtl().footer.vatAmount->text(), "2.00")
            << "the CST amount, shown beside VAT %";
        for (QLabel* l : edit->findChildren<QLabel*>()) {
            if (!l->isVisible())
                continue;
            EXPECT_NE(l->buddy(), editCtl().footer.paid) << l->text().toStdString();
            EXPECT_FALSE(l->text().startsWith(QLatin1String("Vat on")))
                << l->objectName().toStdString();
            EXPECT_FALSE(l->text().startsWith(QLatin1String("CST on")))
                << l->objectName().toStdString();
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A printer that notes what TXTTBL held while the save's print ran.
struct TableWatch : RecordingOutput {
    BillEditWindow* window = nullptr;
    QStringList seen;
    QString print(const print::PageDocument& doc) override
    {
        seen << window->controls().footer.table->text();
        return RecordingOutput::print(doc);
    }
};

TEST_F(BillEditEntry, ATypedBillIsSavedPrintedAndTheNextOneDrawn)
{
    openEdit();
    TableWatch watch;
    watch.window = edit;
    edit->setPrintOutput(&watch);
    EXPECT_EQ(editCtl().number->text(), "1");
    EXPECT_EQ(editCtl().footer.vat->text(), "0") << "the shop's VAT per cent as plain text";
    EXPECT_EQ(editCtl().footer.chequeCaption->text(), "PARTY BILL NO");
    takeParty("gu");
    EXPECT_EQ(editCtl().address[0]->text(), "GUPTA TRADERS HOUSE");
    EXPECT_EQ(focusName(), "MF2");
    typeLine(1, "a7", "5", "125.5");
    // Picking the cash account puts the net into the payment box; a smaller payment is typed.
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "TXTDISP");
    enters(6);
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    keys("ca");
    enter();
    EXPECT_EQ(editCtl().footer.payMode->text(), "CASH");
    EXPECT_EQ(editCtl().footer.paid->text(), "703.00") << "628 and 12 per cent VAT";
    retype("500.75");
    messages->clear();
    messages->answer(true);  // SAVE PURCHASE INVOICE
    messages->answer(true);  // PRINT INVOICE
    enter();
    ASSERT_GE(messages->entries().size(), 2u);
    EXPECT_EQ(messages->entries()[0].text, "SAVE PURCHASE INVOICE");
    EXPECT_EQ(messages->entries()[1].text, "PRINT INVOICE");
    EXPECT_EQ(header("NET_AMOUNT", 1), "703");
    EXPECT_EQ(header("PAYMENT", 1), "501");
    EXPECT_EQ(header("DUES", 1), "202");
    ASSERT_EQ(watch.printed.size(), 1u);
    EXPECT_EQ(watch.seen, QStringList{"1"}) << "TXTTBL holds 1 during the save";
    const auto words = printedWords(watch.printed[0]);
    EXPECT_TRUE(printsWord(words, QStringLiteral("AXLE")));
    EXPECT_TRUE(printsWord(words, QStringLiteral("GUPTA")));
    EXPECT_TRUE(printsWord(words, QStringLiteral("703.00"))) << "the net";
    // The next bill: the number drawn, the date box next, TXTTBL empty again.
    EXPECT_EQ(editCtl().number->text(), "2");
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(editCtl().footer.table->text(), "");
    EXPECT_EQ(editCtl().footer.vat->text(), "") << "the save empties VAT %";

    // REPRINT prints the stored bill again; with nothing stored it says so.
    messages->clear();
    editCtl().number->setText("1");
    click(editCtl().footer.reprint);
    EXPECT_EQ(watch.printed.size(), 2u);
    editCtl().number->setText("9");
    click(editCtl().footer.reprint);
    EXPECT_EQ(shown(), QStringList({"BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"}));
}

// After a save the next bill starts with its figure boxes and labels empty, not at zero, in
// every edit window; the lines are gone and the row numbers stay.
TEST_F(BillEditEntry, AfterASaveTheNextBillsFooterFiguresAreEmpty)
{
    for (const ModeParty& mp : {ModeParty{&entry::kPurchaseEdit, "GUPTA TRADERS"},
                                ModeParty{&entry::kSalesReturnEdit, "RAVI STORES"}}) {
        SCOPED_TRACE(mp.mode->windowName);
        storeTwoBolts(*mp.mode, QString::fromLatin1(mp.party));  // 2 BOLT at 40, 5 %: 84
        handOver(*mp.mode, 5);
        ASSERT_EQ(editCtl().footer.net->text(), "84.00");
        editCtl().footer.payMode->setFocus();
        keys("ca\n");
        ASSERT_EQ(focusName(), "TXTPAYMENT");
        retype("84");
        messages->clear();
        messages->answer(true);   // the save's question
        messages->answer(false);  // PRINT INVOICE
        enter();
        ASSERT_EQ(editCtl().number->text(), "6") << "saved, the next number drawn";
        EXPECT_EQ(focusName(), "txtdt");
        for (const char* b : {"TXTDISP", "TXTTXP", "TXTFREIGHT", "TXTCHQDD", "TXTBKDT", "TXTPAYMOD",
                              "TXTPAYMENT", "TXTDUES", "TXTNAME", "TXTAD1"})
            EXPECT_EQ(box(b)->text(), "") << b;
        for (const char* l : {"lbltot", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"})
            EXPECT_EQ(caption(l), "") << l;
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(cell(1, 0), "1") << "the row numbers stay";
        edit->close();
    }
}

TEST_F(BillEditEntry, APurchasesPaymentBoxLeftEmptyOrAtNothingShowsZeroWhenTheSaveAsks)
{
    openEdit();
    takeParty("gu");
    typeLine(1, "a7", "5", "125.5");
    onItems(1, 1);
    pay(QString(), QString(), false);
    for (const char* typed : {"", "0", "0.4", " 500"}) {
        SCOPED_TRACE(typed);
        editCtl().footer.paid->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        keys(QString::fromLatin1(typed));
        ASSERT_EQ(editCtl().footer.paid->text(), typed);
        messages->clear();
        messages->answer(false);  // SAVE PURCHASE INVOICE
        enter();
        EXPECT_EQ(shown(), QStringList{"SAVE PURCHASE INVOICE"});
        EXPECT_EQ(editCtl().footer.paid->text(), "0");
        EXPECT_EQ(editCtl().footer.dues->text(), "703") << "the whole net is due";
    }
    EXPECT_EQ(rowCount(file, "DPUR"), 0) << "No stores nothing";
}

TEST_F(BillEditEntry, APaymentWithoutAPaymentModeIsRefusedBeforeTheQuestion)
{
    openEdit();
    takeParty("gu");
    typeLine(1, "b1", "2", "40");
    pay(QString(), "50");
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(entry::kPaymentNeedsAccount)});
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    EXPECT_EQ(count("DPUR"), 0);
}

TEST_F(BillEditEntry, ABillSettledByAVoucherIsEditedAndTheSettlementStays)
{
    storeEdited(7, 10);  // 400 and 20 VAT: 420 due
    vouchers::Voucher v =
        makeVoucher(vouchers::VoucherKindId::Payment, 1, QDate::currentDate(),
                    {voucherLine("D", "GUPTA TRADERS", 100, "7"), voucherLine("C", "CASH", 100)});
    ASSERT_TRUE(vouchers::VoucherStore(v.kind, test::workingBooks()).save(v).ok);
    EXPECT_EQ(header("PAYMENT", 7), "100");

    handOver(entry::kPurchaseEdit, 7);
    onItems(1, 2);
    keys("20\n");
    pay("ca", "200");
    EXPECT_EQ(header("NET_AMOUNT", 7), "840");
    EXPECT_EQ(header("PAYMENT", 7), "300") << "its own 200 and the voucher's 100";
    EXPECT_EQ(header("DUES", 7), "540");
    EXPECT_EQ(editCtl().number->text(), "8");
}

TEST_F(BillEditEntry, AFailedSaveLeavesTheStoredBillAndSaysWhy)
{
    storeEdited(7, 10, 420);
    const QStringList before = tableRows(file, {"PUR", "DPUR", "LEDGER"});
    file.exec(
        "CREATE TRIGGER fail_ledger BEFORE INSERT ON \"4LEDGER\" BEGIN "
        "SELECT RAISE(ABORT, 'disk full'); END");
    handOver(entry::kPurchaseEdit, 7);
    onItems(1, 2);
    keys("20\n");
    pay(QString(), "0");
    EXPECT_TRUE(shown().join('|').contains("ERROR PURCHASE BILL NO 7 IS NOT SAVED"))
        << shown().join('|').toStdString();
    EXPECT_EQ(tableRows(file, {"PUR", "DPUR", "LEDGER"}), before);
    EXPECT_EQ(editCtl().number->text(), "7") << "the bill stays on the screen";
    EXPECT_EQ(cell(1, 2), "20");
}

TEST_F(BillEditEntry, EscClosesWithoutAQuestionAndWindowsKeepTheirOwnBills)
{
    storeEdited(3, 2);
    addStockProduct("Rice", 0);
    openEdit(entry::kSalesReturnEdit);
    BillEditWindow* salesReturn = edit;
    EXPECT_EQ(salesReturn->windowTitle(), "SALE RETURN");
    takeParty("ra");
    typeLine(1, "c3", "4", "10");
    handOver(entry::kPurchaseEdit, 3);
    auto* purchase = ui::PurchaseWindow::open();
    EXPECT_EQ(salesReturn->document().party.name, "RAVI STORES");
    EXPECT_EQ(edit->document().party.name, "GUPTA TRADERS");
    EXPECT_EQ(salesReturn->document().lines[0].AMOUNT, 40);
    EXPECT_EQ(edit->document().lines[0].AMOUNT, 80);
    EXPECT_TRUE(purchase->document().party.name.isEmpty());

    activate(salesReturn);
    window = salesReturn;
    onItems(1, 1);
    messages->clear();
    key(Qt::Key_Escape);
    EXPECT_TRUE(messages->entries().empty());
    EXPECT_EQ(ui::Windows::findNamed<BillEditWindow>("FRMSRRN"), nullptr);
}

// Esc in the discount, VAT %, freight sign and freight boxes does nothing; from the party's bill
// number on, it closes the window at once, without a question.
TEST_F(BillEditEntry, EscInTheFootersFigureBoxesDoesNothingWhereTheOtherFooterBoxesClose)
{
    const struct {
        const char* box;
        bool closes;
    } cases[] = {{"TXTDISP", false}, {"TXTTXP", false}, {"TXTFRPM", false},  {"TXTFREIGHT", false},
                 {"TXTCHQDD", true}, {"TXTBKDT", true}, {"TXTPAYMENT", true}};
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode->windowName) + " " + c.box);
            openEdit(*mode);
            window = edit;
            box(c.box)->setFocus();
            messages->clear();
            key(Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(messages->entries().empty()) << "no question";
            EXPECT_EQ(ui::Windows::findNamed<BillEditWindow>(
                          QString::fromLatin1(mode->windowName)) == nullptr,
                      c.closes);
            ui::Windows::closeAll();
        }
    }
}

// The address boxes and the course box take no Esc: the window and the bill typed in it stay.
// The name and code boxes beside them close the window at once.
TEST_F(BillEditEntry, EscInTheAddressAndCourseBoxesKeepsTheWindowAndItsTypedBill)
{
    const struct {
        const char* box;
        bool closes;
    } cases[] = {{"TXTAD1", false}, {"TXtad2", false}, {"Txtad3", false},
                 {"txtclp", false}, {"TXTNAME", true}, {"TXTCODE", true}};
    for (const entry::EditMode* mode :
         {&entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit, &entry::kPurchaseEdit}) {
        for (const auto& c : cases) {
            if (mode == &entry::kPurchaseEdit && QLatin1String(c.box) == QLatin1String("txtclp"))
                continue;  // the purchase carries its class unseen
            SCOPED_TRACE(std::string(mode->windowName) + " " + c.box);
            openEdit(*mode);
            window = edit;
            typeLine(1, "c3", "4", "10");
            box(c.box)->setFocus();
            messages->clear();
            key(Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(messages->entries().empty()) << "no question";
            auto* still =
                ui::Windows::findNamed<BillEditWindow>(QString::fromLatin1(mode->windowName));
            EXPECT_EQ(still == nullptr, c.closes);
            if (still) {
                EXPECT_EQ(focusName(), c.box);
                EXPECT_EQ(still->document().lines[0].AMOUNT, 40) << "the typed line stays";
            }
            ui::Windows::closeAll();
        }
    }
}

TEST_F(BillEditEntry, ASecondEnterInTheEmptyNameBoxTakesTheFirstListedAccount)
{
    for (const entry::EditMode* mode : {&entry::kPurchaseEdit, &entry::kSalesReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        editCtl().name->setFocus();
        enter();
        ASSERT_TRUE(editCtl().names->isVisible()) << "the first Enter opens the list";
        const QString first = entries(editCtl().names).value(0);
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(highlighted(editCtl().names), first);
        EXPECT_EQ(focusName(), "TXTNAME");
        enter();
        EXPECT_EQ(edit->document().party.name, first);
        EXPECT_EQ(edit->document().party.PARTY_GROUP, "Cash in Hands") << "the account's row";
        EXPECT_EQ(editCtl().name->text(), first);
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(items()->row(), 1);
        EXPECT_EQ(items()->col(), 1);
        ui::Windows::closeAll();
    }
}

TEST_F(BillEditEntry, UpInTheNameBoxStepsIntoTheListFromTheThirdMatchedEntryOn)
{
    addAccount(QStringLiteral("RAJ AGENCIES"), QStringLiteral("Sundry Debtors"));
    struct Case {
        const char* typed;
        const char* highlighted;
        const char* focus;
    };
    // The list in name order: CASH, CGST, GUPTA TRADERS, ..., Purchase Return, RAJ AGENCIES.
    const Case cases[] = {
        {"ra", "Purchase Return", "wlist"},  // the entry before the one matched
        {"cg", "CGST", "TXTNAME"},           // the second entry matched: Up does nothing
        {"ca", "CASH", "TXTNAME"},
    };
    for (const entry::EditMode* mode : {&entry::kSalesReturnEdit, &entry::kPurchaseEdit}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mode->windowName) + " " + c.typed);
            openEdit(*mode);
            window = edit;
            editCtl().name->setFocus();
            keys(QString::fromLatin1(c.typed));
            key(Qt::Key_Up);
            EXPECT_EQ(highlighted(editCtl().names), c.highlighted);
            EXPECT_EQ(focusName(), c.focus);
            ui::Windows::closeAll();
        }
    }
}

TEST_F(BillEditEntry, EscInTheOpenCellEditorClosesTheWindowAtOnce)
{
    const struct {
        const entry::EditMode* mode;
        int col;
        const char* typed;
    } cases[] = {
        {&entry::kPurchaseReturnEdit, 1, "b"},
        {&entry::kPurchaseReturnEdit, 2, "3"},
        {&entry::kPurchaseEdit, 2, "3"},
        {&entry::kSalesReturnEdit, 1, "b"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.mode->windowName);
        SCOPED_TRACE(name.toStdString() + " column " + std::to_string(c.col));
        openEdit(*c.mode);
        window = edit;
        onItems(1, c.col);
        keys(QString::fromLatin1(c.typed));
        ASSERT_EQ(focusName(), "Text2");
        messages->clear();
        key(Qt::Key_Escape);
        EXPECT_TRUE(messages->entries().empty()) << "no question";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui::Windows::findNamed<BillEditWindow>(name), nullptr) << "the first Esc";
    }
}

TEST_F(BillEditEntry, NamesWithQuotesAreFound)
{
    addAccount(QStringLiteral("D'SOUZA & SONS"), QStringLiteral("Sundry Creditors"));
    addPricedProduct("Q'1", "O'RING", 5, 0);
    openEdit();
    takeParty("d'");
    EXPECT_EQ(edit->document().party.name, "D'SOUZA & SONS");
    EXPECT_EQ(editCtl().address[0]->text(), "D'SOUZA & SONS HOUSE");
    typeLine(1, "o'", "3", "5");
    EXPECT_EQ(cell(1, 1), "O'RING");
    EXPECT_EQ(cell(1, 4), "15.00");
    typeLine(2, "q'", "1", "5");
    EXPECT_EQ(edit->document().lines[1].ICODE, "Q'1");
}

// ITSEL of the receipt and order windows (the product list laid under the cell, searched with
// the typed text) is the line grids' one type-ahead list, shown here.
TEST_F(BillEditEntry, TheProductTypeAheadTakesTheFirstEntryThatBeginsSo)
{
    test::deleteProducts();
    addStockProduct("SALT", 0, 20);
    addStockProduct("SUGAR", 0, 45);
    addStockProduct("SUJI", 0, 30);
    openEdit();
    onItems(1, 1);
    keys("su");
    EXPECT_EQ(highlighted(editCtl().products), "SUGAR");
    keys("z");
    EXPECT_EQ(editCtl().editor->text(), "su") << "a letter no entry continues";
    messages->clear();
    enter();
    EXPECT_EQ(cell(1, 1), "") << "suz names no product";
    EXPECT_EQ(shown(), QStringList({"OTHER CHARGES NOT FOUND"}));
    onItems(1, 1);
    keys("su");
    enter();
    EXPECT_EQ(cell(1, 1), "SUGAR");
    EXPECT_EQ(cell(1, 3), "45") << "the price as the cell editor writes it";

    // Backspace on the grid shortens what was typed; Enter opens the list on its first entry,
    // and an Enter on the empty editor names no product: SALT, the first, is not taken.
    onItems(2, 1);
    key(Qt::Key_Backspace);
    EXPECT_FALSE(editCtl().editor->isVisible());
    enter();
    EXPECT_TRUE(editCtl().products->isVisible());
    messages->clear();
    enter();
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(shown(), QStringList({"PRODUCT NOT FOUND"}));
}

TEST_F(BillEditEntry, ThePaymentModeBeginsWithTheTypedLettersAndPaysTheNet)
{
    test::deleteAccountsOfGroups(
        {QStringLiteral("Cash in Hands"), QStringLiteral("Bank Accounts")});
    addAccount(QStringLiteral("Cash"), QStringLiteral("Cash in Hands"));
    addAccount(QStringLiteral("Bank One"), QStringLiteral("Bank Accounts"));
    addAccount(QStringLiteral("Capital Account"), QStringLiteral("Bank Accounts"));
    openEdit();
    EXPECT_EQ(entries(editCtl().payModes),
              QStringList({"  ", "Cash", "Bank One", "Capital Account"}));
    typeLine(1, "c3", "1", "12345");
    editCtl().footer.payMode->setFocus();
    for (const auto& [typed, taken] :
         {std::pair{"c", "Cash"}, std::pair{"a", "Cash"}, std::pair{"p", "Capital Account"},
          std::pair{"x", "Capital Account"}}) {
        keys(QString::fromLatin1(typed));
        EXPECT_EQ(highlighted(editCtl().payModes), taken) << typed;
    }
    EXPECT_EQ(editCtl().footer.payMode->text(), "cap") << "x is refused";
    enter();
    EXPECT_EQ(editCtl().footer.payMode->text(), "Capital Account");
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    EXPECT_EQ(editCtl().footer.paid->text(), "12,345.00");
    retype("1,500.75");
    messages->answer(false);  // SAVE PURCHASE INVOICE
    enter();
    EXPECT_EQ(editCtl().footer.paid->text(), "1,501.00");
    EXPECT_EQ(editCtl().footer.dues->text(), "10844");
    EXPECT_EQ(focusName(), "txtdt") << "No: back to the date";
}

// Enter on the payment list's blank entry takes no account and moves to the payment box: from
// the box the list stays as it stood, from the list itself the list goes as it loses the focus.
TEST_F(BillEditEntry, EnterOnThePaymentListsBlankEntryOnlyMovesTheFocus)
{
    test::deleteAccountsOfGroups(
        {QStringLiteral("Cash in Hands"), QStringLiteral("Bank Accounts")});
    addAccount(QStringLiteral("Cash"), QStringLiteral("Cash in Hands"));
    addAccount(QStringLiteral("Bank One"), QStringLiteral("Bank Accounts"));
    struct Route {
        const char* name;
        bool fromList;
        bool listShown;  // after the Enter
    };
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        for (const Route& r : {Route{"the box's second Enter", false, true},
                               Route{"Enter in the list", true, false}}) {
            SCOPED_TRACE(std::string(mode->windowName) + ", " + r.name);
            openEdit(*mode);
            typeLine(1, "c3", "1", "10");
            editCtl().footer.paid->setText(QStringLiteral("5.00"));
            editCtl().footer.payMode->setFocus();
            enter();  // the first Enter on the empty box shows the list on its blank entry
            ASSERT_TRUE(editCtl().payModes->isVisible());
            ASSERT_EQ(highlighted(editCtl().payModes), "  ");
            if (r.fromList) {
                key(Qt::Key_Down);  // into the list on Cash
                key(Qt::Key_Up);    // onto the blank entry
                ASSERT_EQ(focusName(), "tlist");
                ASSERT_EQ(highlighted(editCtl().payModes), "  ");
            }
            enter();
            EXPECT_EQ(focusName(), "TXTPAYMENT");
            EXPECT_EQ(editCtl().footer.payMode->text(), "");
            EXPECT_EQ(editCtl().footer.paid->text(), "5.00");
            EXPECT_EQ(editCtl().payModes->isVisible(), r.listShown);
            ui::Windows::closeAll();
        }
    }
}

TEST_F(BillEditEntry, TheTypedDateBoxGivesTheDateBoxItsDate)
{
    openEdit();
    auto* typed = editCtl().typedDate;
    EXPECT_FALSE(typed->isVisible()) << "the window never shows it";
    // Laid over the date box, its date step acts.
    typed->setGeometry(editCtl().date->geometry());
    for (const auto& [text, date] :
         {std::pair{"15/03/2024", "15/03/2024"}, std::pair{"15-03-24", "15/03/2024"},
          std::pair{"31/04/2024", ""}, std::pair{"010524", ""}}) {
        typed->show();
        typed->setFocus();
        // What the overlay collected for the row before is taken back first.
        for (int i = 0; i < 12; ++i)
            key(Qt::Key_Backspace);
        EXPECT_EQ(typed->text(), "");
        messages->clear();
        keys(QString::fromLatin1(text));
        enter();
        if (*date) {
            EXPECT_EQ(editCtl().date->dateText(), date) << text;
            EXPECT_TRUE(shown().isEmpty()) << text;
        } else {
            EXPECT_EQ(shown(), QStringList{"DATE IS NOT CORRECT"}) << text;
        }
    }
}

// The VAT box holds the shop's VAT per cent from its settings as the window opens, with no
// other window opened before it.
TEST_F(BillEditEntry, TheVatBoxReadsTheSettingsAtItsOwnLoad)
{
    setBillVat(5);
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        EXPECT_EQ(editCtl().footer.vat->text(), "5");
        ui::Windows::closeAll();
    }
}

TEST_F(BillEditEntry, F3HandsTheNewProductBackOnceToTheRowItWasPressedOn)
{
    openEdit();
    typeLine(1, "b1", "2", "40");
    onItems(2, 1);
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Purchase);
    if (auto* master = ui::Windows::find<ui::ProductMasterWindow>())
        master->close();
    addPricedProduct("N1", "NUT", 7, 5);
    activate(edit);
    onItems(1, 4);  // the cursor moves on meanwhile
    auto* taker = static_cast<ui::ProductTaker*>(edit->findChild<ui::BillEditGrid*>());
    taker->takeProduct(QStringLiteral("NUT"), true);
    EXPECT_EQ(cell(1, 1), "BOLT");
    EXPECT_EQ(cell(2, 1), "NUT");
    EXPECT_EQ(cell(2, 2), "1") << "the hand-back writes plain numbers";
    EXPECT_EQ(cell(2, 4), "7");
    EXPECT_EQ(items()->col(), 2);
    EXPECT_EQ(entries(editCtl().products).last(), "NUT");
    onItems(3, 1);
    taker->takeProduct(QStringLiteral("NUT"), true);
    EXPECT_EQ(cell(3, 1), "") << "once";
}

}  // namespace
}  // namespace lekha::test

namespace lekha::test {
namespace {

TEST_F(BillEditEntry, AProductWithTwoBatchesInStockTypedIntoAPurchaseReturnRowOpensTheBatchPick)
{
    auto* pick = typeBoltWithTwoBatches();
    ASSERT_NE(pick, nullptr) << "two batches in stock: the clerk picks";
    auto* batches = pick->findChild<ui::Grid*>(QStringLiteral("MF2"));
    ASSERT_EQ(batches->text(2, 5), "K2");
    QTest::keyClick(batches, Qt::Key_Down);
    QTest::keyClick(batches, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);
    EXPECT_EQ(edit->document().lines[0].BATCH, "K2");
    EXPECT_EQ(cell(1, 3), "40") << "the row's rate stays, as the pick wrote it";
    activate(edit);
    onItems(1, 2);
    keys("2\n40\n");
    pay("", "0");
    EXPECT_EQ(file.scalar("SELECT STOCK FROM \"4SCHEEMS\" WHERE SG_NAME = 'BOLT' AND BATCH = 'K2'")
                  .toDouble(),
              4);
    EXPECT_EQ(file.scalar("SELECT STOCK FROM \"4SCHEEMS\" WHERE SG_NAME = 'BOLT' AND BATCH = 'K1'")
                  .toDouble(),
              10);
}

TEST_F(BillEditEntry, EscOnTheBatchPickGivesTheGridBackAndTheSaveAsksForTheBatch)
{
    auto* pick = typeBoltWithTwoBatches();
    ASSERT_NE(pick, nullptr);
    QTest::keyClick(pick->findChild<ui::Grid*>(QStringLiteral("MF2")), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);
    EXPECT_EQ(cell(1, 1), "BOLT") << "the row keeps its product";
    EXPECT_TRUE(edit->document().lines[0].BATCH.trimmed().isEmpty());
    activate(edit);
    onItems(1, 2);
    keys("2\n40\n");
    pay("", "0");
    EXPECT_TRUE(shown().contains(QStringLiteral("ROW 1: PICK A BATCH OF BOLT")))
        << shown().join(" | ").toStdString();
    EXPECT_EQ(file.scalar("SELECT SUM(STOCK) FROM \"4SCHEEMS\" WHERE SG_NAME = 'BOLT'").toDouble(),
              16);
}

// The purchase's number box is read by the number its text begins with when it is left: "12abc"
// brings bill 12 back; a text that begins with no number above 0 loads nothing and clears
// nothing. Left by Tab and by Enter.
TEST_F(BillEditEntry, APurchaseNumberIsReadByItsLeadingNumberWhenTheBoxIsLeft)
{
    storeEdited(12, 3);
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        openEdit();
        editCtl().date->setFocus();
        key(Qt::Key_Up);  // the number box opens
        ASSERT_TRUE(editCtl().number->isEnabled());
        ASSERT_EQ(focusName(), "txtkot");
        const auto leaveWith = [&](const char* typed) {
            editCtl().number->setFocus();
            retype(QString::fromLatin1(typed));
            messages->clear();
            key(leave);
            QTest::qWait(20);  // the box's leaving runs once the focus has moved
        };
        leaveWith("12abc");
        EXPECT_EQ(shown(), QStringList{});
        EXPECT_EQ(cell(1, 1), "BOLT");
        EXPECT_EQ(editCtl().name->text(), "GUPTA TRADERS");
        EXPECT_EQ(edit->document().header.number, 12);
        for (const char* typed : {"-3", "0", "abc", "12A"}) {
            SCOPED_TRACE(typed);
            leaveWith(typed);
            EXPECT_EQ(shown(), QStringList{});
            EXPECT_EQ(cell(1, 1), "BOLT");
            EXPECT_EQ(editCtl().name->text(), "GUPTA TRADERS");
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A number nothing is stored under, typed over a handed-over bill: told in the mode's own words,
// and the window left empty under that number, its date kept; so is a number with a fraction,
// which no bill carries, and in the returns a number with letters after it.
TEST_F(BillEditEntry, ANumberNothingIsStoredUnderEmptiesTheWindowUnderThatNumber)
{
    // The purchase reads "5A" as bill 5 (above); the returns find no bill under it.
    const struct {
        const entry::EditMode& mode;
        const char* party;
        const char* notFound;
        bool lettersFindNothing;
    } modes[] = {
        {entry::kPurchaseEdit, "GUPTA TRADERS", "PURCHASE BILL_NO NOT FOUND  ", false},
        {entry::kSalesReturnEdit, "RAVI STORES", "SALE RETURN BILL_NO NOT FOUND ", true},
        {entry::kPurchaseReturnEdit, "GUPTA TRADERS", "PURCHASE RETURN BILL_NO NOT FOUND  ", true},
    };
    storeEdited(1, 10);  // BOLT in stock for the return that sends it back
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode.windowName);
        entry::Document d = entry::newEditDocument(5, QDate::currentDate(), 0);
        d.party.name = QString::fromLatin1(m.party);
        d.party.address[0] = QStringLiteral("MAIN ROAD");
        ASSERT_EQ(entry::takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("B1")), true);
        entry::takeEditCell(d, 1, entry::EditColumn::Quantity, QStringLiteral("2"));
        const entry::SaveResult r = entry::saveEditedBill(test::programContext(), m.mode, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        // What the window shows of a bill: as a new one shows it, once emptied.
        const auto shownBill = [this] {
            return QStringList{editCtl().name->text(),
                               editCtl().address[0]->text(),
                               editCtl().footer.paid->text(),
                               editCtl().footer.total->text(),
                               editCtl().footer.net->text(),
                               cell(1, 1),
                               cell(1, 4)};
        };
        openEdit(m.mode);
        const QStringList fresh = shownBill();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        handOver(m.mode, 5);
        ASSERT_EQ(cell(1, 1), "BOLT");
        const QString date = editCtl().date->text();

        // A number no bill carries: one never saved, one with letters after it, one with a
        // fraction; each typed over the bill brought back again.
        const struct {
            const char* typed;
            qint64 number;
        } typed[] = {{"7", 7}, {"5A", 5}, {"5.5", 5}};
        for (const auto& t : typed) {
            if (!m.lettersFindNothing && QByteArray(t.typed).contains('A'))
                continue;
            SCOPED_TRACE(t.typed);
            editCtl().number->setFocus();
            retype(QStringLiteral("5"));
            enter();
            ASSERT_EQ(cell(1, 1), "BOLT");
            editCtl().number->setFocus();
            retype(QString::fromLatin1(t.typed));
            messages->clear();
            enter();
            EXPECT_EQ(shown(), QStringList{QString::fromLatin1(m.notFound)});
            EXPECT_EQ(editCtl().number->text(), t.typed);
            EXPECT_EQ(shownBill(), fresh);
            EXPECT_EQ(editCtl().name->text(), "");
            EXPECT_EQ(editCtl().date->text(), date);
            EXPECT_EQ(edit->document().header.number, t.number);
            EXPECT_TRUE(edit->document().lines.empty());
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
