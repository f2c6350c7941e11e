// The breakage/expiry window's item lines, sundries and serials driven by keys: the product
// search, the stock check of quantity and free, the grid's keys, the earlier entries, the serial
// frame, and a hundred-line entry stored twice.
#include "engine/db/database.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_type_left.h"
#include "engine/entry/item_line.h"
#include "engine/entry/order_store.h"
#include "print/pdf_words.h"
#include "support/test_settings.h"
#include "support/master_waits.h"
#include "support/process_books.h"
#include "support/working_books.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/stock_out_fixture.h"
#include "ui/entry/sundry_panel.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_master_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <tuple>

namespace lekha::test {
namespace {

class StockOutItems : public StockOutEntry {
protected:
    // The sundries Freight (12.5 %) and Insurance (10), and the window open on 10 SOAP at 100.
    void openOnTenSoap()
    {
        addSundry("Freight", "Additive", "Percentage", 12.5);
        addSundry("Insurance", "Additive", "Absolute", 10);
        addProduct(QStringLiteral("SOAP"), 100, 0, 100);
        openWindow();
        line(1, "so", "10");
    }
    // Document `number` of `kind` and `type` to RAVI STORES, saved through its store: a PHONE
    // for each of `serials`, which it moves.
    static void storePhones(const entry::DocKind& kind, qint64 number, const char* type,
                            QStringList serials)
    {
        entry::Line l = typedLine(QStringLiteral("PHONE"), serials.size(), 5000);
        l.IST_UNIT = QStringLiteral("PCS");
        l.P_SL_NO = true;
        l.serials = std::move(serials);
        storeDocument(
            kind, todays(number, QStringLiteral("RAVI STORES"), {l}, QString::fromLatin1(type)));
    }
    // Entry `number` of BREAKAGE to `to`, saved through the store: one `item` at 40 + `number`.
    static void storeOut(qint64 number, const char* to, const char* item)
    {
        storeEarlier(entry::kStockOutKind, number, QString::fromLatin1(to),
                     {QString::fromLatin1(item)}, QStringLiteral("BREAKAGE"));
    }
    // The window opened afresh on entry type `type`, taken by its first letters: no window took
    // a type before it.
    void openOnType(const char* type)
    {
        entry::leaveEntryType(QString());
        openWindow();
        onType();
        keys(QString::fromLatin1(type).left(4));
        enter();
        ASSERT_EQ(window->document().header.saleType, type);
    }
    // BREAKAGE, no order and the customer's account by its first letters: the cursor goes to
    // the items.
    void breakageFor(const char* customer)
    {
        onType();
        keys("br");
        enter();
        enter();
        keys(customer);
        enter();
    }
};

TEST_F(StockOutItems, TheProductBoxFollowsTheLettersAndTheRateIsThePriceLessItsDiscount)
{
    addProduct(QStringLiteral("BISCUIT"), 30, 0, 10);
    addProduct(QStringLiteral("SUGAR 1KG"), 200, 10, 10);
    addProduct(QStringLiteral("SUNFLOWER OIL"), 150, 0, 10);
    openWindow();
    onItems(1, 1);
    enter();
    ASSERT_EQ(focusName(), "TXT_PRODUCT");
    keys("su");
    EXPECT_EQ(highlighted(ctl().products), "SUGAR 1KG");
    keys("x");
    EXPECT_EQ(ctl().items.productBox->text(), "su") << "no product goes on with x";
    keys("n");
    EXPECT_EQ(highlighted(ctl().products), "SUNFLOWER OIL");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    key(Qt::Key_F9);  // names that hold the letters anywhere
    keys("oil");
    EXPECT_EQ(highlighted(ctl().products), "SUNFLOWER OIL");
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    key(Qt::Key_F9);
    keys("sug");
    enter();
    EXPECT_EQ(cell(1, 1), "SUGAR 1KG");
    EXPECT_EQ(cell(1, 6), "180") << "as the list's fill writes it";
    EXPECT_EQ(cell(1, 7), "0") << "no quantity yet";
    EXPECT_EQ(items()->col(), 4) << "D_flex 4";
    EXPECT_EQ(cell(0, 4), "QTY.");
    EXPECT_EQ(window->document().lines[0].TAXP, 0) << "no entry type: the line carries no tax";

    // A typed quantity or rate works the amount out again, beside the rate it is worked from
    // (the discount comes off below the lines); the amount is never typed.
    for (const auto& [col, typed, rate, amount] :
         {std::tuple{4, "2", "200.00", "400.00"}, std::tuple{6, "150", "150", "300.00"}}) {
        SCOPED_TRACE(typed);
        onItems(1, col);
        keys(QString::fromLatin1(typed));
        enter();
        EXPECT_EQ(cell(1, 6), rate);
        EXPECT_EQ(cell(1, 7), amount);
    }
    EXPECT_EQ(window->document().lines[0].AMOUNT, 300);
    onItems(1, 7);
    keys("9");
    EXPECT_FALSE(ctl().items.editor->isVisible()) << "AMOUNT is derived, never typed";

    onItems(2, 1);
    key(Qt::Key_F3);  // the product master, told who asks
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::StockJournalOut);
    if (auto* master = ui::Windows::find<ui::ProductMasterWindow>())
        master->close();
    onItems(1, 6);  // the cursor moves on meanwhile
    static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("SUGAR 1KG"), true);
    EXPECT_EQ(cell(1, 6), "150") << "row 1 is left as it was";
    EXPECT_EQ(cell(2, 1), "SUGAR 1KG") << "the product comes back to the row F3 was pressed on";
    EXPECT_EQ(cell(2, 6), "180");
    EXPECT_EQ(window->document().lines[1].BFD_RATE, 200);
}

