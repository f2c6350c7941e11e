// The bill edit windows on bills the entry windows saved, by keys: an unchanged re-save, the
// recalled payment, the party bill, a typed party, a row of no amount, and the code box's two
// selection types with the course list.
#include "engine/entry/doc_kind.h"
#include "ui/entry/bill_edit_fixture.h"

#include "engine/entry/totals.h"
#include "support/test_settings.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/students.h"
#include "support/working_books.h"
#include "ui/kit/grid.h"

#include <QRadioButton>

namespace lekha::test {
namespace {

class BillEditStored : public BillEditEntry {
protected:
    // Every row of the tables a purchase touches, the save's time left out (the window saves
    // at the clock's time).
    QStringList purchaseRows()
    {
        QStringList rows;
        for (const char* base : {"PUR", "DPUR", "PSUND", "DNOTE_PUR", "LEDGER", "SCHEEMS"}) {
            const QString table = QStringLiteral("4") + QString::fromLatin1(base);
            QStringList columns;
            for (const QString& c :
                 queryRows(file.db(),
                           QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
                if (c.compare(QLatin1String("TIME"), Qt::CaseInsensitive) != 0)
                    columns << QStringLiteral("\"%1\"").arg(c);
            rows += queryRows(file.db(),
                              QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                  .arg(columns.join(u','), table),
                              {}, QString::fromLatin1(base));
        }
        return rows;
    }
    // Purchase 7 of GUPTA TRADERS by the purchase window's store: 10 BOLT at 100 with 18 % tax
    // less a 10 % trade discount (900 and 162 of GST), the supplier's bill INV77, 1000 paid.
    void storeEntered()
    {
        entry::Line bolt = typedLine(QStringLiteral("BOLT"), 10, 100);
        bolt.ICODE = QStringLiteral("B1");
        bolt.TAXP = bolt.IGST_RATE = 18;
        bolt.CGST_RATE = bolt.SGST_RATE = 9;
        entry::Document d = todays(7, QStringLiteral("GUPTA TRADERS"), {bolt});
        d.header.partyBill = QStringLiteral("INV77");
        entry::SundryRow less;
        less.sun_name = QStringLiteral("Trade Discount");
        less.sun_per = 10;
        less.sun_type = QStringLiteral("Substractive");
        less.sun_ef = QStringLiteral("Percentage");
        d.sundries = {less};
        d.payments = {{QStringLiteral("CASH"), 1000, QStringLiteral("Cash in Hands")}};
        entry::calculate(d, entry::kPurchaseKind);
        storeDocument(entry::kPurchaseKind, d);
    }
    // From the grid: F2, Enter through the footer and on the payment mode, the payment left as
    // it stands, Enter saves.
    void throughTheFooter()
    {
        onItems(1, 1);
        key(Qt::Key_F2);
        enters(6);
        ASSERT_EQ(focusName(), "TXTPAYMOD");
        enter();
        if (focusName() != "TXTPAYMENT")
            enter();  // the first Enter opened the list
        ASSERT_EQ(focusName(), "TXTPAYMENT");
    }
    void save()
    {
        messages->clear();
        messages->answer(true);   // SAVE PURCHASE INVOICE
        messages->answer(false);  // PRINT INVOICE
        enter();
    }
};

TEST_F(BillEditStored, AnEnteredBillSavedUnchangedByKeysKeepsEveryRowAndShowsItsFigures)
{
    storeEntered();
    const QStringList before = purchaseRows();
    handOver(entry::kPurchaseEdit, 7);
    EXPECT_EQ(editCtl().footer.cheque->text(), "INV77") << "PARTY BILL NO shows what is stored";
    EXPECT_EQ(editCtl().footer.net->text(), "1,062.00");
    EXPECT_EQ(editCtl().footer.vatLine->text(), "Vat on on Rs.900 @18 % Rs.162");
    throughTheFooter();
    EXPECT_EQ(editCtl().footer.paid->text(), "1,000.00") << "the recalled payment stays";
    save();
    EXPECT_EQ(header("NET_AMOUNT", 7), "1062");
    EXPECT_EQ(purchaseRows(), before);
}

TEST_F(BillEditStored, ARecalledPaymentStaysWhenTheBillChanges)
{
    storeEntered();
    handOver(entry::kPurchaseEdit, 7);
    onItems(1, 2);
    keys("20\n");
    throughTheFooter();
    EXPECT_EQ(editCtl().footer.paid->text(), "1,000.00");
    save();
    // 2,000 less 10 % and 18 % on the rest: 2,124, of which 1,000 paid.
    EXPECT_EQ(header("NET_AMOUNT", 7), "2124");
    EXPECT_EQ(header("PAYMENT", 7), "1000");
    EXPECT_EQ(header("DUES", 7), "1124");
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT CREDIT FROM \"4LEDGER\" WHERE PBILL_NO = 7 AND "
                                         "NAME = 'GUPTA TRADERS'"))
                  .toDouble(),
              1124);
}

// A bill stored on credit shows a payment of "0": picking the account it was paid from
// proposes the whole net, so a bill paid in cash is not saved as owed.
TEST_F(BillEditStored, PickingAPaymentAccountOnARecalledCreditBillProposesTheNet)
{
    for (const ModeParty& mp : {ModeParty{&entry::kPurchaseEdit, "GUPTA TRADERS"},
                                ModeParty{&entry::kSalesReturnEdit, "RAVI STORES"}}) {
        SCOPED_TRACE(mp.mode->windowName);
        storeTwoBolts(*mp.mode, QString::fromLatin1(mp.party));  // 2 BOLT at 40, 5 %: 84
        handOver(*mp.mode, 5);
        ASSERT_EQ(editCtl().footer.paid->text(), "0");
        editCtl().footer.payMode->setFocus();
        keys("ca\n");
        EXPECT_EQ(editCtl().footer.payMode->text(), "CASH");
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(editCtl().footer.paid->text(), "84.00");
        messages->clear();
        messages->answer(true);   // the save's question
        messages->answer(false);  // PRINT INVOICE
        enter();
        const db::Result<entry::Recall<entry::Document>> stored =
            entry::recallForEdit(test::workingBooks(), *mp.mode, 5);
        ASSERT_TRUE(stored && stored->document) << stored.error().toStdString();
        ASSERT_EQ(stored->document->payments.size(), 1u);
        EXPECT_EQ(stored->document->payments[0].NAME, "CASH");
        EXPECT_EQ(stored->document->payments[0].amount, 84);
        EXPECT_EQ(edit->document().header.number, 6) << "saved, the next bill drawn";
        edit->close();
    }
}

// A payment account picked proposes the whole net as paid, over a payment already typed in the
// box; a smaller payment is typed after the pick.
TEST_F(BillEditStored, PickingAPaymentAccountOverATypedPaymentProposesTheNet)
{
    storeEdited(1, 10);  // BOLT in stock for the purchase return
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        openEdit(*mp.mode);
        window = edit;
        takeParty(QString::fromLatin1(mp.party).left(2).toLower());
        typeLine(1, "c3", "1", "10");
        editCtl().footer.paid->setFocus();
        retype(QStringLiteral("7"));
        editCtl().footer.payMode->setFocus();
        keys("ca\n");
        EXPECT_EQ(editCtl().footer.payMode->text(), "CASH");
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(editCtl().footer.paid->text(), "10.00");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BillEditStored, ANameThatIsNoAccountIsTheBillsPartyAndCarriesNoDues)
{
    addAccount(QStringLiteral("OLD SHOP"), QStringLiteral("Sundry Creditors"));
    openEdit();
    // The list still offers the name; the account is gone since.
    test::deleteAccount(QStringLiteral("OLD SHOP"));
    takeParty("OLD SHOP");
    EXPECT_EQ(editCtl().name->text(), "OLD SHOP");
    EXPECT_EQ(edit->document().party.name, "OLD SHOP");
    EXPECT_EQ(edit->document().party.kind, entry::PartyKind::Others);
    EXPECT_EQ(editCtl().address[0]->text(), "") << "nothing of the party before";
    typeLine(1, "b1", "2", "40");
    pay(QString(), "0");
    EXPECT_TRUE(shown().contains(QString::fromLatin1(entry::kPurchaseKind.payment.duesNeedAccount)))
        << shown().join(u'/').toStdString();
    EXPECT_EQ(count("DPUR"), 0);

    onItems(1, 1);
    pay("ca", "84");
    EXPECT_EQ(header("WT_NAME", 1), "OLD SHOP");
    EXPECT_EQ(header("DUES", 1), "0");
}

// A row with a description but no amount and no tax (nor a quantity) is neither stored nor
// printed.
TEST_F(BillEditStored, ADescribedRowOfNoAmountAndNoTaxBetweenLinesIsNeitherStoredNorPrinted)
{
    openEdit();
    takeParty("gu");
    typeLine(1, "b1", "10", "40");
    typeLine(2, "c3", "0", "0.40");  // 0 % tax, no quantity, so no amount
    typeLine(3, "a7", "1", "100");
    EXPECT_EQ(editCtl().footer.net->text(), "532.00") << "420 and 112 with their VAT";
    onItems(3, 1);
    pay("ca", "532", true, true);
    EXPECT_EQ(queryRows(file.db(), QStringLiteral("SELECT ITEM FROM \"4PUR\" WHERE BILL_NO = 1 "
                                                  "ORDER BY SL")),
              QStringList({"BOLT", "AXLE"}));
    EXPECT_EQ(header("NET_AMOUNT", 1), "532");
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto words = printedWords(printer.printed[0]);
    EXPECT_TRUE(printsWord(words, QStringLiteral("AXLE")));
    EXPECT_FALSE(printsWord(words, QStringLiteral("CLAMP")));
}

// A row between two lines that is no line (a product of no quantity, or nothing at all) is left
// out, and lines 1 and 3 keep their grid rows as their numbers. The returns refuse a wholly
// empty row and store nothing until it is filled or deleted.
TEST_F(BillEditStored, TheLinesAroundARowThatIsNoLineKeepTheirGridRows)
{
    addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K1"), 100);
    addBatch(file, QStringLiteral("AXLE"), QStringLiteral("K2"), 100);
    const struct {
        const entry::EditMode* mode;
        const char *party, *lines, *header;
        bool described;  // row 2 holds a description alone, else nothing
        bool stored;
    } cases[] = {
        {&entry::kPurchaseEdit, "gu", "PUR", "DPUR", false, true},
        {&entry::kPurchaseEdit, "gu", "PUR", "DPUR", true, true},
        {&entry::kSalesReturnEdit, "ra", "SRR", "DSRR", false, false},
        {&entry::kSalesReturnEdit, "ra", "SRR", "DSRR", true, true},
        {&entry::kPurchaseReturnEdit, "gu", "PRR", "DPRR", false, false},
        {&entry::kPurchaseReturnEdit, "gu", "PRR", "DPRR", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode->windowName) + (c.described ? " described" : " empty"));
        openEdit(*c.mode);
        window = edit;
        const qint64 number = edit->document().header.number;
        takeParty(QString::fromLatin1(c.party));
        typeLine(1, "b1", "10", "40");
        if (c.described) {
            onItems(2, 1);
            keys("cl");
            enter();
            ASSERT_EQ(cell(2, 1), "CLAMP");
            typeLine(3, "a7", "1", "100");
        } else {
            // Nothing is typed under an empty row, but F3 there hands a product back to it.
            onItems(3, 1);
            key(Qt::Key_F3);
            if (auto* master = ui::Windows::find<ui::ProductMasterWindow>())
                master->close();
            activate(edit);
            static_cast<ui::ProductTaker*>(edit->findChild<ui::BillEditGrid*>())
                ->takeProduct(QStringLiteral("AXLE"), true);
            ASSERT_EQ(cell(3, 1), "AXLE");
            ASSERT_EQ(cell(2, 1), "");
        }
        onItems(3, 1);
        pay(QString(), "0");
        const QString where = QStringLiteral("BILL_NO = %1").arg(number);
        if (c.stored) {
            EXPECT_EQ(queryRows(file.db(),
                                QStringLiteral("SELECT SL || ' ' || ITEM FROM \"4%1\" WHERE %2 "
                                               "ORDER BY SL")
                                    .arg(QString::fromLatin1(c.lines), where)),
                      QStringList({"1 BOLT", "3 AXLE"}));
            EXPECT_EQ(shown(), QStringList({QString::fromLatin1(c.mode->saveQuestion),
                                            QString::fromLatin1(c.mode->printQuestion)}));
        } else {
            EXPECT_EQ(
                shown(),
                QStringList({QString::fromLatin1(c.mode->saveQuestion),
                             "ROW 2 HAS NO DESCRIPTION, AMOUNT OR TAX: FILL IT OR DELETE IT"}));
            EXPECT_EQ(count(c.lines, where), 0);
            EXPECT_EQ(count(c.header, where), 0);
            EXPECT_EQ(cell(3, 1), "AXLE") << "the bill stays to be put right";
        }
        ui::Windows::closeAll();
    }
}

