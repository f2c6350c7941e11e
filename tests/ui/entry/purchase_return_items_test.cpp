// The purchase-return window's lines, sundries and payment driven by keys: the product fill,
// the grid's order of rows, row delete, the second unit, earlier purchases, the serials sent
// back, the payment mode, and a hundred lines typed, saved, recalled and saved again.
#include "ui/entry/purchase_return_window.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/shell/users.h"
#include "support/deleted_masters.h"
#include "support/master_waits.h"
#include "support/sale_books.h"
#include "support/stocked_serials.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/kit/grid.h"
#include "ui/kit/product_taker.h"
#include "ui/masters/product_master_window.h"

#include <QDate>
#include <QLabel>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::PurchaseReturnWindow;

class PurchaseReturnItems : public EntryWindowTest {
protected:
    PurchaseReturnWindow* window = nullptr;

    PurchaseReturnItems()
    {
        adminTypesLines();
        test::settings().d_n_stock_bill = 0;
        addParty({QStringLiteral("BEST FOODS"), QStringLiteral("Sundry Creditors"),
                  QStringLiteral("MAIN ROAD")});
        test::addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"));
        addParty({QStringLiteral("Canara Bank"), QStringLiteral("Bank Accounts")});
    }
    // A stock item: price 250 less 10 %, 18 % tax, 100 in stock, sold in BOX or PCS.
    void addProduct(const QString& name, const char* conversion = "PCS/BOX")
    {
        addBoxedProduct(name.left(3), name, 250, 10, 18, 12, 100, conversion);
    }
    // A stored return to BEST FOODS of `lines` lines, "Item 1" on, one of each at 10.
    void storeReturn(qint64 number, int lines)
    {
        entry::Document d = todays(number, QStringLiteral("BEST FOODS"), {});
        for (int i = 1; i <= lines; ++i) {
            entry::Line l = typedLine(QStringLiteral("Item %1").arg(i), 1, 10);
            l.SGST_RATE = 2.5;
            l.CGST_RATE = 2.5;
            d.lines.push_back(l);
        }
        storeDocument(entry::kPurchaseReturnKind, d);
    }
    void openWindow() { window = openEntry<PurchaseReturnWindow>(); }
    // The supplier taken, the cursor on the first row.
    void openForSupplier()
    {
        openWindow();
        ctl().party.name->setFocus();
        keys("best");
        enter();
        ASSERT_EQ(focusName(), "MF2");
    }
    void recall(qint64 number) { window = recallEntry<PurchaseReturnWindow>(number); }
    const entry::Line& line(int row) const { return window->document().lines[size_t(row - 1)]; }
};

TEST_F(PurchaseReturnItems, AProductFillsItsRowPricedLessDiscountWithTheTaxCellsAsSet)
{
    addProduct(QStringLiteral("Pen"));
    for (const qint16 show : {1, 0}) {
        SCOPED_TRACE(show);
        test::settings().D_BL_TX_SHOW = show;
        openForSupplier();
        takeThroughBox(QStringLiteral("pen"));
        EXPECT_EQ(cell(1, 1), "Pen");
        EXPECT_EQ(line(1).BFD_RATE, 250);
        EXPECT_EQ(line(1).PR_A_F_S, 225) << "250 less 10 %";
        EXPECT_EQ(cell(1, 6), "225") << "as the cell editor writes the fill's rate";
        EXPECT_EQ(line(1).AMOUNT, 0);
        EXPECT_EQ(cell(0, 4), "QTY.");
        EXPECT_EQ(items()->col(), 4) << "D_flex 4";
        EXPECT_EQ(cell(1, 8), show ? "18" : "0");
        EXPECT_EQ(cell(1, 10), show ? "9" : "0");
        EXPECT_EQ(line(1).IGST_RATE, 18) << "the line keeps its rates";
        EXPECT_EQ(line(1).CGST_RATE, 9);
        ui::Windows::closeAll();
    }

    // A product made with F3 on row 3 comes back into row 3.
    openForSupplier();
    takeThroughBox(QStringLiteral("pen"));
    onItems(2, 1);
    takeThroughBox(QStringLiteral("pen"));
    onItems(3, 1);
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::PurchaseReturn);
    addProduct(QStringLiteral("Ink"));
    static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("Ink"), true);
    EXPECT_EQ(cell(3, 1), "Ink");
    EXPECT_EQ(line(3).ITEM, "Ink") << "the line of row 3: SL 3";
    EXPECT_EQ(line(3).PACKING, "1X12 BOX");
    EXPECT_EQ(items()->row(), 3);
    EXPECT_EQ(items()->col(), 2) << "on to the row's M R P";
}