TEST_F(StockOutItems, TheProductBoxLeftOpenOverAKeyOnAnotherCellTakesNoProduct)
{
    // The search opened on row 2's DESCRIPTION, then a key typed on row 1's QTY.: Down stays in
    // the box, and Enter writes the box's text into that cell, leaving the box open and row 1's
    // product as it was.
    addProduct(QStringLiteral("BISCUIT"), 30, 0, 10);
    addProduct(QStringLiteral("SUGAR 1KG"), 200, 10, 10);
    addProduct(QStringLiteral("SUNFLOWER OIL"), 150, 0, 10);
    const struct {
        Qt::Key key;
        const char* highlighted;
        const char* qtyCell;
        const char* told;  // nullptr: nothing
    } cases[] = {
        {Qt::Key_Down, "SUGAR 1KG", "", nullptr},
        {Qt::Key_Return, "SUGAR 1KG", "su", "The QTY. box holds \"su\", which is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        openWindow();
        onItems(1, 1);
        takeThroughBox("bi");
        ASSERT_EQ(cell(1, 1), "BISCUIT");
        onItems(2, 1);
        keys("su");  // the search opens on the first letter
        ASSERT_EQ(focusName(), "TXT_PRODUCT");
        ASSERT_EQ(highlighted(ctl().products), "SUGAR 1KG");
        onItems(1, 4);
        keys("5");
        ctl().items.productBox->setFocus();
        messages->clear();
        key(c.key);
        EXPECT_EQ(focusName(), "TXT_PRODUCT");
        EXPECT_TRUE(ctl().items.productFrame->isVisible());
        EXPECT_EQ(highlighted(ctl().products), c.highlighted);
        EXPECT_EQ(cell(1, 1), "BISCUIT");
        EXPECT_EQ(cell(2, 1), "");
        EXPECT_EQ(ctl().items.productBox->text(), "su");
        EXPECT_EQ(cell(1, 4), c.qtyCell);
        // Letters are no quantity: the cell shows them, the line keeps none, and it is said.
        EXPECT_EQ(shown(), c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{});
        EXPECT_EQ(window->document().lines[0].QTY, 0);
        ui::Windows::closeAll();
    }
}

// A product goes into a line at its price, with its discount; the RATE cell shows the price less
// the discount until the line has an amount, and from then on the rate the amount is worked
// from: the price dialog's figures (a tax-inclusive type's without the tax), the same whether
// the dialog is passed through or not. What was shown is what is stored and totalled.
TEST_F(StockOutItems, ALineIsWorthThePriceLessItsDiscountWhateverTheTypeAndTheDialog)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST INTER", "SGST-TAXINCL."});
    for (const auto& [code, name, discount] :
         {std::tuple{"S1", "SOAP", 0.0}, std::tuple{"S2", "SHAMPOO", 10.0}}) {
        MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = 200;
        p.discount = discount;
        p.tax = 18;
        p.opening = 100;
        test::addProduct(p);
    }
    test::settings().D_BL_TX_SHOW = 1;
    test::settings().RPT_NO = 1;
    test::settings().D_ST_AD_SALE = 1;
    test::settings().D_RPT_PV = 1;
    // Two of a price of 200 (10 % off for SHAMPOO), 18 % tax where the type carries it, taxed
    // before the discount unless D_TAX_AFD says after it.
    const struct {
        const char* type;
        const char* product;
        double discount;
        qint16 taxAfterDiscount;  // D_TAX_AFD
        const char* filled;       // RATE as the fill writes it: the price less the discount
        const char* rate;         // RATE and AMOUNT as the price dialog writes them for 2
        const char* amount;
        double net;
    } cases[] = {
        {"BREAKAGE", "so", 0, 0, "200", "200.00", "400.00", 400},
        {"BREAKAGE", "sh", 10, 0, "180", "200.00", "400.00", 360},
        {"IGST INTER", "so", 0, 0, "200", "200.00", "400.00", 472},
        {"IGST INTER", "sh", 10, 0, "180", "200.00", "400.00", 432},
        {"IGST INTER", "sh", 10, 1, "180", "200.00", "400.00", 424.80},
        {"SGST-TAXINCL.", "so", 0, 0, "200", "169.49", "338.98", 400},
        {"SGST-TAXINCL.", "sh", 10, 0, "180", "169.49", "338.98", 360},
    };
    const auto number = [](const QString& text) { return QString(text).remove(u',').toDouble(); };
    for (const auto& c : cases) {
        for (const bool throughDialog : {false, true}) {
            SCOPED_TRACE(std::string(c.type) + " " + c.product + " " +
                         std::to_string(c.taxAfterDiscount) + (throughDialog ? " dialog" : ""));
            test::settings().D_TAX_AFD = c.taxAfterDiscount;
            openOnType(c.type);
            enter();  // no order
            keys("ravi");
            enter();
            ASSERT_EQ(focusName(), "MF2");
            takeThroughBox(QString::fromLatin1(c.product));
            const entry::Line& l = window->document().lines[0];
            EXPECT_EQ(cell(1, 6), c.filled);
            EXPECT_EQ(cell(1, 7), "0");
            EXPECT_EQ(l.BFD_RATE, 200) << "the product's price";
            EXPECT_EQ(l.SDISP, c.discount) << "and its discount";

            keys("2");
            enter();  // QTY.
            EXPECT_EQ(cell(1, 7), c.amount);
            EXPECT_EQ(number(cell(1, 6)), number(c.rate)) << "the rate the amount is worked from";
            if (throughDialog) {
                ASSERT_EQ(items()->col(), 5);
                enter();  // UNIT: the price dialog
                auto* price = opened<ui::PriceDiscountDialog>();
                ASSERT_NE(price, nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowActive(price));
                EXPECT_EQ(price->findChild<QLineEdit*>("TXTPRICE")->text(), "200");
                EXPECT_EQ(number(price->findChild<QLineEdit*>("TXTDIS")->text()), c.discount);
                for (int i = 0; i < 6 && focus() && focus()->window() != window; ++i)
                    enter();  // price, scheme and discount as handed over
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                activate(window);
                EXPECT_EQ(cell(1, 6), c.rate);
                EXPECT_EQ(cell(1, 7), c.amount);
            }
            EXPECT_DOUBLE_EQ(window->document().totals.NETTOT, c.net);

            const qint64 saved = window->document().header.number;
            const size_t prints = printer.previewed.size();
            saveFromPayment(true);
            ASSERT_EQ(printer.previewed.size(), prints + 1);
            // the paper's net in whole rupees, its round-off printed above it
            const QByteArray net = QByteArray::number(std::round(c.net), 'f', 2);
            EXPECT_EQ(missingWords(printedWords(printer.previewed.back()),
                                   {c.rate, c.amount, net.constData()}),
                      QStringList());
            const db::Result<std::optional<entry::Document>> stored =
                entry::DocumentStore(entry::kStockOutKind, test::programContext()).load(saved);
            ASSERT_TRUE(stored && *stored) << stored.error().toStdString();
            const entry::Line& s = (*stored)->lines[0];
            EXPECT_EQ(s.BFD_RATE, 200);
            EXPECT_EQ(s.SDISP, c.discount);
            EXPECT_DOUBLE_EQ(s.PR_A_F_S, number(c.rate));
            EXPECT_DOUBLE_EQ(s.AMOUNT, number(c.amount));
            EXPECT_DOUBLE_EQ(s.DIS_AMT, 2 * 200 * c.discount / 100);
            EXPECT_DOUBLE_EQ((*stored)->totals.NETTOT, c.net);
            EXPECT_DOUBLE_EQ(
                file.scalar("SELECT NET_AMOUNT FROM \"4ST_DRET\" WHERE BILL_NO = ?", {saved})
                    .toDouble(),
                c.net);
            ui::Windows::closeAll();
        }
    }
    test::settings().D_BL_TX_SHOW = 0;
    test::settings().D_TAX_AFD = 0;
}

