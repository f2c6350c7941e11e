// The bill edit windows once a bill is shown afresh, after a save or a recall: the payment-mode
// list opens again on the first Enter, and "Barcode" leads to the lines where the recall took
// the bill's party as picked; where the product list opens under the cell, and the freight sign.
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/bill_edit_fixture.h"

#include <QRadioButton>

namespace lekha::test {
namespace {

class BillEditShownAfresh : public BillEditEntry {
protected:
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Bill 5 of the mode on the screen, brought back by the register's hand-over; BOLT in stock
    // for the return that sends it back.
    void recallFive(const ModeParty& mp)
    {
        storeEdited(1, 10);
        storeTwoBolts(*mp.mode, QString::fromLatin1(mp.party));
        handOver(*mp.mode, 5);
        window = edit;
        ASSERT_EQ(cell(1, 1), "BOLT");
    }
    void recallAgain(const char* number)
    {
        editCtl().number->setFocus();
        retype(QString::fromLatin1(number));
        messages->clear();
        enter();
    }
};

// The first Enter on the empty PAYMENT MODE box of every bill shows the list on its blank entry
// and keeps the focus: the clearing after a save and the recall's clearing put the mark that the
// list was opened down again, so that a clerk's second Enter is not yet the save's question.
TEST_F(BillEditShownAfresh, TheFirstEnterOnTheEmptyPaymentModeOpensTheListOnEveryBill)
{
    enum class Route { AfterASave, AfterARecall };
    storeEdited(1, 10);  // BOLT in stock for the returns
    for (const ModeParty& mp : kModeParties) {
        for (const Route route : {Route::AfterASave, Route::AfterARecall}) {
            SCOPED_TRACE(std::string(mp.mode->windowName) +
                         (route == Route::AfterASave ? ", after a save" : ", after a recall"));
            if (route == Route::AfterASave) {
                openEdit(*mp.mode);
                window = edit;
                takeParty(QString::fromLatin1(mp.party).left(2).toLower());
                typeLine(1, "b1", "1", "40");
                onItems(1, 1);
                pay(QString(), "0", true, false);  // the list opened, its blank entry taken
                ASSERT_EQ(editCtl().name->text(), "") << shown().join(u'/').toStdString();
                typeLine(1, "b1", "1", "40");
            } else {
                recallFive(mp);
                editCtl().footer.payMode->setFocus();
                enters(2);  // the list opened, its blank entry taken
                ASSERT_EQ(focusName(), "TXTPAYMENT");
                recallAgain("5");
                ASSERT_EQ(cell(1, 1), "BOLT");
            }
            messages->clear();
            editCtl().footer.payMode->setFocus();
            enter();
            EXPECT_TRUE(editCtl().payModes->isVisible());
            EXPECT_EQ(highlighted(editCtl().payModes), "  ");
            EXPECT_EQ(focusName(), "TXTPAYMOD");
            EXPECT_EQ(shown(), QStringList{}) << "no save question";
            closeAll();
        }
    }
}

// "Barcode" gives the grid the focus only once a list entry was taken. The purchase return's
// recall takes the bill's party as picked, and its clearing, of a number no bill carries, puts
// that down again; the purchase's and the sale return's recalls leave it as it was.
TEST_F(BillEditShownAfresh, BarcodeAfterARecallLeadsToTheLinesWhereTheRecallTookTheParty)
{
    const struct {
        ModeParty mp;
        const char* afterTheRecall;  // where "Barcode" leaves the focus
    } modes[] = {
        {{&entry::kPurchaseReturnEdit, "GUPTA TRADERS"}, "MF2"},
        {{&entry::kPurchaseEdit, "GUPTA TRADERS"}, "Option1"},
        {{&entry::kSalesReturnEdit, "RAVI STORES"}, "Option1"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mp.mode->windowName);
        recallFive(m.mp);
        const auto clickBarcode = [this] {
            editCtl().footer.cheque->setFocus();
            QTest::mouseClick(editCtl().barcode, Qt::LeftButton);
            return focusName();
        };
        EXPECT_EQ(clickBarcode(), m.afterTheRecall) << "a bill of lines recalled";
        recallAgain("7");
        ASSERT_EQ(cell(1, 1), "");
        EXPECT_EQ(clickBarcode(), "Option1") << "a number no bill carries";
        closeAll();
    }
}

// Enter on an empty DESCRIPTION opens the product list 350 twips below the top of the cell the
// editor covers, as wide as the cell, its first entry lit.
TEST_F(BillEditShownAfresh, TheProductListOpensThreeHundredFiftyTwipsBelowTheCell)
{
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        openEdit(*mp.mode);
        window = edit;
        onItems(1, 1);
        enter();
        const QWidget* products = editCtl().products;
        ASSERT_TRUE(products->isVisible());
        QLineEdit* editor = editCtl().editor;
        ASSERT_TRUE(editor->isVisible());
        // The editor stands over the cell.
        EXPECT_EQ(products->mapTo(edit, QPoint(0, 0)),
                  editor->mapTo(edit, QPoint(0, 0)) + QPoint(0, ui::px(350)));
        EXPECT_EQ(products->width(), editor->width());
        EXPECT_EQ(highlighted(editCtl().products), "AXLE");
        closeAll();
    }
}

// The freight sign is read as typed: freight of 100 on a net of 1000 is taken off under "-" or an
// empty sign box, added under "+", and passed over under any other sign, a "+" with a blank
// before it too.
TEST_F(BillEditShownAfresh, TheFreightSignCountsOnlyAsTyped)
{
    const struct {
        const char* sign;
        const char* net;
    } signs[] = {
        {"", "900.00"}, {"-", "900.00"}, {"+", "1,100.00"}, {" +", "1,000.00"}, {"x", "1,000.00"}};
    for (const ModeParty& mp : kModeParties) {
        SCOPED_TRACE(mp.mode->windowName);
        openEdit(*mp.mode);
        window = edit;
        typeLine(1, "c3", "1", "1000");
        for (const auto& s : signs) {
            SCOPED_TRACE(std::string("sign \"") + s.sign + "\"");
            editCtl().footer.freightSign->setFocus();
            retype(QString::fromLatin1(s.sign));
            enter();
            editCtl().footer.freight->setFocus();
            retype(QStringLiteral("100"));
            enter();
            EXPECT_EQ(editCtl().footer.net->text(), s.net);
        }
        closeAll();
    }
}

// A recalled purchase or sales return leaves the grid's current cell on the SERIAL cell of its
// last line, coloured as the current cell; the line after it is where the next one starts.
TEST_F(BillEditShownAfresh, ARecallLeavesTheCursorOnTheLastLinesSerialCell)
{
    storeEdited(1, 10);  // BOLT in stock for the return
    const ModeParty modes[] = {{&entry::kPurchaseEdit, "GUPTA TRADERS"},
                               {&entry::kSalesReturnEdit, "RAVI STORES"}};
    for (const ModeParty& mp : modes) {
        SCOPED_TRACE(mp.mode->windowName);
        entry::Document d = entry::newEditDocument(5, QDate::currentDate(), 0);
        d.party.name = QString::fromLatin1(mp.party);
        for (const int row : {1, 2, 3}) {
            ASSERT_TRUE(entry::takeEditProduct(test::workingBooks(), d, row, QStringLiteral("B1"),
                                               nullptr, &mp.mode->kind));
            entry::takeEditCell(d, row, entry::EditColumn::Quantity, QStringLiteral("1"), *mp.mode);
        }
        const entry::SaveResult saved = entry::saveEditedBill(test::programContext(), *mp.mode, d);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        handOver(*mp.mode, 5);
        window = edit;
        ASSERT_EQ(cell(3, 1), "BOLT");
        const auto* grid = editCtl().items;
        EXPECT_EQ(grid->row(), 3);
        EXPECT_EQ(grid->col(), 6) << "the SERIAL cell";
        EXPECT_EQ(grid->cellColour(3, 6), QColor(255, 100, 100));
        closeAll();
    }
}

// With "Barcode" selected, as every edit window opens, a character typed on DESCRIPTION opens
// the cell editor with that character alone, whether or not a product begins with it; the
// product list stays hidden.
TEST_F(BillEditShownAfresh, BarcodeTypingOpensTheEditorWithTheCharacterAsTyped)
{
    for (const ModeParty& mp : kModeParties)
        for (const char* typed : {"x", "c", "7"}) {
            SCOPED_TRACE(std::string(mp.mode->windowName) + " " + typed);
            openEdit(*mp.mode);
            window = edit;
            onItems(1, 1);
            keys(typed);
            QLineEdit* editor = editCtl().editor;
            ASSERT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->text(), typed);
            EXPECT_FALSE(editCtl().products->isVisible());
            closeAll();
        }
}

// After F7 the cursor stands where the totals' walk over the lines ends: on AMOUNT of the first
// row without an amount above 0, wherever F7 was pressed.
TEST_F(BillEditShownAfresh, AfterF7TheCursorIsOnTheAmountOfTheFirstRowWithoutOne)
{
    const struct {
        int row, col;   // where F7 is pressed
        int lines;      // lines typed before
        int cursorRow;  // AMOUNT of this row afterwards
    } cases[] = {{9, 2, 3, 4}, {1, 1, 1, 1}, {2, 3, 3, 3}};
    for (const ModeParty& mp : kModeParties)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mp.mode->windowName) + " F7 on row " + std::to_string(c.row));
            openEdit(*mp.mode);
            window = edit;
            for (int r = 1; r <= c.lines; ++r)
                typeLine(r, "c3", "1", "10");
            onItems(c.row, c.col);
            key(Qt::Key_F7);
            EXPECT_EQ(items()->row(), c.cursorRow);
            EXPECT_EQ(items()->col(), 4);
            closeAll();
        }
}

}  // namespace
}  // namespace lekha::test