// The product master's new product, handed back to the row F3 was pressed on, writes its
// name, unit, rate, amount and the three tax rates whatever D_BL_TX_SHOW says, and leaves the
// M R P, SERIAL NO, QTY. and FREE cells as they were.
TEST_F(PurchaseReturnItems, TheProductMastersNewProductShowsItsRatesAndLeavesTheOtherCells)
{
    addProduct(QStringLiteral("Pen"));
    MadeProduct glue = madeProduct(QStringLiteral("GLU"), QStringLiteral("Glue"));
    glue.price = 250;
    glue.discount = 10;
    glue.tax = 12;
    glue.altUnit = QStringLiteral("BOX");
    glue.factor = 10;
    glue.opening = 100;
    glue.mrp = 300;
    test::addProduct(glue);
    for (const qint16 show : {1, 0}) {
        SCOPED_TRACE(show);
        test::settings().D_BL_TX_SHOW = show;
        openForSupplier();
        for (int row : {1, 2}) {
            onItems(row, 1);
            takeThroughBox(QStringLiteral("pen"));
        }
        onItems(3, 1);
        key(Qt::Key_F3);
        if (auto* master = ui::Windows::find<ui::ProductMasterWindow>())
            master->close();
        static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
            ->takeProduct(QStringLiteral("Glue"), true);
        const QStringList shown = {cell(3, 1), cell(3, 2),  cell(3, 3), cell(3, 4),
                                   cell(3, 5), cell(3, 6),  cell(3, 7), cell(3, 8),
                                   cell(3, 9), cell(3, 10), cell(3, 11)};
        EXPECT_EQ(shown, QStringList({"Glue", "", "", "", "PCS", "225", "0", "12", "", "6", "6"}));
        const entry::Line& l = line(3);
        EXPECT_EQ(l.BFD_RATE, 250);
        EXPECT_EQ(l.SDISP, 10);
        EXPECT_EQ(l.TAXP, 12);
        EXPECT_EQ(l.IGST_RATE, 12);
        EXPECT_EQ(l.CGST_RATE, 6);
        EXPECT_EQ(l.SGST_RATE, 6);
        EXPECT_EQ(l.IST_UNIT, "PCS");
        EXPECT_EQ(l.UNIT_2ND, "BOX");
        EXPECT_EQ(l.CNVF, 10);
        EXPECT_EQ(l.PACKING, "1X10 PCS");
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(items()->row(), 3);
        EXPECT_EQ(items()->col(), 2);
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnItems, RowsStayInOrderAndF7ClosesTheGap)
{
    openWindow();
    messages->clear();
    onItems(3, 1);
    keys("a");
    EXPECT_EQ(shown(), QStringList{"INVALID SL.NO1"}) << "row 2 holds no line";
    EXPECT_EQ(items()->row(), 2);

    storeReturn(1, 5);
    ui::Windows::closeAll();
    recall(1);
    onItems(2, 1);
    key(Qt::Key_F7);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(cell(r, 1),
                  r == 5 ? QString() : QStringLiteral("Item %1").arg(r == 1 ? 1 : r + 1))
            << r;
    EXPECT_EQ(window->document().lineCount(), 4);

    storeReturn(2, 104);
    ui::Windows::closeAll();
    recall(2);
    onItems(104, 11);
    keys("6");
    enter();
    EXPECT_EQ(line(104).SGST_RATE, 6);
    EXPECT_EQ(items()->row(), 104) << "the last row's SGST stays on it";
    onItems(10, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(103, 1), "Item 104");
    EXPECT_EQ(cell(104, 1), "");
    EXPECT_EQ(cell(10, 1), "Item 11");
}

// The cell editor's Enter: a quantity is its digits and points alone, so a minus typed before
// it drops out; a rate stands in its cell as it was typed.
TEST_F(PurchaseReturnItems, TheEditorTakesAQuantitysDigitsAndARateAsTyped)
{
    addBoxedProduct(QStringLiteral("Pen"), QStringLiteral("Pen"), 250, 0, 18, 12, 100, "PCS/BOX");
    const struct {
        int col;
        const char* typed;
        const char* shown;
        double qty, rate;  // the line after the Enter
    } cases[] = {{4, "-5", "5.00", 5, 250},
                 // The line keeps the quantity its cell shows: a third decimal of 5 is cut,
                 // 6 to 9 raise the second.
                 {4, "2.345", "2.34", 2.34, 250},
                 {4, "1234.565", "1,234.56", 1234.56, 250},
                 {4, "1234.567", "1,234.57", 1234.57, 250},
                 {4, "1,23,456.5", "1,23,456.50", 123456.5, 250},
                 {6, "7", "7", 0, 7},
                 {6, "1,500", "1,500", 0, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openForSupplier();
        takeThroughBox(QStringLiteral("pen"));
        onItems(1, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, c.col), c.shown);
        EXPECT_EQ(items()->col(), c.col + 1);
        EXPECT_EQ(line(1).QTY, c.qty);
        EXPECT_EQ(line(1).BFD_RATE, c.rate);
        ui::Windows::closeAll();
    }

    // The save stores that quantity, and the amount worked from it.
    openForSupplier();
    takeThroughBox(QStringLiteral("pen"));
    onItems(1, 4);
    keys("2.345");
    enter();
    EXPECT_EQ(line(1).AMOUNT, 585) << "2.34 at 250";
    ctl().payMode->setFocus();
    saveFromPayment();
    EXPECT_EQ(file.scalar("SELECT QTY FROM \"4PRR\" WHERE BILL_NO = 1").toDouble(), 2.34);
    EXPECT_EQ(file.scalar("SELECT AMOUNT FROM \"4PRR\" WHERE BILL_NO = 1").toDouble(), 585);
}

// Over a line of 2 at 250 less 10 % (225.00 each): a rate typed stands as typed and the amount
// follows it, the discount no longer taken off it; an amount typed stands as typed and the
// cursor moves on to IGST. The save stores what the cells show.
TEST_F(PurchaseReturnItems, ARateOrAnAmountTypedOverADiscountedLineStandsAsTyped)
{
    addProduct(QStringLiteral("Abc"));
    const struct {
        int col;
        const char* typed;
        const char *rate, *amount;  // the RATE and AMOUNT cells after the Enter
        double storedRate, storedAmount;
    } cases[] = {{6, "95.5", "95.5", "191.00", 95.5, 191},
                 {6, "300", "300", "600.00", 300, 600},
                 {7, "500", "225", "500", 225, 500},
                 {7, "1,250.5", "225", "1,250.5", 225, 1250.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openForSupplier();
        takeThroughBox(QStringLiteral("abc"));
        onItems(1, 4);
        keys("2");
        enter();
        ASSERT_EQ(cell(1, 7), "450.00");
        onItems(1, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(cell(1, 7), c.amount);
        EXPECT_EQ(items()->row(), 1);
        EXPECT_EQ(items()->col(), c.col + 1);
        ctl().payMode->setFocus();
        saveFromPayment();
        EXPECT_EQ(file.scalar("SELECT RATE FROM \"4PRR\" WHERE BILL_NO = 1").toDouble(),
                  c.storedRate);
        EXPECT_EQ(file.scalar("SELECT AMOUNT FROM \"4PRR\" WHERE BILL_NO = 1").toDouble(),
                  c.storedAmount);
        const entry::StoreResult removed =
            entry::DocumentStore(entry::kPurchaseReturnKind, test::programContext())
                .remove(1, shell::kTypeAdm);
        ASSERT_TRUE(removed.done) << removed.message.toStdString();
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnItems, TheSecondUnitCountsTheQuantityByTheProductsFactor)
{
    struct Case {
        const char* conversion;
        const char* shown;
    };
    for (const Case& c : {Case{"PCS/BOX", "36.00"}, Case{"BOX/PCS", "0.25"}}) {
        SCOPED_TRACE(c.conversion);
        test::deleteProducts();
        addProduct(QStringLiteral("Pen"), c.conversion);
        openForSupplier();
        takeThroughBox(QStringLiteral("pen"));
        keys("3");
        enter();
        ASSERT_EQ(items()->col(), 5);
        keys("PCS");
        enter();
        EXPECT_TRUE(line(1).SALE_2ND);
        EXPECT_EQ(line(1).QTY, 3) << "the main unit's quantity stays";
        EXPECT_EQ(cell(1, 4), c.shown);
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnItems, UnitEnterOpensThePriceOrTheBatchListAsSet)
{
    // Pen holds its opening in its blank batch beside P1; Oil holds stock in P1 alone, so the
    // return must name that batch whatever the setting says: it is taken at once, as a pick
    // takes it, and the two-unit line goes on to its second unit.
    for (const QString& item : {QStringLiteral("Pen"), QStringLiteral("Oil")}) {
        addBoxedProduct(item.left(3), item, 250, 10, 18, 12, 0, "PCS/BOX");
        addBatch(file, item, QStringLiteral("P1"), 100);
    }
    addBatch(file, QStringLiteral("Pen"), QStringLiteral(" "), 10);
    struct Dialog {
        const char* item;
        qint16 D_batch_w_s;
        const char* name;
        const char* priceCaption;  // nullptr: no price box
        const char* batch;         // the line's batch after the Enter
    };
    for (const Dialog& d :
         {Dialog{"pen", 0, "FRMDIS", "PUR. PRICE", ""}, Dialog{"pen", 1, "FRMITMRP", nullptr, ""},
          Dialog{"oil", 0, "FRMCNV", nullptr, "P1"}}) {
        SCOPED_TRACE(testing::Message() << d.item << " " << d.D_batch_w_s);
        test::settings().D_batch_w_s = d.D_batch_w_s;
        openForSupplier();
        takeThroughBox(QString::fromLatin1(d.item));
        keys("2");
        enter();
        enter();  // UNIT
        EXPECT_EQ(otherWindows(), QStringList{d.name});
        if (d.priceCaption) {
            auto* price = opened<ui::PriceDiscountDialog>();
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->findChild<QLabel*>("LBL1")->text(), d.priceCaption);
        }
        EXPECT_EQ(window->document().lines[0].BATCH.trimmed(), QString::fromLatin1(d.batch));
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnItems, F6ShowsTheFiveNewestPurchasesOfTheRowsProductFromTheSupplier)
{
    addProduct(QStringLiteral("Rice"));
    for (qint64 n = 1; n <= 7; ++n)
        storeEarlier(entry::kPurchaseKind, n, "BEST FOODS", {"Rice"});
    storeEarlier(entry::kPurchaseReturnKind, 9, "BEST FOODS", {"Rice"});
    openForSupplier();
    takeThroughBox(QStringLiteral("ri"));
    Grid* history = ctl().earlier;
    EXPECT_TRUE(history->isVisible());
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(history->text(r, 1), QString::number(8 - r)) << "purchases, the newest first";
    // Taking the product leaves them beside the row: the quantity is typed on at once.
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->col(), 4);
    keys("3");
    enter();
    EXPECT_EQ(line(1).QTY, 3);
    ctl().earlier->hide();
    onItems(1, 4);
    key(Qt::Key_F6);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->text(1, 1), "7");
    EXPECT_EQ(history->text(5, 1), "3");
    EXPECT_EQ(focusName(), "MF3") << "F6 hands the keys to them";
    enter();
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->col(), 2) << "back on the row's M R P";
}

TEST_F(PurchaseReturnItems, ASerialGoesBackOnlyFromTheStockAndOnce)
{
    addProduct(QStringLiteral("TV"));
    addProduct(QStringLiteral("Radio"));
    addParty({QStringLiteral("RAVI STORES")});
    const QString best = QStringLiteral("BEST FOODS");
    const QDate today = QDate::currentDate();
    storeSerialLines(
        entry::kPurchaseKind, 1, best,
        {{QStringLiteral("TV"), {"T1", "T2", "SOLD", "BACK"}}, {QStringLiteral("Radio"), {"R1"}}},
        today);
    sellSerials(QStringLiteral("TV"), {"SOLD"}, 4, QStringLiteral("RAVI STORES"), today);
    storeSerialLines(entry::kPurchaseReturnKind, 8, best, {{QStringLiteral("TV"), {"BACK"}}},
                     today);
    openForSupplier();
    takeThroughBox(QStringLiteral("tv"));
    onItems(1, 3);
    keys("T");
    ASSERT_EQ(focusName(), "TXT_SL");
    keys("1");
    enter();
    const QString held = QString::fromLatin1(entry::kPurchaseReturnKind.serials.heldMessage);
    const QString notInStock = QString::fromLatin1(entry::kSerialNotInStock);
    struct Case {
        const char* serial;
        QString told;
    };
    for (const Case& c : {Case{"T2", {}}, Case{"NONE", notInStock}, Case{"R1", notInStock},
                          Case{"SOLD", notInStock}, Case{"BACK", held + "8"},
                          Case{"T1", held + QString::number(window->document().header.number)}}) {
        SCOPED_TRACE(c.serial);
        messages->clear();
        ctl().serials.box->setFocus();
        ctl().serials.box->clear();
        keys(QString::fromLatin1(c.serial));
        enter();
        EXPECT_EQ(shown(), c.told.isEmpty() ? QStringList{} : QStringList{c.told});
    }
    Grid* serials = ctl().serials.grid;
    EXPECT_EQ(serials->text(1, 1), "T1");
    EXPECT_EQ(serials->text(2, 1), "T2");
    EXPECT_EQ(serials->text(3, 1), "");
    EXPECT_EQ(line(1).QTY, 2) << "the quantity is the count";
    serials->setFocus();
    serials->setCurrentCell(1, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(line(1).QTY, 2) << "F7 leaves the quantity until the next serial recounts it";
    messages->answer(true);
    click(ctl().serials.save);
    EXPECT_EQ(line(1).serials, QStringList{"T2"});
}

// F7 in the serial grid moves the serials below up, empties the row the last one leaves and
// puts the grid's cursor there; on an empty row it changes nothing.
TEST_F(PurchaseReturnItems, F7InTheSerialGridClosesTheGapAndEndsOnTheRowLeftEmpty)
{
    addProduct(QStringLiteral("TV"));
    buySerials(QStringLiteral("TV"), {"S1", "S2", "S3"}, 1, QStringLiteral("BEST FOODS"),
               QDate::currentDate());
    const struct {
        int on;
        QStringList rows;  // rows 1 to 4 afterwards
        int cursor;
    } cases[] = {{1, {"S2", "S3", "", ""}, 3},
                 {2, {"S1", "S3", "", ""}, 3},
                 {3, {"S1", "S2", "", ""}, 3},
                 {4, {"S1", "S2", "S3", ""}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        openForSupplier();
        takeThroughBox(QStringLiteral("tv"));
        onItems(1, 3);
        keys("S");
        ASSERT_EQ(focusName(), "TXT_SL");
        for (const char* serial : {"S1", "S2", "S3"}) {
            ctl().serials.box->clear();
            keys(QString::fromLatin1(serial));
            enter();
        }
        Grid* serials = ctl().serials.grid;
        serials->setFocus();
        serials->setCurrentCell(c.on, 1);
        key(Qt::Key_F7);
        EXPECT_EQ(QStringList({serials->text(1, 1), serials->text(2, 1), serials->text(3, 1),
                               serials->text(4, 1)}),
                  c.rows);
        EXPECT_EQ(serials->row(), c.cursor);
        EXPECT_EQ(serials->col(), 1);
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnItems, SundriesAndThePaymentModeOpenTheirListsOnTheFirstEnter)
{
    for (const char* name : {"CARTAGE", "DISCOUNT", "FREIGHT", "FREIGHT INWARD"})
        addSundry(name, "Additive", "Absolute", 10);
    openWindow();
    onCell(ctl().sundries.grid, 1, 1);
    enter();
    ASSERT_EQ(focusName(), "TEXT6") << "Enter on the grid floats the box over the name";
    enter();
    EXPECT_TRUE(ctl().sundries.list->isVisible()) << "Enter in the empty box opens the list";
    EXPECT_EQ(highlighted(ctl().sundries.list), "CARTAGE");
    keys("x");
    EXPECT_EQ(ctl().sundries.box->text(), "") << "no sundry begins with x";
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "CARTAGE") << "the second Enter takes the entry";

    onCell(ctl().sundries.grid, 2, 1);
    keys("frx");
    EXPECT_EQ(ctl().sundries.box->text(), "fr");
    EXPECT_EQ(highlighted(ctl().sundries.list), "FREIGHT");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "FREIGHT");

    // A sundry made with F3 on row 3 comes back into row 3.
    onCell(ctl().sundries.grid, 3, 1);
    ASSERT_NO_FATAL_FAILURE(sundryFromMaster(window, "LOADING", 25, 1, 2));
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 1), "FREIGHT");
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 1), "LOADING");
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 4), "25");

    // F2 leads to the payment mode: no party bill box on a return.
    onCell(ctl().sundries.grid, 4, 1);
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "TXTPAYMOD");
    enter();
    EXPECT_TRUE(ctl().payModes->isVisible());
    EXPECT_EQ(highlighted(ctl().payModes), "  ");
    enter();
    EXPECT_EQ(focusName(), "TXTPAYMENT") << "the blank entry pays through no account";
    ctl().payMode->setFocus();
    keys("can");
    enter();
    EXPECT_EQ(ctl().payMode->text(), "Canara Bank");
    EXPECT_EQ(ctl().paid->text(), "0.00");
}