// A product taken into a line that held another brings its own discount: none of the one the
// price dialog gave the line before stays with it.
TEST_F(StockOutItems, AProductTakenOverAnotherLineBringsItsOwnDiscountOnly)
{
    addProduct(QStringLiteral("SHAMPOO"), 200, 10, 100);
    addProduct(QStringLiteral("SOAP"), 50, 0, 100);
    openOnType("BREAKAGE");
    onItems(1, 1);
    takeThroughBox("sh");
    keys("2");
    enter();  // QTY.
    enter();  // UNIT: the price dialog
    auto* price = opened<ui::PriceDiscountDialog>();
    ASSERT_NE(price, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(price));
    for (int i = 0; i < 6 && focusName() != "TXTDIS"; ++i)
        enter();
    ASSERT_EQ(focusName(), "TXTDIS");
    retype("25");
    enter();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(window);
    ASSERT_EQ(window->document().lines[0].SDISP, 25);

    onItems(1, 2);  // the editor, left open over the description by the mouse
    keys("x");
    onItems(1, 1);
    ctl().items.editor->setFocus();
    key(Qt::Key_Backspace);
    keys("soap");
    enter();
    const entry::Line& l = window->document().lines[0];
    EXPECT_EQ(l.ITEM, "SOAP");
    EXPECT_EQ(l.SDISP, 0);
    EXPECT_EQ(l.DIS_AMT, 0);
    EXPECT_EQ(cell(1, 6), "50");
    EXPECT_EQ(l.AMOUNT, 100) << "the quantity stays with the line";
    EXPECT_EQ(window->document().totals.NETTOT, 100);
}

// Every way a product comes into a line gives it the price and the discount, and the RATE cell
// the price less the discount whatever the type.
TEST_F(StockOutItems, EveryWayOfTakingAProductShowsThePriceLessItsDiscount)
{
    addCodes(masters::CodeMaster::SaleType, {"SGST-TAXINCL."});
    addProduct(QStringLiteral("SHAMPOO"), 200, 10, 100);
    enum class Way { Box, List, Editor, HandBack };
    for (const char* type : {"BREAKAGE", "SGST-TAXINCL."}) {
        for (const Way way : {Way::Box, Way::List, Way::Editor, Way::HandBack}) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(int(way)));
            openOnType(type);
            onItems(1, 1);
            switch (way) {
                case Way::Box:
                    takeThroughBox("sh");
                    break;
                case Way::List:
                    enter();
                    key(Qt::Key_Down);
                    ASSERT_EQ(focusName(), "List1");
                    enter();
                    break;
                case Way::Editor:  // left open over the description by the mouse
                    onItems(1, 2);
                    keys("x");
                    onItems(1, 1);
                    ctl().items.editor->setFocus();
                    key(Qt::Key_Backspace);
                    keys("sh");
                    enter();
                    break;
                case Way::HandBack:
                    static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
                        ->takeProduct(QStringLiteral("SHAMPOO"), true);
                    break;
            }
            ASSERT_EQ(cell(1, 1), "SHAMPOO");
            EXPECT_EQ(cell(1, 6), "180");
            EXPECT_EQ(cell(1, 7), "0");
            EXPECT_EQ(window->document().lines[0].BFD_RATE, 200);
            EXPECT_EQ(window->document().lines[0].SDISP, 10);
            ui::Windows::closeAll();
        }
    }
}

TEST_F(StockOutItems, EnterInTheProductListLeavesTheCursorOnMrpWhateverTheSetting)
{
    addProduct(QStringLiteral("BISCUIT"), 30, 0, 10);
    addProduct(QStringLiteral("SUGAR 1KG"), 200, 10, 10);
    openWindow();
    onItems(1, 1);
    enter();
    ASSERT_EQ(focusName(), "TXT_PRODUCT");
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "List1");
    EXPECT_EQ(highlighted(ctl().products), "SUGAR 1KG");
    enter();
    EXPECT_EQ(cell(1, 1), "SUGAR 1KG");
    EXPECT_EQ(cell(1, 6), "180");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 2) << "the list's pick ends on M R P, not on D_flex's QTY.";
    EXPECT_EQ(cell(0, 2), "M R P");
    EXPECT_FALSE(ctl().items.productFrame->isVisible());
}

TEST_F(StockOutItems, AProductTakesItsTaxRatesOnlyUnderAnEntryTypeThatCarriesThem)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST INTER", "SGST LOCAL"});
    addProduct(QStringLiteral("SOAP"), 100, 0, 10);
    const struct {
        const char* type;
        qint16 taxShown;  // D_BL_TX_SHOW
        double rate;
        const char* igstCell;
    } cases[] = {
        {"BREAKAGE", 1, 0, "0"},
        {"SGST LOCAL", 0, 12, "12"},
        {"SGST LOCAL", 1, 12, "12"},
        // The setting hides or shows tax details; an "IGST" type keeps the tax an "SGST" one keeps.
        {"IGST INTER", 0, 12, "12"},
        {"IGST INTER", 1, 12, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.taxShown));
        test::settings().D_BL_TX_SHOW = c.taxShown;
        openOnType(c.type);
        onItems(1, 1);
        takeThroughBox("so");
        EXPECT_EQ(window->document().lines[0].TAXP, c.rate);
        EXPECT_EQ(cell(1, 8), c.igstCell);
        ui::Windows::closeAll();
    }
    test::settings().D_BL_TX_SHOW = 0;
}

