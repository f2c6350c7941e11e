// The purchase's item lines driven by keys on a small stand-in of the purchase window: the
// product box and list, the cell editor, the serial frame and the row delete, configured by
// the purchase kind.
#include "engine/entry/doc_serials.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/totals.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "support/stocked_serials.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/serial_frame.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/product_taker.h"
#include "ui/kit/twips.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace lekha::test {
namespace {

using ui::Grid;

// The item area of the entry windows, worked on the purchase kind in a window of its own.
struct PurchaseLines : QWidget {
    entry::Document doc;
    ui::ItemArea area{};
    ui::ItemGrid* lines = nullptr;
    ui::SerialFrame* serials = nullptr;

    PurchaseLines()
    {
        setObjectName(QStringLiteral("FRMPUR2"));
        resize(1300, 760);
        area = ui::layItemArea(this);
        area.products->list()->addNames(entry::productEntries(
            test::workingBooks(), entry::showsProductCodes(test::settings().PD_CODE_V_YN)));
        area.barcode->setChecked(true);

        doc.header.number = 5;
        doc.header.date = test::session().FDATE1;
        doc.party.name = QStringLiteral("Gupta Traders");
        const entry::DocKind& kind = entry::kPurchaseKind;
        // Handed the controls as the window laid them out.
        lines = new ui::ItemGrid(this, area, doc, kind,
                                 {[this] { entry::recalculate(doc, entry::kPurchaseKind, 0); },
                                  {},
                                  [] { return false; },
                                  [this](int row, QChar c) { serials->open(row, c); }});
        serials = new ui::SerialFrame(
            this, {[this] { return area.later->serialFrame(); }, area.grid}, doc, kind,
            {[this] {
                 entry::recalculate(doc, entry::kPurchaseKind, 0);
                 lines->showRows();
             },
             [this](int row, int col) { lines->returnTo(row, col); }});
        lines->clear();
    }
};

class PurchaseItems : public EntryWindowTest {
protected:
    std::unique_ptr<PurchaseLines> purchase;

    PurchaseItems()
    {
        auto& g = test::settings();
        g.D_flex = 4;
        g.D_BL_TX_SHOW = 1;
        g.D_Sale_un = 0;
        g.d_n_stock_bill = 0;
    }
    ~PurchaseItems() override { purchase.reset(); }

    // The item area's controls, in the window of its own or in the purchase window.
    ui::EntryControls ctl() const
    {
        if (!purchase || window != purchase.get())
            return EntryWindowTest::ctl();
        ui::EntryControls c{};
        c.items = purchase->area;
        c.products = purchase->area.products->list();
        c.earlier = purchase->area.later->earlierLinesMade();
        c.serials = purchase->area.later->serialFrameMade();
        return c;
    }