// A row with an amount but no description is a line of the bill, stored with the description
// " ", and the lines below it are stored too: as the first row it is no reason to refuse the
// bill. In every edit window.
TEST_F(BillEditStored, ARowOfAnAmountWithoutADescriptionIsStoredWithTheLinesBelowIt)
{
    addBatch(file, QStringLiteral("BOLT"), QStringLiteral("K1"), 100);
    const struct {
        const entry::EditMode* mode;
        const char *party, *lines, *header;
        int nameless;  // the grid row that holds the amount alone
        QStringList stored;
        const char* gross;
    } cases[] = {
        {&entry::kSalesReturnEdit,
         "ra",
         "SRR",
         "DSRR",
         2,
         {"1 BOLT 40", "2   500", "3 BOLT 80"},
         "620"},
        {&entry::kSalesReturnEdit, "ra", "SRR", "DSRR", 1, {"1   500", "2 BOLT 40"}, "540"},
        {&entry::kPurchaseEdit,
         "gu",
         "PUR",
         "DPUR",
         2,
         {"1 BOLT 40", "2   500", "3 BOLT 80"},
         "620"},
        {&entry::kPurchaseEdit, "gu", "PUR", "DPUR", 1, {"1   500", "2 BOLT 40"}, "540"},
        {&entry::kPurchaseReturnEdit,
         "gu",
         "PRR",
         "DPRR",
         2,
         {"1 BOLT 40", "2   500", "3 BOLT 80"},
         "620"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode->windowName) + " row " + std::to_string(c.nameless));
        openEdit(*c.mode);
        window = edit;
        const qint64 number = edit->document().header.number;
        takeParty(QString::fromLatin1(c.party));
        const int rows = int(c.stored.size());
        for (int row = 1, bolts = 1; row <= rows; ++row) {
            if (row == c.nameless) {
                onItems(row, 4);
                keys("500\n");
            } else {
                typeLine(row, "b1", QString::number(bolts++), "40");
            }
        }
        ASSERT_EQ(editCtl().footer.total->text(), QString::fromLatin1(c.gross) + ".00");
        onItems(rows, 1);
        pay(QString(), "0");
        EXPECT_EQ(shown(), QStringList({QString::fromLatin1(c.mode->saveQuestion),
                                        QString::fromLatin1(c.mode->printQuestion)}));
        const QString where = QStringLiteral("BILL_NO = %1").arg(number);
        EXPECT_EQ(
            queryRows(file.db(),
                      QStringLiteral(
                          "SELECT SL || ' ' || ITEM || ' ' || printf('%g', AMOUNT) FROM \"4%1\" "
                          "WHERE %2 ORDER BY SL")
                          .arg(QString::fromLatin1(c.lines), where)),
            c.stored);
        EXPECT_EQ(header("GROSS", number, c.header), QString::fromLatin1(c.gross));
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BillEditStored, TheCodeBoxReadsAccountsOrStudentsAndTheCourseListTakesTheClass)
{
    addCodes(masters::CodeMaster::PaymentType, {"BCOM", "MBA"});
    school::Student asha =
        newStudent(QStringLiteral("101"), QStringLiteral("ASHA"), QStringLiteral("BCOM"));
    asha.DBIRTH = QStringLiteral("01/01/2005");
    asha.ADD1 = QStringLiteral("HOSTEL");
    asha.ADD2 = QStringLiteral("ROOM 4");
    asha.ADD3 = QStringLiteral("MYSURU");
    addStudent(asha);
    // An admission number with its address row alone, which the student master never leaves.
    file.exec("INSERT INTO \"4AGENO\" (ADNO, ADD3) VALUES ('102', 'HUBLI')");
    for (const entry::EditMode* mode : {&entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->caption);
        openEdit(*mode);
        auto* barcode = editCtl().barcode;
        auto* manual = editCtl().manual;
        EXPECT_TRUE(barcode->isChecked()) << "Barcode at the start";
        EXPECT_EQ(barcode->text(), "Barcode");
        EXPECT_EQ(manual->text(), "Manual");
        EXPECT_TRUE(editCtl().course->isVisible());
        EXPECT_EQ(entries(editCtl().courses), QStringList({"BCOM", "MBA"}))
            << "the class list, hidden";
        EXPECT_FALSE(editCtl().courses->isVisible());

        // "Barcode": the code is an account's whole name.
        editCtl().code->setFocus();
        keys("NOBODY\n");
        EXPECT_EQ(focusName(), "TXTNAME") << "no account: the name box next";
        editCtl().code->setFocus();
        editCtl().code->clear();
        keys("GUPTA TRADERS\n");
        EXPECT_EQ(editCtl().name->text(), "GUPTA TRADERS");
        EXPECT_EQ(editCtl().address[0]->text(), "GUPTA TRADERS HOUSE");
        EXPECT_EQ(focusName(), "MF2");

        // "Barcode": the first character opens the editor alone.
        keys("b");
        EXPECT_TRUE(editCtl().editor->isVisible());
        EXPECT_FALSE(editCtl().products->isVisible());

        // "Manual": typing opens the product list; the code is an admission number, AGEN's
        // name and two lines, AGENO's third. (Esc in the editor would close the window.)
        manual->click();
        EXPECT_EQ(focusName(), "MF2");
        keys("b");
        EXPECT_TRUE(editCtl().products->isVisible());
        editCtl().code->setFocus();
        editCtl().code->clear();
        keys("101\n");
        EXPECT_EQ(editCtl().name->text(), "ASHA");
        EXPECT_EQ(editCtl().address[0]->text(), "HOSTEL");
        EXPECT_EQ(editCtl().address[1]->text(), "ROOM 4");
        EXPECT_EQ(editCtl().address[2]->text(), "MYSURU");
        EXPECT_EQ(edit->document().party.name, "ASHA");
        EXPECT_EQ(focusName(), "MF2");
        editCtl().code->setFocus();
        editCtl().code->clear();
        keys("102\n");
        EXPECT_EQ(editCtl().name->text(), "ASHA") << "only AGENO's line";
        EXPECT_EQ(editCtl().address[2]->text(), "HUBLI");
        EXPECT_EQ(focusName(), "MF2");
        editCtl().code->setFocus();
        editCtl().code->clear();
        keys("999\n");
        EXPECT_EQ(focusName(), "MF2") << "no student: the lines all the same";

        // The course: Enter in the empty box opens the list, Enter again takes its entry.
        editCtl().course->setFocus();
        editCtl().course->clear();
        enter();
        EXPECT_TRUE(editCtl().courses->isVisible());
        EXPECT_EQ(highlighted(editCtl().courses), "BCOM");
        enter();
        EXPECT_EQ(editCtl().course->text(), "BCOM");
        EXPECT_EQ(focusName(), "TXTAD1");
        EXPECT_EQ(edit->document().header.saleType, "BCOM");
        // Down on the hidden list keeps the cursor in the box; typing shows the list, and Down
        // then steps into it (past the last class the highlight stays).
        editCtl().course->setFocus();
        key(Qt::Key_Down);
        EXPECT_FALSE(editCtl().courses->isVisible());
        EXPECT_EQ(focusName(), "txtclp");
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        keys("m");
        EXPECT_EQ(highlighted(editCtl().courses), "MBA");
        key(Qt::Key_Down);
        EXPECT_EQ(focusName(), "LIST2");
        enter();
        EXPECT_EQ(editCtl().course->text(), "MBA");
        EXPECT_FALSE(editCtl().courses->isVisible());
        EXPECT_EQ(focusName(), "TXTAD1");
        QTest::mouseClick(editCtl().barcode, Qt::LeftButton);
        EXPECT_EQ(focusName(), "MF2") << "a course taken from the list: Barcode leads to the lines";
        edit->close();
    }
}

}  // namespace