TEST_F(StockOutItems, QuantityAndFreeAreCheckedAgainstTheStockOfAStockItem)
{
    addProduct(QStringLiteral("SOAP"), 40, 0, 10);
    const struct {
        const char* quantity;
        const char* free;  // nullptr: none typed
        qint16 d_n_stock_bill;
        const char* told;  // nullptr: nothing
        double storedQuantity;
        double storedFree;
    } cases[] = {
        {"11", nullptr, 0, entry::kQtyOverStock, 0, 0},
        {"10", nullptr, 0, nullptr, 10, 0},
        {"9", "2", 0, entry::kQtyOverStock, 9, 0},
        {"9", "1", 0, nullptr, 9, 1},
        // a minus is not taken, and told: the line keeps no sign
        {"-2", nullptr, 0, entry::kMinusLineRefused, 0, 0},
        {"50", "5", 1, nullptr, 50, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + "/" + (c.free ? c.free : ""));
        test::settings().d_n_stock_bill = c.d_n_stock_bill;
        openWindow();
        onItems(1, 1);
        takeThroughBox("so");
        messages->clear();
        keys(QString::fromLatin1(c.quantity));
        enter();
        if (c.free) {
            onItems(1, 9);
            keys(QString::fromLatin1(c.free));
            enter();
        }
        EXPECT_EQ(shown(), c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{});
        const entry::Line& l = window->document().lines[0];
        EXPECT_EQ(l.QTY, c.storedQuantity);
        EXPECT_EQ(l.FREE_QTY, c.storedFree);
        EXPECT_FALSE(l.QTY_SIN);
        ui::Windows::closeAll();
    }
    test::settings().d_n_stock_bill = 0;

    // A quantity that came in with an order is checked by Enter on its cell too.
    entry::Order order;
    order.number = 1;
    order.date = QDate::currentDate();
    order.party.name = QStringLiteral("MEENA");
    entry::OrderLine ordered;
    ordered.ICODE = QStringLiteral("SOA");
    ordered.ITEM = QStringLiteral("SOAP");
    ordered.QTY = 12;
    ordered.RATE = 40;
    ordered.AMOUNT = 480;
    ordered.TAX = 12;
    ordered.unit = QStringLiteral("PCS");
    order.lines = {ordered};
    const entry::OrderSaveResult saved = entry::OrderStore(entry::kOrderKind, test::workingBooks())
                                             .save(order, QStringLiteral("ADM"));
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    openWindow();
    ctl().code->setFocus();
    keys("1");
    enter();
    ASSERT_EQ(cell(1, 1), "SOAP");
    onItems(1, 4);
    messages->clear();
    enter();
    EXPECT_EQ(shown(), QStringList{"QTY MUST BE LESS THAN OR EQUAL TO STOCK"});
    EXPECT_EQ(items()->col(), 2) << "back to be put right, not on to UNIT";
}

TEST_F(StockOutItems, TheStockLabelShowsTheStockOnTheEntryDate)
{
    // SOAP: 50 opening, 100 bought three days before the year's first day, 7 yesterday and 5
    // tomorrow.
    test::session().FDATE1 = QDate::currentDate().addMonths(-6);
    test::session().FDATE2 = QDate::currentDate().addMonths(6);
    addProduct(QStringLiteral("SOAP"), 40, 0, 50);
    // A purchase line dated before the year, which no purchase save takes.
    file.exec(QStringLiteral("INSERT INTO %1 (ITEM, BILL_DT, QTY, DIT_SL, D_QTY_SIN) "
                             "VALUES ('SOAP', ?, ?, 0, ' ')")
                  .arg(db::yt("PUR")),
              {test::session().FDATE1.addDays(-3), 100});
    addParty({QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors")});
    qint64 number = 0;
    for (const auto& [qty, date] :
         {std::pair{7, QDate::currentDate().addDays(-1)}, {5, QDate::currentDate().addDays(1)}}) {
        entry::Document d =
            todays(++number, QStringLiteral("GUPTA TRADERS"), {typedLine("SOAP", qty, 40)});
        d.header.date = date;
        storeDocument(entry::kPurchaseKind, d);
    }
    const struct {
        const char* what;
        bool emptied;  // the date box emptied before the product is taken
        const char* label;
    } cases[] = {
        {"today", false, "STOCK   157"},
        {"no valid date: the opening and the lines before the year", true, "STOCK   150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWindow();
        if (c.emptied) {
            ctl().date->setFocus();
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Backspace);
        }
        onItems(1, 1);
        takeThroughBox("so");
        ASSERT_EQ(cell(1, 1), "SOAP");
        EXPECT_EQ(window->document().header.date.isValid(), !c.emptied);
        EXPECT_EQ(ctl().items.stock->text(), c.label);
        ui::Windows::closeAll();
    }
}

TEST_F(StockOutItems, ARecalledEntryMayTakeItsOwnStoredQuantityAgain)
{
    storeEntry(1);  // 20 Rice, 4 of them out on this entry
    recall(1);
    for (const auto& [typed, refused] :
         std::vector<std::pair<const char*, bool>>{{"21", true}, {"20", false}}) {
        SCOPED_TRACE(typed);
        onItems(1, 4);
        messages->clear();
        keys(QString::fromLatin1(typed));
        enter();
        EXPECT_EQ(shown(),
                  refused ? QStringList{"QTY MUST BE LESS THAN OR EQUAL TO STOCK"} : QStringList{});
        EXPECT_EQ(window->document().lines[0].QTY, refused ? 4 : 20);
    }
}

TEST_F(StockOutItems, TheGridsKeysCheckTheRowAboveOpenTheLineDialogsAndCloseGaps)
{
    for (const char* name : {"ALPHA", "BETA", "GAMMA"})
        addProduct(QString::fromLatin1(name), 10, 0, 100);
    addPricedBatch(
        {QStringLiteral("ALPHA"), QStringLiteral("B1"), 50, 12, 10, QStringLiteral("12/40")});
    openWindow();
    line(1, "al", "1");
    line(2, "be", "2");
    line(3, "ga", "3");

    onItems(6, 1);
    messages->clear();
    keys("a");
    EXPECT_EQ(shown(), QStringList({"INVALID SL.NO4"}));
    EXPECT_EQ(items()->row(), 5);
    // One row back a key, until the row above holds a product; Enter counts as a key too.
    const struct {
        bool enter;
        QStringList told;
        int row;
    } back[] = {{false, {"INVALID SL.NO3"}, 4}, {true, {}, 4}};
    for (const auto& b : back) {
        SCOPED_TRACE(b.row);
        onItems(items()->row(), 1);
        messages->clear();
        if (b.enter)
            enter();
        else
            keys("a");
        EXPECT_EQ(shown(), b.told);
        EXPECT_EQ(items()->row(), b.row);
        EXPECT_EQ(items()->col(), 1);
    }
    EXPECT_EQ(focusName(), "TXT_PRODUCT") << "the row above holds GAMMA: the search opens";

    test::settings().D_batch_w_s = 1;
    onItems(1, 5);
    enter();
    QWidget* dialog = ui::Windows::find<ui::PickBatchDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "FRMITMRP");
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(window);
    test::settings().D_batch_w_s = 0;
    onItems(1, 5);
    enter();
    dialog = ui::Windows::find<ui::PriceDiscountDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "FRMDIS");
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activate(window);

    onItems(2, 5);
    key(Qt::Key_F7);
    EXPECT_EQ(cell(2, 1), "GAMMA") << "the old line 3 in row 2";
    EXPECT_EQ(cell(2, 4), "3") << "moved up as a plain number";
    EXPECT_EQ(cell(3, 1), "");
    EXPECT_EQ(window->document().lineCount(), 2);
}

