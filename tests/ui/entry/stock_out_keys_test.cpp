// The breakage/expiry window's item grid by its keys: the figures a typed quantity and rate
// leave, Enter along a line and the function keys out of it and back, F7 on a line, and the
// serial frame filled to its last row.
#include "support/stocked_serials.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/entry/stock_out_fixture.h"
#include "ui/kit/grid.h"
#include "ui/masters/product_master_window.h"

#include <QGroupBox>
#include <QRadioButton>

namespace lekha::test {
namespace {

class StockOutKeys : public StockOutEntry {
protected:
    QString at() const { return QStringLiteral("%1,%2").arg(items()->row()).arg(items()->col()); }
};

TEST_F(StockOutKeys, ATypedQuantityIsKeptAsItsCellShowsItAndARateOrMrpAsTyped)
{
    test::settings().d_n_stock_bill = 1;
    addProduct(QStringLiteral("SOAP"), 10, 0, 100);
    openWindow();
    line(1, "so", "1");
    const struct {
        const char* typed;
        const char* shows;
        double QTY;
        const char* amount;  // at 10
    } cases[] = {
        {"7", "7.00", 7, "70.00"},         {"1234567", "12,34,567.00", 1234567, "1,23,45,670.00"},
        {"2.125", "2.12", 2.12, "21.20"},  {"2.126", "2.13", 2.13, "21.30"},
        {"2.1259", "2.12", 2.12, "21.20"}, {"9999.996", "10,000.00", 10000, "1,00,000.00"},
        {"12 34", "12.00", 12, "120.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(1, 4);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, 4), c.shows);
        EXPECT_DOUBLE_EQ(window->document().lines[0].QTY, c.QTY);
        EXPECT_EQ(cell(1, 7), c.amount);
    }

    onItems(1, 4);
    keys("2");
    enter();
    onItems(1, 6);
    keys("150");
    enter();
    EXPECT_EQ(cell(1, 6), "150") << "as typed";
    EXPECT_EQ(cell(1, 7), "300.00");
    EXPECT_EQ(at(), "1,7");
    for (const char* mrp : {"1250.5", "12345", "999", "-2500"}) {
        SCOPED_TRACE(mrp);
        onItems(1, 2);
        keys(QString::fromLatin1(mrp));
        enter();
        EXPECT_EQ(cell(1, 2), mrp);
        EXPECT_EQ(window->document().lines[0].tooth_no, mrp);
    }
    test::settings().d_n_stock_bill = 0;
}

// The editor's Enter moves on a cell while the line's quantity is below its stock, and goes
// back to QTY. while it is not: the whole stock, or a quantity refused and left in its cell.
TEST_F(StockOutKeys, ALineNotBelowItsStockTakesTheCursorBackToItsQuantity)
{
    addProduct(QStringLiteral("SOAP"), 10, 0, 10);
    struct Case {
        int col;
        const char* typed;  // stands in the cell as typed
        const char* below;  // where Enter goes: the quantity 9
        const char* whole;  // the quantity 10, the whole stock
    };
    const Case cases[] = {
        {2, "99", "1,3", "1,4"},  {8, "5.50", "1,9", "1,4"}, {9, "0", "1,10", "1,4"},
        {10, "3", "1,11", "1,4"}, {11, "3", "2,1", "2,1"},
    };
    for (const char* quantity : {"9", "10"}) {
        openWindow();
        line(1, "so", quantity);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(quantity) + " in col " + std::to_string(c.col));
            onItems(1, c.col);
            keys(QString::fromLatin1(c.typed));
            enter();
            EXPECT_EQ(cell(1, c.col), c.typed);
            EXPECT_EQ(at(), quantity == std::string("9") ? c.below : c.whole);
        }
        EXPECT_EQ(window->document().lines[0].IGST_RATE, 5.5);
        ui::Windows::closeAll();
    }
    openWindow();
    line(1, "so", "1");
    messages->clear();
    onItems(1, 4);
    keys("12");
    enter();
    ASSERT_EQ(shown(), QStringList{"QTY MUST BE LESS THAN OR EQUAL TO STOCK"});
    onItems(1, 2);
    keys("98");
    enter();
    EXPECT_EQ(at(), "1,4") << "12 still stands in QTY.";
    EXPECT_EQ(cell(1, 4), "12");
    keys("1");
    enter();
    EXPECT_EQ(cell(1, 4), "1.00") << "put right";
    EXPECT_EQ(at(), "1,5");
}

TEST_F(StockOutKeys, EnterWalksTheLineAndTheFunctionKeysLeadOutAndBack)
{
    for (const char* name : {"ALPHA", "BETA", "GAMMA"})
        addProduct(QString::fromLatin1(name), 10, 0, 100);
    addAccount("MEENA", "Sundry Debtors");
    for (qint64 n = 1; n <= 3; ++n)
        storeEarlier(entry::kStockOutKind, n, "MEENA", {"GAMMA"}, "BREAKAGE");
    openWindow();
    EXPECT_EQ(at(), "1,1");
    line(1, "al", "1");
    line(2, "be", "2");
    line(3, "ga", "3");

    // Each key on row 6 below two empty rows steps back one row and names the row above.
    onItems(6, 1);
    for (const auto& [told, to] : {std::pair{"INVALID SL.NO4", "5,1"}, {"INVALID SL.NO3", "4,1"}}) {
        messages->clear();
        keys("a");
        EXPECT_EQ(shown(), QStringList{told});
        EXPECT_EQ(at(), to);
    }
    onItems(1, 1);
    for (const char* to : {"1,2", "1,3", "1,4", "1,5"}) {
        enter();
        EXPECT_EQ(at(), to);
    }
    EXPECT_FALSE(ctl().items.productFrame->isVisible()) << "a product there: no search";
    for (int col = 6; col <= 11; ++col) {
        onItems(2, col);
        enter();
        EXPECT_EQ(at(), "3,1") << col;
    }
    onItems(2, 4);
    keys("5");
    ASSERT_EQ(focusName(), "Text2");
    EXPECT_EQ(ctl().items.editor->text(), "5");
    EXPECT_EQ(ctl().items.editor->cursorPosition(), 1);
    key(Qt::Key_Backspace);
    enter();

    // F6: GAMMA, the product taken last, went out only to another party, so everyone's lines
    // with the party's column.
    onItems(1, 6);
    key(Qt::Key_F6);
    auto* history = ctl().earlier;
    ASSERT_TRUE(history->isVisible());
    EXPECT_EQ(history->text(1, 1), "3");
    EXPECT_EQ(history->text(1, 6), "MEENA");
    EXPECT_EQ(focusName(), "MF3");
    enter();
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(at(), "1,2");

    onItems(2, 4);
    key(Qt::Key_F12);
    QWidget* notes = ui::Windows::find<ui::NotesDialog>();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->objectName(), "FRMNT");
    EXPECT_TRUE(notes->isVisible());
    notes->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(window);