TEST_F(BillEditStored,
       TheClassListOpensFourHundredTwipsBelowItsBoxOnEnterAndFiveHundredFiftyOnTyping)
{
    addCodes(masters::CodeMaster::PaymentType, {"BCOM", "MBA"});
    for (const entry::EditMode* mode : {&entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->caption);
        openEdit(*mode);
        QLineEdit* classBox = editCtl().course;
        auto below = [&] {
            return editCtl().courses->geometry().top() - classBox->geometry().top();
        };
        classBox->setFocus();
        enter();
        ASSERT_TRUE(editCtl().courses->isVisible());
        EXPECT_EQ(below(), ui::px(400)) << "Enter in the empty box";
        EXPECT_EQ(editCtl().courses->geometry().left(), classBox->geometry().left());
        keys("m");
        EXPECT_EQ(highlighted(editCtl().courses), "MBA");
        EXPECT_EQ(below(), ui::px(550)) << "while typing";
        key(Qt::Key_Backspace);
        EXPECT_EQ(below(), ui::px(550)) << "Backspace is typing too";
        edit->close();
        // A bill begun afresh: Enter in the empty box opens it at 400 again.
        openEdit(*mode);
        editCtl().course->setFocus();
        enter();
        EXPECT_EQ(editCtl().courses->geometry().top() - editCtl().course->geometry().top(),
                  ui::px(400));
        edit->close();
    }
}