TEST_F(StockOutItems, F6ShowsTheFiveHighestEntriesOfTheProductToTheParty)
{
    addProduct(QStringLiteral("SOAP"), 40, 0, 100);
    for (qint64 n = 1; n <= 7; ++n)
        storeOut(n, "RAVI STORES", "SOAP");
    openWindow();
    ctl().party.name->setFocus();
    keys("ravi");
    enter();
    line(1, "so", "1");
    auto* history = ctl().earlier;
    const int width = history->width();
    onItems(1, 6);
    key(Qt::Key_F6);
    EXPECT_TRUE(history->isVisible());
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(history->text(r, 1), QString::number(8 - r)) << r;
    EXPECT_EQ(history->width(), width) << "a grid of its own width";
}

TEST_F(StockOutItems, TakingAProductListsItsEarlierEntriesAndF6ListsTheProductTakenLast)
{
    for (const char* name : {"SOAP", "TEA", "OIL", "SALT"})
        addProduct(QString::fromLatin1(name), 40, 0, 100);
    for (const char* party : {"SITA", "GITA", "HARI"})
        addAccount(QString::fromLatin1(party), QStringLiteral("Sundry Debtors"));
    for (qint64 n = 1; n <= 7; ++n)
        storeOut(n, "RAVI STORES", "SOAP");
    storeOut(20, "RAVI STORES", "TEA");
    storeOut(21, "RAVI STORES", "TEA");
    storeOut(30, "SITA", "OIL");
    storeOut(31, "GITA", "OIL");
    storeOut(32, "HARI", "OIL");
    openWindow();
    ctl().party.name->setFocus();
    keys("ravi");
    enter();
    const struct {
        const char* typed;
        QStringList entries;  // column 1 of rows 1 to 5
        QStringList parties;  // column 6, none when the grid keeps six columns
    } cases[] = {
        {"so", {"7", "6", "5", "4", "3"}, {}},
        {"te", {"21", "20", "", "", ""}, {}},
        {"oi", {"32", "31", "30", "", ""}, {"HARI", "GITA", "SITA", "", ""}},
        {"sa", {"", "", "", "", ""}, {"", "", "", "", ""}},
    };
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onItems(row, 1);
        takeThroughBox(QString::fromLatin1(c.typed));
        auto* history = ctl().earlier;
        ASSERT_NE(history, nullptr);
        EXPECT_TRUE(history->isVisible());
        EXPECT_EQ(focusName(), "MF2") << "the keys come back to the line";
        EXPECT_EQ(history->columnCount(), c.parties.isEmpty() ? 6 : 7);
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(history->text(r, 1), c.entries[r - 1]) << r;
            if (!c.parties.isEmpty()) {
                EXPECT_EQ(history->text(r, 6), c.parties[r - 1]) << r;
            }
        }
        if (row == 1) {
            EXPECT_EQ(history->text(2, 2), QDate::currentDate().toString("dd/MM/yyyy"));
            EXPECT_EQ(history->text(2, 3), "46");
            EXPECT_EQ(history->text(2, 4), "0");
            EXPECT_EQ(history->text(2, 5), "") << "the entry stores no scheme";
        }
        ++row;
    }

    // F6 lists the product taken last, SALT, on whatever row it is pressed.
    auto* history = ctl().earlier;
    onItems(1, 6);
    key(Qt::Key_F6);
    EXPECT_EQ(history->columnCount(), 7);
    EXPECT_EQ(history->text(1, 1), "");
    EXPECT_EQ(focusName(), "MF2") << "nothing listed: the keys stay";
    onItems(5, 1);
    takeThroughBox("oi");
    onItems(1, 6);
    key(Qt::Key_F6);
    EXPECT_EQ(history->text(1, 1), "32");
    EXPECT_EQ(focusName(), "MF3");
    EXPECT_EQ(std::pair(history->row(), history->col()), std::pair(1, 1));
    enter();
    EXPECT_FALSE(history->isVisible());
    EXPECT_EQ(focusName(), "MF2");
}

