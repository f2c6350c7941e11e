// The figures of the entry windows' item grids in the text form the path that writes each cell
// uses: a product's fill through the cell editor (plain numbers, whole rupees grouped from
// 1,000: 90, 0.5, 1,251), an order loaded into a sale (the quantity and price plain, the tax
// taken out in the amount text), a line moved up by F7 (plain numbers), and the grid's own
// amount text once a figure is typed.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/order_store.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product.h"
#include "support/products.h"
#include "support/working_books.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/kit/product_taker.h"

#include <functional>

namespace lekha::test {
namespace {

class GridFigures : public EntryWindowTest {
protected:
    GridFigures()
    {
        adminTypesLines();
        test::settings().D_Sale_un = 0;
        test::settings().d_n_stock_bill = 1;
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    }

    // A product as the master saves it, `price` with no discount, 18 % tax; its M R P then
    // taken out, as a row brought from elsewhere may lack it.
    void saveProduct(const char* code, const char* name, const char* price)
    {
        masters::ProductEntry p = product(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = QString::fromLatin1(price);
        p.tax = QStringLiteral("18");
        const masters::ProductResult saved = masters::saveProduct(test::workingBooks(), p);
        ASSERT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
        file.exec("UPDATE \"4SCHEEM\" SET D_MRP = NULL WHERE SG_NAME = ?", {p.name});
    }

    // F3 on row `row`, and the product the master saved meanwhile handed back to the grid.
    void handBack(QWidget* w, int row, const char* name)
    {
        onItems(row, 1);
        key(Qt::Key_F3);
        auto* grid = w->findChild<ui::ItemGrid*>();
        ASSERT_NE(grid, nullptr);
        static_cast<ui::ProductTaker*>(grid)->takeProduct(QString::fromLatin1(name), true);
    }
};

// A name the product master hands back that no product has: every window names it before
// "OTHER CHARGES NOT FOUND" but the sales return, which shows that message alone; the row
// stays empty.
TEST_F(GridFigures, ANameHandedBackThatNoProductHasIsToldAsEachWindowTellsIt)
{
    const QStringList named{QStringLiteral("NOTHING"), QStringLiteral("OTHER CHARGES NOT FOUND")};
    const struct {
        const char* window;
        std::function<QWidget*()> open;
        QStringList told;
    } cases[] = {
        {"sale", [this] { return openEntry<ui::SaleWindow>(); }, named},
        {"purchase", [this] { return openEntry<ui::PurchaseWindow>(); }, named},
        {"sales return",
         [this] { return openEntry<ui::SalesReturnWindow>(); },
         {QStringLiteral("OTHER CHARGES NOT FOUND")}},
        {"purchase return", [this] { return openEntry<ui::PurchaseReturnWindow>(); }, named},
        {"stock journal in", [this] { return openEntry<ui::StockJournalInWindow>(); }, named},
        {"breakage", [this] { return openEntry<ui::StockOutWindow>(); }, named},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = c.open();
        messages->clear();
        handBack(w, 1, "NOTHING");
        EXPECT_EQ(shown(), c.told);
        EXPECT_EQ(cell(1, 1), QString());
        ui::Windows::closeAll();
    }
}

TEST_F(GridFigures, AProductPutIntoALineShowsItsRateAndAmountAsTheCellEditorWritesThem)
{
    saveProduct("7", "BIG", "1250.5");
    saveProduct("8", "HALF", "0.5");
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
        const char* boxRate;              // row 1, BIG through the product box
        const char* backRate;             // row 2, HALF handed back by the product master
        const char* backAmount = "1.00";  // 2 of HALF
    };
    const Case cases[] = {
        {"sale", [this] { return openEntry<ui::SaleWindow>(); }, "1,251", "0.5"},
        // the box, and the hand-back behind its rate cell, leave the price to be typed
        {"purchase (the box leaves the rate to be typed)",
         [this] { return openEntry<ui::PurchaseWindow>(); }, "0", "0.5", "0"},
        {"sales return", [this] { return openEntry<ui::SalesReturnWindow>(); }, "1,251", "0.5"},
        {"purchase return", [this] { return openEntry<ui::PurchaseReturnWindow>(); }, "1,251",
         "0.5"},
        // the line takes no price from the product: the price dialog gives it
        {"stock journal in", [this] { return openEntry<ui::StockJournalInWindow>(); }, "1,251",
         "0.5", "0"},
        {"breakage", [this] { return openEntry<ui::StockOutWindow>(); }, "1,251", "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = c.open();
        onItems(1, 1);
        takeThroughBox(QStringLiteral("bi"));
        ASSERT_EQ(cell(1, 1), "BIG");
        EXPECT_EQ(cell(1, 2), "") << "no M R P in the master: the cell as it was";
        EXPECT_EQ(cell(1, 6), c.boxRate);
        EXPECT_EQ(cell(1, 7), "0") << "no quantity yet";
        handBack(w, 2, "HALF");
        ASSERT_EQ(cell(2, 1), "HALF");
        EXPECT_EQ(cell(2, 6), c.backRate);
        EXPECT_EQ(cell(2, 7), "0");
        // The master's rate in its plain text, also where the entry type leaves the line none.
        EXPECT_EQ(cell(2, 8), "18");

        // A quantity typed: the cell and the amount in the grid's own text; the rate stands.
        onItems(2, 4);
        keys(QStringLiteral("2"));
        enter();
        EXPECT_EQ(cell(2, 4), "2.00");
        EXPECT_EQ(cell(2, 6), c.backRate);
        EXPECT_EQ(cell(2, 7), c.backAmount);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GridFigures, ThePriceDialogWritesTheRateInTheAmountTextAndAnAmountOf0As0)
{
    saveProduct("7", "BIG", "1250.5");
    auto* sale = openEntry<ui::SaleWindow>();
    onItems(1, 1);
    takeThroughBox(QStringLiteral("bi"));
    ASSERT_EQ(cell(1, 6), "1,251") << "the fill's form";
    struct Case {
        const char* price;
        const char* rate;
        const char* amount;
    };
    for (const Case& c : {Case{"1250.5", "1,250.50", "2,501.00"}, Case{"0", "0.00", "0"}}) {
        SCOPED_TRACE(c.price);
        onItems(1, 4);
        keys(QStringLiteral("2"));
        enter();  // QTY.
        enter();  // UNIT: the price dialog
        auto* price = ui::Windows::find<ui::PriceDiscountDialog>();
        ASSERT_NE(price, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(price));
        retype(QString::fromLatin1(c.price));
        enter();  // the price
        for (int i = 0; i < 6 && focus() && focus()->window() != sale; ++i)
            enter();  // schemes and discount
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        activate(sale);
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(cell(1, 7), c.amount);
    }
}

TEST_F(GridFigures, AnOrderLoadedIntoASaleShowsItsFiguresInTheFormsOfTheLoad)
{
    // Pen 2 and 3 at 99.5 merge into 5; under a tax-inclusive type 2 Ink at 118 with 18 %
    // shows its rate and amount without the tax. The tax cells show the order's rate and its
    // halves whatever D_BL_TX_SHOW says.
    test::settings().D_BL_TX_SHOW = 0;
    saveProduct("1", "Pen", "99.5");
    saveProduct("2", "Ink", "118");
    masters::CodeEntry inclusive;
    inclusive.code = QStringLiteral("1");
    inclusive.name = QStringLiteral("IGST-TAXINCL.");
    ASSERT_EQ(masters::save(test::workingBooks(), masters::CodeMaster::SaleType, inclusive).outcome,
              masters::Outcome::Done);
    auto line = [](const char* item, double qty, double rate) {
        entry::OrderLine l;
        l.ITEM = QString::fromLatin1(item);
        l.QTY = qty;
        l.RATE = rate;
        l.AMOUNT = qty * rate;
        l.TAX = 18;
        l.unit = QStringLiteral("KG");
        return l;
    };
    entry::OrderStore store(entry::kOrderKind, test::workingBooks());
    for (auto [number, lines] :
         {std::pair{12, std::vector{line("Pen", 2, 99.5), line("Pen", 3, 99.5)}},
          std::pair{13, std::vector{line("Ink", 2, 118)}}}) {
        entry::Order o;
        o.number = number;
        o.date = QDate::currentDate();
        o.party.name = QStringLiteral("RAVI STORES");
        o.lines = lines;
        const entry::OrderSaveResult saved = store.save(o, QStringLiteral("admin"));
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
    struct Case {
        const char* saleType;  // typed into the sale type box; none: the type left empty
        const char* order;
        QStringList cells;  // QTY., RATE, AMOUNT, IGST, CGST, SGST
    };
    const Case cases[] = {
        {nullptr, "12", {"5", "99.5", "497.50", "18", "9", "9"}},
        {"igst-", "13", {"2", "100.00", "200.00", "18", "9", "9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        auto* sale = openEntry<ui::SaleWindow>();
        if (c.saleType) {
            ctl().type->setFocus();
            keys(QString::fromLatin1(c.saleType));
            enter();
            ASSERT_EQ(sale->document().header.saleType, "IGST-TAXINCL.");
        }
        ctl().code->setFocus();
        retype(QString::fromLatin1(c.order));
        enter();
        ASSERT_EQ(sale->document().lineCount(), 1);
        EXPECT_EQ(
            QStringList({cell(1, 4), cell(1, 6), cell(1, 7), cell(1, 8), cell(1, 10), cell(1, 11)}),
            c.cells);
        sale->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GridFigures, ARecalledDocumentShowsItsFiguresInTheAmountTextAndItsRatesAsStored)
{
    // 2 BIG at 1250.5 with 18 % (9 + 9) and no free quantity, saved by each kind's store and
    // recalled with D_BL_TX_SHOW off: quantity, rate and amount in the amount text, the tax
    // rates and the free quantity as stored.
    test::settings().D_BL_TX_SHOW = 0;
    saveProduct("7", "BIG", "1250.5");
    addAccount(QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors"));
    struct Case {
        const entry::DocKind* kind;
        const char* party;
        std::function<QWidget*()> recall;
    };
    const Case cases[] = {
        {&entry::kSaleKind, "RAVI STORES", [this] { return recallEntry<ui::SaleWindow>(1); }},
        {&entry::kPurchaseKind, "GUPTA TRADERS",
         [this] { return recallEntry<ui::PurchaseWindow>(1); }},
        {&entry::kSalesReturnKind, "RAVI STORES",
         [this] { return recallEntry<ui::SalesReturnWindow>(1); }},
        {&entry::kPurchaseReturnKind, "GUPTA TRADERS",
         [this] { return recallEntry<ui::PurchaseReturnWindow>(1); }},
        {&entry::kStockInKind, "GUPTA TRADERS",
         [this] { return recallEntry<ui::StockJournalInWindow>(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(entry::kindLineTable(*c.kind));
        entry::Line l = typedLine(QStringLiteral("BIG"), 2, 1250.5);
        l.IST_UNIT = QStringLiteral("KG");
        l.d_pd_ty = QStringLiteral("Y");
        l.TAXP = l.IGST_RATE = 18;
        l.CGST_RATE = l.SGST_RATE = 9;
        storeDocument(*c.kind, todays(1, QString::fromLatin1(c.party), {l}));
        QWidget* w = c.recall();
        EXPECT_EQ(QStringList({cell(1, 4), cell(1, 6), cell(1, 7), cell(1, 8), cell(1, 9),
                               cell(1, 10), cell(1, 11)}),
                  QStringList({"2.00", "1,250.50", "2,501.00", "18", "0", "9", "9"}));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GridFigures, F7MovesTheLinesBelowUpInPlainNumbers)
{
    // 1250.5 x 1 and 0.5 x 3 below a line F7 deletes, in the sale's grid and in the purchase
    // bill edit window's (which writes a picked 1250.5 as 1,251 and prices at the rate its cell
    // shows: 1 x 1251 is 1,251.00 there).
    saveProduct("7", "BIG", "1250.5");
    saveProduct("8", "HALF", "0.5");
    addAccount(QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors"));
    auto* sale = openEntry<ui::SaleWindow>();
    for (auto [row, typed, qty] :
         {std::tuple{1, "ha", "2"}, std::tuple{2, "bi", "1"}, std::tuple{3, "ha", "3"}}) {
        onItems(row, 1);
        takeThroughBox(QString::fromLatin1(typed));
        onItems(row, 4);
        keys(QString::fromLatin1(qty));
        enter();
    }
    EXPECT_EQ(cell(2, 7), "1,250.50") << "the grid's own amount text before the delete";
    EXPECT_EQ(cell(2, 6), "1,251") << "the rate as the fill wrote it through the cell editor";
    onItems(1, 1);
    key(Qt::Key_F7);
    // Each figure moves as the number its cell showed.
    EXPECT_EQ(QStringList({cell(1, 1), cell(1, 4), cell(1, 6), cell(1, 7)}),
              QStringList({"BIG", "1", "1251", "1250.5"}));
    EXPECT_EQ(QStringList({cell(2, 1), cell(2, 4), cell(2, 6), cell(2, 7)}),
              QStringList({"HALF", "3", "0.5", "1.5"}));
    EXPECT_EQ(cell(3, 1), "");
    sale->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto* edit = ui::BillEditWindow::open(entry::kPurchaseEdit);
    edit->setPrintOutput(&printer);
    activate(edit);
    editCtl().name->setFocus();
    keys("gu");
    enter();
    for (auto [row, code, qty] :
         {std::tuple{1, "8", "2"}, std::tuple{2, "7", "1"}, std::tuple{3, "8", "3"}}) {
        onItems(row, 1);
        keys(QString::fromLatin1(code));
        enter();
        onItems(row, 2);
        keys(QString::fromLatin1(qty) + "\n");
    }
    EXPECT_EQ(cell(2, 4), "1,251.00");
    onItems(1, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(QStringList({cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 4)}),
              QStringList({"BIG", "1", "1251", "1251"}));
    EXPECT_EQ(cell(2, 1), "HALF");
    EXPECT_EQ(cell(3, 1), "");
}

}  // namespace
}  // namespace lekha::test