// After a save the clearing empties the rows the bill filled, and the first row without a line,
// where the next line starts, shows the grid's cell colour RGB(255,255,200), as do the rows the
// typing left: none is left white.
TEST_F(BillEditStored, AfterASaveTheRowTheNextLineStartsOnShowsTheGridsCellColour)
{
    const QColor left(255, 255, 200);
    addBatch(file, QStringLiteral("CLAMP"), QStringLiteral("K1"), 10);  // for the return
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        openEdit(*mp.mode);
        window = edit;
        takeParty(QString::fromLatin1(mp.party).left(2).toLower());
        typeLine(1, "c3", "1", "10");
        typeLine(2, "c3", "2", "10");
        typeLine(3, "c3", "3", "10");
        onItems(1, 1);
        pay(QString(), "0", true, false);
        ASSERT_EQ(editCtl().number->text(), "2") << shown().join(u'/').toStdString();
        const auto* grid = editCtl().items;
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(cell(row, 1), "") << row;
            EXPECT_EQ(grid->cellColour(row, 1), left) << "row " << row << ", emptied";
        }
        EXPECT_EQ(grid->cellColour(4, 1), left) << "the row the next line starts on";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The clearing for the next bill empties the rows down to the first whose DESCRIPTION is empty
// and colours only that row's first cell RGB(255,255,200); the cursor rests there and the date
// box has the focus. With every row a line the purchase and the sales return colour the last
// row's first cell, the purchase return none. The first cells it passes keep their colours; the
// cell the cursor stood on takes the colour of a cell left, as whenever the cursor leaves one. The
// clearing the save runs is run here on a handed-over bill, so that a bill may fill every row.
TEST_F(BillEditStored, TheClearingColoursOnlyTheFirstEmptyRowsFirstCell)
{
    const QColor left(255, 255, 200);
    storeEdited(1, 500);  // BOLT in stock for the purchase return
    const struct {
        const entry::EditMode& mode;
        const char* party;
        int lastEmptiedCol;     // the clearing empties columns 1 to this one
        bool fullGridColoured;  // with every row a line, the last row's first cell is coloured
    } modes[] = {
        {entry::kPurchaseReturnEdit, "GUPTA TRADERS", 6, false},
        {entry::kPurchaseEdit, "GUPTA TRADERS", 5, true},
        {entry::kSalesReturnEdit, "RAVI STORES", 5, true},
    };
    const struct {
        const char* grid;
        int lines;        // rows 1 to `lines` hold a line of the stored bill
        int undescribed;  // the line of that row has an amount and no description; 0: none
        int firstEmpty;   // where the clearing stops and the cursor rests
    } layouts[] = {
        {"three lines", 3, 0, 4},
        {"rows 1, 2 and 4", 4, 3, 3},
        {"all 104 rows", 104, 0, 104},
        {"no line", 0, 0, 1},
    };
    qint64 number = 5;  // a bill of its own for each case
    for (const auto& m : modes)
        for (const auto& l : layouts) {
            SCOPED_TRACE(std::string(m.mode.windowName) + ", " + l.grid);
            const entry::EditMode& mode = m.mode;
            if (l.lines > 0) {
                entry::Document d = entry::newEditDocument(++number, QDate::currentDate(), 0);
                d.party.name = QString::fromLatin1(m.party);
                for (int row = 1; row <= l.lines; ++row) {
                    if (row == l.undescribed) {
                        entry::takeEditCell(d, row, entry::EditColumn::Amount, "10", mode);
                        continue;
                    }
                    ASSERT_EQ(entry::takeEditProduct(test::workingBooks(), d, row, "B1", nullptr,
                                                     &mode.kind),
                              true);
                    entry::takeEditCell(d, row, entry::EditColumn::Quantity, "1", mode);
                    entry::takeEditCell(d, row, entry::EditColumn::Serial,
                                        QStringLiteral("S%1").arg(row), mode);
                }
                const entry::SaveResult r = entry::saveEditedBill(test::programContext(), mode, d);
                ASSERT_TRUE(r.saved) << r.message.toStdString();
                handOver(mode, number);
            } else {
                openEdit(mode);
            }
            const auto* grid = editCtl().items;
            for (int row = 1; row < l.firstEmpty; ++row)
                ASSERT_EQ(cell(row, 6), QStringLiteral("S%1").arg(row)) << row;
            if (l.undescribed > 0) {
                ASSERT_EQ(cell(l.undescribed, 1), "");
            }
            const int stood = grid->col() == 1 ? grid->row() : 0;
            std::vector<QColor> before(size_t(entry::OrderKeys::kLastRow + 1));
            for (int row = 1; row <= entry::OrderKeys::kLastRow; ++row)
                before[size_t(row)] = grid->cellColour(row, 1);

            edit->newDocument();

            const bool fullGrid = l.lines == entry::OrderKeys::kLastRow;
            const bool coloured = !fullGrid || m.fullGridColoured;
            EXPECT_EQ(grid->row(), l.firstEmpty);
            EXPECT_EQ(grid->col(), 1);
            EXPECT_EQ(focusName(), "txtdt");
            const int emptied = fullGrid ? l.lines : l.firstEmpty - 1;
            for (int row = 1; row <= emptied; ++row)
                for (int col = 1; col <= m.lastEmptiedCol; ++col)
                    EXPECT_EQ(cell(row, col), "") << row << ", " << col;
            for (int row = 1; row <= entry::OrderKeys::kLastRow; ++row) {
                const QColor now = grid->cellColour(row, 1);
                if (row == l.firstEmpty) {
                    EXPECT_EQ(now == left, coloured) << "row " << row << ", where the cursor rests";
                } else if (row != stood) {
                    EXPECT_EQ(now, before[size_t(row)]) << "row " << row << " keeps its colour";
                }
            }
            EXPECT_EQ(grid->text(1, 0), "1") << "the row numbers stay";
            EXPECT_EQ(grid->text(0, 6), "SERIAL") << "the headings stay";
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// A recall clears the window first: the row the shown lines ended on, where the next line
// starts, takes the grid's cell colour RGB(255,255,200), as after a save; on an empty grid that
// is the first row.
TEST_F(BillEditStored, ARecallsClearingLeavesTheFirstEmptyRowInTheGridsCellColour)
{
    const QColor left(255, 255, 200);
    const struct {
        const entry::EditMode& mode;
        const char* notFound;
    } modes[] = {
        {entry::kSalesReturnEdit, "SALE RETURN BILL_NO NOT FOUND "},
        {entry::kPurchaseEdit, "PURCHASE BILL_NO NOT FOUND  "},
        {entry::kPurchaseReturnEdit, "PURCHASE RETURN BILL_NO NOT FOUND  "},
    };
    const struct {
        const char* grid;
        int lines;  // typed before the recall
        int coloured;
    } cases[] = {{"an empty grid", 0, 1}, {"three lines typed", 3, 4}};
    for (const auto& m : modes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(m.mode.windowName) + ", " + c.grid);
            openEdit(m.mode);
            window = edit;
            for (int row = 1; row <= c.lines; ++row)
                typeLine(row, "c3", "1", "10");
            editCtl().date->setFocus();
            upToTheNumber();
            ASSERT_EQ(focusName(), "txtkot");
            retype(QStringLiteral("99"));
            messages->answer(true);  // drop the lines typed
            messages->clear();
            enter();
            EXPECT_TRUE(shown().contains(QString::fromLatin1(m.notFound)))
                << shown().join(u'/').toStdString();
            const auto* grid = editCtl().items;
            EXPECT_EQ(cell(1, 1), "");
            EXPECT_EQ(grid->cellColour(c.coloured, 1), left);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

// A bill whose header row stands without its line rows (a damaged file: no window leaves one):
// handed over, it is told as not found once, the grid and the party stay empty, and the header's
// discount, cheque, payment mode, payment and bank fill their boxes, the figures worked out over
// no lines.
TEST_F(BillEditStored, AHeaderWithoutItsLinesIsToldNotFoundAndShowsItsHeaderBoxes)
{
    storeEdited(1, 10);  // BOLT in stock for the purchase return
    const struct {
        const entry::EditMode& mode;
        const char* party;
        const char* notFound;
    } modes[] = {
        {entry::kPurchaseEdit, "GUPTA TRADERS", "PURCHASE BILL_NO NOT FOUND  "},
        {entry::kSalesReturnEdit, "RAVI STORES", "SALE RETURN BILL_NO NOT FOUND "},
        {entry::kPurchaseReturnEdit, "GUPTA TRADERS", "PURCHASE RETURN BILL_NO NOT FOUND  "},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode.windowName);
        entry::Document d = entry::newEditDocument(5, QDate::currentDate(), 0);
        d.party.name = QString::fromLatin1(m.party);
        d.party.address[0] = QStringLiteral("MAIN ROAD");
        ASSERT_EQ(entry::takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("B1"), nullptr,
                                         &m.mode.kind),
                  true);
        entry::takeEditCell(d, 1, entry::EditColumn::Quantity, QStringLiteral("2"), m.mode);
        d.footer->DISP = 10;
        d.footer->noteS = QStringLiteral("CH1");
        d.footer->DBANK = QStringLiteral("SBI");
        d.payments = {{"CASH", 50, "Cash in Hands"}};
        const entry::SaveResult r = entry::saveEditedBill(test::programContext(), m.mode, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
        file.exec(QStringLiteral("DELETE FROM %1 WHERE BILL_NO = 5")
                      .arg(db::yt(QString::fromLatin1(m.mode.kind.lineTable))));

        messages->clear();
        handOver(m.mode, 5);
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(m.notFound)});
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(editCtl().name->text(), "");
        EXPECT_EQ(editCtl().address[0]->text(), "");
        EXPECT_EQ(editCtl().footer.discount->text(), "10");
        EXPECT_EQ(editCtl().footer.cheque->text(), "CH1");
        EXPECT_EQ(editCtl().footer.payMode->text(), "CASH");
        EXPECT_EQ(editCtl().footer.paid->text(), "50.00");
        EXPECT_EQ(editCtl().footer.bank->text(), "SBI");
        EXPECT_EQ(editCtl().footer.total->text(), ".00");
        EXPECT_EQ(editCtl().footer.net->text(), ".00");
        EXPECT_EQ(editCtl().footer.dues->text(), "-50");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