    void addProduct(const QString& code, const QString& name, double price = 45,
                    const char* alternate = "PCS")
    {
        MadeProduct p = madeProduct(code, name);
        p.price = price;
        p.discount = 10;
        p.tax = 18;
        p.altUnit = QString::fromLatin1(alternate);
        p.factor = 12;
        p.convType = QStringLiteral("PCS/BOX");
        p.mrp = 50;
        p.reorder = 10;
        test::addProduct(p);
    }
    // The purchase window itself, on its item grid.
    ui::PurchaseWindow* openPurchaseWindow()
    {
        auto* w = ui::PurchaseWindow::open();
        activate(w);
        onItems(1, 1);
        return w;
    }
    void openPurchase()
    {
        purchase = std::make_unique<PurchaseLines>();
        purchase->show();
        activate(purchase.get());
        onItems(1, 1);
    }
};

TEST_F(PurchaseItems, TheProductBoxFindsTheStartThenAfterF9AnyPartOfAName)
{
    int code = 0;
    for (const char* name : {"Apple", "Compare Kit", "Parle Biscuit", "Party Hat"})
        addProduct(QString::number(++code), QString::fromLatin1(name));
    openPurchase();
    enter();
    EXPECT_EQ(focusName(), "TXT_PRODUCT");
    EXPECT_EQ(highlighted(ctl().products), "Apple") << "the list opens on its first entry";
    keys("par");
    EXPECT_EQ(highlighted(ctl().products), "Parle Biscuit") << "the first that begins with it";
    key(Qt::Key_Escape);
    onItems(1, 1);
    enter();
    key(Qt::Key_F9);
    keys("par");
    EXPECT_EQ(highlighted(ctl().products), "Compare Kit") << "after F9 the first that holds it";
}

TEST_F(PurchaseItems, WithCodesShownACodesDigitsFindItsEntryAndTheProduct)
{
    test::settings().PD_CODE_V_YN = QStringLiteral("Y");
    addProduct("8901", "Rice");
    addProduct("4711", "Sugar");
    openPurchase();
    enter();
    keys("47");
    EXPECT_EQ(highlighted(ctl().products), "4711");
    enter();
    EXPECT_EQ(cell(1, 1), "Sugar");
}

// With codes listed, a code typed highlights the first entry beginning with it, and Enter takes
// that entry's product, never the product the typed text is the code of.
TEST_F(PurchaseItems, WithCodesShownEnterTakesTheHighlightedEntryNotTheTypedCode)
{
    test::settings().PD_CODE_V_YN = QStringLiteral("Y");
    addProduct("1234", "Alpha");
    addProduct("12", "Beta");
    const struct {
        const char* typed;
        const char* highlighted;
        const char* taken;
    } cases[] = {{"12", "1234", "Alpha"}, {"1234", "1234", "Alpha"}, {"be", "Beta", "Beta"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openPurchase();
        enter();
        keys(c.typed);
        EXPECT_EQ(highlighted(ctl().products), c.highlighted);
        enter();
        EXPECT_EQ(cell(1, 1), c.taken);
    }
}

TEST_F(PurchaseItems, AScannedCodeAndEnterFindTheProductByItsCode)
{
    addProduct("8901", "Rice");
    addProduct("4711", "Sugar");
    openPurchase();  // the list holds names only
    keys("4711");
    EXPECT_EQ(focusName(), "TXT_PRODUCT") << "the first key started the product box";
    enter();
    EXPECT_EQ(cell(1, 1), "Sugar");
    EXPECT_EQ(items()->col(), 4);
}

TEST_F(PurchaseItems, APickLeavesTheRateToBeTypedAndKeepsTheQuantity)
{
    addProduct("1", "Rice", 45, "BAG");
    openPurchase();
    takeThroughBox("ri");
    EXPECT_EQ(cell(1, 1), "Rice");
    EXPECT_EQ(cell(1, 2), "50") << "the M R P cell";
    EXPECT_EQ(cell(1, 5), "PCS");
    EXPECT_EQ(cell(1, 6), "0") << "the purchase rate is typed afterwards";
    EXPECT_EQ(cell(1, 7), "0");
    EXPECT_EQ(cell(1, 8), "18");
    EXPECT_EQ(items()->col(), 4);
    keys("500");
    enter();
    EXPECT_TRUE(shown().isEmpty()) << "no stock test on a purchase";
    EXPECT_EQ(purchase->doc.lines[0].QTY, 500);
    EXPECT_EQ(items()->col(), 5);

    test::settings().D_Sale_un = 2;
    onItems(1, 1);
    items()->setText(1, 1, QString());
    purchase->doc.lines[0].ITEM.clear();
    takeThroughBox("ri");
    EXPECT_EQ(cell(1, 5), "BAG") << "D_Sale_un 2: the alternate unit";
    EXPECT_EQ(cell(1, 6), "0");
    EXPECT_EQ(purchase->doc.lines[0].QTY, 500) << "the quantity stays";
}

TEST_F(PurchaseItems, ARateTypedInRateIsTheLinesRateAndTheAmountFollows)
{
    addProduct("1", "Rice");
    openPurchase();
    takeThroughBox("ri");
    keys("4");
    enter();
    onItems(1, 6);
    keys("30");
    enter();
    EXPECT_EQ(cell(1, 6), "30") << "as typed";
    EXPECT_EQ(cell(1, 7), "120.00");
    EXPECT_EQ(purchase->doc.lines[0].AMOUNT, 120);
    onItems(1, 7);
    keys("9");
    EXPECT_TRUE(ctl().items.editor->isVisible()) << "the supplier's amount may be typed";
}

// The supplier's line amount typed into AMOUNT stands as typed and is what the bill adds up,
// until the quantity or the rate is typed again. Each case types into line 1 of 10.00 x 100 =
// 1,000.00.
TEST_F(PurchaseItems, AnAmountTypedIntoAmountStandsAndCountsUntilTheQuantityOrRateIsTyped)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> typed;  // (column, text), Enter after each
        const char* amountCell;
        double amount;
    };
    const Case cases[] = {
        {"an amount", {{7, "500"}}, "500", 500},
        {"a grouped amount with paise", {{7, "1,234.60"}}, "1,234.60", 1234.6},
        {"a quantity typed again", {{7, "500"}, {4, "4"}}, "400.00", 400},
        {"a rate typed again", {{7, "500"}, {6, "90"}}, "900.00", 900},
        {"another cell of the line", {{7, "500"}, {10, "6"}}, "500", 500},
        {"an emptied editor empties the cell", {{7, ""}}, "", 0},
    };
    addProduct("1", "Rice", 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages->clear();
        openPurchase();
        takeThroughBox("ri");
        onItems(1, 4);
        keys("10");
        enter();
        onItems(1, 6);
        keys("100");
        enter();
        ASSERT_EQ(cell(1, 7), "1,000.00");
        for (const auto& [col, text] : c.typed) {
            onItems(1, col);
            keys("x");
            key(Qt::Key_Backspace);
            keys(text);
            enter();
        }
        EXPECT_EQ(cell(1, 7), c.amountCell);
        const entry::Line& l = purchase->doc.lines[0];
        EXPECT_DOUBLE_EQ(l.AMOUNT, c.amount);
        EXPECT_DOUBLE_EQ(purchase->doc.totals.TOT, c.amount) << "the amount the bill adds up";
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        if (c.typed.back().first == 7) {
            EXPECT_EQ(items()->col(), 8) << "Enter goes on to IGST";
        }
    }
}