    onItems(3, 4);
    key(Qt::Key_F3);
    auto* master = ui::Windows::find<ui::ProductMasterWindow>();
    ASSERT_NE(master, nullptr);
    activate(master);
    EXPECT_EQ(master->findChild<QLineEdit*>("TXTCODE")->text(), "1") << "no code is a number yet";
    EXPECT_EQ(focusName(), "TXTNAME");
}

// A cell editor left open when the clerk goes back into its grid: Enter there hides it and walks
// on from the cell now current, Backspace on a name cell shows nothing, and what was typed into
// the editor never goes into another cell.
TEST_F(StockOutKeys, TheGridsEnterAndBackspaceHideAnEditorLeftOpen)
{
    addSundry("Freight", "Additive", "Percentage", 12.5);
    addProduct(QStringLiteral("SOAP"), 100, 0, 1000);
    openWindow();
    line(1, "so", "10");
    ASSERT_EQ(cell(1, 4), "10.00");
    onItems(1, 4);
    keys("5");
    ASSERT_EQ(focusName(), "Text2");
    onItems(1, 2);
    for (const char* to : {"1,3", "1,4", "1,5"}) {
        enter();
        EXPECT_EQ(at(), to);
        EXPECT_FALSE(ctl().items.editor->isVisible()) << to;
        EXPECT_EQ(focusName(), "MF2") << to;
    }
    EXPECT_EQ(cell(1, 4), "10.00");
    EXPECT_EQ(window->document().lines[0].QTY, 10);

    onItems(1, 6);
    key(Qt::Key_F2);
    keys("fr");
    enter();
    ASSERT_EQ(cell(ctl().sundries.grid, 1, 3), "%");
    ASSERT_EQ(cell(ctl().sundries.grid, 1, 4), "125.00");
    auto* sundries = ctl().sundries.grid;
    onCell(ctl().sundries.grid, 1, 4);
    keys("5");
    ASSERT_EQ(focusName(), "TEXT6");
    onCell(ctl().sundries.grid, 1, 2);
    for (const int to : {3, 4}) {
        enter();
        EXPECT_EQ(sundries->col(), to);
        EXPECT_FALSE(ctl().sundries.box->isVisible()) << to;
        EXPECT_EQ(focusName(), "MF6") << to;
    }
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 3), "%");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "125.00");

    ctl().items.manual->click();  // "Manual": the name column searches
    onCell(ctl().sundries.grid, 2, 1);
    keys("fr");
    ASSERT_EQ(focusName(), "TEXT6");
    onCell(ctl().sundries.grid, 2, 1);
    key(Qt::Key_Backspace);
    EXPECT_EQ(focusName(), "MF6");
    EXPECT_FALSE(ctl().sundries.box->isVisible());
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "");
}