TEST_F(StockOutItems, TheTaxSummaryWritesEachRateAfterABlankAndADeductionLowersTheTax)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST INTER", "SGST LOCAL"});
    test::settings().D_BL_TX_SHOW = 1;
    const auto taxed = [](const char* name, double price, double tax) {
        MadeProduct p = madeProduct(QString::fromLatin1(name).left(3), QString::fromLatin1(name));
        p.price = price;
        p.tax = tax;
        p.opening = 100;
        test::addProduct(p);
    };
    taxed("SOAP", 100, 12);
    taxed("TEA", 100, 5);
    taxed("BIG", 10000, 18);
    addSundry("LESS", "Substractive", "Percentage", 5);
    const auto labels = [this](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* name : names)
            out << caption(name);
        return out;
    };
    const struct {
        const char* type;
        std::vector<std::pair<const char*, const char*>> lines;  // typed, quantity
        bool deleted;                                            // F7 on line 1 afterwards
        const char* sundry;                                      // typed on sundry row 1
        QStringList rates, taxable, first, second, heads, totals;
    } cases[] = {
        {"IGST",
         {{"so", "1"}, {"te", "2"}, {"so", "3"}},
         false,
         nullptr,
         {" 12", " 5", " 0"},
         {"400.", "200.", "."},
         {"48.", "10.", "."},
         {"", "", ""},
         {"IGST", ""},
         {"600.00", "TOTAL", "600.", "58.", "", "658.", "658.00"}},
        {"SGST",
         {{"so", "1"}},
         false,
         nullptr,
         {" 6+ 6%", " 0+ 0%", " 0+ 0%"},
         {"100.", ".", "."},
         {"6.", ".", "."},
         {"6.", ".", "."},
         {"CGST", "SGST"},
         {"100.00", "TOTAL", "100.", "6.", "6.", "112.", "112.00"}},
        {"SGST",
         {{"so", "1"}},
         true,
         nullptr,
         {" 0+ 0%", " 0+ 0%", " 0+ 0%"},
         {".", ".", "."},
         {".", ".", "."},
         {".", ".", "."},
         {"CGST", "SGST"},
         {"0.00", "TOTAL", ".", ".", ".", ".", "0.00"}},
        // 5 % off 10000 at 9 + 9: 500 off the entry and 45 off each tax.
        {"SGST",
         {{"bi", "1"}},
         false,
         "le",
         {" 9+ 9%", " 0+ 0%", " 0+ 0%"},
         {"10000.", ".", "."},
         {"855.", ".", "."},
         {"855.", ".", "."},
         {"CGST", "SGST"},
         {"10,000.00", "TOTAL", "10000.", "855.", "855.", "11710.", "11,210.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rates[0].toStdString());
        entry::leaveEntryType(QString());  // each on a program just started
        openWindow();
        onType();
        keys(QString::fromLatin1(c.type));
        enter();
        int row = 1;
        for (const auto& [typed, quantity] : c.lines)
            line(row++, QString::fromLatin1(typed), QString::fromLatin1(quantity));
        if (c.deleted) {
            onItems(1, 5);
            key(Qt::Key_F7);
        }
        if (c.sundry) {
            onCell(ctl().sundries.grid, 1, 1);
            keys(QString::fromLatin1(c.sundry));
            enter();
            EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "500.00");
        }
        EXPECT_EQ(labels({"LBLTXP1", "LBLTXP2", "LBLTXP3"}), c.rates);
        EXPECT_EQ(labels({"LBLTX1_ON", "LBLTX2_ON", "LBLTX3_ON"}), c.taxable);
        EXPECT_EQ(labels({"LBLTX1_AMT", "LBLTX2_AMT", "LBLTX3_AMT"}), c.first);
        EXPECT_EQ(labels({"LBLTX11_AMT", "LBLTX22_AMT", "LBLTX33_AMT"}), c.second);
        EXPECT_EQ(labels({"Label6", "Label4_1"}), c.heads);
        EXPECT_EQ(labels({"LBLSBTOT", "LBL_TOT_TX_CP", "LBL_TOT_ON_CP", "LBL_TOT_TX_AMT1_CP",
                          "LBL_TOT_TX_AMT2_CP", "LBLTOT", "LBLSBNETTOT"}),
                  c.totals);
        ui::Windows::closeAll();
    }
    test::settings().D_BL_TX_SHOW = 0;
}

TEST_F(StockOutItems, SerialsAreRefusedByTheKindAndTheQuantityIsTheirCount)
{
    addProduct(QStringLiteral("PHONE"), 5000, 0, 10);
    storePhones(entry::kPurchaseKind, 1, "SGST", {"P1", "P2", "P3", "P4", "P5"});
    storePhones(entry::kSaleKind, 9, "SGST", {"P4"});
    storePhones(entry::kStockOutKind, 5, "BREAKAGE", {"P5"});
    openWindow();
    breakageFor("ravi");  // the customer's account takes the dues of the entry
    line(1, "ph", "1");
    onItems(1, 3);
    keys("P");
    ASSERT_TRUE(ctl().serials.frame->isVisible());
    QLineEdit* serial = ctl().serials.box;
    const struct {
        const char* typed;
        const char* refusal;  // nullptr: taken
    } cases[] = {
        {"P1", nullptr},
        {"P2", nullptr},
        {"P3", nullptr},
        {"P9", "THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"},
        {"P4", " THIS SERIAL NO IS ALRADY EXSIT IN SALE BILL NO 9"},
        {"P5", "THIS SERAIL NO DOES NOT MATCH WITH OUR STOCK"},  // out on entry 5
        {"P2", "THIS SERIAL NO IS ENTERED TWICE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        serial->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(serial, Qt::Key_Return);
        EXPECT_EQ(shown(), c.refusal ? QStringList{c.refusal} : QStringList{});
    }
    EXPECT_EQ(window->document().lines[0].QTY, 3);
    auto* list = ctl().serials.grid;
    list->setFocus();
    list->setCurrentCell(1, 1);
    QTest::keyClick(list, Qt::Key_F7);
    EXPECT_EQ(window->document().lines[0].QTY, 3) << "F7 leaves the quantity to the next serial";

    // The save puts the listed serials on the entry.
    const qint64 number = window->document().header.number;
    click(ctl().serials.save);
    saveFromPayment();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GROUP_CONCAT(SL_NO) FROM \"4SCHEEM_SL\" "
                                         "WHERE J_OUT_NO = %1 ORDER BY SL_NO")
                              .arg(number))
                  .toString(),
              "P2,P3");
}

// SAVE in the serial frame asks first: No links nothing and keeps the line unmarked, Yes marks
// it; the entry's save links the listed serials to it with its number and date and stores the
// mark, and a serial taken off the recalled entry's list goes back to the stock. Either answer
// hands the items back on the line's UNIT.
TEST_F(StockOutItems, TheSerialFrameAsksAndTheSaveLinksTheListedAndReleasesTheRemoved)
{
    addProduct(QStringLiteral("PHONE"), 5000, 0, 10);
    storePhones(entry::kPurchaseKind, 1, "SGST", {"P1", "P2"});
    const auto links = [this] {
        return file
            .scalar(
                "SELECT GROUP_CONCAT(SL_NO || '/' || J_OUT_NO || '/' || J_OUT_DT, ',') FROM "
                "(SELECT * FROM \"4SCHEEM_SL\" ORDER BY SL_NO)")
            .toString();
    };
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    openWindow();
    breakageFor("ravi");
    line(1, "ph", "1");
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        onItems(1, 3);
        keys("P");
        QLineEdit* serial = ctl().serials.box;
        for (const char* typed : {"P1", "P2"}) {
            serial->setText(QString::fromLatin1(typed));
            QTest::keyClick(serial, Qt::Key_Return);
        }
        messages->clear();
        messages->answer(yes);
        click(ctl().serials.save);
        EXPECT_EQ(shown(), QStringList{"SAVE SERIAL DETAILS"});
        EXPECT_FALSE(ctl().serials.frame->isVisible());
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(items()->row(), 1);
        EXPECT_EQ(items()->col(), 5);
        EXPECT_EQ(window->document().lines[0].P_SL_NO, yes);
        EXPECT_EQ(links(), "P1/0/ ,P2/0/ ") << "nothing is linked before the entry is saved";
    }
    saveFromPayment();
    EXPECT_EQ(links(), "P1/1/" + today + ",P2/1/" + today);
    EXPECT_EQ(file.scalar("SELECT D_SL_NO FROM \"4ST_RET\" WHERE BILL_NO = 1").toInt(), 1);

    recall(1);
    onItems(1, 3);
    keys("P");
    auto* list = ctl().serials.grid;
    EXPECT_EQ(list->text(1, 1) + "," + list->text(2, 1), "P1,P2");
    list->setFocus();
    list->setCurrentCell(1, 1);
    QTest::keyClick(list, Qt::Key_F7);
    messages->clear();
    messages->answer(true);
    click(ctl().serials.save);
    saveFromPayment();
    EXPECT_EQ(links(), "P1/0/" + today + ",P2/1/" + today) << "let go on the entry's date";
}