// The type box and the payment-mode box share one first Enter per return: once it has opened
// either list, Enter on the other empty box takes its highlighted entry instead of opening it.
// Both lists open again on the next return.
TEST_F(PurchaseReturnItems, TheTypeAndPaymentModeListsShareOneFirstEnterPerReturn)
{
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER"});
    addProduct(QStringLiteral("Pen"));
    openWindow();
    ctl().type->setFocus();
    enter();
    ASSERT_TRUE(ctl().types->isVisible());
    enter();
    ASSERT_EQ(ctl().type->text(), "GST LOCAL");
    ctl().payMode->setFocus();
    enter();
    EXPECT_FALSE(ctl().payModes->isVisible()) << "the type list had the first Enter";
    EXPECT_EQ(focusName(), "TXTPAYMENT") << "the blank entry is taken";
    ui::Windows::closeAll();

    openForSupplier();
    ctl().type->clear();
    ctl().payMode->setFocus();
    enter();
    ASSERT_TRUE(ctl().payModes->isVisible());
    enter();
    ASSERT_EQ(focusName(), "TXTPAYMENT");
    ctl().type->setFocus();
    enter();
    EXPECT_FALSE(ctl().types->isVisible()) << "the payment-mode list had the first Enter";

    // The next return opens both again.
    onItems(1, 1);
    takeThroughBox(QStringLiteral("pen"));
    onItems(1, 4);
    keys("1");
    enter();
    ctl().payMode->setFocus();
    saveFromPayment();
    ASSERT_EQ(count("PRR", "BILL_NO = 1"), 1);
    ctl().payMode->setFocus();
    enter();
    EXPECT_TRUE(ctl().payModes->isVisible());
}