TEST_F(PurchaseItems, TheEditorsLookupTellsWhatItCouldNotFind)
{
    addProduct("1", "Rice");
    openPurchase();
    // The editor reaches the description only when the mouse left it open there.
    onItems(1, 2);
    keys("x");
    onItems(1, 1);
    test::deleteProducts();
    ctl().items.editor->setFocus();
    key(Qt::Key_Backspace);  // on the description the editor shows the search text: empty
    enter();
    EXPECT_EQ(shown(), QStringList({"OTHER CHARGES NOT FOUND HEAR"}));
    EXPECT_EQ(items()->col(), 2);
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(PurchaseItems, ADeletedProductInTheListIsNotFound)
{
    addProduct("1", "Rice");
    addProduct("2", "Sugar");
    openPurchase();
    enter();
    test::deleteProduct(QStringLiteral("Sugar"));
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "List1");
    EXPECT_EQ(highlighted(ctl().products), "Sugar");
    enter();
    EXPECT_EQ(shown(), QStringList({"OTHER CHARGES NOT FOUND"}));
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(PurchaseItems, SerialsOfTheProductRefusedTwiceOrRecordedElsewhereAndTheQuantityIsTheirCount)
{
    addProduct("1", "TV", 20000);
    addProduct("2", "Radio", 900);
    addPurchaseAccounts(file);
    storeSerialLines(entry::kPurchaseKind, 3, QStringLiteral("Gupta Traders"),
                     {{QStringLiteral("Radio"), {QStringLiteral("R-1")}},
                      {QStringLiteral("TV"), {QStringLiteral("TV-9")}}});
    buySerials(QStringLiteral("TV"), {QStringLiteral("OWN-1")}, 5);
    openPurchase();
    takeThroughBox("tv");
    onItems(1, 3);
    keys("A");
    EXPECT_EQ(focusName(), "TXT_SL");
    EXPECT_EQ(ctl().serials.box->text(), "A") << "the typed key starts the serial box";
    keys("-1");
    enter();
    for (const char* serial : {"A-2", "A-3"}) {
        type(QString::fromLatin1(serial));
        enter();
    }
    for (const char* serial : {"A-2", "TV-9"}) {
        type(QString::fromLatin1(serial));
        enter();
        ctl().serials.box->clear();
    }
    EXPECT_EQ(shown(), QStringList({QString::fromLatin1(entry::kSerialRecorded) + "5",
                                    QString::fromLatin1(entry::kSerialRecorded) + "3"}));
    Grid* mf15 = ctl().serials.grid;
    EXPECT_EQ(mf15->text(3, 1), "A-3");
    EXPECT_EQ(purchase->doc.lines[0].QTY, 3);
    for (const char* serial : {"R-1", "OWN-1"}) {
        type(QString::fromLatin1(serial));
        enter();
    }
    EXPECT_EQ(shown().size(), 2)
        << "the radio's serial and this bill's own serial pass without a word";
    EXPECT_EQ(mf15->text(4, 1), "R-1");
    EXPECT_EQ(purchase->doc.lines[0].QTY, 5);

    mf15->setFocus();
    mf15->setCurrentCell(1, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(mf15->text(1, 1), "A-2");
    EXPECT_EQ(mf15->text(2, 1), "A-3");
    EXPECT_EQ(mf15->text(3, 1), "R-1");
    EXPECT_EQ(mf15->text(4, 1), "OWN-1");
    EXPECT_EQ(mf15->text(5, 1), "");
    EXPECT_EQ(purchase->doc.lines[0].QTY, 5) << "F7 leaves the quantity to the next serial";
    EXPECT_EQ(cell(1, 4), "5.00");
    ctl().serials.box->setFocus();
    type(QStringLiteral("A-9"));
    enter();
    EXPECT_EQ(purchase->doc.lines[0].QTY, 5) << "the next serial counts the list again";
    mf15->setFocus();
    mf15->setCurrentCell(5, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(mf15->text(5, 1), "");

    messages->answer(true);
    ctl().serials.box->setFocus();
    ctl().serials.box->clear();
    enter();
    EXPECT_EQ(focusName(), "CMD_SL") << "an empty box moves to SAVE";
    click(ctl().serials.save);
    EXPECT_EQ(purchase->doc.lines[0].serials, (QStringList{"A-2", "A-3", "R-1", "OWN-1"}));
    EXPECT_EQ(items()->col(), 5);
}

// F7 moves the serials below up and leaves the cursor on column 1 of the row it emptied last:
// the last serial's row, or the empty row it was pressed on.
TEST_F(PurchaseItems, F7InTheSerialGridEndsOnTheRowItEmptiedLast)
{
    addProduct("1", "TV", 20000);
    struct Case {
        int row;  // F7 pressed there, under S1, S2, S3
        QStringList left;
        int cursor;
    };
    const Case cases[] = {{1, {"S2", "S3", ""}, 3},
                          {2, {"S1", "S3", ""}, 3},
                          {3, {"S1", "S2", ""}, 3},
                          {5, {"S1", "S2", "S3"}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        openPurchase();
        takeThroughBox("tv");
        onItems(1, 3);
        keys("S1");
        enter();
        keys("S2\nS3\n");
        onCell(ctl().serials.grid, c.row, 1);
        key(Qt::Key_F7);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cell(ctl().serials.grid, r, 1), c.left[r - 1]) << r;
        EXPECT_EQ(ctl().serials.grid->row(), c.cursor);
        EXPECT_EQ(ctl().serials.grid->col(), 1);
        key(Qt::Key_F7);  // again, on the row left empty: nothing more goes
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(cell(ctl().serials.grid, r, 1), c.left[r - 1]) << "again " << r;
        purchase.reset();
    }
}

// A serial refused stays in the box selected, also when the message gives the focus back:
// the next serial typed replaces it, never joins it.
TEST_F(PurchaseItems, ARefusedSerialIsSelectedSoTheNextOneReplacesIt)
{
    addProduct("1", "TV", 20000);
    openPurchase();
    takeThroughBox("tv");
    onItems(1, 3);
    keys("A1");
    enter();
    type(QStringLiteral("A1"));
    enter();
    ASSERT_EQ(shown().size(), 1) << "the same serial twice is refused";
    QLineEdit* serial = ctl().serials.box;
    EXPECT_EQ(serial->text(), "A1");
    EXPECT_EQ(serial->selectedText(), "A1");
    // As the message box takes the focus and gives it back.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(serial, &out);
    QCoreApplication::sendEvent(serial, &in);
    EXPECT_EQ(serial->text(), "A1");
    EXPECT_EQ(serial->selectedText(), "A1");
    type(QStringLiteral("B2"));
    EXPECT_EQ(serial->text(), "B2");
    enter();
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(cell(ctl().serials.grid, 2, 1), "B2");
    EXPECT_EQ(purchase->doc.lines[0].QTY, 2);
}

TEST_F(PurchaseItems, APickAndF6ShowTheEarlierPurchasesOfTheProductPutOnALineLast)
{
    addPurchaseAccounts(file);
    test::addAccount(file, QStringLiteral("Mehta & Sons"), 0, 0, QStringLiteral("Sundry Creditors"),
                     QStringLiteral("D"));
    addProduct("1", "Rice");
    addProduct("2", "Sugar");
    for (qint64 n = 1; n <= 7; ++n)
        storeEarlier(entry::kPurchaseKind, n, "Gupta Traders", {"Rice"});
    storeEarlier(entry::kPurchaseKind, 8, "Mehta & Sons", {"Sugar"});
    openPurchase();
    takeThroughBox("ri");
    Grid* history = ctl().earlier;
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->text(1, 1), "7") << "from this supplier, the newest first";
    EXPECT_EQ(history->text(5, 1), "3");
    EXPECT_EQ(history->columnCount(), 6);
    onItems(2, 1);
    takeThroughBox("su");
    EXPECT_EQ(history->text(1, 6), "Mehta & Sons") << "none from this supplier: everyone's";
    EXPECT_EQ(history->columnCount(), 7);
    onItems(1, 4);
    key(Qt::Key_F6);
    EXPECT_EQ(history->text(1, 1), "8") << "F6 on Rice's row shows Sugar, put on a line last";
    EXPECT_EQ(history->text(1, 6), "Mehta & Sons");
    EXPECT_EQ(history->columnCount(), 7);
}

TEST_F(PurchaseItems, TheEarlierPurchasesEndOnTheLastCellWrittenAndWidenForTheSupplierColumn)
{
    addPurchaseAccounts(file);
    test::addAccount(file, QStringLiteral("Mehta & Sons"), 0, 0, QStringLiteral("Sundry Creditors"),
                     QStringLiteral("D"));
    addProduct("1", "Rice");
    addProduct("2", "Sugar");
    addProduct("3", "Wheat");
    qint64 bill = 0;
    auto bought = [&](const char* supplier, const char* item, int times) {
        for (int i = 0; i < times; ++i)
            storeDocument(entry::kPurchaseKind,
                          todays(++bill, QString::fromLatin1(supplier),
                                 {typedLine(QString::fromLatin1(item), 1, 40)}));
    };
    bought("Gupta Traders", "Rice", 3);
    bought("Mehta & Sons", "Sugar", 7);
    bought("Mehta & Sons", "Wheat", 2);
    openPurchase();
    const struct {
        const char* typed;
        int cols, row, col;
    } cases[] = {
        {"ri", 6, 3, 5},  // this supplier's three: the last cell written
        {"su", 7, 5, 6},  // everyone's, more than five found: the last cell written
        {"wh", 7, 1, 1},  // everyone's, every one shown: the first cell
        {"ri", 6, 3, 5},
    };
    int designed = 0;
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(++row, 1);
        takeThroughBox(QString::fromLatin1(c.typed));
        Grid* history = ctl().earlier;  // made when first shown
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(history->isVisible());
        EXPECT_EQ(history->columnCount(), c.cols);
        EXPECT_EQ(history->row(), c.row);
        EXPECT_EQ(history->col(), c.col);
        if (c.cols == 6) {
            designed = designed ? designed : history->width();
            EXPECT_EQ(history->width(), designed) << "the designed width again";
        } else {
            EXPECT_EQ(history->width(), designed + ui::px(3000));
            EXPECT_EQ(history->columnWidth(6), ui::px(2000));
            EXPECT_EQ(history->text(1, 6), "Mehta & Sons");
        }
    }
}

TEST_F(PurchaseItems, AProductMadeWithF3ComesBackWithItsPriceLessDiscountAndItsRates)
{
    test::settings().D_BL_TX_SHOW = 0;
    addProduct("1", "Rice");
    openPurchase();
    takeThroughBox("ri");
    EXPECT_EQ(cell(1, 8), "0") << "the box's fill follows D_BL_TX_SHOW";
    onItems(2, 1);
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Purchase);
    addProduct("2", "Wheat", 100);
    auto* taker = purchase->findChild<ui::ItemGrid*>();
    static_cast<ui::ProductTaker*>(taker)->takeProduct(QStringLiteral("Wheat"), true);
    EXPECT_EQ(cell(2, 1), "Wheat");
    EXPECT_EQ(cell(2, 2), "") << "no M R P from the master";
    EXPECT_EQ(cell(2, 6), "90") << "price 100 less its 10 %";
    EXPECT_EQ(cell(2, 7), "0");
    EXPECT_EQ(cell(2, 8), "18") << "the rates whatever D_BL_TX_SHOW says";
    EXPECT_EQ(cell(2, 10), "9");
    EXPECT_FALSE(ctl().earlier->isVisible()) << "no earlier purchases";
    EXPECT_EQ(items()->row(), 2);
    EXPECT_EQ(items()->col(), 2);
}