// The item and sundry grids wear their light green fixed cells, the earlier entries blue and
// the serials the window's own colour; the serial column of the items is 1500 twips wide.
TEST_F(StockOutItems, EachGridWearsItsOwnFixedCellColour)
{
    addProduct(QStringLiteral("PHONE"), 5000, 0, 10);
    openWindow();
    const QColor green(192, 255, 192);
    auto* items = ctl().items.grid;
    EXPECT_EQ(items->columnWidth(3), ui::px(1500));
    const struct {
        const char* grid;
        QColor fixed;
        bool numbered;  // column 0 shows each row's number
    } cases[] = {{"MF2", green, true},
                 {"MF6", green, false},
                 {"MF3", QColor(128, 128, 255), false},
                 {"MF15", QColor(233, 191, 221), true}};
    breakageFor("ravi");
    line(1, "ph", "1");
    onItems(1, 6);
    key(Qt::Key_F6);
    onItems(1, 3);
    keys("P");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        auto* grid = find<ui::Grid>(c.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->cellColour(0, 1), c.fixed) << "the heading row";
        if (c.numbered) {
            EXPECT_EQ(grid->cellColour(1, 0), c.fixed) << "the first row's number";
        }
        EXPECT_EQ(grid->cellColour(2, 2), QColor(Qt::white)) << "a body cell";
    }
}

TEST_F(StockOutItems, F2ColoursTheFirstSundryCellAndTheMarkColumnDropsTheKeyThatOpensIt)
{
    addSundry("Freight", "Additive", "Percentage", 12.5);
    addProduct(QStringLiteral("SOAP"), 100, 0, 100);
    openWindow();
    auto* sundries = ctl().sundries.grid;
    line(1, "so", "10");
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "MF6");
    EXPECT_EQ(sundries->row(), 1);
    EXPECT_EQ(sundries->col(), 1);
    EXPECT_EQ(sundries->cellColour(1, 1), QColor(255, 100, 100)) << "the cell F2 arrives on";
    keys("fr");
    enter();
    ASSERT_EQ(sundries->text(1, 3), "%");

    for (const int col : {3, 2, 4}) {
        SCOPED_TRACE(col);
        sundries->setFocus();
        sundries->setCurrentCell(1, col);
        keys("x");
        ASSERT_EQ(focusName(), "TEXT6");
        EXPECT_EQ(ctl().sundries.box->text(), col == 3 ? "" : "x")
            << "the mark's column opens the editor without the key";
        key(Qt::Key_Backspace);
    }
}

TEST_F(StockOutItems, TheSundryNamesTakeKeysByTheItemGridsLastRowCheck)
{
    openOnTenSoap();
    key(Qt::Key_F2);  // from the items: the names take keys
    ASSERT_EQ(focusName(), "MF6");
    keys("fr");
    enter();
    ASSERT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight");
    messages->clear();
    onCell(ctl().sundries.grid, 3, 1);  // row 2 holds no sundry
    keys("in");
    enter();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(cell(ctl().sundries.grid, 3, 1), "Insurance");

    onItems(3, 1);  // below an empty line: the item grid's row check fails
    messages->clear();
    keys("a");
    ASSERT_EQ(shown(), QStringList({"INVALID SL.NO1"}));
    struct Typed {
        int row;
        int col;
        Qt::Key key;
        const char* told;  // nullptr: the key works as usual, the box opens
    } typed[] = {
        {1, 1, Qt::Key_F, "INVALID SL.NO0"},
        {4, 1, Qt::Key_Return, "INVALID SL.NO3"},
        {2, 1, Qt::Key_Backspace, "INVALID SL.NO1"},
        {5, 1, Qt::Key_I, "INVALID SL.NO4"},
        {1, 4, Qt::Key_5, nullptr},
        {3, 2, Qt::Key_5, nullptr},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(testing::Message() << t.row << "," << t.col);
        onCell(ctl().sundries.grid, t.row, t.col);
        messages->clear();
        key(t.key);
        if (t.told) {
            EXPECT_EQ(shown(), QStringList({QString::fromLatin1(t.told)}));
            EXPECT_FALSE(ctl().sundries.box->isVisible());
            EXPECT_EQ(focusName(), "MF6");
        } else {
            EXPECT_EQ(shown(), QStringList());
            EXPECT_EQ(focusName(), "TEXT6");
            key(Qt::Key_Backspace);
        }
    }
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight") << "nothing changed";
    EXPECT_EQ(cell(ctl().sundries.grid, 4, 1), "");

    // Esc asks first; answered No, the name column refuses it as any other key.
    messages->setDefaultAnswer(false);
    onCell(ctl().sundries.grid, 4, 1);
    messages->clear();
    key(Qt::Key_Escape);
    EXPECT_EQ(shown().size(), 2);
    EXPECT_EQ(shown().value(1), "INVALID SL.NO3");

    // F2 of the item grid opens the names again.
    onItems(2, 1);
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "MF6");
    onCell(ctl().sundries.grid, 5, 1);
    messages->clear();
    keys("in");
    enter();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(cell(ctl().sundries.grid, 5, 1), "Insurance");
}

TEST_F(StockOutItems, SundriesTakeTheirNamesByLettersAndAPercentOfTheItems)
{
    openOnTenSoap();
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "MF6");
    auto* sundries = ctl().sundries.grid;
    keys("x");
    EXPECT_EQ(sundries->text(1, 1), "") << "no sundry begins with x";
    keys("f");
    enter();
    EXPECT_EQ(sundries->text(1, 1), "Freight");
    EXPECT_EQ(sundries->text(1, 4), "125.00");
    EXPECT_EQ(window->document().totals.NETTOT, 1125);

    sundries->setFocus();
    sundries->setCurrentCell(3, 1);
    messages->clear();
    keys("i");
    EXPECT_EQ(shown(), QStringList()) << "a name goes below an empty sundry row";
    EXPECT_EQ(ctl().sundries.box->text(), "i");
    sundries->setFocus();
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "TXTCHQDD");

    // A sundry made in the master with F3 comes back to the row F3 was pressed on.
    addSundry("Packing", "Additive", "Absolute", 40);
    sundries->setFocus();
    sundries->setCurrentCell(2, 1);
    key(Qt::Key_F3);
    EXPECT_NE(ui::CodeMasterWindow::find(masters::CodeMaster::BillSundry), nullptr);
    sundries->setCurrentCell(5, 1);  // the cursor moves on meanwhile
    window->billSundrySaved("Packing");
    EXPECT_EQ(sundries->text(2, 1), "Packing");
    EXPECT_EQ(sundries->text(2, 4), "40");
}