// The sums walk the sundry grid and leave its cursor on the first row without a sundry: a rate
// or an amount typed over row 1, with rows 1 and 2 named, ends on row 3 (its amount cell from
// the mark column). Enter on the grid itself still steps along the row.
TEST_F(PurchaseReturnItems, ARateOrAmountTypedOverASundryEndsOnTheFirstRowWithoutOne)
{
    addSundry("FREIGHT", "Additive", "Percentage", 2);
    addSundry("CARTAGE", "Additive", "Absolute", 100);
    const struct {
        int col;
        const char* typed;
        int row, toCol;
    } cases[] = {{2, "5", 3, 1}, {3, "%", 3, 4}, {4, "250", 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        openWindow();
        for (const char* name : {"fr", "ca"}) {
            onCell(ctl().sundries.grid, window->document().sundryCount() + 1, 1);
            keys(QString::fromLatin1(name));
            enter();
        }
        ASSERT_EQ(cell(ctl().sundries.grid, 2, 1), "CARTAGE");
        onCell(ctl().sundries.grid, 1, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(focusName(), "MF6");
        EXPECT_EQ(ctl().sundries.grid->row(), c.row);
        EXPECT_EQ(ctl().sundries.grid->col(), c.toCol);
        ui::Windows::closeAll();
    }
    openWindow();
    onCell(ctl().sundries.grid, 1, 2);
    for (const int col : {3, 4}) {
        enter();
        EXPECT_EQ(ctl().sundries.grid->col(), col) << "Enter on the grid's own cells";
    }
    enter();
    EXPECT_EQ(ctl().sundries.grid->row(), 2);
    EXPECT_EQ(ctl().sundries.grid->col(), 1);
}

// A supplier taken by the code box: after the save the window is cleared for the next return
// but the code box keeps what was typed, and the date and type stay too.
TEST_F(PurchaseReturnItems, ClearingForTheNextReturnLeavesTheCodeBoxAsItIs)
{
    addProduct(QStringLiteral("Pen"));
    openWindow();
    ctl().code->setFocus();
    keys("BEST FOODS");
    enter();
    ASSERT_EQ(ctl().party.name->text(), "BEST FOODS");
    takeThroughBox(QStringLiteral("pen"));
    ASSERT_NO_FATAL_FAILURE(typeQtyAtTen(QStringLiteral("2"), 1));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    saveFromPayment();
    ASSERT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(count("PRR"), 1);
    EXPECT_EQ(ctl().number->text(), "2");
    EXPECT_EQ(ctl().party.name->text(), "");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(ctl().code->text(), "BEST FOODS");
}

TEST_F(PurchaseReturnItems, AHundredLineReturnTypedByKeysIsSavedRecalledAndSavedAsOneSet)
{
    // A code of its own each: the master refuses a code another product has.
    for (int i = 1; i <= 100; ++i)
        addBoxedProduct(QStringLiteral("I%1").arg(i),
                        QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')), 250, 10, 18, 12,
                        100, "PCS/BOX");
    openForSupplier();
    for (int i = 1; i <= 100; ++i) {
        takeThroughBox(QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_NO_FATAL_FAILURE(typeQtyAtTen(QString::number(i % 7 + 1), i));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << i;
        enter();  // on from AMOUNT
        ASSERT_EQ(items()->row(), std::min(i + 1, 104)) << i;
    }
    ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(window->document().lineCount(), 100);
    const qint64 number = window->document().header.number;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        saveFromPayment();
        EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_EQ(count("PRR", QStringLiteral("BILL_NO = %1").arg(number)), 100);
        EXPECT_EQ(count("DPRR"), 1);
        ui::Windows::closeAll();
        recall(number);
        EXPECT_EQ(window->document().lineCount(), 100);
    }
}

}  // namespace
}  // namespace lekha::test