// The master's hand-back shows the product's price less its discount in RATE, but puts no
// price into the line: the price and discount dialog opens on 0 and 0 for the bill's own price.
TEST_F(PurchaseItems, AProductMadeWithF3LeavesTheLinesPriceToThePriceDialog)
{
    test::settings().D_batch_w_s = 0;
    ui::PurchaseWindow* w = openPurchaseWindow();
    key(Qt::Key_F3);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w && top->isVisible() && top->objectName() == "FRMSC")
            top->hide();
    addProduct("2", "Wheat", 100);
    activate(w);
    static_cast<ui::ProductTaker*>(w->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("Wheat"), true);
    EXPECT_EQ(cell(1, 6), "90") << "price 100 less its 10 %";
    const entry::Line& line = w->document().lines.at(0);
    EXPECT_EQ(line.BFD_RATE, 0);
    EXPECT_EQ(line.SDISP, 0);
    onItems(1, 4);
    keys("2");
    enter();
    EXPECT_EQ(w->document().totals.NETTOT, 0) << "nothing priced yet";
    enter();  // UNIT
    auto* price = opened<ui::PriceDiscountDialog>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->findChild<QLineEdit*>("TXTPRICE")->text(), "0");
    EXPECT_EQ(price->findChild<QLineEdit*>("TXTDIS")->text(), "0");
}