// PRESUNCAL, which no key runs: the rate cell's share of the items written as amounts show.
TEST_F(StockOutItems, ThePercentOfTheItemsIsWrittenIntoTheAmountCellOnlyForARateAbove0)
{
    openOnTenSoap();  // the items come to 1000
    auto* sundries = window->findChild<ui::SundryPanel*>();
    ASSERT_NE(sundries, nullptr);
    auto* grid = ctl().sundries.grid;
    const struct {
        const char* rate;
        const char* amount;
        int col;
    } cases[] = {{"10", "100.00", 4}, {"12.5%", "125.00", 4}, {"0", "kept", 2},
                 {"", "kept", 2},     {"abc", "kept", 2},     {"-5", "kept", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        grid->setText(3, 2, QString::fromLatin1(c.rate));
        grid->setText(3, 4, QStringLiteral("kept"));
        onCell(ctl().sundries.grid, 3, 1);
        sundries->PRESUNCAL();
        EXPECT_EQ(grid->text(3, 4), c.amount);
        EXPECT_EQ(std::pair(grid->row(), grid->col()), std::pair(3, c.col));
    }
}

TEST_F(StockOutItems, ARateTypedOverASundryEndsOnTheFirstRowWithoutOne)
{
    openOnTenSoap();
    QTest::mouseClick(ctl().items.manual, Qt::LeftButton);  // "Manual"
    auto* sundries = ctl().sundries.grid;
    for (int row = 1; row <= 5; ++row) {
        sundries->setFocus();
        sundries->setCurrentCell(row, 1);
        keys(row % 2 ? "f" : "i");
        enter();
    }
    ASSERT_EQ(sundries->text(5, 1), "Freight");
    struct Case {
        int col;
        const char* typed;
        int row, toCol;
    };
    // The rate ends where the sums end, on row 6; the mark and the amount move on a cell.
    for (const Case& c : {Case{2, "12.5", 6, 1}, Case{3, "%", 2, 4}, Case{4, "40", 3, 1}}) {
        SCOPED_TRACE(c.col);
        sundries->setFocus();
        sundries->setCurrentCell(2, c.col);
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(sundries->row(), c.row);
        EXPECT_EQ(sundries->col(), c.toCol);
    }
}

// A product's M R P goes with its line and is stored with it, whichever way the product came
// in; the product box shows it in the M R P cell, the product master's hand-back leaves that
// cell as it was. The line's packing and maker are the product's.
TEST_F(StockOutItems, AProductsMrpGoesWithItsLineAndTheMastersHandBackLeavesTheMrpCell)
{
    for (const auto& [code, name, price, unit, factor, mrp, brand] :
         {std::tuple{"P1", "PEN", 20.0, "PCS ", 12.0, 25.0, "CAMLIN"},
          std::tuple{"N1", "INK", 40.0, "BTL", 1.0, 45.0, "CHELPARK"}}) {
        MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = price;
        p.unit = QString::fromLatin1(unit);
        p.factor = factor;
        p.opening = 100;
        p.mrp = mrp;
        p.brand = QString::fromLatin1(brand);
        test::addProduct(p);
    }
    openWindow();
    breakageFor("ravi");
    line(1, "pe", "1");
    onItems(2, 1);
    key(Qt::Key_F3);
    if (auto* master = ui::Windows::find<ui::ProductMasterWindow>())
        master->close();
    onItems(2, 1);
    static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
        ->takeProduct(QStringLiteral("INK"), true);
    EXPECT_EQ(items()->row(), 2);
    EXPECT_EQ(items()->col(), 2);
    onItems(2, 4);
    keys("1");
    enter();
    const struct {
        const char* item;
        const char* mrpCell;
        double mrp;
        const char* packing;
        const char* maker;
    } lines[] = {{"PEN", "25", 25, "1X12 PCS", "CAMLIN"}, {"INK", "", 45, "1X1 BTL", "CHELPARK"}};
    for (int r = 1; r <= 2; ++r) {
        SCOPED_TRACE(r);
        const auto& want = lines[r - 1];
        const entry::Line& l = window->document().lines[size_t(r - 1)];
        EXPECT_EQ(cell(r, 1), want.item);
        EXPECT_EQ(cell(r, 2), want.mrpCell);
        EXPECT_EQ(l.MRP, want.mrp);
        EXPECT_EQ(l.PACKING, want.packing);
        EXPECT_EQ(l.MFG, want.maker);
    }
    saveFromPayment();
    EXPECT_EQ(file.scalar("SELECT GROUP_CONCAT(D_MRP || '/' || d_tooth_no, ',') FROM (SELECT "
                          "D_MRP, d_tooth_no FROM \"4ST_RET\" WHERE BILL_NO = 1 ORDER BY SL)")
                  .toString(),
              "25.0/25,45.0/ ");
}

TEST_F(StockOutItems, AHundredLineEntryByKeysIsStoredOnceThroughSaveRecallSave)
{
    test::settings().D_flex = 4;
    addProduct(QStringLiteral("ALPHA"), 10, 0, 1000);
    openWindow();
    breakageFor("ravi");
    for (int row = 1; row <= 100; ++row) {
        ASSERT_EQ(items()->row(), row);
        ASSERT_EQ(items()->col(), 1);
        takeThroughBox("al");
        keys("2");
        enter();  // QTY. to UNIT
        for (int c = 5; c <= 11; ++c)
            key(Qt::Key_Right);
        enter();  // on to the next row
    }
    ASSERT_EQ(window->document().lineCount(), 100);
    ASSERT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 1)
            recall(1);
        ASSERT_EQ(window->document().lineCount(), 100);
        saveFromPayment();
        EXPECT_EQ(count("ST_RET", "BILL_NO = 1"), 100);
        EXPECT_EQ(count("ST_DRET", "BILL_NO = 1"), 1);
        EXPECT_EQ(file.scalar("SELECT SUM(QTY) FROM \"4ST_RET\" WHERE BILL_NO = 1").toDouble(),
                  200);
        EXPECT_EQ(ctl().type->text(), "BREAKAGE") << "clearing keeps the type";
        EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    }
}

}  // namespace
}  // namespace lekha::test