TEST_F(StockOutKeys, F7FromAnyColumnLeavesTheCursorOnTheFirstRowWithoutAnAmount)
{
    addProduct(QStringLiteral("ALPHA"), 1500.5, 0, 100);
    addProduct(QStringLiteral("BETA"), 12, 0, 100);
    addProduct(QStringLiteral("GAMMA"), 7, 0, 100);
    openWindow();
    line(1, "al", "1");
    line(2, "be", "2");
    line(3, "ga", "3");
    // Row 2's cells as typed; moved up, its text cells arrive as they stood and its figures
    // in plain numbers.
    for (const auto& [col, typed] :
         {std::pair{2, "1250.5"}, {6, "12.00"}, {8, "5.50"}, {9, "2.50"}}) {
        onItems(2, col);
        keys(QString::fromLatin1(typed));
        enter();
        ASSERT_EQ(cell(2, col), typed);
    }
    onItems(1, 9);
    key(Qt::Key_F7);
    EXPECT_EQ(QStringList({cell(1, 1), cell(1, 2), cell(1, 4), cell(1, 6), cell(1, 7), cell(1, 8),
                           cell(1, 9), cell(1, 10)}),
              QStringList({"BETA", "1250.5", "2", "12", "24", "5.5", "2.50", "0"}));
    line(3, "al", "1");
    ASSERT_EQ(cell(3, 1), "ALPHA");
    struct Case {
        int row, col;
        const char* first;  // row 1's product after the key
        int lines;
        double TOT;
        const char* at;
    };
    // BETA 24, GAMMA 21 and ALPHA 1500.5: F7 from any column, on the last line, below the
    // lines, on the only line.
    for (const Case& c : {Case{1, 9, "GAMMA", 2, 1521.5, "3,7"}, Case{2, 1, "GAMMA", 1, 21, "2,7"},
                          Case{5, 4, "GAMMA", 1, 21, "2,7"}, Case{1, 3, "", 0, 0, "1,7"}}) {
        SCOPED_TRACE(c.row);
        onItems(c.row, c.col);
        key(Qt::Key_F7);
        EXPECT_EQ(cell(1, 1), c.first);
        EXPECT_EQ(window->document().lineCount(), c.lines);
        EXPECT_EQ(window->document().totals.TOT, c.TOT);
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(at(), c.at);
    }
}

TEST_F(StockOutKeys, TheSerialFrameListsUpTo999AndF7ClosesTheGap)
{
    addProduct(QStringLiteral("PHONE"), 5000, 0, 2000);
    addParty({QStringLiteral("Gupta Traders"), QStringLiteral("Sundry Creditors")});
    buySerials(QStringLiteral("PHONE"), numberedSerials(1000), 1, QStringLiteral("Gupta Traders"),
               QDate::currentDate());
    openWindow();
    ctl().party.name->setFocus();
    keys("ravi");
    enter();
    line(1, "ph", "1");
    onItems(1, 3);
    keys("S");
    ASSERT_EQ(focusName(), "TXT_SL");
    QLineEdit* serial = ctl().serials.box;
    EXPECT_EQ(serial->text(), "S");
    serial->setText(QStringLiteral("  "));
    QTest::keyClick(serial, Qt::Key_Return);
    EXPECT_EQ(focusName(), "CMD_SL") << "an empty serial leads to SAVE";
    auto* list = ctl().serials.grid;
    EXPECT_EQ(list->text(1, 1), "");
    for (int i = 1; i <= 999; ++i) {
        serial->setText(QStringLiteral("S%1").arg(i));
        QTest::keyClick(serial, Qt::Key_Return);
    }
    EXPECT_EQ(list->text(999, 1), "S999");
    EXPECT_EQ(cell(1, 4), "999.00");
    messages->clear();
    serial->setText(QStringLiteral("S1000"));
    QTest::keyClick(serial, Qt::Key_Return);
    EXPECT_EQ(serial->text(), "S1000") << "no row left: kept in the box, untold";
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(window->document().lines[0].QTY, 999);

    list->setFocus();
    list->setCurrentCell(1, 1);
    QTest::keyClick(list, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(list->text(1, 1), "S2");
    EXPECT_EQ(list->text(998, 1), "S999");
    EXPECT_EQ(list->text(999, 1), "");
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(ctl().serials.frame->isVisible()) << "only SAVE closes the frame";

    messages->clear();
    messages->answer(false);
    click(ctl().serials.save);
    EXPECT_EQ(shown(), QStringList{"SAVE SERIAL DETAILS"});
    EXPECT_FALSE(ctl().serials.frame->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(at(), "1,5");
}

}  // namespace
}  // namespace lekha::test