TEST_F(PurchaseItems, F7OnTheLastLineBlanksOnlyThatLine)
{
    addProduct("1", "Rice");
    addProduct("2", "Sugar");
    openPurchase();
    takeThroughBox("ri");
    onItems(2, 1);
    takeThroughBox("su");
    key(Qt::Key_F7);
    EXPECT_EQ(cell(1, 1), "Rice");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(2, 5), "");
    EXPECT_EQ(purchase->doc.lineCount(), 1);
}

// A quantity typed into QTY. is its digits and points up to a blank, shown grouped with two
// decimals (0 too; a third decimal of 5 or less is cut), the line keeping the quantity its cell
// shows; a minus before it is passed over like any other sign, so a purchase line is never made
// a return by typing. A rate typed into RATE stands as it was typed.
TEST_F(PurchaseItems, ATypedQuantityIsItsDigitsShownGroupedAndAMinusMakesNoReturn)
{
    addProduct("1", "Rice");
    ui::PurchaseWindow* w = openPurchaseWindow();
    takeThroughBox("ri");
    struct Case {
        const char* typed;
        const char* shown;
        double qty;
    };
    for (const Case& c :
         {Case{"12", "12.00", 12}, Case{"1,234.5", "1,234.50", 1234.5}, Case{"12 kg", "12.00", 12},
          Case{"-5", "5.00", 5}, Case{"0", "0.00", 0},
          // the hundredths cut unless the third decimal is above 5
          Case{"12.345", "12.34", 12.34}, Case{"9.995", "9.99", 9.99}, Case{"2.675", "2.67", 2.67},
          Case{"1234.5559", "1,234.55", 1234.55}, Case{"0.005", "0.00", 0},
          Case{"12.057", "12.06", 12.06}, Case{".5", "0.50", 0.5}}) {
        onItems(1, 4);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(cell(1, 4), c.shown) << c.typed;
        EXPECT_EQ(w->document().lines[0].QTY, c.qty) << c.typed;
        EXPECT_FALSE(w->document().lines[0].QTY_SIN) << c.typed;
        EXPECT_EQ(items()->col(), 5) << c.typed;
    }
    onItems(1, 6);
    keys("40");
    enter();
    EXPECT_EQ(cell(1, 6), "40");
    EXPECT_EQ(cell(1, 7), "20.00");
    EXPECT_TRUE(shown().isEmpty());
}

// In the purchase window the serial frame's help reads "PRESS F7 TO DELETE" under its own name;
// Enter on an empty serial box leads to SAVE, and Enter there saves the serials and goes back
// to the line's UNIT.
TEST_F(PurchaseItems, EnterOnSaveKeepsTheSerialsAndGoesBackToTheLinesUnit)
{
    addProduct("1", "TV", 20000);
    ui::PurchaseWindow* w = openPurchaseWindow();
    takeThroughBox("tv");
    onItems(1, 3);
    keys("S1");
    enter();
    ASSERT_NE(find<QLabel>("LBL_CL_MF15"), nullptr);
    EXPECT_EQ(find<QLabel>("LBL_CL_MF15")->text(), "PRESS F7 TO DELETE");
    enter();
    ASSERT_EQ(focusName(), "CMD_SL") << "an empty box moves to SAVE";
    messages->clear();
    messages->answer(true);
    enter();
    EXPECT_EQ(shown(), QStringList{"SAVE SERIAL DETAILS"});
    EXPECT_FALSE(ctl().serials.frame->isVisible());
    EXPECT_EQ(w->document().lines[0].serials, QStringList{"S1"});
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 5);
}

// A serial a later sale took, removed with F7 from the recalled bill's line, stays on it: the
// bill saves again without a word, and the next opening of the frame lists it again.
TEST_F(PurchaseItems, ASoldSerialRemovedFromARecalledBillIsKeptOnItsLineAndTheBillSaves)
{
    addProduct("1", "TV", 20000);
    addPurchaseAccounts(file);
    test::addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    buySerials(QStringLiteral("TV"), {"S1", "S2", "S3"});
    sellSerials(QStringLiteral("TV"), {"S2"}, 1);
    recallEntry<ui::PurchaseWindow>(1);
    ASSERT_EQ(cell(1, 1), "TV");
    onItems(1, 3);
    keys("x");
    ASSERT_EQ(focusName(), "TXT_SL");
    Grid* mf15 = ctl().serials.grid;
    ASSERT_EQ(mf15->text(2, 1), "S2");
    mf15->setFocus();
    mf15->setCurrentCell(2, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(mf15->text(2, 1), "S3");
    EXPECT_EQ(mf15->text(3, 1), "");
    ctl().serials.box->setFocus();
    ctl().serials.box->clear();
    enter();
    ASSERT_EQ(focusName(), "CMD_SL");
    messages->clear();
    messages->answer(true);  // SAVE SERIAL DETAILS
    enter();
    ASSERT_EQ(focusName(), "MF2");
    key(Qt::Key_F2);  // to the sundries
    key(Qt::Key_F2);  // to the party's bill number
    enters(3);        // through the payment mode, its blank entry no account
    ASSERT_EQ(focusName(), "TXTPAYMENT");
    messages->answer(true);  // SAVE INVOICE
    enter();
    EXPECT_EQ(shown(), (QStringList{"SAVE SERIAL DETAILS", "SAVE INVOICE"})) << "nothing refused";
    EXPECT_EQ(ctl().number->text(), "2") << "saved, the window on the next bill";
    EXPECT_EQ(count("SCHEEM_SL", "SL_NO = 'S2' AND P_BILL_NO = 1 AND S_BILL_NO = 1"), 1)
        << "the sold serial keeps its row with this bill and the sale";
    ui::Windows::closeAll();

    recallEntry<ui::PurchaseWindow>(1);
    onItems(1, 3);
    keys("x");
    mf15 = ctl().serials.grid;
    QStringList listed;
    for (int r = 1; !mf15->text(r, 1).isEmpty(); ++r)
        listed << mf15->text(r, 1);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"S1", "S2", "S3"})) << "the sold serial listed again";
}

TEST_F(PurchaseItems, AHundredLinePurchaseTypedByKeysAloneInThePurchaseWindow)
{
    for (int i = 1; i <= 100; ++i)
        addProduct(QString::number(i), QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')));
    ui::PurchaseWindow* w = openPurchaseWindow();
    for (int i = 1; i <= 100; ++i) {
        takeThroughBox(QStringLiteral("Item %1").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_NO_FATAL_FAILURE(typeQtyAtTen(QString::number(i), i));
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << i;
        enter();  // on from AMOUNT: the line is finished
        ASSERT_EQ(items()->row(), std::min(i + 1, 104)) << i;
        ASSERT_EQ(items()->col(), 1) << i;
    }
    EXPECT_EQ(w->document().lineCount(), 100);
    EXPECT_EQ(cell(100, 7), "1,000.00");
    double total = 0;
    for (int i = 1; i <= 100; ++i)
        total += 10.0 * i;
    EXPECT_DOUBLE_EQ(w->document().totals.TOT, total);
    EXPECT_EQ(ctl().summary.subTotal->text(), "50,500.00");
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace lekha::test
